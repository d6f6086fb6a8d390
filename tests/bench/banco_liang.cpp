// Liang-Barsky in exact rationals on the clipper benchmark's three cases, for the
// cost of exactness beside Cohen-Sutherland's floats (BM_GEO_recortaSegmento).
#include <benchmark/benchmark.h>

#include "geometry/geo.h"
#include "geometry/liang.h"

namespace {

constexpr Ventana VENTANA{100.0f, 100.0f, 500.0f, 400.0f};
const Segmento CASOS[] = {
    {150.0f, 150.0f, 450.0f, 350.0f},  // aceptado: both ends inside
    {0.0f, 10.0f, 600.0f, 50.0f},      // rechazado: both ends above
    {0.0f, 200.0f, 600.0f, 300.0f},    // dos_bordes: left and right edges cut
};
const char* const NOMBRES[] = {"aceptado", "rechazado", "dos_bordes"};

void BM_GEO_recortaLiangBarsky(benchmark::State& estado) {
    const Segmento& caso = CASOS[estado.range(0)];
    estado.SetLabel(NOMBRES[estado.range(0)]);
    int visible = 0;
    for (auto _ : estado) {
        Segmento s = caso;
        Segmento* direccion = &s;
        benchmark::DoNotOptimize(direccion);
        visible = GEO_recortaLiangBarsky(s.x1, s.y1, s.x2, s.y2, VENTANA);
        benchmark::DoNotOptimize(visible);
        benchmark::ClobberMemory();
    }
    if (visible != (estado.range(0) == 1 ? 0 : 1)) estado.SkipWithError("resultado inesperado");
}
BENCHMARK(BM_GEO_recortaLiangBarsky)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
