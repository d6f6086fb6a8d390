// The word wrapping of the message boxes and of the prompt dialog: one walk over
// the words that either measures or draws.
#include "gui/ajuste.h"

#include "gui/colores.h"
#include "gui/fuente.h"

namespace {

constexpr int MARGEN_DERECHO = 7;   // the right limit of the text is x + w - 7
constexpr int MAXIMO_PALABRA = 19;  // characters of a word that are kept

struct Pluma {
    int x, y;
    int inicioX;
};

void saltaLinea(Pluma& p) {
    p.y += ALTO_LINEA;
    p.x = p.inicioX;
}

bool terminaPalabra(unsigned char c, MarcaSalto marca) {
    return c == ' ' || c == 0 || (c == MARCA_SALTO && marca != MarcaSalto::ORDINARIA);
}

// Places one finished word: a new line first if it does not fit (or if the mark
// that ended it asks for one), then the word and the blank after it.
void colocaPalabra(Pluma& p, const char* palabra, int n, int limite, bool porMarca,
                   MarcaSalto marca, const Fuente* fuente, BITMAP* destino) {
    const bool cabe = p.x + ANCHO_CARACTER * n <= limite;
    if (!cabe || (porMarca && marca == MarcaSalto::ANTES)) saltaLinea(p);
    if (destino) GUI_texto(p.x, p.y, GUI_color(NEGRO), fuente, palabra, destino);
    p.x += ANCHO_CARACTER * (n + 1);
    if (cabe && porMarca && marca == MarcaSalto::DESPUES) saltaLinea(p);
}

}  // namespace

int GUI_ajustaTexto(int x, int y, int w, const char* texto, MarcaSalto marca,
                    const Fuente* fuente, BITMAP* destino) {
    Pluma p{x + MARGEN_TEXTO_X, y + MARGEN_TEXTO_Y, x + MARGEN_TEXTO_X};
    const int limite = x + w - MARGEN_DERECHO;
    char palabra[MAXIMO_PALABRA + 1];
    int n = 0;
    // The terminator ends the last word like a blank does.
    for (const char* s = texto ? texto : "";; ++s) {
        const unsigned char c = static_cast<unsigned char>(*s);
        if (!terminaPalabra(c, marca)) {
            if (n < MAXIMO_PALABRA) palabra[n++] = *s;
            continue;
        }
        palabra[n] = 0;
        colocaPalabra(p, palabra, n, limite, c == MARCA_SALTO, marca, fuente, destino);
        n = 0;
        if (c == 0) return p.y;
    }
}
