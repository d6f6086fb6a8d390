// The resolution dialog: the four working modes offered as buttons (with two
// rows greyed out that cannot be chosen), and the one chosen set before it
// returns. How it asks for a mode is the context's (the tests stand in for the
// library's answer there).
#pragma once

#include "gui/recuadro.h"

struct BITMAP;
struct ContextoGui;
struct Fuente;

// Offers the four modes on `destino` (the screen of the moment) and sets the one
// chosen; returns when a mode is set. A mode change replaces the screen: after a
// failed one the dialog goes on on the screen the platform then has.
void GUI_eligeResolucion(const ContextoGui& contexto, const Fuente* fuente, BITMAP* destino);
// Greys out the rectangle r of destino with a checkerboard stipple.
void GUI_desactivaBoton(Recuadro r, BITMAP* destino);
