// The main screen's layout: every rectangle of it, from the current mode's size,
// for painting, hit testing and confinement alike; and the step mode's status line.
#pragma once

#include "gui/recuadro.h"

struct BITMAP;
struct Fuente;

// The view onto the canvas is this much narrower and shorter than the screen.
inline constexpr int MARGEN_VISTA = 96;
inline constexpr int LADO_PULGAR = 16;

// The view onto the canvas, and the grey frame one pixel around it.
Recuadro areaVista();
Recuadro marcoVista();

// A scroll track beside the view: "menos" is its arrow toward offset 0 (up, left),
// "mas" the one toward the largest offset (down, right).
struct BarraDesplazamiento {
    Recuadro pista;                   // the whole track, arrows included
    Recuadro flechaMenos, flechaMas;  // the arrow buttons as painted
    // The arrows as hit. The up and left arrows are painted one line into the thumb's
    // lane (its first line, which the thumb at offset 0 covers) and the right arrow
    // one column past the end of its track; a press answers only on the pixels that
    // are the arrow's own. The down arrow reaches into nothing: both are the same.
    Recuadro toqueMenos, toqueMas;
    Recuadro carril;  // where the thumb travels, between the arrows
    // Where a press drags the thumb: the horizontal lane whole, the vertical one
    // but its first line, which answers to nothing.
    Recuadro toqueCarril;
    // Where the pointer is held while the thumb is dragged: the lane and one line
    // more toward the far arrow (and, across, toward the left arrow), where the
    // pointer presses that arrow.
    Recuadro arrastre;
};
BarraDesplazamiento barraVertical();
BarraDesplazamiento barraHorizontal();
// A thumb, its top (left) line at `inicio`, as wide as its lane.
Recuadro pulgarVertical(int inicio);
Recuadro pulgarHorizontal(int inicio);

// Bottom-row menu buttons; y is measured from the bottom of the screen.
Recuadro botonParte1();
Recuadro botonParte2();
Recuadro botonSalir();
Recuadro botonAutores();
// An exercise's button after "Salir" (the polygons'), on the menu only with its option.
Recuadro botonPoligonos();

// The rightmost button of the bottom row's left group, which the status line starts
// after: "Salir" unless the shell, at start-up, puts another exercise's button
// there and says so (before anything is drawn; the layout is only read after it).
void fijaUltimoBotonFila(Recuadro (*boton)());

// The one-line status area in the main screen's bottom bar, between the last
// button of the left group and "Autores": face grey, the text in black, cut to
// the room there is. Drawn in the step and practice modes and with a sheet, whose
// exercises a click on it steps through.
Recuadro lineaEstado();
void dibujaLineaEstado(const Fuente* fuente, const char* texto, BITMAP* destino);
