// The SDL backend's choice of video driver: what a desktop session offers, and why
// none could be had.
#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "platform/sdl.h"

namespace sdl {

// A desktop window: native on Wayland when the session is Wayland, X11 otherwise;
// a driver the user names in SDL_VIDEODRIVER wins. Without a desktop session there
// is nothing to show the program on (SDL's console and off-screen drivers are no
// place for it).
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

}  // namespace sdl
