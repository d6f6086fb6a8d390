// The SDL backend's window: start-up and end, the modes and the window's size and
// place, fullscreen, the window's own events, its icon and the fatal-error box.
#include <SDL.h>
#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/eco.h"
#include "platform/interno.h"
#include "platform/plataforma.h"
#include "platform/sdl.h"
#include "platform/sdl_anfitrion.h"
#include "platform/sdl_x11.h"
#include "platform/sistema.h"
#include "platform/sonido.h"

namespace sdl {

Ventana v;

long long ahoraNs() { return PLAT_relojNs(); }

namespace {

std::string tituloVentana = "Práctica 5 de ZOLT";  // UTF-8
constexpr const char* CLASE_VENTANA = "prac5";
// Room left around the window for the desktop's frame when the scale is chosen.
constexpr int MARCO_ANCHO = 16, MARCO_ALTO = 64;

// Why the video could not start, for the program's message.
std::string sinPantalla;

// When the title's notice ends, 0 while there is none.
long long finAviso = 0;
// The standing hint the title shows when no notice does, empty for none.
std::string pista;

const char* tituloDeFondo() { return pista.empty() ? tituloVentana.c_str() : pista.c_str(); }

// Sizes asked for after a resize left the window smaller than the mode: the
// window size that was answered, so a desktop that insists is asked only once.
int pedidoW = -1, pedidoH = -1;

// The usable area of the desktop less the room for a window's frame.
SDL_Rect areaParaVentana() {
    SDL_Rect r{0, 0, 0, 0};
    const int pantalla = v.ventana ? SDL_GetWindowDisplayIndex(v.ventana) : 0;
    if (SDL_GetDisplayUsableBounds(pantalla < 0 ? 0 : pantalla, &r) != 0)
        SDL_GetDisplayBounds(pantalla < 0 ? 0 : pantalla, &r);
    r.w -= MARCO_ANCHO;
    r.h -= MARCO_ALTO;
    return r;
}

// A window of the mode at 1x, frame and all, lies within the usable area: else
// some of it (its title bar, its bottom row) could not be reached.
bool cabeConMarco(int w, int h) {
    if (anfitrion::laPaginaEncaja()) return true;
    const SDL_Rect r = areaParaVentana();
    return w <= r.w && h <= r.h;
}

// The scale asked for, or the largest that fits when none was or it does not fit
// (said on standard error, once for each mode and desktop).
int escalaPara(int w, int h) {
    const SDL_Rect r = areaParaVentana();
    const int cabe = presentacion::escalaQueCabe(w, h, r.w, r.h);
    if (v.escalaPedida <= 0 || v.escalaPedida <= cabe) return v.escalaPedida > 0 ? v.escalaPedida : cabe;
    static int dichoW = 0, dichoH = 0, dichaEscala = 0;
    if (w != dichoW || h != dichoH || cabe != dichaEscala) {
        std::fprintf(stderr, "prac5: la escala %d no cabe en el escritorio con el modo %d x %d; se usa la %d.\n",
                     v.escalaPedida, w, h, cabe);
        std::fflush(stderr);
        dichoW = w;
        dichoH = h;
        dichaEscala = cabe;
    }
    return cabe;
}

bool pantallaCompleta() {
    return v.ventana && (SDL_GetWindowFlags(v.ventana) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool abreVentana(int w, int h) {
    const int k = cabeConMarco(w, h) ? escalaPara(w, h) : 1;
    // On a HiDPI Wayland output the window gets a buffer in the screen's own pixels,
    // so the picture's blocks stay sharp (otherwise the compositor would enlarge
    // a point-sized buffer with smoothing).
    Uint32 banderas = anfitrion::banderasVentana();
    if (v.completaAlEmpezar || !cabeConMarco(w, h)) banderas |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    v.ventana = SDL_CreateWindow(tituloVentana.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * k, h * k,
                                 banderas);
    if (!v.ventana) return false;
    SDL_SetWindowMinimumSize(v.ventana, w, h);
    return true;
}

// The window for the mode w x h: at least its size, at the scale rule, centred;
// fullscreen when the mode cannot be reached in a window. In fullscreen the sizes
// are kept for when it is left.
void ajustaVentana(int w, int h) {
    pedidoW = pedidoH = -1;
    if (!pantallaCompleta() && !cabeConMarco(w, h)) {
        SDL_SetWindowMinimumSize(v.ventana, w, h);
        SDL_SetWindowFullscreen(v.ventana, SDL_WINDOW_FULLSCREEN_DESKTOP);
        p.completa = true;
        return;
    }
    const int k = cabeConMarco(w, h) ? escalaPara(w, h) : 1;
    if (SDL_GetWindowFlags(v.ventana) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(v.ventana);
    SDL_SetWindowMinimumSize(v.ventana, 1, 1);
    SDL_SetWindowSize(v.ventana, w * k, h * k);
    SDL_SetWindowMinimumSize(v.ventana, w, h);
    if (!pantallaCompleta()) SDL_SetWindowPosition(v.ventana, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// After a resize the window is asked for the mode's size again when it came out
// smaller (a desktop may give back an older size, or a tile); a desktop that keeps
// it smaller gets the picture from its top-left corner, cut at the edges.
void pideTamanoDelModo() {
    if (!v.ventana || !screen || pantallaCompleta()) return;
    if (SDL_GetWindowFlags(v.ventana) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(v.ventana, &w, &h);
    if ((w >= SCREEN_W && h >= SCREEN_H) || (w == pedidoW && h == pedidoH)) return;
    pedidoW = w;
    pedidoH = h;
    SDL_SetWindowSize(v.ventana, std::max(w, SCREEN_W), std::max(h, SCREEN_H));
}

}  // namespace

void alternaPantallaCompleta() {
    if (!v.ventana) return;
    const bool salir = pantallaCompleta();
    SDL_SetWindowFullscreen(v.ventana, salir ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Out of fullscreen the window is the current mode's, not the one it had
    // before (which may have been an earlier, smaller mode's).
    if (salir && screen) ajustaVentana(SCREEN_W, SCREEN_H);
    p.completa = true;
}

// The picture's place for the window's current size; the pointer stays where it
// is on the desktop, so its picture position follows.
void actualizaEncaje() {
    if (!v.ventana || !screen) return;
    SDL_GetWindowSize(v.ventana, &p.puntosX, &p.puntosY);
    SDL_GetWindowSizeInPixels(v.ventana, &p.pixelesX, &p.pixelesY);
    // Without a window manager a fullscreen request is not carried out, though SDL
    // gives the window the whole screen's size: the picture goes where the window
    // really is (X11 has no HiDPI points, so its points are its pixels).
    int realW = 0, realH = 0;
    if (x11::tamanoReal(v.ventana, realW, realH)) {
        p.puntosX = p.pixelesX = realW;
        p.puntosY = p.pixelesY = realH;
    }
    if (p.puntosX <= 0 || p.puntosY <= 0 || p.pixelesX <= 0 || p.pixelesY <= 0)
        p.puntosX = p.puntosY = p.pixelesX = p.pixelesY = 1;
    reencaja(p.pixelesX, p.pixelesY);
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    siguePuntero(x, y);
    aplicaConfinamiento();
}

void alEventoVentana(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            actualizaEncaje();
            pideTamanoDelModo();
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            p.completa = true;
            p.ultimoCuadro = -1;  // the window needs its picture now
            break;
        // A hidden window sees no release of the buttons held when it went.
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: sueltaBotones(); break;
        default: break;
    }
}

// The X server resized the window (a window manager carrying out a fullscreen
// request, or giving it back): SDL may already have reported that size, or none.
// A move alone changes nothing.
void alEventoSistema(const SDL_Event& e) {
    int w = 0, h = 0;
    if (!x11::cambiaTamano(e, v.ventana, w, h) || (w == p.pixelesX && h == p.pixelesY)) return;
    actualizaEncaje();
    p.completa = true;
    p.ultimoCuadro = -1;
}

long long finDelAviso() { return finAviso; }

void vencenAvisos() {
    if (finAviso == 0 || ahoraNs() < finAviso) return;
    finAviso = 0;
    if (v.ventana) SDL_SetWindowTitle(v.ventana, tituloDeFondo());
}

}  // namespace sdl

using namespace sdl;

// ------------------------------------------------------------------ start-up and end

void PLAT_fijaPresentacion(int escala, bool completa) {
    v.escalaPedida = escala;
    v.completaAlEmpezar = completa;
}

bool PLAT_inicia() {
    if (v.iniciada) return true;
    PLAT_preparaCarpeta();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Práctica 5 de ZOLT");
    // The desktop finds the program's entry by this class (X11) or app id (Wayland).
    PLAT_fijaEntornoSiFalta("SDL_VIDEO_X11_WMCLASS", CLASE_VENTANA);
    PLAT_fijaEntornoSiFalta("SDL_VIDEO_WAYLAND_WMCLASS", CLASE_VENTANA);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        sinPantalla = std::string("SDL no arranca (") + SDL_GetError() + ")";
        return false;
    }
    if (!iniciaVideo(sinPantalla)) {
        SDL_Quit();
        return false;
    }
    // X11 takes the changed rows straight from the window's own surface; SDL would
    // otherwise go through OpenGL and send the whole window for every frame.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Wayland's window surface has the desktop's points, not a HiDPI output's
    // pixels: the picture goes through the renderer there instead.
    p.porRender = driver && std::strcmp(driver, "wayland") == 0;
    v.eventoDespertar = SDL_RegisterEvents(1);
    SDL_StartTextInput();
    x11::inicia();
    eco::inicia();
    sonido::inicia();
    v.iniciada = true;
    return true;
}

const char* PLAT_sinPantalla() { return sinPantalla.c_str(); }

// The window and SDL's connection to the desktop go with the process: SDL wakes
// its own event wait through a wake-up sent to the window on a connection of its
// own, and one still on its way when the window is destroyed fails on the X
// server, whose error ends the process with code 1 instead of the program's.
void PLAT_termina() {
    sonido::termina();
    eco::termina();
    muestraPantalla(nullptr);
}

void PLAT_avisaError(const char* utf8) { anfitrion::avisaError(utf8, v.ventana); }
void PLAT_fijaTitulo(const char* utf8) {
    tituloVentana = utf8;
    if (v.ventana && finAviso == 0) SDL_SetWindowTitle(v.ventana, tituloDeFondo());
}

void PLAT_fijaIcono(BITMAP* imagen, const RGB* paleta) {
    if (!v.ventana || !imagen) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, imagen->w, imagen->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    for (int y = 0; y < imagen->h; ++y) {
        auto* fila = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < imagen->w; ++x) fila[x] = rgbVentana(s->format, paleta[getpixel(imagen, x, y)]);
    }
    SDL_SetWindowIcon(v.ventana, s);
    SDL_FreeSurface(s);
}

// The waits keep the notice's end in their time (sdl_tiempo.cpp).
void PLAT_avisoEnTitulo(const char* utf8) {
    if (!v.ventana || !utf8) return;
    SDL_SetWindowTitle(v.ventana, utf8);
    finAviso = ahoraNs() + AVISO_TITULO_MS * 1'000'000LL;
}

void PLAT_pista(const char* utf8) {
    pista = utf8 ? utf8 : "";
    anfitrion::muestraPista(pista.c_str());
    if (v.ventana && finAviso == 0) SDL_SetWindowTitle(v.ventana, tituloDeFondo());
}

// ------------------------------------------------------------------ modes

bool PLAT_modoDisponible(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    return !v.iniciada || anfitrion::modoCabe(w, h, v.ventana);
}

int PLAT_modoGrafico(int w, int h) {
    if (w <= 0 || h <= 0) return -1;
    if (!PLAT_modoDisponible(w, h)) return -1;
    BITMAP* b = plataforma::nuevaPantalla(w, h);
    if (!b) return -1;
    if (v.iniciada) {
        if (v.ventana) {
            ajustaVentana(w, h);
        } else if (!abreVentana(w, h)) {
            destroy_bitmap(b);
            return -1;
        }
    }
    muestraPantalla(b);
    raton.confinado = false;
    actualizaEncaje();
    p.ultimoCuadro = -1;
    return 0;
}

