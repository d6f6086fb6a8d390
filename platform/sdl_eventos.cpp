// The SDL backend's event pump (platform/sdl_eventos.h).
//
// A wait blocks in SDL's event wait until an event comes (input, the window, a
// wake-up), or until the next thing that is due by time: a display frame a change
// waits for, the end of the title's notice, or the next tick while a whole hot
// combination stays held (each tick then takes one more capture, as it always
// has). The tick's jobs come with the events that call for them: it runs at every
// wait (the hot keys' latches, the flush of standard output) and whenever a hot
// key goes down or up. Loops paced by time (a held scroll arrow, the authors box,
// the capture's signal) wait for retraces, which run the tick too.
//
// All of this happens on the main flow: no other thread sends the main flow
// events, since SDL wakes a waiting main flow through its window, and a wake-up
// still on its way to the X server when the window closes at the end fails there.
#include "platform/sdl_eventos.h"

#include <SDL.h>
#include <allegro.h>

#include <algorithm>

#include "platform/cp437.h"
#include "platform/interno.h"
#include "platform/plataforma.h"
#include "platform/sdl_anfitrion.h"
#include "platform/sistema.h"
#include "platform/sonido.h"

namespace sdl {

namespace {

// The library's keyboard buffer held this many keys; later ones were dropped.
constexpr std::size_t CAPACIDAD_TECLADO = 64;

// ---------------------------------------------------------------- mouse
int bitBoton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

void alPulsar(Estado& es, const SDL_MouseButtonEvent& e) {
    const int bit = bitBoton(e.button);
    if (!bit) return;
    // A press on the black margin around the picture is no press on the picture.
    if (!sobreImagen(es.presentacion, e.x, e.y)) return;
    siguePuntero(es.ventana, es.presentacion, e.x, e.y);
    Entrada& en = es.entrada;
    en.pulsacionX = es.ventana.puntero.x;
    en.pulsacionY = es.ventana.puntero.y;
    en.retenidos |= bit;
    en.abajo |= bit;
}

void alSoltar(Entrada& en, const SDL_MouseButtonEvent& e) { en.abajo &= ~bitBoton(e.button); }

// Held buttons released: the window was hidden, so their release may never come.
void sueltaBotones(Entrada& en) { en.abajo = 0; }

// ---------------------------------------------------------------- keyboard
void guardaTecla(Entrada& en, int c) {
    if (en.teclado.size() < CAPACIDAD_TECLADO) en.teclado.push_back(c);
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
bool anotaTeclaCombo(Entrada& en, SDL_Scancode s, bool abajo) {
    if (s == SDL_SCANCODE_LCTRL) en.controlIzq = abajo;
    else if (s == SDL_SCANCODE_LSHIFT) en.mayusIzq = abajo;
    else if (s == SDL_SCANCODE_T) en.teclaT = abajo;
    else if (s == SDL_SCANCODE_ESCAPE) en.teclaEsc = abajo;
    else return false;
    return true;
}

bool combinacionRetenida(const Entrada& en) { return en.controlIzq && en.mayusIzq && (en.teclaT || en.teclaEsc); }

// A combination is latched when its last key goes down, whichever that is, so
// keys struck together in any order within a few milliseconds are seen. T is
// looked at before Esc: with T held, Esc does not end the program, and Esc going
// down does not take another capture.
void retieneCombinacion(Entrada& en, SDL_Scancode s) {
    if (!en.controlIzq || !en.mayusIzq) return;
    if (en.teclaT && s != SDL_SCANCODE_ESCAPE) en.retenidaCaptura = true;
    else if (en.teclaEsc && !en.teclaT && s != SDL_SCANCODE_T) en.retenidaSalida = true;
}

void alTeclaAbajo(Estado& es, const SDL_KeyboardEvent& e) {
    Entrada& en = es.entrada;
    const SDL_Scancode s = e.keysym.scancode;
    if (anotaTeclaCombo(en, s, true) && !e.repeat) {
        retieneCombinacion(en, s);
        cambianTeclasCombo(es.tic, combinacionRetenida(en));
    }
    const bool intro = s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER;
    if ((s == SDL_SCANCODE_F11 || (intro && (e.keysym.mod & KMOD_ALT)))) {
        if (!e.repeat) alternaPantallaCompleta(es.ventana, es.presentacion);
        return;
    }
    const int c = codigoSinTexto(e.keysym);
    if (c >= 0) guardaTecla(en, c);
}

void alTeclaArriba(Estado& es, const SDL_KeyboardEvent& e) {
    if (anotaTeclaCombo(es.entrada, e.keysym.scancode, false))
        cambianTeclasCombo(es.tic, combinacionRetenida(es.entrada));
}

void alTexto(Entrada& en, const char* utf8) {
    for (std::size_t i = 0; utf8[i];) guardaTecla(en, cp437::desdeUnicode(cp437::decodificaUtf8(utf8, i)));
}

// The window's own events: its close button is the program's to answer; a hidden
// window sees no release of the buttons held when it went; the rest is the
// window's.
bool alVentana(Estado& es, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE: es.entrada.cierre = true; return true;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: sueltaBotones(es.entrada); return false;
        default: alEventoVentana(es.ventana, es.presentacion, e); return false;
    }
}

// ---------------------------------------------------------------- events
// One event, handled; true when it is one a waiting loop may be waiting for.
bool trata(Estado& es, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: siguePuntero(es.ventana, es.presentacion, e.motion.x, e.motion.y); return true;
        case SDL_MOUSEBUTTONDOWN: alPulsar(es, e.button); return true;
        case SDL_MOUSEBUTTONUP: alSoltar(es.entrada, e.button); return true;
        case SDL_KEYDOWN: alTeclaAbajo(es, e.key); return true;
        case SDL_KEYUP: alTeclaArriba(es, e.key); return true;
        case SDL_TEXTINPUT: alTexto(es.entrada, e.text.text); return true;
        case SDL_QUIT: es.entrada.cierre = true; return true;
        case SDL_WINDOWEVENT: return alVentana(es, e.window);
        case SDL_SYSWMEVENT: alEventoSistema(es.ventana, es.presentacion, e); return eco::alEvento(es.eco, e);
        default: return !sonido::alEvento(e) && e.type == es.ventana.eventoDespertar;
    }
}

// Handles one event; true when it is one a waiting loop may be waiting for, and
// then counted in the wake-ups.
bool trataEvento(Estado& es, const SDL_Event& e) {
    if (!trata(es, e)) return false;
    ++es.entrada.despertares;
    return true;
}

// Handles every event already queued; true when one of them was such an event.
bool recogeEventos(Estado& es) {
    bool hubo = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) hubo |= trataEvento(es, e);
    return hubo;
}

// ---------------------------------------------------------------- waits
// Runs what time has brought: the held combination's tick, the notice's end, the
// audio's end where no thread of its own takes it down.
void atiendeTiempo(Estado& es) {
    correSiToca(es.tic);
    vencenAvisos(es.ventana);
    sonido::cierraSiToca();
}

// Milliseconds until the next thing due by time, or -1 for nothing.
int msHastaLoDebido(const Estado& es) {
    long long hasta = -1;
    auto junta = [&](long long ns) { hasta = hasta < 0 ? ns : std::min(hasta, ns); };
    if (es.presentacion.pendiente) junta(static_cast<long long>(msHastaCuadro(es.presentacion)) * 1'000'000LL);
    if (const long long tic = nsHastaTic(es.tic); tic >= 0) junta(tic);
    if (const long long aviso = finDelAviso(es.ventana); aviso > 0) junta(std::max(0LL, aviso - ahoraNs()));
    if (const long long cierre = sonido::nsHastaCierre(); cierre >= 0) junta(cierre);
    return hasta < 0 ? -1 : static_cast<int>((hasta + 999'999) / 1'000'000);
}

void muestra(Estado& es) { presenta(es.presentacion, es.ventana.ventana); }

}  // namespace

void espera(Estado& es) {
    const unsigned long antes = es.entrada.despertares;
    plataforma::atiende();
    if (!es.ventana.iniciada) return;
    corre(es.tic);
    muestra(es);
    // Input the service's own waits took in (a click while a capture's tone
    // sounds) is the caller's to look at before anything sleeps.
    if (recogeEventos(es) || es.entrada.despertares != antes) return;
    eco::enEspera(es.eco, !es.presentacion.pendiente);
    SDL_Event e;
    const int ms = msHastaLoDebido(es);
    if (anfitrion::esperaEvento(&e, ms)) {
        trataEvento(es, e);
        recogeEventos(es);
    }
    atiendeTiempo(es);
    muestra(es);
}

void retrazo(Estado& es) {
    plataforma::atiende();
    if (es.ventana.iniciada) corre(es.tic);
    // What was drawn before the retrace is what the retrace shows.
    muestra(es);
    eco::enEspera(es.eco, !es.presentacion.pendiente);
    const long long siguiente = cuadroActual() + 1;
    const long long fin = siguiente * PERIODO_RETRAZO_NS;
    if (es.ventana.iniciada) {
        // Events keep being read while the retrace is awaited.
        for (long long resto = fin - ahoraNs(); resto > 1'000'000; resto = fin - ahoraNs()) {
            SDL_Event e;
            if (anfitrion::esperaEvento(&e, static_cast<int>(resto / 1'000'000))) {
                trataEvento(es, e);
                recogeEventos(es);
            }
        }
        vencenAvisos(es.ventana);
    }
    PLAT_duermeHasta(fin);
    es.entrada.ultimoRetrazo = siguiente;
}

void ritmo(Estado& es) {
    if (es.entrada.ultimoRetrazo <= es.entrada.retrazoRitmo) retrazo(es);
    es.entrada.retrazoRitmo = es.entrada.ultimoRetrazo;
}

void despierta(const Ventana& v) {
    if (!v.iniciada || v.eventoDespertar == 0 || v.eventoDespertar == static_cast<Uint32>(-1)) return;
    SDL_Event e{};
    e.type = v.eventoDespertar;
    SDL_PushEvent(&e);
}

// ---------------------------------------------------------------- mouse and keys

int leeBotones(Entrada& en, eco::Eco& eco) {
    eco::entradaLeida(eco);
    const int vivos = en.abajo;
    const int retenidos = en.retenidos;
    en.retenidos = 0;
    en.muestraX = en.muestraY = -1;
    if (retenidos & ~vivos) {
        // A click that came and went between two polls: report it down once, at
        // the place it happened.
        en.muestraX = en.pulsacionX;
        en.muestraY = en.pulsacionY;
    }
    return vivos | retenidos;
}

int ratonX(const Entrada& en, const Puntero& r) { return en.muestraX >= 0 ? en.muestraX : r.x; }
int ratonY(const Entrada& en, const Puntero& r) { return en.muestraY >= 0 ? en.muestraY : r.y; }

bool hayTecla(Entrada& en, eco::Eco& eco) {
    eco::entradaLeida(eco);
    return !en.teclado.empty();
}

int leeTecla(Entrada& en, eco::Eco& eco) {
    eco::entradaLeida(eco);
    if (en.teclado.empty()) return 0;
    const int c = en.teclado.front();
    en.teclado.pop_front();
    return c;
}

void vaciaTeclado(Estado& es) {
    if (es.ventana.iniciada) recogeEventos(es);
    es.entrada.teclado.clear();
}

bool teclasCapturaPulsadas(const Entrada& en) { return en.controlIzq && en.mayusIzq && en.teclaT; }

bool comboCaptura(Entrada& en) {
    const bool retenida = en.retenidaCaptura.exchange(false);
    return retenida || teclasCapturaPulsadas(en);
}

bool comboSalida(Entrada& en) {
    const bool retenida = en.retenidaSalida.exchange(false);
    return retenida || (en.controlIzq && en.mayusIzq && en.teclaEsc && !en.teclaT);
}

bool cierrePedido(Entrada& en) { return en.cierre.exchange(false); }

}  // namespace sdl
