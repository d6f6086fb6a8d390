// The palette of the title picture (and of the arrow images).
//
// The program shows the title under this palette, draws its main screen under it
// and shows in it the canvas that was drawn under the working palette (3-3-2,
// entry 0 black). So it is the working palette itself, entry for entry, except
// the four entries that makecol picks there for the middle greys: those hold the
// exact greys. Then every toolkit colour has the same index under both palettes,
// the canvas keeps its colours when shown, and the greys of the frame are true.
#pragma once
#include <allegro.h>

#include <initializer_list>

#include "gui/colores.h"

namespace titulo {

// An Allegro palette entry is 6 bits a component.
inline RGB seisBits(ColorRGB c) {
    return RGB{static_cast<unsigned char>(c.r >> 2), static_cast<unsigned char>(c.g >> 2),
               static_cast<unsigned char>(c.b >> 2), 0};
}

inline void construyePaleta(PALETTE p) {
    GUI_paletaTrabajo(p);
    for (ColorRGB gris : {GRIS_OSCURO, GRIS_MEDIO, GRIS_CARA, GRIS_CLARO}) {
        const RGB e = seisBits(gris);
        p[bestfit_color(p, e.r, e.g, e.b)] = e;
    }
}

}  // namespace titulo
