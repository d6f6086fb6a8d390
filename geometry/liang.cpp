// Liang-Barsky against the user's window, in exact rationals (see liang.h).
#include "geometry/liang.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

using racional::Racional;

namespace {

Racional R(double v) { return racional::deDouble(v); }
Racional mas(const Racional& a, const Racional& b) { return racional::suma(a, b); }
Racional menos(const Racional& a, const Racional& b) { return racional::resta(a, b); }
Racional por(const Racional& a, const Racional& b) { return racional::producto(a, b); }
int signo(const Racional& a) { return racional::compara(a, racional::deEntero(0)); }

bool finitos(const Segmento& s, const Ventana& v) {
    for (float c : {s.x1, s.y1, s.x2, s.y2, v.xMin, v.yMin, v.xMax, v.yMax})
        if (!std::isfinite(c)) return false;
    return true;
}

bool par(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return (b & 1u) == 0;
}

// Of two adjacent floats a < b, the one nearer r (lying between them), a tie to
// the even one. Their midpoint is exact in double.
float masCercano(const Racional& r, float a, float b) {
    const int c = racional::compara(r, R((static_cast<double>(a) + b) / 2));
    if (c != 0) return c < 0 ? a : b;
    return par(a) ? a : b;
}

// The edge's p and q, by its bit (see ORDEN_BORDES_LIANG).
void pq(int borde, const Racional& x1, const Racional& y1, const Racional& dx, const Racional& dy,
        const Ventana& v, Racional& p, Racional& q) {
    const Racional cero = racional::deEntero(0);
    switch (borde) {
        case IZQUIERDA: p = menos(cero, dx), q = menos(x1, R(v.xMin)); break;
        case DERECHA: p = dx, q = menos(R(v.xMax), x1); break;
        case ARRIBA: p = menos(cero, dy), q = menos(y1, R(v.yMin)); break;
        default: p = dy, q = menos(R(v.yMax), y1); break;
    }
}

// One edge narrows [tE, tS] (or rejects at once); false when it rejects.
bool estrecha(TrazaLiangBarsky& t, BordeLiang& b, Racional& tE, Racional& tS) {
    const int sp = signo(b.p);
    b.conRazon = sp != 0;
    b.efecto = EfectoBorde::nada;
    if (!b.conRazon) {
        if (signo(b.q) < 0) b.efecto = EfectoBorde::rechaza;
    } else {
        b.r = racional::cociente(b.q, b.p);
        GEO_puntoLiangBarsky(t, b.r, b.px, b.py);
        if (sp < 0 && racional::compara(b.r, tE) > 0) tE = b.r, b.efecto = EfectoBorde::subeEntrada;
        if (sp > 0 && racional::compara(b.r, tS) < 0) tS = b.r, b.efecto = EfectoBorde::bajaSalida;
    }
    b.tEntrada = tE, b.tSalida = tS;
    return b.efecto != EfectoBorde::rechaza;
}

void recorta(TrazaLiangBarsky& t) {
    const Segmento& s = t.entrada;
    const Racional x1 = R(s.x1), y1 = R(s.y1);
    t.dx = menos(R(s.x2), x1), t.dy = menos(R(s.y2), y1);
    Racional tE = racional::deEntero(0), tS = racional::deEntero(1);
    t.fin = FinRecorte::rechazado;
    for (int borde : ORDEN_BORDES_LIANG) {
        BordeLiang& b = t.bordes[t.n++];
        b.borde = borde;
        pq(borde, x1, y1, t.dx, t.dy, t.ventana, b.p, b.q);
        if (!estrecha(t, b, tE, tS)) return;
    }
    if (racional::compara(tE, tS) > 0) return;
    t.fin = FinRecorte::aceptado;
    t.recortado = s;
    if (signo(tE) > 0) GEO_puntoLiangBarsky(t, tE, t.recortado.x1, t.recortado.y1), ++t.cortes;
    if (racional::compara(tS, racional::deEntero(1)) < 0) GEO_puntoLiangBarsky(t, tS, t.recortado.x2, t.recortado.y2), ++t.cortes;
}

}  // namespace

void GEO_puntoLiangBarsky(const TrazaLiangBarsky& t, const Racional& tt, float& x, float& y) {
    x = GEO_redondeaFloat(mas(R(t.entrada.x1), por(tt, t.dx)));
    y = GEO_redondeaFloat(mas(R(t.entrada.y1), por(tt, t.dy)));
}

float GEO_redondeaFloat(const Racional& r) {
    if (racional::esCero(r)) return 0.0f;
    // From FLT_MAX plus half its unit on, the nearest is an infinity (FLT_MAX's
    // last bit is odd, so the tie goes up too).
    const Racional limite = R(std::ldexp(1.0, 128) - std::ldexp(1.0, 103));
    if (racional::compara(racional::absoluto(r), limite) >= 0) return r.negativo ? -INFINITY : INFINITY;
    // The double is within a unit of its own last place, far below a float's: the
    // float it rounds to is the right one or one of its two neighbours.
    float f = static_cast<float>(racional::aproximado(r));
    if (std::isinf(f)) f = std::copysign(FLT_MAX, f);
    const float abajo = std::nextafter(f, -INFINITY), arriba = std::nextafter(f, INFINITY);
    if (std::isfinite(abajo) && racional::compara(r, R(f)) < 0) return masCercano(r, abajo, f);
    if (std::isfinite(arriba) && racional::compara(r, R(f)) > 0) return masCercano(r, f, arriba);
    return f;
}

int GEO_recortaLiangBarsky(float& x1, float& y1, float& x2, float& y2, const Ventana& v,
                           TrazaLiangBarsky* traza) {
    TrazaLiangBarsky local;
    TrazaLiangBarsky& t = traza ? *traza : local;
    t = TrazaLiangBarsky{};
    t.ventana = v;
    t.entrada = {x1, y1, x2, y2};
    if (!finitos(t.entrada, v)) {
        t.fin = FinRecorte::rehusado;
        return 0;
    }
    recorta(t);
    if (t.fin != FinRecorte::aceptado) return 0;
    x1 = t.recortado.x1, y1 = t.recortado.y1, x2 = t.recortado.x2, y2 = t.recortado.y2;
    return 1;
}

int GEO_cortesCohenSutherland(const TrazaRecorte& t) {
    int n = 0;
    for (int i = 0; i < t.n; ++i) n += t.pasos[i].borde != 0;
    return n;
}
