// The X window's real size (platform/sdl_x11.h). The library SDL itself has loaded
// for X11 is asked directly, by name, so the program links no X library of its own.
#include "platform/sdl_x11.h"

#include <SDL_syswm.h>

namespace x11 {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using LeeAtributos = Status (*)(Display*, Window, XWindowAttributes*);
LeeAtributos leeAtributos = nullptr;
bool cargado = false;

bool ventanaX(SDL_Window* ventana, Display*& d, Window& w) {
    if (!ventana) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(ventana, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    d = info.info.x11.display;
    w = info.info.x11.window;
    return d != nullptr && w != 0;
}

}  // namespace

void inicia() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0) return;
    if (!cargado) {
        cargado = true;
        if (void* biblioteca = SDL_LoadObject("libX11.so.6"))
            leeAtributos = reinterpret_cast<LeeAtributos>(SDL_LoadFunction(biblioteca, "XGetWindowAttributes"));
    }
    // The server's word on the window's size comes in its configure events.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool tamanoReal(SDL_Window* ventana, int& w, int& h) {
    Display* d = nullptr;
    Window x = 0;
    if (!leeAtributos || !ventanaX(ventana, d, x)) return false;
    XWindowAttributes a;
    if (!leeAtributos(d, x, &a) || a.width <= 0 || a.height <= 0) return false;
    w = a.width;
    h = a.height;
    return true;
}

bool cambiaTamano(const SDL_Event& e, SDL_Window* ventana, int& w, int& h) {
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type != ConfigureNotify) return false;
    Display* d = nullptr;
    Window propia = 0;
    if (!ventanaX(ventana, d, propia) || x.xconfigure.window != propia) return false;
    w = x.xconfigure.width;
    h = x.xconfigure.height;
    return true;
}

#else

void inicia() {}
bool tamanoReal(SDL_Window*, int&, int&) { return false; }
bool cambiaTamano(const SDL_Event&, SDL_Window*, int&, int&) { return false; }

#endif

}  // namespace x11
