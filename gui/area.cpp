// The area a dialog covers, kept and put back, and a destination shown on the
// screen.
#include "gui/area.h"

#include <allegro.h>

#include <climits>

#include "gui/pintor.h"
#include "platform/plataforma.h"

namespace {

// Copies beyond this many pixels are not attempted: the library sizes its pixel
// block with an int product.
constexpr long long MAXIMO_PIXELES_COPIA = INT_MAX / 4;

}  // namespace

AreaGuardada GUI_guardaArea(Recuadro r, BITMAP* destino) {
    AreaGuardada a{nullptr, destino, destino, r.x1, r.y1};
    const int w = ancho(r), h = alto(r);
    if (w > 0 && h > 0 && static_cast<long long>(w) * h <= MAXIMO_PIXELES_COPIA)
        a.copia = create_bitmap_ex(bitmap_color_depth(destino), w, h);
    if (a.copia) {
        PIN_copia(a.copia, 0, 0, destino, r);
        return a;
    }
    GUI_presentaDestino(destino);
    a.dibujo = PLAT_pantalla();
    return a;
}

void GUI_restauraArea(AreaGuardada a) {
    if (!a.copia) return;
    PIN_copia(a.destino, a.x, a.y, a.copia, Recuadro{0, 0, a.copia->w - 1, a.copia->h - 1});
    destroy_bitmap(a.copia);
}

void GUI_presentaDestino(BITMAP* destino) {
    BITMAP* const pantalla = PLAT_pantalla();
    if (destino != pantalla) PIN_copia(pantalla, 0, 0, destino, Recuadro{0, 0, pantalla->w - 1, pantalla->h - 1});
}
