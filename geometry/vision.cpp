// Window-to-viewport mapping of Exercise 2: the drawing's bounds are mapped onto
// the shared window, anchored at its minimum (top-left) corner, with one scale
// factor for both axes or one per axis. There is no centring and no reflection of
// y: the drawing file and the canvas both have y growing downward.
#include <cmath>
#include <cstdint>

#include "geometry/geo.h"

namespace {

struct Factores {
    float sx, sy;
};

// An axis along which the drawing has no extent (all its points share that
// coordinate, which is then the bound) cannot give a factor of its own: ww / 0
// would be infinite or NaN and turn every point into NaN. It takes the other
// axis's factor, so a flat drawing is stretched along its one real axis and keeps
// its proportions; a single point (no extent at all) keeps a factor of 1 and goes to
// the window's minimum corner. Whatever factor such an axis gets, every point lies
// on the bound there and so lands on the window's edge.
Factores factores(float bw, float bh, float ww, float wh) {
    if (bw == 0.0f && bh == 0.0f) return {1.0f, 1.0f};
    if (bw == 0.0f) return {wh / bh, wh / bh};
    if (bh == 0.0f) return {ww / bw, ww / bw};
    return {ww / bw, wh / bh};
}

// Truncation toward zero into a 32-bit coordinate: NaN gives 0, values beyond the
// range are held at its ends.
std::int32_t aEntero(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

}  // namespace

// A point (x, y) goes to (xMin + (x - minX) sx, yMin + (y - minY) sy), built as
// translation by (tx, ty), then to the origin, scaled, and back. A and B are used
// in turn because a composition never writes into its own input.
Matriz GEO_matrizVision(float minX, float minY, float maxX, float maxY, const Ventana& v,
                        Deformacion modo, TrazaVision* traza) {
    const float tx = v.xMin - minX, ty = v.yMin - minY;
    Factores f = factores(maxX - minX, maxY - minY, v.xMax - v.xMin, v.yMax - v.yMin);
    const Factores calculados = f;
    if (modo == Deformacion::sin) {
        if (f.sx < f.sy) f.sy = f.sx;
        else f.sx = f.sy;
    }
    if (traza)
        *traza = {{minX, minY, maxX, maxY}, modo, calculados.sx, calculados.sy, f.sx, f.sy,
                  tx, ty, v.xMin, v.yMin, v};
    Matriz A, B;
    GEO_traslacion(tx, ty, A);
    GEO_traslada(A, -v.xMin, -v.yMin, B);
    GEO_escala(B, f.sx, f.sy, A);
    GEO_traslada(A, v.xMin, v.yMin, B);
    return B;
}

void GEO_transformaDibujo(Dibujo& d, const Matriz& M) {
    const int n = d.n < MAX_PUNTOS ? d.n : MAX_PUNTOS;
    for (int i = 0; i < n; ++i) {
        const Punto p{static_cast<float>(d.x[i]), static_cast<float>(d.y[i]), 1.0f};
        Punto q;
        GEO_transformaPunto(p, M, q);
        d.x[i] = aEntero(q.x);
        d.y[i] = aEntero(q.y);
    }
}
