// Drawing world coordinates on a bitmap safely: float coordinates as canvas pixels,
// and the library's line and rectangle for ends of any value, NaN and infinities
// included.
#pragma once

#include "geometry/geo.h"

struct BITMAP;

// A float world coordinate as a canvas pixel: truncated toward zero; NaN gives 0
// and values beyond the drawable range are held at its ends.
int aPixel(float v);
// The library's line and rectangle from float or int ends, safe for any value.
void trazaLinea(BITMAP* b, double x1, double y1, double x2, double y2, int color);
void trazaRectangulo(BITMAP* b, float x1, float y1, float x2, float y2, int color);
// The drawing's consecutive points joined by trazaLinea.
void dibujaPoligonal(Dibujo d, int color, BITMAP* b);
