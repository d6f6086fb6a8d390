// The practice's random cases: the three kinds of clip in turn, each what the
// clipper says it is, inside what the view shows at first; windows for a mapping
// that differ in shape from the drawing; the sample drawings that load; and one
// seed, one sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "exercises/azar.h"
#include "exercises/poligono.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"
#include "geometry/geo.h"
#include "geometry/poligono.h"

namespace {

TEST(CasosAlAzar, LosTresTiposPorTurnoComoLosDaElRecorte) {
    GeneradorCasos g = generadorCasos(12345u);
    for (int i = 0; i < 300; ++i) {
        const CasoRecorte c = casoRecorte(g);
        SCOPED_TRACE(i);
        ASSERT_EQ(static_cast<int>(c.tipo), i % 3);
        const Ventana& v = c.ventana;
        EXPECT_TRUE(v.xMin < v.xMax && v.yMin < v.yMax);
        for (float f : {v.xMin, v.yMin, v.xMax, v.yMax, c.segmento.x1, c.segmento.y1, c.segmento.x2, c.segmento.y2}) {
            EXPECT_EQ(f, std::floor(f)) << "no es un número entero";
            EXPECT_GE(f, 0.0f);
        }
        EXPECT_LE(std::fmax(v.xMax, std::fmax(c.segmento.x1, c.segmento.x2)), 520.0f);
        EXPECT_LE(std::fmax(v.yMax, std::fmax(c.segmento.y1, c.segmento.y2)), 360.0f);
        Segmento s = c.segmento;
        TrazaRecorte t;
        GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, v, &t);
        switch (c.tipo) {
            case TipoCaso::recortar: EXPECT_GE(t.n, 2) << "no hace falta recortar"; break;
            case TipoCaso::aceptar: EXPECT_TRUE(t.n == 1 && t.fin == FinRecorte::aceptado); break;
            case TipoCaso::rechazar: EXPECT_TRUE(t.n == 1 && t.fin == FinRecorte::rechazado); break;
        }
    }
}

TEST(CasosAlAzar, UnaSemillaUnaHoja) {
    GeneradorCasos a = generadorCasos(7u), b = generadorCasos(7u), c = generadorCasos(8u);
    bool distinta = false;
    for (int i = 0; i < 20; ++i) {
        const CasoRecorte x = casoRecorte(a), y = casoRecorte(b), z = casoRecorte(c);
        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << i;
        distinta = distinta || std::memcmp(&x, &z, sizeof x) != 0;
    }
    EXPECT_TRUE(distinta) << "otra semilla da la misma hoja";
    // The numbers are the standard engine's, the same on every system.
    GeneradorCasos d = generadorCasos(5489u);
    for (int i = 0; i < 9999; ++i) d.motor();
    EXPECT_EQ(d.motor(), 4123659995u);
}

// Every sample drawing loads from the ready-to-run folder, and the window drawn
// for it differs from it in shape by a quarter at least.
TEST(CasosAlAzar, DibujosDeMuestraYVentanasDeOtraForma) {
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(PRAC5_DIBUJOS).parent_path());
    GeneradorCasos g = generadorCasos(99u);
    for (const char* nombre : DIBUJOS_AZAR) {
        SCOPED_TRACE(nombre);
        const CargaDibujo c = GEO_cargaDibujo(nombre);
        ASSERT_EQ(c.fallo, FalloCarga::ninguno);
        const Limites& l = c.limites;
        for (int i = 0; i < 50; ++i) {
            const Ventana v = ventanaAlAzar(g, l);
            const double forma = (l.maxX - l.minX) / static_cast<double>(l.maxY - l.minY);
            const double otra = (v.xMax - v.xMin) / static_cast<double>(v.yMax - v.yMin);
            EXPECT_GE(std::fabs(otra - forma), 0.25 * forma);
            EXPECT_TRUE(v.xMin < v.xMax && v.yMin < v.yMax);
        }
    }
    bool todos[NUM_DIBUJOS_AZAR] = {};
    for (int i = 0; i < 200; ++i) {
        const char* d = dibujoAlAzar(g);
        for (int k = 0; k < NUM_DIBUJOS_AZAR; ++k) todos[k] = todos[k] || std::strcmp(d, DIBUJOS_AZAR[k]) == 0;
    }
    for (bool t : todos) EXPECT_TRUE(t);
    std::filesystem::current_path(antes);
}

// A polygon's random window cuts it: something of the sample is left, and not all
// of it (a vertex is outside).
TEST(CasosAlAzar, LaVentanaDeUnPoligonoLoCorta) {
    GeneradorCasos g = generadorCasos(7u);
    for (const char* nombre : {"poligono_convexo.txt", "poligono_concavo.txt", "poligono_esquina.txt"}) {
        SCOPED_TRACE(nombre);
        const CargaDibujo c = GEO_cargaDibujoUtf8((std::filesystem::path(PRAC5_DIBUJOS) / nombre).string());
        ASSERT_EQ(c.fallo, FalloCarga::ninguno);
        const Dibujo& d = c.dibujo;
        for (int i = 0; i < 50; ++i) {
            const Ventana v = ventanaQueCorta(g, c.limites);
            ASSERT_TRUE(v.xMin < v.xMax && v.yMin < v.yMax);
            EXPECT_EQ(v.xMin, std::floor(v.xMin));
            const TrazaPoligono t = GEO_recortaPoligono(d.x, d.y, d.n, v);
            EXPECT_FALSE(GEO_resultadoPoligono(t).empty()) << v.xMin << " " << v.yMin << " " << v.xMax << " " << v.yMax;
            bool fuera = false;
            for (int k = 0; k < d.n; ++k)
                fuera = fuera || d.x[k] < v.xMin || d.x[k] > v.xMax || d.y[k] < v.yMin || d.y[k] > v.yMax;
            EXPECT_TRUE(fuera);
        }
    }
}

}  // namespace
