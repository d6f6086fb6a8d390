// libFuzzer target for the drawing-file loader: each input is written to a file and
// loaded; a loaded drawing must respect the record's capacity and its bounds, and
// is then mapped onto a window and drawn, as Exercise 2 does.
#include <allegro.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "geometry/geo.h"
#include "canvas/trazos.h"

namespace {

std::string archivoEntrada;
BITMAP* lienzoPrueba = nullptr;

[[noreturn]] void falla(const char* motivo) {
    std::fprintf(stderr, "fuzz_cargador: %s\n", motivo);
    std::abort();
}

void compruebaLimites(const Dibujo& d) {
    if (d.n < 0 || d.n > MAX_PUNTOS) falla("n outside 0..MAX_PUNTOS");
    if (limites.minX > 5000.0f || limites.minY > 5000.0f) falla("minimum above its start");
    if (limites.maxX < 0.0f || limites.maxY < 0.0f) falla("maximum below its start");
    for (int i = 0; i < d.n; ++i) {
        const float x = static_cast<float>(d.x[i]), y = static_cast<float>(d.y[i]);
        if (x < limites.minX || x > limites.maxX || y < limites.minY || y > limites.maxY)
            falla("point outside the bounds");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, nullptr);
    set_color_depth(8);
    lienzoPrueba = create_bitmap(256, 256);
    archivoEntrada = "/tmp/fuzz_cargador_" + std::to_string(getpid()) + ".txt";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    std::FILE* f = std::fopen(archivoEntrada.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(datos, 1, tamano, f);
    std::fclose(f);
    if (!GEO_cargaDibujo(archivoEntrada.c_str())) return 0;
    Dibujo d = GEO_copiaDibujo();
    compruebaLimites(d);
    dibujaPoligonal(d, 1, lienzoPrueba);
    const Ventana destino{10.0f, 20.0f, 200.0f, 120.0f};
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        Dibujo m = d;
        GEO_transformaDibujo(m, GEO_matrizVision(limites.minX, limites.minY, limites.maxX,
                                                 limites.maxY, destino, modo));
        dibujaPoligonal(m, 2, lienzoPrueba);
    }
    return 0;
}
