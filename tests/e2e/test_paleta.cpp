// The palette viewer and the authors box on a real screen.
#include "sesion.h"

namespace e2e {
namespace {

constexpr int CX = 320, CY = 240;

class Paleta : public ConBanco {};

TEST_F(Paleta, DevuelveElIndiceDeLaMuestraPulsadaIgnorandoElTitulo) {
    ABRE({"paleta"});
    s.clic(CX, CY - 85);  // the title bar
    EXPECT_FALSE(dice("indice", CALMA_MS));
    // Swatches sit 10 pixels apart from (240, 171) and the extra 4 lands inside one: (274, 195) is
    // row 2, column 3, so at 16 to a row the index is 2 * 16 + 3 = 35.
    s.clic(CX - 80 + 10 * 3 + 4, CY - 69 + 10 * 2 + 4, 3);  // row 2, column 3
    EXPECT_TRUE(dice("indice 35")) << p.salida();
    EXPECT_TRUE(restaurada(CX - 46, CY - 45));
}

// The animation: 190 x 68 at (cx - 95, cy - 23).
constexpr Rect ANIMACION{CX - 95, CY - 23, 190, 68};

class Autores : public ConBanco, public ::testing::WithParamInterface<int> {};

TEST_P(Autores, SeMueveYSeCierraAlPulsarSinEsperarASoltar) {
    ABRE({"autores"}, false);
    const Imagen primera = s.pantalla(ANIMACION);
    EXPECT_TRUE(esperaCambio(s, ANIMACION.x, ANIMACION.y, primera, PLAZO_MS)) << "no se mueve";
    // A second baseline, taken after the first change, so that a single repaint does not pass for
    // continuous movement.
    const Imagen segunda = s.pantalla(ANIMACION);
    EXPECT_TRUE(esperaCambio(s, ANIMACION.x, ANIMACION.y, segunda, PLAZO_MS)) << "se para";

    // Well outside the animation, and still held while "cerrado" is awaited: a box that closed
    // only on release would time out here.
    pulsaEn(100, 400, GetParam());
    EXPECT_TRUE(dice("cerrado")) << "no se cierra con el botón pulsado";
    s.suelta(GetParam());
    EXPECT_TRUE(restaurada(100, 400));
}

INSTANTIATE_TEST_SUITE_P(Botones, Autores, ::testing::Values(1, 3),
                         [](const auto& i) { return i.param == 1 ? "Izquierdo" : "Derecho"; });

}  // namespace
}  // namespace e2e
