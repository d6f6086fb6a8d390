// Fixture for drawing tests: the library without a display, 8-bit memory bitmaps,
// the working 3-3-2 palette with entry 0 black, and a memory bitmap standing in for
// the screen (with a screen size, for code that centres on it).
#pragma once
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "canvas/lienzo.h"
#include "gui/gui.h"
#include "platform/guion.h"
#include "tests/comun/comparacion.h"

namespace prueba {

// Sets up once per process; later calls only change the screen size (a new
// memory bitmap stands in for the screen, cleared to 0).
void iniciaSinPantalla(int anchoPantalla = 640, int altoPantalla = 480);
// The working palette (3-3-2, entry 0 black), made current.
void usaPaletaTrabajo();
// The font the program ships, loaded from the build's ready-to-run folder.
const Fuente& fuentePrograma();
// A font whose every glyph but the blank (code 32) and code 0 is a solid 8 x 16 block.
const Fuente& fuenteBloques();
// Index of a colour triple in the current palette.
inline int indice(ColorRGB c) { return makecol(c.r, c.g, c.b); }

class SinPantalla : public ::testing::Test {
   protected:
    void SetUp() override {
        iniciaSinPantalla();
        usaPaletaTrabajo();
        PLAT_guionActiva(true);
    }
    void TearDown() override { PLAT_guionActiva(false); }
};

// A destination other than the screen: a screen-sized memory bitmap filled with
// FONDO, an index no grey maps to, for dialogs that draw into it.
inline constexpr int FONDO = 3;
class ConFondo : public SinPantalla {
   protected:
    void SetUp() override {
        SinPantalla::SetUp();
        fondo = create_bitmap(SCREEN_W, SCREEN_H);
        clear_to_color(fondo, FONDO);
    }
    void TearDown() override {
        destroy_bitmap(fondo);
        SinPantalla::TearDown();
    }
    BITMAP* fondo = nullptr;
};

// The test's own view, handed to the code under test: a canvas of its own (not
// drawn yet), offsets 0, blank glyphs.
class ConVista : public SinPantalla {
   protected:
    void SetUp() override;
    void TearDown() override;
    EstadoVista vista{};
};

// The world canvas for the result displays, with blank glyphs so that only the
// grid lines lie under the figures, and the view at the given offsets.
class ConLienzo : public ConVista {
   protected:
    ConLienzo(int x, int y) : vistaInicialX(x), vistaInicialY(y) {}
    void SetUp() override;
    const int vistaInicialX, vistaInicialY;
    int rojo_ = 0, verde_ = 0;
};

// The canvas of a step, in the program's font, read back: a pixel's index; a
// line's colour at column x within a pixel of y (how the library rounds a line's
// rows is its own); the whole canvas, row by row.
class ConLienzoDePasos : public ConLienzo {
   protected:
    ConLienzoDePasos() : ConLienzo(0, 0) {}
    void SetUp() override {
        ConLienzo::SetUp();
        vista.fuente = fuentePrograma();
    }
    int en(int x, int y) const { return getpixel(vista.lienzo, x, y); }
    bool cerca(int x, int y, int color) const {
        return en(x, y - 1) == color || en(x, y) == color || en(x, y + 1) == color;
    }
    std::vector<unsigned char> copia() const {
        std::vector<unsigned char> r;
        for (int y = 0; y < TAMANO_LIENZO; ++y)
            r.insert(r.end(), vista.lienzo->line[y], vista.lienzo->line[y] + TAMANO_LIENZO);
        return r;
    }
};

// Two bitmaps of the same size equal index for index, for an assertion: a failure
// says how many pixels differ and the first.
inline ::testing::AssertionResult mismosPixeles(BITMAP* visto, BITMAP* esperado) {
    if (visto->w != esperado->w || visto->h != esperado->h)
        return comparacion::comoAsercion(comparacion::tamanosDistintos(visto->w, visto->h, esperado->w, esperado->h));
    return comparacion::comoAsercion(comparacion::compara(
        visto->w, visto->h, [&](int x, int y) { return getpixel(visto, x, y); },
        [&](int x, int y) { return getpixel(esperado, x, y); }, [](int, int) { return true; }));
}

}  // namespace prueba
