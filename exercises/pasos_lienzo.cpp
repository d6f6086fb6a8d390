// The marks every exercise's steps draw on the canvas: dotted lines and boxes, an
// end's square, a label.
#include <allegro.h>

#include <cmath>
#include <cstdio>

#include "exercises/ejercicios.h"
#include "canvas/trazos.h"
#include "exercises/pasos.h"
#include "canvas/lienzo.h"
#include "gui/gui.h"

namespace {

constexpr int MEDIO_LADO_MARCA = 2;
constexpr int TRAMO_PUNTOS = 2;      // dotted lines: 2 pixels drawn, 2 left

// Holds a coordinate within 0 to TAMANO_LIENZO - 1, so a line reaching far off the canvas costs no
// more than one canvas length of loop.
int acota(int v) { return v < 0 ? 0 : (v > TAMANO_LIENZO - 1 ? TAMANO_LIENZO - 1 : v); }

}  // namespace

int pixelPaso(double v) { return aPixel(static_cast<float>(v)); }

void punteadaH(BITMAP* b, int x1, int x2, int y, int color) {
    // This test must precede the clamping: a line from -9 to -3 would otherwise become 0 to 0 and
    // leave a dot at the edge.
    if (y < 0 || y >= TAMANO_LIENZO || x2 < 0 || x1 >= TAMANO_LIENZO) return;
    // The dots follow the canvas column, not x1: 0 and 1 drawn, 2 and 3 left, so clipping never
    // shifts the pattern.
    for (int x = acota(x1); x <= acota(x2); ++x)
        if ((x / TRAMO_PUNTOS) % 2 == 0) PIN_punto(b, x, y, color);
}
void punteadaV(BITMAP* b, int x, int y1, int y2, int color) {
    if (x < 0 || x >= TAMANO_LIENZO || y2 < 0 || y1 >= TAMANO_LIENZO) return;
    for (int y = acota(y1); y <= acota(y2); ++y)
        if ((y / TRAMO_PUNTOS) % 2 == 0) PIN_punto(b, x, y, color);
}
// Needs x1 <= x2 and y1 <= y2, since a reversed side draws nothing.
void cajaPunteada(BITMAP* b, int x1, int y1, int x2, int y2, int color) {
    punteadaH(b, x1, x2, y1, color);
    punteadaH(b, x1, x2, y2, color);
    punteadaV(b, x1, y1, y2, color);
    punteadaV(b, x2, y1, y2, color);
}

void marcaPaso(BITMAP* b, double x, double y, bool llena) {
    // The square is centred on the end's pixel: 100 gives sides at 98 and 102.
    const int px = pixelPaso(x), py = pixelPaso(y), m = MEDIO_LADO_MARCA;
    if (llena) PIN_caja(b, Recuadro{px - m, py - m, px + m, py + m}, GUI_color(BLANCO));
    else PIN_marco(b, Recuadro{px - m, py - m, px + m, py + m}, GUI_color(BLANCO));
}

void rotuloPaso(BITMAP* b, int x, int y, const Fuente* fuente, const char* texto) {
    GUI_texto(x, y, GUI_color(TINTA_PASO), fuente, texto, b);
}
