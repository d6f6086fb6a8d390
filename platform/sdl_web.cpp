// The web page: the program's window is the page's canvas, which the page
// itself enlarges by whole device pixels; the program only draws it at 1x.
// Waits give the browser its turn (the build's ASYNCIFY unwinds the program's
// stack while it sleeps), and the page is told of fatal errors and of files the
// program wrote for the user (the captures, offered as downloads).
#include <SDL.h>
#include <emscripten.h>

#include "platform/cp437.h"
#include "platform/plataforma.h"
#include "platform/sdl_anfitrion.h"

namespace {

// The start-up mode, shown on any screen.
constexpr int ANCHO_SIEMPRE = 640, ALTO_SIEMPRE = 480;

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

bool laPaginaEncaja() { return true; }

void muestraPista(const char* utf8) {
    EM_ASM(
        {
            if (Module['prac5Pista']) Module['prac5Pista'](UTF8ToString($0));
        },
        utf8);
}

// The page shows any size, reduced where the window is smaller: a mode is offered
// when the screen's own pixels hold it in either orientation (SDL's display is the
// screen in CSS pixels, which a phone has fewer of than 640 x 480), and the
// start-up mode always.
bool modoCabe(int w, int h, SDL_Window*) {
    if (w <= ANCHO_SIEMPRE && h <= ALTO_SIEMPRE) return true;
    const int cabe = EM_ASM_INT(
        {
            const r = window.devicePixelRatio || 1;
            const a = Math.round(screen.width * r);
            const b = Math.round(screen.height * r);
            return ($0 <= a && $1 <= b) || ($0 <= b && $1 <= a) ? 1 : 0;
        },
        w, h);
    return cabe != 0;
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

void PLAT_ofreceAlFinal(const char* nombre) {
    EM_ASM(
        {
            if (Module['prac5AlFinal']) Module['prac5AlFinal'](UTF8ToString($0));
        },
        nombre);
}

// The page keeps an invisible input element in step with the field: focused, it
// brings up a phone's keyboard, whose keys the page hands on as the program's.
void PLAT_campoDeTexto(bool abierto, bool numero) {
    EM_ASM(
        {
            if (Module['prac5Campo']) Module['prac5Campo']($0 != 0, $1 != 0);
        },
        abierto, numero);
}

// The page frames the box on a small screen (and keeps one per layer).
void PLAT_cajaDeTrabajo(CapaCaja capa, int x1, int y1, int x2, int y2) {
    EM_ASM(
        {
            if (Module['prac5Caja']) Module['prac5Caja']($0, $1, $2, $3, $4);
        },
        static_cast<int>(capa), x1, y1, x2, y2);
}

// What the page hands on from a finger, a reduced picture's pointer or the
// phone's keyboard, as the events of a mouse and keyboard: positions in picture
// pixels (the page maps them through its fit, more finely than the browser's
// whole CSS pixels), keys by scancode, characters by code point.
namespace {

void empuja(SDL_Event& e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

}  // namespace

extern "C" {

// tipo 0 moves the pointer to (x, y), 1 presses `boton` there (SDL's button
// number), 2 releases it.
EMSCRIPTEN_KEEPALIVE void prac5_puntero(int tipo, int x, int y, int boton) {
    SDL_Event e{};
    if (tipo == 0) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = tipo == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = static_cast<Uint8>(boton);
        e.button.state = tipo == 1 ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    empuja(e);
}

// A key struck and let go.
EMSCRIPTEN_KEEPALIVE void prac5_tecla(int scancode) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    empuja(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    empuja(e);
}

// A typed character (a Unicode code point), as SDL's text input gives it.
EMSCRIPTEN_KEEPALIVE void prac5_caracter(int unicode) {
    if (unicode <= 0 || unicode > 0x10FFFF) return;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    cp437::codificaUtf8(static_cast<char32_t>(unicode), e.text.text);
    empuja(e);
}

}  // extern "C"
