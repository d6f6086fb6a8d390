// The window's size as desktops hand it out: smaller than the picture (a bare
// server, a tiling manager), given back at an older size after fullscreen, a mode
// that a window could not reach, a scale asked for that does not fit, and a
// window minimised with a button held.
#include "ayuda_ejercicios.h"
#include "escritorio.h"

#include <algorithm>

namespace e2e {
namespace {

Rgb blancoTitulo() { return rgbColor(255, 255, 255, paletaTitulo()); }

void redimensiona(Servidor& s, Window w, int ancho, int alto) {
    XResizeWindow(s.x(), w, static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
    XSync(s.x(), False);
}

// ------------------------------------------------------------------ smaller than the picture

struct CasoPequena {
    int ancho, alto;
};
void PrintTo(const CasoPequena& c, std::ostream* o) { *o << c.ancho << "x" << c.alto; }

class VentanaPequena : public ConPrograma, public ::testing::WithParamInterface<CasoPequena> {};

// With no window manager the window is made smaller than the picture. The program
// asks for the mode's size once; kept smaller all the same, it shows the picture
// at 1x from the window's top-left corner, cut at the edges, black beside it, and
// takes presses at that place.
TEST_P(VentanaPequena, MuestraLaImagenDesdeLaEsquinaYLaPulsacionVaAlMismoSitio) {
    const int W = GetParam().ancho, H = GetParam().alto;
    ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo());
    const Window w = ventanaCliente(s.x());
    ASSERT_NE(w, 0u);
    redimensiona(s, w, W, H);
    EXPECT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(std::max(W, 640), std::max(H, 480)); },
                          PLAZO_MS))
        << "no pide el tamaño del modo";
    ASSERT_TRUE(p.vivo()) << "termina con " << p.esperaFin(0).value_or(-1);
    redimensiona(s, w, W, H);
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(W, H); }, PLAZO_MS));
    EXPECT_FALSE(esperaQue([&] { return s.tamanoVentana() != std::pair(W, H); }, CALMA_MS))
        << "pide otra vez el tamaño que el escritorio no le da";
    const Rect visto{0, 0, std::min(W, 640), std::min(H, 480)};
    EXPECT_TRUE(esperaRegion(s, 0, 0, imagenTitulo().recorte(visto), PLAZO_MS, {zonaPuntero(ESQUINA_X, ESQUINA_Y)}))
        << "la imagen no está desde la esquina: " << vuelca(s.pantalla(), "pequena");
    if (W > 640) {
        const Imagen margen = s.pantalla({640, 0, W - 640, H});
        EXPECT_EQ(std::count(margen.px.begin(), margen.px.end(), Rgb{0, 0, 0}),
                  static_cast<long>(margen.px.size()));
    }
    ASSERT_TRUE(p.vivo());
    if (W < 640 || H < 240) return;  // the dialog's rows lie beyond the window
    // The title away, then "640 x 480": the dialog's own title bar where the picture
    // puts it, and the main screen after the press on that row.
    ASSERT_NO_FATAL_FAILURE(aDialogoDeResolucion(p));
    s.clic(320, FILA_640);
    EXPECT_TRUE(esperaQue([&] { return s.pixel(20, 15) == enPantalla(BLANCO) && s.pixel(40, 40) == enPantalla(GRIS_OSCURO); },
                          PLAZO_MS))
        << vuelca(s.pantalla(), "principal");
    EXPECT_TRUE(p.vivo());
}

INSTANTIATE_TEST_SUITE_P(Tamanos, VentanaPequena, ::testing::Values(CasoPequena{200, 150}, CasoPequena{1000, 479}),
                         [](const ::testing::TestParamInfo<CasoPequena>& i) {
                             return std::to_string(i.param.ancho) + "x" + std::to_string(i.param.alto);
                         });

// ------------------------------------------------------------------ a scale that does not fit

// 3x of 640 x 480 is 1920 x 1440, more than a 1600 x 1200 desktop: 2x, and it says so.
class EscalaPedida : public ConPrograma {};

TEST_F(EscalaPedida, LaQueNoCabeBajaALaMayorQueCabeYLoDice) {
    ASSERT_TRUE(p.arranca({"--escala", "3"}));
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana().has_value(); }, PLAZO_MS));
    EXPECT_EQ(s.tamanoVentana(), std::pair(1280, 960));
    EXPECT_TRUE(esperaQue([&] { return !p.errores().empty(); }, PLAZO_MS));
    EXPECT_EQ(p.errores(), "prac5: la escala 3 no cabe en el escritorio con el modo 640 x 480; se usa la 2.\n");
    EXPECT_TRUE(p.vivo());
}

// ------------------------------------------------------------------ with a window manager

class ConOpenbox : public ConGestorDe<ConEjercicios> {
   protected:
    explicit ConOpenbox(int ancho = 1600, int alto = 1200) : ConGestorDe(ancho, alto) {}
};

// Fullscreen at 1280 x 1024 (entered in 640 x 480, whose 2x window is 1280 x 960),
// then left: the window is the mode's, whole, and the program goes on.
TEST_F(ConOpenbox, AlSalirDePantallaCompletaLaVentanaEsLaDelModo) {
    ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo());
    s.sincronizaPuntero(p, PLAZO_MS);
    s.tecla(XK_F11);
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(1600, 1200); }, PLAZO_MS));
    // The title at 2x from (160, 120); then the dialog's title bar; then 1280 x 1024
    // at 1x from (160, 88).
    ASSERT_TRUE(esperaPixel(s, 160 + 2 * 320, 120 + 2 * 140, imagenTitulo().en(320, 140), PLAZO_MS));
    s.clic(160 + 2 * 320, 120 + 2 * 240);
    ASSERT_TRUE(esperaPixel(s, 160 + 2 * 180, 120 + 2 * 155, blancoTitulo(), PLAZO_MS)) << vuelca(s.pantalla(), "dialogo");
    s.clic(160 + 2 * 320, 120 + 2 * FILA_1280);
    ASSERT_TRUE(esperaPixel(s, 160 + 20, 88 + 15, enPantalla(BLANCO), PLAZO_MS)) << vuelca(s.pantalla(), "principal");
    s.tecla(XK_F11);
    const Window w = ventanaCliente(s.x());
    EXPECT_TRUE(esperaQue(
        [&] {
            const auto t = s.tamanoVentana();
            return t && !aPantallaCompleta(s.x(), w) && t->first >= 1280 && t->second >= 1024;
        },
        PLAZO_MS))
        << "la ventana queda en " << s.tamanoVentana().value_or(std::pair(0, 0)).first << " x "
        << s.tamanoVentana().value_or(std::pair(0, 0)).second;
    EXPECT_TRUE(esperaPixel(s, 20, 15, enPantalla(BLANCO), PLAZO_MS)) << vuelca(s.pantalla(), "ventana");
    EXPECT_TRUE(esperaPixel(s, 1280 - 72 + 4, 1024 - 22, enPantalla(GRIS_CARA), PLAZO_MS))
        << "el botón Autores queda fuera: " << vuelca(s.pantalla(), "ventana");
    EXPECT_FALSE(esperaQue([&] { return !p.vivo(); }, CALMA_MS));
}

class PantallaJusta : public ConOpenbox {
   protected:
    PantallaJusta() : ConOpenbox(1024, 768) {}
};

// On a 1024 x 768 screen a 1024 x 768 window's frame would put its title bar or
// its bottom row out of reach: the mode is shown fullscreen, at 1x.
TEST_F(PantallaJusta, UnModoQueNoCabeConSuMarcoSeMuestraAPantallaCompleta) {
    ASSERT_NO_FATAL_FAILURE(arrancaEnModo(p, {}, FILA_1024));
    const Window w = ventanaCliente(s.x());
    EXPECT_TRUE(esperaQue([&] { return aPantallaCompleta(s.x(), w) && s.tamanoVentana() == std::pair(1024, 768); },
                          PLAZO_MS))
        << vuelca(s.pantallaRaiz({0, 0, 1024, 768}), "pantalla");
    EXPECT_EQ(s.origen(), std::pair(0, 0));
    EXPECT_TRUE(esperaPixel(s, 20, 15, enPantalla(BLANCO), PLAZO_MS));
    EXPECT_TRUE(p.vivo());
}

// ------------------------------------------------------------------ minimised

// Top of the vertical thumb in 640 x 480: the one white pixel down the track's
// left column (-1 when not seen).
int pulgar(const Servidor& s) {
    const Imagen col = s.pantalla({585, 56, 1, 352});
    for (int y = 0; y < col.alto; ++y)
        if (col.en(0, y) == enPantalla(BLANCO)) return 56 + y;
    return -1;
}

// The down arrow held, the window minimised, the button released where the
// program cannot see it, the window restored: the view no longer scrolls.
TEST_F(ConOpenbox, MinimizadaConUnaFlechaPulsadaDejaDeDesplazar) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    const int arriba = pulgar(s);
    ASSERT_GE(arriba, 56);
    s.mueve(592, 416);
    s.pulsa(1);
    ASSERT_TRUE(esperaQue([&] { return pulgar(s) > arriba; }, PLAZO_MS)) << "la flecha no desplaza";
    const Window w = ventanaCliente(s.x());
    XIconifyWindow(s.x(), w, DefaultScreen(s.x()));
    XSync(s.x(), False);
    ASSERT_TRUE(esperaQue([&] { return !visible(s.x(), w); }, PLAZO_MS)) << "no se minimiza";
    s.suelta(1);
    XMapRaised(s.x(), w);
    XSync(s.x(), False);
    ASSERT_TRUE(esperaQue([&] { return visible(s.x(), w); }, PLAZO_MS)) << "no vuelve";
    aparcaPuntero(s);
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS)) << "el programa no atiende tras volver";
    // On a loaded machine the screen was once read before the restored window's
    // picture was back on it: the thumb is waited for first.
    ASSERT_TRUE(esperaQue([&] { return pulgar(s) >= 0; }, PLAZO_MS)) << "no se ve el pulgar tras volver";
    const int tras = pulgar(s);
    ASSERT_GT(tras, arriba);
    ASSERT_LT(tras, 56 + 352 - 32) << "el pulgar llegó al final: la prueba no dice nada";
    EXPECT_FALSE(esperaQue([&] { return pulgar(s) != tras; }, CALMA_MS)) << "sigue desplazando sin botón";
    EXPECT_TRUE(p.vivo());
}

}  // namespace
}  // namespace e2e
