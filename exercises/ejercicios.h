// The two exercises' flows and their result displays, which their records
// (exercises/ejercicio.h) run from the menu loop.
#pragma once

#include <string>

#include "exercises/hoja.h"
#include "geometry/geo.h"

struct ContextoPractica;
struct GeneradorCasos;
struct EstadoVista;

struct BITMAP;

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

// "1ª Parte": the coordinate form, then the segment clipped against the window.
// The form's values stay in v and s, the window sorted and the segment clipped.
// With pasos, the clip is shown step by step; in practice, the form offers a case
// drawn from azar, the results name who and where from as `practica` says
// (completed with the seed of a case drawn at random), and the form opens again
// when the practice asks for another case.
void ejercicioRecorte(EstadoVista& vista, Ventana& v, Segmento& s, ModoEjercicio modo, BITMAP* pantalla,
                      GeneradorCasos* azar = nullptr, const ContextoPractica* practica = nullptr);
// "2ª Parte": file prompt, load, form, then the drawing mapped onto the window v,
// which keeps the form's values, sorted. Returns 0 when the drawing file could not
// be loaded, 1 otherwise. In practice, an empty name takes a sample drawing and
// the form offers a window, both drawn from azar; another case asked for starts
// again from the prompt (from the form, with a sheet's drawing). Given an exercise
// of a sheet, its drawing (loaded with the sheet) is taken and no name is asked
// for. The practice's results name the drawing's file beside what `practica` says.
int ejercicioVision(EstadoVista& vista, Ventana& v, ModoEjercicio modo, BITMAP* pantalla,
                    GeneradorCasos* azar = nullptr, const EjercicioHoja* hoja = nullptr,
                    const ContextoPractica* practica = nullptr);

// The first picture of either exercise, on b: the segment (red) under the window
// (green); the drawing (red) under the window.
void dibujaEscenaRecorte(const Segmento& s, const Ventana& v, BITMAP* b);
void dibujaEscenaVision(const Dibujo& d, const Ventana& v, BITMAP* b);

// The click on the view after an exercise's first picture, with its hint outside
// the picture ("Clic en la vista para ver el resultado") while it is awaited.
void esperaClicDelResultado();

// Loads a drawing file; a bare name (no folder) that is not in the working
// folder is looked for among the shipped drawings, in dibujos/, as well. `leido`,
// when given, gets the name of the file read (or tried first).
CargaDibujo cargaDibujoDelUsuario(const char* nombre, std::string* leido = nullptr);

// Exercise 1 result display: the segment as entered under the window, a click,
// then the clipped segment (or the window alone). Sorts v; updates s on a
// successful clip. In the step mode, the steps of the very clip whose result is
// drawn take the place of the first picture; given a practice, its questions do.
// Returns whether they asked for another case.
bool muestraRecorte(EstadoVista& vista, Segmento& s, Ventana& v, BITMAP* pantalla,
                    ModoEjercicio modo = ModoEjercicio::normal, const ContextoPractica* practica = nullptr);

// Exercise 2 result display: the drawing as loaded under the window, a click, then
// the drawing mapped onto the window. Sorts v; d is overwritten with the mapped
// points. In the step mode, the stages of the very matrix that maps the drawing
// take the place of the first picture; given a practice, its questions do.
// Returns whether they asked for another case.
bool muestraVision(EstadoVista& vista, Dibujo& d, Limites l, Ventana& v, Deformacion modo, BITMAP* pantalla,
                   ModoEjercicio modoEjercicio = ModoEjercicio::normal, const ContextoPractica* practica = nullptr);
