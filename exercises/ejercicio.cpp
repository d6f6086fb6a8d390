// The list of the exercises, and what their encuadres share.
#include "exercises/ejercicio.h"

#include <cmath>

namespace {

// One line per exercise, in the menu's order.
const Ejercicio* const EJERCICIOS[] = {
    &EJERCICIO_RECORTE,
    &EJERCICIO_VISION,
    nullptr,
};

}  // namespace

const Ejercicio* const* ejercicios() { return EJERCICIOS; }

const Ejercicio* ejercicioDe(const std::string& codigo) {
    for (const Ejercicio* const* e = EJERCICIOS; *e; ++e)
        if (codigo == (*e)->codigo || ((*e)->otroCodigo && codigo == (*e)->otroCodigo)) return *e;
    return nullptr;
}

CajaLienzo cajaDeVentana(const Ventana& v) { return {v.xMin, v.yMin, v.xMax, v.yMax}; }

CajaLienzo uneCajas(CajaLienzo a, CajaLienzo b) {
    return {std::fmin(a.x1, b.x1), std::fmin(a.y1, b.y1), std::fmax(a.x2, b.x2), std::fmax(a.y2, b.y2)};
}

// fmin and fmax pass over a NaN: a box with one in it is no box.
bool cajaValida(CajaLienzo c) { return !std::isnan(c.x1 + c.y1 + c.x2 + c.y2); }
