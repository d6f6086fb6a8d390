// Cohen-Sutherland against the user's window, as the exercise runs it (the
// algorithm is geometry/recorte.h): float ends, every pass in the trace; the
// window's order and its codes.
#include <cmath>
#include <utility>

#include "geometry/geo.h"
#include "geometry/recorte.h"

namespace {

static_assert(MAX_PASOS_TRAZA == recorte::MAX_PASADAS, "the trace holds every pass");

// Beyond 2^24 not every integer is a float: coordinates past it are far outside any
// canvas, typed as 1e30 and the like.
constexpr double LEJOS = 16777216.0;

// The exercise measures every intersection from end 1, the formula the lesson
// shows. When end 1 lies far away and end 2 is nearer the edge, end 1's product
// would cancel against b1 and lose every digit that matters on the canvas; the same
// point is then measured from end 2. Ordinary coordinates always use end 1.
bool desdeDosSiLejos(double a1, double b1, double a2, double, double borde, int) {
    const bool lejos = std::fabs(a1) > LEJOS || std::fabs(b1) > LEJOS;
    return lejos && std::fabs(borde - a2) < std::fabs(borde - a1);
}

// Every pass of the loop into the exercise's trace, when there is one.
struct TrazaEjercicio {
    TrazaRecorte* traza;
    void pasada(const recorte::Tramo<float>& t, int c1, int c2) {
        if (traza) traza->pasos[traza->n++] = {{t.x1, t.y1, t.x2, t.y2}, c1, c2, 0, 0, 0.0f, 0.0f};
    }
    void corte(int borde, int extremo, float x, float y) {
        if (!traza) return;
        PasoRecorte& p = traza->pasos[traza->n - 1];
        p.borde = borde, p.extremo = extremo;
        p.x = x, p.y = y;
    }
};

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

int GEO_codigoRegion(float x, float y, const Ventana& ventana) { return recorte::codigo(x, y, ventana); }

int GEO_primerBit(int codigo) {
    for (int bit : {IZQUIERDA, DERECHA, ARRIBA, ABAJO})
        if (codigo & bit) return bit;
    return 0;
}

// ------------------------------------------------------------------ clipping

// The steps hold for infinite coordinates too: a code is a comparison, and an
// intersection measured from a finite base point is finite. The clip is refused
// (result 0, the four values as they came) only where it would lean on a NaN (see
// recorte::recorta).
int GEO_recortaSegmento(float& x1, float& y1, float& x2, float& y2, const Ventana& ventana,
                        TrazaRecorte* traza) {
    if (traza) {
        traza->ventana = ventana;
        traza->n = 0;
    }
    recorte::Tramo<float> t{x1, y1, x2, y2};
    TrazaEjercicio anota{traza};
    const FinRecorte fin = recorte::recorta(t, ventana, desdeDosSiLejos, anota);
    if (traza) traza->fin = fin;
    if (fin != FinRecorte::aceptado) return 0;
    x1 = t.x1, y1 = t.y1, x2 = t.x2, y2 = t.y2;
    return 1;
}
