// What the SDL backend does differently on a desktop and in a web page: the
// window's kind, where a fatal message goes, how a wait for an event sleeps, and
// what becomes of a file the program wrote for the user. Each build links one of
// sdl_escritorio.cpp and sdl_web.cpp. Called by the window and by the event
// pump's waits; calls SDL and the page, nothing else of the backend.
#pragma once
#include <SDL.h>

namespace anfitrion {

// The flags of the program's window.
Uint32 banderasVentana();
// A fatal message (UTF-8) for a user who sees no terminal.
void avisaError(const char* utf8, SDL_Window* ventana);
// Waits up to `ms` milliseconds (for ever when negative) for an event: 1 with the
// event in `e`, 0 when the time ran out.
int esperaEvento(SDL_Event* e, int ms);
// Whether the window is a page's canvas that the page itself fits to the screen
// (never fullscreen unasked, always at 1x).
bool laPaginaEncaja();
// Whether a mode of w x h can be shown on the screen that holds the window.
bool modoCabe(int w, int h, SDL_Window* ventana);

// The program's standing hint (UTF-8, empty for none) where the host shows it
// besides the window's title.
void muestraPista(const char* utf8);

}  // namespace anfitrion
