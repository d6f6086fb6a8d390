// Drawing world coordinates on a bitmap safely: float coordinates as canvas pixels,
// and the library's line and rectangle for ends of any value, NaN and infinities
// included.
#pragma once

#include "geometry/geo.h"

struct BITMAP;

// A float world coordinate as a canvas pixel: truncated toward zero; NaN gives 0
// and values beyond the drawable range are held at its ends.
int aPixel(float v);
// The integer ends trazaLinea hands to the library's line for ends of any value:
// as they are, truncated, within the safe range; beyond it, the part of the line
// inside the safe box, truncated. No line (dibuja false) when none of it is in the
// box or an end is NaN.
struct LineaSegura {
    bool dibuja;
    int x1, y1, x2, y2;
};
LineaSegura lineaSegura(double x1, double y1, double x2, double y2);
// The library's line and rectangle from float or int ends, safe for any value.
void trazaLinea(BITMAP* b, double x1, double y1, double x2, double y2, int color);
void trazaRectangulo(BITMAP* b, float x1, float y1, float x2, float y2, int color);
// The drawing's consecutive points joined by trazaLinea.
void dibujaPoligonal(Dibujo d, int color, BITMAP* b);
