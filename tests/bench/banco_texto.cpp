// Text drawing: one 40-character line of the program's font into an 8-bit bitmap.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include "banco_comun.h"

namespace {

void BM_GUI_texto40(benchmark::State& estado) {
    EstadoVista vista{};
    banco::preparaVista(vista, false);
    BITMAP* destino = create_bitmap(640, 480);
    clear_to_color(destino, 0);
    const char* linea = "Introduce nombre de archivo: dibujo.txt "_437;  // 40 characters
    const int color = GUI_color(GRIS_OSCURO);
    // SkipWithError does not return: the timed loop below then runs no passes, and the bitmap is
    // still freed.
    if (GUI_longitud(linea) != 40) estado.SkipWithError("la línea no tiene 40 caracteres");
    for (auto _ : estado) {
        GUI_texto(8, 200, color, &vista.fuente, linea, destino);
        // Handing over the row's pointer and clobbering memory makes the compiler keep the pixel
        // writes, which nothing here reads back.
        benchmark::DoNotOptimize(destino->line[200]);
        benchmark::ClobberMemory();
    }
    // Counts characters, not lines, so the reported rate is characters per second.
    estado.SetItemsProcessed(estado.iterations() * GUI_longitud(linea));
    destroy_bitmap(destino);
}
BENCHMARK(BM_GUI_texto40)->Unit(benchmark::kMicrosecond);

}  // namespace
