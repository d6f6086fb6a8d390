// Clipping against the window: region codes, the clipper's cases and a property
// test over random segments, the safe pixel conversion, and the Exercise 1 result
// display on a memory canvas.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/geo.h"
#include "canvas/lienzo.h"
#include "canvas/trazos.h"
#include "shell/principal.h"
#include "sin_pantalla.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

using prueba::indice;

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();
// The window of most cases, already in order.
constexpr Ventana VENTANA{100.0f, 50.0f, 300.0f, 200.0f};

// ------------------------------------------------------------------ window and codes

TEST(OrdenaVentana, CadaEjeSeOrdenaPorSeparado) {
    struct Caso {
        Ventana entrada, esperada;
    } casos[] = {
        {{300, 200, 100, 50}, {100, 50, 300, 200}},
        {{300, 50, 100, 200}, {100, 50, 300, 200}},
        {{100, 200, 300, 50}, {100, 50, 300, 200}},
        {{100, 50, 100, 50}, {100, 50, 100, 50}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "(" << c.entrada.xMin << ", " << c.entrada.yMin << ")-("
                                          << c.entrada.xMax << ", " << c.entrada.yMax << ")");
        const Ventana ventana = GEO_ordenaVentana(c.entrada);
        EXPECT_EQ(ventana.xMin, c.esperada.xMin);
        EXPECT_EQ(ventana.yMin, c.esperada.yMin);
        EXPECT_EQ(ventana.xMax, c.esperada.xMax);
        EXPECT_EQ(ventana.yMax, c.esperada.yMax);
    }
}

TEST(CodigoRegion, NueveZonasYBordesCerrados) {
    const Ventana ventana = VENTANA;
    struct Caso {
        float x, y;
        int codigo;
    } casos[] = {
        {200, 100, 0},
        {50, 100, IZQUIERDA},
        {350, 100, DERECHA},
        {200, 20, ARRIBA},
        {200, 250, ABAJO},
        {50, 20, IZQUIERDA | ARRIBA},
        {50, 250, IZQUIERDA | ABAJO},
        {350, 20, DERECHA | ARRIBA},
        {350, 250, DERECHA | ABAJO},
        // Edges and corners are inside.
        {100, 120, 0},
        {300, 120, 0},
        {200, 50, 0},
        {200, 200, 0},
        {100, 50, 0},
        {300, 200, 0},
        // The nearest floats beyond an edge are outside.
        {std::nextafter(100.0f, 0.0f), 120, IZQUIERDA},
        {200, std::nextafter(200.0f, 1000.0f), ABAJO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(GEO_codigoRegion(c.x, c.y, ventana), c.codigo) << c.x << ", " << c.y;
    }
}

// ------------------------------------------------------------------ clipper cases

struct CasoRecorte {
    const char* nombre;
    Ventana v;
    Segmento entrada;
    int resultado;
    Segmento salida;  // on 0 the input must come back untouched
};

// One row of a table of cases: its failures carry its name.
void compruebaRecorte(const CasoRecorte& c) {
    SCOPED_TRACE(c.nombre);
    const Ventana& ventana = c.v;
    Segmento s = c.entrada;
    EXPECT_EQ(GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana), c.resultado) << c.nombre;
    const Segmento& e = c.resultado ? c.salida : c.entrada;
    EXPECT_EQ(s.x1, e.x1) << c.nombre;
    EXPECT_EQ(s.y1, e.y1) << c.nombre;
    EXPECT_EQ(s.x2, e.x2) << c.nombre;
    EXPECT_EQ(s.y2, e.y2) << c.nombre;
}

TEST(RecortaSegmento, AceptacionYRechazoTriviales) {
    const CasoRecorte casos[] = {
        {"dentro", VENTANA, {150, 100, 250, 150}, 1, {150, 100, 250, 150}},
        {"ambos a la izquierda", VENTANA, {10, 60, 90, 190}, 0, {}},
        {"ambos a la derecha", VENTANA, {310, 0, 400, 300}, 0, {}},
        {"ambos arriba", VENTANA, {0, 10, 400, 49}, 0, {}},
        {"ambos abajo", VENTANA, {0, 201, 400, 300}, 0, {}},
        {"a lo largo del borde superior", VENTANA, {150, 50, 250, 50}, 1, {150, 50, 250, 50}},
        {"de esquina a esquina", VENTANA, {100, 50, 300, 200}, 1, {100, 50, 300, 200}},
        {"extremo en un borde, otro dentro", VENTANA, {300, 120, 200, 120}, 1, {300, 120, 200, 120}},
        {"longitud cero dentro", VENTANA, {150, 100, 150, 100}, 1, {150, 100, 150, 100}},
        {"longitud cero fuera", VENTANA, {50, 20, 50, 20}, 0, {}},
    };
    for (const CasoRecorte& c : casos) compruebaRecorte(c);
}

TEST(RecortaSegmento, CadaBordeCortaDesdeElExtremoUno) {
    const CasoRecorte casos[] = {
        {"izquierda", VENTANA, {0, 100, 200, 150}, 1, {100, 125, 200, 150}},
        {"derecha", VENTANA, {400, 100, 200, 150}, 1, {300, 125, 200, 150}},
        {"arriba", VENTANA, {200, 0, 250, 100}, 1, {225, 50, 250, 100}},
        {"abajo", VENTANA, {200, 300, 250, 100}, 1, {225, 200, 250, 100}},
        {"extremo dos, izquierda", VENTANA, {200, 150, 0, 100}, 1, {200, 150, 100, 125}},
        {"fracciones conservadas", VENTANA, {0, 0, 200, 125}, 1, {100, 62.5f, 200, 125}},
        {"vertical, ambos bordes horizontales", VENTANA, {200, 0, 200, 300}, 1, {200, 50, 200, 200}},
        {"vertical a la izquierda", VENTANA, {50, 0, 50, 300}, 0, {}},
        {"horizontal, ambos bordes verticales", VENTANA, {0, 100, 400, 100}, 1, {100, 100, 300, 100}},
        {"horizontal por encima", VENTANA, {0, 20, 400, 20}, 0, {}},
        // From left of the window to above it, crossing the top edge's extension
        // left of xMin: after one step both ends are above.
        {"junto a una esquina", VENTANA, {0, 60, 110, 0}, 0, {}},
        {"junto a una esquina, dos pasos", VENTANA, {0, 100, 120, 0}, 0, {}},
        {"ventana de un punto", {0, 0, 0, 0}, {-10, -10, 10, 10}, 1, {0, 0, 0, 0}},
        {"ventana de un punto, segmento al lado", {0, 0, 0, 0}, {-10, -9, 10, 11}, 0, {}},
    };
    for (const CasoRecorte& c : casos) compruebaRecorte(c);
}

// In a corner zone both an x bit and a y bit are set; the x edge is tried first
// (8 before 2 and 1, 4 before 2 and 1). Each segment below rounds differently when
// the y edge is tried first, so only the given order gives these floats.
TEST(RecortaSegmento, EnLasEsquinasElBordeVerticalVaPrimero) {
    const CasoRecorte casos[] = {
        {"8 antes que 2", VENTANA, {93.1f, 40.9f, 250.4f, 101.5f}, 1, {116.720947f, 50, 250.4f, 101.5f}},
        {"8 antes que 1", VENTANA, {75.8f, 200.6f, 200, 128.6f}, 1, {100, 186.571014f, 200, 128.6f}},
        {"4 antes que 2", VENTANA, {334.3f, 34.3f, 121.9f, 147.7f}, 1, {300, 52.6127052f, 121.9f, 147.7f}},
        {"4 antes que 1", VENTANA, {325.9f, 226.9f, 273.7f, 150.2f}, 1, {300, 188.843857f, 273.7f, 150.2f}},
    };
    for (const CasoRecorte& c : casos) compruebaRecorte(c);
}

// Values typed into the form can be anything atof gives.
TEST(RecortaSegmento, ValoresExtremos) {
    const CasoRecorte casos[] = {
        {"muy lejos, horizontal", VENTANA, {-1e30f, 100, 1e30f, 100}, 1, {100, 100, 300, 100}},
        {"muy lejos, vertical", VENTANA, {150, 3e38f, 150, -3e38f}, 1, {150, 200, 150, 50}},
        {"extremos opuestos del rango", VENTANA, {-3.4e38f, -3.4e38f, 3.4e38f, -3.4e38f}, 0, {}},
        // Measured from the finite end, the cut with the left edge is finite.
        {"infinito", VENTANA, {-INF, 100, 200, 100}, 1, {100, 100, 200, 100}},
        {"NaN", VENTANA, {NAN_F, 100, 200, 100}, 0, {}},
        {"NaN dentro", VENTANA, {150, 100, 200, NAN_F}, 0, {}},
        {"ventana con NaN", {NAN_F, 50, 300, 200}, {150, 100, 200, 100}, 0, {}},
        {"ventana infinita", {-INF, -INF, INF, INF}, {-3e38f, 5, 3e38f, 7}, 1, {-3e38f, 5, 3e38f, 7}},
    };
    for (const CasoRecorte& c : casos) {
        SCOPED_TRACE(c.nombre);
        Segmento s = c.entrada;
        const Ventana& ventana = c.v;
        const int r = GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana);
        EXPECT_EQ(r, c.resultado) << c.nombre;
        // NaN never compares equal: compare the bits.
        const Segmento& e = r ? c.salida : c.entrada;
        EXPECT_EQ(std::memcmp(&s, &e, sizeof s), 0) << c.nombre;
    }
}

// An infinite coordinate (1e39 typed into the form) goes through the same steps:
// a code is a comparison, and a cut measured from a finite end is finite. Only a
// cut that comes out NaN (0 times infinity, infinity over infinity) is refused.
TEST(RecortaSegmento, ConInfinitosSiguenLosMismosPasos) {
    const CasoRecorte casos[] = {
        {"hasta +inf a la derecha", VENTANA, {150, 100, INF, 150}, 1, {150, 100, 300, 100}},
        {"desde -inf a la izquierda", VENTANA, {-INF, 100, 200, 150}, 1, {100, 150, 200, 150}},
        {"vertical hasta -inf", VENTANA, {200, 100, 200, -INF}, 1, {200, 100, 200, 50}},
        {"ambos en +inf", VENTANA, {INF, 100, INF, 150}, 0, {}},
        {"ambos abajo, uno en +inf", VENTANA, {150, 250, 250, INF}, 0, {}},
        // 0 times infinity over infinity: the cut is NaN.
        {"horizontal de -inf a +inf", VENTANA, {-INF, 100, INF, 100}, 0, {}},
        {"vertical de -inf a +inf", VENTANA, {200, -INF, 200, INF}, 0, {}},
        // Infinity over infinity.
        {"de una esquina infinita a otra", VENTANA, {-INF, -INF, INF, INF}, 0, {}},
        {"dentro hasta una esquina infinita", VENTANA, {150, 100, INF, INF}, 0, {}},
    };
    for (const CasoRecorte& c : casos) compruebaRecorte(c);
}

// ------------------------------------------------------------------ property test

// The exact part of the segment inside the window grown by margen on every side
// (shrunk when margen is negative), as parameters along the segment (long double).
struct Tramo {
    bool visible;
    long double t0, t1;
};

Tramo tramoExacto(const Segmento& s, const Ventana& v, long double margen) {
    long double t0 = 0, t1 = 1;
    const long double dx = (long double)s.x2 - s.x1, dy = (long double)s.y2 - s.y1;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {s.x1 - (v.xMin - margen), (v.xMax + margen) - s.x1,
                              s.y1 - (v.yMin - margen), (v.yMax + margen) - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return {false, 0, 0};
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return {t0 <= t1, t0, t1};
}

class Generador {
   public:
    explicit Generador(unsigned semilla) : g_(semilla) {}

    Ventana ventana() {
        float a = entero(-200, 900), b = entero(-200, 900), c = entero(-200, 900), d = entero(-200, 900);
        if (uno(10) == 0) c = a;  // some windows of zero width
        if (uno(2)) a += fraccion(), b += fraccion();
        return {a, b, c, d};
    }
    // One coordinate on the given axis of the (normalised) window.
    float coordenada(float bajo, float alto) {
        switch (uno(6)) {
            case 0: return entero(-600, 1500);
            case 1: return entero(-600, 1500) + fraccion();
            case 2: return cercaDe(uno(2) ? bajo : alto);
            case 3: return uno(2) ? bajo : alto;
            case 4: return grande();
            default: return bajo + (alto - bajo) * fraccion();
        }
    }

   private:
    int uno(int n) { return std::uniform_int_distribution<int>(0, n - 1)(g_); }
    float entero(int a, int b) { return static_cast<float>(std::uniform_int_distribution<int>(a, b)(g_)); }
    float fraccion() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(g_); }
    // A few ulps to either side of an edge.
    float cercaDe(float v) {
        const int k = uno(9) - 4;
        for (int i = 0; i < std::abs(k); ++i) v = std::nextafter(v, k < 0 ? -INF : INF);
        return v;
    }
    float grande() {
        const float e = std::uniform_real_distribution<float>(4.0f, 38.0f)(g_);
        return (uno(2) ? 1.0f : -1.0f) * std::pow(10.0f, e) * (1.0f + fraccion());
    }
    std::mt19937 g_;
};

float escala(const Segmento& s, const Ventana& v) {
    float m = 1.0f;
    for (float c : {s.x1, s.y1, s.x2, s.y2, v.xMin, v.yMin, v.xMax, v.yMax}) m = std::max(m, std::fabs(c));
    return m;
}

long double distanciaARecta(long double x, long double y, const Segmento& s) {
    const long double dx = (long double)s.x2 - s.x1, dy = (long double)s.y2 - s.y1;
    const long double l = std::sqrt(dx * dx + dy * dy);
    if (l == 0) return std::hypot(x - s.x1, y - s.y1);
    return std::fabs((x - s.x1) * dy - (y - s.y1) * dx) / l;
}

// Parameter of the projection of (x, y) onto the segment.
long double parametro(long double x, long double y, const Segmento& s) {
    const long double dx = (long double)s.x2 - s.x1, dy = (long double)s.y2 - s.y1;
    return ((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy);
}

bool dentroCon(long double x, long double y, const Ventana& v, long double tol) {
    return x > v.xMin + tol && x < v.xMax - tol && y > v.yMin + tol && y < v.yMax - tol;
}

// An accepted segment: ends in the closed window and on the original line; as a
// part of the original it holds all of the window shrunk by tol and lies within the
// window grown by tol (a grazing segment may be taken either way).
bool aceptacionCorrecta(const Segmento& orig, const Segmento& s, const Ventana& v, long double tol) {
    if (GEO_codigoRegion(s.x1, s.y1, v) != 0 || GEO_codigoRegion(s.x2, s.y2, v) != 0) return false;
    if (distanciaARecta(s.x1, s.y1, orig) > tol || distanciaARecta(s.x2, s.y2, orig) > tol) return false;
    const long double l = std::hypot((long double)orig.x2 - orig.x1, (long double)orig.y2 - orig.y1);
    if (l <= tol) return true;
    const long double holgura = tol / l;
    const long double ta = parametro(s.x1, s.y1, orig), tb = parametro(s.x2, s.y2, orig);
    const Tramo fuera = tramoExacto(orig, v, tol), dentro = tramoExacto(orig, v, -tol);
    if (!fuera.visible || ta > tb + holgura) return false;
    if (ta < fuera.t0 - holgura || tb > fuera.t1 + holgura) return false;
    return !dentro.visible || (ta <= dentro.t0 + holgura && tb >= dentro.t1 - holgura);
}

// A rejected segment: untouched, and no sampled point (nor the exact part) inside
// the window shrunk by tol.
bool rechazoCorrecto(const Segmento& orig, const Segmento& s, const Ventana& v, long double tol) {
    constexpr int MUESTRAS = 64;
    if (std::memcmp(&s, &orig, sizeof s) != 0) return false;
    for (int k = 0; k < MUESTRAS; ++k) {
        const long double t = (long double)k / (MUESTRAS - 1);
        if (dentroCon(orig.x1 + t * ((long double)orig.x2 - orig.x1),
                      orig.y1 + t * ((long double)orig.y2 - orig.y1), v, tol))
            return false;
    }
    return !tramoExacto(orig, v, -tol).visible;
}

// One random case as its failure names it: the window, the segment and what the
// clipper made of it.
std::string caso(int i, const Ventana& v, const Segmento& orig, int r, const Segmento& s) {
    std::ostringstream o;
    o << "caso " << i << ": ventana (" << v.xMin << ", " << v.yMin << ")-(" << v.xMax << ", " << v.yMax
      << "), segmento (" << orig.x1 << ", " << orig.y1 << ")-(" << orig.x2 << ", " << orig.y2 << ") -> " << r
      << " (" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
    return o.str();
}

// Random windows and segments with integer, fractional, near-edge, on-edge and very
// large coordinates. Every call ends (the test finishes); an accepted segment has
// both ends in the closed window, on the original segment and at the ends of the
// exact visible part; a rejected one has no sampled point clearly inside.
TEST(RecortaSegmento, PropiedadesSobreSegmentosAleatorios) {
    constexpr int CASOS = 200000;
    Generador gen(20240611u);
    int aceptados = 0, fallos = 0;
    for (int i = 0; i < CASOS && fallos < 10; ++i) {
        const Ventana v = GEO_ordenaVentana(gen.ventana());
        const Segmento orig{gen.coordenada(v.xMin, v.xMax), gen.coordenada(v.yMin, v.yMax),
                            gen.coordenada(v.xMin, v.xMax), gen.coordenada(v.yMin, v.yMax)};
        Segmento s = orig;
        const int r = GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, v);
        // A few float ulps of the largest magnitude involved.
        const long double tol = 8 * std::numeric_limits<float>::epsilon() * escala(orig, v);
        aceptados += r;
        if (r ? aceptacionCorrecta(orig, s, v, tol) : rechazoCorrecto(orig, s, v, tol)) continue;
        ++fallos;
        ADD_FAILURE() << caso(i, v, orig, r, s);
    }
    RecordProperty("aceptados", aceptados);
    EXPECT_EQ(fallos, 0);
    // Both outcomes must be well represented for the checks to mean anything.
    EXPECT_GT(aceptados, CASOS / 10);
    EXPECT_LT(aceptados, CASOS - CASOS / 10);
}

// Random windows and segments as above, with one to four coordinates infinite.
// Nothing NaN is ever stored; an accepted part lies in the closed window, each of
// its ends either the original end (when that was inside) or a point on the
// window's border; a rejected or refused segment comes back untouched. A good share
// of such segments has a visible part.
bool enBorde(float x, float y, const Ventana& v) {
    return ((x == v.xMin || x == v.xMax) && y >= v.yMin && y <= v.yMax) ||
           ((y == v.yMin || y == v.yMax) && x >= v.xMin && x <= v.xMax);
}

TEST(RecortaSegmento, PropiedadesConInfinitos) {
    constexpr int CASOS = 100000;
    Generador gen(20240917u);
    std::mt19937 azar(7u);
    int aceptados = 0, fallos = 0;
    for (int i = 0; i < CASOS && fallos < 10; ++i) {
        const Ventana v = GEO_ordenaVentana(gen.ventana());
        Segmento orig{gen.coordenada(v.xMin, v.xMax), gen.coordenada(v.yMin, v.yMax),
                      gen.coordenada(v.xMin, v.xMax), gen.coordenada(v.yMin, v.yMax)};
        float* c[4] = {&orig.x1, &orig.y1, &orig.x2, &orig.y2};
        const unsigned mascara = 1 + azar() % 15;  // which coordinates are infinite
        for (int k = 0; k < 4; ++k)
            if (mascara & (1u << k)) *c[k] = (azar() & 1) ? INF : -INF;
        Segmento s = orig;
        const int r = GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, v);
        aceptados += r;
        bool bien;
        if (!r) {
            bien = std::memcmp(&s, &orig, sizeof s) == 0;
        } else {
            const auto extremoBien = [&](float x, float y, float ox, float oy) {
                if (std::isnan(x) || std::isnan(y) || GEO_codigoRegion(x, y, v) != 0) return false;
                if (GEO_codigoRegion(ox, oy, v) == 0) return x == ox && y == oy;
                return enBorde(x, y, v);
            };
            bien = extremoBien(s.x1, s.y1, orig.x1, orig.y1) && extremoBien(s.x2, s.y2, orig.x2, orig.y2);
        }
        if (bien) continue;
        ++fallos;
        ADD_FAILURE() << caso(i, v, orig, r, s);
    }
    RecordProperty("aceptados", aceptados);
    EXPECT_EQ(fallos, 0);
    EXPECT_GT(aceptados, CASOS / 20);
}

// Segments on which a plain single-precision clipper swings between two edges for
// ever: a rounded intersection lands a few ulps outside an edge already clipped.
TEST(RecortaSegmento, CasosQueHacenOscilarAlRecorteIngenuo) {
    const struct {
        Ventana v;
        Segmento s;
    } casos[] = {
        {{55.4091225f, 126.602242f, 459, 777}, {458.999908f, 1008.75116f, 55.4091187f, 126.602242f}},
        {{-18, -129.210922f, 889.505615f, 577}, {-18, 577.000061f, 889.505676f, -129.210907f}},
        {{-34.9342194f, 206.155182f, 452, 784}, {267.993256f, 874, -34.9342232f, 206.155182f}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "segment from x1 = " << c.s.x1);
        const Ventana& ventana = c.v;
        Segmento s = c.s;
        const long double tol = 8 * std::numeric_limits<float>::epsilon() * escala(c.s, c.v);
        const int aceptado = GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana);
        EXPECT_EQ(aceptado, 1) << c.s.x1;
        if (aceptado != 1) continue;  // the other rows still run
        EXPECT_TRUE(aceptacionCorrecta(c.s, s, c.v, tol)) << c.s.x1;
    }
}

// ------------------------------------------------------------------ pixels

TEST(APixel, TruncaHaciaCeroYAcota) {
    struct Caso {
        float v;
        int pixel;
    } casos[] = {
        {10.9f, 10},      {-0.5f, 0},         {-10.9f, -10},    {0.0f, 0},
        {16383.9f, 16383}, {-16383.9f, -16383}, {16384.0f, 16383}, {-1e30f, -16383},
        {1e30f, 16383},   {INF, 16383},        {-INF, -16383},   {NAN_F, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "v = " << c.v);
        EXPECT_EQ(aPixel(c.v), c.pixel) << c.v;
    }
}

class LineasSeguras : public prueba::SinPantalla {
   protected:
    void SetUp() override {
        prueba::SinPantalla::SetUp();
        a_ = create_bitmap(200, 200);
        b_ = create_bitmap(200, 200);
        clear_to_color(a_, 0);
        clear_to_color(b_, 0);
    }
    void TearDown() override {
        destroy_bitmap(a_);
        destroy_bitmap(b_);
        prueba::SinPantalla::TearDown();
    }
    bool iguales() const {
        for (int y = 0; y < 200; ++y)
            if (std::memcmp(a_->line[y], b_->line[y], 200) != 0) return false;
        return true;
    }
    int cuenta(int color) const {
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) n += getpixel(a_, x, y) == color;
        return n;
    }
    BITMAP* a_ = nullptr;
    BITMAP* b_ = nullptr;
};

// Within the safe range the library draws the line itself from the truncated ends.
TEST_F(LineasSeguras, DentroDelRangoSonLosPixelesDeLaBiblioteca) {
    const struct {
        double x1, y1, x2, y2;
    } casos[] = {
        {10.9, 20.2, 150.7, 180.99}, {-50.5, 30, 250, 170.5}, {199, 0, 0, 199},
        {-16383.5, 100, 16383.9, 101}, {5, 5, 5, 5}, {-0.7, -0.7, 120.3, -0.2},
    };
    for (const auto& c : casos) {
        trazaLinea(a_, c.x1, c.y1, c.x2, c.y2, 7);
        line(b_, static_cast<int>(c.x1), static_cast<int>(c.y1), static_cast<int>(c.x2),
             static_cast<int>(c.y2), 7);
    }
    EXPECT_TRUE(iguales());
}

// Far beyond the range the line is cut first and keeps its direction: every pixel
// lies within one pixel of the true line y = m x + b and every column it crosses
// gets one. The library's integer clipping would overflow on these ends.
TEST_F(LineasSeguras, LineasLejanasConservanSuDireccion) {
    const struct {
        double x1, y1, x2, y2, m, b;
    } casos[] = {
        {-1e8, -5e7 + 100, 1e8, 5e7 + 100, 0.5, 100},
        {-1e9, 1e9 + 150, 3e8, -3e8 + 150, -1, 150},
        {10, 10, 3e38, 3e38, 1, 0},
        {-INF, 120, INF, 120, 0, 120},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ")");
        clear_to_color(a_, 0);
        trazaLinea(a_, c.x1, c.y1, c.x2, c.y2, 7);
        for (int x = 0; x < 200; ++x) {
            const double y = c.m * x + c.b;
            bool columna = false;
            for (int py = 0; py < 200; ++py) {
                if (getpixel(a_, x, py) != 7) continue;
                columna = true;
                EXPECT_LE(std::fabs(py - y), 1.0) << c.x1 << ": " << x << ", " << py;
            }
            if (y >= 1 && y <= 198 && x >= c.x1) {
                EXPECT_TRUE(columna) << c.x1 << ": " << x;
            }
        }
    }
}

// The ends handed to the library for lines that leave the safe box (+-16383): far
// out on both sides, along an axis, through and past the box's corners, a point,
// and ends beyond the floats; each drawn as the library's own line of those ends.
TEST_F(LineasSeguras, LosExtremosQueRecibeLaBiblioteca) {
    const struct {
        double x1, y1, x2, y2;
        LineaSegura l;
    } casos[] = {
        {-1e8, -5e7 + 100, 1e8, 5e7 + 100, {true, -16383, -8091, 16383, 8291}},  // cut on both sides
        {-1e9, 1e9 + 150, 3e8, -3e8 + 150, {true, -16233, 16383, 16383, -16233}},
        {10, 10, 3e38, 3e38, {true, 10, 10, 16383, 16383}},                     // one end inside
        {-INF, 120, INF, 120, {true, -16383, 120, 16383, 120}},                 // horizontal
        {5, -1e30, 5, 1e30, {true, 5, -16383, 5, 16383}},                       // vertical
        {-7.5, INF, -7.5, -INF, {true, -7, 16383, -7, -16383}},
        {20000, -1e9, 20000, 1e9, {false, 0, 0, 0, 0}},                         // vertical, beside the box
        {-1e9, -20000, 1e9, -20000, {false, 0, 0, 0, 0}},                       // horizontal, above it
        {-20000, -20000, 20000, 20000, {true, -16383, -16383, 16383, 16383}},   // corner to corner
        {20000, -20000, -20000, 20000, {true, 16383, -16383, -16383, 16383}},
        {-17000, -16000, -16000, -17000, {false, 0, 0, 0, 0}},                  // past a corner
        {-16384, -16382, -16382, -16384, {true, -16383, -16383, -16383, -16383}},  // touching it
        {-16384.5, -16382, -16382, -16384.5, {false, 0, 0, 0, 0}},              // missing it by a hair
        {1e20, 1e20, 1e20, 1e20, {false, 0, 0, 0, 0}},                          // a point, far out
        {16384, 0, 16384, 0, {false, 0, 0, 0, 0}},                              // a point just out
        {-16384, 16384, -16384, 16384, {false, 0, 0, 0, 0}},
        {16383.9, 0, 1e6, 0, {false, 0, 0, 0, 0}},  // beyond the box's edge, short of 16384
        {0, 0, 1, 1e30, {true, 0, 0, 0, 16383}},    // steep
        {-1e300, 5, 1e300, 6, {true, -16383, 5, 16383, 5}},  // beyond the floats
        {-1e7, 100.5, 50.25, 100.5, {true, -16383, 100, 50, 100}},
        {100, -1e12, 101, 1e12, {true, 100, -16383, 100, 16383}},
        {1e6, 1e6 + 0.5, -1e6, -1e6, {true, 16382, 16383, -16383, -16382}},
        {16384, 16383, -16384, -16383, {true, 16383, 16382, -16383, -16382}},
        {123.75, 16384.25, 123.75, 50, {true, 123, 16383, 123, 50}},
        // Beyond what the program passes (floats and ints): ends whose differences'
        // product overflows, so that an intersection would be NaN: nothing drawn.
        {-1.49063e308, 5043.32, 4.30201e307, 9.91241e8, {false, 0, 0, 0, 0}},
        {-11161, 1.14566e308, 1.91822e176, -1.67293e308, {false, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ")");
        const LineaSegura l = lineaSegura(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(l.dibuja, c.l.dibuja);
        if (l.dibuja && c.l.dibuja) {
            EXPECT_EQ(l.x1, c.l.x1);
            EXPECT_EQ(l.y1, c.l.y1);
            EXPECT_EQ(l.x2, c.l.x2);
            EXPECT_EQ(l.y2, c.l.y2);
        }
        clear_to_color(a_, 0);
        clear_to_color(b_, 0);
        trazaLinea(a_, c.x1, c.y1, c.x2, c.y2, 7);
        if (c.l.dibuja) line(b_, c.l.x1, c.l.y1, c.l.x2, c.l.y2, 7);
        EXPECT_TRUE(iguales());
    }
}

TEST_F(LineasSeguras, NaNNoDibujaNadaYLosRectangulosSeAcotan) {
    trazaLinea(a_, NAN_F, 0, 100, 100, 7);
    trazaLinea(a_, 0, 0, 100, -NAN_F, 7);
    EXPECT_EQ(cuenta(7), 0);
    trazaRectangulo(a_, 10, 20, 1e30f, INF, 3);
    EXPECT_EQ(getpixel(a_, 10, 20), 3);
    EXPECT_EQ(getpixel(a_, 199, 20), 3);
    EXPECT_EQ(getpixel(a_, 10, 199), 3);
    EXPECT_EQ(cuenta(3), 190 + 180 - 1);
    trazaRectangulo(b_, 10.9f, 20.5f, 150.2f, 99.99f, 3);
    rect(b_, 10, 20, 150, 99, 4);
    EXPECT_EQ(getpixel(b_, 150, 99), 4);
    EXPECT_EQ(getpixel(b_, 10, 20), 4);
}

// ------------------------------------------------------------------ Exercise 1 display

class MuestraRecorte : public prueba::ConLienzo {
   protected:
    MuestraRecorte() : ConLienzo(50, 30) {}
    // Runs the display with one scripted click between the two pictures.
    void muestra(Segmento& s) {
        PLAT_guionActiva(true);  // buttons up, empty script
        PLAT_guionRaton(320, 240, 1);
        muestraRecorte(vista, s, ventana, screen);
        EXPECT_TRUE(PLAT_guionAgotado()) << "the click must be waited for";
    }
    Ventana ventana{};  // the exercise's window
    int pantallaEn(int cx, int cy) const { return getpixel(screen, 40 + cx - vista.x, 40 + cy - vista.y); }
    // The view on the screen shows exactly the canvas region at the offsets.
    void vistaMuestraLienzo() const {
        for (int y = 0; y < SCREEN_H - 96; ++y)
            for (int x = 0; x < SCREEN_W - 96; ++x) {
                ASSERT_EQ(getpixel(screen, 40 + x, 40 + y), getpixel(vista.lienzo, vista.x + x, vista.y + y))
                    << x << ", " << y;
            }
    }
    bool rojoEnColumna(int x, int y0, int y1) const {
        for (int y = y0; y <= y1; ++y)
            if (getpixel(vista.lienzo, x, y) == rojo_) return true;
        return false;
    }
};

TEST_F(MuestraRecorte, SegmentoEnteroAntesDelClicYRecortadoDespues) {
    ventana = {300, 200, 100, 50};  // entered in reverse
    Segmento s{60, 100, 350.7f, 120};
    muestra(s);
    EXPECT_EQ(ventana.xMin, 100);
    EXPECT_EQ(ventana.yMax, 200);
    EXPECT_EQ(s.x1, 100);
    EXPECT_FLOAT_EQ(s.y1, 100 + 20 * 40 / 290.7f);
    EXPECT_EQ(s.x2, 300);
    // After the click: the clipped part only, the window on top of it.
    EXPECT_EQ(getpixel(vista.lienzo, 70, 101), 0);
    EXPECT_EQ(getpixel(vista.lienzo, 320, 118), 0);
    EXPECT_TRUE(rojoEnColumna(200, 105, 112));
    EXPECT_EQ(getpixel(vista.lienzo, 100, 102), verde_);
    EXPECT_EQ(getpixel(vista.lienzo, 300, 116), verde_);
    EXPECT_EQ(getpixel(vista.lienzo, 200, 50), verde_);
    // The screen kept the picture before the click: the whole segment in red.
    EXPECT_EQ(pantallaEn(60, 100), rojo_);
    EXPECT_EQ(pantallaEn(350, 120), rojo_);
    EXPECT_EQ(pantallaEn(100, 102), verde_);
    EXPECT_EQ(getpixel(screen, 39, 39), indice(GRIS_MEDIO));
    EXPECT_EQ(getpixel(screen, SCREEN_W - 56, SCREEN_H - 56), indice(GRIS_MEDIO));
    // And that picture, drawn here again, is exactly what the view shows.
    redibujaLienzo(vista);
    line(vista.lienzo, 60, 100, 350, 120, rojo_);
    rect(vista.lienzo, 100, 50, 300, 200, verde_);
    vistaMuestraLienzo();
}

TEST_F(MuestraRecorte, SegmentoInvisibleDejaSoloLaVentana) {
    ventana = VENTANA;
    Segmento s{60, 70, 90, 190};
    muestra(s);
    EXPECT_EQ(s.x1, 60);
    EXPECT_EQ(s.y2, 190);
    EXPECT_EQ(pantallaEn(75, 130), rojo_);
    EXPECT_NE(getpixel(vista.lienzo, 75, 130), rojo_);
    EXPECT_EQ(getpixel(vista.lienzo, 100, 130), verde_);
}

// Form values can be anything atof gives; the display must still finish.
TEST_F(MuestraRecorte, ValoresNoFinitosNoRompenNada) {
    ventana = {-1e30f, 50, 1e30f, NAN_F};
    Segmento s{-INF, 100, 1e30f, 100};
    muestra(s);
    EXPECT_EQ(s.x1, -INF);
    EXPECT_EQ(pantallaEn(200, 100), rojo_);
}

}  // namespace
