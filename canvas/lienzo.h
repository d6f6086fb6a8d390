// The world canvas (2048 x 2048, labelled grid) and the scrolled view onto it.
#pragma once
#include <cstdint>

#include "gui/gui.h"
#include "canvas/pantalla.h"
#include "canvas/trazos.h"

struct BITMAP;

inline constexpr int TAMANO_LIENZO = 2048;
// Canvas size plus what the view is smaller than the screen: an offset's largest
// value is this less the screen's size.
inline constexpr int LIMITE_VISTA = TAMANO_LIENZO + MARGEN_VISTA;

// What the main screen keeps for the whole run.
struct EstadoVista {
    Fuente fuente;                // the program's font, loaded at start-up; every text is written in it
    BITMAP* lienzo;               // the world canvas
    int x, y;                     // the view's offsets on the canvas; 0 at start
    std::int16_t ratonConfinado;  // 1 while a thumb drag holds the pointer in its track
};
extern EstadoVista vista;

enum class Direccion { arriba, abajo, izquierda, derecha };
enum class Barra { vertical, horizontal };

// Creates the canvas; false when there is no memory for it.
bool creaLienzo();
void redibujaLienzo();
void muestraVista();
void dibujaDeslizadores();
void desplazaVista(Direccion d);
void arrastraDeslizador(Barra b, int coordenada);
void redibujaCarril(Barra b);
void ajustaVista();
// A press of the menu loop's pass on a scroll arrow or track, answered as one pass
// of scrolling; false when (x, y) is on neither bar.
bool atiendeBarras(int x, int y);
// At a pass with no button down: the pointer free again after a thumb drag.
void liberaConfinamiento();
// Scrolls the view so that the canvas box (x1, y1)-(x2, y2) is wholly in it when
// it fits, centred across and near the top when it was not; along an axis where
// it does not fit, so that its start is in view. The tracks and thumbs are drawn
// anew. False when the box does not fit in the view, or has no place on the canvas
// (the view is then left as it was).
bool encuadraVista(double x1, double y1, double x2, double y2);
