// What the benchmarks share: the library up without a display, the working palette
// (3-3-2, entry 0 black) and the program's font, set up once per process.
#pragma once
#include <allegro.h>

#include "shell/principal.h"

namespace banco {

inline void preparaBiblioteca() {
    static bool hecho = false;
    if (hecho) return;
    GUI_inicializaSinPantalla();
    PALETTE p;
    GUI_paletaTrabajo(p);
    set_palette(p);
    GUI_cargaFuente(PRAC5_CARPETA "/MAC_OS.fnt", &vista.fuente);
    hecho = true;
}

}  // namespace banco
