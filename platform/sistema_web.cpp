// The web page: the program's window is the page's canvas, which the page
// itself enlarges by whole device pixels; the program only draws it at 1x.
// Waits give the browser its turn (the build's ASYNCIFY unwinds the program's
// stack while it sleeps), and the page is told of fatal errors and of files the
// program wrote for the user (the captures, offered as downloads).
#include <SDL.h>
#include <emscripten.h>

#include <ctime>

#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

// Sleeps until the page's timer or the next event, whichever comes first: every
// event SDL queues, input or the tick's wake-up, calls the waker below.
EM_ASYNC_JS(void, duermeHastaEvento, (int ms), {
    await new Promise((listo) => {
        const fin = () => {
            clearTimeout(reloj);
            Module['prac5Despierta'] = null;
            listo();
        };
        const reloj = setTimeout(fin, ms);
        Module['prac5Despierta'] = fin;
    });
});

int alEncolar(void*, SDL_Event*) {
    EM_ASM({
        if (Module['prac5Despierta']) Module['prac5Despierta']();
    });
    return 0;
}

}  // namespace

namespace sistema {

// The page has no display to look for: SDL's own driver for a canvas, with the
// keyboard read from the canvas alone (the page's own controls keep theirs).
bool iniciaVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "emscripten");
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_AddEventWatch(alEncolar, nullptr);
    return true;
}

// A canvas of the picture's own size: the page fits it to the browser's window.
Uint32 banderasVentana() { return 0; }

void avisaError(const char* utf8, SDL_Window*) {
    EM_ASM(
        {
            if (Module['prac5Aviso']) Module['prac5Aviso'](UTF8ToString($0));
        },
        utf8);
}

int esperaEvento(SDL_Event* e, int ms) {
    if (SDL_PollEvent(e)) return 1;
    duermeHastaEvento(ms > 0 ? ms : 0);
    return SDL_PollEvent(e);
}

// Emscripten's clock_nanosleep takes an absolute time for a span, and waits it out
// without giving the browser its turn: what is left (under a millisecond, never
// more than two) is spun on the browser's own clock.
void duermeHasta(long long finNs) {
    timespec ahora{};
    clock_gettime(CLOCK_MONOTONIC, &ahora);
    const long long resto = finNs - (static_cast<long long>(ahora.tv_sec) * 1'000'000'000LL + ahora.tv_nsec);
    if (resto <= 0) return;
    const double fin = emscripten_get_now() + static_cast<double>(resto < 2'000'000 ? resto : 2'000'000) / 1e6;
    while (emscripten_get_now() < fin) {
    }
}

}  // namespace sistema

void PLAT_ofreceArchivo(const char* nombre) {
    EM_ASM(
        {
            const nombre = UTF8ToString($0);
            if (Module['prac5Descarga']) Module['prac5Descarga'](nombre, FS.readFile(nombre));
        },
        nombre);
}
