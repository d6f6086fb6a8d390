// What the exercises share with the menu loop: what they keep between visits and
// the mode they show their result in.
#pragma once

#include "geometry/geo.h"

// What the exercises keep from one visit to the next; the menu loop holds it and
// hands each exercise its part.
struct DatosEjercicios {
    Ventana ventana;    // both exercises' window; 0.0 at start
    Segmento segmento;  // Exercise 1's segment; 0.0 at start
};

// How the exercises show their result: at once, step by step (--pasos), or step by
// step with each step asked first (--practica).
enum class ModoEjercicio { normal, pasos, practica };

// An exercise works on the view it is given: it wipes and draws the view's canvas,
// scrolls the view in the step modes, writes in the view's font, and draws its
// form, its pictures and its panels on `pantalla` (the screen).

// The click on the view after an exercise's first picture, with its hint outside
// the picture ("Clic en la vista para ver el resultado") while it is awaited.
void esperaClicDelResultado();
