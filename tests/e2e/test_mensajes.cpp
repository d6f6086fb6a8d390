// The message box and the yes/no box on a real screen: which presses count, the
// pressed look until the release, and the covered area put back.
#include "sesion.h"

namespace e2e {
namespace {

// Where the driver opens them (centred in 640 x 480) and what follows from their
// texts: "Las esquinas deben ser opuestas." takes two lines, "¿Está seguro?" one.
constexpr int CX = 320;
constexpr int MENSAJE_Y2 = 190 + 98;
constexpr int PREGUNTA_Y2 = 210 + 82;

// X buttons: 1 left, 3 right; both count.
class Mensaje : public ConBanco, public ::testing::WithParamInterface<int> {};

TEST_P(Mensaje, SoloLaPulsacionSobreValeCuentaYCierraTrasSoltar) {
    ABRE({"mensaje"});
    const int boton = GetParam();
    // Ignored: the top 4 rows of "Vale", the box's text, the background.
    s.clic(CX, MENSAJE_Y2 - 33, boton);
    s.clic(CX, MENSAJE_Y2 - 60, boton);
    s.clic(100, 100, boton);
    EXPECT_FALSE(dice("cerrado", CALMA_MS)) << "cerró con una pulsación fuera de Vale";

    // Its bottom row counts; "Vale" shows pressed and the box stays while held.
    pulsaEn(CX + 40, MENSAJE_Y2 - 10, boton);
    EXPECT_TRUE(esperaPixel(s, CX - 38, MENSAJE_Y2 - 32, rgbColor(102, 102, 102), PLAZO_MS))
        << "Vale no se ve pulsado";
    EXPECT_FALSE(dice("cerrado", CALMA_MS)) << "cerró sin esperar a que se soltara";
    s.suelta(boton);
    EXPECT_TRUE(dice("cerrado"));
    EXPECT_TRUE(restaurada(CX + 40, MENSAJE_Y2 - 10)) << "no repone lo que tapaba";
}

INSTANTIATE_TEST_SUITE_P(Botones, Mensaje, ::testing::Values(1, 3),
                         [](const auto& i) { return i.param == 1 ? "Izquierdo" : "Derecho"; });

struct CasoPregunta {
    const char* nombre;
    int x, boton;
    const char* respuesta;
    friend void PrintTo(const CasoPregunta& c, std::ostream* os) {
        *os << c.nombre << ": x " << c.x << ", button " << c.boton << " -> " << c.respuesta;
    }
};

class Pregunta : public ConBanco, public ::testing::WithParamInterface<CasoPregunta> {};

TEST_P(Pregunta, DevuelveElBotonPulsadoIgnorandoElHueco) {
    ABRE({"pregunta"});
    const CasoPregunta& c = GetParam();
    s.clic(CX, PREGUNTA_Y2 - 20, c.boton);  // the gap between the buttons
    s.clic(CX - 40, PREGUNTA_Y2 - 32, c.boton);  // the top rows of "Sí"
    EXPECT_FALSE(dice("respuesta", CALMA_MS));
    s.clic(c.x, PREGUNTA_Y2 - 20, c.boton);
    EXPECT_TRUE(dice(std::string("respuesta ") + c.respuesta)) << p.salida();
    EXPECT_TRUE(restaurada(c.x, PREGUNTA_Y2 - 20));
}

INSTANTIATE_TEST_SUITE_P(Casos, Pregunta,
                         ::testing::Values(CasoPregunta{"SiIzquierdo", CX - 72, 1, "1"},
                                           CasoPregunta{"SiDerecho", CX - 8, 3, "1"},
                                           CasoPregunta{"NoIzquierdo", CX + 8, 1, "0"},
                                           CasoPregunta{"NoDerecho", CX + 72, 3, "0"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace e2e
