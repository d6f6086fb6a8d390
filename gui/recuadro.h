// A rectangle by its inclusive corners, as every drawing call and hit test of the
// program takes it.
#pragma once

struct Recuadro {
    int x1, y1, x2, y2;
};
inline bool dentro(Recuadro r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }
inline int ancho(Recuadro r) { return r.x2 - r.x1 + 1; }
inline int alto(Recuadro r) { return r.y2 - r.y1 + 1; }
