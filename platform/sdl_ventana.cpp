// The SDL backend's window (platform/sdl_ventana.h).
#include "platform/sdl_ventana.h"

#include <SDL.h>
#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/interno.h"
#include "platform/plataforma.h"
#include "platform/sdl_anfitrion.h"
#include "platform/sdl_tiempo.h"
#include "platform/sdl_video.h"
#include "platform/sdl_x11.h"
#include "platform/sistema.h"

namespace sdl {

namespace {

constexpr const char* CLASE_VENTANA = "prac5";
// Room left around the window for the desktop's frame when the scale is chosen.
constexpr int MARCO_ANCHO = 16, MARCO_ALTO = 64;

const char* tituloDeFondo(const Ventana& v) { return v.pista.empty() ? v.titulo.c_str() : v.pista.c_str(); }

// The usable area of the desktop less the room for a window's frame.
SDL_Rect areaParaVentana(const Ventana& v) {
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
bool cabeConMarco(const Ventana& v, int w, int h) {
    if (anfitrion::laPaginaEncaja()) return true;
    const SDL_Rect r = areaParaVentana(v);
    return w <= r.w && h <= r.h;
}

// The scale asked for, or the largest that fits when none was or it does not fit
// (said on standard error, once for each mode and desktop).
int escalaPara(Ventana& v, int w, int h) {
    const SDL_Rect r = areaParaVentana(v);
    const int cabe = presentacion::escalaQueCabe(w, h, r.w, r.h);
    if (v.escalaPedida <= 0 || v.escalaPedida <= cabe) return v.escalaPedida > 0 ? v.escalaPedida : cabe;
    if (w != v.dichoW || h != v.dichoH || cabe != v.dichaEscala) {
        std::fprintf(stderr, "%s",
                     plataforma::dice("prac5: la escala %d no cabe en el escritorio con el modo %d x %d; se usa la %d.\n",
                                      v.escalaPedida, w, h, cabe)
                         .c_str());
        std::fflush(stderr);
        v.dichoW = w;
        v.dichoH = h;
        v.dichaEscala = cabe;
    }
    return cabe;
}

bool pantallaCompleta(const Ventana& v) {
    return v.ventana && (SDL_GetWindowFlags(v.ventana) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool abreVentana(Ventana& v, int w, int h) {
    const int k = cabeConMarco(v, w, h) ? escalaPara(v, w, h) : 1;
    // On a HiDPI Wayland output the window gets a buffer in the screen's own pixels,
    // so the picture's blocks stay sharp (otherwise the compositor would enlarge
    // a point-sized buffer with smoothing).
    Uint32 banderas = anfitrion::banderasVentana();
    if (v.completaAlEmpezar || !cabeConMarco(v, w, h)) banderas |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    v.ventana = SDL_CreateWindow(v.titulo.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * k, h * k,
                                 banderas);
    if (!v.ventana) return false;
    SDL_SetWindowMinimumSize(v.ventana, w, h);
    return true;
}

// The window for the mode w x h: at least its size, at the scale rule, centred;
// fullscreen when the mode cannot be reached in a window. In fullscreen the sizes
// are kept for when it is left.
void ajustaVentana(Ventana& v, Presentacion& p, int w, int h) {
    v.pedidoW = v.pedidoH = -1;
    if (!pantallaCompleta(v) && !cabeConMarco(v, w, h)) {
        SDL_SetWindowMinimumSize(v.ventana, w, h);
        SDL_SetWindowFullscreen(v.ventana, SDL_WINDOW_FULLSCREEN_DESKTOP);
        p.completa = true;
        return;
    }
    const int k = cabeConMarco(v, w, h) ? escalaPara(v, w, h) : 1;
    if (SDL_GetWindowFlags(v.ventana) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(v.ventana);
    SDL_SetWindowMinimumSize(v.ventana, 1, 1);
    SDL_SetWindowSize(v.ventana, w * k, h * k);
    SDL_SetWindowMinimumSize(v.ventana, w, h);
    if (!pantallaCompleta(v)) SDL_SetWindowPosition(v.ventana, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// After a resize the window is asked for the mode's size again when it came out
// smaller (a desktop may give back an older size, or a tile); a desktop that keeps
// it smaller gets the picture from its top-left corner, cut at the edges.
void pideTamanoDelModo(Ventana& v) {
    if (!v.ventana || !screen || pantallaCompleta(v)) return;
    if (SDL_GetWindowFlags(v.ventana) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(v.ventana, &w, &h);
    if ((w >= SCREEN_W && h >= SCREEN_H) || (w == v.pedidoW && h == v.pedidoH)) return;
    v.pedidoW = w;
    v.pedidoH = h;
    SDL_SetWindowSize(v.ventana, std::max(w, SCREEN_W), std::max(h, SCREEN_H));
}

// A window point (the desktop's unit) in the window's pixels, and back.
int enPixelesX(const Presentacion& p, int x) {
    return static_cast<int>(static_cast<long long>(x) * p.pixelesX / p.puntosX);
}
int enPixelesY(const Presentacion& p, int y) {
    return static_cast<int>(static_cast<long long>(y) * p.pixelesY / p.puntosY);
}
int enPuntosX(const Presentacion& p, int x) {
    return static_cast<int>(static_cast<long long>(x) * p.puntosX / p.pixelesX);
}
int enPuntosY(const Presentacion& p, int y) {
    return static_cast<int>(static_cast<long long>(y) * p.puntosY / p.pixelesY);
}

void limitaPuntero(Puntero& r) {
    const int x2 = r.confinado ? r.cx2 : SCREEN_W - 1;
    const int y2 = r.confinado ? r.cy2 : SCREEN_H - 1;
    const int x1 = r.confinado ? r.cx1 : 0;
    const int y1 = r.confinado ? r.cy1 : 0;
    if (r.x < x1) r.x = x1;
    if (r.x > x2) r.x = x2;
    if (r.y < y1) r.y = y1;
    if (r.y > y2) r.y = y2;
}

// The desktop's own pointer held where the picture's pointer is held.
void aplicaConfinamiento(const Ventana& v, const Presentacion& p) {
    if (!v.ventana) return;
    const Puntero& r = v.puntero;
    if (!r.confinado) {
        SDL_SetWindowMouseRect(v.ventana, nullptr);
        return;
    }
    const auto& e = p.encaje;
    const int x1 = enPuntosX(p, e.x + r.cx1 * e.escala), y1 = enPuntosY(p, e.y + r.cy1 * e.escala);
    const int x2 = enPuntosX(p, e.x + (r.cx2 + 1) * e.escala), y2 = enPuntosY(p, e.y + (r.cy2 + 1) * e.escala);
    const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    SDL_SetWindowMouseRect(v.ventana, &rect);
}

// The picture's place for the window's current size; the pointer stays where it
// is on the desktop, so its picture position follows.
void actualizaEncaje(Ventana& v, Presentacion& p) {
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
    reencaja(p, p.pixelesX, p.pixelesY);
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    siguePuntero(v, p, x, y);
    aplicaConfinamiento(v, p);
}

}  // namespace

// ------------------------------------------------------------------ what happened to it

void alternaPantallaCompleta(Ventana& v, Presentacion& p) {
    if (!v.ventana) return;
    const bool salir = pantallaCompleta(v);
    SDL_SetWindowFullscreen(v.ventana, salir ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Out of fullscreen the window is the current mode's, not the one it had
    // before (which may have been an earlier, smaller mode's).
    if (salir && screen) ajustaVentana(v, p, SCREEN_W, SCREEN_H);
    p.completa = true;
}

void alEventoVentana(Ventana& v, Presentacion& p, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            actualizaEncaje(v, p);
            pideTamanoDelModo(v);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: repintaYa(p); break;  // the window needs its picture now
        default: break;
    }
}

// The X server resized the window (a window manager carrying out a fullscreen
// request, or giving it back): SDL may already have reported that size, or none.
// A move alone changes nothing.
void alEventoSistema(Ventana& v, Presentacion& p, const SDL_Event& e) {
    int w = 0, h = 0;
    if (!x11::cambiaTamano(e, v.ventana, w, h) || (w == p.pixelesX && h == p.pixelesY)) return;
    actualizaEncaje(v, p);
    repintaYa(p);
}

// ------------------------------------------------------------------ the pointer

void siguePuntero(Ventana& v, const Presentacion& p, int puntoX, int puntoY) {
    const int vx = enPixelesX(p, puntoX), vy = enPixelesY(p, puntoY);
    const auto& e = p.encaje;
    v.puntero.x = (vx - e.x) >= 0 ? (vx - e.x) / e.escala : -1;
    v.puntero.y = (vy - e.y) >= 0 ? (vy - e.y) / e.escala : -1;
    limitaPuntero(v.puntero);
}

bool sobreImagen(const Presentacion& p, int puntoX, int puntoY) {
    int x, y;
    return presentacion::aImagen(p.encaje, SCREEN_W, SCREEN_H, enPixelesX(p, puntoX), enPixelesY(p, puntoY), &x,
                                 &y);
}

void confinaPuntero(Ventana& v, const Presentacion& p, int x1, int y1, int x2, int y2) {
    Puntero& r = v.puntero;
    r.confinado = true;
    r.cx1 = x1;
    r.cy1 = y1;
    r.cx2 = x2;
    r.cy2 = y2;
    limitaPuntero(r);
    aplicaConfinamiento(v, p);
}

void liberaPuntero(Ventana& v, const Presentacion& p) {
    v.puntero.confinado = false;
    aplicaConfinamiento(v, p);
}

// ------------------------------------------------------------------ start-up and modes

void fijaPresentacion(Ventana& v, int escala, bool completa) {
    v.escalaPedida = escala;
    v.completaAlEmpezar = completa;
}

bool iniciaVentana(Ventana& v, Presentacion& p) {
    if (v.iniciada) return true;
    PLAT_preparaCarpeta();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, plataforma::dice("Práctica 5 de ZOLT").c_str());
    // The desktop finds the program's entry by this class (X11) or app id (Wayland).
    PLAT_fijaEntornoSiFalta("SDL_VIDEO_X11_WMCLASS", CLASE_VENTANA);
    PLAT_fijaEntornoSiFalta("SDL_VIDEO_WAYLAND_WMCLASS", CLASE_VENTANA);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        v.sinPantalla = plataforma::dice("SDL no arranca (%s)", SDL_GetError());
        return false;
    }
    if (!iniciaVideo(v.sinPantalla)) {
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
    v.iniciada = true;
    return true;
}

bool modoDisponible(const Ventana& v, int w, int h) {
    if (w <= 0 || h <= 0) return false;
    return !v.iniciada || anfitrion::modoCabe(w, h, v.ventana);
}

int modoGrafico(Ventana& v, Presentacion& p, int w, int h) {
    if (w <= 0 || h <= 0) return -1;
    if (!modoDisponible(v, w, h)) return -1;
    BITMAP* b = plataforma::nuevaPantalla(w, h);
    if (!b) return -1;
    if (v.iniciada) {
        if (v.ventana) {
            ajustaVentana(v, p, w, h);
        } else if (!abreVentana(v, w, h)) {
            destroy_bitmap(b);
            return -1;
        }
    }
    muestraPantalla(p, b);
    v.puntero.confinado = false;
    actualizaEncaje(v, p);
    p.ultimoCuadro = -1;
    return 0;
}

// ------------------------------------------------------------------ title and icon

void avisaError(const Ventana& v, const char* utf8) { anfitrion::avisaError(utf8, v.ventana); }

void fijaTitulo(Ventana& v, const char* utf8) {
    v.titulo = utf8;
    if (v.ventana && v.finAviso == 0) SDL_SetWindowTitle(v.ventana, tituloDeFondo(v));
}

void fijaIcono(const Ventana& v, BITMAP* imagen, const RGB* paleta) {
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

// The waits keep the notice's end in their time (sdl_eventos.cpp).
void avisoEnTitulo(Ventana& v, const char* utf8) {
    if (!v.ventana || !utf8) return;
    SDL_SetWindowTitle(v.ventana, utf8);
    v.finAviso = ahoraNs() + AVISO_TITULO_MS * 1'000'000LL;
}

void fijaPista(Ventana& v, const char* utf8) {
    v.pista = utf8 ? utf8 : "";
    anfitrion::muestraPista(v.pista.c_str());
    if (v.ventana && v.finAviso == 0) SDL_SetWindowTitle(v.ventana, tituloDeFondo(v));
}

long long finDelAviso(const Ventana& v) { return v.finAviso; }

void vencenAvisos(Ventana& v) {
    if (v.finAviso == 0 || ahoraNs() < v.finAviso) return;
    v.finAviso = 0;
    if (v.ventana) SDL_SetWindowTitle(v.ventana, tituloDeFondo(v));
}

}  // namespace sdl
