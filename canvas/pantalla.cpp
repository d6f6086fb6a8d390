// The main screen's layout and the step mode's status line.
#include "canvas/pantalla.h"
#include "gui/gui.h"

#include <allegro.h>

namespace {

// The status line of the step mode fills the bar between "Salir" and "Autores",
// a button's gap away from each; its text starts a margin inside it.
constexpr int SEPARACION_ESTADO = 4;
constexpr int MARGEN_ESTADO = 4;
constexpr int BAJA_TEXTO_ESTADO = 2;  // the 16 rows of text in the 21 of the bar
constexpr int ORIGEN_VISTA = 40;       // the view's top-left corner

// The lines the vertical track's rectangles span across, and the horizontal's.
Recuadro enColumna(int y1, int y2) { return {SCREEN_W - 55, y1, SCREEN_W - 40, y2}; }
Recuadro enFila(int x1, int x2) { return {x1, SCREEN_H - 55, x2, SCREEN_H - 40}; }

// One scroll bar's axis: its length (the screen's height or width), its line
// across, and the three places where the two bars are one line apart. That is
// the layout the program has always had (see BarraDesplazamiento): the right
// arrow is painted one column past its track, the vertical lane's first line
// answers to nothing, and the horizontal drag holds the pointer one column toward
// the left arrow.
struct Eje {
    int largo;
    Recuadro (*tramo)(int desde, int hasta);  // the bar from one line to another along it
    int flechaMasPasa;     // lines the far arrow is painted past the track's end
    int carrilSinPrimera;  // lines at the lane's start a press does not drag
    int arrastreAntes;     // lines before the lane the dragging pointer may reach
};

BarraDesplazamiento barra(const Eje& e) {
    const int L = e.largo;
    return {
        .pista = e.tramo(40, L - 56),
        .flechaMenos = e.tramo(40, 56),
        .flechaMas = e.tramo(L - 72, L - 56 + e.flechaMasPasa),
        .toqueMenos = e.tramo(40, 55),
        .toqueMas = e.tramo(L - 72, L - 56),
        .carril = e.tramo(56, L - 73),
        .toqueCarril = e.tramo(56 + e.carrilSinPrimera, L - 73),
        .arrastre = e.tramo(56 - e.arrastreAntes, L - 72),
    };
}

}  // namespace

Recuadro areaVista() {
    return {ORIGEN_VISTA, ORIGEN_VISTA, SCREEN_W - MARGEN_VISTA + ORIGEN_VISTA - 1,
            SCREEN_H - MARGEN_VISTA + ORIGEN_VISTA - 1};
}
Recuadro marcoVista() {
    const Recuadro v = areaVista();
    return {v.x1 - 1, v.y1 - 1, v.x2 + 1, v.y2 + 1};
}

BarraDesplazamiento barraVertical() { return barra({SCREEN_H, enColumna, 0, 1, 0}); }
BarraDesplazamiento barraHorizontal() { return barra({SCREEN_W, enFila, 1, 0, 1}); }
Recuadro pulgarVertical(int inicio) { return enColumna(inicio, inicio + LADO_PULGAR - 1); }
Recuadro pulgarHorizontal(int inicio) { return enFila(inicio, inicio + LADO_PULGAR - 1); }

Recuadro botonParte1() { return {8, SCREEN_H - 32, 80, SCREEN_H - 12}; }
Recuadro botonParte2() { return {84, SCREEN_H - 32, 156, SCREEN_H - 12}; }
Recuadro botonSalir() { return {160, SCREEN_H - 32, 208, SCREEN_H - 12}; }
Recuadro botonAutores() { return {SCREEN_W - 72, SCREEN_H - 32, SCREEN_W - 8, SCREEN_H - 12}; }

Recuadro botonPoligonos() { return {212, SCREEN_H - 32, 292, SCREEN_H - 12}; }

namespace {
Recuadro (*ultimoBotonFila)() = botonSalir;
}  // namespace

void fijaUltimoBotonFila(Recuadro (*boton)()) { ultimoBotonFila = boton; }

Recuadro lineaEstado() {
    return {ultimoBotonFila().x2 + SEPARACION_ESTADO, SCREEN_H - 32,
            botonAutores().x1 - SEPARACION_ESTADO, SCREEN_H - 12};
}

void dibujaLineaEstado(const Fuente* fuente, const char* texto, BITMAP* destino) {
    const Recuadro r = lineaEstado();
    const int caben = (r.x2 - r.x1 + 1 - 2 * MARGEN_ESTADO) / ANCHO_CARACTER;
    PIN_caja(destino, r, GUI_color(GRIS_CARA));
    GUI_textoN(r.x1 + MARGEN_ESTADO, r.y1 + BAJA_TEXTO_ESTADO, GUI_color(NEGRO), fuente, texto,
               caben, destino);
}
