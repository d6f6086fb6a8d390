// The list of the exercises, how a case of any of them is shown, and what their
// encuadres share.
#include "exercises/ejercicio.h"
#include "gui/botones.h"

#include <cmath>

#include "exercises/ejercicios.h"
#include "exercises/formulario.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"

namespace {

// One line per exercise, in the menu's order.
const Ejercicio* const EJERCICIOS[] = {
    &EJERCICIO_RECORTE,
    &EJERCICIO_VISION,
    &EJERCICIO_POLIGONO,
    nullptr,
};

}  // namespace

// Holds the list of exercises and the code that works over any of their records through its
// function pointers. A case goes to the practice, to the steps or to its first picture, whichever
// muestraCaso picks, and the form is reopened after each random draw. The box helpers serve the
// exercises' encuadres.
const Ejercicio* const* ejercicios() { return EJERCICIOS; }

const Ejercicio* ejercicioDe(const std::string& codigo) {
    // otroCodigo may be null, and comparing a string with a null pointer is undefined, so it is
    // tested first.
    for (const Ejercicio* const* e = EJERCICIOS; *e; ++e)
        if (codigo == (*e)->codigo || ((*e)->otroCodigo && codigo == (*e)->otroCodigo)) return *e;
    return nullptr;
}

void esperaClicDelResultado() {
    PLAT_pista(GUI_traduceUtf8("Clic en la vista para ver el resultado"));
    GUI_esperaClic();
    PLAT_pista(nullptr);
}

namespace {

// A scene carries a single data pointer, so this joins the record and its case for dibujaInicio to
// unpack. It owns neither.
struct Inicio {
    const Ejercicio& ejercicio;
    const void* caso;
};
void dibujaInicio(const void* datos, const Fuente* fuente, BITMAP* lienzo) {
    const Inicio& i = *static_cast<const Inicio*>(datos);
    i.ejercicio.dibujaInicio(i.caso, fuente, lienzo);
}

}  // namespace

bool muestraCaso(EstadoVista& vista, const Ejercicio& ejercicio, const void* caso, ModoEjercicio modo,
                 const ContextoPractica* practica, BITMAP* pantalla) {
    // A practice wins over the mode, whatever `modo` says.
    if (practica) return muestraPractica(vista, ejercicio, caso, *practica, pantalla);
    if (modo == ModoEjercicio::pasos) return muestraPasos(vista, ejercicio, caso, pantalla);
    // Lives on the stack: the scene's pointer to it is good only during this call.
    const Inicio inicio{ejercicio, caso};
    muestraEscena(vista, {dibujaInicio, nullptr, &inicio}, pantalla);
    esperaClicDelResultado();
    return false;
}

// `azar` is used only when the form answers `alAzar`, so it may be null if no button gives that
// action.
RespuestaFormulario abreFormularioDelCaso(const Ejercicio& ejercicio, const DisenoFormulario& d,
                                          const ValoresFormulario& valores, int alAzar, GeneradorCasos* azar,
                                          const Limites& dibujo, const Fuente* fuente, BITMAP* pantalla,
                                          bool& sorteado) {
    RespuestaFormulario r{0, valores};
    sorteado = false;
    for (;;) {
        const ValoresFormulario antes = r.valores;
        r = abreFormulario(d, r.valores, fuente, pantalla);
        // Stays true only while the form hands back what was drawn: draw and accept gives true,
        // draw, edit and accept gives false, and a new draw sets it again.
        sorteado = sorteado && mismosValores(antes, r.valores);
        if (r.accion != alAzar) return r;
        r.valores = ejercicio.alAzar(*azar, dibujo);
        sorteado = true;
    }
}

CajaLienzo cajaDeVentana(const Ventana& v) { return {v.xMin, v.yMin, v.xMax, v.yMax}; }

// Boxes 10,10..50,50 and 30,0..90,40 give 10,0..90,50.
CajaLienzo uneCajas(CajaLienzo a, CajaLienzo b) {
    return {std::fmin(a.x1, b.x1), std::fmin(a.y1, b.y1), std::fmax(a.x2, b.x2), std::fmax(a.y2, b.y2)};
}

// fmin and fmax pass over a NaN: a box with one in it is no box.
bool cajaValida(CajaLienzo c) { return !std::isnan(c.x1 + c.y1 + c.x2 + c.y2); }
