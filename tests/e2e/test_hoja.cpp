// Exercise sheets on the real program: a sheet of two exercises fills both forms
// in turn, the status line counts them, and the pictures are those of typing the
// same values by hand; a bad sheet is refused before any window opens.
#include <cstdlib>
#include <string>
#include <vector>

#include "ayuda_ejercicios.h"

namespace e2e {
namespace {

const char* const HOJA =
    "# dos ejercicios\n"
    "\n"
    "recorte ventana 300 200 100 50 segmento 20 20 400,5 300\n"
    "vision ventana 200 100 400 400 dibujo dibujos/casa.txt sin  # la casa\n";

const std::vector<std::string> VALORES_RECORTE{"300.00000", "200.00000", "100.00000", "50.00000",
                                               "20.00000",  "20.00000",  "400.50000", "300.00000"};
const std::vector<std::string> VALORES_VISION{"200.00000", "100.00000", "400.00000", "400.00000"};

class HojaPrograma : public ConEjercicios {
   protected:
    // "Aceptar", the first picture, the click, the menu back: the view then.
    Imagen recorta() {
        pulsa(ACEPTAR_X, ACEPTAR_Y);
        EXPECT_TRUE(esperaLienzo(200, 50, VERDE)) << "no aparece el dibujo del segmento";
        pulsa(VISTA_X + 460, VISTA_Y + 360);
        EXPECT_TRUE(menuLevantado(CARA_PARTE1_X)) << "no se vuelve al menú";
        return vista();
    }
    Imagen transforma() {
        pulsa(CX, SIN_DEFORMACION_Y);
        EXPECT_TRUE(esperaLienzo(200, 100, VERDE)) << "no aparece el dibujo cargado";
        pulsa(VISTA_X + 500, VISTA_Y + 20);
        EXPECT_TRUE(menuLevantado(CARA_PARTE2_X)) << "no se vuelve al menú";
        return vista();
    }
    void esperaFormularioVision() {
        ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437))
            << "no se abre el formulario de visión";
    }
    void teclea(const std::vector<std::string>& valores) {
        for (std::size_t i = 0; i < valores.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), valores[i]));
    }
};

TEST_F(HojaPrograma, DosEjerciciosLlenanSusFormulariosYDanLasMismasImagenesQueTecleados) {
    p.escribeArchivo("hoja.txt", HOJA);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--hoja", "hoja.txt"}));
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 1 de 2: 1ª Parte"_437));

    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_TRUE(esperaValores(VALORES_RECORTE));
    const Imagen recorteHoja = recorta();
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 2 de 2: 2ª Parte, sin deformar"_437));

    // The sheet names the drawing: no file is asked for.
    pulsa(PARTE2_X, MENU_Y);
    ASSERT_NO_FATAL_FAILURE(esperaFormularioVision());
    ASSERT_TRUE(esperaValores(VALORES_VISION));
    const Imagen visionHoja = transforma();
    ASSERT_TRUE(esperaEstado(s, "Hoja terminada: 2 ejercicios."_437));

    // The same two exercises typed by hand, once the sheet is done.
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(teclea({"300", "200", "100", "50", "20", "20", "400,5", "300"}));
    ASSERT_TRUE(esperaValores(VALORES_RECORTE));
    EXPECT_TRUE(mismaImagen(recorta(), recorteHoja)) << "el recorte de la hoja no es el tecleado";

    ASSERT_NO_FATAL_FAILURE(abreVision("dibujos/casa.txt"));
    ASSERT_NO_FATAL_FAILURE(esperaFormularioVision());
    ASSERT_NO_FATAL_FAILURE(teclea({"200", "100", "400", "400"}));
    ASSERT_TRUE(esperaValores(VALORES_VISION));
    EXPECT_TRUE(mismaImagen(transforma(), visionHoja)) << "la transformación de la hoja no es la tecleada";
    ASSERT_TRUE(esperaEstado(s, "Hoja terminada: 2 ejercicios."_437));
}

// Out of turn, a Part runs as without a sheet, and the sheet waits.
TEST_F(HojaPrograma, LaOtraParteFueraDeTurnoNoGastaElEjercicio) {
    p.escribeArchivo("hoja.txt", HOJA);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--hoja", "hoja.txt", "--pasos"}));
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 1 de 2: 1ª Parte"_437));
    ASSERT_NO_FATAL_FAILURE(abrePeticion());
    s.escribe("no_existe.txt\n");
    ASSERT_TRUE(esperaCaja("Error"_437, "No se encuentra el"_437, "archivo."_437));
    pulsa(VALE_X, VALE_Y);
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 1 de 2: 1ª Parte"_437));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_TRUE(esperaValores(VALORES_RECORTE));
}

// A sheet that asks for a deformation, and a student who moves about it.
const char* const HOJA_CON =
    "recorte ventana 100 100 400 300 segmento 50 420 450 20\n"
    "vision ventana 100 100 400 300 dibujo dibujos/casa.txt con\n"
    "vision ventana 100 100 400 300 dibujo dibujos/casa.txt sin\n";

// The status line, where a click goes to the next exercise and a right click back.
constexpr int ESTADO_X = 300, ESTADO_Y = 458;

// A form button greyed: every pixel of it whose x + y is odd is the face grey (the
// stipple), which no button with its label and bevel has.
bool gris(const Imagen& pantalla, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((x + y) % 2 == 1 && pantalla.en(x, y) != enPantalla(GRIS_CARA)) return false;
    return true;
}

TEST_F(HojaPrograma, ElEjercicioConDeformacionSoloDejaEsaYElAlumnoVaYVuelve) {
    p.escribeArchivo("hoja.txt", HOJA_CON);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--hoja", "hoja.txt"}));
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 1 de 3: 1ª Parte"_437));
    // Forth, back, and forth past the end, which stays at the last exercise.
    const std::pair<int, const char*> pasos[] = {
        {1, "Ejercicio 2 de 3: 2ª Parte, deformando"_437}, {3, "Ejercicio 1 de 3: 1ª Parte"_437},
        {3, "Ejercicio 1 de 3: 1ª Parte"_437},             {1, "Ejercicio 2 de 3: 2ª Parte, deformando"_437},
        {1, "Ejercicio 3 de 3: 2ª Parte, sin deformar"_437}, {1, "Ejercicio 3 de 3: 2ª Parte, sin deformar"_437},
        {3, "Ejercicio 2 de 3: 2ª Parte, deformando"_437},
    };
    for (const auto& [boton, estado] : pasos) {
        pulsa(ESTADO_X, ESTADO_Y, boton);
        ASSERT_TRUE(esperaEstado(s, estado)) << "tras el botón " << boton << ": " << estado;
    }

    // Exercise 2 asks for "Con Deformación": "Sin Deformación" is greyed and does nothing.
    pulsa(PARTE2_X, MENU_Y);
    ASSERT_NO_FATAL_FAILURE(esperaFormularioVision());
    ASSERT_TRUE(esperaEstado(s, "La hoja pide «Con Deformación»."_437));
    const Imagen formulario = s.pantalla({0, 0, 640, 480});
    EXPECT_TRUE(gris(formulario, CX - 64, CY + 14, CX + 64, CY + 34)) << "«Sin Deformación» no está en gris";
    EXPECT_FALSE(gris(formulario, CX - 64, CY + 42, CX + 64, CY + 62)) << "«Con Deformación» está en gris";
    EXPECT_TRUE(nadaCambiaCon([&] { pulsa(CX, SIN_DEFORMACION_Y); })) << "«Sin Deformación» hace algo";
    pulsa(CX, CON_DEFORMACION_Y);
    ASSERT_TRUE(esperaLienzo(100, 100, VERDE)) << "no aparece el dibujo cargado";
    pulsa(VISTA_X + 500, VISTA_Y + 20);
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X)) << "no se vuelve al menú";
    // Deformed, the house's floor (y 300) reaches the window's right side (x 400);
    // undeformed it would stop at x 260.
    EXPECT_EQ(lienzo(300, 180), enPantalla(ROJO)) << "la casa no se ha deformado";
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 3 de 3: 2ª Parte, sin deformar"_437));

    // Exercise 3, "sin": the other way round.
    pulsa(PARTE2_X, MENU_Y);
    ASSERT_NO_FATAL_FAILURE(esperaFormularioVision());
    ASSERT_TRUE(esperaEstado(s, "La hoja pide «Sin Deformación»."_437));
    const Imagen otro = s.pantalla({0, 0, 640, 480});
    EXPECT_FALSE(gris(otro, CX - 64, CY + 14, CX + 64, CY + 34)) << "«Sin Deformación» está en gris";
    EXPECT_TRUE(gris(otro, CX - 64, CY + 42, CX + 64, CY + 62)) << "«Con Deformación» no está en gris";
    pulsa(CX, SIN_DEFORMACION_Y);
    ASSERT_TRUE(esperaLienzo(100, 100, VERDE)) << "no aparece el dibujo cargado";
    pulsa(VISTA_X + 500, VISTA_Y + 20);
    ASSERT_TRUE(esperaEstado(s, "Hoja terminada: 3 ejercicios."_437));
    // The end of the sheet goes back to its last exercise, to do it again.
    pulsa(ESTADO_X, ESTADO_Y, 3);
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 3 de 3: 2ª Parte, sin deformar"_437));
}

// Values at the ends of the floats' range, from a sheet: each box shows a text
// that reads back (as the form reads a number) as the float the sheet gave, the
// ordinary ones as before. 2147483648 needs ten characters: no nine read back as
// it, and the box shows the nearest that fit.
TEST_F(HojaPrograma, CadaValorSeMuestraComoElNumeroQueGuarda) {
    p.escribeArchivo("hoja.txt", "recorte ventana 1e-38 -0 2147483648 -3.4e38 segmento 0.1 1234.5 -2.5 123456789\n");
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--hoja", "hoja.txt"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    const std::vector<std::string> usados{"1e-38", "-0", "2147483648", "-3.4e38", "0.1", "1234.5", "-2.5", "123456789"};
    const std::vector<std::string> mostrados{"1e-38",   "0",         "2.14748e9", "-3.4e38",
                                             "0.10000", "1234.5000", "-2.50000",  "123456792"};
    ASSERT_TRUE(esperaValores(mostrados));
    auto leido = [](const std::string& t) { return static_cast<float>(std::strtod(t.c_str(), nullptr)); };
    for (std::size_t i = 0; i < usados.size(); ++i) {
        SCOPED_TRACE(usados[i]);
        if (usados[i] == "2147483648") EXPECT_EQ(leido(mostrados[i]), 2147480064.0f);
        else EXPECT_EQ(leido(mostrados[i]), leido(usados[i]));
    }
}

// A sheet's line that names Liang-Barsky, in English and in the step mode: its
// steps (seven for this segment, against Cohen-Sutherland's three) with its
// numbers; the next line, naming none, takes the command line's, Cohen-Sutherland.
TEST_F(HojaPrograma, LaLineaConAlgoritmoLiangBarskyEnIngles) {
    p.escribeArchivo("hoja.txt", "recorte ventana 100 50 300 200 segmento 0 100 400 150 algoritmo liang-barsky\n"
                                 "recorte ventana 100 50 300 200 segmento 0 100 400 150\n");
    tituloSinComparar.push_back({0, 460, 640, 16});  // the English caption under the title
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--idioma", "en", "--pasos", "--hoja", "hoja.txt"}, "Part 1"));
    const auto panel = [&](const std::string& titulo, const std::string& linea) {
        return esperaQue(
            [&] {
                const Imagen v = vista();
                return buscaTexto(v, titulo, enPantalla(NEGRO), enPantalla(BLANCO), FILAS_TITULO) &&
                       buscaTexto(v, linea, enPantalla(NEGRO), enPantalla(GRIS_CARA));
            },
            PLAZO_MS);
    };
    const auto siguiente = [&] { pulsa(VISTA_X + 460, VISTA_Y + 20); };
    pulsa(PARTE1_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Segment clipping")) << "no se abre el formulario";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(panel("Before clipping", "E1 = (0.00000, 100.00000), E2 = (400.00000, 150.00000)"))
        << vuelca(vista(), "antes");
    siguiente();
    ASSERT_TRUE(panel("Step 1 of 7", "Direction: dx = x2 - x1 = 400 - 0 = 400.00000;")) << vuelca(vista(), "paso1");
    siguiente();
    ASSERT_TRUE(panel("Step 2 of 7", "Interval: [t-in, t-out] = [0.25000, 1.00000]."))
        << vuelca(vista(), "paso2");
    for (int i = 3; i <= 7; ++i) {
        siguiente();
        ASSERT_TRUE(panel("Step " + std::to_string(i) + " of 7", ""));
    }
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X)) << "no se vuelve al menú";
    ASSERT_TRUE(esperaEstado(s, "Exercise 2 of 2: Part 1"));
    pulsa(PARTE1_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Segment clipping"));
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    siguiente();
    ASSERT_TRUE(panel("Step 1 of 3", "E1 OR E2 = 1100")) << vuelca(vista(), "cohen");
}

class HojaMala : public ConPrograma {};

TEST_F(HojaMala, SeRechazaConSuLineaAntesDeAbrirLaVentana) {
    p.escribeArchivo("hoja.txt", "recorte ventana 1 2 3 4 segmento 1 2 3 4\nvision ventana 1 2 3 4 "
                                 "dibujo falta.txt sin\n");
    ASSERT_TRUE(p.arranca({"--hoja", "hoja.txt"}));
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 2);
    EXPECT_EQ(p.errores(),
              "prac5: hoja «hoja.txt», línea 2: el dibujo «falta.txt» no se carga: no existe\n");
    EXPECT_EQ(p.salida(), "");
    EXPECT_FALSE(s.tamanoVentana().has_value()) << "se abrió la ventana";
}

}  // namespace
}  // namespace e2e
