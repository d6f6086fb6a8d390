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

// Must hold before any conversion to a rational, since an infinity or a NaN has no exact fraction.
bool finitos(const Segmento& s, const Ventana& v) {
    for (float c : {s.x1, s.y1, s.x2, s.y2, v.xMin, v.yMin, v.xMax, v.yMax})
        if (!std::isfinite(c)) return false;
    return true;
}

// The edge's p and q, by its bit (see ORDEN_BORDES_LIANG).
void pq(int borde, const Racional& x1, const Racional& y1, const Racional& dx, const Racional& dy,
        const Ventana& v, Racional& p, Racional& q) {
    const Racional cero = racional::deEntero(0);
    // With x from 0 to 10 and a window from 2 to 8, the left edge gives p = -10, q = -2 and the
    // right edge p = 10, q = 8.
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
    // A parallel segment has no ratio to divide out, so q alone decides; q = 0, lying on the edge
    // itself, still counts as inside.
    if (!b.conRazon) {
        if (signo(b.q) < 0) b.efecto = EfectoBorde::rechaza;
    } else {
        b.r = racional::cociente(b.q, b.p);
        GEO_puntoLiangBarsky(t, b.r, b.px, b.py);
        // Negative p means the segment enters across this edge, positive p that it leaves. In the
        // example above r = 1/5 raises tE from 0 and r = 4/5 lowers tS from 1. A tie changes
        // nothing and is traced as nada.
        if (sp < 0 && racional::compara(b.r, tE) > 0) tE = b.r, b.efecto = EfectoBorde::subeEntrada;
        if (sp > 0 && racional::compara(b.r, tS) < 0) tS = b.r, b.efecto = EfectoBorde::bajaSalida;
    }
    b.tEntrada = tE, b.tSalida = tS;
    return b.efecto != EfectoBorde::rechaza;
}

// Expects t freshly cleared with ventana and entrada set, and sets dx and dy before the loop
// because GEO_puntoLiangBarsky reads them from the trace.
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
    // Tested only after the four edges, so a crossed interval still leaves their numbers in the
    // trace. Equality passes: a segment touching just a corner is accepted as a single point.
    if (racional::compara(tE, tS) > 0) return;
    t.fin = FinRecorte::aceptado;
    t.recortado = s;
    // An end is recomputed only if its t moved, so an uncut end keeps its input floats bit for
    // bit.
    if (signo(tE) > 0) GEO_puntoLiangBarsky(t, tE, t.recortado.x1, t.recortado.y1), ++t.cortes;
    if (racional::compara(tS, racional::deEntero(1)) < 0) GEO_puntoLiangBarsky(t, tS, t.recortado.x2, t.recortado.y2), ++t.cortes;
}

}  // namespace

void GEO_puntoLiangBarsky(const TrazaLiangBarsky& t, const Racional& tt, float& x, float& y) {
    x = GEO_redondeaFloat(mas(R(t.entrada.x1), por(tt, t.dx)));
    y = GEO_redondeaFloat(mas(R(t.entrada.y1), por(tt, t.dy)));
}

int GEO_recortaLiangBarsky(float& x1, float& y1, float& x2, float& y2, const Ventana& v,
                           TrazaLiangBarsky* traza) {
    TrazaLiangBarsky local;
    TrazaLiangBarsky& t = traza ? *traza : local;
    // A reused trace must start from zero, as n indexes bordes and cortes is incremented.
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
