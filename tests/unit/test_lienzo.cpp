// The world canvas's grid and labels, the view, the thumbs and the scroll steps.
#include <allegro.h>
#include <gtest/gtest.h>

#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "canvas/trazos.h"
#include "shell/principal.h"
#include "sin_pantalla.h"

using prueba::indice;

namespace {

class Lienzo : public prueba::ConVista {
   protected:
    void SetUp() override {
        prueba::ConVista::SetUp();
        // Solid glyph cells make a label's extent easy to check.
        vista.fuente = prueba::fuenteBloques();
    }
    void modo(int w, int h) {
        prueba::iniciaSinPantalla(w, h);
        prueba::usaPaletaTrabajo();
    }
};

// Number of label cells (8 x 16 blocks) that start at (x, y): the label's width / 8.
int celdasEn(const EstadoVista& vista, int x, int y) {
    const int g = indice(GRIS_OSCURO);
    int n = 0;
    // A cell is solid: its second row (not on a grid line) is grid colour across.
    while (getpixel(vista.lienzo, x + 8 * n + 3, y + 7) == g && getpixel(vista.lienzo, x + 8 * n + 1, y + 9) == g)
        ++n;
    return n;
}

TEST_F(Lienzo, RejillaCadaCincuentaPixelesEnGrisOscuro) {
    redibujaLienzo(vista);
    const int g = indice(GRIS_OSCURO);
    for (int i : {0, 50, 1950, 2000}) {
        EXPECT_EQ(getpixel(vista.lienzo, 2047, i), g) << "horizontal line at y=" << i;
        EXPECT_EQ(getpixel(vista.lienzo, i, 2047), g) << "vertical line at x=" << i;
    }
    // Between lines and away from labels the canvas is background.
    EXPECT_EQ(getpixel(vista.lienzo, 75, 75), 0);
    EXPECT_EQ(getpixel(vista.lienzo, 2047, 2047), 0);
    EXPECT_EQ(getpixel(vista.lienzo, 2047, 2025), 0);
}

TEST_F(Lienzo, EtiquetasSoloEnLasLineasMultiplosDeQuinientos) {
    redibujaLienzo(vista);
    struct Caso {
        int x, y, celdas;
    } casos[] = {
        {0, 0, 1},      // the crossing at the origin: its x label, "0"
        {50, 0, 2},     // "50" along the top
        {1000, 0, 4},   // "1000"
        {0, 50, 2},     // "50" down the left edge
        {0, 450, 3},    // "450"
        {0, 500, 1},    // the crossing: the x label "0", not the y label "500"
        {0, 550, 3},    // the left edge goes on with "550"
        {500, 500, 3},  // crossing: "500" (x label)
        {2000, 1950, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "label at (" << c.x << ", " << c.y << ")");
        EXPECT_EQ(celdasEn(vista, c.x, c.y), c.celdas) << "label at (" << c.x << ", " << c.y << ")";
    }
    // No labels on the lines that are not multiples of 500.
    EXPECT_EQ(getpixel(vista.lienzo, 53, 103), 0);
    EXPECT_EQ(getpixel(vista.lienzo, 103, 53), 0);
}

TEST_F(Lienzo, MuestraVistaCopiaDesdeElDesplazamientoYEnmarca) {
    redibujaLienzo(vista);
    putpixel(vista.lienzo, 100, 200, 7);
    vista.x = 60;
    vista.y = 160;
    muestraVista(vista, screen);
    EXPECT_EQ(getpixel(screen, 40 + 40, 40 + 40), 7);
    EXPECT_EQ(getpixel(screen, 39, 39), indice(GRIS_MEDIO));
    EXPECT_EQ(getpixel(screen, 640 - 56, 480 - 56), indice(GRIS_MEDIO));
    EXPECT_EQ(getpixel(screen, 640 - 57, 480 - 57), getpixel(vista.lienzo, 60 + 544 - 1, 160 + 384 - 1));
    EXPECT_EQ(getpixel(screen, 640 - 55, 480 - 55), 0);  // nothing outside the frame
}

// Top-left corner of the raised thumb: white; the pixel before it is untouched (0).
void esperaPulgarVertical(int ty) {
    EXPECT_EQ(getpixel(screen, SCREEN_W - 55, ty), indice(BLANCO)) << "ty=" << ty;
    EXPECT_EQ(getpixel(screen, SCREEN_W - 55, ty - 1), 0) << "ty=" << ty;
    EXPECT_EQ(getpixel(screen, SCREEN_W - 40, ty + 15), indice(GRIS_OSCURO)) << "ty=" << ty;
}
void esperaPulgarHorizontal(int tx) {
    EXPECT_EQ(getpixel(screen, tx, SCREEN_H - 55), indice(BLANCO)) << "tx=" << tx;
    EXPECT_EQ(getpixel(screen, tx - 1, SCREEN_H - 55), 0) << "tx=" << tx;
}

TEST_F(Lienzo, PulgaresEnSusPosicionesEnLosCuatroModos) {
    const int modos[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
    for (auto& m : modos) {
        SCOPED_TRACE(::testing::Message() << m[0] << " x " << m[1]);
        modo(m[0], m[1]);
        vista.x = vista.y = 0;
        dibujaDeslizadores(vista, screen);
        esperaPulgarVertical(56);
        esperaPulgarHorizontal(56);
        modo(m[0], m[1]);
        vista.x = LIMITE_VISTA - m[0];
        vista.y = LIMITE_VISTA - m[1];
        dibujaDeslizadores(vista, screen);
        esperaPulgarVertical(m[1] - 88);
        esperaPulgarHorizontal(m[0] - 88);
    }
    modo(640, 480);
}

TEST_F(Lienzo, RedibujaCarrilBorraElPulgarYRehaceElBorde) {
    vista.y = 800;
    dibujaDeslizadores(vista, screen);
    redibujaCarril(Barra::vertical, screen);
    for (int y : {56, 200, 480 - 73}) {
        EXPECT_EQ(getpixel(screen, 640 - 55, y), indice(NEGRO));
        EXPECT_EQ(getpixel(screen, 640 - 54, y), indice(GRIS_OSCURO));
        EXPECT_EQ(getpixel(screen, 640 - 41, y), indice(GRIS_OSCURO));
        EXPECT_EQ(getpixel(screen, 640 - 40, y), indice(NEGRO));
    }
    EXPECT_EQ(getpixel(screen, 640 - 48, 480 - 72), 0);  // the arrow's rows are left alone
    redibujaCarril(Barra::horizontal, screen);
    EXPECT_EQ(getpixel(screen, 56, 480 - 55), indice(NEGRO));
    EXPECT_EQ(getpixel(screen, 300, 480 - 47), indice(GRIS_OSCURO));
    EXPECT_EQ(getpixel(screen, 640 - 73, 480 - 40), indice(NEGRO));
    EXPECT_EQ(getpixel(screen, 640 - 72, 480 - 47), 0);
}

// A raised thumb painted exactly on its rectangle: its light and dark corners there,
// the pixels diagonally outside untouched.
void esperaPulgarEn(Recuadro p) {
    EXPECT_EQ(getpixel(screen, p.x1, p.y1), indice(BLANCO));
    EXPECT_EQ(getpixel(screen, p.x2, p.y2), indice(GRIS_OSCURO));
    EXPECT_EQ(getpixel(screen, p.x1 - 1, p.y1 - 1), 0);
    EXPECT_EQ(getpixel(screen, p.x2 + 1, p.y2 + 1), 0);
}
// Pixels of `p` that are not the lane's: black on its two edge lines, dark grey between.
int ajenosAlCarril(Recuadro p, Recuadro carril, bool vertical) {
    int ajenos = 0;
    for (int y = p.y1; y <= p.y2; ++y)
        for (int x = p.x1; x <= p.x2; ++x) {
            const bool borde = vertical ? x == carril.x1 || x == carril.x2
                                        : y == carril.y1 || y == carril.y2;
            ajenos += getpixel(screen, x, y) != indice(borde ? NEGRO : GRIS_OSCURO);
        }
    return ajenos;
}

// The thumbs travel their lanes end to end, and a lane's repaint is what erases its
// thumb: nothing of a thumb at either end may be left outside it.
TEST_F(Lienzo, ElCarrilBorraElPulgarEnteroEnSusDosExtremos) {
    const int modos[][2] = {{640, 480}, {1024, 768}};
    for (auto& m : modos) {
        for (bool alFinal : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << m[0] << " x " << m[1] << (alFinal ? ", far end" : ", offset 0"));
            modo(m[0], m[1]);
            vista.x = alFinal ? LIMITE_VISTA - m[0] : 0;
            vista.y = alFinal ? LIMITE_VISTA - m[1] : 0;
            const Recuadro cv = barraVertical().carril, ch = barraHorizontal().carril;
            const Recuadro pv = pulgarVertical(alFinal ? cv.y2 - LADO_PULGAR + 1 : cv.y1);
            const Recuadro ph = pulgarHorizontal(alFinal ? ch.x2 - LADO_PULGAR + 1 : ch.x1);
            dibujaDeslizadores(vista, screen);
            esperaPulgarEn(pv);
            esperaPulgarEn(ph);
            redibujaCarril(Barra::vertical, screen);
            redibujaCarril(Barra::horizontal, screen);
            EXPECT_EQ(ajenosAlCarril(pv, cv, true), 0);
            EXPECT_EQ(ajenosAlCarril(ph, ch, false), 0);
        }
    }
    modo(640, 480);
}

TEST_F(Lienzo, PasosDeFlechaHastaElLimiteSinPasarse) {
    // 208 steps down reach 1664 in 640 x 480, and a further step does nothing.
    // Each step waits for one retrace, which takes one scripted step.
    for (int i = 0; i < 208; ++i) PLAT_guionRaton(0, 0, 0);
    for (int i = 0; i < 208; ++i) desplazaVista(vista, Direccion::abajo, screen);
    EXPECT_EQ(vista.y, 1664);
    EXPECT_TRUE(PLAT_guionAgotado());
    desplazaVista(vista, Direccion::abajo, screen);  // would need a retrace step: none is left
    EXPECT_EQ(vista.y, 1664);
    desplazaVista(vista, Direccion::izquierda, screen);
    EXPECT_EQ(vista.x, 0);
}

TEST_F(Lienzo, ArrastreCalculaElDesplazamientoYAjustaVistaLoDevuelveAlRango) {
    struct Caso {
        Barra barra;
        int coordenada, esperado;
    } casos[] = {
        {Barra::vertical, 57, 4},      // 1 * 1664 / 336
        {Barra::vertical, 392, 1664},  // the far end
        {Barra::vertical, 400, 1664},  // held at SCREEN_H - 88
        {Barra::horizontal, 56, 0},
        {Barra::horizontal, 552, 1504},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << (c.barra == Barra::vertical ? "vertical " : "horizontal ")
                                          << c.coordenada);
        PLAT_guionRaton(0, 0, 0);
        arrastraDeslizador(vista, c.barra, c.coordenada, screen);
        EXPECT_EQ(c.barra == Barra::vertical ? vista.y : vista.x, c.esperado) << c.coordenada;
        EXPECT_EQ(vista.ratonConfinado, 1);
    }
    vista.ratonConfinado = 0;
    // After a drag to 1659 one step down gives 1664, not 1667.
    vista.y = 1659;
    PLAT_guionRaton(0, 0, 0);
    desplazaVista(vista, Direccion::abajo, screen);
    ajustaVista(vista);
    EXPECT_EQ(vista.y, 1664);
    vista.y = 4;
    PLAT_guionRaton(0, 0, 0);
    desplazaVista(vista, Direccion::arriba, screen);
    ajustaVista(vista);
    EXPECT_EQ(vista.y, 0);
    vista.x = -3;
    ajustaVista(vista);
    EXPECT_EQ(vista.x, 0);
}

// The view served until a click in it: a press held on a scroll arrow scrolls one
// step a pass, the view and what goes over it shown anew each time, and is no
// click; a press elsewhere does nothing; the click in the view says its button.
// The canvas is painted with the scene first.
TEST_F(Lienzo, SirveVistaDesplazaConLasBarrasYDevuelveElClicEnLaVista) {
    struct Cuenta {
        mutable int lienzo, encima;
    } cuenta{0, 0};
    const EscenaVista escena{[](const void* d, const Fuente*, BITMAP* b) {
                                 ++static_cast<const Cuenta*>(d)->lienzo;
                                 putpixel(b, 10, 10, 7);
                             },
                             [](const void* d, const EstadoVista&, BITMAP*) {
                                 ++static_cast<const Cuenta*>(d)->encima;
                             },
                             &cuenta};
    const Recuadro flecha = barraVertical().toqueMas, estado = lineaEstado(), v = areaVista();
    for (const Clic boton : {Clic::izquierdo, Clic::derecho}) {
        SCOPED_TRACE(boton == Clic::izquierdo ? "izquierdo" : "derecho");
        vista.y = 0;
        cuenta.lienzo = cuenta.encima = 0;
        PLAT_guionActiva(true);
        PLAT_guionRaton(0, 0, 0);
        for (int i = 0; i < 6; ++i) PLAT_guionRaton((flecha.x1 + flecha.x2) / 2, (flecha.y1 + flecha.y2) / 2, 1);
        PLAT_guionRaton(0, 0, 0);
        PLAT_guionRaton((estado.x1 + estado.x2) / 2, (estado.y1 + estado.y2) / 2, 1);
        PLAT_guionRaton(0, 0, 0);
        PLAT_guionRaton(v.x1 + 40, v.y1 + 40, boton == Clic::izquierdo ? BOTON_IZQUIERDO : BOTON_DERECHO);
        EXPECT_EQ(sirveVista(vista, escena, screen), boton);
        EXPECT_EQ(cuenta.lienzo, 1);
        EXPECT_EQ(getpixel(vista.lienzo, 10, 10), 7);
        EXPECT_GT(vista.y, 0);
        EXPECT_EQ(vista.y % 8, 0);
        EXPECT_EQ(cuenta.encima, 1 + vista.y / 8) << "once shown, then once a step";
        PLAT_guionActiva(false);
    }
}

}  // namespace
