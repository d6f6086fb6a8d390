// Bevelled buttons and the mouse: a button drawn raised or pressed, the press
// answered at once (drawn pressed, then the wait for the release), and the waits
// for a click or a release and the hit test of a zone. The waits block until the
// mouse does what they wait for.
#pragma once
#include <cstdint>

struct BITMAP;
struct Fuente;

// Raised (pulsado 0) or pressed (1), the label centred.
void GUI_boton(int x1, int y1, int x2, int y2, std::int16_t pulsado, const Fuente* fuente,
               const char* etiqueta, BITMAP* destino);
// Wait for every button to be released, then for a press (either button, the
// left, the right); they return at the press.
void GUI_esperaClic();
void GUI_esperaClicIzquierdo();
void GUI_esperaClicDerecho();
// Sets the size of the zone GUI_ratonEn tests (hidden state of the toolkit, 0 x 0
// at start), for every later call.
void GUI_zonaRaton(int ancho, int alto);
// 1 when the pointer is within x..x+ancho, y..y+alto of the last GUI_zonaRaton.
int GUI_ratonEn(int x, int y);
// Mouse buttons, as PLAT_botones reports them.
inline constexpr int BOTON_IZQUIERDO = 1, BOTON_DERECHO = 2, BOTON_CENTRAL = 4;
inline constexpr int TODOS_LOS_BOTONES = BOTON_IZQUIERDO | BOTON_DERECHO | BOTON_CENTRAL;
// Waits until none of the given mouse buttons is held (by default none at all).
void GUI_esperaSoltar(int botones = TODOS_LOS_BOTONES);
// A click's answer at the press, for every button of the toolkit and the program:
// the button drawn pressed, then the wait until none of the given mouse buttons is
// held; the caller acts after it returns.
void GUI_pulsaBoton(int x1, int y1, int x2, int y2, const Fuente* fuente, const char* etiqueta,
                    BITMAP* destino, int botones = TODOS_LOS_BOTONES);
