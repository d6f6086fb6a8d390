// The viewing mapping's images as the program computes them (double precision
// first, the wide integers where it cannot decide) against the wide integers alone:
// random windows, drawings and points over the canvas and over the floats' whole
// range, its ends, ties (images that are exact integers) and NaN, every image the
// same.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "geometry/geo.h"
#include "geometry/vision_exacta.h"

namespace {

// A million images in an optimised build; a fifth where the build is not optimised
// or runs under the address sanitizer (the sanitizer build), where the wide
// integers are many times slower.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr int IMAGENES = 1000000;
#else
constexpr int IMAGENES = 200000;
#endif

constexpr float INF = std::numeric_limits<float>::infinity();

class Azar {
   public:
    explicit Azar(unsigned semilla) : g_(semilla) {}
    int entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }

    // A coordinate on the canvas: an integer, any float, or one with a short fraction.
    float lienzo() {
        switch (entero(0, 2)) {
            case 0: return static_cast<float>(entero(-100, 2147));
            case 1: return static_cast<float>(real(-100.0, 2148.0));
            default: {
                const int b = entero(0, 20);
                return static_cast<float>(std::ldexp(std::round(std::ldexp(real(-100.0, 2148.0), b)), -b));
            }
        }
    }
    // Any float, finite or not: the canvas's, the 32-bit integers', any bit pattern,
    // the ends of the range, now and then a NaN.
    float cualquiera() {
        static const float EXTREMOS[] = {0.0f,          -0.0f,         FLT_MAX,       -FLT_MAX,     FLT_MIN,
                                         -FLT_MIN,      1e-45f,        -1e-45f,       2147483648.0f, -2147483648.0f,
                                         16777216.0f,   16777218.0f,   -16777217.0f,  INF,          -INF};
        const int k = entero(0, 99);
        if (k < 30) return lienzo();
        if (k < 50) return static_cast<float>(entero(INT32_MIN, INT32_MAX));
        if (k < 80) return deBits();
        if (k < 99) return EXTREMOS[entero(0, sizeof EXTREMOS / sizeof EXTREMOS[0] - 1)];
        return std::numeric_limits<float>::quiet_NaN();
    }
    float deBits() {
        std::uint32_t b = static_cast<std::uint32_t>(g_());
        if ((b & 0x7f800000u) == 0x7f800000u) b &= 0xff7fffffu;  // no infinity nor NaN here
        float f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    }

   private:
    std::mt19937 g_;
};

std::string hex(float f) {
    char t[32];
    std::snprintf(t, sizeof t, "%a", static_cast<double>(f));
    return t;
}

// A mapping of a kind: on the canvas, over the floats' range, or on the canvas
// with a drawing whose extents divide the window's or the other way round (where
// many images are exact integers and double precision alone cannot tell).
struct Caso {
    Ventana v;
    Limites l;
    Deformacion modo;
    EtapaVision etapa;
};
Caso casoAlAzar(Azar& a) {
    Caso c{};
    c.modo = a.entero(0, 1) ? Deformacion::con : Deformacion::sin;
    c.etapa = a.entero(0, 7) ? EtapaVision::escalado : EtapaVision::trasladado;
    const int tipo = a.entero(0, 2);
    if (tipo == 0) {
        c.v = {a.lienzo(), a.lienzo(), a.lienzo(), a.lienzo()};
        c.l = {static_cast<float>(a.entero(-100, 2147)), static_cast<float>(a.entero(-100, 2147)), 0, 0};
        c.l.maxX = c.l.minX + static_cast<float>(a.entero(0, 2047));
        c.l.maxY = c.l.minY + static_cast<float>(a.entero(0, 2047));
    } else if (tipo == 1) {
        c.v = {a.cualquiera(), a.cualquiera(), a.cualquiera(), a.cualquiera()};
        c.l = {a.cualquiera(), a.cualquiera(), a.cualquiera(), a.cualquiera()};
        if (a.entero(0, 3)) c.l = {std::fmin(c.l.minX, c.l.maxX), std::fmin(c.l.minY, c.l.maxY),
                                   std::fmax(c.l.minX, c.l.maxX), std::fmax(c.l.minY, c.l.maxY)};
    } else {
        const int n = a.entero(1, 12), m = a.entero(1, 200);
        const auto x0 = static_cast<float>(a.entero(-100, 1000)), y0 = static_cast<float>(a.entero(-100, 1000));
        const float grande = static_cast<float>(n * m), chico = static_cast<float>(m);
        c.l = {static_cast<float>(a.entero(-50, 500)), static_cast<float>(a.entero(-50, 500)), 0, 0};
        const bool amplia = a.entero(0, 1);
        c.v = {x0, y0, x0 + (amplia ? grande : chico), y0 + (amplia ? grande : chico) * static_cast<float>(a.entero(1, 3))};
        c.l.maxX = c.l.minX + (amplia ? chico : grande);
        c.l.maxY = c.l.minY + (amplia ? chico : grande);
    }
    if (a.entero(0, 3)) c.v = GEO_ordenaVentana(c.v);
    return c;
}

// A point for the mapping: its bounds, a point between them (any, or an integer), a
// point on the canvas, or any float.
float puntoAlAzar(Azar& a, float minimo, float maximo) {
    double bajo = std::fmin(minimo, maximo), alto = std::fmax(minimo, maximo);  // one NaN is passed over
    if (std::isnan(bajo)) bajo = alto = 0;
    bajo = std::fmax(bajo, -3e38), alto = std::fmin(alto, 3e38);
    switch (a.entero(0, 5)) {
        case 0: return minimo;
        case 1: return maximo;
        case 2: return static_cast<float>(a.real(bajo, alto));
        case 3: return std::nearbyint(static_cast<float>(a.real(bajo, alto)));
        case 4: return a.lienzo();
        default: return a.cualquiera();
    }
}

// A float as a drawing's 32-bit point: truncated, held at the ends, NaN as 0.
std::int32_t entero(float f) {
    if (std::isnan(f)) return 0;
    return static_cast<std::int32_t>(std::fmax(std::fmin(static_cast<double>(f), INT32_MAX), INT32_MIN));
}

std::string texto(const Caso& c, float x, float y) {
    return "ventana " + hex(c.v.xMin) + " " + hex(c.v.yMin) + " " + hex(c.v.xMax) + " " + hex(c.v.yMax) +
           ", limites " + hex(c.l.minX) + " " + hex(c.l.minY) + " " + hex(c.l.maxX) + " " + hex(c.l.maxY) +
           (c.modo == Deformacion::con ? ", con" : ", sin") +
           (c.etapa == EtapaVision::escalado ? " deformacion, escalado" : " deformacion, trasladado") + ", punto " +
           hex(x) + " " + hex(y);
}

// Each mapping maps ten points one by one, as floats, and a drawing of ten 32-bit
// points whole, as the exercise does; every image against the wide integers'.
TEST(VisionRapida, LasMismasImagenesQueLosEnterosExactos) {
    Azar a(37);
    int hechas = 0, fallos = 0;
    const auto compara = [&](const Caso& c, float x, float y, PuntoEntero r, PuntoEntero e) {
        ++hechas;
        if (r.x == e.x && r.y == e.y) return;
        ++fallos;
        ADD_FAILURE() << texto(c, x, y) << ": da (" << r.x << ", " << r.y << "), es (" << e.x << ", " << e.y << ")";
    };
    while (hechas < IMAGENES && fallos < 10) {
        const Caso c = casoAlAzar(a);
        const TrazaVision t = GEO_numerosVision(c.l.minX, c.l.minY, c.l.maxX, c.l.maxY, c.v, c.modo);
        const Limites& l = t.limites;
        for (int i = 0; i < 10; ++i) {
            const float x = puntoAlAzar(a, l.minX, l.maxX), y = puntoAlAzar(a, l.minY, l.maxY);
            compara(c, x, y, GEO_imagenVision(t, x, y, c.etapa), GEO_imagenVisionExacta(t, x, y, c.etapa));
        }
        Dibujo d{};
        d.n = 10;
        PuntoEntero exactas[10];
        for (int i = 0; i < d.n; ++i) {
            d.x[i] = entero(puntoAlAzar(a, l.minX, l.maxX)), d.y[i] = entero(puntoAlAzar(a, l.minY, l.maxY));
            exactas[i] = GEO_imagenVisionExacta(t, static_cast<float>(d.x[i]), static_cast<float>(d.y[i]), c.etapa);
        }
        const Dibujo original = d;
        GEO_transformaVision(d, t, c.etapa);
        for (int i = 0; i < d.n; ++i)
            compara(c, static_cast<float>(original.x[i]), static_cast<float>(original.y[i]), {d.x[i], d.y[i]},
                    exactas[i]);
    }
    EXPECT_GE(hechas, IMAGENES);
}

}  // namespace
