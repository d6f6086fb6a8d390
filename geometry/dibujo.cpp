// The drawing file of Exercise 2: a count N and then N pairs of integers (x y), in
// any layout of whitespace, each read as by "%i" (so 010 is 8 and 0x10 is 16). The
// loader keeps the last drawing and its bounds; the exercise works on a copy.
#include <allegro.h>

#include <cstdio>
#include <string>

#include "geo.h"
#include "../platform/plataforma.h"

Limites limites{5000.0f, 5000.0f, 0.0f, 0.0f};

namespace {

// The bounds start here on every load, so for drawings within 0..5000 on both axes
// they are the bounding box, and otherwise they still take in these values.
constexpr Limites LIMITES_INICIALES{5000.0f, 5000.0f, 0.0f, 0.0f};

Dibujo cargado{};

void ampliaLimites(std::int32_t x, std::int32_t y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (fx < limites.minX) limites.minX = fx;
    if (fx > limites.maxX) limites.maxX = fx;
    if (fy < limites.minY) limites.minY = fy;
    if (fy > limites.maxY) limites.maxY = fy;
}

// Reads up to min(N, MAX_PUNTOS) pairs into d; false at the first pair that is not
// two integers separated only by whitespace.
bool leePuntos(std::FILE* f, int total, Dibujo& d) {
    d.n = 0;
    for (int i = 0; i < total && i < MAX_PUNTOS; ++i) {
        int x, y;
        if (std::fscanf(f, "%i %i", &x, &y) != 2) return false;
        d.x[i] = x;
        d.y[i] = y;
        d.n = i + 1;
        ampliaLimites(x, y);
    }
    return true;
}

}  // namespace

// The name is the CP437 text typed in the prompt; the file system wants UTF-8.
// An empty file, or one whose first item is not an integer, has no count and fails
// like a file that cannot be opened. Numbers too long for an int are converted by
// the C library as its "%i" does; the loader itself enforces no range.
int GEO_cargaDibujo(const char* nombre) {
    limites = LIMITES_INICIALES;
    std::FILE* f = std::fopen(PLAT_utf8(nombre).c_str(), "r");
    if (!f) return 0;
    int total = 0;
    Dibujo d{};
    const bool leido = std::fscanf(f, "%i", &total) == 1 && leePuntos(f, total, d);
    std::fclose(f);
    if (!leido) return 0;
    cargado = d;
    return 1;
}

Dibujo GEO_copiaDibujo() {
    Dibujo d{};
    d.n = cargado.n;
    for (int i = 0; i < d.n; ++i) {
        d.x[i] = cargado.x[i];
        d.y[i] = cargado.y[i];
    }
    return d;
}

// Consecutive points are joined, the last is not joined back to the first. Lines of
// any length are safe: GEO_linea cuts those the library could not clip itself. A
// count outside 0..MAX_PUNTOS draws no more than the record holds.
void GEO_dibujaPoligonal(Dibujo d, int color, BITMAP* b) {
    const int n = d.n < MAX_PUNTOS ? d.n : MAX_PUNTOS;
    for (int i = 1; i < n; ++i) GEO_linea(b, d.x[i - 1], d.y[i - 1], d.x[i], d.y[i], color);
}
