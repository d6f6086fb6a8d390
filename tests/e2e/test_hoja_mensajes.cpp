// What the program says of a sheet, on the real program: a bad sheet refused in
// the run's language with its file and line, nothing of a hostile file reaching
// the terminal as a control character, and a sheet run to its end with a hostile
// catalogue in the working folder.
#include <filesystem>
#include <string>
#include <vector>

#include "ayuda_ejercicios.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

struct CasoHojaMala {
    const char* nombre;
    const char* hoja;    // the sheet's text; null: no sheet file at all
    const char *espanol, *ingles;  // standard error in each language
};
void PrintTo(const CasoHojaMala& c, std::ostream* o) { *o << c.nombre; }

class HojaMalaEnSuIdioma : public ConPrograma, public ::testing::WithParamInterface<CasoHojaMala> {};

// Refused before any window opens, with exit code 2, in Spanish as ever and in
// English with --idioma en.
TEST_P(HojaMalaEnSuIdioma, DiceArchivoLineaYQueFalla) {
    const CasoHojaMala& c = GetParam();
    for (const bool ingles : {false, true}) {
        Programa q(&s);
        q.escribeArchivo("corto.txt", "3\n1 1\n2 2\n");
        if (c.hoja) q.escribeArchivo("hoja.txt", c.hoja);
        std::vector<std::string> argumentos{"--hoja", "hoja.txt"};
        if (ingles) argumentos.insert(argumentos.begin(), {"--idioma", "en"});
        ASSERT_TRUE(q.arranca(argumentos));
        EXPECT_EQ(q.esperaFin(PLAZO_MS), 2) << ingles;
        EXPECT_EQ(q.errores(), ingles ? c.ingles : c.espanol);
        EXPECT_EQ(q.salida(), "");
    }
    EXPECT_FALSE(s.tamanoVentana().has_value()) << "se abrió la ventana";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HojaMalaEnSuIdioma,
    ::testing::Values(
        CasoHojaMala{"PalabraEquivocada", "# tema 3\nrecortar ventana 1 2 3 4 segmento 1 2 3 4\n",
                     "prac5: hoja «hoja.txt», línea 2: se esperaba «recorte» o «vision» y pone «recortar»\n",
                     "prac5: sheet «hoja.txt», line 2: «recorte» or «vision» was expected and it says «recortar»\n"},
        CasoHojaMala{"FaltaUnNumero", "recorte ventana 1 2 3 4 segmento 1 2 3\n",
                     "prac5: hoja «hoja.txt», línea 1: falta la y del extremo 2\n",
                     "prac5: sheet «hoja.txt», line 1: the y of end 2 is missing\n"},
        CasoHojaMala{"NoEsUnNumero", "recorte ventana 1 2 3 4 segmento 1 2 3 4\nvision ventana 1 2 3 x dibujo d sin\n",
                     "prac5: hoja «hoja.txt», línea 2: «x» no es un número (la y de la esquina 2)\n",
                     "prac5: sheet «hoja.txt», line 2: «x» is not a number (the y of corner 2)\n"},
        CasoHojaMala{"FaltaElDibujo", "vision ventana 1 2 3 4 dibujo falta.txt sin\n",
                     "prac5: hoja «hoja.txt», línea 1: el dibujo «falta.txt» no se carga: no existe\n",
                     "prac5: sheet «hoja.txt», line 1: the drawing «falta.txt» does not load: it does not exist\n"},
        CasoHojaMala{"DibujoCorto", "vision ventana 1 2 3 4 dibujo corto.txt con\n",
                     "prac5: hoja «hoja.txt», línea 1: el dibujo «corto.txt» no se carga: anuncia 3 puntos y solo "
                     "tiene 2\n",
                     "prac5: sheet «hoja.txt», line 1: the drawing «corto.txt» does not load: it announces 3 points "
                     "and has only 2\n"},
        CasoHojaMala{"FaltaLaHoja", nullptr, "prac5: no se puede leer la hoja «hoja.txt»: no existe\n",
                     "prac5: the sheet «hoja.txt» cannot be read: it does not exist\n"},
        CasoHojaMala{"EnLatin1", "# visi\xf3n\nrecorte ventana 1 2 3 4 segmento 1 2 3 4\n",
                     "prac5: hoja «hoja.txt», línea 1: no es texto UTF-8 (¿está en Latin-1 o Windows-1252?): "
                     "guarda la hoja con la codificación UTF-8\n",
                     "prac5: sheet «hoja.txt», line 1: it is not UTF-8 text (is it in Latin-1 or Windows-1252?): "
                     "save the sheet with the UTF-8 encoding\n"}),
    [](const ::testing::TestParamInfo<CasoHojaMala>& i) { return std::string(i.param.nombre); });

// A sheet written to steer the terminal (a window title, a clear screen, a bell)
// is refused with each of those bytes written escaped: nothing but the line's end
// is a control character.
TEST_F(ConPrograma, UnaHojaConSecuenciasDeEscapeNoLasMandaALaTerminal) {
    p.escribeArchivo("hoja.txt", "\x1b]2;pwned\x07\x1b[2J\x1b[31m recorte\n");
    ASSERT_TRUE(p.arranca({"--hoja", "hoja.txt"}));
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 2);
    const std::string e = p.errores();
    EXPECT_EQ(e, "prac5: hoja «hoja.txt», línea 1: se esperaba «recorte» o «vision» y pone "
                 "«\\x1b]2;pwned\\x07\\x1b[2J\\x1b[31m»\n");
    for (std::size_t i = 0; i + 1 < e.size(); ++i)
        EXPECT_FALSE(static_cast<unsigned char>(e[i]) < 0x20 || e[i] == 0x7f) << "byte " << int(e[i]) << " en " << i;
}

class HojaHastaElFin : public ConEjercicios {
   protected:
    // The sheet's 1ª Parte as it comes: "Aceptar", the picture, the click, the menu.
    void recortaYVuelve() {
        ASSERT_NO_FATAL_FAILURE(abreRecorte());
        pulsa(ACEPTAR_X, ACEPTAR_Y);
        ASSERT_TRUE(esperaLienzo(200, 50, VERDE));
        pulsa(VISTA_X + 460, VISTA_Y + 360);
        ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
    }
};

#ifdef PRAC5_CATALOGO_HOSTIL
// A catalogue whose translations of the status line's texts carry other
// conversions (%n among them): the sheet runs to its end, the status line says
// the original texts, and the catalogue's sound entries are used.
TEST_F(HojaHastaElFin, UnCatalogoHostilNoRompeLaLineaDeEstadoDeLaHoja) {
    fs::copy_file(PRAC5_CATALOGO_HOSTIL, p.carpeta() / "en.mo", fs::copy_options::overwrite_existing);
    p.escribeArchivo("hoja.txt", "recorte ventana 300 200 100 50 segmento 20 20 400 300\n"
                                 "vision ventana 200 100 400 400 dibujo dibujos/casa.txt sin\n");
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--idioma", "en", "--hoja", "hoja.txt"}));
    EXPECT_TRUE(esperaTexto(s, PARTE2_X - 4 * 6, 451, "Part 2", enPantalla(NEGRO), enPantalla(GRIS_CARA)))
        << "no se lee el catálogo";
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 1 de 2: 1ª Parte"_437));
    ASSERT_NO_FATAL_FAILURE(recortaYVuelve());
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 2 de 2: 2ª Parte, sin deformar"_437));
    pulsa(PARTE2_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437));
    pulsa(CX, SIN_DEFORMACION_Y);
    ASSERT_TRUE(esperaLienzo(200, 100, VERDE));
    pulsa(VISTA_X + 500, VISTA_Y + 20);
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
    ASSERT_TRUE(esperaEstado(s, "Hoja terminada: 2 ejercicios."_437));
    EXPECT_TRUE(p.vivo()) << p.errores();
}
#endif

// One exercise done is said in the singular.
TEST_F(HojaHastaElFin, UnaHojaDeUnEjercicioTerminaEnSingular) {
    p.escribeArchivo("hoja.txt", "recorte ventana 300 200 100 50 segmento 20 20 400 300\n");
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--hoja", "hoja.txt"}));
    ASSERT_TRUE(esperaEstado(s, "Ejercicio 1 de 1: 1ª Parte"_437));
    ASSERT_NO_FATAL_FAILURE(recortaYVuelve());
    EXPECT_TRUE(esperaEstado(s, "Hoja terminada: 1 ejercicio."_437));
}

// The catalogue is found beside the program too: from a folder without it, the
// help asked in English is English.
TEST_F(ConPrograma, ElCatalogoJuntoAlProgramaValeDesdeCualquierCarpeta) {
    p.quita("en.mo");
    ASSERT_TRUE(p.arranca({"--idioma", "en", "--help"}));
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
    EXPECT_EQ(p.salida().rfind("Usage: prac5 [options]\n", 0), 0u) << p.salida();
}

}  // namespace
}  // namespace e2e
