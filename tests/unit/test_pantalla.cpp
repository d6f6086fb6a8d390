// The main screen's scroll bars in two modes: every rectangle of each bar, written
// out as the screen's layout gives it, the places where the two bars are one line
// apart included.
#include <gtest/gtest.h>

#include <allegro.h>

#include "canvas/pantalla.h"
#include "sin_pantalla.h"

// Beside Recuadro, where the assertions look for them.
static bool operator==(const Recuadro& a, const Recuadro& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
static std::ostream& operator<<(std::ostream& o, const Recuadro& r) {
    return o << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
}

namespace {

void esperaBarra(const BarraDesplazamiento& b, const BarraDesplazamiento& e) {
    EXPECT_EQ(b.pista, e.pista);
    EXPECT_EQ(b.flechaMenos, e.flechaMenos);
    EXPECT_EQ(b.flechaMas, e.flechaMas);
    EXPECT_EQ(b.toqueMenos, e.toqueMenos);
    EXPECT_EQ(b.toqueMas, e.toqueMas);
    EXPECT_EQ(b.carril, e.carril);
    EXPECT_EQ(b.toqueCarril, e.toqueCarril);
    EXPECT_EQ(b.arrastre, e.arrastre);
}

class Barras : public testing::TestWithParam<std::pair<int, int>> {
   protected:
    void SetUp() override { prueba::iniciaSinPantalla(GetParam().first, GetParam().second); }
    void TearDown() override { prueba::iniciaSinPantalla(); }
};

// Track, up arrow, down arrow, their hit zones, the lane, where a press drags
// (not its first row, y = 56), where a drag holds the pointer.
TEST_P(Barras, LaVerticalComoSeDibujaYResponde) {
    const auto [W, H] = GetParam();
    const int x1 = W - 55, x2 = W - 40;
    esperaBarra(barraVertical(), {.pista = {x1, 40, x2, H - 56},
                                  .flechaMenos = {x1, 40, x2, 56},
                                  .flechaMas = {x1, H - 72, x2, H - 56},
                                  .toqueMenos = {x1, 40, x2, 55},
                                  .toqueMas = {x1, H - 72, x2, H - 56},
                                  .carril = {x1, 56, x2, H - 73},
                                  .toqueCarril = {x1, 57, x2, H - 73},
                                  .arrastre = {x1, 56, x2, H - 72}});
}

// The right arrow painted one column past the track (x W-55), hit only up to
// W-56; the whole lane drags; a drag holds the pointer from the left arrow's last
// column (x 55).
TEST_P(Barras, LaHorizontalComoSeDibujaYResponde) {
    const auto [W, H] = GetParam();
    const int y1 = H - 55, y2 = H - 40;
    esperaBarra(barraHorizontal(), {.pista = {40, y1, W - 56, y2},
                                    .flechaMenos = {40, y1, 56, y2},
                                    .flechaMas = {W - 72, y1, W - 55, y2},
                                    .toqueMenos = {40, y1, 55, y2},
                                    .toqueMas = {W - 72, y1, W - 56, y2},
                                    .carril = {56, y1, W - 73, y2},
                                    .toqueCarril = {56, y1, W - 73, y2},
                                    .arrastre = {55, y1, W - 72, y2}});
}

INSTANTIATE_TEST_SUITE_P(Modos, Barras, testing::Values(std::pair{640, 480}, std::pair{1280, 1024}),
                         [](const auto& i) { return "En" + std::to_string(i.param.first); });

}  // namespace
