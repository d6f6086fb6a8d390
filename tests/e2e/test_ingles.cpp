// The program in English, chosen by the user's locale: the title's caption, the
// menu, both exercises with their forms, prompt and boxes, and the same results
// as in Spanish.
#include <string>
#include <vector>

#include "ayuda_ejercicios.h"
#include "escritorio.h"

namespace e2e {
namespace {

// The first number is the point count, then one x y pair per line. The path ends where it began
// and its two diagonals cross at (60, 35), a bow tie 100 wide and 50 high.
const char* const LAZO = "5\n10 10\n110 60\n110 10\n10 60\n10 10\n";
const std::string LEYENDA = "Segment clipping and window-to-viewport mapping. Click to continue.";
constexpr int LEYENDA_Y = 460;

// English here comes from the environment alone, with no --idioma argument as the sheet tests use.
class Ingles : public ConEjercicios {
   protected:
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are emptied to keep the
    // host's own locale from deciding the language. The variables must be set before p is started.
    void SetUp() override {
        ConEjercicios::SetUp();
        p.fijaEntorno("LANG=en_US.UTF-8");
        p.fijaEntorno("LANGUAGE=");
        p.fijaEntorno("LC_ALL=");
        p.fijaEntorno("LC_MESSAGES=");
        tituloSinComparar.push_back({0, LEYENDA_Y, 640, 16});
    }
    bool esperaNegro(int x, int y, const std::string& t) {
        return esperaTexto(s, x, y, t, enPantalla(NEGRO), enPantalla(GRIS_CARA));
    }
    // Each character is 8 pixels wide, so half the text is 4 per character: "Part 2" starts 24
    // pixels left of c. It counts bytes, which suits these plain ASCII texts.
    int centrado(int c, const std::string& t) { return c - 4 * static_cast<int>(t.size()); }
};

TEST_F(Ingles, LosDosEjerciciosDePrincipioAFin) {
    ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo(p, {}));
    // The title screen has its own palette, so the expected white is worked out through it instead
    // of with enPantalla.
    const Rgb blanco = rgbColor(BLANCO.r, BLANCO.g, BLANCO.b, paletaTitulo());
    EXPECT_TRUE(esperaTexto(s, centrado(CX, LEYENDA), LEYENDA_Y, LEYENDA, blanco, std::nullopt))
        << "falta la leyenda del título";
    p.mata();

    // A second program on the same screen, started once p is gone. SetUp gave the locale to p
    // only, so q needs it again.
    Programa q(&s);
    q.fijaEntorno("LANG=en_US.UTF-8");
    q.fijaEntorno("LANGUAGE=");
    q.fijaEntorno("LC_ALL=");
    q.fijaEntorno("LC_MESSAGES=");
    q.escribeArchivo("lazo.txt", LAZO);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(q, {}, "Part 1"));
    EXPECT_TRUE(esperaNegro(centrado(PARTE2_X, "Part 2"), 451, "Part 2"));
    EXPECT_TRUE(esperaTitulo(0, 0, 639, "ZOLT Practical 5"));

    // «Part 1»: the form, its labels, the clip, the clipped ends next time.
    pulsa(PARTE1_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Segment clipping")) << "no se abre el formulario";
    EXPECT_TRUE(esperaNegro(centrado(CX, "Window"), CY - 90, "Window"));
    EXPECT_TRUE(esperaNegro(centrado(CX, "Segment"), CY - 8, "Segment"));
    const char* const filas[4] = {"Corner 1 ", "Corner 2 ", "End 1     ", "End 2     "};
    for (int f = 0; f < 4; ++f) EXPECT_TRUE(esperaNegro(CX - 144, CY + FILA_ARRIBA[f] + 2, filas[f])) << f;
    EXPECT_TRUE(esperaNegro(centrado(CX, "Accept"), ACEPTAR_Y - 7, "Accept"));
    // Equal corners: the refusal box, in English.
    ASSERT_NO_FATAL_FAILURE(abreCampo(0, COL_X));
    s.escribe("0\n");
    ASSERT_TRUE(esperaTitulo(CAJA_X, CAJA_Y, CAJA_W, "Invalid Data"));
    EXPECT_TRUE(esperaNegro(CAJA_X + 8, CAJA_Y + 28, "The corners must be"));
    EXPECT_TRUE(esperaNegro(CAJA_X + 8, CAJA_Y + 44, "opposite."));
    pulsa(VALE_X, VALE_Y);
    // Closing the box leaves the same field open for editing, so the new value is typed without
    // clicking the field again.
    ASSERT_TRUE(esperaCursor(CX + CAMPO_X[COL_X], CY + FILA_ARRIBA[0] + 2));
    s.escribe("300\n");
    const std::vector<std::string> resto{"200", "100", "50", "20", "20", "400", "300"};
    // Corner 1's x is already in, hence the i + 1: "200" goes to row 0, column 1, and the last
    // "300" to row 3, column 1.
    for (std::size_t i = 0; i < resto.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>((i + 1) / 2), Columna((i + 1) % 2), resto[i]));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(200, 50, VERDE));
    pulsa(VISTA_X + 460, VISTA_Y + 360);
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
    pulsa(PARTE1_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Segment clipping"));
    // The corners come back sorted, lower values first. The segment enters at x = 100, where y =
    // 20 + 80 * 280 / 380 = 78.947, and leaves at y = 200, where x = 20 + 180 * 380 / 280 =
    // 264.286.
    EXPECT_TRUE(esperaValores({"100.00000", "50.00000", "300.00000", "200.00000", "100.00000",
                               "78.94736", "264.28571", "200.00000"}));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(200, 50, VERDE));
    pulsa(VISTA_X + 460, VISTA_Y + 360);
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));

    // «Part 2»: a name that does not load, then the drawing mapped with distortion.
    pulsa(PARTE2_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(PIDE_X, PIDE_Y, PIDE_W, "Load")) << "no se pide el archivo";
    EXPECT_TRUE(esperaNegro(PIDE_X + 8, PIDE_Y + 28, "Type the file's name:"));
    ASSERT_TRUE(esperaCursor(PIDE_CAMPO_X, PIDE_CAMPO_Y));
    s.escribe("no_existe.txt\n");
    ASSERT_TRUE(esperaTitulo(CAJA_X, CAJA_Y, CAJA_W, "Error"));
    EXPECT_TRUE(esperaNegro(CAJA_X + 8, CAJA_Y + 28, "The file is not found."));
    pulsa(VALE_X, VALE_Y - 16);  // one line of message: the button a line higher
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
    pulsa(PARTE2_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(PIDE_X, PIDE_Y, PIDE_W, "Load"));
    ASSERT_TRUE(esperaCursor(PIDE_CAMPO_X, PIDE_CAMPO_Y));
    s.escribe("lazo.txt\n");
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Viewing transformation"));
    EXPECT_TRUE(esperaNegro(centrado(CX, "No Distortion"), SIN_DEFORMACION_Y - 7, "No Distortion"));
    EXPECT_TRUE(esperaNegro(centrado(CX, "With Distortion"), CON_DEFORMACION_Y - 7, "With Distortion"));
    const std::vector<std::string> ventana{"200", "100", "400", "400"};
    for (std::size_t i = 0; i < ventana.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), ventana[i]));
    pulsa(CX, CON_DEFORMACION_Y);
    ASSERT_TRUE(esperaLienzo(300, 100, VERDE));
    pulsa(VISTA_X + 500, VISTA_Y + 20);
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
    const Imagen despues = vista();
    // Stretched to 200 by 300, the tie's diagonals pass a quarter and three quarters of the way
    // across at y = 100 + 0.75 * 300 = 325.
    EXPECT_EQ(despues.en(250, 325), enPantalla(ROJO));
    EXPECT_EQ(despues.en(350, 325), enPantalla(ROJO));
    // Doubled evenly from corner (200, 100), the tie would be only 100 high and a diagonal would
    // cross this pixel, so it tells the two mappings apart.
    EXPECT_NE(despues.en(250, 125), enPantalla(ROJO));

    // Quit asks in English.
    pulsa(CARA_SALIR_X + 20, MENU_Y);
    ASSERT_TRUE(esperaTitulo(CX - 100, CY - 30, 200, "Quit"));
    EXPECT_TRUE(esperaNegro(CX - 92, CY - 2, "Are you sure?"));
}

// The window's title and the capture's notice in it, in English too.
TEST_F(Ingles, ElTituloDeLaVentanaYElAvisoDeCaptura) {
    ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo(p, {}));
    const Window w = ventanaCliente(s.x());
    // The title is set by another process, so it is polled up to the deadline instead of being
    // read once.
    EXPECT_TRUE(esperaQue([&] { return tituloDe(s.x(), w) == "ZOLT Practical 5"; }, PLAZO_MS)) << tituloDe(s.x(), w);
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    EXPECT_TRUE(esperaQue([&] { return tituloDe(s.x(), w) == "Capture saved: capt0000.png"; }, PLAZO_MS))
        << tituloDe(s.x(), w);
}

}  // namespace
}  // namespace e2e
