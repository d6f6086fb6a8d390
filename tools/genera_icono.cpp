// Builds the desktop icon "prac5.png" (48 x 48): a raised grey tile with a green
// window and a red segment clipped by it, in the program's own look.
//
//   genera_icono <salida.png>
#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/gui.h"
#include "paleta_titulo.h"
#include "png.h"

namespace {

constexpr int LADO = 48;

void dibujaIcono(BITMAP* b, const Fuente& fuente) {
    clear_to_color(b, GUI_color(NEGRO));
    GUI_boton(0, 0, LADO - 1, LADO - 1, 0, &fuente, "", b);
    rectfill(b, 5, 5, LADO - 6, LADO - 6, GUI_color(NEGRO));
    rect(b, 14, 16, 34, 32, GUI_color(VERDE));
    // The segment from (8, 9) to (40, 39): dim where it is cut away, bright and
    // thick where it lies in the window.
    line(b, 8, 9, 40, 39, GUI_color(GRIS_MEDIO));
    for (int d = 0; d < 2; ++d) line(b, 15 + d, 16, 32 + d, 32, GUI_color(ROJO));
    rect(b, 14, 16, 34, 32, GUI_color(VERDE));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: %s <salida.png>\n", argv[0]);
        return 2;
    }
    GUI_inicializaSinPantalla();
    PALETTE paleta;
    titulo::construyePaleta(paleta);
    select_palette(paleta);
    static Fuente vacia{};
    BITMAP* b = create_bitmap(LADO, LADO);
    dibujaIcono(b, vacia);
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < LADO; ++y)
        for (int x = 0; x < LADO; ++x) {
            const RGB& c = paleta[getpixel(b, x, y)];
            for (int v : {c.r, c.g, c.b}) rgb.push_back(static_cast<std::uint8_t>((v << 2) | (v >> 4)));
        }
    destroy_bitmap(b);
    unselect_palette();
    if (!png::escribe(argv[1], LADO, LADO, rgb)) {
        std::fprintf(stderr, "No se pudo escribir %s\n", argv[1]);
        return 1;
    }
    return 0;
}
