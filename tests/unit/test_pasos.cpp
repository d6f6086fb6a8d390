// The step mode: the clipper's trace against hand-worked cases, every line of each
// step's panel, values that keep their magnitude, the panel drawn whole and in its
// place in every mode, each step's canvas, the status line, and the result
// displays walked forward and back to the same final picture.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "exercises/ejercicios.h"
#include "exercises/pasos.h"
#include "exercises/poligono.h"
#include "exercises/practica.h"
#include "exercises/recorte.h"
#include "exercises/resultados.h"
#include "gui/traduce.h"
#include "gui/panel.h"
#include "geometry/geo.h"
#include "platform/guion.h"
#include "shell/principal.h"
#include "sin_pantalla.h"
#include "exercises/vision.h"

using prueba::indice;
using prueba::mismosPixeles;

namespace {

constexpr Ventana VENTANA{100.0f, 50.0f, 300.0f, 200.0f};
// The window the cases below clip against and map onto.
Ventana ventana{};
using Lineas = std::vector<std::string>;

Lineas lineas(const TextoPaso& t) {
    Lineas r;
    for (int i = 0; i < t.n; ++i) r.emplace_back(t.parrafos[i]);
    return r;
}

// Every word of a text as the panel's wrapping walks it: none longer than the 19
// characters it keeps whole.
std::string palabraLarga(const TextoPaso& t) {
    for (int i = 0; i < t.n; ++i) {
        std::string w;
        for (const char* c = t.parrafos[i];; ++c) {
            if (*c == ' ' || *c == 0) {
                if (w.size() > 19) return w;
                w.clear();
                if (*c == 0) break;
            } else {
                w += *c;
            }
        }
    }
    return "";
}

// ------------------------------------------------------------------ the clipper's trace

struct PasoEsperado {
    int c1, c2, borde, extremo;
    float x, y;
};
struct CasoTraza {
    const char* nombre;
    Segmento s;
    FinRecorte fin;
    std::vector<PasoEsperado> pasos;
    std::vector<Lineas> paneles;  // the panel of each pass, line by line
};

// Worked by hand against the window (100, 50)-(300, 200).
std::vector<CasoTraza> casosTraza() {
    return {
        // From left of the window to above it, beside the top-left corner: the cut
        // with the left edge lies above the window too.
        {"junto a una esquina",
         {0, 60, 110, 0},
         FinRecorte::rechazado,
         {{IZQUIERDA, ARRIBA, IZQUIERDA, 1, 100, 60 - 6000 / 110.0f}, {ARRIBA, ARRIBA, 0, 0, 0, 0}},
         {{"E1 = (0.00000, 60.00000), código 1000"_437, "E2 = (110.00000, 0.00000), código 0010"_437,
           "E1 OR E2 = 1010: no se acepta aún."_437, "E1 AND E2 = 0000: no se rechaza; hay que recortar."_437,
           "Se mueve E1, que está fuera: su primer bit es 8, izquierda; borde x = 100."_437,
           // 5.45455 would read back as another float than the cut's
           "y = 60 + (0 - 60) · (100 - 0) / (110 - 0) = 5.4545455"_437,
           "Nuevo E1 = (100.00000, 5.4545455), código 0010"_437},
          {"E1 = (100.00000, 5.4545455), código 0010"_437, "E2 = (110.00000, 0.00000), código 0010"_437,
           "E1 OR E2 = 0010: no se acepta aún."_437, "E1 AND E2 = 0010: se rechaza."_437,
           "Tienen en común el bit 2, arriba: el segmento entero queda fuera de la ventana, por ese lado."_437}}},
        {"cruza dos bordes",
         {0, 100, 400, 150},
         FinRecorte::aceptado,
         {{IZQUIERDA, DERECHA, IZQUIERDA, 1, 100, 112.5f},
          {0, DERECHA, DERECHA, 2, 300, 137.5f},
          {0, 0, 0, 0, 0, 0}},
         {{"E1 = (0.00000, 100.00000), código 1000"_437, "E2 = (400.00000, 150.00000), código 0100"_437,
           "E1 OR E2 = 1100: no se acepta aún."_437, "E1 AND E2 = 0000: no se rechaza; hay que recortar."_437,
           "Se mueve E1, que está fuera: su primer bit es 8, izquierda; borde x = 100."_437,
           "y = 100 + (150 - 100) · (100 - 0) / (400 - 0) = 112.50000"_437,
           "Nuevo E1 = (100.00000, 112.50000), código 0000"_437},
          {"E1 = (100.00000, 112.50000), código 0000"_437, "E2 = (400.00000, 150.00000), código 0100"_437,
           "E1 OR E2 = 0100: no se acepta aún."_437, "E1 AND E2 = 0000: no se rechaza; hay que recortar."_437,
           "Se mueve E2, que está fuera: su primer bit es 4, derecha; borde x = 300."_437,
           "y = 112.5 + (150 - 112.5) · (300 - 100) / (400 - 100) = 137.50000"_437,
           "Nuevo E2 = (300.00000, 137.50000), código 0000"_437},
          {"E1 = (100.00000, 112.50000), código 0000"_437, "E2 = (300.00000, 137.50000), código 0000"_437,
           "E1 OR E2 = 0000: los dos extremos están dentro."_437,
           "Se acepta el segmento de (100.00000, 112.50000) a (300.00000, 137.50000)."_437}}},
        {"vertical, ambos bordes horizontales",
         {200, 0, 200, 300},
         FinRecorte::aceptado,
         {{ARRIBA, ABAJO, ARRIBA, 1, 200, 50}, {0, ABAJO, ABAJO, 2, 200, 200}, {0, 0, 0, 0, 0, 0}},
         {{"E1 = (200.00000, 0.00000), código 0010"_437, "E2 = (200.00000, 300.00000), código 0001"_437,
           "E1 OR E2 = 0011: no se acepta aún."_437, "E1 AND E2 = 0000: no se rechaza; hay que recortar."_437,
           "Se mueve E1, que está fuera: su primer bit es 2, arriba; borde y = 50."_437,
           "x = 200 + (200 - 200) · (50 - 0) / (300 - 0) = 200.00000"_437,
           "Nuevo E1 = (200.00000, 50.00000), código 0000"_437},
          {"E1 = (200.00000, 50.00000), código 0000"_437, "E2 = (200.00000, 300.00000), código 0001"_437,
           "E1 OR E2 = 0001: no se acepta aún."_437, "E1 AND E2 = 0000: no se rechaza; hay que recortar."_437,
           "Se mueve E2, que está fuera: su primer bit es 1, abajo; borde y = 200."_437,
           "x = 200 + (200 - 200) · (200 - 50) / (300 - 50) = 200.00000"_437,
           "Nuevo E2 = (200.00000, 200.00000), código 0000"_437},
          {"E1 = (200.00000, 50.00000), código 0000"_437, "E2 = (200.00000, 200.00000), código 0000"_437,
           "E1 OR E2 = 0000: los dos extremos están dentro."_437,
           "Se acepta el segmento de (200.00000, 50.00000) a (200.00000, 200.00000)."_437}}},
        {"en una esquina, el borde vertical primero",
         {50, 20, 50, 20},
         FinRecorte::rechazado,
         {{IZQUIERDA | ARRIBA, IZQUIERDA | ARRIBA, 0, 0, 0, 0}},
         {{"E1 = (50.00000, 20.00000), código 1010"_437, "E2 = (50.00000, 20.00000), código 1010"_437,
           "E1 OR E2 = 1010: no se acepta aún."_437, "E1 AND E2 = 1010: se rechaza."_437,
           "Tienen en común el bit 8, izquierda: el segmento entero queda fuera de la ventana, por ese lado."_437}}},
    };
}

TEST(TrazaRecorte, CasosConocidosConSusCodigosBordesYCadaLineaDelPanel) {
    for (const CasoTraza& c : casosTraza()) {
        SCOPED_TRACE(c.nombre);
        ventana = VENTANA;
        Segmento s = c.s;
        TrazaRecorte t;
        GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana, &t);
        EXPECT_EQ(t.fin, c.fin);
        EXPECT_EQ(std::memcmp(&t.ventana, &VENTANA, sizeof VENTANA), 0);
        EXPECT_EQ(t.n, static_cast<int>(c.pasos.size()));
        if (t.n != static_cast<int>(c.pasos.size())) continue;  // the other rows still run
        for (int i = 0; i < t.n; ++i) {
            const PasoRecorte& p = t.pasos[i];
            const PasoEsperado& e = c.pasos[static_cast<std::size_t>(i)];
            EXPECT_EQ(p.c1, e.c1) << i;
            EXPECT_EQ(p.c2, e.c2) << i;
            EXPECT_EQ(p.borde, e.borde) << i;
            if (!e.borde) continue;
            EXPECT_EQ(p.extremo, e.extremo) << i;
            EXPECT_FLOAT_EQ(p.x, e.x) << i;
            EXPECT_FLOAT_EQ(p.y, e.y) << i;
        }
        ASSERT_EQ(pasosRecorte(t), 1 + t.n);
        for (int i = 0; i < t.n; ++i) {
            const TextoPaso texto = textoPasoRecorte(c.s, t, i + 1);
            EXPECT_EQ(std::string(texto.titulo), "Paso " + std::to_string(i + 1) + " de " + std::to_string(t.n));
            EXPECT_EQ(lineas(texto), c.paneles[static_cast<std::size_t>(i)]) << "paso " << i + 1;
        }
        // Before the first pass: the segment as entered, its ends with their codes.
        const TextoPaso antes = textoPasoRecorte(c.s, t, 0);
        EXPECT_EQ(std::string(antes.titulo), "Antes del recorte");
        ASSERT_EQ(antes.n, 4);
        EXPECT_EQ(std::string(antes.parrafos[2]), c.paneles[0][0]);
        EXPECT_EQ(std::string(antes.parrafos[3]), c.paneles[0][1]);
    }
}

TEST(TrazaRecorte, LosRehusadosDicenPorQue) {
    ventana = VENTANA;
    const float inf = std::numeric_limits<float>::infinity();
    Segmento s{-inf, 100, inf, 100};
    TrazaRecorte t;
    EXPECT_EQ(GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana, &t), 0);
    EXPECT_EQ(t.fin, FinRecorte::rehusado);
    ASSERT_EQ(t.n, 1);
    EXPECT_EQ(lineas(textoPasoRecorte(s, t, 1)),
              (Lineas{"E1 = (-infinito, 100.00000), código 1000"_437,
                      "E2 = (infinito, 100.00000), código 0100"_437, "E1 OR E2 = 1100: no se acepta aún."_437,
                      "E1 AND E2 = 0000: no se rechaza; hay que recortar."_437,
                      "Se mueve E1, que está fuera: su primer bit es 8, izquierda; borde x = 100."_437,
                      "y = 100 + (100 - 100) · (100 - -infinito) / (infinito - -infinito) = NaN"_437,
                      "El corte no está definido (NaN): no se recorta."_437}));
    s = {std::numeric_limits<float>::quiet_NaN(), 100, 200, 100};
    EXPECT_EQ(GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana, &t), 0);
    EXPECT_EQ(t.n, 0);
    ASSERT_EQ(pasosRecorte(t), 2);
    EXPECT_EQ(lineas(textoPasoRecorte(s, t, 1)), Lineas{"Coordenada no válida (NaN): no se recorta."_437});
    EXPECT_EQ(std::string(textoPasoRecorte(s, t, 1).titulo), "Paso 1 de 1");
}

// The trace is what the clipper did: each pass starts from the ends the one before
// left, its codes are those ends' codes, and asking for it changes no result. No
// panel of any pass holds a word the wrapping would cut.
TEST(TrazaRecorte, EsElCaminoQueSigueElRecorte) {
    std::mt19937 g(99u);
    std::uniform_real_distribution<float> d(-300.0f, 700.0f);
    for (int i = 0; i < 20000; ++i) {
        ventana = {d(g), d(g), d(g), d(g)};
        ventana = GEO_ordenaVentana(ventana);
        const Segmento orig{d(g), d(g), d(g), d(g)};
        Segmento a = orig, b = orig;
        TrazaRecorte t;
        const int ra = GEO_recortaSegmento(a.x1, a.y1, a.x2, a.y2, ventana);
        const int rb = GEO_recortaSegmento(b.x1, b.y1, b.x2, b.y2, ventana, &t);
        ASSERT_EQ(ra, rb);
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0);
        ASSERT_GE(t.n, 1);
        Segmento actual = orig;
        for (int k = 0; k < t.n; ++k) {
            const PasoRecorte& p = t.pasos[k];
            ASSERT_EQ(std::memcmp(&p.actual, &actual, sizeof actual), 0) << i << " " << k;
            ASSERT_EQ(p.c1, GEO_codigoRegion(actual.x1, actual.y1, ventana));
            ASSERT_EQ(p.c2, GEO_codigoRegion(actual.x2, actual.y2, ventana));
            if (k + 1 < t.n) {
                ASSERT_EQ(p.borde, GEO_primerBit(p.c1 ? p.c1 : p.c2));
                (p.extremo == 1 ? actual.x1 : actual.x2) = p.x;
                (p.extremo == 1 ? actual.y1 : actual.y2) = p.y;
            }
        }
        ASSERT_EQ(t.pasos[t.n - 1].borde, 0);
        ASSERT_EQ(t.fin, ra ? FinRecorte::aceptado : FinRecorte::rechazado);
        if (ra) {
            ASSERT_EQ(std::memcmp(&actual, &a, sizeof a), 0);
        }
        if (i % 50 == 0) {
            for (int k = 0; k < pasosRecorte(t); ++k) ASSERT_EQ(palabraLarga(textoPasoRecorte(orig, t, k)), "");
        }
    }
}

// ------------------------------------------------------------------ values

TEST(ValorPaso, GuardaSuMagnitud) {
    const struct {
        double v;
        bool corto;
        const char* texto;
    } casos[] = {
        {112.5, false, "112.50000"},
        {112.5, true, "112.5"},
        {100, true, "100"},
        {-0.25, false, "-0.25000"},
        {0, true, "0"},
        {999999999.0, false, "999999999.00000"},  // the form shows "999999999"
        {123449999360.0, false, "1.23450e+11"},   // and this as "123449999"
        {-1e30, false, "-1.00000e+30"},
        {1.5e10, true, "1.5e+10"},
        {-3.4028234663852886e38, true, "-3.40282347e+38"},  // -3.40282e+38 is another float
        {std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
        {std::numeric_limits<double>::infinity(), true, "infinito"},
        {-std::numeric_limits<double>::infinity(), false, "-infinito"},
    };
    for (const auto& c : casos) EXPECT_EQ(std::string(valorPaso(c.v, c.corto).t), c.texto) << c.v;
}

// Large and odd values go into every panel without a word the wrapping would cut.
TEST(ValorPaso, NingunaPalabraDelPanelSeCorta) {
    const float f = 123449999360.0f, inf = std::numeric_limits<float>::infinity();
    ventana = {-f, -f, 3.4e38f, 1e-30f};
    for (const Segmento& s : {Segmento{-3.4e38f, -f, 3.4e38f, f}, Segmento{-inf, 5, inf, -5},
                              Segmento{-999999999.0f, 12, 999999999.0f, -12}}) {
        Segmento copia = s;
        TrazaRecorte t;
        GEO_recortaSegmento(copia.x1, copia.y1, copia.x2, copia.y2, ventana, &t);
        for (int k = 0; k < pasosRecorte(t); ++k) EXPECT_EQ(palabraLarga(textoPasoRecorte(s, t, k)), "") << k;
    }
    for (const Limites& l : {Limites{-f, -f, f, f}, Limites{5, 5, 5, f}, Limites{7, 7, 7, 7}})
        for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
            TrazaVision t;
            GEO_matrizVision(l.minX, l.minY, l.maxX, l.maxY, {-f, 0, f, 1e-30f}, modo, &t);
            for (int k = 0; k < PASOS_VISION; ++k) EXPECT_EQ(palabraLarga(textoPasoVision(t, k)), "") << k;
        }
}

// ------------------------------------------------------------------ the mapping's numbers

TEST(TrazaVision, FactoresTraslacionYEscaladoDeLaMatriz) {
    const Ventana v{200, 100, 400, 400};
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        const bool sin = modo == Deformacion::sin;
        SCOPED_TRACE(sin ? "sin deformacion" : "con deformacion");
        TrazaVision t;
        const Matriz conTraza = GEO_matrizVision(10, 10, 110, 60, v, modo, &t);
        const Matriz sinTraza = GEO_matrizVision(10, 10, 110, 60, v, modo);
        EXPECT_EQ(std::memcmp(&conTraza, &sinTraza, sizeof conTraza), 0);
        EXPECT_EQ(t.sx, 2.0f);
        EXPECT_EQ(t.sy, 6.0f);
        EXPECT_EQ(t.usadoX, 2.0f);
        EXPECT_EQ(t.usadoY, sin ? 2.0f : 6.0f);
        EXPECT_EQ(std::memcmp(&t.ventana, &v, sizeof v), 0);
        const std::vector<Lineas> esperadas = {
            {"Como se ha cargado: el dibujo en rojo, la ventana en verde, de (200.00000, 100.00000) a (400.00000, 400.00000)."_437},
            {"Límites del dibujo (su caja, en blanco): mínimo (10.00000, 10.00000), máximo (110.00000, 60.00000)."_437,
             "Ancho = 110 - 10 = 100.00000; alto = 60 - 10 = 50.00000."_437},
            {"sx = ancho de la ventana / ancho del dibujo = (400 - 200) / (110 - 10) = 2.00000"_437,
             "sy = alto de la ventana / alto del dibujo = (400 - 100) / (60 - 10) = 6.00000"_437,
             sin ? "Sin deformación: se usa el menor, 2.00000, en los dos ejes; el dibujo guarda su forma (la caja punteada)."_437
                 : "Con deformación: cada eje con el suyo, 2.00000 en x y 6.00000 en y; el dibujo llena la ventana (la caja punteada)."_437},
            {"Traslación: tx = 200 - 10 = 190.00000; ty = 100 - 10 = 90.00000."_437,
             "Cada punto (x, y) pasa a (x + tx, y + ty): el mínimo del dibujo cae en la esquina (200, 100) de la ventana."_437},
            {sin ? "Escalado sobre la esquina (200, 100): x' = 200 + (x - 200) · 2.00000; y' = 100 + (y - 100) · 2.00000."_437
                 : "Escalado sobre la esquina (200, 100): x' = 200 + (x - 200) · 2.00000; y' = 100 + (y - 100) · 6.00000."_437,
             sin ? "En píxeles, truncando, la caja del dibujo va de (200, 100) a (400, 200)."_437
                 : "En píxeles, truncando, la caja del dibujo va de (200, 100) a (400, 400)."_437,
             "Así queda el dibujo en la ventana; con otro clic, el resultado."_437},
        };
        for (int k = 0; k < PASOS_VISION; ++k) {
            const TextoPaso texto = textoPasoVision(t, k);
            EXPECT_EQ(lineas(texto), esperadas[static_cast<std::size_t>(k)]) << "paso " << k;
            EXPECT_EQ(std::string(texto.titulo),
                      k == 0 ? "Antes de la transformación"_437 : "Paso " + std::to_string(k) + " de 4");
        }
    }
}

// A drawing without width, without height, or a single point: no factor is
// divided by zero, and the panel says which axis lends its factor.
TEST(TrazaVision, DibujosSinAnchoOAltoDicenDeDondeSaleElFactor) {
    const Ventana v{200, 100, 400, 400};
    const struct {
        Limites l;
        std::vector<std::string> primeras;
    } casos[] = {
        {{10, 10, 10, 60}, {"El dibujo no tiene ancho: sx toma el factor de y, 6.00000."_437,
                            "sy = alto de la ventana / alto del dibujo = (400 - 100) / (60 - 10) = 6.00000"_437}},
        {{10, 10, 110, 10}, {"sx = ancho de la ventana / ancho del dibujo = (400 - 200) / (110 - 10) = 2.00000"_437,
                             "El dibujo no tiene alto: sy toma el factor de x, 2.00000."_437}},
        {{7, 7, 7, 7}, {"El dibujo es un solo punto: sin ancho ni alto, los dos factores son 1."_437}},
    };
    for (const auto& c : casos) {
        TrazaVision t;
        GEO_matrizVision(c.l.minX, c.l.minY, c.l.maxX, c.l.maxY, v, Deformacion::con, &t);
        const Lineas l = lineas(textoPasoVision(t, 2));
        ASSERT_EQ(l.size(), c.primeras.size() + 1);
        EXPECT_EQ(Lineas(l.begin(), l.end() - 1), c.primeras);
    }
}

// ------------------------------------------------------------------ the status line

struct Modo {
    int w, h, caben;  // the room between "Salir" and "Autores", in characters
    friend void PrintTo(const Modo& m, std::ostream* os) {
        *os << m.w << " x " << m.h << ", " << m.caben << " characters";
    }
};
class LineaEstado : public prueba::SinPantalla, public ::testing::WithParamInterface<Modo> {};
using LineaEstadoPrograma = prueba::SinPantalla;

// In every mode the line fills x 212 to W-76 of the bar (y H-32 to H-12) in face
// grey, its text starts at x 216 and stops at the last whole character that fits,
// and nothing around it, "Autores" least of all, is touched.
TEST_P(LineaEstado, TextoCortadoASuSitio) {
    const Modo m = GetParam();
    prueba::iniciaSinPantalla(m.w, m.h);
    prueba::usaPaletaTrabajo();
    const Fuente* fuente = &prueba::fuenteBloques();
    clear_to_color(screen, prueba::FONDO);
    const std::string largo(200, 'A');
    dibujaLineaEstado(fuente, largo.c_str(), screen);
    const int cara = indice(GRIS_CARA), negro = indice(NEGRO);
    const int x1 = 212, x2 = m.w - 76, y1 = m.h - 32, y2 = m.h - 12;
    const int finTexto = 216 + 8 * m.caben - 1;
    int mal = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const bool enLinea = x >= x1 && x <= x2 && y >= y1 && y <= y2;
            const bool tinta = x >= 216 && x <= finTexto && y >= m.h - 30 && y <= m.h - 15;
            const int esperado = !enLinea ? prueba::FONDO : (tinta ? negro : cara);
            if (getpixel(screen, x, y) != esperado && ++mal < 5)
                ADD_FAILURE() << m.w << "x" << m.h << ": (" << x << ", " << y << ")";
        }
    EXPECT_EQ(mal, 0);
    EXPECT_LT(finTexto, m.w - 72) << "el texto llega a \"Autores\"";
}

INSTANTIATE_TEST_SUITE_P(CuatroModos, LineaEstado,
                         ::testing::Values(Modo{640, 480, 43}, Modo{800, 600, 63}, Modo{1024, 768, 91},
                                           Modo{1280, 1024, 123}),
                         [](const auto& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

// With the program's own font the glyphs are those of any other text; a new text
// wipes the old one.
TEST_F(LineaEstadoPrograma, ConLaFuenteDelPrograma) {
    prueba::iniciaSinPantalla(640, 480);
    prueba::usaPaletaTrabajo();
    const Fuente* fuente = &prueba::fuentePrograma();
    BITMAP* esperado = create_bitmap(640, 480);
    clear_to_color(screen, 0);
    clear_to_color(esperado, 0);
    dibujaLineaEstado(fuente, "Texto largo que no debe quedar"_437, screen);
    dibujaLineaEstado(fuente, "1: 1000 0100 izq. E1=(100.00000,112.50000)"_437, screen);
    rectfill(esperado, 212, 448, 564, 468, indice(GRIS_CARA));
    GUI_texto(216, 450, indice(NEGRO), fuente, "1: 1000 0100 izq. E1=(100.00000,112.50000)"_437, esperado);
    EXPECT_TRUE(mismosPixeles(screen, esperado));
    destroy_bitmap(esperado);
}

// ------------------------------------------------------------------ the panel

// The practice's panels as they read: each question after a right answer's
// verdict, each wrong answer with its reason (the longest wrong choice, or a
// number typed to the field's width), and the last panel with each of its ends.
TextoPaso panel(const char* titulo, std::initializer_list<const char*> parrafos) {
    TextoPaso t{};
    std::snprintf(t.titulo, sizeof t.titulo, "%s", titulo);
    for (const char* p : parrafos) std::snprintf(t.parrafos[t.n++], LARGO_PARRAFO, "%s", p);
    return t;
}

Respuesta malaRespuesta(const Pregunta& q) {
    switch (q.tipo) {
        case TipoPregunta::codigo: return leeCodigo(q.correcta.opcion == 15 ? "0000" : "1111");
        case TipoPregunta::factor: return leeNumero("-123456.7890");
        case TipoPregunta::punto: return leePunto("-123456.7890", "-123456.7890");
        default: break;
    }
    int mala = -1;
    for (int i = 0; i < q.numOpciones; ++i)
        if (q.opciones[i].valor != q.correcta.opcion &&
            (mala < 0 || std::strlen(q.opciones[i].nombre) > std::strlen(q.opciones[mala].nombre)))
            mala = i;
    return eligeOpcion(q, mala);
}

void panelesPractica(Practica p, std::vector<TextoPaso>& r) {
    for (int i = 0; i < p.n; ++i) {
        const Pregunta& q = p.preguntas[i];
        char titulo[40], previo[LARGO_PRACTICA], veredicto[LARGO_PRACTICA];
        std::snprintf(titulo, sizeof titulo, "Pregunta %d"_tr, i + 1);
        const std::string buena = textoRespuesta(q, q.correcta);
        std::snprintf(previo, sizeof previo, "Correcto: %s."_tr, buena.c_str());
        r.push_back(panel(titulo, {previo, q.enunciado}));
        const Respuesta mala = malaRespuesta(q);
        responde(p, i, mala);
        std::snprintf(veredicto, sizeof veredicto, "Tu respuesta, %s, no es correcta: es %s."_tr,
                      textoRespuesta(q, mala).c_str(), buena.c_str());
        r.push_back(panel(titulo, {q.enunciado, veredicto, q.razon, "Clic para seguir."_tr}));
    }
    char guardado[LARGO_PRACTICA], fallo[LARGO_PRACTICA];
    std::snprintf(guardado, sizeof guardado, "Las respuestas se han añadido a %s."_tr, ARCHIVO_PRACTICA);
    std::snprintf(fallo, sizeof fallo, "No se pudo guardar %s: %s"_tr, ARCHIVO_PRACTICA,
                  "File too large");
    char otro[2 * LARGO_PRACTICA], alumno[LARGO_PRACTICA];
    std::string formato = "%s es de otro formato."_tr;
    formato.replace(formato.find("%s"), 2, ARCHIVO_PRACTICA);
    std::snprintf(otro, sizeof otro, "%s %s", formato.c_str(), guardado);
    std::snprintf(alumno, sizeof alumno, "Alumno: %s"_tr, "María José Fernández de la Fuente"_437);
    for (const char* archivo : {"No había nada que preguntar ni que guardar."_tr, static_cast<const char*>(guardado),
                                static_cast<const char*>(fallo), static_cast<const char*>(otro)})
        r.push_back(panel("Fin de la práctica"_tr,
                          {textoAciertos(p).c_str(), alumno, archivo, "Clic: el resultado."_tr}));
}

std::vector<Practica> practicasDePrueba() {
    std::vector<Practica> r;
    for (const CasoTraza& c : casosTraza()) {
        Segmento s = c.s;
        TrazaRecorte t;
        GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, VENTANA, &t);
        r.push_back(practicaRecorte(c.s, t));
    }
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        r.push_back(practicaVision(GEO_numerosVision(10, 10, 110, 60, {200, 100, 400, 400}, modo)));
    }
    return r;
}

// Every text the panel is tried with: each step of the worked clips and of both
// mappings, and the practice's panels of the same cases.
std::vector<TextoPaso> textosDePrueba() {
    std::vector<TextoPaso> r;
    for (const CasoTraza& c : casosTraza()) {
        ventana = VENTANA;
        Segmento s = c.s;
        TrazaRecorte t;
        GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana, &t);
        for (int k = 0; k < pasosRecorte(t); ++k) r.push_back(textoPasoRecorte(c.s, t, k));
    }
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        TrazaVision t;
        GEO_matrizVision(10, 10, 110, 60, {200, 100, 400, 400}, modo, &t);
        for (int k = 0; k < PASOS_VISION; ++k) r.push_back(textoPasoVision(t, k));
    }
    for (const Practica& p : practicasDePrueba()) panelesPractica(p, r);
    // A polygon's clip, every stage's steps: a concave one, out past the left edge
    // too, whose clip runs along the border.
    Dibujo d{};
    for (auto [x, y] : {std::pair{150, 380}, {150, 150}, {220, 150}, {220, 340}, {290, 340}, {290, 150},
                        {360, 150}, {-360, 380}})
        d.x[d.n] = x, d.y[d.n] = y, ++d.n;
    const TrazaPoligono t = GEO_recortaPoligono(d.x, d.y, d.n, {200, 100, 400, 300});
    for (int k = 0; k < pasosPoligono(t); ++k) r.push_back(textoPasoPoligono(d, t, k));
    return r;
}

int sinBlancos(const char* t) {
    int n = 0;
    for (; *t; ++t) n += *t != ' ';
    return n;
}

bool seSolapan(Recuadro a, Recuadro b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

struct Modo2 {
    int w, h;
    bool ingles = false;  // the texts from the English catalogue
    friend void PrintTo(const Modo2& m, std::ostream* os) {
        *os << m.w << " x " << m.h << (m.ingles ? " en inglés" : "");
    }
};
class PanelPaso : public prueba::SinPantalla, public ::testing::WithParamInterface<Modo2> {};

// With a font of solid blocks every character that is drawn whole inside the
// client area adds 128 black pixels there, and the frame has no black of its own:
// the count tells that no character is cut, lost or drawn over another, and that
// the text stays inside the frame. Nothing outside the panel is touched; the panel
// lies inside the view and off the window rectangle, which leaves it room.
TEST_P(PanelPaso, EnteroDentroDeSuMarcoYFueraDeLaVentana) {
    const Modo2 m = GetParam();
    prueba::iniciaSinPantalla(m.w, m.h);
    prueba::usaPaletaTrabajo();
    const Fuente* fuente = &prueba::fuenteBloques();
    if (m.ingles) {
        ASSERT_TRUE(GUI_cargaCatalogo(PRAC5_CARPETA "/en.mo"));
    }
    const std::vector<TextoPaso> textos = textosDePrueba();
    GUI_descargaCatalogo();
    const Recuadro v = areaVista();
    const Recuadro ventanas[] = {
        {v.x1 + 20, v.y1 + 20, v.x1 + 160, v.y1 + 100},  // top left
        {v.x2 - 160, v.y2 - 100, v.x2 - 20, v.y2 - 20},  // bottom right
        {v.x1 + 10, v.y1 + 10, v.x2 - 10, v.y1 + 60},    // across the top
        {v.x1 + 10, v.y2 - 60, v.x2 - 10, v.y2 - 10},    // across the bottom
        {v.x1 + 10, v.y1 + 10, v.x1 + 60, v.y2 - 10},    // down the left
    };
    const int negro = indice(NEGRO);
    for (const TextoPaso& t : textos)
        for (const Recuadro& w : ventanas) {
            SCOPED_TRACE(std::string(t.titulo) + " / " + t.parrafos[0]);
            clear_to_color(screen, prueba::FONDO);
            const Recuadro r = dibujaPanelPaso(t, w, w, fuente, screen);
            EXPECT_TRUE(r.x1 >= v.x1 && r.y1 >= v.y1 && r.x2 <= v.x2 && r.y2 <= v.y2) << "fuera de la vista";
            EXPECT_FALSE(seSolapan(r, w)) << "sobre la ventana";
            const Recuadro c = GUI_areaCliente(r);
            int enCliente = 0, total = 0, fuera = 0;
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x) {
                    const int p = screen->line[y][x];
                    if (!dentro(r, x, y)) fuera += p != prueba::FONDO;
                    total += p == negro;
                    enCliente += p == negro && x > c.x1 && x < c.x2 && y > c.y1 && y < c.y2;
                }
            int caracteres = 0;
            for (int i = 0; i < t.n; ++i) caracteres += sinBlancos(t.parrafos[i]);
            EXPECT_EQ(enCliente, 128 * caracteres) << "texto cortado o fuera del marco";
            EXPECT_EQ(total - enCliente, 128 * sinBlancos(t.titulo)) << "título";
            EXPECT_EQ(fuera, 0);
        }
}

INSTANTIATE_TEST_SUITE_P(CuatroModos, PanelPaso,
                         ::testing::Values(Modo2{640, 480}, Modo2{800, 600}, Modo2{1024, 768},
                                           Modo2{1280, 1024}),
                         [](const auto& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });
INSTANTIATE_TEST_SUITE_P(CuatroModosEnIngles, PanelPaso,
                         ::testing::Values(Modo2{640, 480, true}, Modo2{800, 600, true},
                                           Modo2{1024, 768, true}, Modo2{1280, 1024, true}),
                         [](const auto& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

// The panel is the toolkit's text window, pixel for pixel: the same frame, the
// same wrapping, a paragraph closing its line as the line-break mark does there.
using PanelPrograma = prueba::SinPantalla;
TEST_F(PanelPrograma, ElPanelEsLaVentanaDeTextoDelConjunto) {
    prueba::iniciaSinPantalla(640, 480);
    prueba::usaPaletaTrabajo();
    const Fuente* fuente = &prueba::fuentePrograma();
    const char* parrafos[] = {"E1 OR E2 = 1100: no se acepta aún."_437,
                              "y = 100 + (150 - 100) · (100 - 0) / (400 - 0) = 112.50000"_437};
    const std::string unido = std::string(parrafos[0]) + "\xAA" + parrafos[1];
    BITMAP* esperado = create_bitmap(640, 480);
    clear_to_color(screen, 0);
    clear_to_color(esperado, 0);
    GUI_panel(30, 40, 300, fuente, "Paso 1 de 3", parrafos, 2, screen);
    GUI_ventanaTexto(30, 40, 300, fuente, "Paso 1 de 3", unido.c_str(), esperado);
    EXPECT_TRUE(mismosPixeles(screen, esperado));
    destroy_bitmap(esperado);
}

// ------------------------------------------------------------------ each step's canvas

class LienzoPaso : public prueba::ConLienzoDePasos {
   protected:
    // The clip of e against the window, pass by pass.
    TrazaRecorte traza(Segmento e) const {
        TrazaRecorte t;
        GEO_recortaSegmento(e.x1, e.y1, e.x2, e.y2, ventana, &t);
        return t;
    }
};

// Each region's code is written inside that region and is the code an end there
// gets; the edges run on as dotted lines, 2 pixels on and 2 off, across the canvas.
TEST_F(LienzoPaso, LasNueveRegionesConSuCodigo) {
    ventana = VENTANA;
    redibujaLienzo(vista);
    dibujaRegiones(VENTANA, &vista.fuente, vista.lienzo);
    const int tinta = indice(TINTA_PASO);
    const int columnas[] = {64, 184, 304}, filas[] = {30, 117, 204};
    BITMAP* rotulo = create_bitmap(32, 16);
    for (int f : filas)
        for (int c : columnas) {
            const int codigo = GEO_codigoRegion(c + 16.0f, f + 8.0f, ventana);
            char texto[5];
            for (int k = 0; k < 4; ++k) texto[k] = (codigo & (8 >> k)) ? '1' : '0';
            texto[4] = 0;
            SCOPED_TRACE(texto);
            // The whole label lies in one region.
            EXPECT_EQ(GEO_codigoRegion(static_cast<float>(c), static_cast<float>(f), ventana), codigo);
            EXPECT_EQ(GEO_codigoRegion(c + 31.0f, f + 15.0f, ventana), codigo);
            clear_to_color(rotulo, 0);
            GUI_texto(0, 0, 1, &vista.fuente, texto, rotulo);
            int mal = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 32; ++x) mal += (getpixel(rotulo, x, y) == 1) != (en(c + x, f + y) == tinta);
            EXPECT_EQ(mal, 0);
        }
    destroy_bitmap(rotulo);
    for (int i = 0; i < TAMANO_LIENZO; ++i) {
        if (i == 50 || i == 100 || i == 200 || i == 300) continue;  // where two lines cross
        const bool punto = (i / 2) % 2 == 0;
        ASSERT_EQ(en(100, i) == tinta, punto) << i;
        ASSERT_EQ(en(300, i) == tinta, punto) << i;
        ASSERT_EQ(en(i, 50) == tinta, punto) << i;
        ASSERT_EQ(en(i, 200) == tinta, punto) << i;
    }
}

// Under a question the step is drawn less what would answer it: the clip's every
// step without the codes' labels (and nothing else changed), the factors' step
// without the drawing's box where the factors put it.
TEST_F(LienzoPaso, BajoUnaPreguntaNadaDaLaRespuesta) {
    ventana = VENTANA;
    const Segmento e{0, 100, 400, 150};
    const TrazaRecorte t = traza(e);
    const int tinta = indice(TINTA_PASO);
    for (int paso = 0; paso < pasosRecorte(t); ++paso) {
        SCOPED_TRACE(paso);
        redibujaLienzo(vista);
        dibujaPasoRecorte(e, t, paso, &vista.fuente, vista.lienzo);
        const std::vector<unsigned char> entero = copia();
        redibujaLienzo(vista);
        dibujaPreguntaRecorte(e, t, paso, &vista.fuente, vista.lienzo);
        const std::vector<unsigned char> oculto = copia();
        int distintos = 0, ajenos = 0;
        for (std::size_t i = 0; i < entero.size(); ++i) {
            if (entero[i] == oculto[i]) continue;
            ++distintos;
            ajenos += entero[i] != tinta;
        }
        EXPECT_GT(distintos, 0) << "los códigos se ven";
        EXPECT_EQ(ajenos, 0) << "cambia algo más que los códigos";
        // The labels' rows, above and below the window, hold no ink of theirs.
        for (int x = 64; x < 96; ++x) EXPECT_NE(en(x, 36), tinta) << x;
    }
    ventana = {200, 100, 400, 400};
    Dibujo d{};
    d.n = 2;
    d.x[0] = 10, d.y[0] = 10, d.x[1] = 110, d.y[1] = 60;
    const TrazaVision v = GEO_numerosVision(10, 10, 110, 60, ventana, Deformacion::sin);
    redibujaLienzo(vista);
    dibujaPasoVision(d, v, 2, &vista.fuente, vista.lienzo);
    EXPECT_EQ(en(300, 200), indice(BLANCO)) << "el paso no dibuja la caja escalada";  // (200, 100)-(400, 200)
    redibujaLienzo(vista);
    dibujaPreguntaVision(d, v, 2, &vista.fuente, vista.lienzo);
    for (int x = 202; x < 398; ++x) EXPECT_NE(en(x, 200), indice(BLANCO)) << x;
    EXPECT_EQ(en(110, 35), indice(BLANCO)) << "falta la caja del dibujo";
}

// (0, 100)-(400, 150): the first pass moves E1 to (100, 112.5), the second E2 to
// (300, 137.5). What a pass cuts away is dim red, what stays red; the moved end is
// hollow at its old place and filled at its new one.
TEST_F(LienzoPaso, CadaPasadaApagaLoQueCortaYMarcaElExtremoMovido) {
    ventana = VENTANA;
    const Segmento e{0, 100, 400, 150};
    const TrazaRecorte t = traza(e);
    const int rojo = indice(ROJO), apagado = indice(ROJO_APAGADO), blanco = indice(BLANCO);
    const int verde = indice(VERDE);
    // Points on the line, off the grid: (40, 105), (80, 110), (230, 128.75), (370, 146.25).
    const struct {
        int paso;
        std::vector<std::array<int, 3>> linea;    // x, y, colour within a pixel of y
        std::vector<std::array<int, 3>> pixeles;  // x, y, colour exactly
    } casos[] = {
        {0, {{40, 105, rojo}, {230, 128, rojo}, {370, 146, rojo}}, {{398, 150, blanco}, {2, 98, blanco}}},
        {1, {{40, 105, apagado}, {80, 110, apagado}, {230, 128, rojo}, {370, 146, rojo}},
         {{100, 112, blanco}, {102, 114, blanco}, {98, 110, blanco}, {2, 98, blanco}, {398, 150, blanco},
          {200, 50, verde}}},
        {2, {{40, 105, 0}, {230, 128, rojo}, {370, 146, apagado}},
         {{300, 137, blanco}, {302, 139, blanco}, {398, 150, blanco}, {98, 112, blanco}, {100, 112, verde}}},
        {3, {{230, 128, rojo}, {370, 146, 0}, {40, 105, 0}}, {{98, 112, blanco}, {302, 137, blanco}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paso);
        redibujaLienzo(vista);
        dibujaPasoRecorte(e, t, c.paso, &vista.fuente, vista.lienzo);
        for (const auto& p : c.linea) EXPECT_TRUE(cerca(p[0], p[1], p[2])) << p[0] << ", " << p[1];
        for (const auto& p : c.pixeles) EXPECT_EQ(en(p[0], p[1]), p[2]) << p[0] << ", " << p[1];
    }
}

// The bow tie of bounds (10, 10)-(110, 60) onto (200, 100)-(400, 400) without
// deformation: each stage changes the canvas; its box, the box its factor makes at
// the window's corner, the drawing moved there, and in the end scaled in place.
TEST_F(LienzoPaso, LaTransformacionCambiaElLienzoEnCadaEtapa) {
    ventana = {200, 100, 400, 400};
    Dibujo d{};
    d.n = 5;
    const int puntos[5][2] = {{10, 10}, {110, 60}, {110, 10}, {10, 60}, {10, 10}};
    for (int i = 0; i < 5; ++i) d.x[i] = puntos[i][0], d.y[i] = puntos[i][1];
    TrazaVision t;
    const Matriz M = GEO_matrizVision(10, 10, 110, 60, ventana, Deformacion::sin, &t);
    Dibujo final = d;
    GEO_transformaDibujo(final, M);
    redibujaLienzo(vista);
    dibujaEscenaVision(final, ventana, vista.lienzo);
    const std::vector<unsigned char> resultado = copia();
    redibujaLienzo(vista);
    dibujaEscenaVision(d, ventana, vista.lienzo);
    const std::vector<unsigned char> primera = copia();

    const int blanco = indice(BLANCO), rojo = indice(ROJO), apagado = indice(ROJO_APAGADO);
    std::vector<unsigned char> anterior;
    for (int k = 0; k < PASOS_VISION; ++k) {
        SCOPED_TRACE(k);
        redibujaLienzo(vista);
        dibujaPasoVision(d, t, k, &vista.fuente, vista.lienzo);
        const std::vector<unsigned char> ahora = copia();
        if (k == 0) {
            EXPECT_TRUE(ahora == primera) << "no es el dibujo como se ha cargado";
        } else {
            EXPECT_FALSE(ahora == anterior) << "la etapa no cambia el lienzo";
        }
        anterior = ahora;
        switch (k) {
            case 1:
                EXPECT_EQ(en(60, 10), blanco);
                EXPECT_EQ(en(110, 35), blanco);
                break;
            case 2:
                EXPECT_EQ(en(204, 200), blanco);  // (200, 100)-(400, 200), dotted
                EXPECT_NE(en(206, 200), blanco);
                EXPECT_EQ(en(400, 152), blanco);
                break;
            case 3:
                EXPECT_EQ(en(260, 150), blanco);  // the box moved to (200, 100)-(300, 150)
                EXPECT_EQ(en(10, 35), apagado);   // where the drawing was
                EXPECT_TRUE(cerca(260, 120, rojo));  // where it is now
                break;
            case 4:
                for (std::size_t i = 0; i < resultado.size(); ++i) {
                    if (resultado[i] != rojo) continue;
                    ASSERT_EQ(ahora[i], rojo) << "no es el dibujo final en " << i % TAMANO_LIENZO << ", "
                                              << i / TAMANO_LIENZO;
                }
                EXPECT_TRUE(cerca(260, 120, apagado));  // where the translation put it
                break;
        }
    }
}

// ------------------------------------------------------------------ the displays walked

class PasosEnPantalla : public prueba::ConLienzo {
   protected:
    PasosEnPantalla() : ConLienzo(0, 0) {}
    // n clicks; the last press stays down, as the display returns on a press.
    void clics(int n) {
        PLAT_guionActiva(true);
        for (int i = 0; i < n - 1; ++i) PLAT_guionClic(320, 240);
        PLAT_guionRaton(320, 240, 1);
    }
    std::vector<unsigned char> copiaLienzo() const {
        std::vector<unsigned char> v;
        for (int y = 0; y < TAMANO_LIENZO; ++y) v.insert(v.end(), vista.lienzo->line[y], vista.lienzo->line[y] + TAMANO_LIENZO);
        return v;
    }
    std::vector<unsigned char> copiaPantalla() const {
        std::vector<unsigned char> v;
        for (int y = 0; y < SCREEN_H; ++y) v.insert(v.end(), screen->line[y], screen->line[y] + SCREEN_W);
        return v;
    }
    bool blancoEn(int x, int y) const { return getpixel(screen, 40 + x, 40 + y) == indice(BLANCO); }
    // The clip of s walked with the given clicks ({x, y, buttons}), to where the
    // clicks run out; the walk is left there, waiting.
    void recorreHastaAgotar(const Segmento& s, const std::vector<std::array<int, 3>>& clics) {
        ventana = VENTANA;
        Segmento entrada = s;
        PLAT_guionActiva(true);
        for (const auto& c : clics) PLAT_guionClic(c[0], c[1], c[2]);
        EXPECT_THROW(muestraRecorte(vista, entrada, ventana, screen, ModoEjercicio::pasos), GuionAgotado);
        EXPECT_EQ(std::memcmp(&entrada, &s, sizeof s), 0) << "el segmento cambia antes del final";
    }
};

// One click for the first picture and one per pass; the canvas then holds exactly
// the picture of a run without steps, and the segment the same values.
TEST_F(PasosEnPantalla, RecorteUnClicPorPasoYElMismoResultado) {
    const Segmento casos[] = {{0, 100, 400, 150}, {0, 60, 110, 0}, {150, 100, 250, 150}};
    for (const Segmento& entrada : casos) {
        SCOPED_TRACE(entrada.x1);
        ventana = VENTANA;
        Segmento normal = entrada;
        clics(1);
        muestraRecorte(vista, normal, ventana, screen);
        EXPECT_TRUE(PLAT_guionAgotado());
        const std::vector<unsigned char> final = copiaLienzo();

        ventana = VENTANA;
        Segmento s = entrada, copia = entrada;
        TrazaRecorte t;
        GEO_recortaSegmento(copia.x1, copia.y1, copia.x2, copia.y2, ventana, &t);
        clics(1 + t.n);
        muestraRecorte(vista, s, ventana, screen, ModoEjercicio::pasos);
        EXPECT_TRUE(PLAT_guionAgotado()) << "cada paso espera su clic";
        EXPECT_EQ(std::memcmp(&s, &normal, sizeof s), 0);
        EXPECT_TRUE(copiaLienzo() == final) << "el dibujo final no es el de siempre";
        // The view still shows the last pass, its ends marked.
        const Segmento& ultimo = t.pasos[t.n - 1].actual;
        EXPECT_TRUE(blancoEn(static_cast<int>(ultimo.x1) - 2, static_cast<int>(ultimo.y1)));
        EXPECT_TRUE(blancoEn(static_cast<int>(ultimo.x2) + 2, static_cast<int>(ultimo.y2)));
    }
}

// A right click goes back one step: the screen and the canvas are those the step
// showed on the way forward. At the first picture it stays there.
TEST_F(PasosEnPantalla, AtrasDaLaMismaPantallaQueAdelante) {
    const Segmento s{0, 100, 400, 150};
    recorreHastaAgotar(s, {{320, 240, 1}});
    const std::vector<unsigned char> paso1 = copiaPantalla(), lienzo1 = copiaLienzo();
    recorreHastaAgotar(s, {{320, 240, 1}, {320, 240, 1}});
    const std::vector<unsigned char> paso2 = copiaPantalla();
    EXPECT_FALSE(paso2 == paso1);
    recorreHastaAgotar(s, {{320, 240, 1}, {320, 240, 1}, {320, 240, 2}});
    EXPECT_TRUE(copiaPantalla() == paso1) << "atrás no vuelve a la pantalla del paso 1";
    EXPECT_TRUE(copiaLienzo() == lienzo1);
    recorreHastaAgotar(s, {});
    const std::vector<unsigned char> antes = copiaPantalla();
    recorreHastaAgotar(s, {{320, 240, 2}, {320, 240, 2}});
    EXPECT_TRUE(copiaPantalla() == antes);
}

// A press on a scroll arrow during a step scrolls the view by one step and shows
// the same step there; the next click in the view still moves on.
TEST_F(PasosEnPantalla, LaBarraDesplazaYNoAvanza) {
    const Segmento s{0, 100, 400, 150};
    recorreHastaAgotar(s, {{320, 240, 1}});
    const std::vector<unsigned char> lienzo1 = copiaLienzo();
    const Recuadro abajo = barraVertical().toqueMas;
    vista.x = vista.y = 0;
    recorreHastaAgotar(s, {{320, 240, 1}, {abajo.x1 + 8, abajo.y1 + 8, 1}});
    EXPECT_EQ(vista.y, 8);
    EXPECT_TRUE(copiaLienzo() == lienzo1) << "la pulsación en la barra avanza el paso";
    const Recuadro v = areaVista();
    EXPECT_EQ(std::memcmp(screen->line[v.y1] + v.x1, vista.lienzo->line[8], 100), 0) << "la vista no se desplaza";
    vista.x = vista.y = 0;
    recorreHastaAgotar(s, {{320, 240, 1}, {abajo.x1 + 8, abajo.y1 + 8, 1}, {320, 240, 1}});
    EXPECT_FALSE(copiaLienzo() == lienzo1) << "tras desplazar, el clic no avanza";
}

// Only a click in the view moves the walk: one on the menu buttons, the title bar
// or the bottom bar does nothing.
TEST_F(PasosEnPantalla, FueraDeLaVistaNoAvanza) {
    const Segmento s{0, 100, 400, 150};
    recorreHastaAgotar(s, {{320, 240, 1}});
    const std::vector<unsigned char> paso1 = copiaPantalla();
    const Recuadro salir = botonSalir(), v = areaVista();
    recorreHastaAgotar(s, {{320, 240, 1}, {salir.x1 + 4, salir.y1 + 4, 1}, {320, 10, 1}, {400, 460, 2},
                           {v.x2 + 1, v.y1, 1}});
    EXPECT_TRUE(copiaPantalla() == paso1);
}

// The view goes to what the exercise shows when it fits: a window and segment near
// (1000, 1000) are in view at the first step; ones already in view leave it alone.
// What does not fit has its start in view.
TEST_F(PasosEnPantalla, LaVistaVaAlEjercicio) {
    const Recuadro v = areaVista();
    const struct {
        Ventana w;
        Segmento s;
        int x0, y0;  // the offsets before
        bool mueve;
    } casos[] = {
        {{950, 950, 1100, 1100}, {900, 1000, 1200, 1050}, 0, 0, true},
        {{100, 50, 300, 200}, {0, 100, 400, 150}, 0, 0, false},
        {{100, 50, 300, 200}, {0, 100, 400, 150}, 16, 24, true},
        {{1900, 1900, 2040, 2040}, {1950, 1950, 2047, 2047}, 0, 0, true},
        {{1000, 1000, 1100, 1100}, {1000, 900, 1000, 1400}, 0, 0, true},
        {{600, 200, 700, 600}, {10, 10, 10, 20}, 200, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.w.xMin);
        vista.x = c.x0, vista.y = c.y0;
        ventana = c.w;
        Segmento e = c.s;
        PLAT_guionActiva(true);
        EXPECT_THROW(muestraRecorte(vista, e, ventana, screen, ModoEjercicio::pasos), GuionAgotado);
        EXPECT_EQ(vista.x != c.x0 || vista.y != c.y0, c.mueve);
        const double x1 = std::min(c.w.xMin, c.s.x1), x2 = std::max(c.w.xMax, c.s.x2);
        const double y1 = std::min(c.w.yMin, std::min(c.s.y1, c.s.y2)), y2 = std::max(c.w.yMax, std::max(c.s.y1, c.s.y2));
        const auto enVista = [](double a, double b, int d, int n) { return b - a < n ? a >= d && b < d + n : a >= d && a < d + n; };
        EXPECT_TRUE(enVista(x1, x2, vista.x, ancho(v)) && enVista(y1, y2, vista.y, alto(v))) << vista.x << ", " << vista.y;
        EXPECT_TRUE(vista.x >= 0 && vista.x <= LIMITE_VISTA - SCREEN_W && vista.y >= 0 && vista.y <= LIMITE_VISTA - SCREEN_H);
    }
}

TEST_F(PasosEnPantalla, VisionUnClicPorEtapaYElMismoResultado) {
    Dibujo d{};
    d.n = 3;
    d.x[0] = 10, d.y[0] = 10, d.x[1] = 110, d.y[1] = 60, d.x[2] = 110, d.y[2] = 10;
    const Limites l{10, 10, 110, 60};
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        SCOPED_TRACE(modo == Deformacion::sin ? "sin deformacion" : "con deformacion");
        ventana = {200, 100, 400, 400};
        Dibujo normal = d;
        clics(1);
        muestraVision(vista, normal, l, ventana, modo, screen);
        const std::vector<unsigned char> final = copiaLienzo();

        ventana = {200, 100, 400, 400};
        Dibujo pasos = d;
        clics(PASOS_VISION);
        muestraVision(vista, pasos, l, ventana, modo, screen, ModoEjercicio::pasos);
        EXPECT_TRUE(PLAT_guionAgotado());
        EXPECT_EQ(std::memcmp(&pasos, &normal, sizeof pasos), 0);
        EXPECT_TRUE(copiaLienzo() == final);
    }
}

}  // namespace
