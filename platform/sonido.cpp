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
// Where SDL's audio stands: not tried yet, open on a device, or found missing.
enum class Audio { SIN_PROBAR, ABIERTO, SIN_DISPOSITIVO };
Audio audio = Audio::SIN_PROBAR;
SDL_AudioDeviceID dispositivo = 0;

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

// SDL's audio is brought up once, at the first tone, and never taken down while
// the program runs: taking it down joins the thread it keeps to watch for new
// sound cards, a thread of low priority that sleeps in 100 ms steps, so on a busy
// machine the program would stop for as long as the machine is busy. Without a
// device that thread stays too, and the device is not looked for again.
void abre() {
    audio = Audio::SIN_DISPOSITIVO;
    if (!conStderrMudo([] { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; })) return;
    SDL_AudioSpec pedida{};
    pedida.freq = TASA;
    pedida.format = AUDIO_S16SYS;
    pedida.channels = 1;
    pedida.samples = 1024;
    pedida.callback = onda;
    dispositivo = conStderrMudo([&] { return SDL_OpenAudioDevice(nullptr, 0, &pedida, nullptr, 0); });
    if (!dispositivo) return;
    audio = Audio::ABIERTO;
    SDL_PauseAudioDevice(dispositivo, 0);
}

}  // namespace

void inicia() { iniciado = true; }

// The device's own thread, which plays the wave, is stopped before the process
// ends; the watch for new cards ends with the process.
void termina() {
    iniciado = false;
    if (audio != Audio::ABIERTO) return;
    SDL_CloseAudioDevice(dispositivo);
    dispositivo = 0;
    audio = Audio::SIN_DISPOSITIVO;
}

// Once the device is open a tone is only published for the wave's thread: no
// call into SDL, no wait.
void pitido(int hz, int ms) {
    if (!iniciado || hz <= 0 || ms <= 0) return;
    if (audio == Audio::SIN_PROBAR) abre();
    if (audio != Audio::ABIERTO) return;
    frecuenciaPedida = hz;
    muestrasPedidas = static_cast<int>(static_cast<long long>(TASA) * ms / 1000);
    ++pedido;
}

}  // namespace sonido

// ------------------------------------------------------------------ the platform's tone

void PLAT_pitido(int hz, int ms) { sonido::pitido(hz, ms); }
