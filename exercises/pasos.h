// The step mode (--pasos) of any exercise, as a lesson: each step's canvas,
// its explanation in a panel inside the view, one step per click, back and forth.
#pragma once

#include "geometry/geo.h"
#include "gui/recuadro.h"

struct BITMAP;
struct Fuente;

struct EstadoVista;

// Texts of the bottom bar's status line, CP437.
extern const char* const TEXTO_CLIC_PASO;       // during the steps: what a click does

// ------------------------------------------------------------------ texts of a step
inline constexpr int MAX_PARRAFOS = 8;
inline constexpr int LARGO_PARRAFO = 200;
struct TextoPaso {
    char titulo[40];
    char parrafos[MAX_PARRAFOS][LARGO_PARRAFO];
    int n;
};

// A step's texts being written: a paragraph appended, formatted (nothing past
// MAX_PARRAFOS); a title; the title "Paso k de n".
void anadeParrafo(TextoPaso& t, const char* formato, ...);
TextoPaso textoTitulado(const char* titulo);
TextoPaso textoDeN(int k, int n);

// A value in the panel: the form's "%3.5f" while it keeps every digit of the
// integer part in a short word and at least three significant digits, a short
// exponent form beyond ("1.23450e+11", "2.50000e-04"), never cut; more digits
// where five decimals would write two different single-precision values the
// same; zero without a sign. corto drops the decimals' trailing zeros (and a
// bare point).
struct ValorPaso {
    char t[24];
};
ValorPaso valorPaso(double v, bool corto = false);

// A region code as four binary digits, bits 8 4 2 1 left to right.
struct CodigoPaso {
    char t[5];
};
CodigoPaso codigoBinario(int codigo);

// The word each region bit goes by: izquierda 8, derecha 4, arriba 2, abajo 1.
const char* nombreBit(int bit);



// ------------------------------------------------------------------ the canvas of a step
// The marks of a step on the canvas b (world coordinates): a coordinate's pixel;
// a dotted line across (along), a dotted box, over the canvas's part of them
// only; an end's square, filled or not; a label in the steps' ink.
int pixelPaso(double v);
void punteadaH(BITMAP* b, int x1, int x2, int y, int color);
void punteadaV(BITMAP* b, int x, int y1, int y2, int color);
void cajaPunteada(BITMAP* b, int x1, int y1, int x2, int y2, int color);
void marcaPaso(BITMAP* b, double x, double y, bool llena);
void rotuloPaso(BITMAP* b, int x, int y, const Fuente* fuente, const char* texto);


// ------------------------------------------------------------------ the panel's place
// Where a panel w x h goes in the view (screen coordinates): of the view's corners
// and edge middles, a margin inside, one off the window rectangle if there is one,
// covering the least of the window and of what the step shows (both in screen
// coordinates), and of those the farthest from them.
Recuadro lugarPanel(Recuadro vista, int w, int h, Recuadro ventana, Recuadro contenido);
// The same, first of all covering the fewest of what tapa counts under a place.
using TapaPanel = int (*)(Recuadro lugar, const void* datos);
Recuadro lugarPanelLibre(Recuadro vista, int w, int h, Recuadro ventana, Recuadro contenido, TapaPanel tapa,
                         const void* datos);
// The panel of a step drawn on destino at its place in the view, as wide as the
// view allows up to a readable width; returns its rectangle. With a listing, the
// listing goes under the explanation: whole where the panel then still fits the
// view off the window rectangle, folded to the step's lines otherwise.
struct ListadoPaso;
Recuadro dibujaPanelPaso(const TextoPaso& t, Recuadro ventana, Recuadro contenido, const Fuente* fuente,
                         BITMAP* destino, const ListadoPaso* listado = nullptr);

// Where a panel of n paragraphs and `extra` rows under them goes: as wide as the
// view allows up to a readable width and never narrower than minimo, covering
// the least of the window and of what the step shows (screen coordinates).
Recuadro lugarPanelPaso(const char* const* parrafos, int n, int extra, int minimo, Recuadro ventana,
                        Recuadro contenido);

// ------------------------------------------------------------------ the walks
// A walk scrolls the view (its scroll bars work as in the menu loop) and draws the
// steps on the view's canvas and on `pantalla`.
// What a walk asks before it first shows each step (the practice mode): pregunta
// runs over the view showing the step before (the first step's canvas for the
// first), drawn without what would answer the questions; fin after the last step,
// over it. Both get the window and what the exercise shows in screen coordinates;
// pregunta may draw the step before whole (oculta false), to go with a verdict,
// and hidden again.
struct EscenaExamen {
    Recuadro ventana, contenido;
    void (*dibuja)(const void* escena, bool oculta);
    const void* escena;
};
struct Examen {
    void (*pregunta)(void* datos, int paso, const EscenaExamen& escena);
    void (*fin)(void* datos, Recuadro ventana, Recuadro contenido);
    void* datos;
};
// Every step of an exercise's case (as its record says: Ejercicio in
// exercises/ejercicio.h), from the first to the last, one per click (a right
// click goes back one), the view first brought to what the steps show; with an
// examen, each step asked before it is first shown. The status line then says
// what the result shows.
struct Ejercicio;
void recorrePasos(EstadoVista& vista, const Ejercicio& ejercicio, const void* caso, const Examen* examen,
                  BITMAP* pantalla);
// The step mode: the same without questions. Like the practice's walk, it
// returns whether another case is asked for: never.
bool muestraPasos(EstadoVista& vista, const Ejercicio& ejercicio, const void* caso, BITMAP* pantalla);
