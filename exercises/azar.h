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

// The kinds of clip, in the turn the generator gives them.
enum class TipoCaso { recortar, aceptar, rechazar };
struct CasoRecorte {
    TipoCaso tipo;
    Ventana ventana;  // sorted, whole numbers, inside what a 640 x 480 view shows
    Segmento segmento;
};
// A segment that needs at least one cut, then one accepted at once, then one
// rejected at once, and so on; the clipper itself says which a case is.
CasoRecorte casoRecorte(GeneradorCasos& g);

// The sample drawings a mapping is practised on.
inline constexpr int NUM_DIBUJOS_AZAR = 7;
extern const char* const DIBUJOS_AZAR[NUM_DIBUJOS_AZAR];
const char* dibujoAlAzar(GeneradorCasos& g);
// A window (whole numbers, sorted) for a drawing with these bounds whose width to
// height differs from the drawing's by a quarter at least, so that the two modes
// give different pictures.
Ventana ventanaAlAzar(GeneradorCasos& g, const Limites& l);
