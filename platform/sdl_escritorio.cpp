// The desktop: a window on the user's session.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/plataforma.h"
#include "platform/sdl_anfitrion.h"

namespace anfitrion {

// Resizable; on a HiDPI Wayland output the window gets a buffer in the screen's own
// pixels, so the picture's blocks stay sharp (otherwise the compositor would
// enlarge a point-sized buffer with smoothing).
Uint32 banderasVentana() { return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI; }

// Started from the desktop (the launcher says so with PRAC5_AVISOS=ventana), the
// message is also shown in a message box.
void avisaError(const char* utf8, SDL_Window* ventana) {
    const char* donde = std::getenv("PRAC5_AVISOS");
    if (!donde || std::strcmp(donde, "ventana") != 0) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Práctica 5 de ZOLT", utf8, ventana);
}

int esperaEvento(SDL_Event* e, int ms) { return ms < 0 ? SDL_WaitEvent(e) : SDL_WaitEventTimeout(e, ms); }

bool laPaginaEncaja() { return false; }

// The window's title is enough.
void muestraPista(const char*) {}

// As a monitor refuses a mode it cannot show: the mode's 1x size must fit the
// screen (a window larger than the desktop could never be seen whole).
bool modoCabe(int w, int h, SDL_Window* ventana) {
    SDL_Rect r{0, 0, 0, 0};
    const int pantalla = ventana ? SDL_GetWindowDisplayIndex(ventana) : 0;
    if (SDL_GetDisplayBounds(pantalla < 0 ? 0 : pantalla, &r) != 0) return true;
    return w <= r.w && h <= r.h;
}

}  // namespace anfitrion

// The file is already in the user's folder.
void PLAT_ofreceArchivo(const char*) {}

// SDL's text input is on from the start; a desktop keyboard needs nothing more.
void PLAT_campoDeTexto(bool, bool) {}
void PLAT_cajaDeTrabajo(CapaCaja, int, int, int, int) {}
