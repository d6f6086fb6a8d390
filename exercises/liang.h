// Liang-Barsky as a lesson, in the shape of Cohen-Sutherland's: each step's texts,
// its canvas (the points at each t, and the interval on a number line under the
// window), the listing lit per step, the practice's questions from the trace; and
// the comparison of both algorithms on the same segment.
#pragma once

#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "geometry/liang.h"

// An exact value as the panel writes it: rounded once to float; beyond the floats'
// range (dx of ends 3.4e38 apart, a ratio over a tiny p) its double, never an
// infinity that it is not.
double numeroLiang(const racional::Racional& r);
ValorPaso valorLiang(const racional::Racional& r, bool corto = false);

// ------------------------------------------------------------------ the steps
// Step 0 is the segment as entered, P(t); step 1 the direction and [0, 1]; then one
// step per edge taken; then the test t-entrada <= t-salida (unless an edge rejected
// at once); then, when it accepts, the clipped ends. A clip refused (a coordinate
// that is no finite number) has steps 0 and 1, which says why.
enum class EtapaLiang { antes, direccion, borde, prueba, extremos, rehusado };
struct PasoLiang {
    EtapaLiang etapa;
    int borde;  // etapa borde: the index in traza.bordes
};
int pasosLiangBarsky(const TrazaLiangBarsky& t);
PasoLiang pasoLiangBarsky(const TrazaLiangBarsky& t, int paso);

TextoPaso textoPasoLiangBarsky(const Segmento& entrada, const TrazaLiangBarsky& t, int paso);

// The canvas of a step: the dotted lines of the window's edges, the segment (red
// where t lies in the interval, dim red elsewhere), the window, the point P(r) of
// each edge taken (filled for the step's edge) and the number line of t.
void dibujaPasoLiangBarsky(const Segmento& entrada, const TrazaLiangBarsky& t, int paso, const Fuente* fuente,
                           BITMAP* destino);
// The same step under the next step's questions: the segment whole and the window,
// without the interval, the points or the number line, which would answer them.
void dibujaPreguntaLiangBarsky(const Segmento& entrada, const TrazaLiangBarsky& t, int paso,
                               const Fuente* fuente, BITMAP* destino);

// The number line of t: LARGO_RECTA_T pixels from t = 0 to t = 1, SEPARACION_RECTA_T
// over the window's top edge (under its bottom edge where the canvas has no room
// above), from the window's left edge, held inside the canvas; t-entrada's value
// above it, t-salida's under it. Over the window it stays in sight at 640 x 480,
// where the step's panel mostly goes under the picture. Its rectangle on the
// canvas, labels included, for the panel to leave in sight.
inline constexpr int LARGO_RECTA_T = 256;
inline constexpr int SEPARACION_RECTA_T = 32;
inline constexpr int MEDIO_ALTO_MARCA_T = 6;  // the interval's ends, above and below the line
Recuadro rectaLiangBarsky(const Ventana& v);

// The listing, and the lines each step carries out.
const Listado& listadoLiangBarsky();
LineasPaso lineasPasoLiangBarsky(const TrazaLiangBarsky& t, int paso);

// ------------------------------------------------------------------ the practice
// Per edge, before its step: r = q / p (where p != 0), then its effect; before the
// test, accept or reject; before the ends, each end computed from a t.
Practica practicaLiangBarsky(const Segmento& entrada, const TrazaLiangBarsky& t);

// ------------------------------------------------------------------ the comparison
// Both clips of the same segment, a panel each: a line per step, the
// intersections each computed and the ends each found.
TextoPaso textoComparacionCohen(const TrazaRecorte& t);
TextoPaso textoComparacionLiang(const TrazaLiangBarsky& t);
// The canvas under them: the segment as entered dim red, the part Liang-Barsky
// keeps red, the window; Cohen-Sutherland's ends in wide hollow squares, Liang-
// Barsky's in small filled ones (one inside the other where both found the same).
void dibujaLienzoComparacion(const Segmento& entrada, const TrazaRecorte& cs, const TrazaLiangBarsky& lb,
                             BITMAP* destino);
// The two panels side by side at the top of the view (screen coordinates), Cohen-
// Sutherland's on the left; returns the rectangle both take.
inline constexpr int MARGEN_COMPARACION = 4;
inline constexpr int ANCHO_COMPARACION = 400;  // each panel's width where the view has room
Recuadro dibujaComparacionRecorte(const TrazaRecorte& cs, const TrazaLiangBarsky& lb, const Fuente* fuente,
                                  BITMAP* destino);
