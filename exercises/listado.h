// The algorithm beside the step: a short listing of the clipper and of the
// mapping, in pseudocode in the program's language, with the lines the step carries out
// highlighted. It is drawn under the explanation inside the step's panel.
#pragma once

#include "geometry/geo.h"

struct BITMAP;
struct Fuente;

struct Listado {
    const char* const* lineas;  // CP437
    int n;
};

// The lines a step carries out, from desde to hasta (0-based), and of them the one
// that says most of it, shown alone where the panel has room for one line only;
// all -1 when the step carries out none yet (the drawing as loaded).
struct LineasPaso {
    int desde, hasta, clave;
};

// A listing at one step, as the panel draws it.
struct ListadoPaso {
    const Listado* listado;
    LineasPaso actual;
};
// How much of it a panel shows: every line; the step's lines and one on each side;
// the step's key line alone (the first line while the step has none).
enum class Pliegue { entero, vecinas, solas };
// The first and last line shown.
LineasPaso lineasVisibles(const ListadoPaso& l, Pliegue p);
// The panel's width that holds every line of the listing whole.
int anchoListado(const Listado& l);
// The pixel rows the listing takes in a panel, its gap above included.
int altoListado(const ListadoPaso& l, Pliegue p);
// Draws the listing in the panel at x, w wide, from row y (where the paragraphs
// end): a thin rule, then each line shown with its number, the step's lines in
// the selection colours across the panel's client area.
void dibujaListado(int x, int y, int w, const ListadoPaso& l, Pliegue p, const Fuente* fuente,
                   BITMAP* destino);
