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
constexpr int FILA_X = 320;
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

// The window read back against the picture at its place: `logica` at the place's
// factor and corner, black around it.
comparacion::Resultado enSuLugar(const Imagen& leida, const Imagen& logica, Lugar l) {
    return compara(leida, enVentana(logica, l.k, l.x, l.y, leida.ancho, leida.alto));
}

class Completa : public ConPrograma, public ::testing::WithParamInterface<CasoCompleta> {
   protected:
    void SetUp() override {
        ConPrograma::SetUp();
        if (GetParam().conGestor) {
            gestor = std::make_unique<Gestor>(s);
            ASSERT_TRUE(gestor->listo()) << "openbox no arranca";
        }
    }
    // The program ends before its window manager does.
    void TearDown() override { p.mata(); }
    // Waits until the window has that size, then until the program has handled all
    // that came before (the window manager's changes too); the size it then has,
    // which is what it lays the picture out for.
    std::pair<int, int> tamanoQuieto(std::pair<int, int> esperado) {
        esperaQue([&] { return s.tamanoVentana() == esperado; }, PLAZO_MS);
        EXPECT_TRUE(esperaAtendido(s, p, PLAZO_MS)) << "el programa no atiende";
        return s.tamanoVentana().value_or(std::pair(-1, -1));
    }
    // Waits until the window shows the picture at its place l; unless the place is
    // fixed, the place for the window's size as it then is (the program has handled
    // all that came before).
    ::testing::AssertionResult esperaEnSuLugar(const Imagen& im, Lugar& l, bool fijo = false) {
        EXPECT_TRUE(esperaAtendido(s, p, PLAZO_MS)) << "el programa no atiende";
        comparacion::Resultado r = comparacion::tamanosDistintos(0, 0, im.ancho, im.alto);
        esperaQue(
            [&] {
                const auto t = s.tamanoVentana();
                if (!t) return false;
                if (!fijo) l = lugarEn(t->first, t->second, im.ancho, im.alto);
                return (r = enSuLugar(s.pantalla(), im, l)).iguales();
            },
            PLAZO_MS);
        return comparacion::comoAsercion(r) << " (factor " << l.k << " en (" << l.x << ", " << l.y << "))";
    }
    void clicEn(Lugar l, int x, int y) { s.clic(l.x + x * l.k + l.k / 2, l.y + y * l.k + l.k / 2); }
    // The window shows the picture at its place: the program's own capture of the
    // screen, block for block, on black.
    void compruebaLugar(Lugar& l, int w, int h, const std::string& captura, bool fijo = false) {
        s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
        ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / captura, PLAZO_MS)) << "no se guarda " << captura;
        const Imagen pantalla = leePcx(p.carpeta() / captura).comoPantalla();
        ASSERT_EQ(pantalla.ancho, w);
        ASSERT_EQ(pantalla.alto, h);
        EXPECT_TRUE(esperaEnSuLugar(pantalla, l, fijo)) << "; ventana en " << vuelca(s.pantalla(), "completa");
    }

    std::unique_ptr<Gestor> gestor;
};

TEST_P(Completa, LaImagenVaDondeEstaLaVentanaYSalirSeAlcanza) {
    const CasoCompleta& c = GetParam();
    ASSERT_TRUE(p.arranca(c.alEmpezar ? std::vector<std::string>{"--pantalla-completa"} : std::vector<std::string>{}));
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana().has_value(); }, PLAZO_MS)) << "no hay ventana";
    // A window manager gives a window started fullscreen the whole screen.
    if (c.alEmpezar && c.conGestor) tamanoQuieto({s.ancho(), s.alto()});
    // The title, a click on it, the mode: each where the window shows it.
    Lugar l;
    ASSERT_TRUE(esperaEnSuLugar(imagenTitulo(), l))
        << "; el título no está en su lugar; ventana en " << vuelca(s.pantalla(), "titulo");
    s.sincronizaPuntero(p, PLAZO_MS);
    clicEn(l, 320, 240);
    ASSERT_TRUE(esperaQue([&] { return !enSuLugar(s.pantalla(), imagenTitulo(), l).iguales(); }, PLAZO_MS));
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    clicEn(l, FILA_X, c.fila);
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    if (!c.alEmpezar) {
        ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(c.ancho, c.alto); }, PLAZO_MS));
        s.sincronizaPuntero(p, PLAZO_MS);
        s.tecla(XK_F11);
        ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    }
    if (c.conGestor) {
        EXPECT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(s.ancho(), s.alto()); }, PLAZO_MS))
            << "el gestor no da a la ventana la pantalla entera";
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
    s.sincronizaPuntero(p, PLAZO_MS);
    s.clic(320, 240);
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    s.clic(FILA_X, c.fila);
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(c.ancho, c.alto); }, PLAZO_MS));
    s.sincronizaPuntero(p, PLAZO_MS);
    s.tecla(XK_F11);
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    tamanoQuieto(c.conGestor ? std::pair(s.ancho(), s.alto()) : std::pair(c.ancho, c.alto));
    s.sincronizaPuntero(p, PLAZO_MS);
    s.combinacion({XK_Alt_L, XK_Return});
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    EXPECT_EQ(tamanoQuieto({c.ancho, c.alto}), std::pair(c.ancho, c.alto));
    Lugar unoAUno;
    ASSERT_NO_FATAL_FAILURE(compruebaLugar(unoAUno, c.ancho, c.alto, "capt0000.pcx", true));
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
