// The SDL backend's choice of video driver (platform/sdl_video.h).
#include "platform/sdl_video.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "platform/cp437.h"
#include "platform/interno.h"
#include "platform/sistema.h"

namespace sdl {

namespace {

// The drivers tried in order, each where its variable names a display: native on
// Wayland when the session is Wayland, X11 otherwise. A system whose one desktop
// is its own lists its driver with no variable, and it is always tried.
struct Candidato {
    const char* driver;
    const char* variable;
    const char* pantalla;  // how the message names that display: a format of the variable's value and name
};
constexpr Candidato CANDIDATOS[] = {
    {"wayland", "WAYLAND_DISPLAY", "la pantalla Wayland «%s» (variable %s)"_es},
    {"x11", "DISPLAY", "la pantalla X «%s» (variable %s)"_es},
};

// SDL's drivers that show nothing anywhere: a run on them would go on for ever
// with no window.
bool sinVentana(const char* driver) {
    return std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

std::string noMuestra(const char* driver) {
    return plataforma::dice("el controlador de vídeo «%s» pedido en SDL_VIDEODRIVER no muestra ninguna ventana", driver);
}

// What the user names in SDL_VIDEODRIVER, and only that.
bool iniciaPedido(const char* driver, std::string& porQue) {
    if (sinVentana(driver)) {
        porQue = noMuestra(driver);
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // A list of drivers may have ended on one that shows nothing.
        const char* elegido = SDL_GetCurrentVideoDriver();
        if (!elegido || !sinVentana(elegido)) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        porQue = noMuestra(elegido);
        return false;
    }
    porQue = plataforma::dice("el controlador de vídeo «%s» pedido en SDL_VIDEODRIVER no arranca (%s)", driver,
                              SDL_GetError());
    return false;
}

}  // namespace

bool iniciaVideo(std::string& porQue) {
    const char* pedido = std::getenv("SDL_VIDEODRIVER");
    if (pedido && *pedido) return iniciaPedido(pedido, porQue);
    std::string fallidas;
    // Windows: its own desktop's driver, and no other.
    const Candidato propio{PLAT_videoDelSistema(), nullptr, "el escritorio"_es};
    const std::span<const Candidato> candidatos = propio.driver ? std::span(&propio, 1) : std::span(CANDIDATOS);
    for (const Candidato& c : candidatos) {
        const char* valor = c.variable ? std::getenv(c.variable) : "";
        if (!valor || (c.variable && !*valor)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, c.driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        if (!fallidas.empty()) fallidas += plataforma::dice(" ni ");
        fallidas += plataforma::dice(c.pantalla, valor, c.variable);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    porQue = fallidas.empty() ? plataforma::dice("no hay sesión gráfica: ni WAYLAND_DISPLAY ni DISPLAY tienen valor")
                              : plataforma::dice("no se puede abrir %s", fallidas.c_str());
    return false;
}

}  // namespace sdl
