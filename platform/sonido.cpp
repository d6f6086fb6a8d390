#include "platform/sonido.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>

#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace sonido {

namespace {

constexpr int TASA = 48000;
constexpr Sint16 AMPLITUD = 6000;
// How long the audio stays up after a tone ends, for the next one (keys held
// take a capture per tone, each asking for its tone as the last one ends).
constexpr long long QUIETUD_NS = 300'000'000LL;

bool iniciado = false;

// The tone asked for: its frequency and length, published by its number; the
// wave's thread takes a new number as a new tone.
std::atomic<int> frecuenciaPedida{0}, muestrasPedidas{0};
std::atomic<unsigned> pedido{0};
// The wave's thread's own: the tone it plays, the samples left of it, and where
// in the period it is, in 1/TASA of it.
unsigned pedidoSonando = 0;
long long frecuencia = 0;
long long restantes = 0;
long long fase = 0;

// SDL's audio, brought up by the main flow for a tone and taken down by a thread
// of its own, the closer, a moment after the last tone: taking it down joins
// the thread SDL keeps to watch for new sound cards, a thread of low priority
// that sleeps in 100 ms steps, which on a busy machine would hold the program for
// as long as the machine is busy; and left up, that thread would wake the
// program ten times a second for the rest of the run. Under the lock: whether
// it is up (with a device or without), whether the closer is taking it down, the
// device, and when the last tone ends. Never destroyed: the closer may still wait
// on it while the process ends.
struct Audio {
    SDL_mutex* cerrojo = SDL_CreateMutex();
    SDL_cond* aviso = SDL_CreateCond();
    bool arriba = false, cerrando = false, cerrador = false, sinCerrador = false;
    SDL_AudioDeviceID dispositivo = 0;
    long long fin = 0;
    // A tone asked for while the audio was being taken down: the closer sends the
    // main flow an event of this kind when it is done, and the tone sounds then.
    int pendienteHz = 0, pendienteMs = 0;
    Uint32 eventoPendiente = static_cast<Uint32>(-1);
};
Audio& audio() {
    static Audio* const a = new Audio;
    return *a;
}

// ALSA reports every missing card on stderr while SDL looks for a device; a
// machine without sound is normal for this program, so those steps run with
// stderr muted (on the main flow, so no message of the program's is lost).
template <typename F>
auto conStderrMudo(F paso) {
    const int guardado = PLAT_callaErrores();
    auto r = paso();
    PLAT_devuelveErrores(guardado);
    return r;
}

void onda(void*, Uint8* flujo, int bytes) {
    if (const unsigned numero = pedido.load(); numero != pedidoSonando) {
        pedidoSonando = numero;
        frecuencia = frecuenciaPedida.load();
        restantes = muestrasPedidas.load();
    }
    auto* m = reinterpret_cast<Sint16*>(flujo);
    const int n = bytes / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i < n; ++i) {
        if (restantes <= 0) {
            m[i] = 0;
            continue;
        }
        // High for the first half of each period, low for the second.
        m[i] = fase < TASA / 2 ? AMPLITUD : static_cast<Sint16>(-AMPLITUD);
        fase = (fase + frecuencia) % TASA;
        --restantes;
    }
}

// Brings the audio up, a device open if there is one (lock held).
void abre(Audio& a) {
    if (!conStderrMudo([] { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; })) return;
    a.arriba = true;
    SDL_AudioSpec pedida{};
    pedida.freq = TASA;
    pedida.format = AUDIO_S16SYS;
    pedida.channels = 1;
    pedida.samples = 1024;
    pedida.callback = onda;
    a.dispositivo = conStderrMudo([&] { return SDL_OpenAudioDevice(nullptr, 0, &pedida, nullptr, 0); });
    if (a.dispositivo) SDL_PauseAudioDevice(a.dispositivo, 0);
}

// The closer: waits while the audio is down, and takes it down a moment after
// the last tone, with the lock let go meanwhile.
int SDLCALL cierra(void*) {
    Audio& a = audio();
    SDL_LockMutex(a.cerrojo);
    for (;;) {
        if (!a.arriba) {
            SDL_CondWait(a.aviso, a.cerrojo);
            continue;
        }
        const long long falta = a.fin + QUIETUD_NS - PLAT_relojNs();
        if (falta > 0) {
            SDL_CondWaitTimeout(a.aviso, a.cerrojo, static_cast<Uint32>(falta / 1'000'000 + 1));
            continue;
        }
        a.cerrando = true;
        a.arriba = false;
        const SDL_AudioDeviceID d = a.dispositivo;
        a.dispositivo = 0;
        SDL_UnlockMutex(a.cerrojo);
        if (d) SDL_CloseAudioDevice(d);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_LockMutex(a.cerrojo);
        a.cerrando = false;
        if (a.pendienteHz > 0 && a.eventoPendiente != static_cast<Uint32>(-1)) {
            SDL_Event e{};
            e.type = a.eventoPendiente;
            SDL_PushEvent(&e);
        }
    }
}

// The closer runs from the first tone on. A host without threads (the page) has
// none: there the main flow's waits take the audio down when it is due (its
// audio has no watch to join).
void lanzaCerrador(Audio& a) {
    if (a.cerrador || a.sinCerrador) return;
    if (SDL_Thread* t = SDL_CreateThread(cierra, "prac5-sonido", nullptr)) {
        SDL_DetachThread(t);
        a.cerrador = true;
    } else {
        a.sinCerrador = true;
    }
}

}  // namespace

void inicia() {
    iniciado = true;
    Audio& a = audio();
    if (a.eventoPendiente == static_cast<Uint32>(-1)) a.eventoPendiente = SDL_RegisterEvents(1);
}

// At the end the device's own thread, which plays the wave, is stopped, and the
// closer left waiting; the rest ends with the process.
void termina() {
    iniciado = false;
    Audio& a = audio();
    SDL_LockMutex(a.cerrojo);
    if (a.dispositivo && !a.cerrando) SDL_CloseAudioDevice(a.dispositivo);
    a.dispositivo = 0;
    a.arriba = false;
    SDL_UnlockMutex(a.cerrojo);
}

// The main flow never waits on the audio: the closer holds the lock for moments
// only, never across a call into SDL. A tone asked for while the audio is being
// taken down waits for the closer's event.
void pitido(int hz, int ms) {
    if (!iniciado || hz <= 0 || ms <= 0) return;
    Audio& a = audio();
    SDL_LockMutex(a.cerrojo);
    if (a.cerrando) {
        a.pendienteHz = hz;
        a.pendienteMs = ms;
    } else {
        if (!a.arriba) abre(a);
        if (a.arriba) {
            frecuenciaPedida = hz;
            muestrasPedidas = static_cast<int>(static_cast<long long>(TASA) * ms / 1000);
            ++pedido;
            a.pendienteHz = a.pendienteMs = 0;
            a.fin = PLAT_relojNs() + static_cast<long long>(ms) * 1'000'000LL;
            lanzaCerrador(a);
            SDL_CondSignal(a.aviso);
        }
    }
    SDL_UnlockMutex(a.cerrojo);
}

long long nsHastaCierre() {
    Audio& a = audio();
    if (!a.sinCerrador || !a.arriba) return -1;
    const long long falta = a.fin + QUIETUD_NS - PLAT_relojNs();
    return falta > 0 ? falta : 0;
}

void cierraSiToca() {
    Audio& a = audio();
    if (nsHastaCierre() != 0) return;
    a.arriba = false;
    if (a.dispositivo) SDL_CloseAudioDevice(a.dispositivo);
    a.dispositivo = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool alEvento(const SDL_Event& e) {
    Audio& a = audio();
    if (e.type != a.eventoPendiente || a.eventoPendiente == static_cast<Uint32>(-1)) return false;
    SDL_LockMutex(a.cerrojo);
    const int hz = a.pendienteHz, ms = a.pendienteMs;
    a.pendienteHz = a.pendienteMs = 0;
    SDL_UnlockMutex(a.cerrojo);
    pitido(hz, ms);
    return true;
}

}  // namespace sonido

// ------------------------------------------------------------------ the platform's tone

void PLAT_pitido(int hz, int ms) { sonido::pitido(hz, ms); }
