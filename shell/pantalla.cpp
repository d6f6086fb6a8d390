// The main screen's layout and the step mode's status line.
#include "shell/pantalla.h"

#include <allegro.h>

#include "shell/lienzo.h"

namespace {

// The status line of the step mode fills the bar between "Salir" and "Autores",
// a button's gap away from each; its text starts a margin inside it.
constexpr int SEPARACION_ESTADO = 4;
constexpr int MARGEN_ESTADO = 4;
constexpr int BAJA_TEXTO_ESTADO = 2;  // the 16 rows of text in the 21 of the bar

Rect lineaEstado() {
    return {botonSalir().x2 + SEPARACION_ESTADO, SCREEN_H - 32,
            botonAutores().x1 - SEPARACION_ESTADO, SCREEN_H - 12};
}

}  // namespace

Rect botonParte1() { return {8, SCREEN_H - 32, 80, SCREEN_H - 12}; }
Rect botonParte2() { return {84, SCREEN_H - 32, 156, SCREEN_H - 12}; }
Rect botonSalir() { return {160, SCREEN_H - 32, 208, SCREEN_H - 12}; }
Rect botonAutores() { return {SCREEN_W - 72, SCREEN_H - 32, SCREEN_W - 8, SCREEN_H - 12}; }

void dibujaLineaEstado(const char* texto, BITMAP* destino) {
    const Rect r = lineaEstado();
    const int caben = (r.x2 - r.x1 + 1 - 2 * MARGEN_ESTADO) / ANCHO_CARACTER;
    rectfill(destino, r.x1, r.y1, r.x2, r.y2, GUI_color(GRIS_CARA));
    GUI_textoN(r.x1 + MARGEN_ESTADO, r.y1 + BAJA_TEXTO_ESTADO, GUI_color(NEGRO), &fuente, texto,
               caben, destino);
}
