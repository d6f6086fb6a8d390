// The world canvas (2048 x 2048, labelled grid) and the scrolled view onto it.
#pragma once
#include <cstdint>

#include "canvas/pantalla.h"
#include "gui/fuente.h"
#include "gui/recuadro.h"

struct BITMAP;

inline constexpr int TAMANO_LIENZO = 2048;
// Canvas size plus what the view is smaller than the screen: an offset's largest
// value is this less the screen's size.
inline constexpr int LIMITE_VISTA = TAMANO_LIENZO + MARGEN_VISTA;

// What the main screen keeps for the whole run. The start-up code owns the one
// there is and hands it to whatever reads or moves the view.
struct EstadoVista {
    Fuente fuente;                // the program's font, loaded at start-up; every text is written in it
    BITMAP* lienzo;               // the world canvas
    int x, y;                     // the view's offsets on the canvas; 0 at start
    std::int16_t ratonConfinado;  // 1 while a thumb drag holds the pointer in its track
};

enum class Direccion { arriba, abajo, izquierda, derecha };
enum class Barra { vertical, horizontal };

// Every function here that draws on the main screen is given it as `pantalla`
// (the screen, or a memory bitmap of the screen's size in the tests).

// Creates the canvas; false when there is no memory for it.
bool creaLienzo(EstadoVista& vista);
// The canvas wiped to its labelled grid, written in the view's font.
void redibujaLienzo(EstadoVista& vista);
// The canvas at the view's offsets, in the view's frame.
void muestraVista(const EstadoVista& vista, BITMAP* pantalla);
void dibujaDeslizadores(const EstadoVista& vista, BITMAP* pantalla);
// One arrow's step of scrolling, on the next retrace; nothing at a limit.
void desplazaVista(EstadoVista& vista, Direccion d, BITMAP* pantalla);
// The offset that puts the thumb under the pointer's coordinate, the pointer then
// held in the thumb's lane until liberaConfinamiento.
void arrastraDeslizador(EstadoVista& vista, Barra b, int coordenada, BITMAP* pantalla);
void redibujaCarril(Barra b, BITMAP* pantalla);
// The offsets held within the canvas for the current screen size.
void ajustaVista(EstadoVista& vista);
// A press of the menu loop's pass on a scroll arrow or track, answered as one pass
// of scrolling; false when (x, y) is on neither bar.
bool atiendeBarras(EstadoVista& vista, int x, int y, BITMAP* pantalla);
// At a pass with no button down: the pointer free again after a thumb drag.
void liberaConfinamiento(EstadoVista& vista);
// A box on the canvas, in world coordinates.
struct CajaLienzo {
    double x1, y1, x2, y2;
};
// Scrolls the view so that the canvas box is wholly in it when it fits, centred
// across and near the top when it was not; along an axis where it does not fit,
// so that its start is in view. The tracks and thumbs are drawn anew. False when
// the box does not fit in the view, or has no place on the canvas (the view is
// then left as it was).
bool encuadraVista(EstadoVista& vista, CajaLienzo caja, BITMAP* pantalla);

// ------------------------------------------------------------------ the view served
// What a mode shows in the view: what it draws on the canvas wiped to its grid,
// and what goes over the view on the screen each time the view is shown (a
// panel); either may be null.
struct EscenaVista {
    void (*lienzo)(const void* datos, const Fuente* fuente, BITMAP* lienzo);
    void (*encima)(const void* datos, const EstadoVista& vista, BITMAP* pantalla);
    const void* datos;
};
// The canvas wiped to its grid with the scene's drawing on it.
void pintaLienzo(EstadoVista& vista, const EscenaVista& escena);
// The same, then the view shown with what goes over it.
void muestraEscena(EstadoVista& vista, const EscenaVista& escena, BITMAP* pantalla);

enum class Clic { izquierdo, derecho };
// The scene shown (muestraEscena), then the view served until a click in it: a
// press on a scroll bar scrolls, one pass of scrolling per retrace while held, the
// view and what goes over it shown anew, as the menu loop does, and is never a
// click; a press anywhere else does nothing. The pointer is let go after a thumb
// drag. Returns the button of the click.
Clic sirveVista(EstadoVista& vista, const EscenaVista& escena, BITMAP* pantalla);
