#include "gui/icono.h"

#include "gui/botones.h"
#include "gui/colores.h"
#include "gui/fuente.h"
#include "gui/pintor.h"

namespace {

// The window of the design n pixels wide: the segment's pixels inside it are red,
// the others dim grey.
using Ventana = Recuadro;
Ventana ventanaIcono(int n) { return {n * 5 / 16, n * 6 / 16, n * 11 / 16, n * 11 / 16}; }

// The line routine passes its callback one int: the design's size.
void puntoSegmento(BITMAP* b, int x, int y, int n) {
    const Ventana v = ventanaIcono(n);
    const bool dentro = x > v.x1 && x < v.x2 && y > v.y1 && y < v.y2;
    PIN_punto(b, x, y, GUI_color(dentro ? ROJO : GRIS_MEDIO));
}

}  // namespace

// A bevelled tile, a black field, a green window and a segment that is red inside
// it and dim grey where it is cut away.
void GUI_dibujaIcono(int n, BITMAP* b) {
    static const Fuente vacia{};
    const int margen = n / 8;
    GUI_boton(Recuadro{0, 0, n - 1, n - 1}, 0, &vacia, "", b);
    PIN_caja(b, Recuadro{margen, margen, n - 1 - margen, n - 1 - margen}, GUI_color(NEGRO));
    PIN_recorreLinea(b, margen + 1, margen + 1, n - 2 - margen, n - 3 - margen, n, puntoSegmento);
    // From 24 pixels on the segment is two pixels thick, to read at a glance.
    if (n >= 24) PIN_recorreLinea(b, margen + 2, margen + 1, n - 1 - margen, n - 3 - margen, n, puntoSegmento);
    const Ventana v = ventanaIcono(n);
    PIN_marco(b, v, GUI_color(VERDE));
}
