// The values of the command line's options: every option that takes one reads it
// as "--opcion VALOR" or "--opcion=VALOR", and an odd value (empty, missing, junk,
// too large) is refused with its own message, naming what was given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/opciones.h"

namespace {

struct CasoValor {
    std::vector<const char*> argumentos;  // after the program's name
    int salida;                           // leeOpciones's result
    const char* error;                    // its first line on standard error ("" when none)
};

// A case shows its arguments as a shell would take them.
void PrintTo(const CasoValor& c, std::ostream* o) {
    for (const char* a : c.argumentos) *o << " '" << a << "'";
}

const std::string PISTA = "Prueba «prac5 --help» para ver las opciones.\n";

class ValorDeOpcion : public testing::TestWithParam<CasoValor> {};

TEST_P(ValorDeOpcion, SeLeeOSeRechazaConSuMensaje) {
    const CasoValor& c = GetParam();
    std::vector<const char*> argv{"prac5"};
    argv.insert(argv.end(), c.argumentos.begin(), c.argumentos.end());
    Opciones o;
    testing::internal::CaptureStderr();
    const int r = leeOpciones(static_cast<int>(argv.size()), argv.data(), &o);
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, c.salida);
    const std::string esperado = *c.error ? std::string("prac5: ") + c.error + "\n" + PISTA : "";
    EXPECT_EQ(dicho, esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ValorDeOpcion,
    testing::Values(
        // Missing: the option is the last argument.
        CasoValor{{"--escala"}, SALIDA_USO, "falta el valor de --escala (de 1 a 8): «--escala»"},
        CasoValor{{"--practica", "--semilla"}, SALIDA_USO, "falta el valor de --semilla: «--semilla»"},
        CasoValor{{"--alumno"}, SALIDA_USO, "falta el nombre de --alumno: «--alumno»"},
        CasoValor{{"--hoja"}, SALIDA_USO, "falta el archivo de --hoja: «--hoja»"},
        CasoValor{{"--caso"}, SALIDA_USO, "falta el archivo de --caso: «--caso»"},
        CasoValor{{"--idioma"}, SALIDA_USO, "falta el valor de --idioma (es o en): «--idioma»"},
        CasoValor{{"--resumen-png"}, SALIDA_USO, "falta el archivo de --resumen-png: «--resumen-png»"},
        CasoValor{{"--algoritmo"}, SALIDA_USO,
                  "falta el valor de --algoritmo (cohen-sutherland, liang-barsky o ambos): «--algoritmo»"},
        // Empty, after "=" or as the next argument.
        CasoValor{{"--escala="}, SALIDA_USO, "la escala debe ser un número entero de 1 a 8: «»"},
        CasoValor{{"--semilla", ""}, SALIDA_USO, "la semilla debe ser un número entero de 0 a 4294967295: «»"},
        CasoValor{{"--hoja="}, SALIDA_USO, "falta el archivo de --hoja: «--hoja=»"},
        CasoValor{{"--caso", ""}, SALIDA_USO, "falta el archivo de --caso: «--caso»"},
        CasoValor{{"--idioma="}, SALIDA_USO, "el idioma debe ser «es» o «en»: «»"},
        CasoValor{{"--resumen-png="}, SALIDA_USO, "falta el archivo de --resumen-png: «--resumen-png=»"},
        CasoValor{{"--algoritmo="}, SALIDA_USO,
                  "el algoritmo debe ser «cohen-sutherland», «liang-barsky» o «ambos»: «»"},
        // Junk around a number, or another option where the value goes.
        CasoValor{{"--escala", " 3"}, SALIDA_USO, "la escala debe ser un número entero de 1 a 8: « 3»"},
        CasoValor{{"--escala=+3"}, SALIDA_USO, "la escala debe ser un número entero de 1 a 8: «+3»"},
        CasoValor{{"--escala", "3 "}, SALIDA_USO, "la escala debe ser un número entero de 1 a 8: «3 »"},
        CasoValor{{"--semilla", "--pasos"}, SALIDA_USO,
                  "la semilla debe ser un número entero de 0 a 4294967295: «--pasos»"},
        CasoValor{{"--semilla=0x10"}, SALIDA_USO, "la semilla debe ser un número entero de 0 a 4294967295: «0x10»"},
        CasoValor{{"--idioma", "ES"}, SALIDA_USO, "el idioma debe ser «es» o «en»: «ES»"},
        CasoValor{{"--algoritmo", "Liang-Barsky"}, SALIDA_USO,
                  "el algoritmo debe ser «cohen-sutherland», «liang-barsky» o «ambos»: «Liang-Barsky»"},
        CasoValor{{"--algoritmo", "liang"}, SALIDA_USO,
                  "el algoritmo debe ser «cohen-sutherland», «liang-barsky» o «ambos»: «liang»"},
        CasoValor{{"--algoritmo", "--pasos"}, SALIDA_USO,
                  "el algoritmo debe ser «cohen-sutherland», «liang-barsky» o «ambos»: «--pasos»"},
        // Too large, within and past the machine's numbers.
        CasoValor{{"--escala", "99999999999999999999"}, SALIDA_USO,
                  "la escala debe ser un número entero de 1 a 8: «99999999999999999999»"},
        CasoValor{{"--semilla=4294967296"}, SALIDA_USO,
                  "la semilla debe ser un número entero de 0 a 4294967295: «4294967296»"},
        CasoValor{{"--semilla", "18446744073709551616"}, SALIDA_USO,
                  "la semilla debe ser un número entero de 0 a 4294967295: «18446744073709551616»"},
        // A name that only begins like an option's is no option.
        CasoValor{{"--escalas=2"}, SALIDA_USO, "opción desconocida: «--escalas=2»"},
        CasoValor{{"--semillas", "2"}, SALIDA_USO, "opción desconocida: «--semillas»"},
        // A switch takes no value.
        CasoValor{{"--poligonos=1"}, SALIDA_USO, "opción desconocida: «--poligonos=1»"},
        CasoValor{{"--poligonos", "--pasos"}, -1, ""},
        // Good values in both forms; the last one given counts.
        CasoValor{{"--escala", "8", "--semilla=4294967295", "--alumno=", "--idioma", "es"}, -1, ""},
        CasoValor{{"--algoritmo", "cohen-sutherland", "--algoritmo=liang-barsky", "--algoritmo", "ambos"}, -1, ""},
        CasoValor{{"--escala=1", "--escala", "x"}, SALIDA_USO, "la escala debe ser un número entero de 1 a 8: «x»"}));

// What good values leave in the options.
TEST(ValorDeOpcion, LosDosModosDanLoMismo) {
    const char* const separados[] = {"prac5", "--escala", "3", "--semilla", "07", "--alumno", "Ana", "--algoritmo",
                                     "liang-barsky"};
    const char* const pegados[] = {"prac5", "--escala=3", "--semilla=07", "--alumno=Ana", "--algoritmo=liang-barsky"};
    Opciones a, b;
    ASSERT_EQ(leeOpciones(9, separados, &a), -1);
    ASSERT_EQ(leeOpciones(5, pegados, &b), -1);
    for (const Opciones* o : {&a, &b}) {
        EXPECT_EQ(o->algoritmo, AlgoritmoRecorte::liangBarsky);
        EXPECT_EQ(o->escala, 3);
        EXPECT_TRUE(o->conSemilla);
        EXPECT_EQ(o->semilla, 7u);
        EXPECT_STREQ(o->alumno, "Ana");
    }
    const char* const vacio[] = {"prac5", "--alumno="};
    ASSERT_EQ(leeOpciones(2, vacio, &a), -1);
    EXPECT_STREQ(a.alumno, "");
    EXPECT_EQ(a.algoritmo, AlgoritmoRecorte::cohenSutherland) << "sin la opción, el de siempre";
    EXPECT_FALSE(a.poligonos);
    const char* const poligonos[] = {"prac5", "--poligonos"};
    ASSERT_EQ(leeOpciones(2, poligonos, &a), -1);
    EXPECT_TRUE(a.poligonos);
}

}  // namespace
