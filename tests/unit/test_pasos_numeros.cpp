// The step panel's numbers: small values that are not zero, zero without a sign,
// values beyond the floats' reach and the mapping's extreme factors, each written
// so that two different values never read the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "exercises/pasos.h"
#include "geometry/geo.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"
#include "platform/cp437.h"

namespace {

using Lineas = std::vector<std::string>;

// Copies the first t.n paragraphs into strings of their own, so the tests compare text, not
// pointers, and can pass a temporary TextoPaso and keep the result.
Lineas lineas(const TextoPaso& t) { return Lineas(t.parrafos, t.parrafos + t.n); }

TEST(ValorPaso, PequenosConSusCifrasYCeroSinSigno) {
    const struct {
        // The f literals are rounded to float before widening to double, so the texts are those of
        // the nearest float. 0.001f still gets fixed notation, while 0.000999f, just below it,
        // switches to an exponent.
        double v;
        const char* largo;
        const char* corto;
    } casos[] = {
        {1e-6f, "1.00000e-06", "1e-06"},
        {-1e-7f, "-1.00000e-07", "-1e-07"},
        {0.0, "0.00000", "0"},
        {-0.0, "0.00000", "0"},
        {0.001f, "0.00100", "0.001"},
        {0.000999f, "9.99000e-04", "9.99e-04"},
        {std::ldexp(100.0, -32), "2.3283064e-08", "2.3283064e-08"},  // "2.32831e-08" is another float
        {1.0000001f, "1.0000001", "1.0000001"},                      // "1.00000" would be 1
        {2147483648.0, "2.1474836e+09", "2.1474836e+09"},
        {2 * static_cast<double>(3.4e38f), "6.80000e+38", "6.8e+38"},  // beyond the floats, finite
        {1400.0 / 300, "4.6666667", "4.6666667"},
    };
    // The one-argument call must give the long form, and passing true the short one. They differ
    // only where padding zeros can go: 1.0000001 needs its eight digits in both.
    for (const auto& c : casos) {
        EXPECT_EQ(std::string(valorPaso(c.v).t), c.largo) << c.v;
        EXPECT_EQ(std::string(valorPaso(c.v, true).t), c.corto) << c.v;
    }
}

// Neighbouring floats and random pairs, of every magnitude: different values,
// different texts, in both forms; and every text reads back as its value.
TEST(ValorPaso, DosValoresDistintosNuncaSeEscribenIgual) {
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 azar(25);
    // Drawing bit patterns instead of values spreads the samples evenly over the exponents, tiny
    // and huge alike.
    std::uniform_int_distribution<std::uint32_t> bits;
    int vistos = 0;
    while (vistos < 20000) {
        const std::uint32_t b = bits(azar);
        float a;
        std::memcpy(&a, &b, sizeof a);
        // Rejected patterns don't count towards the 20000. Zero has to go because 0 and -0 share
        // one text by design, so comparing a with -a would fail.
        if (!std::isfinite(a) || a == 0) continue;
        ++vistos;
        // The adjacent floats are the hardest to tell apart, as they differ by one unit in the
        // last place; -a checks that the sign is written.
        for (float otro : {std::nextafter(a, INFINITY), std::nextafter(a, -INFINITY), -a}) {
            // Stepping up from the largest float gives infinity, and stepping down from the
            // smallest subnormal gives zero.
            if (!std::isfinite(otro) || otro == 0) continue;
            for (bool corto : {false, true})
                ASSERT_NE(std::string(valorPaso(a, corto).t), std::string(valorPaso(otro, corto).t))
                    << a << " y " << otro;
        }
        // The text is parsed as a double and then rounded to float, so it needs enough digits to
        // land on a itself, not on a neighbour.
        ASSERT_EQ(static_cast<float>(std::strtod(valorPaso(a, true).t, nullptr)), a) << valorPaso(a, true).t;
    }
}

// The window (0, 0)-(1e-6, 1e-6): ends and formulas keep their digits.
TEST(ValorPaso, UnaVentanaDiminutaEnElRecorte) {
    const Ventana w{0, 0, 1e-6f, 1e-6f};
    const Segmento s{-1e-7f, 5e-7f, 2e-6f, 5e-7f};
    // The clip works on this copy, leaving s with the original ends that textoPasoRecorte takes
    // along with the trace.
    Segmento c = s;
    TrazaRecorte t;
    ASSERT_EQ(GEO_recortaSegmento(c.x1, c.y1, c.x2, c.y2, w, &t), 1);
    const Lineas l = lineas(textoPasoRecorte(s, t, 1));
    // Stops the test here on a wrong count, since the lines below index up to l[6].
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], "E1 = (-1.00000e-07, 5.00000e-07), código 1000"_437);
    EXPECT_EQ(l[1], "E2 = (2.00000e-06, 5.00000e-07), código 0100"_437);
    // Operands use the short form and the result the long one. The segment is horizontal, so the
    // product is 0 and y stays at 5e-07.
    EXPECT_EQ(l[5], "y = 5e-07 + (5e-07 - 5e-07) · (0 - -1e-07) / (2e-06 - -1e-07) = 5.00000e-07"_437);
    EXPECT_EQ(l[6], "Nuevo E1 = (0.00000, 5.00000e-07), código 0000"_437);
    EXPECT_EQ(lineas(textoPasoRecorte(s, t, 3)).back(),
              "Se acepta el segmento de (0.00000, 5.00000e-07) a (1.00000e-06, 5.00000e-07)."_437);
}

// Extreme windows and drawings: finite factors written as such, and the scaled
// stage's corners where the mapping puts them.
TEST(TrazaVision, LineasDeLosFactoresExtremos) {
    // F fits in a float but the window's width, 2F = 6.8e38, does not, so the factor is finite
    // only if the subtraction is done in a wider type. D is 2^31, one more than the largest 32-bit
    // int.
    const float F = 3.4e38f, D = 2147483648.0f;
    const struct {
        const char* nombre;
        Limites l;
        Ventana v;
        Deformacion modo;
        std::string sx, escalado, esquinas;
    } casos[] = {
        {"ventana de +-3.4e38", {10, 10, 200, 200}, {-F, -F, F, F}, Deformacion::sin,
         "sx = ancho de la ventana / ancho del dibujo = (3.4e+38 - -3.4e+38) / (200 - 10) = 3.5789473e+36"_437,
         "Escalado sobre la esquina (-3.4e+38, -3.4e+38): x' = -3.4e+38 + (x - -3.4e+38) · 3.5789473e+36; y' = -3.4e+38 + (y - -3.4e+38) · 3.5789473e+36."_437,
         "En píxeles, truncando, la caja del dibujo va de (-2147483648, -2147483648) a (2147483647, 2147483647)."_437},
        {"dibujo de +-2^31 en 100", {-D, -D, D, D}, {0, 0, 100, 100}, Deformacion::con,
         "sx = ancho de la ventana / ancho del dibujo = (100 - 0) / (2.1474836e+09 - -2.1474836e+09) = 2.3283064e-08"_437,
         "Escalado sobre la esquina (0, 0): x' = 0 + (x - 0) · 2.3283064e-08; y' = 0 + (y - 0) · 2.3283064e-08."_437,
         "En píxeles, truncando, la caja del dibujo va de (0, 0) a (100, 100)."_437},
        {"los dos extremos", {-D, -D, D, D}, {-F, -F, F, F}, Deformacion::con,
         "sx = ancho de la ventana / ancho del dibujo = (3.4e+38 - -3.4e+38) / (2.1474836e+09 - -2.1474836e+09) = 1.5832484e+29"_437,
         "Escalado sobre la esquina (-3.4e+38, -3.4e+38): x' = -3.4e+38 + (x - -3.4e+38) · 1.5832484e+29; y' = -3.4e+38 + (y - -3.4e+38) · 1.5832484e+29."_437,
         "En píxeles, truncando, la caja del dibujo va de (-2147483648, -2147483648) a (2147483647, 2147483647)."_437},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TrazaVision t;
        // Fills t, from which each text below is built.
        GEO_matrizVision(c.l.minX, c.l.minY, c.l.maxX, c.l.maxY, c.v, c.modo, &t);
        EXPECT_EQ(lineas(textoPasoVision(t, 2))[0], c.sx);
        const Lineas escalado = lineas(textoPasoVision(t, 4));
        ASSERT_EQ(escalado.size(), 3u);
        EXPECT_EQ(escalado[0], c.escalado);
        // Mapped corners beyond the int range are expected at its limits: -3.4e38 reads as
        // -2147483648 and 3.4e38 as 2147483647.
        EXPECT_EQ(escalado[1], c.esquinas);
        // Goes through every step, not just the two compared above, because an overflowed factor
        // could surface as "infinito" in another line.
        for (int k = 0; k < PASOS_VISION; ++k)
            for (const std::string& linea : lineas(textoPasoVision(t, k)))
                EXPECT_EQ(linea.find("infinito"), std::string::npos) << linea;
    }
}

// A window with fractional corners: the scaled stage names the corners the mapped
// drawing has, the frame's own pixels (100, 100) and (300, 300).
TEST(TrazaVision, LasEsquinasDelEscaladoSonLasDelDibujo) {
    Dibujo d{};
    d.n = 5;
    // The fifth point repeats the first to close the square; points 0 and 2 are the opposite
    // corners checked below.
    const int puntos[5][2] = {{100, 100}, {400, 100}, {400, 400}, {100, 400}, {100, 100}};
    for (int i = 0; i < 5; ++i) d.x[i] = puntos[i][0], d.y[i] = puntos[i][1];
    // The factor is (300.7 - 100.5) / (400 - 100), about 0.667, so 100 maps to 100.5 and 400 to
    // 300.7. Truncation gives 100 and 300, where rounding 300.7 would give 301.
    const TrazaVision t = GEO_numerosVision(100, 100, 400, 400, {100.5f, 100.5f, 300.7f, 300.7f}, Deformacion::sin);
    GEO_transformaVision(d, t);
    EXPECT_EQ(d.x[0], 100);
    EXPECT_EQ(d.y[0], 100);
    EXPECT_EQ(d.x[2], 300);
    EXPECT_EQ(d.y[2], 300);
    // The text is built from the same trace that moved the points, so its corners must agree with
    // the pixels just checked.
    EXPECT_EQ(lineas(textoPasoVision(t, 4))[1], "En píxeles, truncando, la caja del dibujo va de (100, 100) a (300, 300)."_437);
}

}  // namespace
