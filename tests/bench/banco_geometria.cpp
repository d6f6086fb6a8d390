// Geometry hot paths: the clipper in its three kinds of case, the drawing loader on
// a full file, the viewing mapping of a full drawing and a full polyline drawn on
// the world canvas.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "banco_comun.h"
#include "canvas/trazos.h"
#include "geometry/geo.h"
#include "canvas/lienzo.h"

namespace {

// ------------------------------------------------------------------ clipper

struct CasoRecorte {
    const char* nombre;
    Segmento s;
};
// Window (100, 100)-(500, 400), given with its corners crossed so that sorting it
// matters.
constexpr Ventana VENTANA_RECORTE{500.0f, 400.0f, 100.0f, 100.0f};
const CasoRecorte CASOS_RECORTE[] = {
    {"aceptado", {150.0f, 150.0f, 450.0f, 350.0f}},   // both ends inside
    {"rechazado", {0.0f, 10.0f, 600.0f, 50.0f}},      // both ends above
    {"dos_bordes", {0.0f, 200.0f, 600.0f, 300.0f}},   // left and right edges cut
};

void BM_GEO_recortaSegmento(benchmark::State& estado) {
    const Ventana ventana = GEO_ordenaVentana(VENTANA_RECORTE);
    const CasoRecorte& caso = CASOS_RECORTE[estado.range(0)];
    estado.SetLabel(caso.nombre);
    int visible = 0;
    for (auto _ : estado) {
        // The segment escapes through its address, so the compiler must take it as
        // unknown at every call. (DoNotOptimize on each float instead is not safe
        // with GCC 12: its "+m,r" constraint sometimes hands back a garbage float.)
        Segmento s = caso.s;
        Segmento* direccion = &s;
        benchmark::DoNotOptimize(direccion);
        visible = GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana);
        benchmark::DoNotOptimize(visible);
        benchmark::ClobberMemory();
    }
    if (visible != (estado.range(0) == 1 ? 0 : 1)) estado.SkipWithError("resultado inesperado");
}
BENCHMARK(BM_GEO_recortaSegmento)->DenseRange(0, 2)->Unit(benchmark::kNanosecond);

// ------------------------------------------------------------------ drawings

// A full drawing: points spread over the whole canvas by a fixed pseudo-random
// sequence (long lines), or round a circle of radius 300 (short lines).
Dibujo dibujoLleno(bool largo) {
    Dibujo d{};
    d.n = MAX_PUNTOS;
    unsigned semilla = 12345;
    for (int i = 0; i < MAX_PUNTOS; ++i) {
        if (largo) {
            semilla = semilla * 1103515245u + 12345u;
            d.x[i] = static_cast<std::int32_t>((semilla >> 8) % TAMANO_LIENZO);
            semilla = semilla * 1103515245u + 12345u;
            d.y[i] = static_cast<std::int32_t>((semilla >> 8) % TAMANO_LIENZO);
        } else {
            const double a = 2 * AL_PI * i / (MAX_PUNTOS - 1);
            d.x[i] = static_cast<std::int32_t>(1000 + 300 * std::cos(a));
            d.y[i] = static_cast<std::int32_t>(1000 + 300 * std::sin(a));
        }
    }
    return d;
}

void BM_GEO_cargaDibujo(benchmark::State& estado) {
    char nombre[] = "/tmp/banco_dibujoXXXXXX";
    const int fd = mkstemp(nombre);
    if (fd < 0) {
        estado.SkipWithError("no se crea el archivo temporal");
        return;
    }
    const Dibujo d = dibujoLleno(true);
    std::string texto = std::to_string(d.n) + "\n";
    for (int i = 0; i < d.n; ++i) texto += std::to_string(d.x[i]) + " " + std::to_string(d.y[i]) + "\n";
    const bool escrito = write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    close(fd);
    bool cargado = escrito;
    for (auto _ : estado) {
        const CargaDibujo c = GEO_cargaDibujo(nombre);
        cargado = cargado && c.fallo == FalloCarga::ninguno && c.dibujo.n == MAX_PUNTOS;
        benchmark::DoNotOptimize(c);
        benchmark::ClobberMemory();
    }
    std::remove(nombre);
    if (!cargado) estado.SkipWithError("no se carga el dibujo");
    estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(texto.size()));
}
BENCHMARK(BM_GEO_cargaDibujo)->Unit(benchmark::kMicrosecond);

// Matrix and mapping of a full drawing. Every iteration maps a fresh copy of the
// drawing (a 4 KB copy, part of the figure), as the exercise maps its own copy.
void BM_GEO_vision(benchmark::State& estado) {
    const Dibujo original = dibujoLleno(true);
    const Ventana v{100.0f, 100.0f, 900.0f, 700.0f};
    const Deformacion modo = estado.range(0) ? Deformacion::con : Deformacion::sin;
    estado.SetLabel(estado.range(0) ? "con deformacion" : "sin deformacion");
    for (auto _ : estado) {
        Dibujo d = original;
        benchmark::DoNotOptimize(d);
        const Matriz M = GEO_matrizVision(0.0f, 0.0f, 2047.0f, 2047.0f, v, modo);
        GEO_transformaDibujo(d, M);
        benchmark::DoNotOptimize(d);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GEO_vision)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The exact images of a full drawing, as the exercise maps it: onto a window on the
// canvas with a fractional corner, from a drawing of +-2^31 onto the floats' whole
// range, where the integers are widest, and onto a window twice the drawing's size,
// where every image is an exact integer (a tie that double precision alone cannot
// settle).
void BM_GEO_transformaVision(benchmark::State& estado) {
    Dibujo original = dibujoLleno(true);
    Ventana v{100.5f, 100.25f, 900.7f, 700.3f};
    Limites l{0.0f, 0.0f, 2047.0f, 2047.0f};
    if (estado.range(0) == 1) {
        for (int i = 0; i < original.n; ++i) original.x[i] = i % 2 ? INT32_MAX : INT32_MIN + i;
        v = {-3.4e38f, -3.4e38f, 3.4e38f, 3.4e38f};
        l = {-2147483648.0f, 0.0f, 2147483648.0f, 2047.0f};
    } else if (estado.range(0) == 2) {
        v = {0.0f, 0.0f, 4094.0f, 4094.0f};
    }
    const char* const NOMBRES[] = {"lienzo", "extremos", "empates"};
    estado.SetLabel(NOMBRES[estado.range(0)]);
    const TrazaVision t = GEO_numerosVision(l.minX, l.minY, l.maxX, l.maxY, v, Deformacion::sin);
    for (auto _ : estado) {
        Dibujo d = original;
        benchmark::DoNotOptimize(d);
        GEO_transformaVision(d, t);
        benchmark::DoNotOptimize(d);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GEO_transformaVision)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The polyline on the world canvas; the record is passed by value, as the program
// passes it.
void BM_dibujaPoligonal(benchmark::State& estado) {
    static EstadoVista vista{};
    if (!banco::preparaVista(vista, true)) {
        estado.SkipWithError("no hay memoria para el lienzo");
        return;
    }
    const bool largo = estado.range(0) != 0;
    estado.SetLabel(largo ? "lineas largas" : "circulo r=300");
    const Dibujo d = dibujoLleno(largo);
    const int rojo = makecol(255, 0, 0);
    for (auto _ : estado) {
        dibujaPoligonal(d, rojo, vista.lienzo);
        benchmark::DoNotOptimize(vista.lienzo->line[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_dibujaPoligonal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
