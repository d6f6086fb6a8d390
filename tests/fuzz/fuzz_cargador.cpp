// libFuzzer target for the drawing-file loader: each input is written to a file and
// loaded; a loaded drawing must respect the record's capacity and its bounds, and
// is then mapped onto a window and drawn, as Exercise 2 does.
#include <allegro.h>
#include <unistd.h>

#include <algorithm>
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

// A loaded drawing holds 1 to MAX_PUNTOS points and its bounds are exactly their
// bounding box; a failed load holds nothing and says why.
void compruebaCarga(const CargaDibujo& c) {
    const Dibujo& d = c.dibujo;
    if (c.fallo != FalloCarga::ninguno) {
        if (d.n != 0) falla("a failed load holds points");
        if (GEO_motivoFallo(c).empty()) falla("a failed load gives no reason");
        return;
    }
    if (d.n < 1 || d.n > MAX_PUNTOS) falla("n outside 1..MAX_PUNTOS");
    Limites caja{static_cast<float>(d.x[0]), static_cast<float>(d.y[0]), static_cast<float>(d.x[0]),
                 static_cast<float>(d.y[0])};
    for (int i = 1; i < d.n; ++i) {
        const float x = static_cast<float>(d.x[i]), y = static_cast<float>(d.y[i]);
        caja = {std::min(caja.minX, x), std::min(caja.minY, y), std::max(caja.maxX, x),
                std::max(caja.maxY, y)};
    }
    const Limites& l = c.limites;
    if (l.minX != caja.minX || l.minY != caja.minY || l.maxX != caja.maxX || l.maxY != caja.maxY)
        falla("the bounds are not the points' bounding box");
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
    const CargaDibujo c = GEO_cargaDibujo(archivoEntrada.c_str());
    compruebaCarga(c);
    if (c.fallo != FalloCarga::ninguno) return 0;
    const Dibujo& d = c.dibujo;
    const Limites& l = c.limites;
    dibujaPoligonal(d, 1, lienzoPrueba);
    const Ventana destino{10.0f, 20.0f, 200.0f, 120.0f};
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        Dibujo m = d;
        GEO_transformaDibujo(m, GEO_matrizVision(l.minX, l.minY, l.maxX, l.maxY, destino, modo));
        dibujaPoligonal(m, 2, lienzoPrueba);
        Dibujo exacto = d;
        GEO_transformaVision(exacto, GEO_numerosVision(l.minX, l.minY, l.maxX, l.maxY, destino, modo));
        dibujaPoligonal(exacto, 2, lienzoPrueba);
    }
    return 0;
}
