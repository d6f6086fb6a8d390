// The presentation's own work per frame, without the transfer to the display:
// finding the rows that changed, and writing a whole frame or one button's band
// through the palette at 1x, 2x and 3x.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/presentacion.h"

namespace {

constexpr int W = 640, H = 480;

struct Cuadro {
    std::vector<std::uint8_t> pixeles = std::vector<std::uint8_t>(W * H);
    std::vector<std::uint8_t> mostrado;
    std::vector<const std::uint8_t*> filas;
    std::uint32_t paleta[256];
    Cuadro() {
        for (int i = 0; i < W * H; ++i) pixeles[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 % 256);
        mostrado = pixeles;
        for (int y = 0; y < H; ++y) filas.push_back(pixeles.data() + y * W);
        for (int i = 0; i < 256; ++i) paleta[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010101);
    }
};

// An unchanged frame: every row compared, nothing to send.
void BM_BandasCuadroIgual(benchmark::State& st) {
    Cuadro c;
    presentacion::Banda b[16];
    for (auto _ : st) benchmark::DoNotOptimize(presentacion::bandasCambiadas(c.filas.data(), c.mostrado.data(), W, H, b, 16));
}
BENCHMARK(BM_BandasCuadroIgual);

// One button pressed (72 x 21 pixels) found among the rows.
void BM_BandasUnBoton(benchmark::State& st) {
    Cuadro c;
    for (int y = 448; y <= 468; ++y)
        for (int x = 8; x <= 80; ++x) c.mostrado[static_cast<std::size_t>(y * W + x)] ^= 1;
    presentacion::Banda b[16];
    for (auto _ : st) benchmark::DoNotOptimize(presentacion::bandasCambiadas(c.filas.data(), c.mostrado.data(), W, H, b, 16));
}
BENCHMARK(BM_BandasUnBoton);

// A whole frame, then one button's band, written at scale k.
void escribe(benchmark::State& st, presentacion::Banda b) {
    Cuadro c;
    const int k = static_cast<int>(st.range(0));
    std::vector<std::uint32_t> ventana(static_cast<std::size_t>(W * k) * H * k);
    for (auto _ : st) {
        presentacion::escribeBanda(c.filas.data(), c.paleta, b, k, reinterpret_cast<std::uint8_t*>(ventana.data()),
                                   W * k * 4);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * (b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1) * k * k * 4);
}
void BM_EscribeCuadroCompleto(benchmark::State& st) { escribe(st, {0, H - 1, 0, W - 1}); }
void BM_EscribeUnBoton(benchmark::State& st) { escribe(st, {448, 468, 8, 80}); }
BENCHMARK(BM_EscribeCuadroCompleto)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_EscribeUnBoton)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
