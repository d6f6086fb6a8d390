// The two exercises, run from the menu loop, and their result displays.
#pragma once

#include "geometry/geo.h"

// What the exercises keep from one visit to the next; the menu loop holds it and
// hands each exercise its part.
struct DatosEjercicios {
    Ventana ventana;    // both exercises' window; 0.0 at start
    Segmento segmento;  // Exercise 1's segment; 0.0 at start
};

// "1ª Parte": the coordinate form, then the segment clipped against the window.
// The form's values stay in v and s, the window sorted and the segment clipped.
// With pasos, the clipper's passes are shown one per click.
void ejercicioRecorte(Ventana& v, Segmento& s, bool pasos);
// "2ª Parte": file prompt, load, form, then the drawing mapped onto the window v,
// which keeps the form's values, sorted. Returns 0 when the drawing file could not
// be loaded, 1 otherwise.
int ejercicioVision(Ventana& v, bool pasos);

// Shows the passes of a clipping between the two pictures of the result display.
using MuestraPasosRecorte = void (*)(const TrazaRecorte&);

// Exercise 1 result display: the segment as entered under the window, a click,
// then the clipped segment (or the window alone). Sorts v; updates s on a
// successful clip. With pasos, the clipper's passes are shown after the click,
// before the result.
void muestraRecorte(Segmento& s, Ventana& v, MuestraPasosRecorte pasos = nullptr);

// Shows the numbers of a mapping between the two pictures of the result display.
using MuestraPasosVision = void (*)(const TrazaVision&);

// Exercise 2 result display: the drawing as loaded under the window, a click, then
// the drawing mapped onto the window. Sorts v; d is overwritten with the mapped
// points. With pasos, the mapping's numbers are shown after the click, before the
// result.
void muestraVision(Dibujo& d, Limites l, Ventana& v, Deformacion modo,
                   MuestraPasosVision pasos = nullptr);
