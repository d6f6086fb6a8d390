// The two exercises, run from the menu loop, and their result displays.
#pragma once

#include "geometry/geo.h"

struct BITMAP;

// What the exercises keep for the whole run.
struct EstadoEjercicios {
    Segmento segmento;  // Exercise 1's segment; 0.0 at start, kept from one visit to the next
    bool modoPasos;     // the step mode (--pasos): the steps are shown on the status line
};
extern EstadoEjercicios ejercicios;
// The names the program uses for them.
inline Segmento& segmento = ejercicios.segmento;
inline bool& modoPasos = ejercicios.modoPasos;

// "1ª Parte": the coordinate form, then the segment clipped against the window.
void ejercicioRecorte();
// "2ª Parte": file prompt, load, form, then the drawing mapped onto the window.
// Returns 0 when the drawing file could not be loaded, 1 otherwise.
int ejercicioVision();

// The first picture of either exercise, on b: the segment (red) under the window
// (green); the drawing (red) under the window.
void dibujaEscenaRecorte(const Segmento& s, const Ventana& v, BITMAP* b);
void dibujaEscenaVision(const Dibujo& d, const Ventana& v, BITMAP* b);

// Shows a clipping step by step, from the segment as entered, in place of the
// result display's first picture and its click.
using MuestraPasosRecorte = void (*)(const Segmento& entrada, const TrazaRecorte&);

// Exercise 1 result display: the segment as entered under the window, a click,
// then the clipped segment (or the window alone). Updates s on a successful clip.
// With pasos, the steps of the very clip whose result is drawn take the place of
// the first picture. The pointer is hidden on entry and on return.
void muestraRecorte(Segmento& s, MuestraPasosRecorte pasos = nullptr);

// Shows a mapping stage by stage, from the drawing as loaded, in place of the
// result display's first picture and its click.
using MuestraPasosVision = void (*)(const Dibujo& d, const TrazaVision&);

// Exercise 2 result display: the drawing as loaded under the window, a click, then
// the drawing mapped onto the window. d is overwritten with the mapped points.
// With pasos, the stages of the very matrix that maps the drawing take the place
// of the first picture. The pointer is hidden on entry and on return.
void muestraVision(Dibujo& d, Limites l, Deformacion modo, MuestraPasosVision pasos = nullptr);
