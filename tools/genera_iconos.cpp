// Builds "iconos.pcx": the four scroll arrows (left, right, up, down) as 16 x 16
// cells side by side in the top row. Index 0 is the see-through background of a
// sprite; the arrows are solid black triangles, sized and centred for the face of
// a 16 x 16 raised button, whose bevel takes two pixels on every side.
//
//   genera_iconos <salida.pcx>
#include <allegro.h>

#include <cstdio>

#include "gui/gui.h"
#include "paleta_titulo.h"

namespace {

constexpr int LADO = 16;
constexpr int ICONOS = 4;
enum Direccion { IZQUIERDA, DERECHA, ARRIBA, ABAJO };

// The triangle: its base is BASE pixels long, centred on the cell, and each step
// towards the tip shortens it by one pixel at each end, down to a two-pixel tip.
// Along its direction it covers the PROFUNDIDAD lines from PRIMERA to ULTIMA,
// centred on the cell too.
constexpr int BASE = 8;
constexpr int PROFUNDIDAD = BASE / 2;
constexpr int CENTRO = (LADO - BASE) / 2;
constexpr int PRIMERA = (LADO - PROFUNDIDAD) / 2;
constexpr int ULTIMA = PRIMERA + PROFUNDIDAD - 1;

void dibujaFlecha(Direccion d, int x0, int color, BITMAP* b) {
    for (int paso = 0; paso < PROFUNDIDAD; ++paso) {
        const int desde = CENTRO + paso, hasta = CENTRO + BASE - 1 - paso;
        switch (d) {
            case IZQUIERDA: vline(b, x0 + ULTIMA - paso, desde, hasta, color); break;
            case DERECHA: vline(b, x0 + PRIMERA + paso, desde, hasta, color); break;
            case ARRIBA: hline(b, x0 + desde, ULTIMA - paso, x0 + hasta, color); break;
            case ABAJO: hline(b, x0 + desde, PRIMERA + paso, x0 + hasta, color); break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: %s <salida.pcx>\n", argv[0]);
        return 2;
    }
    GUI_inicializaSinPantalla();
    PALETTE paleta;
    titulo::construyePaleta(paleta);
    select_palette(paleta);
    BITMAP* iconos = create_bitmap(ICONOS * LADO, LADO);
    clear_to_color(iconos, 0);
    for (Direccion d : {IZQUIERDA, DERECHA, ARRIBA, ABAJO})
        dibujaFlecha(d, d * LADO, GUI_color(NEGRO), iconos);
    const int fallo = save_pcx(argv[1], iconos, paleta);
    destroy_bitmap(iconos);
    unselect_palette();
    if (fallo) {
        std::fprintf(stderr, "No se puede escribir %s.\n", argv[1]);
        return 1;
    }
    return 0;
}
