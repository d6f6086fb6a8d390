// The window-to-viewport mapping: factors and placements without and with
// deformation, flat drawings, truncation of mapped points, and the Exercise 2
// result display on a memory canvas.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/geo.h"
#include "canvas/lienzo.h"
#include "shell/principal.h"
#include "sin_pantalla.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

using prueba::indice;

namespace {

struct P {
    float x, y;
};

P imagen(const Matriz& M, P p) {
    Punto q;
    GEO_transformaPunto({p.x, p.y, 1.0f}, M, q);
    return {q.x, q.y};
}

struct CasoVision {
    const char* nombre;
    Limites l;
    Ventana v;
    Deformacion modo;
    P origen[2], destino[2];  // two points of the drawing and their images
};

TEST(MatrizVision, FactoresYColocacion) {
    const Limites L{10, 10, 110, 60};
    const Ventana V{200, 100, 400, 400};
    const CasoVision casos[] = {
        // sx = 2, sy = 6: one factor of 2, anchored at the top-left corner.
        {"sin deformacion", L, V, Deformacion::sin, {{10, 10}, {110, 60}}, {{200, 100}, {400, 200}}},
        {"con deformacion", L, V, Deformacion::con, {{10, 10}, {110, 60}}, {{200, 100}, {400, 400}}},
        {"con deformacion, punto medio", L, V, Deformacion::con, {{60, 35}, {35, 60}}, {{300, 250}, {250, 400}}},
        // The smaller ratio along y this time: the drawing starts at the left edge.
        {"sin deformacion, limita y", {0, 0, 100, 100}, {0, 0, 400, 200}, Deformacion::sin,
         {{0, 0}, {100, 100}}, {{0, 0}, {200, 200}}},
        {"reduccion", {0, 0, 400, 200}, {0, 0, 100, 100}, Deformacion::sin, {{0, 0}, {400, 200}},
         {{0, 0}, {100, 50}}},
        {"mismo tamano: solo se mueve", {10, 20, 110, 70}, {500, 600, 600, 650}, Deformacion::con,
         {{10, 20}, {40, 70}}, {{500, 600}, {530, 650}}},
        {"ventana de un punto", L, {0, 0, 0, 0}, Deformacion::sin, {{10, 10}, {110, 60}}, {{0, 0}, {0, 0}}},
        // Flat drawings take the other axis's factor; a point goes to the corner.
        {"ancho cero, sin", {50, 10, 50, 110}, {200, 100, 400, 300}, Deformacion::sin,
         {{50, 10}, {50, 110}}, {{200, 100}, {200, 300}}},
        {"ancho cero, con", {50, 10, 50, 110}, {200, 100, 400, 300}, Deformacion::con,
         {{50, 10}, {50, 110}}, {{200, 100}, {200, 300}}},
        {"alto cero, con", {10, 40, 60, 40}, {200, 100, 400, 300}, Deformacion::con,
         {{10, 40}, {60, 40}}, {{200, 100}, {400, 100}}},
        {"un punto", {30, 40, 30, 40}, {200, 100, 400, 300}, Deformacion::con, {{30, 40}, {30, 40}},
         {{200, 100}, {200, 100}}},
    };
    for (const CasoVision& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Matriz M = GEO_matrizVision(c.l.minX, c.l.minY, c.l.maxX, c.l.maxY, c.v, c.modo);
        for (int k = 0; k < 2; ++k) {
            const P q = imagen(M, c.origen[k]);
            EXPECT_NEAR(q.x, c.destino[k].x, 1e-4) << c.nombre << " " << k;
            EXPECT_NEAR(q.y, c.destino[k].y, 1e-4) << c.nombre << " " << k;
        }
        for (float e : M.m) EXPECT_TRUE(std::isfinite(e)) << c.nombre;
    }
}

Dibujo dibujo(std::initializer_list<P> puntos) {
    Dibujo d{};
    for (const P& p : puntos) {
        d.x[d.n] = static_cast<std::int32_t>(p.x);
        d.y[d.n] = static_cast<std::int32_t>(p.y);
        ++d.n;
    }
    return d;
}

// Mapped coordinates are truncated toward zero; beyond the 32-bit range they are
// held at its ends, and NaN gives 0.
TEST(TransformaDibujo, TruncaHaciaCeroYAcota) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* nombre;
        Matriz M;
        P punto;
        std::int32_t x, y;
    } casos[] = {
        {"123.9 y -0.7", {{1, 0, 0, 0, 1, 0, 0.9f, -0.7f, 1}}, {123, 0}, 123, 0},
        {"negativos", {{1, 0, 0, 0, 1, 0, -123.9f, -200.5f, 1}}, {123, 0}, 0, -200},
        {"mas alla del rango", {{1e30f, 0, 0, 0, -1e30f, 0, 0, 0, 1}}, {5, 5}, INT32_MAX, INT32_MIN},
        {"infinitos", {{inf, 0, 0, 0, -inf, 0, 0, 0, 1}}, {5, 5}, INT32_MAX, INT32_MIN},
        {"NaN", {{std::nanf(""), 0, 0, 0, 1, 0, 0, 0, 1}}, {5, 5}, 0, 5},
        {"infinito por cero", {{inf, 0, 0, 0, 1, 0, 0, 0, 1}}, {0, 5}, 0, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Dibujo d = dibujo({c.punto});
        GEO_transformaDibujo(d, c.M);
        EXPECT_EQ(d.x[0], c.x) << c.nombre;
        EXPECT_EQ(d.y[0], c.y) << c.nombre;
    }
}

TEST(TransformaDibujo, TodosLosPuntos) {
    Dibujo d = dibujo({{10, 10}, {110, 10}, {110, 60}, {10, 60}, {10, 10}});
    GEO_transformaDibujo(d, GEO_matrizVision(10, 10, 110, 60, {200, 100, 400, 400}, Deformacion::con));
    const std::int32_t x[] = {200, 400, 400, 200, 200}, y[] = {100, 100, 400, 400, 100};
    ASSERT_EQ(d.n, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.x[i], x[i]) << i;
        EXPECT_EQ(d.y[i], y[i]) << i;
    }
}

// ------------------------------------------------------------------ Exercise 2 display

class MuestraVision : public prueba::ConLienzo {
   protected:
    MuestraVision() : ConLienzo(8, 8) {}
    void muestra(Dibujo& d, Limites l, Deformacion modo) {
        PLAT_guionActiva(true);  // buttons up, empty script
        PLAT_guionRaton(320, 240, 1);
        muestraVision(vista, d, l, ventana, modo, screen);
        EXPECT_TRUE(PLAT_guionAgotado()) << "the click must be waited for";
    }
    Ventana ventana{};  // the exercise's window
    int pantallaEn(int cx, int cy) const { return getpixel(screen, 40 + cx - vista.x, 40 + cy - vista.y); }
};

// A 100 x 50 rectangle drawn as a closed polyline, mapped into the window
// (500, 400)-(200, 100) entered in reverse: factors 3 and 6.
TEST_F(MuestraVision, DibujoOriginalAntesDelClicYTransformadoDespues) {
    const Dibujo original = dibujo({{10, 10}, {110, 10}, {110, 60}, {10, 60}, {10, 10}});
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        const bool sin = modo == Deformacion::sin;
        SCOPED_TRACE(sin ? "sin deformacion" : "con deformacion");
        Dibujo d = original;
        ventana = {500, 400, 200, 100};
        muestra(d, {10, 10, 110, 60}, modo);
        EXPECT_EQ(ventana.xMin, 200);
        EXPECT_EQ(ventana.yMax, 400);
        // The screen keeps the first picture: the drawing where it was loaded.
        EXPECT_EQ(pantallaEn(60, 10), rojo_);
        EXPECT_EQ(pantallaEn(110, 35), rojo_);
        EXPECT_EQ(pantallaEn(200, 200), verde_);
        EXPECT_EQ(getpixel(screen, 39, 39), indice(GRIS_MEDIO));
        // The canvas holds the mapped drawing, anchored at the top-left corner,
        // with the window drawn over it.
        EXPECT_NE(getpixel(vista.lienzo, 60, 10), rojo_);
        const std::int32_t x[] = {200, 500, 500, 200, 200};
        const std::int32_t y[] = {100, 100, sin ? 250 : 400, sin ? 250 : 400, 100};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(d.x[i], x[i]) << i;
            EXPECT_EQ(d.y[i], y[i]) << i;
        }
        EXPECT_EQ(getpixel(vista.lienzo, 340, 250) == rojo_, sin);
        EXPECT_EQ(getpixel(vista.lienzo, 350, 400), verde_);
        EXPECT_EQ(getpixel(vista.lienzo, 200, 150), verde_);
    }
}

TEST_F(MuestraVision, DibujoVacioSoloMuestraLaVentana) {
    Dibujo d{};
    ventana = {200, 100, 400, 300};
    muestra(d, {5000, 5000, 0, 0}, Deformacion::sin);
    EXPECT_EQ(pantallaEn(200, 150), verde_);
    EXPECT_EQ(getpixel(vista.lienzo, 200, 150), verde_);
    EXPECT_EQ(getpixel(vista.lienzo, 260, 160), 0);
}

// A single point: no line to draw, no division by zero; the window still shows.
TEST_F(MuestraVision, UnPuntoVaALaEsquina) {
    Dibujo d = dibujo({{30, 40}});
    ventana = {200, 100, 400, 300};
    muestra(d, {30, 40, 30, 40}, Deformacion::con);
    EXPECT_EQ(d.x[0], 200);
    EXPECT_EQ(d.y[0], 100);
    EXPECT_EQ(getpixel(vista.lienzo, 300, 100), verde_);
}

}  // namespace
