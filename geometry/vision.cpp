// Window-to-viewport mapping of Exercise 2: the drawing's bounds are mapped onto
// the shared window, anchored at its minimum (top-left) corner, with one scale
// factor for both axes or one per axis. There is no centring and no reflection of
// y: the drawing file and the canvas both have y growing downward.
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "geometry/exacto.h"
#include "geometry/geo.h"

namespace {

using exacto::Entero;

// An infinite coordinate stands for the largest float of its sign: every extent
// and factor stays finite, and the frame drawn from it is the same.
float finito(float v) {
    if (std::isinf(v)) return v < 0 ? -FLT_MAX : FLT_MAX;
    return v;
}
Ventana finita(const Ventana& v) { return {finito(v.xMin), finito(v.yMin), finito(v.xMax), finito(v.yMax)}; }

// A double as a float, beyond the floats' range an infinity.
float aFloat(double v) {
    if (v > FLT_MAX) return INFINITY;
    if (v < -FLT_MAX) return -INFINITY;
    return static_cast<float>(v);
}

// An axis along which the drawing has no extent (all its points share that
// coordinate, which is then the bound) cannot give a factor of its own: ww / 0
// would be infinite or NaN and turn every point into NaN. It takes the other
// axis's ratio, so a flat drawing is stretched along its one real axis and keeps
// its proportions; a single point (no extent at all) keeps a factor of 1 and goes to
// the window's minimum corner. Whatever factor such an axis gets, every point lies
// on the bound there and so lands on the window's edge.
struct Razones {
    RazonVision x, y;
};
Razones razones(float bw, float bh) {
    if (bw == 0.0f && bh == 0.0f) return {RazonVision::uno, RazonVision::uno};
    if (bw == 0.0f) return {RazonVision::alto, RazonVision::alto};
    if (bh == 0.0f) return {RazonVision::ancho, RazonVision::ancho};
    return {RazonVision::ancho, RazonVision::alto};
}

// A ratio of differences of floats, exactly, its denominator made positive; not
// valid when one of its floats is NaN.
struct Razon {
    Entero num, den;
    bool valida;
};
Razon razonExacta(float a, float b, float c, float e) {
    Razon r{};
    r.valida = !std::isnan(a) && !std::isnan(b) && !std::isnan(c) && !std::isnan(e);
    if (!r.valida) return r;
    r.num = exacto::resta(exacto::deFloat(a), exacto::deFloat(b));
    r.den = exacto::resta(exacto::deFloat(c), exacto::deFloat(e));
    if (r.den.negativo) r.num = exacto::opuesto(r.num), r.den = exacto::opuesto(r.den);
    return r;
}
Razon razonDe(RazonVision r, const Limites& l, const Ventana& v) {
    switch (r) {
        case RazonVision::ancho: return razonExacta(v.xMax, v.xMin, l.maxX, l.minX);
        case RazonVision::alto: return razonExacta(v.yMax, v.yMin, l.maxY, l.minY);
        default: return {exacto::deEntero(1), exacto::deEntero(1), true};
    }
}
double factorDe(RazonVision r, const Limites& l, const Ventana& v) {
    switch (r) {
        case RazonVision::ancho:
            return (static_cast<double>(v.xMax) - v.xMin) / (static_cast<double>(l.maxX) - l.minX);
        case RazonVision::alto:
            return (static_cast<double>(v.yMax) - v.yMin) / (static_cast<double>(l.maxY) - l.minY);
        default: return 1.0;
    }
}

// Without deformation: sx < sy, decided on the exact ratios (num * den' against
// num' * den, both denominators positive). A NaN compares false, as in floats.
bool menorAncho(const Limites& l, const Ventana& v) {
    const Razon a = razonDe(RazonVision::ancho, l, v), b = razonDe(RazonVision::alto, l, v);
    if (!a.valida || !b.valida) return false;
    return exacto::compara(exacto::producto(a.num, b.den), exacto::producto(b.num, a.den)) < 0;
}

// One axis of the exact mapping. With W, X, M the floats w, x, m times 2^149 and
// num / den the ratio, the formula's value is
//   w + (x - m) num / den = (W den + (X - M) num) / (den 2^149),
// a quotient of integers: |W| < 2^277, |X - M|, |num|, |den| < 2^278, so the
// numerator stays below 2^557 and the divisor below 2^427, and q times it for any
// q <= 2^31 below 2^458, all within the 640-bit integers. cocienteTruncado gives
// that quotient truncated toward zero from exact products and comparisons only:
// the image is the truncation of the exact value, whatever the magnitudes.
struct Eje {
    Entero m, num, wDen, divisor;  // wDen = W den, the same for every point
    bool valido;
};
Eje eje(float w, float m, const Razon& r) {
    Eje e{};
    e.valido = r.valida && !std::isnan(w) && !std::isnan(m);
    if (!e.valido) return e;
    Entero den = r.den;
    e.num = r.num;
    // A ratio with no denominator is never chosen (see razones): were it, the
    // point would stay on the window's edge.
    if (exacto::esCero(den)) e.num = exacto::deEntero(0), den = exacto::deEntero(1);
    e.m = exacto::deFloat(finito(m));
    e.wDen = exacto::producto(exacto::deFloat(finito(w)), den);
    e.divisor = exacto::desplaza(den, exacto::ESCALA);
    return e;
}
std::int32_t imagen(const Eje& e, float x) {
    if (!e.valido || std::isnan(x)) return 0;
    const Entero d = exacto::resta(exacto::deFloat(finito(x)), e.m);
    return exacto::cocienteTruncado(exacto::suma(e.wDen, exacto::producto(d, e.num)), e.divisor);
}

struct Ejes {
    Eje x, y;
};
Ejes ejes(const TrazaVision& t, EtapaVision etapa) {
    const bool escala = etapa == EtapaVision::escalado;
    const RazonVision rx = escala ? t.razonX : RazonVision::uno, ry = escala ? t.razonY : RazonVision::uno;
    return {eje(t.ventana.xMin, t.limites.minX, razonDe(rx, t.limites, t.ventana)),
            eje(t.ventana.yMin, t.limites.minY, razonDe(ry, t.limites, t.ventana))};
}

}  // namespace

TrazaVision GEO_numerosVision(float minX, float minY, float maxX, float maxY, const Ventana& ventana,
                              Deformacion modo) {
    const Limites l{finito(minX), finito(minY), finito(maxX), finito(maxY)};
    const Ventana v = finita(ventana);
    const Razones r = razones(l.maxX - l.minX, l.maxY - l.minY);
    TrazaVision t{};
    t.limites = l;
    t.modo = modo;
    t.sx = factorDe(r.x, l, v);
    t.sy = factorDe(r.y, l, v);
    t.razonX = r.x;
    t.razonY = r.y;
    if (modo == Deformacion::sin) {
        // if sx < sy then sy takes sx, otherwise sx takes sy
        const bool x = r.x != r.y && menorAncho(l, v);
        t.razonX = t.razonY = x ? r.x : r.y;
    }
    t.usadoX = factorDe(t.razonX, l, v);
    t.usadoY = factorDe(t.razonY, l, v);
    t.tx = static_cast<double>(v.xMin) - l.minX;
    t.ty = static_cast<double>(v.yMin) - l.minY;
    t.px = v.xMin;
    t.py = v.yMin;
    t.ventana = v;
    return t;
}

// A point (x, y) goes to (xMin + (x - minX) sx, yMin + (y - minY) sy), built as
// translation by (tx, ty), then to the origin, scaled, and back. A and B are used
// in turn because a composition never writes into its own input.
Matriz GEO_matrizVision(float minX, float minY, float maxX, float maxY, const Ventana& v,
                        Deformacion modo, TrazaVision* traza) {
    const TrazaVision t = GEO_numerosVision(minX, minY, maxX, maxY, v, modo);
    if (traza) *traza = t;
    Matriz A, B;
    GEO_traslacion(t.px - t.limites.minX, t.py - t.limites.minY, A);
    GEO_traslada(A, -t.px, -t.py, B);
    GEO_escala(B, aFloat(t.usadoX), aFloat(t.usadoY), A);
    GEO_traslada(A, t.px, t.py, B);
    return B;
}

namespace {

// Truncation toward zero into a 32-bit coordinate: NaN gives 0, values beyond the
// range are held at its ends.
std::int32_t aEntero(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

}  // namespace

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

PuntoEntero GEO_imagenVision(const TrazaVision& t, float x, float y, EtapaVision etapa) {
    const Ejes e = ejes(t, etapa);
    return {imagen(e.x, x), imagen(e.y, y)};
}

void GEO_transformaVision(Dibujo& d, const TrazaVision& t, EtapaVision etapa) {
    const Ejes e = ejes(t, etapa);
    const int n = d.n < MAX_PUNTOS ? d.n : MAX_PUNTOS;
    for (int i = 0; i < n; ++i) {
        d.x[i] = imagen(e.x, static_cast<float>(d.x[i]));
        d.y[i] = imagen(e.y, static_cast<float>(d.y[i]));
    }
}
