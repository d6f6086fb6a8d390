// One step of the step mode as a click shows it, drawn in memory: the canvas wiped
// and drawn for the step, the view, and the panel placed and drawn over it.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "banco_comun.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

namespace {

GFX_DRIVER pantallaPasos;
EstadoVista vista{};  // this benchmark's view

void prepara(int w, int h) {
    banco::preparaVista(vista, true);
    if (screen && screen->w == w && screen->h == h) return;
    if (screen) destroy_bitmap(screen);
    std::memset(&pantallaPasos, 0, sizeof pantallaPasos);
    pantallaPasos.w = w;
    pantallaPasos.h = h;
    pantallaPasos.set_palette = [](const RGB*, int, int, int) {};
    gfx_driver = &pantallaPasos;
    screen = create_bitmap(w, h);
}

// The segment (0, 100)-(400, 150) against (100, 50)-(300, 200), its first pass.
void pasoRecorte(benchmark::State& estado, bool conListado) {
    prepara(static_cast<int>(estado.range(0)), static_cast<int>(estado.range(1)));
    vista.x = vista.y = 0;
    const Ventana ventana{100, 50, 300, 200};
    const Segmento e{0, 100, 400, 150};
    Segmento s = e;
    TrazaRecorte t;
    GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana, &t);
    const Recuadro v = areaVista();
    const Recuadro w{v.x1 + 100, v.y1 + 50, v.x1 + 300, v.y1 + 200};
    for (auto _ : estado) {
        redibujaLienzo(vista);
        dibujaPasoRecorte(e, t, 1, &vista.fuente, vista.lienzo);
        muestraVista(vista, screen);
        const TextoPaso texto = textoPasoRecorte(e, t, 1);
        const ListadoPaso listado{&listadoRecorte(), lineasPasoRecorte(t, 1)};
        dibujaPanelPaso(texto, w, w, &vista.fuente, screen, conListado ? &listado : nullptr);
        benchmark::ClobberMemory();
    }
}
void BM_pasoRecorte(benchmark::State& estado) { pasoRecorte(estado, false); }
// The same with the algorithm's listing under the explanation, its fold chosen.
void BM_pasoRecorteConListado(benchmark::State& estado) { pasoRecorte(estado, true); }
BENCHMARK(BM_pasoRecorte)->Args({640, 480})->Args({1280, 1024})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pasoRecorteConListado)->Args({640, 480})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

}  // namespace
