// The SDL backend's time: the tick, the waits for input, the retrace and the pace
// of loops that redraw on every pass.
//
// Nothing wakes the program while it waits for input: a wait blocks in SDL's event
// wait until an event comes (input, the window, a wake-up), or until the next
// thing that is due by time: a display frame a change waits for, the end of the
// title's notice, or the next tick while a whole hot combination stays held (each
// tick then takes one more capture, as it always has). The tick's jobs come with
// the events that call for them: it runs at every wait (the hot keys' latches, the
// flush of standard output) and whenever a hot key goes down or up. Loops paced by
// time (a held scroll arrow, the authors box, the capture's signal) wait for
// retraces, which run the tick too.
//
// All of this happens on the main flow: no other thread sends the main flow
// events, since SDL wakes a waiting main flow through its window, and a wake-up
// still on its way to the X server when the window closes at the end fails there.
#include <SDL.h>
#include <allegro.h>

#include <algorithm>

#include "platform/eco.h"
#include "platform/interno.h"
#include "platform/plataforma.h"
#include "platform/sdl.h"
#include "platform/sdl_anfitrion.h"
#include "platform/sistema.h"

namespace {

using namespace sdl;

long long ultimoRetrazo = -1;  // index of the last retrace waited for
long long retrazoRitmo = -1;

// While a whole combination is held: when the tick is next due.
bool combinacionRetenida = false;
long long proximoTic = 0;

void corre() {
    if (v.funcionTic) v.funcionTic();
    proximoTic = ahoraNs() + PERIODO_TIC_MS * 1'000'000LL;
}

// Runs what time has brought: the held combination's tick, the notice's end.
void atiendeTiempo() {
    if (combinacionRetenida && ahoraNs() >= proximoTic) corre();
    vencenAvisos();
}

// Milliseconds until the next thing due by time, or -1 for nothing.
int msHastaLoDebido() {
    long long hasta = -1;
    auto junta = [&](long long ns) { hasta = hasta < 0 ? ns : std::min(hasta, ns); };
    if (p.pendiente) junta(static_cast<long long>(msHastaCuadro()) * 1'000'000LL);
    if (combinacionRetenida) junta(std::max(0LL, proximoTic - ahoraNs()));
    if (finDelAviso() > 0) junta(std::max(0LL, finDelAviso() - ahoraNs()));
    return hasta < 0 ? -1 : static_cast<int>((hasta + 999'999) / 1'000'000);
}

}  // namespace

// A hot key went down or up: the tick looks at once, so that a combination struck
// and let go between two waits is taken, and keeps looking while one is held.
void sdl::cambianTeclasCombo(bool retenida) {
    combinacionRetenida = retenida;
    corre();
}

void PLAT_iniciaTic(void (*tic)()) { v.funcionTic = tic; }

void PLAT_despierta() {
    if (!v.iniciada || v.eventoDespertar == 0 || v.eventoDespertar == static_cast<Uint32>(-1)) return;
    SDL_Event e{};
    e.type = v.eventoDespertar;
    SDL_PushEvent(&e);
}

// ------------------------------------------------------------------ waits

void PLAT_espera() {
    const unsigned long antes = despertares;
    plataforma::atiende();
    if (!v.iniciada) return;
    corre();
    presenta();
    // Input the service's own waits took in (a click while a capture's tone
    // sounds) is the caller's to look at before anything sleeps.
    if (recogeEventos() || despertares != antes) return;
    eco::enEspera(!p.pendiente);
    SDL_Event e;
    const int ms = msHastaLoDebido();
    if (anfitrion::esperaEvento(&e, ms)) {
        trataEvento(e);
        recogeEventos();
    }
    atiendeTiempo();
    presenta();
}

void PLAT_retrazo() {
    plataforma::atiende();
    if (v.iniciada) corre();
    // What was drawn before the retrace is what the retrace shows.
    presenta();
    eco::enEspera(!p.pendiente);
    const long long siguiente = cuadroActual() + 1;
    const long long fin = siguiente * PERIODO_RETRAZO_NS;
    if (v.iniciada) {
        // Events keep being read while the retrace is awaited.
        for (long long resto = fin - ahoraNs(); resto > 1'000'000; resto = fin - ahoraNs()) {
            SDL_Event e;
            if (anfitrion::esperaEvento(&e, static_cast<int>(resto / 1'000'000))) {
                trataEvento(e);
                recogeEventos();
            }
        }
        vencenAvisos();
    }
    PLAT_duermeHasta(fin);
    ultimoRetrazo = siguiente;
}

void PLAT_ritmo() {
    if (ultimoRetrazo <= retrazoRitmo) PLAT_retrazo();
    retrazoRitmo = ultimoRetrazo;
}
