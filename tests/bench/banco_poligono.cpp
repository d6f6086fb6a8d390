// The polygon clipper's exact stages on the largest drawing a file may hold: a
// star of MAX_PUNTOS points around the window's corner, every edge of it crossing
// some window line, and a polygon inside the window (no crossing, only the exact
// comparisons and the rounding of every vertex).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "geometry/poligono.h"

namespace {

constexpr Ventana VENTANA{100.0f, 100.0f, 500.0f, 400.0f};

struct Poligono {
    std::int32_t x[MAX_PUNTOS], y[MAX_PUNTOS];
};

// Points alternately near and far from the centre (cx, cy).
Poligono estrella(double cx, double cy, double cerca, double lejos) {
    Poligono p{};
    for (int i = 0; i < MAX_PUNTOS; ++i) {
        const double a = 2 * M_PI * i / MAX_PUNTOS, r = i % 2 ? cerca : lejos;
        p.x[i] = static_cast<std::int32_t>(cx + r * std::cos(a));
        p.y[i] = static_cast<std::int32_t>(cy + r * std::sin(a));
    }
    return p;
}

void BM_GEO_recortaPoligono(benchmark::State& estado) {
    const bool cruza = estado.range(0) == 0;
    estado.SetLabel(cruza ? "estrella_en_la_esquina" : "dentro");
    const Poligono p = cruza ? estrella(100, 100, 60, 260) : estrella(300, 250, 50, 120);
    std::size_t vertices = 0;
    for (auto _ : estado) {
        const TrazaPoligono t = GEO_recortaPoligono(p.x, p.y, MAX_PUNTOS, VENTANA);
        vertices += GEO_resultadoPoligono(t).size();
        benchmark::DoNotOptimize(vertices);
    }
}
BENCHMARK(BM_GEO_recortaPoligono)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
