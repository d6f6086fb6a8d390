// Text entry: a line typed at the keyboard until Enter, shown as it is typed,
// alone or in a prompt box; both return what was typed as a text value.
#pragma once

#include "gui/cadena.h"

struct BITMAP;
struct Fuente;

// Up to limite characters typed at (x, y) of destino until Enter; returns the
// text. destino is shown on the screen first and after every key, when it is not
// the screen.
Cadena GUI_editaCadena(int x, int y, int limite, const Fuente* fuente, BITMAP* destino);
// A box with the text and a field as wide as the box allows; returns what was
// typed, the covered area put back.
Cadena GUI_pideCadena(int x, int y, int w, const Fuente* fuente, const char* titulo,
                      const char* texto, BITMAP* destino);
