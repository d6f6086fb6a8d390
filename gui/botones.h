// Bevelled buttons and the mouse: a button drawn raised or pressed, the press
// answered at once (drawn pressed, then the wait for the release), and the waits
// for a click or a release and the hit test of a zone. The waits block until the
// mouse does what they wait for.
#pragma once
#include <cstdint>

#include "gui/recuadro.h"

struct BITMAP;
struct Fuente;

// Raised (pulsado 0) or pressed (1) on the rectangle r, the label centred.
void GUI_boton(Recuadro r, std::int16_t pulsado, const Fuente* fuente, const char* etiqueta, BITMAP* destino);
// Wait for every button to be released, then for a press (either button, the
// left, the right); they return at the press.
void GUI_esperaClic();
void GUI_esperaClicIzquierdo();
void GUI_esperaClicDerecho();
// Mouse buttons, as PLAT_botones reports them.
inline constexpr int BOTON_IZQUIERDO = 1, BOTON_DERECHO = 2, BOTON_CENTRAL = 4;
inline constexpr int TODOS_LOS_BOTONES = BOTON_IZQUIERDO | BOTON_DERECHO | BOTON_CENTRAL;
// Waits until none of the given mouse buttons is held (by default none at all).
void GUI_esperaSoltar(int botones = TODOS_LOS_BOTONES);
// A click's answer at the press, for every button of the toolkit and the program:
// the button drawn pressed (and the destination shown on the screen), then the
// wait until none of the given mouse buttons is held; the caller acts after it
// returns.
void GUI_pulsaBoton(Recuadro r, const Fuente* fuente, const char* etiqueta, BITMAP* destino,
                    int botones = TODOS_LOS_BOTONES);
