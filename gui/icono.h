// The program's icon: a bevelled tile with a green window and a red segment clipped
// by it, in the program's own look. The window shows it, and the desktop's icons
// are made from it at build time.
#pragma once

struct BITMAP;

// The design at side n (16, 24 or 32 pixels), drawn pixel by pixel into `destino`
// (at least n x n) with the current palette's colours.
void GUI_dibujaIcono(int n, BITMAP* destino);
// Side of the design the window is given.
inline constexpr int LADO_ICONO_VENTANA = 32;
