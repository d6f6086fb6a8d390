// Cohen-Sutherland, written once for any number type and any box: the exercise
// clips float ends against the user's window and keeps a trace of every pass, the
// canvas clips double ends against the box of pixels the library can draw. Each
// use says which end an intersection is measured from; the codes, the order of the
// edges, the intersection's formula, its hold between the two ends and the guard
// on the loop are the same.
#pragma once
#include <cmath>
#include <utility>

#include "geometry/geo.h"

namespace recorte {

// A segment's two ends, in the clipper's number type.
template <class T>
struct Tramo {
    T x1, y1, x2, y2;
};

// Where (x, y) lies against the box (sorted; any record with xMin, yMin, xMax,
// yMax): a sum of the four edge bits. Strict comparisons: edges and corners belong
// to the box. A NaN coordinate fails every comparison and so gets code 0; the
// clipper refuses NaN before it ever asks for a code.
template <class T, class Caja>
int codigo(T x, T y, const Caja& caja) {
    int c = 0;
    if (x < caja.xMin) c = IZQUIERDA;
    else if (x > caja.xMax) c = DERECHA;
    if (y < caja.yMin) c += ARRIBA;
    else if (y > caja.yMax) c += ABAJO;
    return c;
}

// Every pass clears one bit of the moving end for good (see GEO_acotaEntre) and a
// code has at most two bits, so four passes suffice to move both ends. The loop
// takes one pass more than twice that, the last only to see how it ends: a guard,
// never the way the loop ends in practice.
inline constexpr int MAX_PASADAS = MAX_PASOS_TRAZA;

// The coordinate b where the line through (a1, b1) and (a2, b2) meets a = borde,
// measured from end 1, or from end 2 when desdeDos: the product of the two
// differences first, then the division, in double precision so that no finite
// input can overflow; held between the two ends (see GEO_acotaEntre).
inline double corte(double a1, double b1, double a2, double b2, double borde, bool desdeDos) {
    if (desdeDos) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    return GEO_acotaEntre(b1 + (b2 - b1) * (borde - a1) / (a2 - a1), b1, b2);
}

// A trace that keeps nothing, for a use that needs none.
struct SinTraza {
    template <class T>
    void pasada(const Tramo<T>&, int, int) {}
    template <class T>
    void corte(int, int, T, T) {}
};

// Clips t against the box (sorted). aceptado leaves the visible part in t;
// rechazado and rehusado leave t as the loop left it. Refused where the clip would
// lean on a NaN: in the segment, in the box, or in a computed intersection (0 times
// infinity, infinity over infinity), or should the loop ever not end.
//   desdeDos(a1, b1, a2, b2, borde, extremo): whether the intersection with the
//     edge a = borde, made to move end `extremo` (1 or 2), is measured from end 2.
//   traza.pasada(t, c1, c2) at the start of every pass, traza.corte(borde, extremo,
//     x, y) once a pass has chosen its edge (a code bit), its end and the end's new
//     place (in T), before the place is checked.
// An end moved onto an edge takes the box's value there and the intersection
// rounded to T.
template <class T, class Caja, class DesdeDos, class Traza>
FinRecorte recorta(Tramo<T>& t, const Caja& caja, DesdeDos desdeDos, Traza& traza) {
    if (std::isnan(t.x1) || std::isnan(t.y1) || std::isnan(t.x2) || std::isnan(t.y2) ||
        std::isnan(caja.xMin) || std::isnan(caja.yMin) || std::isnan(caja.xMax) || std::isnan(caja.yMax))
        return FinRecorte::rehusado;
    int c1 = codigo(t.x1, t.y1, caja), c2 = codigo(t.x2, t.y2, caja);
    for (int pasada = 0; pasada < MAX_PASADAS; ++pasada) {
        traza.pasada(t, c1, c2);
        if (!(c1 | c2)) return FinRecorte::aceptado;
        if (c1 & c2) return FinRecorte::rechazado;
        const int c = c1 ? c1 : c2, extremo = c1 ? 1 : 2;
        T x, y;
        if (c & (IZQUIERDA | DERECHA)) {
            x = (c & IZQUIERDA) ? caja.xMin : caja.xMax;
            y = static_cast<T>(corte(t.x1, t.y1, t.x2, t.y2, x, desdeDos(t.x1, t.y1, t.x2, t.y2, x, extremo)));
        } else {
            y = (c & ARRIBA) ? caja.yMin : caja.yMax;
            x = static_cast<T>(corte(t.y1, t.x1, t.y2, t.x2, y, desdeDos(t.y1, t.x1, t.y2, t.x2, y, extremo)));
        }
        traza.corte(GEO_primerBit(c), extremo, x, y);
        if (std::isnan(x) || std::isnan(y)) return FinRecorte::rehusado;
        if (extremo == 1) {
            t.x1 = x, t.y1 = y;
            c1 = codigo(x, y, caja);
        } else {
            t.x2 = x, t.y2 = y;
            c2 = codigo(x, y, caja);
        }
    }
    return FinRecorte::rehusado;
}

}  // namespace recorte
