// The viewing mapping's images from the wide integers alone. GEO_imagenVision and
// GEO_transformaVision give the same images faster (most in double precision, with
// a proven bound) and turn to this where double precision cannot decide; it is
// also the reference they are checked against.
#pragma once
#include "geometry/geo.h"

PuntoEntero GEO_imagenVisionExacta(const TrazaVision& t, float x, float y,
                                   EtapaVision etapa = EtapaVision::escalado);
