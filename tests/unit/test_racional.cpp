// Exact rationals against an independent reference: small fractions worked out in
// 64-bit integers, doubles read back to themselves, decimals that no double holds.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <random>

#include "geometry/racional.h"

namespace {

using namespace racional;

Racional fraccion(std::int64_t a, std::int64_t b) { return cociente(deEntero(a), deEntero(b)); }

int signo(std::int64_t v) { return (v > 0) - (v < 0); }

// a/b against c/d, and their sum, difference and product, as 64-bit integers have
// them (b, d > 0 and all below 2^20: every product fits).
TEST(Racional, ComoLosEnterosDicen) {
    std::mt19937 g(35u);
    std::uniform_int_distribution<std::int64_t> n(-(1 << 20), 1 << 20), d(1, 1 << 20);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t a = n(g), b = d(g), c = n(g), e = d(g);
        SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(b) + " y " + std::to_string(c) + "/" +
                     std::to_string(e));
        const Racional x = fraccion(a, b), y = fraccion(c, e);
        EXPECT_EQ(compara(x, y), signo(a * e - c * b));
        EXPECT_EQ(compara(suma(x, y), fraccion(a * e + c * b, b * e)), 0);
        EXPECT_EQ(compara(resta(x, y), fraccion(a * e - c * b, b * e)), 0);
        EXPECT_EQ(compara(producto(x, y), fraccion(a * c, b * e)), 0);
        if (c != 0) {
            EXPECT_EQ(compara(cociente(x, y), fraccion(a * e, b * c)), 0);
        }
        EXPECT_EQ(compara(absoluto(x), fraccion(a < 0 ? -a : a, b)), 0);
    }
}

// Every double is its own exact value, read back whole.
TEST(Racional, CadaDoubleVuelveEntero) {
    for (double v : {0.0, 1.0, -1.0, 0.1, -0.4, 112.5, 1.0 / 3, 3.4e38, -3.4e38, static_cast<double>(FLT_MAX),
                     static_cast<double>(FLT_TRUE_MIN), DBL_MAX, DBL_MIN, 4.9e-324})
        EXPECT_EQ(aproximado(deDouble(v)), v) << v;
    // 0.1 as typed is no double: it lies between the two nearest.
    const Racional decimo = deDecimal("1", -1, false);
    EXPECT_NE(compara(decimo, deDouble(0.1)), 0);
    EXPECT_EQ(aproximado(decimo), 0.1);
    EXPECT_EQ(compara(deDecimal("25", -1, true), fraccion(-5, 2)), 0);
    EXPECT_EQ(compara(deDecimal("34", 37, false), deDecimal("340000000000000000000000000000000000000", 0, false)), 0);
    EXPECT_EQ(compara(fraccion(2, 5), deDecimal("4", -1, false)), 0);
}

}  // namespace
