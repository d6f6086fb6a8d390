// Hot paths of the canvas and the view, drawn in memory.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "canvas/lienzo.h"
#include "shell/principal.h"
#include "banco_comun.h"

namespace {

GFX_DRIVER pantallaFalsa;
EstadoVista vista{};  // this benchmark's view

// Leaves `screen` as a w x h memory bitmap; a repeated size keeps the one already there, and the
// canvas in `vista` is likewise made only once.
void prepara(int w, int h) {
    banco::preparaVista(vista, true);
    if (screen && screen->w == w && screen->h == h) return;
    if (screen) destroy_bitmap(screen);
    std::memset(&pantallaFalsa, 0, sizeof pantallaFalsa);
    // SCREEN_W and SCREEN_H read the driver's w and h, so these must match the bitmap made below.
    pantallaFalsa.w = w;
    pantallaFalsa.h = h;
    // Allegro calls this hook once a driver is set, so it can't stay null after the memset.
    pantallaFalsa.set_palette = [](const RGB*, int, int, int) {};
    gfx_driver = &pantallaFalsa;
    screen = create_bitmap(w, h);
}

void BM_redibujaLienzo(benchmark::State& estado) {
    prepara(640, 480);
    for (auto _ : estado) {
        redibujaLienzo(vista);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_redibujaLienzo)->Unit(benchmark::kMillisecond);

void BM_muestraVista(benchmark::State& estado) {
    const int w = static_cast<int>(estado.range(0)), h = static_cast<int>(estado.range(1));
    prepara(w, h);
    // Drawn once outside the loop, so only showing the view is timed.
    redibujaLienzo(vista);
    for (auto _ : estado) {
        muestraVista(vista, screen);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_muestraVista)->Args({640, 480})->Args({1280, 1024})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
