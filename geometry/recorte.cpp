// Cohen-Sutherland clipping against the shared window, the safe conversion of
// float world coordinates to canvas pixels, and the Exercise 1 result display.
#include <allegro.h>

#include <cmath>
#include <utility>

#include "geo.h"
#include "../gui/gui.h"
#include "../shell/lienzo.h"
#include "platform/plataforma.h"

Ventana ventana{0.0f, 0.0f, 0.0f, 0.0f};

namespace {

// Largest pixel coordinate handed to the library. Allegro's own line clipper
// multiplies two coordinate differences in 32-bit integers: with both ends within
// +-16383 every difference stays below 32767 and every product below 2^31.
constexpr int LIMITE_PIXEL = 16383;

// Every pass of either clipping loop clears one bit of the moving end for good (see
// acotaEntre), and a code has at most two bits, so four passes in all suffice. The
// bound is a guard twice that size, never the way the loop ends in practice.
constexpr int MAX_PASOS_RECORTE = 8;

static_assert(MAX_PASOS_TRAZA == MAX_PASOS_RECORTE + 1, "the trace holds every pass");

// A computed intersection lies, in exact arithmetic, between the two current ends.
// Rounding can push it a few ulps past one of them, and so past an edge both ends
// already satisfy, which would set a cleared bit again and let the loop swing
// between two edges forever. Holding it between the ends keeps every edge that
// both ends satisfy satisfied, so a cleared bit never comes back.
double acotaEntre(double v, double a, double b) {
    const double bajo = a < b ? a : b, alto = a < b ? b : a;
    return v < bajo ? bajo : (v > alto ? alto : v);
}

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
    return acotaEntre(b1 + (b2 - b1) * (borde - a1) / (a2 - a1), b1, b2);
}

struct Extremos {
    float x1, y1, x2, y2;
};

// The first bit of c in the order 8, 4, 2, 1 chooses the edge; the result
// is rounded to single precision when it is stored.
void interseccion(int c, const Extremos& e, float& x, float& y) {
    if (c & (IZQUIERDA | DERECHA)) {
        x = (c & IZQUIERDA) ? ventana.xMin : ventana.xMax;
        y = static_cast<float>(corte(e.x1, e.y1, e.x2, e.y2, x));
    } else {
        y = (c & ARRIBA) ? ventana.yMin : ventana.yMax;
        x = static_cast<float>(corte(e.y1, e.x1, e.y2, e.x2, y));
    }
}

bool ventanaDefinida() {
    return !std::isnan(ventana.xMin) && !std::isnan(ventana.yMin) && !std::isnan(ventana.xMax) &&
           !std::isnan(ventana.yMax);
}

// ---------------------------------------------------------------- pixels

int codigoCaja(double x, double y) {
    int c = 0;
    if (x < -LIMITE_PIXEL) c |= IZQUIERDA;
    else if (x > LIMITE_PIXEL) c |= DERECHA;
    if (y < -LIMITE_PIXEL) c |= ARRIBA;
    else if (y > LIMITE_PIXEL) c |= ABAJO;
    return c;
}

// Moves end (x, y) onto the edge chosen by c, towards the other end (ox, oy).
// The other end is the base point: once one end is in the box, every later
// intersection is measured from a point of moderate size, so a line from far away
// keeps its direction to within a pixel.
void aBordeCaja(int c, double& x, double& y, double ox, double oy) {
    if (c & (IZQUIERDA | DERECHA)) {
        const double borde = (c & IZQUIERDA) ? -LIMITE_PIXEL : LIMITE_PIXEL;
        y = acotaEntre(oy + (y - oy) * (borde - ox) / (x - ox), y, oy);
        x = borde;
    } else {
        const double borde = (c & ARRIBA) ? -LIMITE_PIXEL : LIMITE_PIXEL;
        x = acotaEntre(ox + (x - ox) * (borde - oy) / (y - oy), x, ox);
        y = borde;
    }
}

// Cohen-Sutherland in double precision against the safe pixel box. False when no
// part of the segment lies in the box.
bool recortaACaja(double& x1, double& y1, double& x2, double& y2) {
    for (int paso = 0; paso <= MAX_PASOS_RECORTE; ++paso) {
        const int c1 = codigoCaja(x1, y1), c2 = codigoCaja(x2, y2);
        if (!(c1 | c2)) return true;
        if (c1 & c2) return false;
        if (c1) aBordeCaja(c1, x1, y1, x2, y2);
        else aBordeCaja(c2, x2, y2, x1, y1);
    }
    return false;
}

// An infinite coordinate stands for the largest float of its sign.
double finitoOMaximo(double v) {
    if (std::isinf(v)) return v < 0 ? -3.4028234663852886e38 : 3.4028234663852886e38;
    return v;
}

}  // namespace

// ------------------------------------------------------------------ window and codes

void GEO_ordenaVentana() {
    if (ventana.xMin > ventana.xMax) std::swap(ventana.xMin, ventana.xMax);
    if (ventana.yMin > ventana.yMax) std::swap(ventana.yMin, ventana.yMax);
}

// Strict comparisons: edges and corners belong to the window. A NaN coordinate
// fails every comparison and so gets code 0; the clipper refuses NaN before it
// ever asks for a code.
int GEO_codigoRegion(float x, float y) {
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
// MAX_PASOS_RECORTE passes (see acotaEntre); should it ever not, the segment is
// refused rather than guessed.
int GEO_recortaSegmento(float& x1, float& y1, float& x2, float& y2, TrazaRecorte* traza) {
    if (traza) traza->n = 0;
    const auto termina = [traza](FinRecorte fin, int resultado) {
        if (traza) traza->fin = fin;
        return resultado;
    };
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2) || !ventanaDefinida())
        return termina(FinRecorte::rehusado, 0);
    Extremos e{x1, y1, x2, y2};
    int c1 = GEO_codigoRegion(e.x1, e.y1), c2 = GEO_codigoRegion(e.x2, e.y2);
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
        interseccion(c, e, x, y);
        if (anota) {
            anota->borde = GEO_primerBit(c);
            anota->extremo = c == c1 ? 1 : 2;
            anota->x = x, anota->y = y;
        }
        if (std::isnan(x) || std::isnan(y)) return termina(FinRecorte::rehusado, 0);
        if (c == c1) {
            e.x1 = x, e.y1 = y;
            c1 = GEO_codigoRegion(x, y);
        } else {
            e.x2 = x, e.y2 = y;
            c2 = GEO_codigoRegion(x, y);
        }
    }
    return termina(FinRecorte::rehusado, 0);
}

// ------------------------------------------------------------------ pixels

// Truncation toward zero, after holding the value within the safe range; NaN is 0.
int GEO_aPixel(float v) {
    if (std::isnan(v)) return 0;
    if (v < -LIMITE_PIXEL) return -LIMITE_PIXEL;
    if (v > LIMITE_PIXEL) return LIMITE_PIXEL;
    return static_cast<int>(v);
}

// Ends within the safe range go to the library as they are, truncated, so the
// pixels are exactly those of its own line. Longer lines are first cut to the safe
// box in double precision and then truncated, so they keep their direction. A NaN
// end leaves nothing to draw.
void GEO_linea(BITMAP* b, double x1, double y1, double x2, double y2, int color) {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    x1 = finitoOMaximo(x1), y1 = finitoOMaximo(y1);
    x2 = finitoOMaximo(x2), y2 = finitoOMaximo(y2);
    // Truncation of anything short of 16384 stays within the box.
    const double borde = LIMITE_PIXEL + 1.0;
    if (!(std::fabs(x1) < borde && std::fabs(y1) < borde && std::fabs(x2) < borde &&
          std::fabs(y2) < borde) &&
        !recortaACaja(x1, y1, x2, y2))
        return;
    line(b, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
         color);
}

// Holding a corner of an axis-aligned rectangle within the safe range changes
// nothing that can be seen on a bitmap smaller than that range.
void GEO_rectangulo(BITMAP* b, float x1, float y1, float x2, float y2, int color) {
    rect(b, GEO_aPixel(x1), GEO_aPixel(y1), GEO_aPixel(x2), GEO_aPixel(y2), color);
}

// ------------------------------------------------------------------ Exercise 1 result

namespace {

void dibujaVentana() {
    GEO_rectangulo(lienzo, ventana.xMin, ventana.yMin, ventana.xMax, ventana.yMax,
                   GUI_color(VERDE));
}

void dibujaSegmento(const Segmento& s) {
    GEO_linea(lienzo, s.x1, s.y1, s.x2, s.y2, GUI_color(ROJO));
}

}  // namespace

// The segment as entered under the window goes on the screen; after a click the
// canvas holds the clipped segment (or the window alone) for the menu loop to show.
// The passes, when asked for, come from the very clip whose result is drawn.
void GEO_muestraRecorte(Segmento& s, MuestraPasosRecorte pasos) {
    redibujaLienzo();
    GEO_ordenaVentana();
    dibujaSegmento(s);
    dibujaVentana();
    muestraVista();
    PLAT_muestraRaton();
    GUI_esperaClic();
    PLAT_escondeRaton();
    TrazaRecorte traza;
    const int visible = GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, pasos ? &traza : nullptr);
    if (pasos) pasos(traza);
    redibujaLienzo();
    if (visible) dibujaSegmento(s);
    dibujaVentana();
}
