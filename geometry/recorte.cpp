// Cohen-Sutherland clipping against a rectangular window.
#include <cmath>
#include <utility>

#include "geometry/geo.h"

namespace {

// Every pass of either clipping loop clears one bit of the moving end for good (see
// GEO_acotaEntre), and a code has at most two bits, so four passes in all suffice. The
// bound is a guard twice that size, never the way the loop ends in practice.
constexpr int MAX_PASOS_RECORTE = 8;

static_assert(MAX_PASOS_TRAZA == MAX_PASOS_RECORTE + 1, "the trace holds every pass");

// Beyond 2^24 not every integer is a float: coordinates past it are far outside any
// canvas, typed as 1e30 and the like.
constexpr double LEJOS = 16777216.0;

// The coordinate b on the line through (a1, b1) and (a2, b2) where a = borde, from
// end 1: the product of the two differences first, then the division, in double
// precision so that no finite input can overflow. When end 1 lies far away and end 2
// is nearer the edge, end 1's product would cancel against b1 and lose every digit
// that matters on the canvas; the same point is then taken from end 2. Ordinary
// coordinates always use end 1.
double corte(double a1, double b1, double a2, double b2, double borde) {
    const bool lejos = std::fabs(a1) > LEJOS || std::fabs(b1) > LEJOS;
    if (lejos && std::fabs(borde - a2) < std::fabs(borde - a1)) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    return GEO_acotaEntre(b1 + (b2 - b1) * (borde - a1) / (a2 - a1), b1, b2);
}

struct Extremos {
    float x1, y1, x2, y2;
};

// The first bit of c in the order 8, 4, 2, 1 chooses the edge; the result
// is rounded to single precision when it is stored.
void interseccion(int c, const Extremos& e, const Ventana& ventana, float& x, float& y) {
    if (c & (IZQUIERDA | DERECHA)) {
        x = (c & IZQUIERDA) ? ventana.xMin : ventana.xMax;
        y = static_cast<float>(corte(e.x1, e.y1, e.x2, e.y2, x));
    } else {
        y = (c & ARRIBA) ? ventana.yMin : ventana.yMax;
        x = static_cast<float>(corte(e.y1, e.x1, e.y2, e.x2, y));
    }
}

bool ventanaDefinida(const Ventana& ventana) {
    return !std::isnan(ventana.xMin) && !std::isnan(ventana.yMin) && !std::isnan(ventana.xMax) &&
           !std::isnan(ventana.yMax);
}

}  // namespace

// ------------------------------------------------------------------ window and codes

// A computed intersection lies, in exact arithmetic, between the two current ends.
// Rounding can push it a few ulps past one of them, and so past an edge both ends
// already satisfy, which would set a cleared bit again and let the loop swing
// between two edges forever. Holding it between the ends keeps every edge that
// both ends satisfy satisfied, so a cleared bit never comes back.
double GEO_acotaEntre(double v, double a, double b) {
    const double bajo = a < b ? a : b, alto = a < b ? b : a;
    return v < bajo ? bajo : (v > alto ? alto : v);
}

Ventana GEO_ordenaVentana(const Ventana& v) {
    Ventana o = v;
    if (o.xMin > o.xMax) std::swap(o.xMin, o.xMax);
    if (o.yMin > o.yMax) std::swap(o.yMin, o.yMax);
    return o;
}

// Strict comparisons: edges and corners belong to the window. A NaN coordinate
// fails every comparison and so gets code 0; the clipper refuses NaN before it
// ever asks for a code.
int GEO_codigoRegion(float x, float y, const Ventana& ventana) {
    int c = 0;
    if (x < ventana.xMin) c = IZQUIERDA;
    else if (x > ventana.xMax) c = DERECHA;
    if (y < ventana.yMin) c += ARRIBA;
    else if (y > ventana.yMax) c += ABAJO;
    return c;
}

int GEO_primerBit(int codigo) {
    for (int bit : {IZQUIERDA, DERECHA, ARRIBA, ABAJO})
        if (codigo & bit) return bit;
    return 0;
}

// ------------------------------------------------------------------ clipping

// The steps hold for infinite coordinates too: a code is a comparison, and an
// intersection measured from a finite base point is finite. The clip is refused
// (result 0, the four values as they came) only where it would lean on a NaN: a NaN
// in the segment or the window, or an intersection that comes out NaN (0 times
// infinity, infinity over infinity). For any other input the loop ends within
// MAX_PASOS_RECORTE passes (see GEO_acotaEntre); should it ever not, the segment is
// refused rather than guessed.
int GEO_recortaSegmento(float& x1, float& y1, float& x2, float& y2, const Ventana& ventana,
                        TrazaRecorte* traza) {
    if (traza) {
        traza->ventana = ventana;
        traza->n = 0;
    }
    const auto termina = [traza](FinRecorte fin, int resultado) {
        if (traza) traza->fin = fin;
        return resultado;
    };
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2) ||
        !ventanaDefinida(ventana))
        return termina(FinRecorte::rehusado, 0);
    Extremos e{x1, y1, x2, y2};
    int c1 = GEO_codigoRegion(e.x1, e.y1, ventana), c2 = GEO_codigoRegion(e.x2, e.y2, ventana);
    for (int paso = 0; paso <= MAX_PASOS_RECORTE; ++paso) {
        PasoRecorte* anota = traza ? &traza->pasos[traza->n++] : nullptr;
        if (anota) *anota = {{e.x1, e.y1, e.x2, e.y2}, c1, c2, 0, 0, 0.0f, 0.0f};
        if (!(c1 | c2)) {
            x1 = e.x1, y1 = e.y1, x2 = e.x2, y2 = e.y2;
            return termina(FinRecorte::aceptado, 1);
        }
        if (c1 & c2) return termina(FinRecorte::rechazado, 0);
        const int c = c1 ? c1 : c2;
        float x, y;
        interseccion(c, e, ventana, x, y);
        if (anota) {
            anota->borde = GEO_primerBit(c);
            anota->extremo = c == c1 ? 1 : 2;
            anota->x = x, anota->y = y;
        }
        if (std::isnan(x) || std::isnan(y)) return termina(FinRecorte::rehusado, 0);
        if (c == c1) {
            e.x1 = x, e.y1 = y;
            c1 = GEO_codigoRegion(x, y, ventana);
        } else {
            e.x2 = x, e.y2 = y;
            c2 = GEO_codigoRegion(x, y, ventana);
        }
    }
    return termina(FinRecorte::rehusado, 0);
}
