// Bevelled windows: the frame, the title bar and the face, and the client area
// inside them. A width and a height are inclusive: a window at x with width w
// covers columns x to x + w.
#pragma once

#include "gui/bisel.h"

struct BITMAP;
struct Fuente;

// Frame, title bar and face over columns x..x+w and rows y..y+h.
void GUI_ventana(int x, int y, int w, int h, const Fuente* fuente, const char* titulo,
                 BITMAP* destino);
// What lies inside the frame of the window GUI_ventana draws with the same
// x, y, w, h, under its title bar: the corners of the client area's outline,
// which GUI_ventana draws in mid grey.
Recuadro GUI_areaCliente(int x, int y, int w, int h);
