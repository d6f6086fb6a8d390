// Message box, yes/no box and text window: a titled window sized to its
// word-wrapped text. The two modal boxes keep the area they cover and put it back
// when they close; the choice is made on the press over a button and the box
// closes after the release.
#include "gui/mensajes.h"

#include <allegro.h>

#include "gui/ajuste.h"
#include "gui/area.h"
#include "gui/botones.h"
#include "gui/traduce.h"
#include "gui/ventanas.h"
#include "platform/plataforma.h"

namespace {

// ------------------------------------------------------------------ metrics
constexpr int PIE_CON_BOTONES = 54;     // last text line to bottom edge, modal boxes
constexpr int PIE_SIN_BOTONES = 26;     // the same, text window
constexpr int BOTON_ARRIBA = 34;        // button rows, up from the bottom edge
constexpr int BOTON_ABAJO = 10;
constexpr int ZONA_ARRIBA = 30;         // its top 4 rows do not take a press
constexpr int BOTONES_RATON = BOTON_IZQUIERDO | BOTON_DERECHO;  // left and right alike
// The centred box: its top edge this far above the screen's middle row.
constexpr int CENTRADO_ARRIBA = 50;

// ------------------------------------------------------------------ boxes

struct Caja {
    int x, y, w, Y2;
    int cx;  // centre column of the buttons
    AreaGuardada area;
};

// A button of a box, as columns from the box's centre.
struct BotonCaja {
    int desde, hasta;
    const char* etiqueta;
};

// Measures the text, keeps the area the box will cover, then draws the frame and
// the text.
Caja abreCaja(int x, int y, int w, const Fuente* fuente, const char* titulo, const char* mensaje,
              BITMAP* destino) {
    const int Y2 = GUI_ajustaTexto(x, y, w, mensaje, MarcaSalto::ANTES, nullptr, nullptr) +
                   PIE_CON_BOTONES;
    Caja c{x, y, w, Y2, x + (w >> 1), GUI_guardaArea(Recuadro{x, y, x + w, Y2}, destino)};
    GUI_ventana(Recuadro{x, y, x + w, Y2}, fuente, titulo, c.area.dibujo);
    GUI_ajustaTexto(x, y, w, mensaje, MarcaSalto::ANTES, fuente, c.area.dibujo);
    PLAT_cajaDeTrabajo(CapaCaja::aviso, x, y, x + w, Y2);
    return c;
}

Recuadro rectanguloBoton(const Caja& c, const BotonCaja& b) {
    return {c.cx + b.desde, c.Y2 - BOTON_ARRIBA, c.cx + b.hasta, c.Y2 - BOTON_ABAJO};
}

// The buttons drawn raised, then the box shown on the screen.
void muestraCaja(const Caja& c, const BotonCaja* botones, int n, const Fuente* fuente) {
    for (int i = 0; i < n; ++i) {
        GUI_boton(rectanguloBoton(c, botones[i]), 0, fuente, botones[i].etiqueta, c.area.dibujo);
    }
    GUI_presentaDestino(c.area.dibujo);
}

// The button under a press going on now, or -1.
int botonPulsado(const Caja& c, const BotonCaja* botones, int n) {
    if (!(PLAT_botones() & BOTONES_RATON)) return -1;
    const int mx = PLAT_ratonX(), my = PLAT_ratonY();
    if (my < c.Y2 - ZONA_ARRIBA || my > c.Y2 - BOTON_ABAJO) return -1;
    for (int i = 0; i < n; ++i)
        if (mx >= c.cx + botones[i].desde && mx <= c.cx + botones[i].hasta) return i;
    return -1;
}

// Waits for a press over a button, shows it pressed until the release and returns
// its index.
int eligeBoton(const Caja& c, const BotonCaja* botones, int n, const Fuente* fuente) {
    GUI_esperaSoltar(BOTONES_RATON);
    int elegido;
    while ((elegido = botonPulsado(c, botones, n)) < 0) PLAT_espera();
    GUI_pulsaBoton(rectanguloBoton(c, botones[elegido]), fuente, botones[elegido].etiqueta, c.area.dibujo,
                   BOTONES_RATON);
    return elegido;
}

// Puts back what the box covered.
void cierraCaja(const Caja& c) {
    PLAT_cierraCaja(CapaCaja::aviso);
    GUI_restauraArea(c.area);
}

}  // namespace

// ------------------------------------------------------------------ the boxes

void GUI_mensaje(int x, int y, int w, const Fuente* fuente, const char* titulo, const char* mensaje,
                 BITMAP* destino) {
    const BotonCaja vale[] = {{-40, 40, "Vale"_tr}};
    Caja c = abreCaja(x, y, w, fuente, titulo, mensaje, destino);
    muestraCaja(c, vale, 1, fuente);
    eligeBoton(c, vale, 1, fuente);
    cierraCaja(c);
}

void GUI_mensajeCentrado(int w, const Fuente* fuente, const char* titulo, const char* mensaje,
                         BITMAP* destino) {
    GUI_mensaje(destino->w / 2 - (w + 1) / 2, destino->h / 2 - CENTRADO_ARRIBA, w, fuente, titulo,
                mensaje, destino);
}

std::int16_t GUI_pregunta(int x, int y, int w, const Fuente* fuente, const char* titulo,
                          const char* mensaje, BITMAP* destino) {
    const BotonCaja siNo[] = {{-72, -8, "Sí"_tr}, {8, 72, "No"_tr}};
    Caja c = abreCaja(x, y, w, fuente, titulo, mensaje, destino);
    muestraCaja(c, siNo, 2, fuente);
    const std::int16_t si = eligeBoton(c, siNo, 2, fuente) == 0 ? 1 : 0;
    cierraCaja(c);
    return si;
}

void GUI_ventanaTexto(int x, int y, int w, const Fuente* fuente, const char* titulo,
                      const char* mensaje, BITMAP* destino) {
    const int Y2 = GUI_ajustaTexto(x, y, w, mensaje, MarcaSalto::DESPUES, nullptr, nullptr) +
                   PIE_SIN_BOTONES;
    GUI_ventana(Recuadro{x, y, x + w, Y2}, fuente, titulo, destino);
    GUI_ajustaTexto(x, y, w, mensaje, MarcaSalto::DESPUES, fuente, destino);
}
