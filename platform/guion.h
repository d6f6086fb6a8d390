// The scripted backend of the platform: the same calls as platform/plataforma.h
// with no window, the input taken from a script. It drives the toolkit's modal
// loops in the tests, and the resource generators draw with it; the program
// itself is never linked with it.
//
// While a script is on, the mouse reads give the current scripted state, each
// PLAT_espera or PLAT_retrazo moves to the next one (without sleeping), and keys
// come from the scripted queue. With the script off there is no input at all and
// the waits return at once. A wait that outlives its script throws
// GuionAgotado, which fails the running test with its message instead of hanging
// it or ending the whole test binary.
#pragma once
#include <stdexcept>

#include "platform/plataforma.h"

struct GuionAgotado : std::runtime_error {
    GuionAgotado() : std::runtime_error("guion de entrada agotado: la espera no terminaría") {}
};

// Turns the script on or off; either way it starts empty.
void PLAT_guionActiva(bool activo);
void PLAT_guionRaton(int x, int y, int botones);
void PLAT_guionTecla(int cp437);
// A key typed before whatever reads it began: PLAT_vaciaTeclado drops it (the keys
// of PLAT_guionTecla come after that).
void PLAT_guionTeclaPrevia(int cp437);
void PLAT_guionClic(int x, int y, int botones = 1);  // press, then release
bool PLAT_guionAgotado();
// The tones asked for (PLAT_pitido) since the script was last turned on or off,
// and the last one's frequency and length.
struct PitidosGuion {
    int cuantos, hz, ms;
};
PitidosGuion PLAT_guionPitidos();
// The largest mode PLAT_modoDisponible admits, as a screen of w x h would (0 x 0,
// as at the start: every mode).
void PLAT_guionModoMaximo(int w, int h);
