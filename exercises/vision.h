// "2ª Parte", the viewing transformation exercise: what its files (vision.cpp,
// its flow and its record; vision_pasos.cpp, vision_lienzo.cpp,
// vision_practica.cpp) give each other and the tests. The program reaches it
// through its record, EJERCICIO_VISION (exercises/ejercicio.h).
#pragma once

#include <string>

#include "exercises/azar.h"
#include "exercises/ejercicios.h"
#include "exercises/formulario.h"
#include "exercises/hoja.h"
#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "geometry/geo.h"

struct EstadoVista;
struct BITMAP;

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

// Exercise 2 result display: the drawing as loaded under the window, a click, then
// the drawing mapped onto the window. Sorts v; d is overwritten with the mapped
// points. In the step mode, the stages of the very matrix that maps the drawing
// take the place of the first picture; given a practice, its questions do.
// Returns whether they asked for another case.
bool muestraVision(EstadoVista& vista, Dibujo& d, Limites l, Ventana& v, Deformacion modo, BITMAP* pantalla,
                   ModoEjercicio modoEjercicio = ModoEjercicio::normal, const ContextoPractica* practica = nullptr);

// The first picture, on b: the drawing (red) under the window (green).
void dibujaEscenaVision(const Dibujo& d, const Ventana& v, BITMAP* b);

// Loads a drawing file; a bare name (no folder) that is not in the working
// folder is looked for among the shipped drawings, in dibujos/, as well. `leido`,
// when given, gets the name of the file read (or tried first).
CargaDibujo cargaDibujoDelUsuario(const char* nombre, std::string* leido = nullptr);

// The drawing named at the prompt, loaded (a load that fails said on standard
// error); in practice, an empty name takes the sample `muestra` draws (and alAzar
// says so). `nombreUtf8` is the name as typed (or drawn), `rutaUtf8` the file it
// was read from.
CargaDibujo pideDibujo(const Fuente* fuente, std::string& nombreUtf8, std::string& rutaUtf8,
                       GeneradorCasos* azarPractica, bool& alAzar, BITMAP* pantalla,
                       const char* (*muestra)(GeneradorCasos&));
// A sheet line's "dibujo F": the name as written, and the file it names (relative
// to the sheet's folder unless absolute).
void leeDibujoHoja(LectorHoja& l, const std::string& hoja, EjercicioHoja& e);

// The steps of a mapping: the drawing as loaded, its bounds, the factors, the
// translation, the scaling.
inline constexpr int PASOS_VISION = 5;
TextoPaso textoPasoVision(const TrazaVision& t, int paso);

// The steps' canvas of a mapping; the same while the next step's questions are
// asked over it, without the drawing's box where the factors put it.
void dibujaPasoVision(const Dibujo& d, const TrazaVision& t, int paso, const Fuente* fuente,
                      BITMAP* destino);

void dibujaPreguntaVision(const Dibujo& d, const TrazaVision& t, int paso, const Fuente* fuente,
                          BITMAP* destino);

// The mapping's listing.
const Listado& listadoVision();
// The mapping's factors light the line of the smaller one only in the mode that
// takes it (without deformation).
LineasPaso lineasPasoVision(Deformacion modo, int paso);

// The practice's questions of a mapping: the factors, the factor the mode uses,
// the bound corners' images, from the exact mapping the picture is drawn with.
Practica practicaVision(const TrazaVision& t);

// The form's layout: the window alone, with "Sin Deformación" (0) and "Con
// Deformación" (1).
DisenoFormulario disenoVision();

// The sample drawings a mapping is practised on.
inline constexpr int NUM_DIBUJOS_AZAR = 7;
extern const char* const DIBUJOS_AZAR[NUM_DIBUJOS_AZAR];
const char* dibujoAlAzar(GeneradorCasos& g);
// A window (whole numbers, sorted) for a drawing with these bounds whose width to
// height differs from the drawing's by a quarter at least, so that the two modes
// give different pictures.
Ventana ventanaAlAzar(GeneradorCasos& g, const Limites& l);
