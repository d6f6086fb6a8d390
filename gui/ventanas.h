// Bevelled windows: the frame, the title bar and the face, and the client area
// inside them, on the window's rectangle (inclusive corners).
#pragma once

#include "gui/recuadro.h"

struct BITMAP;
struct Fuente;

// Frame, title bar and face over the rectangle v.
void GUI_ventana(Recuadro v, const Fuente* fuente, const char* titulo, BITMAP* destino);
// What lies inside the frame of the window GUI_ventana draws on v, under its
// title bar: the corners of the client area's outline, which GUI_ventana draws in
// mid grey.
Recuadro GUI_areaCliente(Recuadro v);
