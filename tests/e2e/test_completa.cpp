// Fullscreen with and without a window manager: F11 in 640 x 480 and 1024 x 768,
// and the option at start. A bare X server carries out no fullscreen request, a
// window manager gives the window the whole screen; either way the picture is laid
// out for the window the X server really has (largest whole factor, centred, on
// black), every part of the main screen (menu buttons, scroll bars, the view's
// frame) shows where a click reaches it, and a click on "Salir" opens its box.
#include <memory>

#include "sesion.h"
#include "escritorio.h"

namespace e2e {
namespace {

// Rows of the resolution dialog (always 640 x 480) and the main screen's buttons.
constexpr int FILA_640 = 236, FILA_1024 = 286, FILA_X = 320;
constexpr int SALIR_X = 184, SALIR_DESDE_ABAJO = 22;
// "Sí" of the box "¿Está seguro?", from the screen's centre.
constexpr int SI_DX = -40, SI_DY = 32;

struct CasoCompleta {
    const char* nombre;
    bool conGestor;
    bool alEmpezar;  // --pantalla-completa instead of F11
    int fila, ancho, alto;
};
void PrintTo(const CasoCompleta& c, std::ostream* os) { *os << c.nombre; }

// Where the picture of a w x h mode sits in a W x H window: the largest whole
// factor that fits, centred; in a smaller window, 1x from the top-left corner.
struct Lugar {
    int k = 1, x = 0, y = 0;
};
Lugar lugarEn(int W, int H, int w, int h) {
    Lugar l;
    if (W < w || H < h) return l;
    l.k = std::min(W / w, H / h);
    l.x = (W - w * l.k) / 2;
    l.y = (H - h * l.k) / 2;
    return l;
}

// Picture pixels of `logica` that are not exact k x k blocks of the window read
// back at the place, plus window pixels outside the picture that are not black.
int fallosDeLugar(const Imagen& leida, const Imagen& logica, Lugar l) {
    if (leida.ancho < l.x + logica.ancho * l.k || leida.alto < l.y + logica.alto * l.k) return -1;
    int fallos = 0;
    for (int y = 0; y < logica.alto; ++y)
        for (int x = 0; x < logica.ancho; ++x) {
            const Rgb c = logica.en(x, y);
            bool igual = true;
            for (int dy = 0; dy < l.k && igual; ++dy)
                for (int dx = 0; dx < l.k && igual; ++dx)
                    igual = leida.en(l.x + x * l.k + dx, l.y + y * l.k + dy) == c;
            fallos += !igual;
        }
    for (int y = 0; y < leida.alto; ++y)
        for (int x = 0; x < leida.ancho; ++x) {
            const bool dentro = x >= l.x && x < l.x + logica.ancho * l.k && y >= l.y && y < l.y + logica.alto * l.k;
            fallos += !dentro && !(leida.en(x, y) == Rgb{0, 0, 0});
        }
    return fallos;
}

class Completa : public ::testing::TestWithParam<CasoCompleta> {
   protected:
    void SetUp() override {
        ASSERT_TRUE(s.listo()) << "no arranca Xvfb";
        if (GetParam().conGestor) {
            gestor = std::make_unique<Gestor>(s);
            ASSERT_TRUE(gestor->listo()) << "openbox no arranca";
        }
    }
    void TearDown() override { p.mata(); }
    // The window's size as the X server has it, once it has kept it a while.
    std::pair<int, int> tamanoQuieto() {
        std::pair<int, int> antes{-1, -1};
        esperaQue(
            [&] {
                esperaQue([] { return false; }, 100);
                const auto t = s.tamanoVentana();
                const bool igual = t && *t == antes;
                if (t) antes = *t;
                return igual;
            },
            PLAZO_MS);
        return antes;
    }
    Lugar lugarDelModo(int w, int h) {
        const auto [W, H] = tamanoQuieto();
        return lugarEn(W, H, w, h);
    }
    void clicEn(Lugar l, int x, int y) { s.clic(l.x + x * l.k + l.k / 2, l.y + y * l.k + l.k / 2); }
    // The window shows the picture at its place: the program's own capture of the
    // screen, block for block, on black.
    void compruebaLugar(Lugar l, int w, int h, const std::string& captura) {
        s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
        ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / captura, PLAZO_MS)) << "no se guarda " << captura;
        const Imagen pantalla = leePcx(p.carpeta() / captura).comoPantalla();
        ASSERT_EQ(pantalla.ancho, w);
        ASSERT_EQ(pantalla.alto, h);
        int fallos = -1;
        const bool bien = esperaQue([&] { return (fallos = fallosDeLugar(s.pantalla(), pantalla, l)) == 0; }, PLAZO_MS);
        EXPECT_TRUE(bien) << fallos << " píxeles fuera de su lugar (factor " << l.k << " en (" << l.x << ", " << l.y
                          << ")); ventana en " << vuelca(s.pantalla(), "completa");
    }

    Servidor s{1600, 1200};
    std::unique_ptr<Gestor> gestor;
    Programa p{&s};
};

TEST_P(Completa, LaImagenVaDondeEstaLaVentanaYSalirSeAlcanza) {
    const CasoCompleta& c = GetParam();
    ASSERT_TRUE(p.arranca(c.alEmpezar ? std::vector<std::string>{"--pantalla-completa"} : std::vector<std::string>{}));
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana().has_value(); }, PLAZO_MS)) << "no hay ventana";
    // The title, a click on it, the mode: each where the window shows it.
    Lugar l = lugarDelModo(640, 480);
    ASSERT_TRUE(esperaQue([&] { return fallosDeLugar(s.pantalla(), imagenTitulo(), l) == 0; }, PLAZO_MS))
        << "el título no está en su lugar; ventana en " << vuelca(s.pantalla(), "titulo");
    s.sincronizaPuntero(PLAZO_MS);
    clicEn(l, 320, 240);
    ASSERT_TRUE(esperaQue([&] { return fallosDeLugar(s.pantalla(), imagenTitulo(), l) != 0; }, PLAZO_MS));
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    clicEn(l, FILA_X, c.fila);
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    if (!c.alEmpezar) {
        ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(c.ancho, c.alto); }, PLAZO_MS));
        s.sincronizaPuntero(PLAZO_MS);
        s.tecla(XK_F11);
        ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    }
    l = lugarDelModo(c.ancho, c.alto);
    if (c.conGestor) {
        EXPECT_EQ(tamanoQuieto(), std::pair(s.ancho(), s.alto())) << "el gestor no da a la ventana la pantalla entera";
    }
    ASSERT_NO_FATAL_FAILURE(compruebaLugar(l, c.ancho, c.alto, "capt0000.pcx"));

    // A click on "Salir" opens its box, and "Sí" ends the program.
    clicEn(l, SALIR_X, c.alto - SALIR_DESDE_ABAJO);
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    clicEn(l, c.ancho / 2 + SI_DX, c.alto / 2 + SI_DY);
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0) << "el clic en «Salir» no llega a su caja";
}

// F11, then Alt+Enter, give the window back at the mode's size with the picture
// at 1x.
class CompletaYVuelta : public Completa {};

TEST_P(CompletaYVuelta, F11YAltIntroDevuelvenLaVentanaDelModo) {
    const CasoCompleta& c = GetParam();
    ASSERT_TRUE(p.arranca());
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana().has_value(); }, PLAZO_MS)) << "no hay ventana";
    ASSERT_TRUE(esperaTitulo(s));
    s.sincronizaPuntero(PLAZO_MS);
    s.clic(320, 240);
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    s.clic(FILA_X, c.fila);
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(c.ancho, c.alto); }, PLAZO_MS));
    s.sincronizaPuntero(PLAZO_MS);
    s.tecla(XK_F11);
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    tamanoQuieto();
    s.sincronizaPuntero(PLAZO_MS);
    s.combinacion({XK_Alt_L, XK_Return});
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    EXPECT_EQ(tamanoQuieto(), std::pair(c.ancho, c.alto));
    ASSERT_NO_FATAL_FAILURE(compruebaLugar(Lugar{}, c.ancho, c.alto, "capt0000.pcx"));
}

INSTANTIATE_TEST_SUITE_P(
    Modos, Completa,
    ::testing::Values(CasoCompleta{"SinGestor640", false, false, FILA_640, 640, 480},
                      CasoCompleta{"SinGestor1024", false, false, FILA_1024, 1024, 768},
                      CasoCompleta{"SinGestorAlEmpezar", false, true, FILA_640, 640, 480},
                      CasoCompleta{"ConGestor640", true, false, FILA_640, 640, 480},
                      CasoCompleta{"ConGestor1024", true, false, FILA_1024, 1024, 768},
                      CasoCompleta{"ConGestorAlEmpezar", true, true, FILA_640, 640, 480}),
    [](const auto& i) { return std::string(i.param.nombre); });

INSTANTIATE_TEST_SUITE_P(Modos, CompletaYVuelta,
                         ::testing::Values(CasoCompleta{"SinGestor640", false, false, FILA_640, 640, 480},
                                           CasoCompleta{"SinGestor1024", false, false, FILA_1024, 1024, 768},
                                           CasoCompleta{"ConGestor640", true, false, FILA_640, 640, 480},
                                           CasoCompleta{"ConGestor1024", true, false, FILA_1024, 1024, 768}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace e2e
