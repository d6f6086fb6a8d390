// The segment exercise clipped with Liang-Barsky: the record its steps, listing
// and practice go through, and the comparison screen of both algorithms.
#include "exercises/ejercicio.h"
#include "exercises/liang.h"
#include "exercises/recorte.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "gui/traduce.h"

namespace {

const PasosDeLiang& liangDe(const void* caso) { return *static_cast<const PasosDeLiang*>(caso); }

// The window, the segment and the number line of t, which the panel leaves in sight.
EncuadrePasos encuadre(const void* caso) {
    const PasosDeLiang& c = liangDe(caso);
    const CajaLienzo marco = cajaDeVentana(c.traza.ventana), segmento = cajaDeSegmento(c.entrada);
    const Recuadro r = rectaLiangBarsky(c.traza.ventana);
    const CajaLienzo conRecta = uneCajas(marco, {double(r.x1), double(r.y1), double(r.x2), double(r.y2)});
    return {marco, cajaValida(segmento) ? uneCajas(conRecta, segmento) : conRecta};
}

// Reached from the menu only as the segment exercise's choice; run from its record,
// it is the segment exercise with Liang-Barsky.
void ejecuta(EstadoVista& vista, DatosEjercicios& datos, const VisitaEjercicio& visita, BITMAP* pantalla) {
    VisitaEjercicio v = visita;
    v.algoritmo = AlgoritmoRecorte::liangBarsky;
    EJERCICIO_RECORTE.ejecuta(vista, datos, v, pantalla);
}

struct Comparacion {
    const Segmento& entrada;
    const TrazaRecorte& cs;
    const TrazaLiangBarsky& lb;
};
const Comparacion& comparacionDe(const void* datos) { return *static_cast<const Comparacion*>(datos); }

}  // namespace

void muestraComparacionRecorte(EstadoVista& vista, const Segmento& entrada, const TrazaRecorte& cs,
                               const TrazaLiangBarsky& lb, const char* despues, BITMAP* pantalla) {
    const Comparacion c{entrada, cs, lb};
    const EscenaVista escena{
        [](const void* d, const Fuente*, BITMAP* lienzo) {
            dibujaLienzoComparacion(comparacionDe(d).entrada, comparacionDe(d).cs, comparacionDe(d).lb, lienzo);
        },
        [](const void* d, const EstadoVista& v, BITMAP* p) {
            dibujaComparacionRecorte(comparacionDe(d).cs, comparacionDe(d).lb, &v.fuente, p);
        },
        &c};
    dibujaLineaEstado(&vista.fuente, "Comparación de los dos. Clic: seguir."_tr, pantalla);
    sirveVista(vista, escena, pantalla);
    dibujaLineaEstado(&vista.fuente, despues, pantalla);
}

const Ejercicio EJERCICIO_LIANG = {
    /* codigo */ "liang_barsky",
    /* otroCodigo */ nullptr,
    /* etiqueta */ "1ª Parte"_437,
    /* boton */ botonParte1,
    /* opcion */ nullptr,
    /* ejecuta */ ejecuta,
    /* pasos */ [](const void* caso) { return pasosLiangBarsky(liangDe(caso).traza); },
    // texto
    [](const void* caso, int paso) { return textoPasoLiangBarsky(liangDe(caso).entrada, liangDe(caso).traza, paso); },
    // dibujaPaso
    [](const void* caso, int paso, const Fuente* fuente, BITMAP* b) {
        dibujaPasoLiangBarsky(liangDe(caso).entrada, liangDe(caso).traza, paso, fuente, b);
    },
    // dibujaPregunta
    [](const void* caso, int paso, const Fuente* fuente, BITMAP* b) {
        dibujaPreguntaLiangBarsky(liangDe(caso).entrada, liangDe(caso).traza, paso, fuente, b);
    },
    /* listado */ listadoLiangBarsky,
    /* lineas */ [](const void* caso, int paso) { return lineasPasoLiangBarsky(liangDe(caso).traza, paso); },
    /* encuadre */ encuadre,
    // dibujaInicio
    [](const void* caso, const Fuente*, BITMAP* b) {
        dibujaEscenaRecorte(liangDe(caso).entrada, liangDe(caso).traza.ventana, b);
    },
    /* textoFin */ "Resultado del recorte."_437,
    /* practica */ [](const void* caso) { return practicaLiangBarsky(liangDe(caso).entrada, liangDe(caso).traza); },
    /* alAzar */ valoresAlAzarRecorte,
    // No sheet names it: a sheet's "recorte" line names the algorithm, and its
    // line is the segment exercise's.
    /* leeHoja */ nullptr,
    /* escribeHoja */ nullptr,
    /* turnoHoja */ nullptr,
};
