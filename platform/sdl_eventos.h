// The SDL backend's event pump.
// What it does: the waits (for input, for the retrace, the pace of loops that
// redraw on every pass) and the reading of every event they do; what the mouse's
// buttons, the keys, the hot keys and the close button did; and the wake-ups.
// Nothing wakes the program while it waits for input: a wait blocks in SDL's event
// wait until an event comes, or until the next thing due by time.
// Here too the backend's state: one record, a part for each job, which the entry
// points hold and hand down; the pump, which drives the others, is given the
// whole, and hands each of them its part.
// Who calls it: the public entry points (sdl_plataforma.cpp) alone.
// What it may call, one way down: the window (what happened to it, where the
// pointer went), the presentation (show what was drawn before sleeping), the
// clock and tick, the echo, the host's wait (sdl_anfitrion.h) and the tone, which
// may have a tone of its own waiting for an event.
#pragma once
#include <SDL.h>

#include <atomic>
#include <deque>

#include "platform/eco.h"
#include "platform/sdl_presenta.h"
#include "platform/sdl_tiempo.h"
#include "platform/sdl_ventana.h"

namespace sdl {

struct Entrada {
    // The buttons: presses not yet reported, buttons held, and where the press in
    // use was made (-1: none).
    int retenidos = 0;
    int abajo = 0;
    int pulsacionX = 0, pulsacionY = 0;
    int muestraX = -1, muestraY = -1;
    // The keyboard buffer, and the hot keys' state, which the tick may read from
    // any thread.
    std::deque<int> teclado;
    std::atomic<bool> controlIzq{false}, mayusIzq{false}, teclaT{false}, teclaEsc{false};
    std::atomic<bool> retenidaCaptura{false}, retenidaSalida{false};
    std::atomic<bool> cierre{false};
    // Events a waiting loop may be waiting for, handled so far.
    unsigned long despertares = 0;
    long long ultimoRetrazo = -1;  // index of the last retrace waited for
    long long retrazoRitmo = -1;
};

// The SDL backend's state.
struct Estado {
    Ventana ventana;
    Presentacion presentacion;
    Entrada entrada;
    Tic tic;
    eco::Eco eco;
};

// ---------------------------------------------------------------- waits
void espera(Estado& e);
void retrazo(Estado& e);
void ritmo(Estado& e);
// Wakes a wait at once, from any thread.
void despierta(const Ventana& v);

// ---------------------------------------------------------------- mouse and keys
int leeBotones(Entrada& en, eco::Eco& eco);
int ratonX(const Entrada& en, const Puntero& r);
int ratonY(const Entrada& en, const Puntero& r);
bool hayTecla(Entrada& en, eco::Eco& eco);
int leeTecla(Entrada& en, eco::Eco& eco);
void vaciaTeclado(Estado& e);
bool comboCaptura(Entrada& en);
bool comboSalida(Entrada& en);
bool teclasCapturaPulsadas(const Entrada& en);
bool cierrePedido(Entrada& en);

}  // namespace sdl
