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

bool iniciado = false;
SDL_AudioDeviceID dispositivo = 0;
std::atomic<int> frecuencia{0};
long long fase = 0;  // where in the period, in 1/TASA of it; the audio thread's own

// ALSA reports every missing card on stderr while SDL looks for a device; a
// machine without sound is normal for this program, so those steps run with
// stderr muted.
template <typename F>
auto conStderrMudo(F paso) {
    const int guardado = PLAT_callaErrores();
    auto r = paso();
    PLAT_devuelveErrores(guardado);
    return r;
}

void onda(void*, Uint8* flujo, int bytes) {
    auto* m = reinterpret_cast<Sint16*>(flujo);
    const int n = bytes / static_cast<int>(sizeof(Sint16));
    const long long f = frecuencia.load();
    for (int i = 0; i < n; ++i) {
        // High for the first half of each period, low for the second.
        m[i] = fase < TASA / 2 ? AMPLITUD : static_cast<Sint16>(-AMPLITUD);
        fase = (fase + f) % TASA;
    }
}

}  // namespace

void inicia() { iniciado = true; }

void termina() {
    silencio();
    iniciado = false;
}

// SDL's audio is brought up for each tone and taken down after it: while it is up
// it keeps a thread that watches for new sound cards.
void tono(int hz) {
    if (!iniciado || hz <= 0) return;
    frecuencia = hz;
    if (dispositivo) return;
    if (!conStderrMudo([] { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; })) return;
    SDL_AudioSpec pedido{};
    pedido.freq = TASA;
    pedido.format = AUDIO_S16SYS;
    pedido.channels = 1;
    pedido.samples = 1024;
    pedido.callback = onda;
    dispositivo = conStderrMudo([&] { return SDL_OpenAudioDevice(nullptr, 0, &pedido, nullptr, 0); });
    if (dispositivo) SDL_PauseAudioDevice(dispositivo, 0);
    else SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void silencio() {
    if (!dispositivo) return;
    SDL_CloseAudioDevice(dispositivo);
    dispositivo = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sonido

// ------------------------------------------------------------------ the platform's tone

void PLAT_tono(int hz) { sonido::tono(hz); }
void PLAT_silencio() { sonido::silencio(); }
