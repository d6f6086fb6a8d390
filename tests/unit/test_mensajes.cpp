// Message box, yes/no box and text window: layout of the wrapped text, the press
// zones of their buttons (driven by scripted mouse input) and the restore of the
// covered area.
#include "nombres.h"
#include "sin_pantalla.h"

namespace {

using prueba::indice;
using prueba::mismosPixeles;

using prueba::FONDO;
constexpr int X = 100, Y = 50, W = 200;
constexpr int CX = X + W / 2;

class Mensajes : public prueba::ConFondo {
   protected:
    // Colour at (x, y) of b, as the triple's index; FONDO stays FONDO.
    static void esColor(BITMAP* b, int x, int y, ColorRGB c) {
        EXPECT_EQ(getpixel(b, x, y), indice(c)) << "at (" << x << ", " << y << ")";
    }
    static void esFondo(BITMAP* b, int x, int y) {
        EXPECT_EQ(getpixel(b, x, y), FONDO) << "at (" << x << ", " << y << ")";
    }
    // A solid glyph cell of fuenteBloques drawn in black at (x, y).
    static void celdaNegra(BITMAP* b, int x, int y) {
        esColor(b, x, y, NEGRO);
        esColor(b, x + 7, y + 15, NEGRO);
    }
    const Fuente* f = &prueba::fuenteBloques();
};

// Fills b with a pattern that differs from pixel to pixel.
void pinta(BITMAP* b) {
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) putpixel(b, x, y, (x * 7 + y * 13) & 0xFF);
}

BITMAP* copia(BITMAP* b) {
    BITMAP* c = create_bitmap(b->w, b->h);
    blit(b, c, 0, 0, 0, 0, b->w, b->h);
    return c;
}

// ------------------------------------------------------------------ layout

TEST_F(Mensajes, TwoLineMessageLayoutAtWidth200) {
    // After "ser" the pen is at x + 192, and 192 + 72 is past the limit x + 193.
    // The box is drawn on the canvas and shown on the screen; the screen keeps it
    // (with "Vale" pressed) after the canvas has been restored.
    const int Y2 = Y + 98;
    PLAT_guionClic(CX, Y2 - 10);
    GUI_mensaje(X, Y, W, f, "Datos Incorrectos", "Las esquinas deben ser opuestas.", fondo);

    celdaNegra(screen, X + 8, Y + 28);    // "Las"
    esColor(screen, X + 39, Y + 28, GRIS_CARA);  // blank after it: not drawn
    celdaNegra(screen, X + 40, Y + 28);   // "esquinas"
    celdaNegra(screen, X + 160, Y + 28);  // "ser"
    celdaNegra(screen, X + 176, Y + 28);
    esColor(screen, X + 184, Y + 28, GRIS_CARA);
    celdaNegra(screen, X + 8, Y + 44);    // "opuestas." on the second line
    celdaNegra(screen, X + 72, Y + 44);
    esColor(screen, X + 80, Y + 44, GRIS_CARA);
    esColor(screen, X + 8, Y + 60, GRIS_CARA);

    esColor(screen, X, Y2, GRIS_OSCURO);  // bottom edge
    esColor(screen, X + W, Y2, GRIS_OSCURO);
    esFondo(screen, X, Y2 + 1);
    esFondo(screen, X + W + 1, Y2);

    esColor(screen, CX - 40, Y + 64, NEGRO);  // "Vale", pressed, rows y+64 to y+88
    esColor(screen, CX + 40, Y + 88, NEGRO);
    esColor(screen, CX, Y + 63, GRIS_CARA);
    esColor(screen, CX, Y + 89, GRIS_CARA);
    celdaNegra(screen, CX - 16, Y + 64 + 12 - 7);  // its label

    EXPECT_TRUE(PLAT_guionAgotado());
}

TEST_F(Mensajes, OneLineMessageBoxHas83Rows) {
    const int Y2 = Y + 82;
    PLAT_guionClic(CX, Y2 - 10);
    GUI_mensaje(X, Y, W, f, "Error", "Hola", fondo);
    esColor(screen, X, Y, GRIS_OSCURO);
    esColor(screen, X, Y2, GRIS_OSCURO);
    esFondo(screen, X, Y2 + 1);
    esFondo(screen, X, Y - 1);
    esColor(screen, CX - 40, Y2 - 34, NEGRO);
    esColor(screen, CX + 40, Y2 - 10, NEGRO);
}

TEST_F(Mensajes, LineBreakMarkMovesItsWordToANewLineInModalBoxes) {
    // The mark ends "Hola" and sends it to the second line even though it fits;
    // "mundo" follows it there. The mark itself is not drawn.
    const int Y2 = Y + 44 + 54;
    PLAT_guionClic(CX, Y2 - 10);
    GUI_mensaje(X, Y, W, f, "", "Hola¬mundo"_437, fondo);
    esColor(screen, X + 8, Y + 28, GRIS_CARA);
    celdaNegra(screen, X + 8, Y + 44);
    esColor(screen, X + 40, Y + 44, GRIS_CARA);
    celdaNegra(screen, X + 48, Y + 44);
    esColor(screen, X, Y2, GRIS_OSCURO);
    esFondo(screen, X, Y2 + 1);
}

TEST_F(Mensajes, LineBreakMarkEndsTheLineInTheTextWindow) {
    GUI_ventanaTexto(X, Y, W, f, "", "Hola¬mundo"_437, fondo);
    celdaNegra(fondo, X + 8, Y + 28);
    esColor(fondo, X + 40, Y + 28, GRIS_CARA);  // the mark is not drawn
    celdaNegra(fondo, X + 8, Y + 44);
    esColor(fondo, X + 48, Y + 44, GRIS_CARA);
    const int Y2 = Y + 44 + 26;
    esColor(fondo, X, Y2, GRIS_OSCURO);
    esFondo(fondo, X, Y2 + 1);
}

TEST_F(Mensajes, LineBreakMarkAfterAWordThatDoesNotFitHasNoFurtherEffect) {
    // w = 100, limit x + 93: "jklmnop" goes to the second line like any word that
    // does not fit, and "z" stays on that line after it.
    GUI_ventanaTexto(X, Y, 100, f, "", "abcdefghi jklmnop¬z"_437, fondo);
    celdaNegra(fondo, X + 72, Y + 28);
    celdaNegra(fondo, X + 8, Y + 44);
    celdaNegra(fondo, X + 72, Y + 44);
    esColor(fondo, X + 64, Y + 44, GRIS_CARA);
    esColor(fondo, X + 8, Y + 60, GRIS_CARA);
    esColor(fondo, X, Y + 70, GRIS_OSCURO);
    esFondo(fondo, X, Y + 71);
}

TEST_F(Mensajes, LongWordIsCutTo19CharactersAndTheNextWordFollowsTheCut) {
    GUI_ventanaTexto(X, Y, 400, f, "", "ABCDEFGHIJKLMNOPQRSTUVWXY z", fondo);
    celdaNegra(fondo, X + 8 + 18 * 8, Y + 28);
    esColor(fondo, X + 8 + 19 * 8, Y + 28, GRIS_CARA);
    celdaNegra(fondo, X + 8 + 20 * 8, Y + 28);  // "z", one blank after the cut
    esColor(fondo, X + 8 + 21 * 8, Y + 28, GRIS_CARA);
}

TEST_F(Mensajes, LeadingBlankStartsTheFirstWordOneCellFurtherRight) {
    GUI_ventanaTexto(X, Y, W, f, "", " Hola", fondo);
    esColor(fondo, X + 15, Y + 28, GRIS_CARA);
    celdaNegra(fondo, X + 16, Y + 28);
}

// ------------------------------------------------------------------ press zones

struct Pulsacion {
    int x, y, botones;
    friend void PrintTo(const Pulsacion& p, std::ostream* os) {
        *os << "(" << p.x << ", " << p.y << ") buttons " << p.botones;
    }
};

std::string nombrePulsacion(const Pulsacion& p) {
    return "X" + std::to_string(p.x) + "Y" + std::to_string(p.y) + "Botones" + std::to_string(p.botones);
}

// With a one-line message Y2 = Y + 82 and "Vale" spans columns cx-40..cx+40, rows
// Y2-34..Y2-10, of which rows Y2-30..Y2-10 take a press.
constexpr int Y2_UNA = Y + 82;

class ZonaVale : public Mensajes, public ::testing::WithParamInterface<Pulsacion> {};

TEST_P(ZonaVale, IgnoredPressLeavesTheBoxOpenUntilAPressOnTheButton) {
    const Pulsacion p = GetParam();
    PLAT_guionClic(p.x, p.y, p.botones);
    PLAT_guionClic(CX, Y2_UNA - 10);
    GUI_mensaje(X, Y, W, f, "", "Hola", screen);
    EXPECT_TRUE(PLAT_guionAgotado()) << "closed on the ignored press";
}

INSTANTIATE_TEST_SUITE_P(Mensajes, ZonaVale,
                         ::testing::Values(Pulsacion{CX, Y2_UNA - 34, 1},  // top 4 rows
                                           Pulsacion{CX, Y2_UNA - 31, 1},
                                           Pulsacion{CX, Y2_UNA - 9, 1},   // below
                                           Pulsacion{CX - 41, Y2_UNA - 20, 1},
                                           Pulsacion{CX + 41, Y2_UNA - 20, 2},
                                           Pulsacion{CX, Y2_UNA - 20, 4}),  // middle button
                         [](const auto& i) { return nombrePulsacion(i.param); });

class PulsaVale : public Mensajes, public ::testing::WithParamInterface<Pulsacion> {};

TEST_P(PulsaVale, PressOnTheButtonClosesAfterTheRelease) {
    const Pulsacion p = GetParam();
    PLAT_guionClic(p.x, p.y, p.botones);
    GUI_mensaje(X, Y, W, f, "", "Hola", screen);
    EXPECT_TRUE(PLAT_guionAgotado());
}

INSTANTIATE_TEST_SUITE_P(Mensajes, PulsaVale,
                         ::testing::Values(Pulsacion{CX, Y2_UNA - 10, 1},  // bottom row
                                           Pulsacion{CX, Y2_UNA - 30, 1},
                                           Pulsacion{CX - 40, Y2_UNA - 20, 1},
                                           Pulsacion{CX + 40, Y2_UNA - 20, 2}),
                         [](const auto& i) { return nombrePulsacion(i.param); });

TEST_F(Mensajes, BoxStaysOpenWhileTheButtonIsHeld) {
    // Press, held over two more polls, then released: the box waits for it all.
    PLAT_guionRaton(CX, Y2_UNA - 10, 1);
    PLAT_guionRaton(CX, Y2_UNA - 10, 1);
    PLAT_guionRaton(CX + 300, Y2_UNA + 100, 1);
    PLAT_guionRaton(CX + 300, Y2_UNA + 100, 0);
    GUI_mensaje(X, Y, W, f, "", "Hola", screen);
    EXPECT_TRUE(PLAT_guionAgotado());
}

struct Respuesta {
    Pulsacion p;
    std::int16_t esperada;
    friend void PrintTo(const Respuesta& r, std::ostream* os) {
        PrintTo(r.p, os);
        *os << " -> " << r.esperada;
    }
};

class Pregunta : public Mensajes, public ::testing::WithParamInterface<Respuesta> {};

TEST_P(Pregunta, AnswerComesFromTheButtonPressedAfterTheGapIsIgnored) {
    const Respuesta r = GetParam();
    // The 15-pixel gap between the buttons and the top rows never answer.
    PLAT_guionClic(CX - 7, Y2_UNA - 20);
    PLAT_guionClic(CX + 7, Y2_UNA - 20, 2);
    PLAT_guionClic(CX - 40, Y2_UNA - 31);
    PLAT_guionClic(r.p.x, r.p.y, r.p.botones);
    EXPECT_EQ(GUI_pregunta(X, Y, W, f, "Salir", "¿Seguro?"_437, screen), r.esperada);
    EXPECT_TRUE(PLAT_guionAgotado());
}

INSTANTIATE_TEST_SUITE_P(Mensajes, Pregunta,
                         ::testing::Values(Respuesta{{CX - 72, Y2_UNA - 30, 1}, 1},
                                           Respuesta{{CX - 8, Y2_UNA - 10, 2}, 1},
                                           Respuesta{{CX + 8, Y2_UNA - 10, 1}, 0},
                                           Respuesta{{CX + 72, Y2_UNA - 30, 2}, 0}),
                         [](const auto& i) {
                             return (i.param.esperada ? "Si" : "No") + nombrePulsacion(i.param.p);
                         });

TEST_F(Mensajes, QuestionShowsTheChosenButtonPressed) {
    PLAT_guionClic(CX + 40, Y2_UNA - 20);
    EXPECT_EQ(GUI_pregunta(X, Y, W, f, "", "Hola", fondo), 0);
    esColor(screen, CX + 8, Y2_UNA - 34, NEGRO);      // "No" pressed
    esColor(screen, CX - 72, Y2_UNA - 34, BLANCO);    // "Sí" raised
    esColor(screen, CX - 8, Y2_UNA - 10, GRIS_OSCURO);
    esColor(screen, CX, Y2_UNA - 20, GRIS_CARA);      // the gap
}

// ------------------------------------------------------------------ covered area

TEST_F(Mensajes, ClosedBoxesPutTheScreenBack) {
    pinta(screen);
    BITMAP* antes = copia(screen);
    PLAT_guionClic(CX, Y2_UNA - 10);
    GUI_mensaje(X, Y, W, f, "Error", "Hola", screen);
    EXPECT_TRUE(mismosPixeles(screen, antes));
    PLAT_guionClic(CX - 40, Y2_UNA - 10);
    EXPECT_EQ(GUI_pregunta(X, Y, W, f, "Salir", "Hola", screen), 1);
    EXPECT_TRUE(mismosPixeles(screen, antes));
    destroy_bitmap(antes);
}

TEST_F(Mensajes, BoxOnACanvasRestoresTheCanvasAndLeavesItOnTheScreen) {
    pinta(fondo);
    BITMAP* antes = copia(fondo);
    PLAT_guionClic(CX, Y2_UNA - 10);
    GUI_mensaje(X, Y, W, f, "Error", "Hola", fondo);
    EXPECT_TRUE(mismosPixeles(fondo, antes));
    esColor(screen, X, Y, GRIS_OSCURO);
    EXPECT_EQ(getpixel(screen, X - 1, Y), getpixel(antes, X - 1, Y));
    destroy_bitmap(antes);
}

TEST_F(Mensajes, BoxThatCannotKeepItsAreaLeavesTheCanvasUntouched) {
    // A negative width leaves no area to keep: the box goes on the screen alone.
    const int cx = X + (-1 >> 1), Y2 = Y + 98;
    PLAT_guionClic(cx, Y2 - 10);
    GUI_mensaje(X, Y, -1, f, "", "Hola", fondo);
    EXPECT_TRUE(PLAT_guionAgotado());
    for (int y = 0; y < SCREEN_H; y += 7)
        for (int x = 0; x < SCREEN_W; x += 7) ASSERT_EQ(getpixel(fondo, x, y), FONDO);
    esColor(screen, cx - 40, Y2 - 34, NEGRO);
}

// ------------------------------------------------------------------ the centred box

BITMAP* vistaCentrada = nullptr;  // the screen as the box's first wait saw it
void fotografiaCentrada(void*) {
    if (!vistaCentrada) {
        vistaCentrada = create_bitmap(SCREEN_W, SCREEN_H);
        blit(screen, vistaCentrada, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    }
}

// w + 1 columns centred on the screen, the top 50 rows above the middle row, on
// any screen size; the screen is put back when it closes.
TEST_F(Mensajes, CentredBoxSitsOnTheScreensMiddle) {
    struct Caso {
        int pantallaW, pantallaH, w;
        int x1, y1;
    };
    const Caso casos[] = {
        {640, 480, 200, 220, 190},
        {640, 480, 159, 240, 190},
        {800, 600, 200, 300, 250},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.pantallaW << " x " << c.pantallaH << ", w " << c.w);
        prueba::iniciaSinPantalla(c.pantallaW, c.pantallaH);
        clear_to_color(screen, FONDO);
        PLAT_guionActiva(true);
        PLAT_fijaServicio(fotografiaCentrada, nullptr);
        const int Y2 = c.y1 + 82;  // one line of text, as Y2_UNA
        PLAT_guionClic(c.pantallaW / 2, Y2 - 10);
        GUI_mensajeCentrado(c.w, f, "Error", "x", screen);
        PLAT_fijaServicio(nullptr, nullptr);
        ASSERT_NE(vistaCentrada, nullptr);
        esColor(vistaCentrada, c.x1, c.y1, GRIS_OSCURO);
        esColor(vistaCentrada, c.x1 + c.w, Y2, GRIS_OSCURO);
        esFondo(vistaCentrada, c.x1 - 1, c.y1);
        esFondo(vistaCentrada, c.x1 + c.w + 1, c.y1);
        esFondo(vistaCentrada, c.x1, c.y1 - 1);
        esFondo(screen, c.x1, c.y1);
        destroy_bitmap(vistaCentrada);
        vistaCentrada = nullptr;
    }
}

// On a bitmap other than the screen the box is centred on that bitmap and drawn
// into it (the screen shows it), and the bitmap is put back when it closes.
TEST_F(Mensajes, CentredBoxOnAGivenBitmapSitsOnItsMiddle) {
    constexpr int W = 200, X1 = 100, Y1 = 100, Y2 = Y1 + 82;  // 400 x 300: 200 - 201 / 2, 150 - 50
    BITMAP* destino = create_bitmap(400, 300);
    ASSERT_NE(destino, nullptr);
    clear_to_color(destino, FONDO);
    clear_to_color(screen, 0);
    PLAT_guionActiva(true);
    PLAT_fijaServicio(fotografiaCentrada, nullptr);
    PLAT_guionClic(200, Y2 - 10);
    GUI_mensajeCentrado(W, f, "Error", "x", destino);
    PLAT_fijaServicio(nullptr, nullptr);
    ASSERT_NE(vistaCentrada, nullptr);
    esColor(vistaCentrada, X1, Y1, GRIS_OSCURO);
    esColor(vistaCentrada, X1 + W, Y2, GRIS_OSCURO);
    esFondo(vistaCentrada, X1 - 1, Y1);
    EXPECT_EQ(getpixel(vistaCentrada, 450, 350), 0) << "the screen beyond the bitmap";
    EXPECT_EQ(getpixel(destino, X1, Y1), FONDO) << "the bitmap put back";
    destroy_bitmap(vistaCentrada);
    vistaCentrada = nullptr;
    destroy_bitmap(destino);
}

}  // namespace

// A wait whose script runs out before the click: it fails this test with the
// scripted backend's message instead of hanging or ending the whole run.
TEST_F(Mensajes, GuionAgotadoFallaLaPruebaConUnMensaje) {
    PLAT_guionRaton(0, 0, 0);
    try {
        GUI_esperaClic();
        ADD_FAILURE() << "the wait returned without a click";
    } catch (const GuionAgotado& e) {
        EXPECT_STREQ(e.what(), "guion de entrada agotado: la espera no terminaría");
    }
    EXPECT_TRUE(PLAT_guionAgotado());
}
