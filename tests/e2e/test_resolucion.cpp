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

// A screen of 1024 x 768 cannot show 1280 x 1024: the failure box, then another
// choice that works.
class PantallaPequena : public ConBanco {
   protected:
    PantallaPequena() : ConBanco(1024, 768) {}
};

// The failure box: at (240, 190), 159 wide; its message takes three lines, so its
// bottom edge is at 304 and "Vale" takes presses from rows 274 to 294.
constexpr int CAJA_X = 240, CAJA_Y = 190, CAJA_W = 159, CAJA_Y2 = 304;
// A pixel of the gap between the first two rows of the dialog, face grey, that the
// box's title bar covers in white.
constexpr int HUECO_X = 250, HUECO_Y = 199;

// Rows of the box's client area that hold black text pixels, by text line.
std::vector<bool> lineasConTexto(const Imagen& pantalla) {
    std::vector<bool> r;
    const Rgb negro = rgbColor(0, 0, 0);
    for (int linea = 0; linea < 3; ++linea) {
        bool hay = false;
        for (int y = CAJA_Y + 28 + 16 * linea; y < CAJA_Y + 44 + 16 * linea; ++y)
            for (int x = CAJA_X + 8; x < CAJA_X + CAJA_W - 7; ++x) hay = hay || pantalla.en(x, y) == negro;
        r.push_back(hay);
    }
    return r;
}

TEST_F(PantallaPequena, UnModoRechazadoMuestraSuErrorYDejaElegirOtro) {
    ABRE({"resolucion"});
    s.clic(320, FILA_Y[5]);
    // The box: white title bar, three lines of text (its bottom corner at 304 leaves
    // no room for a fourth), then the button.
    ASSERT_TRUE(esperaPixel(s, HUECO_X, HUECO_Y, Rgb{255, 255, 255}, PLAZO_MS)) << "no aparece la caja";
    ASSERT_TRUE(esperaPixel(s, CAJA_X, CAJA_Y2, rgbColor(51, 51, 51), PLAZO_MS));
    esperaQuieta();
    EXPECT_EQ(lineasConTexto(s.pantalla()), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(dice("modo", CALMA_MS));
    EXPECT_EQ(s.tamanoVentana(), (std::pair{640, 480}));

    s.clic(CAJA_X + 79, CAJA_Y2 - 12);  // "Vale"
    EXPECT_TRUE(esperaPixel(s, HUECO_X, HUECO_Y, rgbColor(153, 153, 153), PLAZO_MS)) << "la caja no se va";
    s.clic(320, FILA_Y[2]);
    EXPECT_TRUE(dice("modo 640 x 480")) << p.salida();
}

}  // namespace
}  // namespace e2e
