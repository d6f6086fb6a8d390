// "1ª Parte", the segment clipping exercise: what its files (recorte.cpp, its flow
// and its record; recorte_pasos.cpp, recorte_lienzo.cpp, recorte_practica.cpp)
// give each other and the tests. The program reaches it through its record,
// EJERCICIO_RECORTE (exercises/ejercicio.h).
#pragma once

#include "exercises/algoritmo.h"
#include "exercises/azar.h"
#include "exercises/ejercicios.h"
#include "exercises/formulario.h"
#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "geometry/geo.h"
#include "geometry/liang.h"

#include <string>

struct EstadoVista;
struct BITMAP;

// "1ª Parte": the coordinate form, then the segment clipped against the window.
// The form's values stay in v and s, the window sorted and the segment clipped.
// With pasos, the clip is shown step by step; in practice, the form offers a case
// drawn from azar, the results name who and where from as `practica` says
// (completed with the seed of a case drawn at random), and the form opens again
// when the practice asks for another case. The segment is clipped with the
// algorithm given (muestraRecorte).
void ejercicioRecorte(EstadoVista& vista, Ventana& v, Segmento& s, ModoEjercicio modo, BITMAP* pantalla,
                      GeneradorCasos* azar = nullptr, const ContextoPractica* practica = nullptr,
                      AlgoritmoRecorte algoritmo = AlgoritmoRecorte::cohenSutherland);

// Exercise 1 result display: the segment as entered under the window, a click,
// then the clipped segment (or the window alone). Sorts v; updates s on a
// successful clip. In the step mode, the steps of the very clip whose result is
// drawn take the place of the first picture; given a practice, its questions do.
// Returns whether they asked for another case. With Liang-Barsky its steps and
// questions are Liang-Barsky's (EJERCICIO_LIANG); with both, Liang-Barsky's, then
// the comparison of the two until a click, and the result is Liang-Barsky's.
bool muestraRecorte(EstadoVista& vista, Segmento& s, Ventana& v, BITMAP* pantalla,
                    ModoEjercicio modo = ModoEjercicio::normal, const ContextoPractica* practica = nullptr,
                    AlgoritmoRecorte algoritmo = AlgoritmoRecorte::cohenSutherland);

// A Liang-Barsky clip as its modes take it (EJERCICIO_LIANG's case): the segment as
// entered and the trace (which holds the window).
struct PasosDeLiang {
    const Segmento& entrada;
    const TrazaLiangBarsky& traza;
};

// The comparison screen: both clips of the segment as entered, their panels over
// the view and the canvas under them, served until a click; the status line says
// so, and `despues` (CP437) after it.
void muestraComparacionRecorte(EstadoVista& vista, const Segmento& entrada, const TrazaRecorte& cs,
                               const TrazaLiangBarsky& lb, const char* despues, BITMAP* pantalla);

// The least box holding a segment's ends (with a NaN, no box: cajaValida).
struct CajaLienzo;
CajaLienzo cajaDeSegmento(const Segmento& s);


// The first picture, on b: the segment (red) under the window (green).
void dibujaEscenaRecorte(const Segmento& s, const Ventana& v, BITMAP* b);

// The steps of a clipping: step 0 is the segment as entered, with the regions;
// steps 1 to pasosRecorte - 1 are the clipper's passes.
int pasosRecorte(const TrazaRecorte& t);
TextoPaso textoPasoRecorte(const Segmento& entrada, const TrazaRecorte& t, int paso);

// The nine regions of the window: its edges as dotted lines across the canvas and
// each region's code near the window, its four digits this far from the edges.
inline constexpr int SEPARACION_CODIGO = 4;
inline constexpr int LARGO_CODIGO = 4;
// The codes and the bounds' corners are written in the font given.
void dibujaRegiones(const Ventana& v, const Fuente* fuente, BITMAP* destino);
void dibujaPasoRecorte(const Segmento& entrada, const TrazaRecorte& t, int paso, const Fuente* fuente,
                       BITMAP* destino);

// The same step while the next step's questions are asked over it: without what
// would answer them (the regions' codes).
void dibujaPreguntaRecorte(const Segmento& entrada, const TrazaRecorte& t, int paso, const Fuente* fuente,
                           BITMAP* destino);

// The clipper's listing, and the lines a step of the clip carries out.
const Listado& listadoRecorte();
LineasPaso lineasPasoRecorte(const TrazaRecorte& t, int paso);

// The practice's questions of a clipping: the codes at the first pass, then each
// pass's.
Practica practicaRecorte(const Segmento& entrada, const TrazaRecorte& t);

// The form's layout: a window and a segment, with "Aceptar"; the case it announces
// names the algorithm given, if any.
DisenoFormulario disenoRecorte(AlgoritmoRecorte algoritmo = AlgoritmoRecorte::sinElegir);

// The kinds of clip, in the turn the generator gives them.
enum class TipoCaso { recortar, aceptar, rechazar };
struct CasoRecorte {
    TipoCaso tipo;
    Ventana ventana;  // sorted, whole numbers, inside what a 640 x 480 view shows
    Segmento segmento;
};
// A segment that needs at least one cut, then one accepted at once, then one
// rejected at once, and so on; the clipper itself says which a case is.
CasoRecorte casoRecorte(GeneradorCasos& g);
// The form's values of the next such case (the records' random case, either algorithm).
ValoresFormulario valoresAlAzarRecorte(GeneradorCasos& g, const Limites&);
