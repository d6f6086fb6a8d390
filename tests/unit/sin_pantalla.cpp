/*
 * Sets up drawing without a window and builds what the fixtures share. ConVista and ConLienzo run
 * their base's SetUp first, so the working palette is current before the colour indices are looked
 * up. Both fonts are filled on first use and kept for the process.
 */
#include "sin_pantalla.h"

#include <cstring>

#include "canvas/lienzo.h"
#include "shell/principal.h"

namespace prueba {

void iniciaSinPantalla(int w, int h) {
    GUI_inicializaSinPantalla();
    // Without a window the platform's mode is just the screen bitmap, cleared to 0.
    if (screen && SCREEN_W == w && SCREEN_H == h) {
        clear_to_color(screen, 0);
        return;
    }
    ASSERT_EQ(PLAT_modoGrafico(w, h), 0);
}

void usaPaletaTrabajo() {
    static PALETTE paleta;
    GUI_paletaTrabajo(paleta);
    set_palette(paleta);
}

const Fuente& fuentePrograma() {
    static Fuente f;
    static bool cargada = false;
    if (!cargada) {
        GUI_cargaFuente(PRAC5_CARPETA "/MAC_OS.fnt", &f);
        cargada = true;
    }
    return f;
}

const Fuente& fuenteBloques() {
    static Fuente f;
    static bool hecha = false;
    if (!hecha) {
        std::memset(f.datos, 0xFF, sizeof f.datos);
        // A glyph takes 16 bytes, so code 32 starts at byte 512; the two blanks are cleared after
        // the fill, which would otherwise overwrite them.
        std::memset(f.datos + 16 * 32, 0, 16);
        std::memset(f.datos, 0, 16);
        hecha = true;
    }
    return f;
}

void ConVista::SetUp() {
    SinPantalla::SetUp();
    ASSERT_TRUE(creaLienzo(vista));
}

void ConVista::TearDown() {
    destroy_bitmap(vista.lienzo);
    SinPantalla::TearDown();
}

void ConLienzo::SetUp() {
    ConVista::SetUp();
    vista.x = vistaInicialX;
    vista.y = vistaInicialY;
    rojo_ = indice(ROJO);
    verde_ = indice(VERDE);
}

}  // namespace prueba
