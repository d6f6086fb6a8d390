// Start-up of the real program: the title screen, the fatal start-up errors and a
// quiet normal run.
#include "sesion.h"

namespace e2e {
namespace {

class Arranque : public ConPrograma {};

// The title stays: the program waits there for the click.
TEST_F(Arranque, MuestraElTituloConLaPaletaDeSuArchivo) {
    arrancaHastaTitulo();
    EXPECT_TRUE(esperaReposo(p, PLAZO_MS)) << "no se queda esperando en el título";
    EXPECT_TRUE(p.vivo());
}

TEST_F(Arranque, SinArchivoDeFuenteTerminaConSuMensajeY127) {
    p.quita("MAC_OS.fnt");
    ASSERT_TRUE(p.arranca());
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 127);
    EXPECT_EQ(p.salida(), "\nOcurrió un error: Error cargando archivo de fuente MAC_OS.fnt\n\n");
}

// A normal run, ended by the emergency keys, writes nothing at all: no sound
// library noise on standard error, nothing on standard output.
TEST_F(Arranque, UnaEjecucionNormalNoEscribeNada) {
    arrancaHastaTitulo();
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
    EXPECT_EQ(p.salida(), "");
    EXPECT_EQ(p.errores(), "");
}

// The click on the title is taken: the program goes past the title screen to what
// follows it and waits there, still running; the emergency keys then end it
// normally.
TEST_F(Arranque, ElClicEnElTituloLoDejaAtras) {
    arrancaHastaTitulo();
    s.clic(320, 240);
    aparcaPuntero(s);
    bool siguio = esperaQue(
        [&] {
            if (!p.vivo()) return true;
            Imagen ahora = s.pantalla({0, 0, 640, 480});
            return diferencias(ahora, imagenTitulo(), {zonaPuntero(ESQUINA_X, ESQUINA_Y)}) > 0;
        },
        PLAZO_MS);
    EXPECT_TRUE(siguio) << "el título sigue en pantalla tras el clic";
    EXPECT_TRUE(esperaReposo(p, PLAZO_MS)) << "no se queda esperando tras el título";
    ASSERT_TRUE(p.vivo()) << "terminó tras el título (código " << p.esperaFin(0).value_or(-1) << ")";
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

// Without a usable display the program cannot start: a clear message on
// standard output in the program's error format, naming what failed, and the
// fatal error code. SDL's drivers that show nothing are no display either: a run
// on them would go on for ever with no window.
struct SinPantallaCaso {
    const char* nombre;
    bool conServidorMuerto;
    const char* controlador;  // SDL_VIDEODRIVER, or none
    const char* dice;         // what the message names
    friend void PrintTo(const SinPantallaCaso& c, std::ostream* os) { *os << c.nombre; }
};

class SinPantalla : public ::testing::TestWithParam<SinPantallaCaso> {};

TEST_P(SinPantalla, TerminaCon127YUnMensajeClaro) {
    std::optional<Servidor> muerto;
    std::string display;
    if (GetParam().conServidorMuerto) {
        // A display that existed a moment ago and is gone now.
        muerto.emplace(640, 480);
        ASSERT_TRUE(muerto->listo());
        display = muerto->nombre();
        muerto.reset();
    }
    Programa p(nullptr);
    if (!display.empty()) p.fijaPantalla(display);
    if (GetParam().controlador) p.fijaEntorno(std::string("SDL_VIDEODRIVER=") + GetParam().controlador);
    ASSERT_TRUE(p.arranca());
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 127);
    std::string salida = p.salida();
    const std::string inicio = "\nOcurrió un error: ";
    ASSERT_GT(salida.size(), inicio.size() + 2) << salida;
    EXPECT_EQ(salida.substr(0, inicio.size()), inicio) << salida;
    EXPECT_EQ(salida.substr(salida.size() - 2), "\n\n") << salida;
    EXPECT_NE(salida.find("pantalla"), std::string::npos) << salida;
    std::string dice = GetParam().dice;
    if (const auto n = dice.find("%s"); n != std::string::npos) dice.replace(n, 2, display);
    EXPECT_NE(salida.find(dice), std::string::npos) << salida;
    EXPECT_EQ(p.errores(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SinPantalla,
    ::testing::Values(
        SinPantallaCaso{"SinDisplay", false, nullptr, "no hay sesión gráfica: ni WAYLAND_DISPLAY ni DISPLAY tienen valor"},
        SinPantallaCaso{"ServidorMuerto", true, nullptr, "no se puede abrir la pantalla X «%s» (variable DISPLAY)"},
        SinPantallaCaso{"Dummy", false, "dummy",
                        "el controlador de vídeo «dummy» pedido en SDL_VIDEODRIVER no muestra ninguna ventana"},
        SinPantallaCaso{"Offscreen", false, "offscreen", "«offscreen» pedido en SDL_VIDEODRIVER no muestra"},
        SinPantallaCaso{"DesconocidoNoArranca", false, "nada", "el controlador de vídeo «nada» pedido en SDL_VIDEODRIVER no arranca"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace e2e
