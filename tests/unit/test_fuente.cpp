// The bitmap font: text drawing pixel by pixel, and the font file loader.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nombres.h"
#include "sin_pantalla.h"
#include "sistema_prueba.h"

namespace {

// Draws text on a small off-screen bitmap and checks the result pixel by pixel, then loads fonts
// from files written for each test. Texto owns the bitmap and the ways to read it: an exact list
// of inked pixels, or one character cell judged solid or empty. ArchivoFuente adds a private
// folder and a record of the files to delete. Glyph g takes the 16 bytes from 16 * g, one per row,
// so a test either sets single bytes or uses a font of solid blocks.
constexpr int FONDO = 3;
constexpr int TINTA = 200;

// A font with every glyph empty; tests set the rows they need.
Fuente fuenteVacia() {
    Fuente f{};
    return f;
}

class Texto : public prueba::SinPantalla {
   protected:
    void SetUp() override {
        SinPantalla::SetUp();
        // create_bitmap leaves its memory uninitialised, so the canvas is cleared before a
        // leftover value can pass for ink.
        lienzo = create_bitmap(200, 100);
        clear_to_color(lienzo, FONDO);
    }
    void TearDown() override {
        // The bitmap goes before the base fixture's teardown, the reverse of the order in SetUp.
        destroy_bitmap(lienzo);
        SinPantalla::TearDown();
    }
    // The inked pixels of the whole canvas, as (x, y) pairs in row order.
    std::vector<std::pair<int, int>> tinta() const {
        std::vector<std::pair<int, int>> v;
        for (int y = 0; y < lienzo->h; ++y)
            for (int x = 0; x < lienzo->w; ++x)
                if (getpixel(lienzo, x, y) == TINTA) v.emplace_back(x, y);
        return v;
    }
    // Whether the character cell starting at column x, row y is a solid block.
    bool celdaLlena(int x, int y) const {
        for (int r = 0; r < ALTO_CARACTER; ++r)
            for (int k = 0; k < ANCHO_CARACTER; ++k)
                if (getpixel(lienzo, x + k, y + r) != TINTA) return false;
        return true;
    }
    // Not the opposite of celdaLlena: a partly drawn cell fails both.
    bool celdaVacia(int x, int y) const {
        for (int r = 0; r < ALTO_CARACTER; ++r)
            for (int k = 0; k < ANCHO_CARACTER; ++k)
                if (getpixel(lienzo, x + k, y + r) == TINTA) return false;
        return true;
    }
    BITMAP* lienzo = nullptr;
};

using Pixeles = std::vector<std::pair<int, int>>;

// Row 15 of 'C' lands on y = 20 + 15 = 35, and its 129 sets bits 7 and 0, giving x = 26 and x = 26
// + 7 = 33.
TEST_F(Texto, Bit7IsTheLeftColumnAndBit0TheRight) {
    Fuente f = fuenteVacia();
    f.datos[16 * 'A'] = 128;
    f.datos[16 * 'B'] = 1;
    f.datos[16 * 'C' + 15] = 129;
    GUI_texto(10, 20, TINTA, &f, "ABC", lienzo);
    // The second character's cell starts at x = 18, the third's at 26.
    EXPECT_EQ(tinta(), (Pixeles{{10, 20}, {25, 20}, {26, 35}, {33, 35}}));
}

// Where char is signed these codes are negative, so glyphs have to be indexed by the unsigned
// value. The second cell starts at x = 8 and its bit 0 lands on 15.
TEST_F(Texto, CodesAbove127SelectTheUpperGlyphs) {
    Fuente f = fuenteVacia();
    f.datos[16 * 0xA2] = 128;  // "ó"
    f.datos[16 * 0xFF + 3] = 1;
    GUI_texto(0, 0, TINTA, &f, "ó\u00A0"_437, lienzo);
    EXPECT_EQ(tinta(), (Pixeles{{0, 0}, {15, 3}}));
}

TEST_F(Texto, NullOrEmptyTextDrawsNothing) {
    GUI_texto(0, 0, TINTA, &prueba::fuenteBloques(), nullptr, lienzo);
    GUI_texto(0, 0, TINTA, &prueba::fuenteBloques(), "", lienzo);
    GUI_textoN(0, 0, TINTA, &prueba::fuenteBloques(), nullptr, 5, lienzo);
    EXPECT_TRUE(tinta().empty());
}

TEST_F(Texto, ControlCodesAreDrawnAsGlyphs) {
    // The second block at x = 8 of the same row shows that a newline moves nothing: it fills one
    // cell like a letter.
    GUI_texto(0, 0, TINTA, &prueba::fuenteBloques(), "\n\r", lienzo);
    EXPECT_TRUE(celdaLlena(0, 0));
    EXPECT_TRUE(celdaLlena(8, 0));
}

struct CasoN {
    int n;
    int dibujados;
    friend void PrintTo(const CasoN& c, std::ostream* os) { *os << "n " << c.n << ", drawn " << c.dibujados; }
};

class TextoN : public Texto, public ::testing::WithParamInterface<CasoN> {};

TEST_P(TextoN, DrawsAtMostNCharacters) {
    GUI_textoN(4, 2, TINTA, &prueba::fuenteBloques(), "ABCDEFGHIJKL", GetParam().n, lienzo);
    const int d = GetParam().dibujados;
    if (d > 0) {
        EXPECT_TRUE(celdaLlena(4 + 8 * (d - 1), 2));
    }
    // With n = 9 the last cell starts at 4 + 64 = 68 and the one at 76 must be empty. With n = 500
    // the text ends first, after 12 characters, and the cell at 100 must be empty.
    EXPECT_TRUE(celdaVacia(4 + 8 * d, 2));
    if (d == 0) {
        EXPECT_TRUE(tinta().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Texto, TextoN,
                         ::testing::Values(CasoN{9, 9}, CasoN{0, 0}, CasoN{-3, 0}, CasoN{12, 12},
                                           CasoN{500, 12}),
                         [](const auto& i) {
                             // A test name takes only letters, digits and underscores, so the
                             // minus of -3 rules out std::to_string for n.
                             return "N" + prueba::nombreNumero(i.param.n) + "Dibuja" + std::to_string(i.param.dibujados);
                         });

// ------------------------------------------------------------------ font file

class ArchivoFuente : public Texto {
   protected:
    void SetUp() override {
        Texto::SetUp();
        carpeta = prueba::carpetaNueva("prac5-fuente-");
        ASSERT_FALSE(carpeta.empty());
    }
    void TearDown() override {
        // The files go first because filesystem::remove deletes a folder only when it is empty.
        for (const std::string& a : creados) std::remove(a.c_str());
        std::filesystem::remove(carpeta);
        Texto::TearDown();
    }
    std::string escribe(const char* nombre, const std::vector<unsigned char>& bytes) {
        std::string ruta = carpeta + "/" + nombre;
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        // A path that could not be opened is still returned, but not recorded for deletion.
        if (!f) return ruta;
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        creados.push_back(ruta);
        return ruta;
    }
    std::string carpeta;
    std::vector<std::string> creados;
};

// Byte i of the test files: never 0xFF, so solid rows can only come from the loader.
unsigned char byteDe(int i) { return static_cast<unsigned char>(i % 199); }

TEST_F(ArchivoFuente, ShortFileLeavesTheMissingRowsSolid) {
    std::vector<unsigned char> cien;
    for (int i = 0; i < 100; ++i) cien.push_back(byteDe(i));
    Fuente f = fuenteVacia();
    GUI_cargaFuente(escribe("corta.fnt", cien).c_str(), &f);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(f.datos[i], byteDe(i)) << i;
    for (int i = 100; i < TAMANO_FUENTE; ++i) ASSERT_EQ(f.datos[i], 0xFF) << i;
    // Rows 0 to 3 of glyph 6 came from the file; rows 4 to 15 and glyph 7 are solid.
    GUI_texto(0, 0, TINTA, &f, "\x07", lienzo);
    EXPECT_TRUE(celdaLlena(0, 0));
}

TEST_F(ArchivoFuente, BytesAfterThe4096thAreIgnored) {
    std::vector<unsigned char> largo;
    for (int i = 0; i < TAMANO_FUENTE + 500; ++i) largo.push_back(byteDe(i));
    Fuente f = fuenteVacia();
    GUI_cargaFuente(escribe("larga.fnt", largo).c_str(), &f);
    for (int i = 0; i < TAMANO_FUENTE; ++i) ASSERT_EQ(f.datos[i], byteDe(i)) << i;
}

TEST_F(ArchivoFuente, EmptyFileGivesSolidGlyphs) {
    Fuente f = fuenteVacia();
    GUI_cargaFuente(escribe("vacia.fnt", {}).c_str(), &f);
    for (int i = 0; i < TAMANO_FUENTE; ++i) ASSERT_EQ(f.datos[i], 0xFF) << i;
}

using ArchivoFuenteDeathTest = ArchivoFuente;

TEST_F(ArchivoFuenteDeathTest, MissingFileIsAFatalErrorNamingIt) {
    const std::string ruta = carpeta + "/no_existe.fnt";
    Fuente f = fuenteVacia();
    // EXPECT_EXIT runs the block in a child process and matches only its standard error, so stdout
    // is redirected there; flushing first keeps earlier buffered output out of the match. The
    // pattern is a regular expression, in which the dots of the path match any character.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            dup2(STDERR_FILENO, STDOUT_FILENO);
            GUI_cargaFuente(ruta.c_str(), &f);
        },
        ::testing::ExitedWithCode(SALIDA_ERROR),
        "\nOcurrió un error: Error cargando archivo de fuente " + ruta + "\n\n");
}

}  // namespace
