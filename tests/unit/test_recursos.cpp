// The three resource files the build generates into the ready-to-run folder: the
// font, the arrow images and the title picture with its palette.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sin_pantalla.h"
#include "tools/unifont.h"

namespace {

const std::string CARPETA = PRAC5_CARPETA;

std::vector<unsigned char> leeArchivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The working palette: 3-3-2 with entry 0 black.
void paletaTrabajo(PALETTE p) {
    GUI_paletaTrabajo(p);
}

bool esNegro(const RGB& e) { return e.r == 0 && e.g == 0 && e.b == 0; }

// An 8-bit, one-plane PCX ending with its 256-colour palette block.
void esperaPcx8Bits(const std::string& ruta) {
    const auto d = leeArchivo(ruta);
    ASSERT_GT(d.size(), 128u + 769u) << ruta;
    EXPECT_EQ(d[0], 10) << ruta;      // manufacturer
    EXPECT_EQ(d[3], 8) << ruta;       // bits per pixel
    EXPECT_EQ(d[65], 1) << ruta;      // colour planes
    EXPECT_EQ(d[d.size() - 769], 12) << ruta;  // palette follows
}

// ------------------------------------------------------------------ font
class FuenteGenerada : public ::testing::Test {
   protected:
    static void SetUpTestSuite() { datos = leeArchivo(CARPETA + "/MAC_OS.fnt"); }
    static std::array<std::uint8_t, 16> glifo(int c) {
        std::array<std::uint8_t, 16> g{};
        for (int r = 0; r < 16; ++r) g[r] = datos.at(16 * c + r);
        return g;
    }
    static bool vacio(int c) { return glifo(c) == std::array<std::uint8_t, 16>{}; }
    static inline std::vector<unsigned char> datos;
};

TEST_F(FuenteGenerada, TieneExactamenteLosBytesDe256Glifos) {
    EXPECT_EQ(datos.size(), static_cast<std::size_t>(TAMANO_FUENTE));
}

TEST_F(FuenteGenerada, SoloElNuloElEspacioYElEspacioDuroEstanEnBlanco) {
    ASSERT_EQ(datos.size(), static_cast<std::size_t>(TAMANO_FUENTE));
    for (int c = 0; c < 256; ++c) {
        const bool blanco = c == 0 || c == ' ' || c == 255;
        EXPECT_EQ(vacio(c), blanco) << "código " << c;
    }
}

TEST_F(FuenteGenerada, LasLetrasAcentuadasNoSonSuLetraBase) {
    ASSERT_EQ(datos.size(), static_cast<std::size_t>(TAMANO_FUENTE));
    const struct { int acentuada, base; } casos[] = {
        {164, 'n'}, {165, 'N'}, {160, 'a'}, {130, 'e'}, {161, 'i'}, {162, 'o'},
        {163, 'u'}, {129, 'u'}, {144, 'E'}, {168, '?'}, {173, '!'}, {166, 'a'},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "code " << c.acentuada);
        EXPECT_NE(glifo(c.acentuada), glifo(c.base)) << c.acentuada;
    }
}

// Block and box characters pin down both the CP437 order and the bit order
// (bit 7 on the left), and box lines must reach the cell edges to join up.
TEST_F(FuenteGenerada, BloquesYMarcosOcupanSuParteDeLaCelda) {
    ASSERT_EQ(datos.size(), static_cast<std::size_t>(TAMANO_FUENTE));
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(glifo(219)[r], 0xFF) << "bloque lleno, fila " << r;
        EXPECT_EQ(glifo(221)[r], 0xF0) << "mitad izquierda, fila " << r;
        EXPECT_EQ(glifo(222)[r], 0x0F) << "mitad derecha, fila " << r;
        EXPECT_EQ(glifo(223)[r], r < 8 ? 0xFF : 0x00) << "mitad superior, fila " << r;
        EXPECT_EQ(glifo(179)[r], glifo(179)[0]) << "línea vertical, fila " << r;
    }
    EXPECT_NE(glifo(179)[0], 0);
    const auto h = glifo(196);
    EXPECT_NE(std::find(h.begin(), h.end(), 0xFF), h.end()) << "la línea horizontal no cruza la celda";
}

// ------------------------------------------------------------------ Unifont lines
TEST(LineaUnifont, LeeGlifosEstrechosYEstrechaLosAnchos) {
    const std::string estrecho = "0041:0000000018242442427E424242420000";
    const auto a = unifont::leeLinea(estrecho + "\n");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->codigo, U'A');
    EXPECT_EQ(a->glifo[4], 0x18);
    EXPECT_EQ(a->glifo[9], 0x7E);

    // Row 0: columns 0 and 15; row 1: columns 2 and 3 (one pair); row 2: column 9.
    std::string ancho = "263A:8001300000400000";
    ancho.append(64 - 16, '0');
    const auto s = unifont::leeLinea(ancho);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->codigo, 0x263Au);
    EXPECT_EQ(s->glifo[0], 0x81);
    EXPECT_EQ(s->glifo[1], 0x40);
    EXPECT_EQ(s->glifo[2], 0x08);
    EXPECT_EQ(s->glifo[3], 0x00);
}

TEST(LineaUnifont, RechazaLineasMalFormadas) {
    const std::string treintaYDos(32, '0');
    for (const std::string& l : {std::string{}, "0041" + treintaYDos, ":" + treintaYDos,
                                 "0041:" + treintaYDos.substr(1), "0041:" + treintaYDos + "0",
                                 "00G1:" + treintaYDos, "0041:X" + treintaYDos.substr(1)}) {
        SCOPED_TRACE("'" + l + "'");
        EXPECT_FALSE(unifont::leeLinea(l)) << l;
    }
}

// ------------------------------------------------------------------ pictures
class ImagenesGeneradas : public prueba::SinPantalla {
   protected:
    void TearDown() override {
        prueba::usaPaletaTrabajo();
        prueba::SinPantalla::TearDown();
    }
};

TEST_F(ImagenesGeneradas, ElTituloEsDe640x480ConSuPaleta) {
    esperaPcx8Bits(CARPETA + "/prac5.pcx");
    PALETTE p;
    BITMAP* t = load_pcx((CARPETA + "/prac5.pcx").c_str(), p);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->w, 640);
    EXPECT_EQ(t->h, 480);
    EXPECT_EQ(bitmap_color_depth(t), 8);
    destroy_bitmap(t);
}

// The title's palette is current while the main screen is drawn and while the
// canvas, drawn under the working palette, is shown: every colour of the program
// must come out exact there, and under the same index as in the working palette.
TEST_F(ImagenesGeneradas, LaPaletaDelTituloTieneLosColoresExactos) {
    PALETTE titulo, trabajo;
    BITMAP* t = load_pcx((CARPETA + "/prac5.pcx").c_str(), titulo);
    ASSERT_NE(t, nullptr);
    destroy_bitmap(t);
    EXPECT_TRUE(esNegro(titulo[0]));
    paletaTrabajo(trabajo);
    for (ColorRGB c : {NEGRO, GRIS_OSCURO, GRIS_MEDIO, GRIS_CARA, GRIS_CLARO, BLANCO, ROJO, VERDE}) {
        SCOPED_TRACE(::testing::Message() << "(" << c.r << ", " << c.g << ", " << c.b << ")");
        set_palette(trabajo);
        const int enTrabajo = prueba::indice(c);
        set_palette(titulo);
        const int i = prueba::indice(c);
        EXPECT_EQ(titulo[i].r, c.r >> 2) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(titulo[i].g, c.g >> 2) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(titulo[i].b, c.b >> 2) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(i, enTrabajo) << c.r << "," << c.g << "," << c.b;
    }
}

// Four arrows on a see-through background, each heavier on the side of its base.
TEST_F(ImagenesGeneradas, LasFlechasSonCuatroSpritesNegros) {
    esperaPcx8Bits(CARPETA + "/iconos.pcx");
    PALETTE propia, titulo, trabajo;
    BITMAP* t = load_pcx((CARPETA + "/prac5.pcx").c_str(), titulo);
    ASSERT_NE(t, nullptr);
    destroy_bitmap(t);
    paletaTrabajo(trabajo);
    BITMAP* ic = load_pcx((CARPETA + "/iconos.pcx").c_str(), propia);
    ASSERT_NE(ic, nullptr);
    ASSERT_EQ(bitmap_color_depth(ic), 8);
    ASSERT_GE(ic->w, 64);
    ASSERT_GE(ic->h, 16);
    // Pixels in the first and in the second half, across x (horizontal arrows) or y.
    const struct { const char* nombre; bool horizontal; bool baseDetras; } flechas[] = {
        {"izquierda", true, true}, {"derecha", true, false},
        {"arriba", false, true}, {"abajo", false, false}};
    for (int i = 0; i < 4; ++i) {
        const auto& f = flechas[i];
        int primera = 0, segunda = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int v = getpixel(ic, 16 * i + x, y);
                if (v == 0) continue;
                EXPECT_TRUE(esNegro(titulo[v]) && esNegro(trabajo[v])) << f.nombre << " índice " << v;
                ((f.horizontal ? x : y) < 8 ? primera : segunda)++;
            }
        EXPECT_GT(primera + segunda, 0) << f.nombre;
        EXPECT_EQ(getpixel(ic, 16 * i, 0), 0) << f.nombre;
        EXPECT_EQ(getpixel(ic, 16 * i + 15, 15), 0) << f.nombre;
        if (f.baseDetras)
            EXPECT_GT(segunda, primera) << f.nombre;
        else
            EXPECT_GT(primera, segunda) << f.nombre;
    }
    destroy_bitmap(ic);
}

}  // namespace
