// The area a dialog covers, kept and put back, and a destination shown on the
// screen.
#include "gui/area.h"

#include <allegro.h>

#include <climits>

namespace {

// Copies beyond this many pixels are not attempted: the library sizes its pixel
// block with an int product.
constexpr long long MAXIMO_PIXELES_COPIA = INT_MAX / 4;

}  // namespace

AreaGuardada GUI_guardaArea(int x, int y, int x2, int y2, BITMAP* destino) {
    AreaGuardada a{nullptr, destino, destino, x, y};
    const int w = x2 - x + 1, h = y2 - y + 1;
    if (w > 0 && h > 0 && static_cast<long long>(w) * h <= MAXIMO_PIXELES_COPIA)
        a.copia = create_bitmap_ex(bitmap_color_depth(destino), w, h);
    if (a.copia) {
        blit(destino, a.copia, x, y, 0, 0, w, h);
        return a;
    }
    GUI_presentaDestino(destino);
    a.dibujo = screen;
    return a;
}

void GUI_restauraArea(AreaGuardada a) {
    if (!a.copia) return;
    blit(a.copia, a.destino, 0, 0, a.x, a.y, a.copia->w, a.copia->h);
    destroy_bitmap(a.copia);
}

void GUI_presentaDestino(BITMAP* destino) {
    if (destino != screen) blit(destino, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
}
