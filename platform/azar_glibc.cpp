// The generator of glibc's random(), for the systems whose C library has another
// (Windows, the web page's): one seed gives the same sequence as on Linux.
#include <cstdint>

#include "platform/sistema.h"

namespace {

// Additive feedback over 31 words, the new word the sum of those 31 and 3 places
// back.
struct Azar {
    std::uint32_t palabras[31] = {};
    int atras = 0;  // the word 31 places back; the one 3 places back is 3 further on
    bool sembrado = false;
};
Azar azar;

}  // namespace

// Seeded by a linear congruence (in the same 32-bit arithmetic), then 310 draws
// discarded.
void PLAT_siembraAzar(unsigned semilla) {
    azar.sembrado = true;
    std::int32_t palabra = static_cast<std::int32_t>(semilla == 0 ? 1 : semilla);
    azar.palabras[0] = static_cast<std::uint32_t>(palabra);
    for (int k = 1; k < 31; ++k) {
        const std::int32_t alto = palabra / 127773, bajo = palabra % 127773;
        palabra = 16807 * bajo - 2836 * alto;
        if (palabra < 0) palabra += 2147483647;
        azar.palabras[k] = static_cast<std::uint32_t>(palabra);
    }
    azar.atras = 0;
    for (int k = 0; k < 310; ++k) PLAT_azar();
}

long PLAT_azar() {
    if (!azar.sembrado) PLAT_siembraAzar(1);
    std::uint32_t* w = azar.palabras;
    const int i = azar.atras, j = (azar.atras + 3) % 31;
    w[j] += w[i];
    azar.atras = (i + 1) % 31;
    return static_cast<long>(w[j] >> 1);
}
