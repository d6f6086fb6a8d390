// Cadena: the limits of the fixed-capacity text value.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "gui/gui.h"
#include "nombres.h"

namespace {

// Checks the fixed-capacity text value through the GUI_ functions that build, extend, shorten,
// compare and copy it, plus the one that writes a number as text. Most groups are tables: a struct
// holds one case's input and expected result, its PrintTo makes a failure readable, and a
// parameterised test runs once per row. Single tests cover what needs no table, such as null input
// or an argument that must stay unchanged. The helper here reads the characters up to the first
// zero byte, so its size can be compared with the stored length.
std::string texto(const Cadena& c) { return std::string(c.texto); }

// Invariant of every value the operations build.
void compruebaInvariante(const Cadena& c) {
    // Guards the index below: the text holds 100 bytes, so 99 is the last valid position for the
    // terminator. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_LE(c.longitud, 99);
    EXPECT_EQ(c.texto[c.longitud], 0);
    // Equal sizes also prove that no zero byte lies before the stored length.
    EXPECT_EQ(texto(c).size(), c.longitud);
    EXPECT_EQ(c.cursor, 0);
}

// Goes through GUI_cadena, so a request above 99 would come back cut to 99.
Cadena deLongitud(int n, char relleno = 'x') { return GUI_cadena(std::string(n, relleno).c_str()); }

TEST(Cadena, EmptyValueIsAllZero) {
    Cadena c = GUI_cadenaVacia();
    // Looks at the whole array, not just the first byte, because an empty text alone would not
    // show leftovers further on.
    for (char b : c.texto) ASSERT_EQ(b, 0);
    EXPECT_EQ(c.cursor, 0);
    EXPECT_EQ(c.longitud, 0);
}

// ------------------------------------------------------------------ from a text

struct DeTexto {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* nombre;
    std::string entrada;
    std::string esperado;
    friend void PrintTo(const DeTexto& d, std::ostream* os) {
        prueba::imprimeBytes(d.entrada, os);
        *os << " -> ";
        prueba::imprimeBytes(d.esperado, os);
    }
};

class DesdeTexto : public ::testing::TestWithParam<DeTexto> {};

TEST_P(DesdeTexto, KeepsAtMost99Characters) {
    Cadena c = GUI_cadena(GetParam().entrada.c_str());
    compruebaInvariante(c);
    EXPECT_EQ(texto(c), GetParam().esperado);
}

// The limit is tried on both sides: 99 characters are kept whole, while 100 and 150 both end as
// 99.
INSTANTIATE_TEST_SUITE_P(Cadena, DesdeTexto,
                         ::testing::Values(DeTexto{"Vacio", "", ""}, DeTexto{"Uno", "a", "a"},
                                           DeTexto{"Llena99", std::string(99, 'q'), std::string(99, 'q')},
                                           DeTexto{"Corta100", std::string(100, 'q'), std::string(99, 'q')},
                                           DeTexto{"Corta150", std::string(150, 'q'), std::string(99, 'q')},
                                           // CP437 accented letters count as one each
                                           DeTexto{"Cp437", "Práctica ñ"_437, "Práctica ñ"_437}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(Cadena, NullTextGivesAnEmptyValue) {
    Cadena c = GUI_cadena(nullptr);
    compruebaInvariante(c);
    EXPECT_EQ(c.longitud, 0);
}

// ------------------------------------------------------------------ appending

struct Anadido {
    int longitud;  // of the value appended to
    int esperada;  // after appending
    friend void PrintTo(const Anadido& a, std::ostream* os) {
        *os << "length " << a.longitud << " -> " << a.esperada;
    }
};

class Anade : public ::testing::TestWithParam<Anadido> {};

// Appending stops one character earlier than building from a text does: 97 grows to 98, 98 stays
// at 98, and a value already at 99 is not trimmed back.
TEST_P(Anade, StopsAt98Characters) {
    const Cadena antes = deLongitud(GetParam().longitud);
    const Cadena c = GUI_anadeCaracter(antes, '\xA4');
    EXPECT_EQ(c.longitud, GetParam().esperada);
    EXPECT_EQ(c.texto[c.longitud], 0);
    // When the value grew, the new character must sit where the old terminator was; otherwise the
    // text must be exactly the one passed in.
    if (c.longitud > antes.longitud) {
        EXPECT_EQ(c.texto[antes.longitud], '\xA4');
    } else {
        EXPECT_EQ(texto(c), texto(antes));
    }
}

INSTANTIATE_TEST_SUITE_P(Cadena, Anade,
                         ::testing::Values(Anadido{0, 1}, Anadido{1, 2}, Anadido{97, 98},
                                           Anadido{98, 98}, Anadido{99, 99}),
                         [](const auto& i) {
                             return "De" + std::to_string(i.param.longitud) + "A" + std::to_string(i.param.esperada);
                         });

TEST(Cadena, AppendingResetsTheCursorAndLeavesTheArgument) {
    Cadena a = GUI_cadena("ab");
    // Set to something other than 0 so that the reset in the result can be seen.
    a.cursor = 2;
    Cadena b = GUI_anadeCaracter(a, 'c');
    EXPECT_EQ(b.cursor, 0);
    EXPECT_EQ(texto(b), "abc");
    EXPECT_EQ(texto(a), "ab");
}

// ------------------------------------------------------------------ deleting

struct Borrado {
    std::string texto;
    int cursor;
    std::string esperado;
    int cursorEsperado;
    friend void PrintTo(const Borrado& b, std::ostream* os) {
        prueba::imprimeBytes(b.texto, os);
        *os << " cursor " << b.cursor << " -> ";
        prueba::imprimeBytes(b.esperado, os);
        *os << " cursor " << b.cursorEsperado;
    }
};

class Borra : public ::testing::TestWithParam<Borrado> {};

// The last character goes wherever the cursor stands, and the cursor is kept unless it would lie
// past the new end. With "abcde", cursor 5 becomes 4, while 4 and 2 stay. Deleting from an empty
// value leaves it empty. The shared invariant check is not used here, since it demands a cursor of
// 0.
TEST_P(Borra, DropsTheLastCharacter) {
    const Borrado& b = GetParam();
    Cadena c = GUI_cadena(b.texto.c_str());
    c.cursor = static_cast<std::uint8_t>(b.cursor);
    Cadena r = GUI_borraCaracter(c);
    EXPECT_EQ(texto(r), b.esperado);
    EXPECT_EQ(r.longitud, b.esperado.size());
    EXPECT_EQ(r.cursor, b.cursorEsperado);
}

INSTANTIATE_TEST_SUITE_P(Cadena, Borra,
                         ::testing::Values(Borrado{"", 0, "", 0}, Borrado{"ab", 0, "a", 0},
                                           Borrado{"abcde", 5, "abcd", 4},  // cursor past the end
                                           Borrado{"abcde", 4, "abcd", 4},
                                           Borrado{"abcde", 2, "abcd", 2}),
                         [](const auto& i) {
                             // An empty text would add nothing to the name, so it gets a word of
                             // its own; the cursor tells the three "abcde" rows apart.
                             const std::string t = i.param.texto.empty() ? "Vacia" : i.param.texto;
                             return t + "Cursor" + std::to_string(i.param.cursor);
                         });

// ------------------------------------------------------------------ numbers

struct Numero {
    std::int32_t n;
    const char* texto;
    friend void PrintTo(const Numero& n, std::ostream* os) { *os << n.n << " -> \"" << n.texto << '"'; }
};

class DeEntero : public ::testing::TestWithParam<Numero> {};

TEST_P(DeEntero, WritesDecimalDigitsOrNA) {
    Cadena c = GUI_enteroACadena(GetParam().n);
    compruebaInvariante(c);
    EXPECT_EQ(texto(c), GetParam().texto);
}

// Neighbours such as 9 and 10, or 999999999 and 1000000000, catch an error where the digit count
// changes. INT_MAX gives the longest number, ten digits, and the negative rows down to INT_MIN all
// give "N/A".
INSTANTIATE_TEST_SUITE_P(
    Cadena, DeEntero,
    ::testing::Values(Numero{0, "0"}, Numero{7, "7"}, Numero{9, "9"}, Numero{10, "10"},
                      Numero{99, "99"}, Numero{100, "100"}, Numero{999, "999"},
                      Numero{1000, "1000"}, Numero{2047, "2047"}, Numero{10000, "10000"},
                      Numero{100000, "100000"}, Numero{1000000, "1000000"},
                      Numero{10000000, "10000000"}, Numero{99999999, "99999999"},
                      Numero{100000000, "100000000"}, Numero{999999999, "999999999"},
                      Numero{1000000000, "1000000000"}, Numero{INT_MAX, "2147483647"},
                      Numero{-1, "N/A"}, Numero{-7, "N/A"}, Numero{INT_MIN, "N/A"}),
    [](const auto& i) { return "N" + prueba::nombreNumero(i.param.n); });

// ------------------------------------------------------------------ comparing

struct Par {
    const char* nombre;
    Cadena a, b;
    // Compared exactly, so the function must return 1 for equal values, not just something other
    // than zero.
    std::int16_t iguales;
    friend void PrintTo(const Par& p, std::ostream* os) {
        prueba::imprimeBytes(p.a.texto, os);
        *os << (p.iguales ? " == " : " != ");
        prueba::imprimeBytes(p.b.texto, os);
    }
};

class Compara : public ::testing::TestWithParam<Par> {};

TEST_P(Compara, LooksAtLengthAndTheCharactersBeforeIt) {
    EXPECT_EQ(GUI_cadenasIguales(GetParam().a, GetParam().b), GetParam().iguales);
    // The same pair with its sides swapped: the answer must not depend on the order, which matters
    // most when one text is the beginning of the other, as "ab" is of "abc".
    EXPECT_EQ(GUI_cadenasIguales(GetParam().b, GetParam().a), GetParam().iguales);
}

// Two values of "ab" that differ after their terminator.
Par restosDistintos() {
    Cadena a = GUI_cadena("abX"), b = GUI_cadena("abY");
    a = GUI_borraCaracter(a);
    b = GUI_borraCaracter(b);
    return Par{"RestosDistintos", a, b, 1};
}

INSTANTIATE_TEST_SUITE_P(Cadena, Compara,
                         ::testing::Values(Par{"Iguales", GUI_cadena("abc"), GUI_cadena("abc"), 1},
                                           Par{"UltimoDistinto", GUI_cadena("abc"), GUI_cadena("abd"), 0},
                                           Par{"MasLarga", GUI_cadena("ab"), GUI_cadena("abc"), 0},
                                           Par{"Vacias", GUI_cadenaVacia(), GUI_cadena(""), 1},
                                           Par{"EnyeYEnyeMayuscula", GUI_cadena("ñ"_437), GUI_cadena("Ñ"_437), 0},
                                           restosDistintos()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The copy covers all 100 bytes, not just the text up to its terminator. Here the terminator is at
// index 4 and the extra byte at 50, yet the length must remain 4 and only the cursor changes, from
// 3 to 0.
TEST(Cadena, CopyKeepsTheBytesAndResetsTheCursor) {
    Cadena a = GUI_cadena("hola");
    a.cursor = 3;
    a.texto[50] = 'z';  // a byte after the terminator travels too
    Cadena b = GUI_copiaCadena(a);
    EXPECT_EQ(b.cursor, 0);
    EXPECT_EQ(b.longitud, 4);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(b.texto[i], a.texto[i]) << i;
}

}  // namespace
