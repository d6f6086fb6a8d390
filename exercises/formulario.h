// The coordinate entry form of both exercises: X/Y buttons with their value boxes,
// one row per point, and the action buttons. One form; each exercise gives its
// layout as data.
#pragma once

#include "geometry/geo.h"

// A point of the form: the two floats it edits and, for window corners, the
// partners they must differ from (nullptr: any value goes).
struct FilaFormulario {
    const char* etiqueta;
    int arriba;  // top edge T, relative to the screen centre
    float* x;
    float* y;
    const float* parejaX;
    const float* parejaY;
};

struct BotonAccion {
    const char* etiqueta;
    int x1, y1, x2, y2;  // relative to the screen centre
};

struct Rotulo {
    const char* texto;
    int x, y;  // relative to the screen centre
};

struct DisenoFormulario {
    const char* titulo;
    int marcoY2;       // bottom of the group frame, relative to the centre
    bool divisor;      // line between the window group and the segment group
    Rotulo rotulos[2];
    int numRotulos;
    FilaFormulario filas[4];
    int numFilas;
    BotonAccion acciones[2];
    int numAcciones;
};

// The two layouts: exercise 1 edits a window and a segment, with "Aceptar";
// exercise 2 the window alone, with "Sin Deformación" (0) and "Con Deformación" (1).
DisenoFormulario disenoRecorte(Ventana& v, Segmento& s);
DisenoFormulario disenoVision(Ventana& v);

// Runs the form until an action button is chosen; returns its index (0 or 1),
// after it has been drawn pressed and every mouse button released.
int abreFormulario(const DisenoFormulario& d);

// A typed text as a value: leading blanks, sign, digits, point (or comma) and
// decimals, exponent, the rest ignored; no number gives 0. Converted exactly to the
// nearest double, then rounded to a 32-bit float. No infinity, NaN or hexadecimal.
float valorDeTexto(const char* texto);

// The value text of a field: "%3.5f" of the float, as drawn (at most 9 characters).
void textoValor(float v, char* destino, int tamano);
