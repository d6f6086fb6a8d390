// Liang-Barsky's listing beside its steps, and the lines each step carries out.
#include <iterator>

#include "exercises/liang.h"
#include "canvas/trazos.h"
#include "exercises/recorte.h"
#include "gui/gui.h"
#include "gui/traduce.h"

namespace {

// A line's position here is its index in the enum below, so inserting, removing or moving a line
// means renumbering that enum too.
const char* const LINEAS[] = {
    "dx = x2 - x1; dy = y2 - y1"_437,
    "t-entrada = 0; t-salida = 1"_437,
    "para cada borde, con su p y su q:"_437,
    "  si p = 0 y q < 0: rechazar, fin"_437,
    "  r = q / p"_437,
    "  si p < 0 y r > t-entrada: t-entrada = r"_437,
    "  si p > 0 y r < t-salida: t-salida = r"_437,
    "si t-entrada > t-salida: rechazar, fin"_437,
    "E1 = P(t-entrada); E2 = P(t-salida)"_437,
};
const Listado LIANG{LINEAS, static_cast<int>(std::size(LINEAS))};

// The lines by what they do.
enum { DIRECCION = 0, INTERVALO = 1, BUCLE = 2, PARALELO = 3, RAZON = 4, ENTRADA = 5, SALIDA = 6, PRUEBA = 7, FINAL = 8 };

}  // namespace

const Listado& listadoLiangBarsky() { return LIANG; }

// The stage comes from pasoLiangBarsky, so the lit lines follow the same step numbering as the
// texts and the canvas. Steps without any calculation light nothing, given as -1.
LineasPaso lineasPasoLiangBarsky(const TrazaLiangBarsky& t, int paso) {
    const PasoLiang p = pasoLiangBarsky(t, paso);
    switch (p.etapa) {
        case EtapaLiang::antes:
        case EtapaLiang::rehusado: return {-1, -1, -1};
        case EtapaLiang::direccion: return {DIRECCION, INTERVALO, DIRECCION};
        case EtapaLiang::prueba: return {PRUEBA, PRUEBA, PRUEBA};
        case EtapaLiang::extremos: return {FINAL, FINAL, FINAL};
        default: break;
    }
    const BordeLiang& b = t.bordes[p.borde];
    // With p = 0 there is no r to compute, so the step ends at the parallel test.
    if (!b.conRazon) return {BUCLE, PARALELO, PARALELO};
    // The sign of p alone picks the line: p < 0 with r = -0.5 still lights the t-entrada
    // comparison, though nothing changes.
    const bool entra = racional::compara(b.p, racional::deEntero(0)) < 0;
    return entra ? LineasPaso{BUCLE, ENTRADA, ENTRADA} : LineasPaso{BUCLE, SALIDA, SALIDA};
}
