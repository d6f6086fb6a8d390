// Window-to-viewport mapping of Exercise 2: the drawing's bounds are mapped onto
// the shared window, anchored at its minimum (top-left) corner, with one scale
// factor for both axes or one per axis. There is no centring and no reflection of
// y: the drawing file and the canvas both have y growing downward.
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "geometry/exacto.h"
#include "geometry/geo.h"
#include "geometry/vision_exacta.h"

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

// ------------------------------------------------------------------ the fast images

// The same axis, as floats: the image of x is the truncation of the exact value of
//   V = w + (x - m) (a - b) / (c - e),  c > e,
// with (a, b, c, e) = (1, 0, 1, 0) for a ratio of 1 and (0, 0, 1, 0) for a ratio
// with no denominator (V = w, as in eje above).
//
// First, in double precision: r = (a - b) / (c - e), p = (x - m) r, v = w + p.
// Every float lies between 2^-149 and 2^128 in magnitude (or is 0), so a nonzero
// difference of two of them lies between 2^-149 and 2^129, r between 2^-278 and
// 2^278, p between 2^-427 and 2^407: no double overflows or underflows, and each
// of the five operations is exact up to a factor (1 + e_i), |e_i| <= u = 2^-53.
// So p = P (1 + d) with P = (x - m) R the exact product and
//   |d| <= (1 + u)^4 / (1 - u) - 1 < 5.01 u,
// and v = (w + p)(1 + e_6), hence
//   |v - V| <= |P| |d| + u |w + p| < 6.02 u (|w| + |p|)
// (|P| <= |p| / (1 - 5.01 u)). With s = |w| + |p| as computed, the margin
// B = s 2^-49 = 16 u s is more than 15.9 u (|w| + |p|), and v - B, v + B rounded
// are still at least 14.9 u (|w| + |p|) away from v: V lies between them. Truncation
// held at the 32-bit ends is monotonic, so when both give the same integer so does
// V, and that is the image. When they differ by one, exactly one integer k where
// the truncation steps lies between them, and only the sign of V - k is in doubt
// (when they differ by more, the exact integers decide); since c - e > 0 it is the sign of
//   F = (w - k)(c - e) + (x - m)(a - b)
//     = [w c - w e - m a + m b] + x a - x b - k c + k e.
// Each term is a product of two floats, or of an integer (x, k) and a float, so each
// is a multiple of G, the smallest of the products of the grains (the largest
// powers of two dividing the floats: 1 for the integers). When the terms' magnitudes
// add up to less than 2^53 G, every term and every partial sum is an integer
// times G below 2^53 G, which a double holds: F is computed exactly. (The sum of
// magnitudes is itself computed with a relative error below 6 u, so it is held
// to 2^52 G.) That is the common case on the canvas: an integer point, integer or
// short fractional window corners. Anything else (a fractional x, values spread
// over a wide range of magnitudes) goes to the exact integers.
enum class Via { cero, rapida, exacta };
struct EjeRapido {
    Via via;
    double w, m, r;
    double a, b, c, e;     // the ratio's floats, c > e
    double fijo;           // w c - w e - m a + m b: exact whenever it is used
    double sumaFijo;       // |w c| + |w e| + |m a| + |m b|
    double sumaAB, sumaCE; // |a| + |b|, |c| + |e|
    double tope;           // 2^52 G
    // The exact axis, made the first time a point needs it.
    const TrazaVision* traza;
    EtapaVision etapa;
    bool enX, hecho;
    Eje exacto;
};

// The largest power of two that divides v; for 0, a power beyond every float's.
double grano(float v) {
    if (v == 0.0f) return 0x1p128;
    int e = 0;
    auto significando = static_cast<std::uint32_t>(std::ldexp(std::fabs(std::frexp(v, &e)), 24));
    e -= 24;
    while (significando % 2 == 0) significando /= 2, ++e;
    return std::ldexp(1.0, e);
}

Eje ejeExacto(const TrazaVision& t, EtapaVision etapa, bool enX) {
    const bool escala = etapa == EtapaVision::escalado;
    const RazonVision r = escala ? (enX ? t.razonX : t.razonY) : RazonVision::uno;
    return enX ? eje(t.ventana.xMin, t.limites.minX, razonDe(r, t.limites, t.ventana))
               : eje(t.ventana.yMin, t.limites.minY, razonDe(r, t.limites, t.ventana));
}

// The ratio's floats (a, b, c, e) of the axis, as above.
struct Cuatro {
    float a, b, c, e;
};
Cuatro cuatroDe(RazonVision r, const Limites& l, const Ventana& v) {
    switch (r) {
        case RazonVision::ancho: return {v.xMax, v.xMin, l.maxX, l.minX};
        case RazonVision::alto: return {v.yMax, v.yMin, l.maxY, l.minY};
        default: return {1.0f, 0.0f, 1.0f, 0.0f};
    }
}

EjeRapido ejeRapido(const TrazaVision& t, EtapaVision etapa, bool enX) {
    EjeRapido e{};
    e.traza = &t, e.etapa = etapa, e.enX = enX;
    const RazonVision rv = etapa == EtapaVision::escalado ? (enX ? t.razonX : t.razonY) : RazonVision::uno;
    Cuatro q = cuatroDe(rv, t.limites, t.ventana);
    const float w = finito(enX ? t.ventana.xMin : t.ventana.yMin);
    const float m = finito(enX ? t.limites.minX : t.limites.minY);
    const float todos[] = {w, m, q.a, q.b, q.c, q.e};
    bool finitos = true;
    for (float v : todos) {
        if (std::isnan(v)) return e;  // Via::cero, as the exact axis gives
        finitos = finitos && std::isfinite(v);
    }
    e.via = finitos ? Via::rapida : Via::exacta;
    if (!finitos) return e;
    if (q.c == q.e) q = {0.0f, 0.0f, 1.0f, 0.0f};
    if (q.c < q.e) q = {q.b, q.a, q.e, q.c};
    e.w = w, e.m = m, e.a = q.a, e.b = q.b, e.c = q.c, e.e = q.e;
    e.r = (e.a - e.b) / (e.c - e.e);
    const double gw = grano(w), gm = grano(m), ga = grano(q.a), gb = grano(q.b), gc = grano(q.c), ge = grano(q.e);
    e.tope = std::ldexp(std::fmin(std::fmin(std::fmin(gw * gc, gw * ge), std::fmin(gm * ga, gm * gb)),
                                  std::fmin(std::fmin(ga, gb), std::fmin(gc, ge))),
                        52);
    e.fijo = e.w * e.c - e.w * e.e - e.m * e.a + e.m * e.b;
    e.sumaFijo = std::fabs(e.w * e.c) + std::fabs(e.w * e.e) + std::fabs(e.m * e.a) + std::fabs(e.m * e.b);
    e.sumaAB = std::fabs(e.a) + std::fabs(e.b);
    e.sumaCE = std::fabs(e.c) + std::fabs(e.e);
    return e;
}

// Truncation toward zero held at the 32-bit ends, as cocienteTruncado gives it.
std::int32_t truncado(double v) {
    if (v >= 2147483648.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

std::int32_t imagenExacta(EjeRapido& e, float x) {
    if (!e.hecho) e.exacto = ejeExacto(*e.traza, e.etapa, e.enX), e.hecho = true;
    return imagen(e.exacto, x);
}

// The image when v - B and v + B truncate to bajo and alto = bajo + 1: whether V
// reaches the step between them, from the sign of F computed exactly (see above).
std::int32_t desempata(EjeRapido& e, float xf, std::int32_t bajo, std::int32_t alto) {
    const double x = xf;
    const double k = alto >= 1 ? alto : bajo;  // the step: up at alto, or down at bajo
    const bool entero = std::fabs(x) < 0x1p53 && x == static_cast<double>(static_cast<std::int64_t>(x));
    if (!entero || e.sumaFijo + std::fabs(x) * e.sumaAB + std::fabs(k) * e.sumaCE > e.tope)
        return imagenExacta(e, xf);
    const double f = e.fijo + x * e.a - x * e.b - k * e.c + k * e.e;
    if (alto >= 1) return f >= 0 ? alto : bajo;
    return f <= 0 ? bajo : alto;
}

std::int32_t imagenRapida(EjeRapido& e, float x) {
    if (e.via == Via::cero || std::isnan(x)) return 0;
    if (e.via == Via::exacta) return imagenExacta(e, x);
    const float xf = finito(x);
    const double p = (static_cast<double>(xf) - e.m) * e.r;
    const double v = e.w + p;
    const double margen = (std::fabs(e.w) + std::fabs(p)) * 0x1p-49;
    const std::int32_t bajo = truncado(v - margen), alto = truncado(v + margen);
    if (bajo == alto) return bajo;
    if (static_cast<std::int64_t>(alto) - bajo != 1) return imagenExacta(e, xf);
    return desempata(e, xf, bajo, alto);
}

struct Ejes {
    EjeRapido x, y;
};
Ejes ejes(const TrazaVision& t, EtapaVision etapa) {
    return {ejeRapido(t, etapa, true), ejeRapido(t, etapa, false)};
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
    Ejes e = ejes(t, etapa);
    return {imagenRapida(e.x, x), imagenRapida(e.y, y)};
}

PuntoEntero GEO_imagenVisionExacta(const TrazaVision& t, float x, float y, EtapaVision etapa) {
    return {imagen(ejeExacto(t, etapa, true), x), imagen(ejeExacto(t, etapa, false), y)};
}

void GEO_transformaVision(Dibujo& d, const TrazaVision& t, EtapaVision etapa) {
    Ejes e = ejes(t, etapa);
    const int n = d.n < MAX_PUNTOS ? d.n : MAX_PUNTOS;
    for (int i = 0; i < n; ++i) {
        d.x[i] = imagenRapida(e.x, static_cast<float>(d.x[i]));
        d.y[i] = imagenRapida(e.y, static_cast<float>(d.y[i]));
    }
}
