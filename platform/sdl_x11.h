// What the SDL backend asks of the X server itself: the size the program's window
// really has. A window system without a window manager does not carry out a
// fullscreen request, while SDL reports the window at the whole screen's size; the
// picture is laid out for the window that is there. Elsewhere (Wayland, Windows, a
// web page) SDL's own size is the window's. Called by the window alone; calls the
// X library SDL has loaded, nothing else of the backend.
#pragma once
#include <SDL.h>

namespace x11 {

// Starts listening for the window's own X events (its size as the server has it).
void inicia();
// The window's size on the X server, in pixels; false off X11 or when unknown.
bool tamanoReal(SDL_Window* ventana, int& w, int& h);
// An event as it is handled: true, with the size, when it is the X server's word
// on the window's size (its configure event).
bool cambiaTamano(const SDL_Event& e, SDL_Window* ventana, int& w, int& h);

}  // namespace x11
