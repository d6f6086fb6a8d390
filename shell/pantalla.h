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
inline int ancho(Rect r) { return r.x2 - r.x1 + 1; }
inline int alto(Rect r) { return r.y2 - r.y1 + 1; }

// The view onto the canvas is this much narrower and shorter than the screen.
inline constexpr int MARGEN_VISTA = 96;
inline constexpr int LADO_PULGAR = 16;

// The view onto the canvas, and the grey frame one pixel around it.
Rect areaVista();
Rect marcoVista();

// A scroll track beside the view: "menos" is its arrow toward offset 0 (up, left),
// "mas" the one toward the largest offset (down, right).
struct BarraDesplazamiento {
    Rect pista;                   // the whole track, arrows included
    Rect flechaMenos, flechaMas;  // the arrow buttons as painted
    // The arrows as hit. The up and left arrows are painted one line into the thumb's
    // lane (its first line, which the thumb at offset 0 covers) and the right arrow
    // one column past the end of its track; a press answers only on the pixels that
    // are the arrow's own. The down arrow reaches into nothing: both are the same.
    Rect toqueMenos, toqueMas;
    Rect carril;  // where the thumb travels, between the arrows
    // Where a press drags the thumb: the horizontal lane whole, the vertical one
    // but its first line, which answers to nothing.
    Rect toqueCarril;
    // Where the pointer is held while the thumb is dragged: the lane and one line
    // more toward the far arrow (and, across, toward the left arrow), where the
    // pointer presses that arrow.
    Rect arrastre;
};
BarraDesplazamiento barraVertical();
BarraDesplazamiento barraHorizontal();
// A thumb, its top (left) line at `inicio`, as wide as its lane.
Rect pulgarVertical(int inicio);
Rect pulgarHorizontal(int inicio);

// Bottom-row menu buttons; y is measured from the bottom of the screen.
Rect botonParte1();
Rect botonParte2();
Rect botonSalir();
Rect botonAutores();

// The step mode's one-line status area in the main screen's bottom bar, between
// "Salir" and "Autores": face grey, the text in black, cut to the room there is.
// Drawn only in the step mode.
void dibujaLineaEstado(const char* texto, BITMAP* destino);
