// Practices of worked cases for the tests: the questions of a clip against a
// window and of a mapping, from the very traces the program reads them from.
#pragma once

#include "exercises/practica.h"
#include "geometry/geo.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

namespace prueba {

inline constexpr Ventana VENTANA{100.0f, 50.0f, 300.0f, 200.0f};

inline Practica deRecorte(Segmento s, Ventana v = VENTANA) {
    const Segmento e = s;
    TrazaRecorte t;
    GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, v, &t);
    return practicaRecorte(e, t);
}

inline Practica deVision(Limites l, Ventana v, Deformacion modo) {
    return practicaVision(GEO_numerosVision(l.minX, l.minY, l.maxX, l.maxY, v, modo));
}

}  // namespace prueba
