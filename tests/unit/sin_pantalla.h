// Fixture for drawing tests: the library without a display, 8-bit memory bitmaps,
// the working 3-3-2 palette with entry 0 black, and a memory bitmap standing in for
// the screen (with a screen size, for code that centres on it).
#pragma once
#include <allegro.h>
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "platform/plataforma.h"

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

}  // namespace prueba
