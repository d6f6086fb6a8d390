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

}  // namespace

Recuadro areaVista() {
    return {ORIGEN_VISTA, ORIGEN_VISTA, SCREEN_W - MARGEN_VISTA + ORIGEN_VISTA - 1,
            SCREEN_H - MARGEN_VISTA + ORIGEN_VISTA - 1};
}
Recuadro marcoVista() {
    const Recuadro v = areaVista();
    return {v.x1 - 1, v.y1 - 1, v.x2 + 1, v.y2 + 1};
}

BarraDesplazamiento barraVertical() {
    const int H = SCREEN_H;
    return {
        .pista = enColumna(40, H - 56),
        .flechaMenos = enColumna(40, 56),
        .flechaMas = enColumna(H - 72, H - 56),
        .toqueMenos = enColumna(40, 55),
        .toqueMas = enColumna(H - 72, H - 56),
        .carril = enColumna(56, H - 73),
        .toqueCarril = enColumna(57, H - 73),
        .arrastre = enColumna(56, H - 72),
    };
}
BarraDesplazamiento barraHorizontal() {
    const int W = SCREEN_W;
    return {
        .pista = enFila(40, W - 56),
        .flechaMenos = enFila(40, 56),
        .flechaMas = enFila(W - 72, W - 55),
        .toqueMenos = enFila(40, 55),
        .toqueMas = enFila(W - 72, W - 56),
        .carril = enFila(56, W - 73),
        .toqueCarril = enFila(56, W - 73),
        .arrastre = enFila(55, W - 72),
    };
}
Recuadro pulgarVertical(int inicio) { return enColumna(inicio, inicio + LADO_PULGAR - 1); }
Recuadro pulgarHorizontal(int inicio) { return enFila(inicio, inicio + LADO_PULGAR - 1); }

Recuadro botonParte1() { return {8, SCREEN_H - 32, 80, SCREEN_H - 12}; }
Recuadro botonParte2() { return {84, SCREEN_H - 32, 156, SCREEN_H - 12}; }
Recuadro botonSalir() { return {160, SCREEN_H - 32, 208, SCREEN_H - 12}; }
Recuadro botonAutores() { return {SCREEN_W - 72, SCREEN_H - 32, SCREEN_W - 8, SCREEN_H - 12}; }

Recuadro lineaEstado() {
    return {botonSalir().x2 + SEPARACION_ESTADO, SCREEN_H - 32,
            botonAutores().x1 - SEPARACION_ESTADO, SCREEN_H - 12};
}

void dibujaLineaEstado(const Fuente* fuente, const char* texto, BITMAP* destino) {
    const Recuadro r = lineaEstado();
    const int caben = (r.x2 - r.x1 + 1 - 2 * MARGEN_ESTADO) / ANCHO_CARACTER;
    PIN_caja(destino, r, GUI_color(GRIS_CARA));
    GUI_textoN(r.x1 + MARGEN_ESTADO, r.y1 + BAJA_TEXTO_ESTADO, GUI_color(NEGRO), fuente, texto,
               caben, destino);
}
