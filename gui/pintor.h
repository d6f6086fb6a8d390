// The painter: every drawing the program does on a bitmap goes through these
// calls, the destination bitmap first; they are the only ones above the platform
// that call the library's drawing. Colours are palette indices; a rectangle is a
// Recuadro (inclusive corners); pixels outside the destination are left out.
//
// The toolkit's own figures are drawn through these: the bevels (GUI_bisel,
// gui/bisel.h) and the texts in the program's font (GUI_texto, gui/fuente.h, one
// PIN_glifo a character).
//
// What stays the library's own calls where it is used: making and releasing
// bitmaps (create_bitmap, destroy_bitmap), palettes (set_palette, get_palette,
// generate_332_palette, makecol), and reading or writing picture files (load_pcx,
// save_pcx_pf).
#pragma once

#include "gui/recuadro.h"

struct BITMAP;

// One pixel, and the index of one (-1 outside the bitmap).
void PIN_punto(BITMAP* destino, int x, int y, int color);
int PIN_leePunto(BITMAP* origen, int x, int y);
// A glyph of the program's font: `alto` rows of 8 pixels from (x, y) down, one
// byte a row with bit 7 leftmost; the set bits take the colour, the others keep
// theirs.
void PIN_glifo(BITMAP* destino, int x, int y, const unsigned char* filas, int alto, int color);
// A line from (x1, y1) to (x2, y2), both ends included.
void PIN_linea(BITMAP* destino, int x1, int y1, int x2, int y2, int color);
// The pixels the line from (x1, y1) to (x2, y2) would take, in its order, each
// handed to `punto` with `dato`, which draws what it likes there.
void PIN_recorreLinea(BITMAP* destino, int x1, int y1, int x2, int y2, int dato,
                      void (*punto)(BITMAP* destino, int x, int y, int dato));
// A row from x1 to x2 at y; a column from y1 to y2 at x.
void PIN_fila(BITMAP* destino, int x1, int y, int x2, int color);
void PIN_columna(BITMAP* destino, int x, int y1, int y2, int color);
// A rectangle's outline; a rectangle filled.
void PIN_marco(BITMAP* destino, Recuadro r, int color);
void PIN_caja(BITMAP* destino, Recuadro r, int color);
// A rectangle stippled as a checkerboard: the pixels whose x + y is odd take the
// colour, the others keep theirs.
void PIN_trama(BITMAP* destino, Recuadro r, int color);
// The whole bitmap in one colour.
void PIN_limpia(BITMAP* destino, int color);
// The part `parte` of `origen` copied with its top-left corner at (x, y).
void PIN_copia(BITMAP* destino, int x, int y, BITMAP* origen, Recuadro parte);
// A sprite at (x, y), its pixels of index 0 left out.
void PIN_sprite(BITMAP* destino, BITMAP* sprite, int x, int y);
