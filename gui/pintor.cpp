// The painter over the library's drawing: each call is one of the library's.
#include "gui/pintor.h"

#include <allegro.h>

void PIN_punto(BITMAP* destino, int x, int y, int color) { putpixel(destino, x, y, color); }
// The palette viewer passes this result straight on, so -1 from outside the bitmap equals its
// NO_ELEGIDO and it waits for another click.
int PIN_leePunto(BITMAP* origen, int x, int y) { return getpixel(origen, x, y); }

void PIN_glifo(BITMAP* destino, int x, int y, const unsigned char* filas, int alto, int color) {
    // Bit k lands in column 7 - k: a row byte of 0x81 paints x + 7 and x, nothing between.
    for (int r = 0; r < alto; ++r)
        for (int k = 0; k < 8; ++k)
            if (filas[r] & (1 << k)) putpixel(destino, x + 7 - k, y + r, color);
}

void PIN_linea(BITMAP* destino, int x1, int y1, int x2, int y2, int color) {
    line(destino, x1, y1, x2, y2, color);
}

void PIN_recorreLinea(BITMAP* destino, int x1, int y1, int x2, int y2, int dato,
                      void (*punto)(BITMAP* destino, int x, int y, int dato)) {
    do_line(destino, x1, y1, x2, y2, dato, punto);
}

void PIN_fila(BITMAP* destino, int x1, int y, int x2, int color) { hline(destino, x1, y, x2, color); }
void PIN_columna(BITMAP* destino, int x, int y1, int y2, int color) { vline(destino, x, y1, y2, color); }
void PIN_marco(BITMAP* destino, Recuadro r, int color) { rect(destino, r.x1, r.y1, r.x2, r.y2, color); }
void PIN_caja(BITMAP* destino, Recuadro r, int color) { rectfill(destino, r.x1, r.y1, r.x2, r.y2, color); }

// The library's masked pattern, anchored at the bitmap's origin: a 2 x 2 tile
// whose index-0 pixels are left out.
void PIN_trama(BITMAP* destino, Recuadro r, int color) {
    BITMAP* patron = create_bitmap(2, 2);
    if (!patron) return;  // what lies there simply stays as drawn
    // Pixel (3, 2) reads tile (1, 0) and is painted; (3, 3) reads (1, 1) and is kept. A colour of
    // 0 would mask the whole tile.
    putpixel(patron, 0, 0, 0);
    putpixel(patron, 1, 1, 0);
    putpixel(patron, 1, 0, color);
    putpixel(patron, 0, 1, color);
    drawing_mode(DRAW_MODE_MASKED_PATTERN, patron, 0, 0);
    rectfill(destino, r.x1, r.y1, r.x2, r.y2, color);
    // The drawing mode is global and points at the tile, so solid mode must return before the tile
    // is destroyed, or later drawing would read freed memory.
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
    destroy_bitmap(patron);
}

void PIN_limpia(BITMAP* destino, int color) { clear_to_color(destino, color); }

void PIN_copia(BITMAP* destino, int x, int y, BITMAP* origen, Recuadro parte) {
    // blit wants a size, not a far corner: inclusive corners 0 and 9 give 10.
    blit(origen, destino, parte.x1, parte.y1, x, y, ancho(parte), alto(parte));
}

void PIN_sprite(BITMAP* destino, BITMAP* sprite, int x, int y) { draw_sprite(destino, sprite, x, y); }
