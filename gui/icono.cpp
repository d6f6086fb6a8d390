#include "gui/icono.h"

#include <allegro.h>

#include "gui/gui.h"

namespace {

// The window of the design being drawn: the segment's pixels inside it are red,
// the others dim grey (the line routine passes only an int to its callback).
struct Ventana {
    int x1, y1, x2, y2;
};
Ventana ventanaIcono;

void puntoSegmento(BITMAP* b, int x, int y, int) {
    const Ventana& v = ventanaIcono;
    const bool dentro = x > v.x1 && x < v.x2 && y > v.y1 && y < v.y2;
    putpixel(b, x, y, GUI_color(dentro ? ROJO : GRIS_MEDIO));
}

}  // namespace

// A bevelled tile, a black field, a green window and a segment that is red inside
// it and dim grey where it is cut away.
void GUI_dibujaIcono(int n, BITMAP* b) {
    static const Fuente vacia{};
    const int margen = n / 8;
    GUI_boton(0, 0, n - 1, n - 1, 0, &vacia, "", b);
    rectfill(b, margen, margen, n - 1 - margen, n - 1 - margen, GUI_color(NEGRO));
    ventanaIcono = {n * 5 / 16, n * 6 / 16, n * 11 / 16, n * 11 / 16};
    do_line(b, margen + 1, margen + 1, n - 2 - margen, n - 3 - margen, 0, puntoSegmento);
    // From 24 pixels on the segment is two pixels thick, to read at a glance.
    if (n >= 24) do_line(b, margen + 2, margen + 1, n - 1 - margen, n - 3 - margen, 0, puntoSegmento);
    rect(b, ventanaIcono.x1, ventanaIcono.y1, ventanaIcono.x2, ventanaIcono.y2, GUI_color(VERDE));
}
