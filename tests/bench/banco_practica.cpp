// Grading one typed answer exactly: the text read as a fraction, the key worked out
// from the mapping's single-precision numbers, both compared as rationals. The
// widest window makes the largest numbers the practice can meet.
#include <benchmark/benchmark.h>

#include "exercises/practica.h"
#include "geometry/geo.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

namespace {

void corrige(benchmark::State& estado, Ventana v, const char* x, const char* y) {
    const Practica p = practicaVision(GEO_numerosVision(10, 10, 110, 60, v, Deformacion::sin));
    const Pregunta& esquina = p.preguntas[p.n - 1];
    for (auto _ : estado) benchmark::DoNotOptimize(acierta(esquina, leePunto(x, y)));
}
void BM_corrigeEsquina(benchmark::State& estado) { corrige(estado, {200, 20, 400, 40}, "240", "40"); }
void BM_corrigeEsquinaEnLaVentanaMasAncha(benchmark::State& estado) {
    corrige(estado, {-3.4e38f, 100, 3.4e38f, 500}, "-34e37", "1000/2");
}
BENCHMARK(BM_corrigeEsquina)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_corrigeEsquinaEnLaVentanaMasAncha)->Unit(benchmark::kMicrosecond);

}  // namespace
