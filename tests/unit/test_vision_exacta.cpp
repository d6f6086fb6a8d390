// The viewing mapping's images against an exact reference of the test's own:
// the window's floats as integers scaled by a power of two, the drawing's integer
// bounds as they are, and every image a quotient of 64-bit integers whose every
// product is checked. Named cases, extreme windows and drawings, and random
// windows and drawings on the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry/exacto.h"
#include "geometry/geo.h"

namespace {

struct P {
    std::int64_t x, y;
};

// ------------------------------------------------------------------ the reference

// a * b, failing the test where it would leave the 64-bit integers.
std::int64_t por(std::int64_t a, std::int64_t b) {
    const std::int64_t tope = INT64_MAX / 4;  // sums of two products stay in range too
    if (a != 0 && (b > tope / (a < 0 ? -a : a) || b < -tope / (a < 0 ? -a : a)))
        ADD_FAILURE() << "la referencia se sale de 64 bits: " << a << " * " << b;
    return a * b;
}

// The smallest k that makes every window value times 2^k an integer.
int escalaDe(const Ventana& v) {
    for (int k = 0; k <= 40; ++k) {
        bool enteros = true;
        for (float f : {v.xMin, v.yMin, v.xMax, v.yMax}) {
            const double s = std::ldexp(static_cast<double>(f), k);
            enteros = enteros && s == std::trunc(s);
        }
        if (enteros) return k;
    }
    ADD_FAILURE() << "la ventana no cabe en la referencia";
    return 0;
}
std::int64_t escalado(float f, int k) { return static_cast<std::int64_t>(std::ldexp(static_cast<double>(f), k)); }

// A ratio num / den of a window extent (times 2^k) over a drawing extent.
struct Q {
    std::int64_t num, den;
};

// The image of every point: trunc(w + (x - m) num / (den 2^k)) for each axis, with
// the flat-drawing rules (a flat axis takes the other's ratio, a point keeps 1) and,
// without deformation, the smaller ratio by cross-multiplication.
std::vector<P> referencia(const std::vector<P>& puntos, Ventana v, Deformacion modo) {
    v = GEO_ordenaVentana(v);
    const int k = escalaDe(v);
    std::int64_t minX = puntos[0].x, maxX = minX, minY = puntos[0].y, maxY = minY;
    for (const P& p : puntos) {
        // The mapping takes the points as floats.
        const auto fx = static_cast<std::int64_t>(static_cast<float>(p.x));
        const auto fy = static_cast<std::int64_t>(static_cast<float>(p.y));
        minX = std::min(minX, fx), maxX = std::max(maxX, fx);
        minY = std::min(minY, fy), maxY = std::max(maxY, fy);
    }
    const std::int64_t xMin = escalado(v.xMin, k), yMin = escalado(v.yMin, k);
    Q qx{escalado(v.xMax, k) - xMin, maxX - minX}, qy{escalado(v.yMax, k) - yMin, maxY - minY};
    if (qx.den == 0 && qy.den == 0) qx = qy = {std::int64_t{1} << k, 1};
    else if (qx.den == 0) qx = qy;
    else if (qy.den == 0) qy = qx;
    if (modo == Deformacion::sin) {
        if (por(qx.num, qy.den) < por(qy.num, qx.den)) qy = qx;
        else qx = qy;
    }
    const auto imagen = [&](std::int64_t w, std::int64_t d, Q q) {
        return (por(w, q.den) + por(d, q.num)) / por(q.den, std::int64_t{1} << k);
    };
    std::vector<P> r;
    for (const P& p : puntos) {
        const auto fx = static_cast<std::int64_t>(static_cast<float>(p.x));
        const auto fy = static_cast<std::int64_t>(static_cast<float>(p.y));
        r.push_back({imagen(xMin, fx - minX, qx), imagen(yMin, fy - minY, qy)});
    }
    return r;
}

// ------------------------------------------------------------------ the code under test

Dibujo dibujo(const std::vector<P>& puntos) {
    Dibujo d{};
    d.n = static_cast<std::int32_t>(puntos.size());
    for (std::size_t i = 0; i < puntos.size(); ++i)
        d.x[i] = static_cast<std::int32_t>(puntos[i].x), d.y[i] = static_cast<std::int32_t>(puntos[i].y);
    return d;
}

Limites limitesDe(const Dibujo& d) {
    Limites l{static_cast<float>(d.x[0]), static_cast<float>(d.y[0]), static_cast<float>(d.x[0]),
              static_cast<float>(d.y[0])};
    for (int i = 0; i < d.n; ++i) {
        const float x = static_cast<float>(d.x[i]), y = static_cast<float>(d.y[i]);
        l.minX = std::fmin(l.minX, x), l.maxX = std::fmax(l.maxX, x);
        l.minY = std::fmin(l.minY, y), l.maxY = std::fmax(l.maxY, y);
    }
    return l;
}

// The drawing mapped as the exercise maps it: bounds, numbers, exact images.
std::vector<P> mapea(const std::vector<P>& puntos, const Ventana& v, Deformacion modo,
                     TrazaVision* traza = nullptr) {
    Dibujo d = dibujo(puntos);
    const Limites l = limitesDe(d);
    const TrazaVision t = GEO_numerosVision(l.minX, l.minY, l.maxX, l.maxY, GEO_ordenaVentana(v), modo);
    if (traza) *traza = t;
    GEO_transformaVision(d, t);
    std::vector<P> r;
    for (int i = 0; i < d.n; ++i) r.push_back({d.x[i], d.y[i]});
    return r;
}

std::string texto(const std::vector<P>& v) {
    std::string t;
    for (const P& p : v) t += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return t;
}

// The frame the exercise draws: each corner truncated toward zero.
struct Marco {
    std::int64_t x1, y1, x2, y2;
};
Marco marcoDe(const Ventana& v) {
    const Ventana o = GEO_ordenaVentana(v);
    return {static_cast<std::int64_t>(o.xMin), static_cast<std::int64_t>(o.yMin),
            static_cast<std::int64_t>(o.xMax), static_cast<std::int64_t>(o.yMax)};
}

constexpr Deformacion SIN = Deformacion::sin, CON = Deformacion::con;
const std::vector<P> CUADRADO{{100, 100}, {400, 100}, {400, 400}, {100, 400}, {100, 100}};

TEST(VisionExacta, CasosConNombre) {
    const struct {
        const char* nombre;
        std::vector<P> puntos;
        Ventana v;
        Deformacion modo;
        std::vector<P> esperados;  // worked by hand
    } casos[] = {
        {"el cuadrado, sin deformacion", CUADRADO, {100, 100, 1900, 1500}, SIN,
         {{100, 100}, {1500, 100}, {1500, 1500}, {100, 1500}, {100, 100}}},
        {"el cuadrado, con deformacion", CUADRADO, {100, 100, 1900, 1500}, CON,
         {{100, 100}, {1900, 100}, {1900, 1500}, {100, 1500}, {100, 100}}},
        {"dos puntos en una ventana al reves", {{613, 788}, {1105, 935}}, {1057, 901, 960, 3}, CON,
         {{960, 3}, {1057, 901}}},
        {"dos puntos al reves, sin deformacion", {{613, 788}, {1105, 935}}, {1057, 901, 960, 3}, SIN,
         {{960, 3}, {1057, 31}}},  // 97/492 < 898/147: y' = 3 + 147 * 97/492 = 31.98..
        {"ventana no entera", CUADRADO, {100.5f, 100.5f, 300.7f, 300.7f}, SIN,
         {{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}}},
        {"ventana negativa", CUADRADO, {-300.5f, -200.25f, -100.75f, -50.5f}, CON,
         {{-300, -200}, {-100, -200}, {-100, -50}, {-300, -50}, {-300, -200}}},
        {"-0.7 va a 0 y 123.9 a 123", {{0, 0}, {10, 10}}, {-0.7f, 123.9f, 9.3f, 200}, CON,
         {{0, 123}, {9, 200}}},
        {"la ventana del ejemplo, sin", {{10, 10}, {110, 60}, {60, 35}}, {200, 100, 400, 400}, SIN,
         {{200, 100}, {400, 200}, {300, 150}}},
        {"la ventana del ejemplo, con", {{10, 10}, {110, 60}, {60, 35}}, {200, 100, 400, 400}, CON,
         {{200, 100}, {400, 400}, {300, 250}}},
        {"reduccion", {{0, 0}, {400, 200}}, {0, 0, 100, 100}, SIN, {{0, 0}, {100, 50}}},
        {"mismo tamano", {{10, 20}, {110, 70}}, {500, 600, 600, 650}, CON, {{500, 600}, {600, 650}}},
        {"ventana de un punto", {{10, 10}, {110, 60}}, {0, 0, 0, 0}, SIN, {{0, 0}, {0, 0}}},
        {"sin ancho", {{50, 10}, {50, 110}}, {200, 100, 400, 300}, SIN, {{200, 100}, {200, 300}}},
        {"sin alto", {{10, 40}, {60, 40}}, {200, 100, 400, 300}, CON, {{200, 100}, {400, 100}}},
        {"un punto", {{30, 40}}, {200, 100, 400, 300}, CON, {{200, 100}}},
        {"un tercio", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {0, 0, 1, 1}, CON, {{0, 0}, {0, 0}, {0, 0}, {1, 1}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<P> r = mapea(c.puntos, c.v, c.modo);
        EXPECT_EQ(texto(r), texto(c.esperados));
        EXPECT_EQ(texto(r), texto(referencia(c.puntos, c.v, c.modo)));
    }
}

// Extreme windows and drawings: finite factors, no NaN, the clamp at the 32-bit
// ends, and the exact middle where a symmetric window puts it.
TEST(VisionExacta, ExtremosSinDesbordar) {
    const float F = 3.4e38f;
    const double f = F;
    const std::int64_t MIN = INT32_MIN, MAX = INT32_MAX;
    const struct {
        const char* nombre;
        std::vector<P> puntos;
        Ventana v;
        Deformacion modo;
        double sx, sy;  // the factors, exact ratios of exact values
        std::vector<P> esperados;
    } casos[] = {
        {"ventana de +-3.4e38", {{10, 10}, {105, 105}, {200, 200}}, {-F, -F, F, F}, SIN, 2 * f / 190,
         2 * f / 190, {{MIN, MIN}, {0, 0}, {MAX, MAX}}},
        {"dibujo de +-2^31 en 100", {{INT32_MIN, INT32_MIN}, {0, 0}, {INT32_MAX, INT32_MAX}}, {0, 0, 100, 100},
         CON, std::ldexp(100.0, -32), std::ldexp(100.0, -32), {{0, 0}, {50, 50}, {100, 100}}},
        {"los dos extremos", {{INT32_MIN, INT32_MIN}, {0, 0}, {INT32_MAX, INT32_MAX}}, {-F, -F, F, F}, SIN,
         std::ldexp(f, -31), std::ldexp(f, -31), {{MIN, MIN}, {0, 0}, {MAX, MAX}}},
        {"factor mayor que los floats", {{5, 5}, {6, 5}}, {-F, 0, F, 100}, CON, 2 * f, 2 * f,
         {{MIN, 0}, {MAX, 0}}},
        {"esquina infinita", {{10, 10}, {200, 200}}, {0, 0, INFINITY, INFINITY}, CON, FLT_MAX / 190.0,
         FLT_MAX / 190.0, {{0, 0}, {MAX, MAX}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TrazaVision t;
        const std::vector<P> r = mapea(c.puntos, c.v, c.modo, &t);
        EXPECT_EQ(texto(r), texto(c.esperados));
        EXPECT_DOUBLE_EQ(t.usadoX, c.sx);
        EXPECT_DOUBLE_EQ(t.usadoY, c.sy);
        for (double v : {t.sx, t.sy, t.usadoX, t.usadoY, t.tx, t.ty}) EXPECT_TRUE(std::isfinite(v)) << v;
    }
}

// Random windows, integer and not, and drawings on the canvas: every image is the
// reference's; the bound corner lands on the window's minimum corner, with
// deformation the far one on its maximum corner; nothing leaves the frame.
TEST(VisionExacta, AlAzarSobreElLienzo) {
    std::mt19937 azar(2027);
    std::uniform_int_distribution<int> lienzo(-100, 2147), cuantos(1, 12), bits(0, 20), uno(0, 3);
    std::uniform_real_distribution<double> real(-100.0, 2148.0);
    const auto coordenada = [&] {
        switch (uno(azar)) {
            case 0: return static_cast<float>(lienzo(azar));
            case 1: return static_cast<float>(real(azar));
            default: {
                const int b = bits(azar);
                return static_cast<float>(std::ldexp(std::round(std::ldexp(real(azar), b)), -b));
            }
        }
    };
    int fallos = 0;
    for (int caso = 0; caso < 4000 && fallos < 10; ++caso) {
        Ventana v{coordenada(), coordenada(), coordenada(), coordenada()};
        std::vector<P> puntos(static_cast<std::size_t>(cuantos(azar)));
        for (P& p : puntos) p = {lienzo(azar), lienzo(azar)};
        if (caso % 7 == 0) for (P& p : puntos) p.x = puntos[0].x;  // flat drawings too
        const Deformacion modo = caso % 2 ? CON : SIN;
        TrazaVision t;
        const std::vector<P> r = mapea(puntos, v, modo, &t);
        const std::vector<P> e = referencia(puntos, v, modo);
        const Marco m = marcoDe(v);
        const PuntoEntero minimo = GEO_imagenVision(t, t.limites.minX, t.limites.minY);
        const PuntoEntero maximo = GEO_imagenVision(t, t.limites.maxX, t.limites.maxY);
        bool bien = texto(r) == texto(e) && minimo.x == m.x1 && minimo.y == m.y1;
        if (modo == CON && t.limites.maxX > t.limites.minX && t.limites.maxY > t.limites.minY)
            bien = bien && maximo.x == m.x2 && maximo.y == m.y2;
        for (const P& p : r) bien = bien && p.x >= m.x1 && p.x <= m.x2 && p.y >= m.y1 && p.y <= m.y2;
        if (!bien) {
            ++fallos;
            ADD_FAILURE() << "ventana (" << v.xMin << ", " << v.yMin << ")-(" << v.xMax << ", " << v.yMax
                          << (modo == CON ? ") con" : ") sin") << "\n  dibujo " << texto(puntos) << "\n  da "
                          << texto(r) << "\n  es " << texto(e);
        }
    }
}

// The matrix stays the lesson's product of translations and a scaling: its images
// lie within a float's rounding of the exact ones.
TEST(VisionExacta, LaMatrizDaLasMismasImagenesAlRedondeo) {
    const Ventana v{100.5f, 100.5f, 300.7f, 300.7f};
    const Matriz M = GEO_matrizVision(100, 100, 400, 400, v, SIN);
    const TrazaVision t = GEO_numerosVision(100, 100, 400, 400, v, SIN);
    for (const P& p : CUADRADO) {
        Punto q;
        GEO_transformaPunto({static_cast<float>(p.x), static_cast<float>(p.y), 1}, M, q);
        const double ex = 100.5f + (p.x - 100) * t.usadoX, ey = 100.5f + (p.y - 100) * t.usadoY;
        EXPECT_NEAR(q.x, ex, 1e-4);
        EXPECT_NEAR(q.y, ey, 1e-4);
    }
}


// ------------------------------------------------------------------ the wide integers

namespace exactos {

using exacto::Entero;

Entero potencia(int bits) { return exacto::desplaza(exacto::deEntero(1), bits); }

TEST(EnterosExactos, LosFloatsEscaladosSonEnterosExactos) {
    EXPECT_EQ(exacto::compara(exacto::deFloat(1.0f), potencia(149)), 0);
    EXPECT_EQ(exacto::compara(exacto::deFloat(std::numeric_limits<float>::denorm_min()), exacto::deEntero(1)), 0);
    EXPECT_EQ(exacto::compara(exacto::deFloat(-0.75f), exacto::opuesto(exacto::producto(exacto::deEntero(3), potencia(147)))), 0);
    const Entero maximo = exacto::producto(exacto::deEntero((1 << 24) - 1), potencia(104 + 149));
    EXPECT_EQ(exacto::compara(exacto::deFloat(-FLT_MAX), exacto::opuesto(maximo)), 0);
    EXPECT_TRUE(exacto::esCero(exacto::deFloat(-0.0f)));
    EXPECT_TRUE(exacto::esCero(exacto::resta(exacto::deFloat(300.7f), exacto::deFloat(300.7f))));
}

// num = q den + r, with r from 0 to den - 1: the quotient is q, and -q with either
// sign turned; at 2^31 and beyond it is held at the 32-bit ends.
TEST(EnterosExactos, ElCocienteTruncadoEnLosBordes) {
    const Entero tres = exacto::deEntero(3);
    const Entero dens[] = {exacto::deEntero(1), tres, exacto::producto(tres, potencia(149)),
                           exacto::producto(exacto::deFloat(FLT_MAX), exacto::deFloat(-FLT_MAX))};
    const std::int64_t qs[] = {0, 1, 2, 7, 123456789, INT32_MAX - 1, INT32_MAX, std::int64_t{1} << 31,
                               std::int64_t{1} << 40};
    for (const Entero& d0 : dens) {
        const Entero d = d0.negativo ? exacto::opuesto(d0) : d0;
        for (std::int64_t q : qs) {
            const Entero base = exacto::producto(exacto::deEntero(q), d);
            const Entero restos[] = {exacto::deEntero(0), exacto::deEntero(1), exacto::resta(d, exacto::deEntero(1))};
            for (const Entero& r : restos) {
                if (exacto::compara(r, d) >= 0) continue;
                const Entero n = exacto::suma(base, r);
                const std::int32_t positivo = q >= (std::int64_t{1} << 31) ? INT32_MAX : static_cast<std::int32_t>(q);
                const std::int32_t negativo = q >= (std::int64_t{1} << 31) ? INT32_MIN : static_cast<std::int32_t>(-q);
                EXPECT_EQ(exacto::cocienteTruncado(n, d), positivo) << q;
                EXPECT_EQ(exacto::cocienteTruncado(exacto::opuesto(n), d), negativo) << q;
                EXPECT_EQ(exacto::cocienteTruncado(n, exacto::opuesto(d)), negativo) << q;
                EXPECT_EQ(exacto::cocienteTruncado(exacto::opuesto(n), exacto::opuesto(d)), positivo) << q;
            }
        }
    }
}

}  // namespace exactos

}  // namespace
