// Bevelled buttons and the window frame, rendered into memory bitmaps.
#include "sin_pantalla.h"

namespace {

using prueba::indice;

// A pixel and the colour it must have.
struct Punto {
    int x, y;
    ColorRGB color;
    const char* que;
};

class Botones : public prueba::SinPantalla {
   protected:
    static constexpr int FONDO = 3;  // a background index no grey maps to
    void SetUp() override {
        SinPantalla::SetUp();
        lienzo = create_bitmap(400, 300);
        clear_to_color(lienzo, FONDO);
    }
    void TearDown() override {
        destroy_bitmap(lienzo);
        SinPantalla::TearDown();
    }
    void compruebaPuntos(const std::initializer_list<Punto>& puntos) {
        for (const Punto& p : puntos)
            EXPECT_EQ(getpixel(lienzo, p.x, p.y), indice(p.color))
                << p.que << " at (" << p.x << ", " << p.y << ")";
    }
    BITMAP* lienzo = nullptr;
};

// x1 = 8, x2 = 80: the 5-letter label starts at 8 + 36 - 20 = 24; y1 = 10, y2 = 40:
// it starts at row 10 + 15 - 7 = 18.
constexpr int X1 = 8, Y1 = 10, X2 = 80, Y2 = 40;
constexpr int ETIQUETA_X = 24, ETIQUETA_Y = 18;

TEST_F(Botones, RaisedButtonBevelLeavesTheFarCornersFaceGrey) {
    GUI_boton(Recuadro{X1, Y1, X2, Y2}, 0, &prueba::fuenteBloques(), "", lienzo);
    compruebaPuntos({
        {X1, Y1, BLANCO, "outer top-left"},
        {X2 - 1, Y1, BLANCO, "end of the white top row"},
        {X2, Y1, GRIS_CARA, "top-right corner"},
        {X1, Y2 - 1, BLANCO, "end of the white left column"},
        {X1, Y2, GRIS_CARA, "bottom-left corner"},
        {X1 + 1, Y2, GRIS_OSCURO, "start of the dark bottom row"},
        {X2, Y1 + 1, GRIS_OSCURO, "start of the dark right column"},
        {X2, Y2, GRIS_OSCURO, "outer bottom-right"},
        {X1 + 1, Y1 + 1, GRIS_CLARO, "inner top-left"},
        {X2 - 2, Y1 + 1, GRIS_CLARO, "end of the light top row"},
        {X2 - 1, Y1 + 1, GRIS_CARA, "inner top-right corner"},
        {X1 + 1, Y2 - 2, GRIS_CLARO, "end of the light left column"},
        {X1 + 1, Y2 - 1, GRIS_CARA, "inner bottom-left corner"},
        {X1 + 2, Y2 - 1, GRIS_MEDIO, "start of the mid bottom row"},
        {X2 - 1, Y1 + 2, GRIS_MEDIO, "start of the mid right column"},
        {X2 - 1, Y2 - 1, GRIS_MEDIO, "inner bottom-right"},
        {X1 + 2, Y1 + 2, GRIS_CARA, "face"},
        {X2 - 2, Y2 - 2, GRIS_CARA, "face"},
    });
    EXPECT_EQ(getpixel(lienzo, X2 + 1, Y2), FONDO);
}

// Two pixels wide, the rings overlap: the inner light and mid lines run one pixel
// past either column (the library draws a line whose ends are swapped), and the
// dark sides, drawn after both light ones, own the right column.
TEST_F(Botones, NarrowRaisedButtonDrawsTheDarkSidesLast) {
    constexpr int A = 30, B = 31, ARRIBA = 50, ABAJO = 60;
    GUI_boton(Recuadro{A, ARRIBA, B, ABAJO}, 0, &prueba::fuenteBloques(), "", lienzo);
    for (int y = ARRIBA; y <= ABAJO; ++y) {
        SCOPED_TRACE(y);
        const ColorRGB izquierda = y == ARRIBA ? BLANCO
                                   : y == ARRIBA + 1 ? GRIS_CLARO
                                   : y == ABAJO ? GRIS_CARA
                                                : GRIS_MEDIO;
        const ColorRGB derecha = y == ARRIBA ? GRIS_CARA : y == ABAJO - 1 ? GRIS_MEDIO : GRIS_OSCURO;
        EXPECT_EQ(getpixel(lienzo, A, y), indice(izquierda)) << "left column";
        EXPECT_EQ(getpixel(lienzo, B, y), indice(derecha)) << "right column";
    }
}

TEST_F(Botones, PressedButtonHasBlackAndDarkOutlines) {
    GUI_boton(Recuadro{X1, Y1, X2, Y2}, 1, &prueba::fuenteBloques(), "", lienzo);
    compruebaPuntos({
        {X1, Y1, NEGRO, "outer top-left"},
        {X2, Y1, NEGRO, "outer top-right"},
        {X1, Y2, NEGRO, "outer bottom-left"},
        {X2, Y2, NEGRO, "outer bottom-right"},
        {X1 + 1, Y1 + 1, GRIS_OSCURO, "inner top-left"},
        {X2 - 1, Y1 + 1, GRIS_OSCURO, "inner top-right"},
        {X1 + 1, Y2 - 1, GRIS_OSCURO, "inner bottom-left"},
        {X2 - 1, Y2 - 1, GRIS_OSCURO, "inner bottom-right"},
        {X1 + 2, Y1 + 2, GRIS_MEDIO, "face"},
        {X2 - 2, Y2 - 2, GRIS_MEDIO, "face"},
    });
}

TEST_F(Botones, LabelIsCentredAndDoesNotMoveWhenPressed) {
    for (std::int16_t pulsado : {0, 1}) {
        SCOPED_TRACE(pulsado);
        const ColorRGB cara = pulsado ? GRIS_MEDIO : GRIS_CARA;
        GUI_boton(Recuadro{X1, Y1, X2, Y2}, pulsado, &prueba::fuenteBloques(), "ABCDE", lienzo);
        compruebaPuntos({
            {ETIQUETA_X, ETIQUETA_Y, NEGRO, "first cell, top-left"},
            {ETIQUETA_X + 39, ETIQUETA_Y + 15, NEGRO, "fifth cell, bottom-right"},
            {ETIQUETA_X - 1, ETIQUETA_Y, cara, "left of the label"},
            {ETIQUETA_X + 40, ETIQUETA_Y, cara, "right of the label"},
            {ETIQUETA_X, ETIQUETA_Y - 1, cara, "above the label"},
            {ETIQUETA_X, ETIQUETA_Y + 16, cara, "below the label"},
        });
    }
}

// One ring, light index 1 and shadow index 2 over the background: each cut leaves
// its corner as it was and nothing else.
TEST_F(Botones, BevelCutsLeaveTheirCornersUntouched) {
    constexpr int A = 20, B = 30, LUZ = 1, SOMBRA = 2;
    const Anillo anillo{LUZ, SOMBRA};
    struct Caso {
        int corte;
        int arribaDerecha, abajoIzquierda;  // what the two corners end as
    };
    const Caso casos[] = {
        {SIN_CORTE, SOMBRA, SOMBRA},
        {CORTE_ARRIBA_DERECHA, FONDO, SOMBRA},
        {CORTE_ABAJO_IZQUIERDA, SOMBRA, FONDO},
        {CORTE_AMBOS, FONDO, FONDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.corte);
        clear_to_color(lienzo, FONDO);
        GUI_bisel(Recuadro{A, A, B, B}, &anillo, 1, c.corte, lienzo);
        EXPECT_EQ(getpixel(lienzo, B, A), c.arribaDerecha);
        EXPECT_EQ(getpixel(lienzo, A, B), c.abajoIzquierda);
        EXPECT_EQ(getpixel(lienzo, A, A), LUZ);
        EXPECT_EQ(getpixel(lienzo, B, B), SOMBRA);
        EXPECT_EQ(getpixel(lienzo, B - 1, A), LUZ);
        EXPECT_EQ(getpixel(lienzo, B, A + 1), SOMBRA);
        EXPECT_EQ(getpixel(lienzo, A + 1, A + 1), FONDO) << "the face is not painted";
    }
}

// The press: drawn pressed at once, then the wait for the release of the buttons
// given; with the middle button held, left and right alone do not wait.
TEST_F(Botones, PressWaitsOnlyForTheReleaseOfTheButtonsGiven) {
    struct Caso {
        int botones;
        bool espera;
        const char* que;
    };
    const Caso casos[] = {
        {TODOS_LOS_BOTONES, true, "every button"},
        {BOTON_IZQUIERDO | BOTON_DERECHO, false, "left and right"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        clear_to_color(lienzo, FONDO);
        PLAT_guionActiva(true);
        PLAT_guionRaton(0, 0, BOTON_CENTRAL);
        PLAT_guionRaton(0, 0, 0);
        PLAT_espera();  // the middle button is held now
        GUI_pulsaBoton(Recuadro{X1, Y1, X2, Y2}, &prueba::fuenteBloques(), "", lienzo, c.botones);
        EXPECT_EQ(PLAT_guionAgotado(), c.espera);
        EXPECT_EQ(getpixel(lienzo, X1, Y1), indice(NEGRO)) << "drawn pressed";
    }
}

// The three waits for a click: a button already held must be released first, a
// button not waited for is ignored, and the wait returns at the press of its own.
TEST_F(Botones, EachClickWaitTakesOnlyItsButtonsAfterARelease) {
    struct Caso {
        void (*espera)();
        int sostenido, otro, pulsado;
        const char* que;
    };
    const Caso casos[] = {
        {GUI_esperaClic, BOTON_IZQUIERDO, BOTON_CENTRAL, BOTON_DERECHO, "either"},
        {GUI_esperaClicIzquierdo, BOTON_IZQUIERDO, BOTON_DERECHO, BOTON_IZQUIERDO, "left"},
        {GUI_esperaClicDerecho, BOTON_DERECHO, BOTON_IZQUIERDO, BOTON_DERECHO, "right"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PLAT_guionActiva(true);
        PLAT_guionRaton(1, 1, c.sostenido);
        PLAT_espera();  // held when the wait starts
        PLAT_guionRaton(2, 2, 0);
        PLAT_guionRaton(3, 3, c.otro);
        PLAT_guionRaton(20, 30, c.pulsado);
        c.espera();
        EXPECT_TRUE(PLAT_guionAgotado()) << "returned before the press of its own button";
        EXPECT_EQ(PLAT_ratonX(), 20);
        EXPECT_EQ(PLAT_ratonY(), 30);
    }
}

// w = 319, h = 239 covers 320 x 240 pixels.
constexpr int VX = 10, VY = 20, VW = 319, VH = 239;
constexpr int VX2 = VX + VW, VY2 = VY + VH;

TEST_F(Botones, WindowCoversItsInclusiveRectangle) {
    GUI_ventana(Recuadro{VX, VY, VX + VW, VY + VH}, &prueba::fuenteBloques(), "", lienzo);
    compruebaPuntos({
        {VX, VY, GRIS_OSCURO, "top-left"},
        {VX2, VY, GRIS_OSCURO, "top-right"},
        {VX, VY2, GRIS_OSCURO, "bottom-left"},
        {VX2, VY2, GRIS_OSCURO, "bottom-right"},
    });
    EXPECT_EQ(getpixel(lienzo, VX - 1, VY), FONDO);
    EXPECT_EQ(getpixel(lienzo, VX2 + 1, VY2), FONDO);
    EXPECT_EQ(getpixel(lienzo, VX, VY - 1), FONDO);
    EXPECT_EQ(getpixel(lienzo, VX2, VY2 + 1), FONDO);
}

TEST_F(Botones, WindowBordersAndClientFrame) {
    GUI_ventana(Recuadro{VX, VY, VX + VW, VY + VH}, &prueba::fuenteBloques(), "", lienzo);
    const int mx = VX + 100, my = VY + 100;  // away from the corners
    compruebaPuntos({
        // top border, outside in
        {mx, VY + 1, GRIS_CLARO, "row y+1"},
        {mx, VY + 2, GRIS_CARA, "row y+2"},
        {mx, VY + 3, GRIS_MEDIO, "row y+3"},
        {mx, VY + 4, GRIS_OSCURO, "row y+4"},
        // left border
        {VX + 1, my, GRIS_CLARO, "column x+1"},
        {VX + 2, my, GRIS_CARA, "column x+2"},
        {VX + 3, my, GRIS_MEDIO, "column x+3"},
        {VX + 4, my, GRIS_OSCURO, "column x+4"},
        // bottom border, inside out
        {mx, VY2 - 5, GRIS_MEDIO, "client frame bottom"},
        {mx, VY2 - 4, GRIS_OSCURO, "row Y2-4"},
        {mx, VY2 - 3, GRIS_CLARO, "row Y2-3"},
        {mx, VY2 - 2, GRIS_CARA, "row Y2-2"},
        {mx, VY2 - 1, GRIS_MEDIO, "row Y2-1"},
        // right border
        {VX2 - 5, my, GRIS_MEDIO, "client frame right"},
        {VX2 - 4, my, GRIS_OSCURO, "column X2-4"},
        {VX2 - 3, my, GRIS_CLARO, "column X2-3"},
        {VX2 - 2, my, GRIS_CARA, "column X2-2"},
        {VX2 - 1, my, GRIS_MEDIO, "column X2-1"},
        // corners of the outer bevel
        {VX2 - 2, VY + 1, GRIS_CLARO, "end of the light top row"},
        {VX2 - 1, VY + 1, GRIS_CARA, "above the mid right column"},
        {VX2 - 1, VY + 2, GRIS_MEDIO, "start of the mid right column"},
        // client area: frame from (x+5, y+27), face grey inside
        {VX + 5, VY + 27, GRIS_MEDIO, "client frame top-left"},
        {VX2 - 5, VY2 - 5, GRIS_MEDIO, "client frame bottom-right"},
        {VX + 6, VY + 28, GRIS_CARA, "client area"},
        {VX2 - 6, VY2 - 6, GRIS_CARA, "client area"},
    });
}

// The raised ring inside the outer outline keeps its top-right corner face grey
// but not its bottom-left one; the sunken ring keeps both.
TEST_F(Botones, WindowRingsCorners) {
    GUI_ventana(Recuadro{VX, VY, VX + VW, VY + VH}, &prueba::fuenteBloques(), "", lienzo);
    compruebaPuntos({
        {VX2 - 1, VY + 1, GRIS_CARA, "raised ring, top-right"},
        {VX + 1, VY2 - 1, GRIS_MEDIO, "raised ring, bottom-left"},
        {VX2 - 3, VY + 3, GRIS_CARA, "sunken ring, top-right"},
        {VX + 3, VY2 - 3, GRIS_CARA, "sunken ring, bottom-left"},
    });
}

// The client area the toolkit places its contents by is the outline the window draws.
TEST_F(Botones, ClientAreaIsTheDrawnClientOutline) {
    GUI_ventana(Recuadro{VX, VY, VX + VW, VY + VH}, &prueba::fuenteBloques(), "", lienzo);
    const Recuadro c = GUI_areaCliente(Recuadro{VX, VY, VX + VW, VY + VH});
    compruebaPuntos({
        {c.x1, c.y1, GRIS_MEDIO, "top-left"},
        {c.x2, c.y1, GRIS_MEDIO, "top-right"},
        {c.x1, c.y2, GRIS_MEDIO, "bottom-left"},
        {c.x2, c.y2, GRIS_MEDIO, "bottom-right"},
        {c.x1 + 1, c.y1 + 1, GRIS_CARA, "inside, top-left"},
        {c.x2 - 1, c.y2 - 1, GRIS_CARA, "inside, bottom-right"},
        {c.x1, c.y1 - 1, GRIS_OSCURO, "above: the title bar's foot"},
        {c.x2 + 1, c.y2 + 1, GRIS_OSCURO, "outside: the inner outline"},
    });
}

TEST_F(Botones, WindowTitleBarIsShadedLikeAPillow) {
    GUI_ventana(Recuadro{VX, VY, VX + VW, VY + VH}, &prueba::fuenteBloques(), "", lienzo);
    const int mx = VX + 60, my = VY + 15;
    compruebaPuntos({
        {mx, VY + 5, GRIS_MEDIO, "row y+5"},
        {mx, VY + 6, GRIS_CARA, "row y+6"},
        {mx, VY + 7, GRIS_CLARO, "row y+7"},
        {mx, VY + 8, BLANCO, "row y+8"},
        {mx, VY + 22, BLANCO, "row y+22"},
        {mx, VY + 23, GRIS_CLARO, "row y+23"},
        {mx, VY + 24, GRIS_CARA, "row y+24"},
        {mx, VY + 25, GRIS_MEDIO, "row y+25"},
        {mx, VY + 26, GRIS_OSCURO, "row y+26"},
        {VX + 5, my, GRIS_OSCURO, "column x+5"},
        {VX + 6, my, GRIS_MEDIO, "column x+6"},
        {VX + 7, my, GRIS_CARA, "column x+7"},
        {VX + 8, my, GRIS_CLARO, "column x+8"},
        {VX + 9, my, BLANCO, "column x+9"},
        {VX2 - 5, my, GRIS_OSCURO, "column X2-5"},
        {VX2 - 6, my, GRIS_MEDIO, "column X2-6"},
        {VX2 - 7, my, GRIS_CARA, "column X2-7"},
        {VX2 - 8, my, GRIS_CLARO, "column X2-8"},
        {VX2 - 9, my, BLANCO, "column X2-9"},
        // the vertical lines are drawn last and end where their rows do
        {VX + 5, VY + 26, GRIS_OSCURO, "foot of column x+5"},
        {VX + 6, VY + 26, GRIS_OSCURO, "row y+26 beside column x+6"},
        {VX + 6, VY + 25, GRIS_MEDIO, "foot of column x+6"},
        {VX + 8, VY + 8, GRIS_CLARO, "head of column x+8"},
        {VX + 8, VY + 7, GRIS_CLARO, "row y+7 above column x+8"},
        {VX + 7, VY + 6, GRIS_CARA, "row y+6 above column x+7"},
        {VX + 7, VY + 7, GRIS_CARA, "head of column x+7"},
    });
}

TEST_F(Botones, WindowTitleIsCentredOnHalfTheWidth) {
    // Centred on x + 159: four characters start at x + 159 - 16, row y + 9.
    GUI_ventana(Recuadro{VX, VY, VX + VW, VY + VH}, &prueba::fuenteBloques(), "ABCD", lienzo);
    const int tx = VX + 159 - 16, ty = VY + 9;
    compruebaPuntos({
        {tx, ty, NEGRO, "first cell, top-left"},
        {tx + 31, ty + 15, NEGRO, "last cell, bottom-right"},
        {tx - 1, ty, BLANCO, "left of the title"},
        {tx + 32, ty, BLANCO, "right of the title"},
        {tx, ty - 1, BLANCO, "above the title"},
    });
}

}  // namespace
