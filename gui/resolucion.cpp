// The resolution dialog shown once at start-up, and the stipple that greys out a
// button that cannot be chosen.
#include "gui/resolucion.h"

#include <allegro.h>

#include "gui/botones.h"
#include "gui/colores.h"
#include "gui/contexto.h"
#include "gui/mensajes.h"
#include "gui/pintor.h"
#include "gui/recuadro.h"
#include "gui/runtime.h"
#include "gui/ventanas.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"

namespace {

// ------------------------------------------------------------------ layout
constexpr int VENTANA_X = 160, VENTANA_Y = 140;
constexpr int VENTANA_W = 319, VENTANA_H = 199;
constexpr int BOTON_X1 = 200, BOTON_X2 = 439;
constexpr int PRIMERA_FILA = 177;  // top row of the first button
constexpr int PASO_FILA = 25;      // 20 rows of button, 5 of gap
constexpr int ALTO_BOTON = 20;
constexpr int FILAS_GRISES = 2;    // the two smallest modes are shown, not offered
// The error box, centred on the screen: in the start-up mode the dialog's centre too.
constexpr int ANCHO_CAJA = 159;
constexpr int ANCHO_INICIAL = 640, ALTO_INICIAL = 480;

struct Resolucion {
    const char* etiqueta;
    int w, h;
    const char* fallo;  // nullptr for the greyed rows
};

const Resolucion FILAS[] = {
    {"320 x 200"_437, 320, 200, nullptr},
    {"400 x 300"_437, 400, 300, nullptr},
    {"640 x 480"_437, 640, 480, "No se pudo activar el modo 640 x 480 x 8 bpp"_437},
    {"800 x 600"_437, 800, 600, "No se pudo activar el modo 800 x 600 x 8 bpp"_437},
    {"1024 x 768"_437, 1024, 768, "No se pudo activar el modo 1024 x 768 x 8 bpp"_437},
    {"1280 x 1024"_437, 1280, 1024, "No se pudo activar el modo 1280 x 1024 x 8 bpp"_437},
};
constexpr int NUM_FILAS = sizeof FILAS / sizeof FILAS[0];
constexpr int SIN_FILA = -1;

// The mode change the dialog asks for.
int cambiaModo(const ContextoGui& contexto, int w, int h) {
    int (*cambia)(int, int) = contexto.cambioModo;
    return cambia ? cambia(w, h) : PLAT_modoGrafico(w, h);
}

int filaY1(int r) { return PRIMERA_FILA + PASO_FILA * r; }
Recuadro fila(int r) { return {BOTON_X1, filaY1(r), BOTON_X2, filaY1(r) + ALTO_BOTON - 1}; }

void dibujaFila(int r, std::int16_t pulsado, const Fuente* fuente, BITMAP* destino) {
    GUI_boton(fila(r), pulsado, fuente, FILAS[r].etiqueta, destino);
}

// ------------------------------------------------------------------ the dialog

// The window, the two greyed rows and the choosable ones; `pulsada` is a row to
// show pressed (the redraw after a lost screen), or SIN_FILA.
// A row is offered when its mode would open here: one that would fail is greyed
// as the two smallest are.
bool ofrecida(int r) { return r >= FILAS_GRISES && PLAT_modoDisponible(FILAS[r].w, FILAS[r].h); }

void dibujaDialogo(const Fuente* fuente, int pulsada, BITMAP* destino) {
    GUI_ventana(Recuadro{VENTANA_X, VENTANA_Y, VENTANA_X + VENTANA_W, VENTANA_Y + VENTANA_H}, fuente,
                "Elección de resolución gráfica"_tr, destino);
    for (int r = 0; r < NUM_FILAS; ++r) {
        dibujaFila(r, r == pulsada && ofrecida(r), fuente, destino);
        if (!ofrecida(r)) GUI_desactivaBoton(fila(r), destino);
    }
}

// The choosable row under (mx, my), or SIN_FILA. A row takes presses from its
// button's top down to the first gap row under it (20 rows below the top); the rest
// of a gap, and anything above the first button, belongs to no row.
int filaEn(int mx, int my) {
    if (mx < BOTON_X1 || mx > BOTON_X2) return SIN_FILA;
    const int r = (my - PRIMERA_FILA) / PASO_FILA;  // rounds towards zero
    if (my < filaY1(r) || my > filaY1(r) + ALTO_BOTON) return SIN_FILA;
    if (r < 0 || r >= NUM_FILAS || !ofrecida(r)) return SIN_FILA;
    return r;
}

// Waits for the next press; returns its row (or SIN_FILA).
int esperaFila() {
    GUI_esperaClic();
    const int mx = PLAT_ratonX(), my = PLAT_ratonY();
    return filaEn(mx, my);
}

// A failed request may leave no screen at all (the library drops the old mode
// before it tries the new one). Then the start-up mode comes back with the dialog
// as it stood, the chosen row still pressed; without it the program cannot go on.
// Returns the screen the dialog now stands on.
BITMAP* recuperaPantalla(const ContextoGui& contexto, const PALETTE paleta, int fila, const Fuente* fuente) {
    if (BITMAP* pantalla = PLAT_pantalla()) return pantalla;
    if (cambiaModo(contexto, ANCHO_INICIAL, ALTO_INICIAL) != 0 || !PLAT_pantalla())
        GUI_error(GUI_traduceUtf8("No se pudo volver al modo 640 x 480 x 8 bpp tras un cambio de modo fallido."));
    set_palette(paleta);
    dibujaDialogo(fuente, fila, PLAT_pantalla());
    return PLAT_pantalla();
}

// The row shown pressed until the release, then its mode asked for. Returns whether
// the mode is now set; when it is not, the failure has been reported and `destino`
// is the screen the dialog stands on now.
bool pruebaFila(const ContextoGui& contexto, int r, const PALETTE paleta, const Fuente* fuente,
                BITMAP*& destino) {
    GUI_pulsaBoton(fila(r), fuente, FILAS[r].etiqueta, destino);
    if (cambiaModo(contexto, FILAS[r].w, FILAS[r].h) == 0 && PLAT_pantalla()) {
        set_palette(paleta);  // a new mode may start with a palette of its own
        return true;
    }
    destino = recuperaPantalla(contexto, paleta, r, fuente);
    GUI_mensajeCentrado(ANCHO_CAJA, fuente, "Error"_tr, GUI_traduce(FILAS[r].fallo), destino);
    return false;
}

}  // namespace

// ------------------------------------------------------------------ interface

void GUI_desactivaBoton(Recuadro r, BITMAP* destino) { PIN_trama(destino, r, GUI_color(GRIS_CARA)); }

void GUI_eligeResolucion(const ContextoGui& contexto, const Fuente* fuente, BITMAP* destino) {
    PALETTE paleta;
    get_palette(paleta);
    dibujaDialogo(fuente, SIN_FILA, destino);
    PLAT_cajaDeTrabajo(CapaCaja::dialogo, VENTANA_X, VENTANA_Y, VENTANA_X + VENTANA_W, VENTANA_Y + VENTANA_H);
    for (;;) {
        const int r = esperaFila();
        if (r == SIN_FILA) continue;  // a press on no choosable row does nothing
        if (pruebaFila(contexto, r, paleta, fuente, destino)) return PLAT_cierraCaja(CapaCaja::dialogo);
    }
}
