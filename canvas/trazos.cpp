// Safe drawing of world coordinates: every value is brought within the range the
// library can draw before it is handed over.
#include "canvas/trazos.h"

#include <allegro.h>

#include <cmath>

#include "geometry/recorte.h"
#include "gui/pintor.h"

namespace {

// Largest pixel coordinate handed to the library. Allegro's own line clipper
// multiplies two coordinate differences in 32-bit integers: with both ends within
// +-16383 every difference stays below 32767 and every product below 2^31.
constexpr int LIMITE_PIXEL = 16383;

// The box the library can draw, for the clipper.
struct CajaSegura {
    double xMin, yMin, xMax, yMax;
};
constexpr CajaSegura CAJA{-LIMITE_PIXEL, -LIMITE_PIXEL, LIMITE_PIXEL, LIMITE_PIXEL};

// Each intersection is measured from the end that stays: once one end is in the
// box, every later intersection is measured from a point of moderate size, so a
// line from far away keeps its direction to within a pixel.
bool desdeLaQueQueda(double, double, double, double, double, int extremo) { return extremo == 1; }

// Cohen-Sutherland in double precision against the safe pixel box. False when no
// part of the segment lies in the box. Kept out of line: inlined, its frame costs
// every short line, which never needs it, a sixth more time.
[[gnu::noinline]] bool recortaACaja(double& x1, double& y1, double& x2, double& y2) {
    recorte::Tramo<double> t{x1, y1, x2, y2};
    recorte::SinTraza sinTraza;
    if (recorte::recorta(t, CAJA, desdeLaQueQueda, sinTraza) != FinRecorte::aceptado) return false;
    x1 = t.x1, y1 = t.y1, x2 = t.x2, y2 = t.y2;
    return true;
}

// An infinite coordinate stands for the largest float of its sign.
double finitoOMaximo(double v) {
    if (std::isinf(v)) return v < 0 ? -3.4028234663852886e38 : 3.4028234663852886e38;
    return v;
}

}  // namespace

// Truncation toward zero, after holding the value within the safe range; NaN is 0.
int aPixel(float v) {
    if (std::isnan(v)) return 0;
    if (v < -LIMITE_PIXEL) return -LIMITE_PIXEL;
    if (v > LIMITE_PIXEL) return LIMITE_PIXEL;
    return static_cast<int>(v);
}

// Ends within the safe range go to the library as they are, truncated, so the
// pixels are exactly those of its own line. Longer lines are first cut to the safe
// box in double precision and then truncated, so they keep their direction. A NaN
// end leaves nothing to draw.
LineaSegura lineaSegura(double x1, double y1, double x2, double y2) {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return {};
    x1 = finitoOMaximo(x1), y1 = finitoOMaximo(y1);
    x2 = finitoOMaximo(x2), y2 = finitoOMaximo(y2);
    // Truncation of anything short of 16384 stays within the box.
    const double borde = LIMITE_PIXEL + 1.0;
    if (!(std::fabs(x1) < borde && std::fabs(y1) < borde && std::fabs(x2) < borde &&
          std::fabs(y2) < borde) &&
        !recortaACaja(x1, y1, x2, y2))
        return {};
    return {true, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2)};
}

void trazaLinea(BITMAP* b, double x1, double y1, double x2, double y2, int color) {
    const LineaSegura l = lineaSegura(x1, y1, x2, y2);
    if (l.dibuja) PIN_linea(b, l.x1, l.y1, l.x2, l.y2, color);
}

// Holding a corner of an axis-aligned rectangle within the safe range changes
// nothing that can be seen on a bitmap smaller than that range.
void trazaRectangulo(BITMAP* b, float x1, float y1, float x2, float y2, int color) {
    PIN_marco(b, Recuadro{aPixel(x1), aPixel(y1), aPixel(x2), aPixel(y2)}, color);
}

// Consecutive points are joined, the last is not joined back to the first. Lines of
// any length are safe: trazaLinea cuts those the library could not clip itself. A
// count outside 0..MAX_PUNTOS draws no more than the record holds.
void dibujaPoligonal(Dibujo d, int color, BITMAP* b) {
    const int n = d.n < MAX_PUNTOS ? d.n : MAX_PUNTOS;
    for (int i = 1; i < n; ++i) trazaLinea(b, d.x[i - 1], d.y[i - 1], d.x[i], d.y[i], color);
}
