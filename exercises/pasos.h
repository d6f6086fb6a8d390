// The step mode of the two exercises: the passes of the clipper and the numbers of
// the viewing mapping, one per click, on the main screen's status line.
#pragma once

#include "geometry/geo.h"

// Texts of the status line, CP437.
extern const char* const TEXTO_PRIMER_PASO;     // over the first picture of either exercise
extern const char* const TEXTO_FIN_RECORTE;     // over the clipped picture
extern const char* const TEXTO_FIN_VISION;      // over the mapped picture

// Line i of a clipping's passes: the region codes of both ends as four binary
// digits (bits 8 4 2 1), then the edge cut and the new place of the moved end, or,
// on the last pass, why the loop ended.
void textoPasoRecorte(const TrazaRecorte& t, int i, char* destino, int tamano);

// The lines of a mapping: its bounds; the two factors and the one the mode uses; the
// translation; the scaling.
inline constexpr int LINEAS_VISION = 4;
void textoPasoVision(const TrazaVision& t, int i, char* destino, int tamano);

// Each pass on the canvas (the segment it works on, its two ends marked, under the
// window) and on the status line, one per click.
void muestraPasosRecorte(const TrazaRecorte& t);
// Each line of the mapping on the status line, one per click.
void muestraPasosVision(const TrazaVision& t);
