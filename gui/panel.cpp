// The step panel: a window frame and its paragraphs, laid out by the one word walk
// of the message boxes, so measure and drawing agree.
#include "gui/panel.h"

#include "gui/ajuste.h"
#include "gui/colores.h"
#include "gui/ventanas.h"

namespace {

constexpr int PIE_PANEL = 26;       // last text line to bottom edge, as the text window's
constexpr int MARGEN_DERECHO = 7;   // the wrapping's right limit, x + w - 7
constexpr int MAXIMO_PALABRA = 19;  // characters the wrapping keeps of a word

// Walks the paragraphs, each from the line after the previous one's last line;
// returns the pen y of the last line.
int recorre(int x, int y, int w, const char* const* parrafos, int n, const Fuente* fuente,
            BITMAP* destino) {
    int pluma = y + MARGEN_TEXTO_Y - ALTO_LINEA;
    for (int i = 0; i < n; ++i)
        pluma = GUI_ajustaTexto(x, pluma + ALTO_LINEA - MARGEN_TEXTO_Y, w, parrafos[i],
                                MarcaSalto::ORDINARIA, fuente, destino);
    return pluma;
}

}  // namespace

int GUI_anchoMinimoPanel() { return MARGEN_TEXTO_X + ANCHO_CARACTER * MAXIMO_PALABRA + MARGEN_DERECHO; }

int GUI_altoPanel(int w, const char* const* parrafos, int n, int extra) {
    return recorre(0, 0, w, parrafos, n, nullptr, nullptr) + PIE_PANEL + extra;
}

int GUI_panel(int x, int y, int w, const Fuente* fuente, const char* titulo,
              const char* const* parrafos, int n, BITMAP* destino, int extra) {
    GUI_ventana(Recuadro{x, y, x + w, y + GUI_altoPanel(w, parrafos, n, extra)}, fuente, titulo, destino);
    return recorre(x, y, w, parrafos, n, fuente, destino) + ALTO_LINEA;
}
