// The resolution dialog: the four working modes offered as buttons (with two
// rows greyed out that cannot be chosen), and the one chosen set before it
// returns. How it asks for a mode can be replaced, for the tests.
#pragma once

struct BITMAP;
struct Fuente;

// Offers the four modes and sets the one chosen; returns when a mode is set. It
// draws on the screen of the moment, which each mode change replaces.
void GUI_eligeResolucion(const Fuente* fuente);
// Greys out the rectangle x1, y1 - x2, y2 of destino with a checkerboard stipple.
void GUI_desactivaBoton(int x1, int y1, int x2, int y2, BITMAP* destino);
// How the dialog asks for a mode (8-bit, w x h; 0 when set): PLAT_modoGrafico
// unless replaced here; nullptr puts PLAT_modoGrafico back. Tests use it to stand
// in for the library's answer.
void GUI_fijaCambioModo(int (*cambia)(int w, int h));
