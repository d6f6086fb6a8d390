// Liang-Barsky: the segment as P(t) = E1 + t (E2 - E1), 0 <= t <= 1, clipped by
// narrowing [t-entrada, t-salida] edge by edge, computed exactly: every p, q and
// ratio is the exact rational of the float inputs, every decision is taken on
// those, and each clipped end is its exact value rounded once to float.
#pragma once

#include "geometry/geo.h"
#include "geometry/racional.h"

// What one edge did to the interval.
enum class EfectoBorde {
    subeEntrada,  // p < 0 and r > t-entrada: t-entrada becomes r
    bajaSalida,   // p > 0 and r < t-salida: t-salida becomes r
    nada,         // the ratio leaves the interval as it was, or p = 0 and q >= 0
    rechaza,      // p = 0 and q < 0: parallel to the edge, wholly outside it
};

// The edges in the order they are taken: x = xMin, x = xMax, y = yMin, y = yMax,
// named by the bits of their side (izquierda, derecha, arriba, abajo: y grows
// downward on the canvas, so y = yMin is the top edge).
inline constexpr int BORDES_LIANG = 4;
inline constexpr int ORDEN_BORDES_LIANG[BORDES_LIANG] = {IZQUIERDA, DERECHA, ARRIBA, ABAJO};

struct BordeLiang {
    int borde;                 // the side's bit
    racional::Racional p, q;   // p1 = -dx, q1 = x1 - xMin; p2 = dx, q2 = xMax - x1; the same in y
    bool conRazon;             // p != 0
    racional::Racional r;      // q / p (conRazon only)
    float px, py;              // P(r), each coordinate rounded once (conRazon only)
    EfectoBorde efecto;
    racional::Racional tEntrada, tSalida;  // the interval after this edge
};

struct TrazaLiangBarsky {
    Ventana ventana;
    Segmento entrada;
    racional::Racional dx, dy;
    int n;                     // edges taken: 4, fewer when one rejects at once, 0 when refused
    BordeLiang bordes[BORDES_LIANG];
    // aceptado: t-entrada <= t-salida; rechazado: at once, or t-entrada > t-salida;
    // rehusado: a coordinate that is no finite number.
    FinRecorte fin;
    Segmento recortado;        // the ends found (aceptado only)
    int cortes;                // ends computed from a t: t-entrada > 0, t-salida < 1
};

// Clips against the window v (sorted): 1 with the visible part stored in the four
// values, 0 with them untouched (outside, or a coordinate not finite). When traza is
// given it receives every edge's numbers.
int GEO_recortaLiangBarsky(float& x1, float& y1, float& x2, float& y2, const Ventana& v,
                           TrazaLiangBarsky* traza = nullptr);

// P(t) = E1 + t (dx, dy) of the traced segment, each coordinate rounded once.
void GEO_puntoLiangBarsky(const TrazaLiangBarsky& traza, const racional::Racional& t, float& x, float& y);


// The intersections Cohen-Sutherland computed: one per pass that moved an end.
int GEO_cortesCohenSutherland(const TrazaRecorte& t);
