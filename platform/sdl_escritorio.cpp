// The desktop: a window on the user's session.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/interno.h"
#include "platform/plataforma.h"
#include "platform/sdl_anfitrion.h"

namespace anfitrion {

// Resizable; on a HiDPI Wayland output the window gets a buffer in the screen's own
// pixels, so the picture's blocks stay sharp (otherwise the compositor would
// enlarge a point-sized buffer with smoothing).
Uint32 banderasVentana() { return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI; }

namespace {

constexpr std::size_t CARACTERES_LINEA_CAJA = 60;

// The text in lines of at most CARACTERES_LINEA_CAJA characters, broken at blanks
// (a longer word stays whole): X11's message box does not wrap its text, and a
// sheet's refusal is longer than a screen is wide.
std::string enLineas(const std::string& utf8) {
    std::string r, palabra;
    std::size_t linea = 0, largo = 0;  // characters on the line so far, and in the word
    const auto ponPalabra = [&] {
        if (linea > 0 && linea + 1 + largo > CARACTERES_LINEA_CAJA) {
            r += '\n';
            linea = 0;
        } else if (linea > 0) {
            r += ' ';
            ++linea;
        }
        r += palabra;
        linea += largo;
        palabra.clear();
        largo = 0;
    };
    for (const char c : utf8) {
        if (c == ' ' || c == '\n') {
            ponPalabra();
            if (c == '\n') {
                r += '\n';
                linea = 0;
            }
            continue;
        }
        palabra += c;
        largo += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // a character's first byte
    }
    ponPalabra();
    return r;
}

}  // namespace

// Started from the desktop (the launcher says so with PRAC5_AVISOS=ventana), the
// message is also shown in a message box.
void avisaError(const char* utf8, SDL_Window* ventana) {
    const char* donde = std::getenv("PRAC5_AVISOS");
    if (!donde || std::strcmp(donde, "ventana") != 0) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, plataforma::dice("Práctica 5 de ZOLT").c_str(),
                             enLineas(utf8).c_str(), ventana);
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
void PLAT_ofreceAlFinal(const char*) {}

// SDL's text input is on from the start; a desktop keyboard needs nothing more.
void PLAT_campoDeTexto(bool, bool) {}
void PLAT_cajaDeTrabajo(CapaCaja, int, int, int, int) {}
