// The palette viewer: a small screen over the middle of the screen that shows the
// 256 colours, returns the one clicked and puts back what it covered.
#include "gui/paleta_autores.h"

#include <allegro.h>

#include "gui/area.h"
#include "gui/botones.h"
#include "gui/pintor.h"
#include "gui/traduce.h"
#include "gui/ventanas.h"
#include "platform/plataforma.h"

namespace {

// The window, from the centre of the screen; the samples fill its client area,
// which is also the zone that takes a click.
constexpr int PALETA_IZQ = 85, PALETA_ARRIBA = 96;
constexpr int PALETA_W = 170, PALETA_H = 192;
constexpr int LADO_MUESTRA = 10;
constexpr int MUESTRAS_POR_FILA = 16;
constexpr int NO_ELEGIDO = -1;

void dibujaMuestras(const Recuadro& cliente, BITMAP* destino) {
    for (int r = 0; r < MUESTRAS_POR_FILA; ++r)
        for (int c = 0; c < MUESTRAS_POR_FILA; ++c) {
            const int x = cliente.x1 + LADO_MUESTRA * c;
            const int y = cliente.y1 + LADO_MUESTRA * r;
            PIN_caja(destino, Recuadro{x, y, x + LADO_MUESTRA - 1, y + LADO_MUESTRA - 1}, MUESTRAS_POR_FILA * r + c);
        }
}

// One click: the colour of the pixel under it as drawn, or NO_ELEGIDO outside the
// client area.
int colorDelClic(const Recuadro& cliente, BITMAP* dibujo) {
    GUI_esperaClic();
    const int mx = PLAT_ratonX(), my = PLAT_ratonY();
    if (mx < cliente.x1 || mx > cliente.x2) return NO_ELEGIDO;
    if (my < cliente.y1 || my > cliente.y2) return NO_ELEGIDO;
    return PIN_leePunto(dibujo, mx, my);
}

}  // namespace

int GUI_paleta(const Fuente* fuente, BITMAP* destino) {
    const int x = destino->w / 2 - PALETA_IZQ, y = destino->h / 2 - PALETA_ARRIBA;
    const Recuadro ventana{x, y, x + PALETA_W, y + PALETA_H};
    AreaGuardada area = GUI_guardaArea(ventana, destino);
    GUI_ventana(ventana, fuente, "Paleta de colores"_tr, area.dibujo);
    const Recuadro cliente = GUI_areaCliente(ventana);
    dibujaMuestras(cliente, area.dibujo);
    GUI_presentaDestino(area.dibujo);
    int color;
    while ((color = colorDelClic(cliente, area.dibujo)) == NO_ELEGIDO) {
    }
    GUI_restauraArea(area);
    return color;
}
