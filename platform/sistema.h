// What the SDL backend does differently on a desktop and in a web page: how the
// video is brought up, the window's kind, where a fatal message goes, how a wait
// sleeps, and what becomes of a file the program wrote for the user. Each build
// links one of sistema_escritorio.cpp and sistema_web.cpp.
#pragma once
#include <SDL.h>

namespace sistema {

// Brings up SDL's video with the driver for this system; false when there is
// nothing to show the program on.
bool iniciaVideo();
// The flags of the program's window.
Uint32 banderasVentana();
// A fatal message (UTF-8) for a user who sees no terminal.
void avisaError(const char* utf8, SDL_Window* ventana);
// Waits up to `ms` milliseconds for an event: 1 with the event in `e`, 0 when the
// time ran out.
int esperaEvento(SDL_Event* e, int ms);
// Sleeps until the monotonic clock (CLOCK_MONOTONIC, in ns) reads `finNs`: the last
// moments of a retrace, less than a millisecond.
void duermeHasta(long long finNs);

}  // namespace sistema
