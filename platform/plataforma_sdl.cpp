// The platform on SDL2, the program's own: one window showing `screen` (an Allegro
// memory bitmap), events read on the main flow inside the waits, the tick on SDL's
// timer thread. (The tests drive the toolkit through a scripted platform instead.)
//
// Only the main flow touches SDL's window and events. The tick reads the hot keys'
// atomics and pushes a wake-up event, which SDL allows from any thread.
#include "platform/plataforma.h"

#include <SDL.h>
#include <allegro.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

#include "platform/cp437.h"
#include "platform/interno.h"
#include "platform/presentacion.h"
#include "platform/sistema.h"
#include "platform/sonido.h"

namespace {

constexpr const char* TITULO_VENTANA = "Práctica 5 de ZOLT";  // UTF-8
constexpr const char* CLASE_VENTANA = "prac5";
constexpr long long PERIODO_RETRAZO_NS = 16'666'667;  // 60 Hz display
// The longest a wait sleeps without any event: every request of the tick and every
// input event wakes it before that.
constexpr int ESPERA_MAXIMA_MS = 500;
// Room left around the window for the desktop's frame when the scale is chosen.
constexpr int MARCO_ANCHO = 16, MARCO_ALTO = 64;
// The library's keyboard buffer held this many keys; later ones were dropped.
constexpr std::size_t CAPACIDAD_TECLADO = 64;
constexpr int MAX_BANDAS = 16;

long long ahoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}
long long cuadroActual() { return ahoraNs() / PERIODO_RETRAZO_NS; }

// ---------------------------------------------------------------- state
struct Ventana {
    bool iniciada = false;
    int escalaPedida = 0;
    bool completaAlEmpezar = false;
    SDL_Window* ventana = nullptr;
    Uint32 eventoDespertar = 0;
    SDL_TimerID tic = 0;
    void (*funcionTic)() = nullptr;
};
Ventana v;

// The picture as last sent to the window, to send only what changed.
struct Presentacion {
    std::vector<std::uint8_t> mostrado;
    std::uint32_t paleta[256] = {};  // in the window surface's format
    RGB paletaMostrada[256] = {};
    presentacion::Encaje encaje;
    SDL_Surface* superficie = nullptr;  // the one the last frame went to
    int anchoSuperficie = 0, altoSuperficie = 0;
    bool completa = true;  // the next frame repaints the whole window
    long long ultimoCuadro = -1;
    bool pendiente = false;  // something may wait for the next frame
    // The window's size in the desktop's points and in the screen's pixels: they
    // differ on a HiDPI Wayland output, where input comes in points and the
    // picture is drawn in pixels.
    int puntosX = 1, puntosY = 1, pixelesX = 1, pixelesY = 1;
    // Wayland's way (porRender): a texture of the picture at 1x, enlarged by the
    // renderer; `convertida` holds the picture through the palette.
    bool porRender = false;
    SDL_Renderer* render = nullptr;
    SDL_Texture* textura = nullptr;
    SDL_PixelFormat* formatoTextura = nullptr;
    int anchoTextura = 0, altoTextura = 0;
    std::vector<std::uint32_t> convertida;
};
Presentacion p;

struct Raton {
    int retenidos = 0;  // presses not yet reported
    int abajo = 0;      // buttons held
    int x = 0, y = 0;   // current position, picture pixels
    int pulsacionX = 0, pulsacionY = 0;
    int muestraX = -1, muestraY = -1;  // press position in use, or -1
    bool confinado = false;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
};
Raton raton;

// Key state read by the tick's thread.
std::atomic<bool> controlIzq{false}, mayusIzq{false}, teclaT{false}, teclaEsc{false};
std::atomic<bool> retenidaCaptura{false}, retenidaSalida{false};
std::atomic<bool> cierre{false};
std::deque<int> teclado;

long long ultimoRetrazo = -1;  // index of the last retrace waited for
long long retrazoRitmo = -1;

// ---------------------------------------------------------------- presentation

// A new `screen`: nothing of it has been shown yet.
void muestraPantalla(BITMAP* b) {
    plataforma::ponPantalla(b);
    p.mostrado.assign(b ? static_cast<std::size_t>(b->w) * static_cast<std::size_t>(b->h) : 0, 0);
    p.completa = true;
}

std::uint32_t rgbVentana(const SDL_PixelFormat* f, const RGB& c) {
    auto ancho = [](int v6) { return static_cast<Uint8>((v6 << 2) | (v6 >> 4)); };
    return SDL_MapRGB(f, ancho(c.r), ancho(c.g), ancho(c.b));
}

// Takes the current palette; true when it differs from the one shown.
bool tomaPaleta(const SDL_PixelFormat* f) {
    PALETTE actual;
    get_palette(actual);
    bool cambio = std::memcmp(actual, p.paletaMostrada, sizeof actual) != 0;
    if (!cambio && !p.completa) return false;
    std::memcpy(p.paletaMostrada, actual, sizeof actual);
    for (int i = 0; i < 256; ++i) p.paleta[i] = rgbVentana(f, actual[i]);
    return true;
}

void reencaja(int anchoVentana, int altoVentana) {
    p.encaje = presentacion::encaja(SCREEN_W, SCREEN_H, anchoVentana, altoVentana);
}

const std::uint8_t* const* filasPantalla() { return screen->line; }

// The bands to send: the whole picture when the window must be repainted whole
// (after a resize or a palette change), else the rows that changed; 0 for none.
int bandasPorEnviar(presentacion::Banda* bandas) {
    if (p.completa) {
        bandas[0] = presentacion::Banda{0, SCREEN_H - 1, 0, SCREEN_W - 1};
        return 1;
    }
    return presentacion::bandasCambiadas(filasPantalla(), p.mostrado.data(), SCREEN_W, SCREEN_H, bandas,
                                         MAX_BANDAS);
}

void anotaMostrada(const presentacion::Banda& b) {
    for (int y = b.y0; y <= b.y1; ++y)
        std::memcpy(p.mostrado.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(SCREEN_W) + b.x0,
                    screen->line[y] + b.x0, static_cast<std::size_t>(b.x1 - b.x0 + 1));
}

// The window's size in pixels changed: the picture is placed anew and repainted whole.
void siCambiaTamano(int w, int h) {
    if (w == p.anchoSuperficie && h == p.altoSuperficie) return;
    p.anchoSuperficie = w;
    p.altoSuperficie = h;
    p.completa = true;
}

// X11: the bands go, scaled, straight into the window's own surface, and only
// their rectangles are sent to the server.
bool enviaASuperficie() {
    SDL_Surface* s = SDL_GetWindowSurface(v.ventana);
    if (!s || s->format->BytesPerPixel != 4) return false;
    if (s != p.superficie) p.completa = true;
    p.superficie = s;
    siCambiaTamano(s->w, s->h);
    if (tomaPaleta(s->format)) p.completa = true;
    presentacion::Banda bandas[MAX_BANDAS];
    const int n = bandasPorEnviar(bandas);
    if (n == 0) return false;
    if (p.completa) reencaja(s->w, s->h);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    if (p.completa) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    const int k = p.encaje.escala;
    auto* origen = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(p.encaje.y) * s->pitch +
                   static_cast<std::ptrdiff_t>(p.encaje.x) * 4;
    SDL_Rect rects[MAX_BANDAS];
    for (int i = 0; i < n; ++i) {
        const auto& b = bandas[i];
        presentacion::escribeBanda(filasPantalla(), p.paleta, b, k, origen, s->pitch);
        anotaMostrada(b);
        rects[i] = SDL_Rect{p.encaje.x + b.x0 * k, p.encaje.y + b.y0 * k, (b.x1 - b.x0 + 1) * k,
                            (b.y1 - b.y0 + 1) * k};
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (p.completa) SDL_UpdateWindowSurface(v.ventana);
    else SDL_UpdateWindowSurfaceRects(v.ventana, rects, n);
    p.completa = false;
    return true;
}

// The renderer and a texture of the picture's size, made or remade as needed.
bool preparaRender() {
    if (!p.render) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest pixel: sharp blocks
        p.render = SDL_CreateRenderer(v.ventana, -1, 0);
        if (!p.render) return false;
        p.formatoTextura = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
        if (!p.formatoTextura) return false;
    }
    if (p.textura && p.anchoTextura == SCREEN_W && p.altoTextura == SCREEN_H) return true;
    if (p.textura) SDL_DestroyTexture(p.textura);
    p.textura = SDL_CreateTexture(p.render, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W,
                                  SCREEN_H);
    p.anchoTextura = SCREEN_W;
    p.altoTextura = SCREEN_H;
    p.convertida.assign(static_cast<std::size_t>(SCREEN_W) * static_cast<std::size_t>(SCREEN_H), 0);
    p.completa = true;
    return p.textura != nullptr;
}

// Wayland: the bands are converted at 1x into a texture, which the renderer
// enlarges by the whole factor at the output's own pixels (a HiDPI output has
// more pixels than the desktop's points), nearest pixel, and presents.
bool enviaARender() {
    if (!preparaRender()) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(p.render, &w, &h) != 0) return false;
    siCambiaTamano(w, h);
    if (tomaPaleta(p.formatoTextura)) p.completa = true;
    presentacion::Banda bandas[MAX_BANDAS];
    const int n = bandasPorEnviar(bandas);
    if (n == 0) return false;
    if (p.completa) reencaja(w, h);
    auto* convertida = reinterpret_cast<std::uint8_t*>(p.convertida.data());
    const int paso = SCREEN_W * 4;
    for (int i = 0; i < n; ++i) {
        const auto& b = bandas[i];
        presentacion::escribeBanda(filasPantalla(), p.paleta, b, 1, convertida, paso);
        anotaMostrada(b);
        const SDL_Rect r{b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1};
        SDL_UpdateTexture(p.textura, &r, convertida + static_cast<std::ptrdiff_t>(b.y0) * paso + b.x0 * 4, paso);
    }
    const int k = p.encaje.escala;
    const SDL_Rect destino{p.encaje.x, p.encaje.y, SCREEN_W * k, SCREEN_H * k};
    SDL_SetRenderDrawColor(p.render, 0, 0, 0, 255);
    SDL_RenderClear(p.render);
    SDL_RenderCopy(p.render, p.textura, nullptr, &destino);
    SDL_RenderPresent(p.render);
    p.completa = false;
    return true;
}

// Sends what changed since the last frame. Returns whether anything was sent.
bool enviaCambios() { return p.porRender ? enviaARender() : enviaASuperficie(); }

void liberaRender() {
    if (p.textura) SDL_DestroyTexture(p.textura);
    if (p.render) SDL_DestroyRenderer(p.render);
    if (p.formatoTextura) SDL_FreeFormat(p.formatoTextura);
    p.textura = nullptr;
    p.render = nullptr;
    p.formatoTextura = nullptr;
}

// Shows what changed, at most once per display frame; a change drawn within a
// frame already shown waits for the next one.
void presenta() {
    if (!v.ventana || !screen) return;
    const long long cuadro = cuadroActual();
    if (cuadro <= p.ultimoCuadro) {
        p.pendiente = true;
        return;
    }
    p.pendiente = false;
    if (enviaCambios()) p.ultimoCuadro = cuadro;
}

int msHastaCuadro() {
    const long long resto = (p.ultimoCuadro + 1) * PERIODO_RETRAZO_NS - ahoraNs();
    return resto <= 0 ? 0 : static_cast<int>((resto + 999'999) / 1'000'000);
}

// ---------------------------------------------------------------- window
SDL_Rect areaEscritorio() {
    SDL_Rect r{0, 0, 0, 0};
    const int pantalla = v.ventana ? SDL_GetWindowDisplayIndex(v.ventana) : 0;
    if (SDL_GetDisplayUsableBounds(pantalla < 0 ? 0 : pantalla, &r) != 0)
        SDL_GetDisplayBounds(pantalla < 0 ? 0 : pantalla, &r);
    return r;
}

bool cabeEnEscritorio(int w, int h) {
    SDL_Rect r{0, 0, 0, 0};
    const int pantalla = v.ventana ? SDL_GetWindowDisplayIndex(v.ventana) : 0;
    if (SDL_GetDisplayBounds(pantalla < 0 ? 0 : pantalla, &r) != 0) return true;
    return w <= r.w && h <= r.h;
}

int escalaPara(int w, int h) {
    if (v.escalaPedida > 0) return v.escalaPedida;
    const SDL_Rect r = areaEscritorio();
    return presentacion::escalaQueCabe(w, h, r.w - MARCO_ANCHO, r.h - MARCO_ALTO);
}

bool pantallaCompleta() {
    return v.ventana && (SDL_GetWindowFlags(v.ventana) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void alternaPantallaCompleta() {
    if (!v.ventana) return;
    SDL_SetWindowFullscreen(v.ventana, pantallaCompleta() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    p.completa = true;
}

bool abreVentana(int w, int h) {
    const int k = escalaPara(w, h);
    // On a HiDPI Wayland output the window gets a buffer in the screen's own pixels,
    // so the picture's blocks stay sharp (otherwise the compositor would enlarge
    // a point-sized buffer with smoothing).
    Uint32 banderas = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (v.completaAlEmpezar) banderas |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    v.ventana = SDL_CreateWindow(TITULO_VENTANA, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * k, h * k,
                                 banderas);
    if (!v.ventana) return false;
    SDL_SetWindowMinimumSize(v.ventana, w, h);
    return true;
}

// A new mode in the open window: the scale rule for the new size, centred again.
void ajustaVentana(int w, int h) {
    if (pantallaCompleta()) {
        SDL_SetWindowMinimumSize(v.ventana, w, h);
        return;
    }
    const int k = escalaPara(w, h);
    if (SDL_GetWindowFlags(v.ventana) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(v.ventana);
    SDL_SetWindowMinimumSize(v.ventana, 1, 1);
    SDL_SetWindowSize(v.ventana, w * k, h * k);
    SDL_SetWindowMinimumSize(v.ventana, w, h);
    SDL_SetWindowPosition(v.ventana, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// ---------------------------------------------------------------- mouse
void limitaRaton() {
    const int x2 = raton.confinado ? raton.cx2 : SCREEN_W - 1;
    const int y2 = raton.confinado ? raton.cy2 : SCREEN_H - 1;
    const int x1 = raton.confinado ? raton.cx1 : 0;
    const int y1 = raton.confinado ? raton.cy1 : 0;
    if (raton.x < x1) raton.x = x1;
    if (raton.x > x2) raton.x = x2;
    if (raton.y < y1) raton.y = y1;
    if (raton.y > y2) raton.y = y2;
}

// A window point (the desktop's unit) in the window's pixels, and back.
int enPixelesX(int x) { return static_cast<int>(static_cast<long long>(x) * p.pixelesX / p.puntosX); }
int enPixelesY(int y) { return static_cast<int>(static_cast<long long>(y) * p.pixelesY / p.puntosY); }
int enPuntosX(int x) { return static_cast<int>(static_cast<long long>(x) * p.puntosX / p.pixelesX); }
int enPuntosY(int y) { return static_cast<int>(static_cast<long long>(y) * p.puntosY / p.pixelesY); }

// A window point as a picture pixel, held on the picture (and in the confinement).
void siguePuntero(int puntoX, int puntoY) {
    const int vx = enPixelesX(puntoX), vy = enPixelesY(puntoY);
    const auto& e = p.encaje;
    raton.x = (vx - e.x) >= 0 ? (vx - e.x) / e.escala : -1;
    raton.y = (vy - e.y) >= 0 ? (vy - e.y) / e.escala : -1;
    limitaRaton();
}

int bitBoton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

void alPulsar(const SDL_MouseButtonEvent& e) {
    const int bit = bitBoton(e.button);
    if (!bit) return;
    int x, y;
    // A press on the black margin around the picture is no press on the picture.
    if (!presentacion::aImagen(p.encaje, SCREEN_W, SCREEN_H, enPixelesX(e.x), enPixelesY(e.y), &x, &y)) return;
    siguePuntero(e.x, e.y);
    raton.pulsacionX = raton.x;
    raton.pulsacionY = raton.y;
    raton.retenidos |= bit;
    raton.abajo |= bit;
}

void alSoltar(const SDL_MouseButtonEvent& e) { raton.abajo &= ~bitBoton(e.button); }

void aplicaConfinamiento() {
    if (!v.ventana) return;
    if (!raton.confinado) {
        SDL_SetWindowMouseRect(v.ventana, nullptr);
        return;
    }
    const auto& e = p.encaje;
    const int x1 = enPuntosX(e.x + raton.cx1 * e.escala), y1 = enPuntosY(e.y + raton.cy1 * e.escala);
    const int x2 = enPuntosX(e.x + (raton.cx2 + 1) * e.escala), y2 = enPuntosY(e.y + (raton.cy2 + 1) * e.escala);
    const SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    SDL_SetWindowMouseRect(v.ventana, &r);
}

// The picture's place for the window's current size; the pointer stays where it
// is on the desktop, so its picture position follows.
void actualizaEncaje() {
    if (!v.ventana || !screen) return;
    SDL_GetWindowSize(v.ventana, &p.puntosX, &p.puntosY);
    SDL_GetWindowSizeInPixels(v.ventana, &p.pixelesX, &p.pixelesY);
    if (p.puntosX <= 0 || p.puntosY <= 0 || p.pixelesX <= 0 || p.pixelesY <= 0)
        p.puntosX = p.puntosY = p.pixelesX = p.pixelesY = 1;
    reencaja(p.pixelesX, p.pixelesY);
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    siguePuntero(x, y);
    aplicaConfinamiento();
}

// ---------------------------------------------------------------- keyboard
void guardaTecla(int c) {
    if (teclado.size() < CAPACIDAD_TECLADO) teclado.push_back(c);
}

// The code a key with no text of its own puts in the buffer, or -1 for keys that
// put nothing (modifiers, locks) or whose character comes as text.
int codigoSinTexto(const SDL_Keysym& k) {
    switch (k.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER: return 13;
        case SDL_SCANCODE_BACKSPACE: return 8;
        case SDL_SCANCODE_ESCAPE: return 27;
        case SDL_SCANCODE_TAB: return 9;
        case SDL_SCANCODE_DELETE: return 127;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL:
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT:
        case SDL_SCANCODE_LGUI:
        case SDL_SCANCODE_RGUI:
        case SDL_SCANCODE_MODE:
        case SDL_SCANCODE_CAPSLOCK:
        case SDL_SCANCODE_NUMLOCKCLEAR:
        case SDL_SCANCODE_SCROLLLOCK: return -1;
        default: break;
    }
    if (k.scancode >= SDL_SCANCODE_KP_DIVIDE && k.scancode <= SDL_SCANCODE_KP_PERIOD) return -1;
    // Keys that type a character send it as text.
    if (!(k.sym & SDLK_SCANCODE_MASK) && k.sym >= 32) return -1;
    return 0;  // arrows, function keys...: a key without a character
}

// The four keys of the hot combinations, held or not.
void anotaTeclaCombo(SDL_Scancode s, bool abajo) {
    if (s == SDL_SCANCODE_LCTRL) controlIzq = abajo;
    else if (s == SDL_SCANCODE_LSHIFT) mayusIzq = abajo;
    else if (s == SDL_SCANCODE_T) teclaT = abajo;
    else if (s == SDL_SCANCODE_ESCAPE) teclaEsc = abajo;
}

void alTeclaAbajo(const SDL_KeyboardEvent& e) {
    const SDL_Scancode s = e.keysym.scancode;
    anotaTeclaCombo(s, true);
    // T is looked at before Esc: with T held, Esc does not end the program.
    if (!e.repeat && controlIzq && mayusIzq) {
        if (s == SDL_SCANCODE_T) retenidaCaptura = true;
        else if (s == SDL_SCANCODE_ESCAPE && !teclaT) retenidaSalida = true;
    }
    const bool intro = s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER;
    if ((s == SDL_SCANCODE_F11 || (intro && (e.keysym.mod & KMOD_ALT)))) {
        if (!e.repeat) alternaPantallaCompleta();
        return;
    }
    const int c = codigoSinTexto(e.keysym);
    if (c >= 0) guardaTecla(c);
}

void alTeclaArriba(const SDL_KeyboardEvent& e) { anotaTeclaCombo(e.keysym.scancode, false); }

void alTexto(const char* utf8) {
    for (std::size_t i = 0; utf8[i];) guardaTecla(cp437::desdeUnicode(cp437::decodificaUtf8(utf8, i)));
}

// ---------------------------------------------------------------- events
void alEventoVentana(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: actualizaEncaje(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            p.completa = true;
            p.ultimoCuadro = -1;  // the window needs its picture now
            break;
        case SDL_WINDOWEVENT_CLOSE: cierre = true; break;
        default: break;
    }
}

// Handles one event; true when it is one a waiting loop may be waiting for.
bool trataEvento(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: siguePuntero(e.motion.x, e.motion.y); return true;
        case SDL_MOUSEBUTTONDOWN: alPulsar(e.button); return true;
        case SDL_MOUSEBUTTONUP: alSoltar(e.button); return true;
        case SDL_KEYDOWN: alTeclaAbajo(e.key); return true;
        case SDL_KEYUP: alTeclaArriba(e.key); return true;
        case SDL_TEXTINPUT: alTexto(e.text.text); return true;
        case SDL_QUIT: cierre = true; return true;
        case SDL_WINDOWEVENT:
            alEventoVentana(e.window);
            return e.window.event == SDL_WINDOWEVENT_CLOSE;
        default: return e.type == v.eventoDespertar;
    }
}

bool recogeEventos() {
    bool hubo = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) hubo |= trataEvento(e);
    return hubo;
}

Uint32 alTic(Uint32 intervalo, void*) {
    if (v.funcionTic) v.funcionTic();
    return intervalo;
}

// A desktop window: native on Wayland when the session is Wayland, X11 otherwise;
// a driver the user names in SDL_VIDEODRIVER wins. Without a desktop session there
// is nothing to show the program on (SDL's console and off-screen drivers are no
// place for it).
bool iniciaVideo() {
    if (std::getenv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (const char* propio = PLAT_videoDelSistema()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, propio);
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    for (const auto& [driver, variable] : {std::pair{"wayland", "WAYLAND_DISPLAY"}, std::pair{"x11", "DISPLAY"}}) {
        const char* valor = std::getenv(variable);
        if (!valor || !*valor) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return false;
}

}  // namespace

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
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return false;
    if (!iniciaVideo()) {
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
    sonido::inicia();
    v.iniciada = true;
    return true;
}

void PLAT_termina() {
    if (v.tic) SDL_RemoveTimer(v.tic);
    v.tic = 0;
    sonido::termina();
    muestraPantalla(nullptr);
    liberaRender();
    if (v.ventana) SDL_DestroyWindow(v.ventana);
    v.ventana = nullptr;
    if (v.iniciada) SDL_Quit();
    v.iniciada = false;
}

void PLAT_iniciaTic(void (*tic)()) {
    v.funcionTic = tic;
    if (v.iniciada && !v.tic) v.tic = SDL_AddTimer(PERIODO_TIC_MS, alTic, nullptr);
}

void PLAT_despierta() {
    if (!v.iniciada || v.eventoDespertar == 0 || v.eventoDespertar == static_cast<Uint32>(-1)) return;
    SDL_Event e{};
    e.type = v.eventoDespertar;
    SDL_PushEvent(&e);
}

void PLAT_avisaError(const char* utf8) {
    const char* donde = std::getenv("PRAC5_AVISOS");
    if (!donde || std::strcmp(donde, "ventana") != 0) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, TITULO_VENTANA, utf8, v.ventana);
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

// ------------------------------------------------------------------ modes

int PLAT_modoGrafico(int w, int h) {
    if (w <= 0 || h <= 0) return -1;
    if (v.iniciada && !cabeEnEscritorio(w, h)) return -1;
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

// ------------------------------------------------------------------ waits

void PLAT_espera() {
    plataforma::atiende();
    if (!v.iniciada) return;
    presenta();
    if (recogeEventos()) return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, p.pendiente ? msHastaCuadro() : ESPERA_MAXIMA_MS)) {
        trataEvento(e);
        recogeEventos();
    }
    presenta();
}

void PLAT_retrazo() {
    plataforma::atiende();
    // What was drawn before the retrace is what the retrace shows.
    presenta();
    const long long siguiente = cuadroActual() + 1;
    const long long fin = siguiente * PERIODO_RETRAZO_NS;
    if (v.iniciada) {
        // Events keep being read while the retrace is awaited.
        for (long long resto = fin - ahoraNs(); resto > 1'000'000; resto = fin - ahoraNs()) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, static_cast<int>(resto / 1'000'000))) {
                trataEvento(e);
                recogeEventos();
            }
        }
    }
    timespec t{};
    t.tv_sec = static_cast<time_t>(fin / 1'000'000'000LL);
    t.tv_nsec = static_cast<long>(fin % 1'000'000'000LL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
    ultimoRetrazo = siguiente;
}

void PLAT_ritmo() {
    if (ultimoRetrazo <= retrazoRitmo) PLAT_retrazo();
    retrazoRitmo = ultimoRetrazo;
}

// ------------------------------------------------------------------ mouse

int PLAT_botones() {
    const int vivos = raton.abajo;
    const int retenidos = raton.retenidos;
    raton.retenidos = 0;
    raton.muestraX = raton.muestraY = -1;
    if (retenidos & ~vivos) {
        // A click that came and went between two polls: report it down once, at
        // the place it happened.
        raton.muestraX = raton.pulsacionX;
        raton.muestraY = raton.pulsacionY;
    }
    return vivos | retenidos;
}

int PLAT_ratonX() {
    return raton.muestraX >= 0 ? raton.muestraX : raton.x;
}

int PLAT_ratonY() {
    return raton.muestraY >= 0 ? raton.muestraY : raton.y;
}

void PLAT_confinaRaton(int x1, int y1, int x2, int y2) {
    raton.confinado = true;
    raton.cx1 = x1;
    raton.cy1 = y1;
    raton.cx2 = x2;
    raton.cy2 = y2;
    limitaRaton();
    aplicaConfinamiento();
}

void PLAT_liberaRaton() {
    raton.confinado = false;
    aplicaConfinamiento();
}

// ------------------------------------------------------------------ keyboard

bool PLAT_hayTecla() { return !teclado.empty(); }

int PLAT_leeTecla() {
    if (teclado.empty()) return 0;
    const int c = teclado.front();
    teclado.pop_front();
    return c;
}

bool PLAT_comboCaptura() {
    const bool retenida = retenidaCaptura.exchange(false);
    return retenida || (controlIzq && mayusIzq && teclaT);
}

bool PLAT_comboSalida() {
    const bool retenida = retenidaSalida.exchange(false);
    return retenida || (controlIzq && mayusIzq && teclaEsc && !teclaT);
}

bool PLAT_cierrePedido() { return cierre.exchange(false); }

// ------------------------------------------------------------------ sound

void PLAT_tono(int hz) { sonido::tono(hz); }
void PLAT_silencio() { sonido::silencio(); }
