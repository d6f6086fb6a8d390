// The painter: rectangles by their inclusive corners, and the one painter of the
// toolkit's raised, sunken and flat edges, on which buttons, windows and panels
// are drawn. It draws the rings only, never the face inside.
#pragma once

struct BITMAP;

// A rectangle by its inclusive corners.
struct Recuadro {
    int x1, y1, x2, y2;
};
inline bool dentro(Recuadro r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }
inline int ancho(Recuadro r) { return r.x2 - r.x1 + 1; }
inline int alto(Recuadro r) { return r.y2 - r.y1 + 1; }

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
// corners (x1, y1)-(x2, y2) and each next one a pixel further in; where rings
// overlap the shadow sides win. Only the rings are drawn, not the face inside.
void GUI_bisel(int x1, int y1, int x2, int y2, const Anillo* anillos, int n, int corte,
               BITMAP* destino);
