// The web page: the program's window is the page's canvas, which the page
// itself enlarges by whole device pixels; the program only draws it at 1x.
// Waits give the browser its turn (the build's ASYNCIFY unwinds the program's
// stack while it sleeps), and the page is told of fatal errors and of files the
// program wrote for the user (the captures, offered as downloads).
#include <SDL.h>
#include <emscripten.h>

#include "platform/plataforma.h"
#include "platform/sdl_anfitrion.h"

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
        const reloj = ms >= 0 ? setTimeout(fin, ms) : null;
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

namespace anfitrion {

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
    static const bool vigilando = (SDL_AddEventWatch(alEncolar, nullptr), true);
    (void)vigilando;
    if (SDL_PollEvent(e)) return 1;
    duermeHastaEvento(ms);
    return SDL_PollEvent(e);
}

}  // namespace anfitrion

void PLAT_ofreceArchivo(const char* nombre) {
    EM_ASM(
        {
            const nombre = UTF8ToString($0);
            if (Module['prac5Descarga']) Module['prac5Descarga'](nombre, FS.readFile(nombre));
        },
        nombre);
}
