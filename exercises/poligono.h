// The polygon clipping exercise (Sutherland-Hodgman), as the step mode, the
// practice and the form take it: its steps' texts and canvas, its listing, its
// questions and its form's layout. The clip itself is geometry/poligono.h.
#pragma once

#include "exercises/formulario.h"
#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "geometry/poligono.h"

// ------------------------------------------------------------------ the steps
// Step 0 is the polygon as loaded. Each stage then takes one step for its input
// list and line, one for every ARISTAS_POR_PASO of its input's edges (their
// cases, what each adds, each crossing's formula: at most two paragraphs an edge,
// so three edges fit a panel at 640 x 480), and one for its output drawn, with
// the border edges it leaves explained. The last step is the result.
inline constexpr int ARISTAS_POR_PASO = 3;
enum class TipoPasoPoligono { inicio, entrada, aristas, salida, resultado };
struct PasoPoligono {
    TipoPasoPoligono tipo;
    int etapa;          // entrada, aristas, salida: the stage (0 to 3)
    int desde, hasta;   // aristas: the input's edges shown, desde <= i < hasta
};
int pasosPoligono(const TrazaPoligono& t);
PasoPoligono ubicaPasoPoligono(const TrazaPoligono& t, int paso);

// The polygon as loaded (the stages hold it only once clipped).
TextoPaso textoPasoPoligono(const Dibujo& d, const TrazaPoligono& t, int paso);
void dibujaPasoPoligono(const Dibujo& d, const TrazaPoligono& t, int paso, const Fuente* fuente,
                        BITMAP* destino);
// The same step while the next one's questions are asked: without the cases'
// marks and the crossings, which would answer them.
void dibujaPreguntaPoligono(const Dibujo& d, const TrazaPoligono& t, int paso, const Fuente* fuente,
                            BITMAP* destino);

// The exercise's result: the clipped polygon outlined in red, the window in green.
void dibujaResultadoPoligono(const TrazaPoligono& t, BITMAP* destino);

// ------------------------------------------------------------------ the listing
const Listado& listadoPoligono();
LineasPaso lineasPasoPoligono(const TrazaPoligono& t, int paso);

// ------------------------------------------------------------------ the practice
// The case of the first edges of each stage, each crossing of an edge between two
// vertices that floats hold exactly (the key is the formula on them), and each
// stage's output count, each asked before the step that tells it.
Practica practicaPoligono(const Dibujo& d, const TrazaPoligono& t);

// ------------------------------------------------------------------ the form
// The window alone, as the segment exercise's form has it, with "Aceptar".
DisenoFormulario disenoPoligono();

// ------------------------------------------------------------------ the case
// The first picture: the polygon as loaded (red, closed) under the window (green).
void dibujaEscenaPoligono(const Dibujo& d, const Ventana& v, BITMAP* destino);
// A window (whole numbers, sorted) that cuts a polygon with these bounds: it holds
// their middle half and leaves out a vertex on one side at least.
struct GeneradorCasos;
Ventana ventanaQueCorta(GeneradorCasos& g, const Limites& l);

// The word of each stage's edge: izquierda, derecha, abajo, arriba.
const char* nombreLado(LadoVentana lado);
// The case as the steps write it ("dentro→fuera", CP437).
const char* nombreCaso(CasoArista caso);
