// The bytes of an exercise sheet as the reader takes them: every way of ending a
// line, characters counted as characters, and what a refusal echoes of a file
// that is hostile or not UTF-8 text.
#include <gtest/gtest.h>

#include <string>

#include "exercises/hoja.h"

namespace {

const std::string RECORTE = "recorte ventana 100 100 400 300 segmento 50 420 450 20";
const std::string VISION = "vision ventana 100 100 1900 1500 dibujo casa.txt sin";

// Lines ended as an old Mac ends them (CR alone) are lines too, and so are mixed ends.
TEST(HojaBytes, LasLineasAcabadasSoloEnRetornoSonLineas) {
    const LecturaHoja r = leeHoja("h", "# mac\r" + RECORTE + "\r\r" + VISION + "\r\n" + RECORTE + "\n");
    ASSERT_TRUE(r.valida) << r.mensaje;
    ASSERT_EQ(r.hoja.ejercicios.size(), 3u);
    EXPECT_EQ(r.hoja.ejercicios[1].linea, 4);
    EXPECT_EQ(r.hoja.ejercicios[2].linea, 5);
    EXPECT_EQ(leeHoja("h", RECORTE + "\rrecorte x").mensaje, "hoja «h», línea 2: se esperaba «ventana» y pone «x»");
}

// The bytes of a sheet echoed in a refusal never reach the terminal as control
// characters: each is written escaped, and so is a byte that is no UTF-8; a
// sheet that is not UTF-8 text is told so, with how to save it.
TEST(HojaBytes, LoQueSeRepiteDeLaHojaNoLlevaCaracteresDeControl) {
    struct Caso {
        std::string texto, mensaje;
    };
    const Caso casos[] = {
        {"\x1b]0;hola\x07 ventana", "hoja «h», línea 1: se esperaba «recorte» o «vision» y pone «\\x1b]0;hola\\x07»"},
        {"recorte ventana 1\x1b[2J 2 3 4 segmento 1 2 3 4",
         "hoja «h», línea 1: «1\\x1b[2J» no es un número (la x de la esquina 1)"},
        {"recorte ventana 1 2 3 4 segmento 1 2 3 4 \x7f\xc2\x9b" "31m",
         "hoja «h», línea 1: sobra «\\x7f\\xc2\\x9b31m» al final de la línea"},
        {"recorte\x0b", "hoja «h», línea 1: se esperaba «recorte» o «vision» y pone «recorte\\x0b»"},
        {"# visi\xf3n en Latin-1\n",
         "hoja «h», línea 1: no es texto UTF-8 (¿está en Latin-1 o Windows-1252?): guarda la hoja con la "
         "codificación UTF-8"},
        {RECORTE + "\n\xc0\xaf", "hoja «h», línea 2: no es texto UTF-8 (¿está en Latin-1 o Windows-1252?): "
                                    "guarda la hoja con la codificación UTF-8"},
        {std::string("\xff\xfer\0e\0c\0", 8),
         "la hoja «h» no es texto UTF-8 sino UTF-16: guárdala con la codificación UTF-8"},
        {std::string("r\0e\0", 4), "la hoja «h» no es texto UTF-8 sino UTF-16: guárdala con la codificación UTF-8"},
    };
    for (const Caso& c : casos) {
        const LecturaHoja r = leeHoja("h", c.texto);
        EXPECT_FALSE(r.valida);
        EXPECT_EQ(r.mensaje, c.mensaje);
        for (unsigned char b : r.mensaje) EXPECT_TRUE(b >= 0x20 && b != 0x7f) << int(b) << " en " << r.mensaje;
    }
    EXPECT_EQ(leeHoja("\x1b[31mh", "# nada").mensaje, "hoja «\\x1b[31mh»: no tiene ningún ejercicio");
}

// The limit of a line counts characters, not bytes: 200 letters of two bytes each
// are a line that fits.
TEST(HojaBytes, ElLimiteDeUnaLineaCuentaCaracteres) {
    std::string ees;
    for (int i = 0; i < MAX_LINEA_HOJA - static_cast<int>(RECORTE.size()) - 2; ++i) ees += "é";
    EXPECT_TRUE(leeHoja("h", RECORTE + " #" + ees).valida) << leeHoja("h", RECORTE + " #" + ees).mensaje;
    EXPECT_EQ(leeHoja("h", RECORTE + " #" + ees + "é").mensaje, "hoja «h», línea 1: la línea tiene más de 200 caracteres");
}

}  // namespace
