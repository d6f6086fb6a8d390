// What the benchmarks share: the library up without a display, the working palette
// (3-3-2, entry 0 black), set up once per process, and a view with the program's font.
#pragma once
#include <allegro.h>

#include "gui/gui.h"
#include "shell/principal.h"

namespace banco {

inline void preparaBiblioteca() {
    static bool hecho = false;
    if (hecho) return;
    GUI_inicializaSinPantalla();
    PALETTE p;
    GUI_paletaTrabajo(p);
    set_palette(p);
    hecho = true;
}

// A view for a benchmark of its own: the program's font, and the canvas when asked
// for (false when there is no memory for it).
inline bool preparaVista(EstadoVista& vista, bool conLienzo) {
    preparaBiblioteca();
    GUI_cargaFuente(PRAC5_CARPETA "/MAC_OS.fnt", &vista.fuente);
    return !conLienzo || vista.lienzo || creaLienzo(vista);
}

}  // namespace banco
