/*
 * Places a palette picture in a window at a whole scale, finds the parts that changed and writes
 * them as 32-bit pixels. The placement serves both ways: drawing goes from picture to window,
 * aImagen from window to picture. No state is kept here, so the caller must update its shown copy
 * after writing a band, or the same rows are reported again.
 */
#include "platform/presentacion.h"

#include <algorithm>
#include <cstring>

namespace presentacion {

namespace {
// Changed rows this close share a band: one larger transfer costs less than many.
constexpr int HUECO_BANDA = 8;
}  // namespace

int escalaQueCabe(int w, int h, int anchoArea, int altoArea) {
    if (w <= 0 || h <= 0) return 1;
    return std::max(1, std::min(anchoArea / w, altoArea / h));
}

// A 320x200 picture in a 1000x700 window gets scale 3 and margins of 20 and 50.
Encaje encaja(int w, int h, int anchoVentana, int altoVentana) {
    if (w > anchoVentana || h > altoVentana) return Encaje{};
    Encaje e;
    e.escala = escalaQueCabe(w, h, anchoVentana, altoVentana);
    e.x = std::max(0, (anchoVentana - w * e.escala) / 2);
    e.y = std::max(0, (altoVentana - h * e.escala) / 2);
    return e;
}

bool aImagen(const Encaje& e, int w, int h, int vx, int vy, int* x, int* y) {
    const int dx = vx - e.x, dy = vy - e.y;
    // Tested before dividing: -1 / 3 truncates to 0 and would pass for the first pixel.
    if (dx < 0 || dy < 0) return false;
    const int px = dx / e.escala, py = dy / e.escala;
    if (px >= w || py >= h) return false;
    *x = px;
    *y = py;
    return true;
}

int bandasCambiadas(const std::uint8_t* const* filas, const std::uint8_t* mostrado, int w, int h,
                    Banda* bandas, int maximo) {
    int n = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* a = filas[y];
        const std::uint8_t* b = mostrado + static_cast<std::size_t>(y) * w;
        if (std::memcmp(a, b, static_cast<std::size_t>(w)) == 0) continue;
        // Neither scan needs a bound, since memcmp has just found a differing byte.
        int x0 = 0, x1 = w - 1;
        while (a[x0] == b[x0]) ++x0;
        while (a[x1] == b[x1]) --x1;
        Banda* ultima = n > 0 ? &bandas[n - 1] : nullptr;
        // After row 10, row 18 joins the band and row 19 opens another. With the array full, the
        // last band stretches instead, so no change is lost.
        if (ultima && (y - ultima->y1 <= HUECO_BANDA || n == maximo)) {
            ultima->y1 = y;
            ultima->x0 = std::min(ultima->x0, x0);
            ultima->x1 = std::max(ultima->x1, x1);
        } else {
            bandas[n++] = Banda{y, y, x0, x1};
        }
    }
    return n;
}

bool recortaBanda(Banda& b, const Encaje& e, int anchoVentana, int altoVentana) {
    // Division drops blocks that fit only in part.
    const int columnas = (anchoVentana - e.x) / e.escala, filas = (altoVentana - e.y) / e.escala;
    b.x1 = std::min(b.x1, columnas - 1);
    b.y1 = std::min(b.y1, filas - 1);
    return b.x0 <= b.x1 && b.y0 <= b.y1;
}

// `destino` is the picture's corner, not the band's; `paso` counts bytes.
void escribeBanda(const std::uint8_t* const* filas, const std::uint32_t* paleta, const Banda& b,
                  int k, std::uint8_t* destino, int paso) {
    const std::size_t bytesFila = static_cast<std::size_t>(b.x1 - b.x0 + 1) * k * 4;
    for (int y = b.y0; y <= b.y1; ++y) {
        std::uint8_t* fila = destino + static_cast<std::ptrdiff_t>(y) * k * paso +
                             static_cast<std::ptrdiff_t>(b.x0) * k * 4;
        auto* d = reinterpret_cast<std::uint32_t*>(fila);
        const std::uint8_t* s = filas[y];
        if (k == 1) {
            for (int x = b.x0; x <= b.x1; ++x) *d++ = paleta[s[x]];
        } else {
            for (int x = b.x0; x <= b.x1; ++x) {
                const std::uint32_t v = paleta[s[x]];
                for (int i = 0; i < k; ++i) *d++ = v;
            }
        }
        // Copies only the band's width, leaving neighbouring pixels untouched.
        for (int r = 1; r < k; ++r) std::memcpy(fila + static_cast<std::ptrdiff_t>(r) * paso, fila, bytesFila);
    }
}

}  // namespace presentacion
