// Cases to practise on: well-posed clips and mappings drawn at random, the same
// sheet for the same seed on every system.
#pragma once

#include <cstdint>
#include <random>

#include "geometry/geo.h"

struct GeneradorCasos {
    std::mt19937 motor;  // its numbers are fixed by the standard, unlike the distributions'
    int turno;           // which kind of clip comes next
    std::uint32_t semilla;  // what it started from: the series it gives, for the results file
};
GeneradorCasos generadorCasos(std::uint32_t semilla);

// A whole number from desde to hasta, both included.
int numeroEntre(GeneradorCasos& g, int desde, int hasta);
// A window of whole numbers, sorted, inside what a 640 x 480 view shows at its
// first place.
Ventana ventanaCualquiera(GeneradorCasos& g);
// How many draws a case may take to be of the kind asked for.
inline constexpr int INTENTOS_CASO = 10000;
