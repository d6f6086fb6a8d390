// The main screen's layout: every rectangle of it, from the current mode's size,
// for painting, hit testing and confinement alike; and the step mode's status line.
#pragma once

struct BITMAP;

// Inclusive corners.
struct Rect {
    int x1, y1, x2, y2;
};
inline bool dentro(Rect r, int x, int y) {
    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

// Bottom-row menu buttons; y is measured from the bottom of the screen.
Rect botonParte1();
Rect botonParte2();
Rect botonSalir();
Rect botonAutores();

// The step mode's one-line status area in the main screen's bottom bar, between
// "Salir" and "Autores": face grey, the text in black, cut to the room there is.
// Drawn only in the step mode.
void dibujaLineaEstado(const char* texto, BITMAP* destino);
