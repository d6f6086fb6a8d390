// The resolution dialog on a real X server: the rows that count, the modes set,
// and the failure box for a mode the screen cannot show.
#include "sesion.h"

namespace e2e {
namespace {

// Rows of the dialog: buttons from x 200 to 439, 20 rows high every 25.
constexpr int FILA_Y[] = {186, 211, 236, 261, 286, 311};

struct CasoModo {
    int fila, ancho, alto;
    friend void PrintTo(const CasoModo& c, std::ostream* os) {
        *os << "row " << c.fila << ": " << c.ancho << " x " << c.alto;
    }
};

class Resolucion : public ConBanco, public ::testing::WithParamInterface<CasoModo> {
   protected:
    // Presses that must change nothing: the greyed rows, the gaps, above the first
    // button, and just beside the choosable ones.
    void pulsacionesIgnoradas() {
        s.clic(320, FILA_Y[0]);
        s.clic(320, FILA_Y[1], 3);
        s.clic(320, 199);
        s.clic(320, 249);
        s.clic(320, 150);
        s.clic(199, FILA_Y[2]);
        s.clic(440, FILA_Y[3]);
        EXPECT_FALSE(dice("modo", CALMA_MS)) << p.salida();
        EXPECT_EQ(s.tamanoVentana(), (std::pair{640, 480}));
    }
    // The driver paints the whole new screen white once the dialog returns.
    void compruebaModo(int ancho, int alto) {
        EXPECT_TRUE(dice("modo " + std::to_string(ancho) + " x " + std::to_string(alto))) << p.salida();
        EXPECT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair{ancho, alto}; }, PLAZO_MS));
        EXPECT_TRUE(esperaPixel(s, ancho - 1, alto - 1, Rgb{255, 255, 255}, PLAZO_MS));
    }
};

TEST_P(Resolucion, IgnoraLasFilasGrisesYLosHuecosYPoneElModoElegido) {
    ABRE({"resolucion"});
    pulsacionesIgnoradas();
    const CasoModo& c = GetParam();
    s.clic(c.fila == 2 ? 439 : 200, FILA_Y[c.fila]);
    compruebaModo(c.ancho, c.alto);
}

INSTANTIATE_TEST_SUITE_P(Modos, Resolucion,
                         ::testing::Values(CasoModo{2, 640, 480}, CasoModo{3, 800, 600},
                                           CasoModo{4, 1024, 768}, CasoModo{5, 1280, 1024}),
                         [](const auto& i) { return std::to_string(i.param.ancho) + "x" + std::to_string(i.param.alto); });

// A screen of 1024 x 768 cannot show 1280 x 1024: its row is greyed as the two
// smallest are and takes no press (a mode offered never fails); the others open.
class PantallaPequena : public ConBanco {
   protected:
    PantallaPequena() : ConBanco(1024, 768) {}
};

TEST_F(PantallaPequena, UnModoQueNoCabeNoSeOfreceYLosDemasSiguen) {
    ABRE({"resolucion"});
    // The top edge of the last row: stippled (face grey where x + y is odd), as on
    // the greyed rows; white on the offered ones.
    const int arriba = FILA_Y[5] - 9;
    EXPECT_TRUE(esperaPixel(s, 201, arriba, rgbColor(153, 153, 153), PLAZO_MS)) << "la fila de 1280 x 1024 no está gris";
    EXPECT_EQ(s.pixel(202, arriba), rgbColor(255, 255, 255));
    EXPECT_EQ(s.pixel(201, FILA_Y[4] - 9), rgbColor(255, 255, 255)) << "la de 1024 x 768 sí se ofrece";
    s.clic(320, FILA_Y[5]);
    EXPECT_FALSE(dice("modo", CALMA_MS)) << p.salida();
    EXPECT_EQ(s.tamanoVentana(), (std::pair{640, 480}));
    s.clic(320, FILA_Y[4]);
    EXPECT_TRUE(dice("modo 1024 x 768")) << p.salida();
    EXPECT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair{1024, 768}; }, PLAZO_MS));
}

}  // namespace
}  // namespace e2e
