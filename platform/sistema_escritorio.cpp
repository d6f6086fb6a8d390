// The desktop: a window on the user's X11 or Wayland session.
#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace sistema {

// Native on Wayland when the session is Wayland, X11 otherwise; a driver the user
// names in SDL_VIDEODRIVER wins. Without a desktop session there is nothing to
// show the program on (SDL's console and off-screen drivers are no place for it).
bool iniciaVideo() {
    if (std::getenv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (const auto& [driver, variable] : {std::pair{"wayland", "WAYLAND_DISPLAY"}, std::pair{"x11", "DISPLAY"}}) {
        const char* valor = std::getenv(variable);
        if (!valor || !*valor) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return false;
}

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

int esperaEvento(SDL_Event* e, int ms) { return SDL_WaitEventTimeout(e, ms); }

void duermeHasta(long long finNs) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(finNs / 1'000'000'000LL);
    t.tv_nsec = static_cast<long>(finNs % 1'000'000'000LL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

}  // namespace sistema

// The file is already in the user's folder.
void PLAT_ofreceArchivo(const char*) {}
