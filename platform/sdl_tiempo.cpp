// The SDL backend's time: the tick on SDL's timer thread, the waits for input, the
// retrace and the pace of loops that redraw on every pass.
#include <SDL.h>
#include <allegro.h>

#include <mutex>

#include "platform/eco.h"
#include "platform/interno.h"
#include "platform/plataforma.h"
#include "platform/sdl.h"
#include "platform/sistema.h"

namespace {

using namespace sdl;

// The longest a wait sleeps without any event: every request of the tick and every
// input event wakes it before that.
constexpr int ESPERA_MAXIMA_MS = 500;

long long ultimoRetrazo = -1;  // index of the last retrace waited for
long long retrazoRitmo = -1;

std::mutex cerrojoEventos;
bool eventosCerrados = false;

Uint32 alTic(Uint32 intervalo, void*) {
    if (v.funcionTic) v.funcionTic();
    return intervalo;
}

}  // namespace

// A hot key went down or up: the tick looks at once, so that a combination struck
// and let go between two ticks is taken.
void sdl::cambianTeclasCombo(bool) {
    if (v.funcionTic) v.funcionTic();
}

void PLAT_iniciaTic(void (*tic)()) {
    v.funcionTic = tic;
    if (v.iniciada && !v.tic) v.tic = SDL_AddTimer(PERIODO_TIC_MS, alTic, nullptr);
}

void sdl::empujaEvento(SDL_Event& e) {
    std::lock_guard<std::mutex> g(cerrojoEventos);
    if (!eventosCerrados) SDL_PushEvent(&e);
}

void sdl::cierraEventos() {
    std::lock_guard<std::mutex> g(cerrojoEventos);
    eventosCerrados = true;
}

void PLAT_despierta() {
    if (!v.iniciada || v.eventoDespertar == 0 || v.eventoDespertar == static_cast<Uint32>(-1)) return;
    SDL_Event e{};
    e.type = v.eventoDespertar;
    empujaEvento(e);
}

// ------------------------------------------------------------------ waits

void PLAT_espera() {
    const unsigned long antes = despertares;
    plataforma::atiende();
    if (!v.iniciada) return;
    presenta();
    // Input the service's own waits took in (a click while a capture's tone
    // sounds) is the caller's to look at before anything sleeps.
    if (recogeEventos() || despertares != antes) return;
    eco::enEspera(!p.pendiente);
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
    eco::enEspera(!p.pendiente);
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
    PLAT_duermeHasta(fin);
    ultimoRetrazo = siguiente;
}

void PLAT_ritmo() {
    if (ultimoRetrazo <= retrazoRitmo) PLAT_retrazo();
    retrazoRitmo = ultimoRetrazo;
}
