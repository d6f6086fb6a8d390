// The tests' one picture comparison: the count of differing pixels, the first of
// them row by row with both values, the pixels left out, the stop past a limit and
// pictures of different sizes, as a failed assertion says them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comun/comparacion.h"

namespace {

// A 4 x 3 picture of digits, row by row.
struct Dibujo {
    std::string px;
    char en(int x, int y) const { return px[static_cast<std::size_t>(y * 4 + x)]; }
};

comparacion::Resultado compara(const Dibujo& visto, const Dibujo& esperado, int sinMirarX = -1,
                               long tope = 1000) {
    return comparacion::compara(
        4, 3, [&](int x, int y) { return visto.en(x, y); }, [&](int x, int y) { return esperado.en(x, y); },
        [&](int x, int) { return x != sinMirarX; }, tope);
}

struct Caso {
    const char* visto;
    int sinMirarX;
    long tope;
    long distintos;
    int x, y;
    const char* mensaje;  // the failure's text, or "" when equal
};

TEST(Comparacion, CuentaLosDistintosYDiceElPrimeroConSusDosValores) {
    const Dibujo esperado{"012345678901"};
    const std::vector<Caso> casos{
        {"012345678901", -1, 1000, 0, -1, -1, ""},
        {"012345678909", -1, 1000, 1, 3, 2, "1 píxeles distintos; el primero en (3, 2): visto 9, esperado 1"},
        {"01234x67890y", -1, 1000, 2, 1, 1, "2 píxeles distintos; el primero en (1, 1): visto x, esperado 5"},
        // Column 1 left out: only the last pixel counts.
        {"01234x67890y", 1, 1000, 1, 3, 2, "1 píxeles distintos; el primero en (3, 2): visto y, esperado 1"},
        // Counting stops past the limit.
        {"aaaaaaaaaaaa", -1, 2, 3, 0, 0, "3 píxeles distintos; el primero en (0, 0): visto a, esperado 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.visto);
        const comparacion::Resultado r = compara(Dibujo{c.visto}, esperado, c.sinMirarX, c.tope);
        EXPECT_EQ(r.distintos, c.distintos);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        const ::testing::AssertionResult a = comparacion::comoAsercion(r);
        EXPECT_EQ(static_cast<bool>(a), c.distintos == 0);
        if (!a) {
            EXPECT_EQ(std::string(a.message()), c.mensaje);
        }
    }
}

TEST(Comparacion, DosTamanosDistintosNoSonIgualesYLoDice) {
    const comparacion::Resultado r = comparacion::tamanosDistintos(640, 480, 320, 200);
    EXPECT_FALSE(r.iguales());
    EXPECT_EQ(std::string(comparacion::comoAsercion(r).message()),
              "tamaños distintos: visto 640 x 480, esperado 320 x 200");
}

}  // namespace
