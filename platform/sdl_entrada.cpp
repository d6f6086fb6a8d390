// The SDL backend's pointer and keys: the pointer in picture pixels (through the
// picture's place in the window and a HiDPI output's points), latched presses, the
// keyboard buffer, the hot keys and the close button, and the reading of events
// that every wait does.
#include <SDL.h>
#include <allegro.h>

#include <atomic>
#include <deque>

#include "platform/cp437.h"
#include "platform/eco.h"
#include "platform/plataforma.h"
#include "platform/sdl.h"

namespace sdl {

Raton raton;

namespace {

// The library's keyboard buffer held this many keys; later ones were dropped.
constexpr std::size_t CAPACIDAD_TECLADO = 64;

// Key state read by the tick's thread.
std::atomic<bool> controlIzq{false}, mayusIzq{false}, teclaT{false}, teclaEsc{false};
std::atomic<bool> retenidaCaptura{false}, retenidaSalida{false};
std::atomic<bool> cierre{false};
std::deque<int> teclado;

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

}  // namespace

// A window point as a picture pixel, held on the picture (and in the confinement).
void siguePuntero(int puntoX, int puntoY) {
    const int vx = enPixelesX(puntoX), vy = enPixelesY(puntoY);
    const auto& e = p.encaje;
    raton.x = (vx - e.x) >= 0 ? (vx - e.x) / e.escala : -1;
    raton.y = (vy - e.y) >= 0 ? (vy - e.y) / e.escala : -1;
    limitaRaton();
}

namespace {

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

}  // namespace

void sueltaBotones() { raton.abajo = 0; }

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

namespace {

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

// The four keys of the hot combinations, held or not; false for any other key.
bool anotaTeclaCombo(SDL_Scancode s, bool abajo) {
    if (s == SDL_SCANCODE_LCTRL) controlIzq = abajo;
    else if (s == SDL_SCANCODE_LSHIFT) mayusIzq = abajo;
    else if (s == SDL_SCANCODE_T) teclaT = abajo;
    else if (s == SDL_SCANCODE_ESCAPE) teclaEsc = abajo;
    else return false;
    return true;
}

bool combinacionRetenida() { return controlIzq && mayusIzq && (teclaT || teclaEsc); }

// A combination is latched when its last key goes down, whichever that is, so
// keys struck together in any order within a few milliseconds are seen. T is
// looked at before Esc: with T held, Esc does not end the program, and Esc going
// down does not take another capture.
void retieneCombinacion(SDL_Scancode s) {
    if (!controlIzq || !mayusIzq) return;
    if (teclaT && s != SDL_SCANCODE_ESCAPE) retenidaCaptura = true;
    else if (teclaEsc && !teclaT && s != SDL_SCANCODE_T) retenidaSalida = true;
}

void alTeclaAbajo(const SDL_KeyboardEvent& e) {
    const SDL_Scancode s = e.keysym.scancode;
    if (anotaTeclaCombo(s, true) && !e.repeat) {
        retieneCombinacion(s);
        cambianTeclasCombo(combinacionRetenida());
    }
    const bool intro = s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER;
    if ((s == SDL_SCANCODE_F11 || (intro && (e.keysym.mod & KMOD_ALT)))) {
        if (!e.repeat) alternaPantallaCompleta();
        return;
    }
    const int c = codigoSinTexto(e.keysym);
    if (c >= 0) guardaTecla(c);
}

void alTeclaArriba(const SDL_KeyboardEvent& e) {
    if (anotaTeclaCombo(e.keysym.scancode, false)) cambianTeclasCombo(combinacionRetenida());
}

void alTexto(const char* utf8) {
    for (std::size_t i = 0; utf8[i];) guardaTecla(cp437::desdeUnicode(cp437::decodificaUtf8(utf8, i)));
}

// One event, handled; true when it is one a waiting loop may be waiting for.
bool trata(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: siguePuntero(e.motion.x, e.motion.y); return true;
        case SDL_MOUSEBUTTONDOWN: alPulsar(e.button); return true;
        case SDL_MOUSEBUTTONUP: alSoltar(e.button); return true;
        case SDL_KEYDOWN: alTeclaAbajo(e.key); return true;
        case SDL_KEYUP: alTeclaArriba(e.key); return true;
        case SDL_TEXTINPUT: alTexto(e.text.text); return true;
        case SDL_QUIT: cierre = true; return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) cierre = true;
            else alEventoVentana(e.window);
            return e.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_SYSWMEVENT: alEventoSistema(e); return eco::alEvento(e);
        default: return e.type == v.eventoDespertar;
    }
}

}  // namespace

unsigned long despertares = 0;

bool trataEvento(const SDL_Event& e) {
    if (!trata(e)) return false;
    ++despertares;
    return true;
}

bool recogeEventos() {
    bool hubo = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) hubo |= trataEvento(e);
    return hubo;
}

}  // namespace sdl

using namespace sdl;

// ------------------------------------------------------------------ mouse

int PLAT_botones() {
    eco::entradaLeida();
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

bool PLAT_hayTecla() {
    eco::entradaLeida();
    return !teclado.empty();
}

int PLAT_leeTecla() {
    eco::entradaLeida();
    if (teclado.empty()) return 0;
    const int c = teclado.front();
    teclado.pop_front();
    return c;
}

void PLAT_vaciaTeclado() {
    if (v.iniciada) recogeEventos();
    teclado.clear();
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

