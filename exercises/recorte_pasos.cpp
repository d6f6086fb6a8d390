// The words of the clipping's steps: what each step says in the panel, with every
// number put in, and the listing of the clipper with the lines each step lights.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "gui/traduce.h"
#include "exercises/recorte.h"

namespace {

ValorPaso v(double x) { return valorPaso(x); }
ValorPaso c(double x) { return valorPaso(x, true); }

// The code comes from the caller instead of being worked out here, so the panel shows the one the
// clipper used.
void extremo(TextoPaso& t, const char* nombre, double x, double y, int codigo) {
    anadeParrafo(t, "%s = (%s, %s), código %s"_tr, nombre, v(x).t, v(y).t, codigoBinario(codigo).t);
}

// The intersection with the edge the bit names, from the ends of the pass.
void formula(TextoPaso& t, const PasoRecorte& p) {
    const Segmento& s = p.actual;
    // On a left or right edge x is the edge itself and y is the computed value; on the other two
    // it is the reverse. Only the computed one is shown as the result.
    const ValorPaso r = v(p.borde & (IZQUIERDA | DERECHA) ? p.y : p.x);
    if (p.borde & (IZQUIERDA | DERECHA))
        anadeParrafo(t, "y = %s + (%s - %s) · (%s - %s) / (%s - %s) = %s"_tr, c(s.y1).t, c(s.y2).t,
                c(s.y1).t, c(p.x).t, c(s.x1).t, c(s.x2).t, c(s.x1).t, r.t);
    else
        anadeParrafo(t, "x = %s + (%s - %s) · (%s - %s) / (%s - %s) = %s"_tr, c(s.x1).t, c(s.x2).t,
                c(s.x1).t, c(p.y).t, c(s.y1).t, c(s.y2).t, c(s.y1).t, r.t);
}

// Gives the two tests in the order of the listing: OR first, and AND only when the OR is not zero.
// Codes 1000 and 0100 give OR 1100 and AND 0000, so the segment must be cut.
void pruebas(TextoPaso& t, const PasoRecorte& p) {
    const int o = p.c1 | p.c2, y = p.c1 & p.c2;
    if (!o) {
        anadeParrafo(t, "E1 OR E2 = 0000: los dos extremos están dentro."_tr);
        return;
    }
    anadeParrafo(t, "E1 OR E2 = %s: no se acepta aún."_tr, codigoBinario(o).t);
    if (y)
        anadeParrafo(t, "E1 AND E2 = %s: se rechaza."_tr, codigoBinario(y).t);
    else
        anadeParrafo(t, "E1 AND E2 = 0000: no se rechaza; hay que recortar."_tr);
}

// Explains a pass that cuts. It must be called only when the pass has an edge, since the wording
// and the formula both depend on that bit.
void mueve(TextoPaso& t, const TrazaRecorte& tr, int i) {
    const PasoRecorte& p = tr.pasos[i];
    const bool vertical = p.borde & (IZQUIERDA | DERECHA);
    anadeParrafo(t, "Se mueve E%d, que está fuera: su primer bit es %d, %s; borde %s = %s."_tr,
            p.extremo, p.borde, nombreBit(p.borde), vertical ? "x" : "y", c(vertical ? p.x : p.y).t);
    formula(t, p);
    if (std::isnan(p.x) || std::isnan(p.y)) {
        anadeParrafo(t, "El corte no está definido (NaN): no se recorta."_tr);
        return;
    }
    // The next pass already holds the new end's code, under the same end number. The last recorded
    // pass has no successor, so there the code is computed from the point.
    const int nuevo = i + 1 < tr.n ? (p.extremo == 1 ? tr.pasos[i + 1].c1 : tr.pasos[i + 1].c2)
                                   : GEO_codigoRegion(p.x, p.y, tr.ventana);
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "Nuevo E%d"_tr, p.extremo);
    extremo(t, nombre, p.x, p.y, nuevo);
    // A finished clip closes with a pass that has no edge, so a cut in the last recorded pass
    // means the walk stopped before a decision.
    if (i + 1 >= tr.n) anadeParrafo(t, "El recorte no termina: no se recorta."_tr);
}

void fin(TextoPaso& t, const TrazaRecorte& tr, const PasoRecorte& p) {
    const Segmento& s = p.actual;
    if (tr.fin == FinRecorte::aceptado) {
        anadeParrafo(t, "Se acepta el segmento de (%s, %s) a (%s, %s)."_tr, v(s.x1).t, v(s.y1).t, v(s.x2).t,
                v(s.y2).t);
        return;
    }
    // The ends may share two bits, and one is enough to reject: with 1010 in common, the text
    // names bit 8, the left side.
    const int bit = GEO_primerBit(p.c1 & p.c2);
    anadeParrafo(t, "Tienen en común el bit %d, %s: el segmento entero queda fuera de la ventana, por ese lado."_tr,
            bit, nombreBit(bit));
}

}  // namespace

// There are at least two steps: with no passes, the second one carries the notice about the NaN
// coordinate. Three passes give four steps.
int pasosRecorte(const TrazaRecorte& t) { return 1 + (t.n > 0 ? t.n : 1); }

TextoPaso textoPasoRecorte(const Segmento& e, const TrazaRecorte& tr, int paso) {
    const int n = pasosRecorte(tr) - 1;
    if (paso <= 0) {
        TextoPaso t = textoTitulado("Antes del recorte"_tr);
        anadeParrafo(t, "Como se ha introducido: el segmento en rojo, la ventana en verde."_tr);
        anadeParrafo(t, "Las líneas de puntos prolongan los bordes de la ventana; cada región lleva su código: bits 8 4 2 1, izquierda, derecha, arriba, abajo."_tr);
        extremo(t, "E1", e.x1, e.y1, tr.n > 0 ? tr.pasos[0].c1 : 0);
        extremo(t, "E2", e.x2, e.y2, tr.n > 0 ? tr.pasos[0].c2 : 0);
        return t;
    }
    TextoPaso t = textoDeN(paso, n);
    if (tr.n == 0) {
        anadeParrafo(t, "Coordenada no válida (NaN): no se recorta."_tr);
        return t;
    }
    // The same clamp as in the drawing, so words and picture speak of the same pass.
    const int i = paso <= tr.n ? paso - 1 : tr.n - 1;
    const PasoRecorte& p = tr.pasos[i];
    extremo(t, "E1", p.actual.x1, p.actual.y1, p.c1);
    extremo(t, "E2", p.actual.x2, p.actual.y2, p.c2);
    pruebas(t, p);
    // The edge alone decides the ending: with one, the pass moves an end; without one, it accepts
    // or rejects.
    if (p.borde) mueve(t, tr, i);
    else fin(t, tr, p);
    return t;
}

// ------------------------------------------------------------------ the listing
namespace {

// The enum below holds positions in this array, so adding, removing or moving a line here means
// changing those numbers too.
const char* const LINEAS_RECORTE[] = {
    "c1 = código(E1); c2 = código(E2)"_437,
    "repetir:"_437,
    "  si c1 OR c2 = 0000: aceptar, fin"_437,
    "  si c1 AND c2 <> 0000: rechazar, fin"_437,
    "  E = E1 si c1 <> 0000; si no, E2"_437,
    "  b = primer bit de E (8 4 2 1)"_437,
    "  P = corte con el borde de b"_437,
    "  E = P; su código = código(P)"_437,
};
const Listado LISTADO{LINEAS_RECORTE, static_cast<int>(std::size(LINEAS_RECORTE))};

// The clipper's lines by what they do.
enum { CODIGOS = 0, ACEPTA = 2, RECHAZA = 3, ELIGE = 4, CORTE = 6, SUSTITUYE = 7 };
}  // namespace

const Listado& listadoRecorte() { return LISTADO; }

LineasPaso lineasPasoRecorte(const TrazaRecorte& t, int paso) {
    if (paso <= 0 || t.n == 0) return {CODIGOS, CODIGOS, CODIGOS};
    const PasoRecorte& p = t.pasos[std::min(paso, t.n) - 1];
    if (!p.borde)
        return t.fin == FinRecorte::aceptado ? LineasPaso{ACEPTA, ACEPTA, ACEPTA}
                                             : LineasPaso{RECHAZA, RECHAZA, RECHAZA};
    // A cut that is no number ends the walk there.
    if (std::isnan(p.x) || std::isnan(p.y)) return {ELIGE, CORTE, CORTE};
    // A completed cut runs from choosing the end (4) to replacing it (7), with the intersection
    // (6) named apart; the NaN case above stops at 6 because no end is replaced.
    return {ELIGE, SUSTITUYE, CORTE};
}
