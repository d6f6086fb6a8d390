// The palette viewer and the authors box: each opens over the middle of its
// destination bitmap, shows it on the screen, waits for the mouse and puts back
// what it covered.
#pragma once

struct BITMAP;
struct Fuente;

// GUI_paleta returns the palette index of the pixel clicked; GUI_autores returns
// at the press of a mouse button.
int GUI_paleta(const Fuente* fuente, BITMAP* destino);
void GUI_autores(const Fuente* fuente, BITMAP* destino);
