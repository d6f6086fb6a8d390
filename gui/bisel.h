// The bevel: the one painter of the toolkit's raised, sunken and flat edges, on
// which buttons, windows and panels are drawn. It draws the rings only, never the
// face inside.
#pragma once

#include "gui/recuadro.h"

struct BITMAP;

// One ring of a bevel: the colour of its top and left sides (luz) and of its
// bottom and right sides (sombra). Raised is light over shadow, sunken the
// reverse; a flat outline has one colour for both.
struct Anillo {
    int luz, sombra;
};
// Which corners of every ring i are left unpainted, keeping what lies under them
// (a button's face): the top-right one (x2 - i, y1 + i), the bottom-left one
// (x1 + i, y2 - i), both or neither (a full outline).
inline constexpr int SIN_CORTE = 0;
inline constexpr int CORTE_ARRIBA_DERECHA = 1;
inline constexpr int CORTE_ABAJO_IZQUIERDA = 2;
inline constexpr int CORTE_AMBOS = CORTE_ARRIBA_DERECHA | CORTE_ABAJO_IZQUIERDA;
// The one painter of raised, sunken and flat edges: n rings, the first on the
// corners of r and each next one a pixel further in; where rings overlap the
// shadow sides win. Only the rings are drawn, not the face inside.
void GUI_bisel(Recuadro r, const Anillo* anillos, int n, int corte, BITMAP* destino);
