// The practice's questions on a clipping: the codes at the first pass, then each
// pass's decision, end, edge and new end, with their right answers and reasons
// read from the clipper's trace; and its random cases.
#include <cmath>
#include <cstdio>

#include "exercises/azar.h"
#include "exercises/ejercicio.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "exercises/preguntas.h"
#include "gui/traduce.h"
#include "exercises/recorte.h"

using namespace preguntas;

namespace {

const Opcion DECISIONES[] = {{"Aceptar"_437, ACEPTAR}, {"Rechazar"_437, RECHAZAR}, {"Recortar"_437, RECORTAR}};
// The values must stay 1 and 2: they match the trace's end number, and the other end is found as 3
// minus it.
const Opcion EXTREMOS[] = {{"E1", 1}, {"E2", 2}};
// The values are the region bits themselves, so an answer can be compared with an end's code.
const Opcion BORDES[] = {{"izquierda"_437, IZQUIERDA}, {"derecha"_437, DERECHA}, {"arriba"_437, ARRIBA},
                         {"abajo"_437, ABAJO}};

// How the end's coordinates stand against the window, read from its code's bits.
void razonCodigo(char* r, std::size_t n, const char* nombre, double x, double y, int codigo, const Ventana& v) {
    char px[80], py[80];
    // One phrase per axis, taken from the bits, so the reason can't disagree with the code it
    // explains. The last branch covers an end between the bounds or exactly on one.
    if (codigo & IZQUIERDA) escribe(px, "x = %s < xMin = %s (izquierda)"_tr, c(x).t, c(v.xMin).t);
    else if (codigo & DERECHA) escribe(px, "x = %s > xMax = %s (derecha)"_tr, c(x).t, c(v.xMax).t);
    else escribe(px, "xMin = %s ≤ x = %s ≤ xMax = %s"_tr, c(v.xMin).t, c(x).t, c(v.xMax).t);
    if (codigo & ARRIBA) escribe(py, "y = %s < yMin = %s (arriba)"_tr, c(y).t, c(v.yMin).t);
    else if (codigo & ABAJO) escribe(py, "y = %s > yMax = %s (abajo)"_tr, c(y).t, c(v.yMax).t);
    else escribe(py, "yMin = %s ≤ y = %s ≤ yMax = %s"_tr, c(v.yMin).t, c(y).t, c(v.yMax).t);
    escribe(r, n, "%s = %s: %s e %s"_tr, nombre, codigoBinario(codigo).t, px, py);
}

// Asks for one end's code as entered, under step 0, before any pass.
void preguntaCodigo(Practica& p, const char* nombre, double x, double y, int codigo, const Ventana& v) {
    Pregunta& q = nueva(p, TipoPregunta::codigo, 0);
    escribe(q.enunciado, "¿Código de %s = (%s, %s)? Escribe sus cuatro bits (8 4 2 1) e Intro."_tr, nombre,
            c(x).t, c(y).t);
    escribe(q.clave, "código de %s"_tr, nombre);
    q.correcta.opcion = codigo;
    // The focus is a segment, so a single point is given as both of its ends.
    q.foco = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y)};
    razonCodigo(q.razon, sizeof q.razon, nombre, x, y, codigo, v);
}

// Which end moves, by which edge, and where it goes: either end outside may move,
// by any edge of its code; the program takes E1 first, and the first bit.
void preguntasCorte(Practica& p, const Segmento& e, const TrazaRecorte& t, int i) {
    const PasoRecorte& s = t.pasos[i];
    const int paso = i + 1;
    const int movido = s.extremo == 1 ? s.c1 : s.c2;
    Pregunta& x = nueva(p, TipoPregunta::extremo, paso);
    escribe(x.enunciado, "Pasada %d: ¿qué extremo se mueve?"_tr, paso);
    escribe(x.clave, "pasada %d: extremo"_tr, paso);
    ponOpciones(x, EXTREMOS);
    x.correcta.opcion = s.extremo;
    // With both ends outside, moving either is right: 3 - 1 gives 2, and 3 - 2 gives 1.
    if (s.c1 && s.c2) x.otraCorrecta = 3 - s.extremo;
    if (s.extremo == 1)
        escribe(x.razon, "Se mueve E1: su código, %s, no es 0000."_tr, codigoBinario(s.c1).t);
    else
        escribe(x.razon, "Se mueve E2: E1 ya está dentro (0000) y E2 no (%s)."_tr, codigoBinario(s.c2).t);

    Pregunta& b = nueva(p, TipoPregunta::borde, paso);
    escribe(b.enunciado, "Pasada %d: E%d, código %s. ¿Con qué borde se corta?"_tr, paso, s.extremo,
            codigoBinario(movido).t);
    escribe(b.clave, "pasada %d: borde"_tr, paso);
    ponOpciones(b, BORDES);
    b.correcta.opcion = s.borde;
    // Keeps the code's remaining bits as also right. For 1010 (10) with edge 8, 10 & ~8 leaves 2,
    // so the top edge is accepted as well.
    if (movido != s.borde) b.otraCorrecta = movido & ~s.borde;
    const bool vertical = s.borde & (IZQUIERDA | DERECHA);
    escribe(b.razon, "El primer bit de %s, en el orden 8 4 2 1, es %d: %s, el borde %s = %s."_tr,
            codigoBinario(movido).t, s.borde, nombreBit(s.borde), vertical ? "x" : "y",
            c(vertical ? s.x : s.y).t);

    if (std::isnan(s.x) || std::isnan(s.y)) return;  // no point to place
    Pregunta& n = nueva(p, TipoPregunta::punto, paso);
    escribe(n.enunciado, "Pasada %d: ¿dónde queda el nuevo E%d? Escribe x e Intro, y e Intro."_tr, paso,
            s.extremo);
    escribe(n.clave, "pasada %d: nuevo E%d"_tr, paso, s.extremo);
    n.correcta.x = s.x;
    n.correcta.y = s.y;
    n.exacta[0] = valorSimple(s.x);
    n.exacta[1] = valorSimple(s.y);
    // The reason quotes the formula paragraph of this same step, found by its first characters.
    // The formula texts in the steps' file, and their translations, must therefore go on starting
    // with "y = " or "x = ".
    const std::string f = parrafoQueEmpieza(textoPasoRecorte(e, t, paso), vertical ? "y = " : "x = ");
    escribe(n.razon, "%s; nuevo E%d = (%s, %s)."_tr, f.c_str(), s.extremo, c(s.x).t, c(s.y).t);
}

// Adds one pass's questions: what to do, and after a cut also which end, which edge and where the
// new end falls.
void preguntasPasada(Practica& p, const Segmento& e, const TrazaRecorte& t, int i) {
    const PasoRecorte& s = t.pasos[i];
    const int paso = i + 1, o = s.c1 | s.c2, y = s.c1 & s.c2;
    // Remembers where this pass's questions begin, so that the loop at the end can give them all
    // the same focus.
    const int primera = p.n;
    Pregunta& d = nueva(p, TipoPregunta::decision, paso);
    escribe(d.enunciado, "Pasada %d: E1 = %s, E2 = %s. ¿Qué se hace?"_tr, paso, codigoBinario(s.c1).t,
            codigoBinario(s.c2).t);
    escribe(d.clave, "pasada %d: qué se hace"_tr, paso);
    ponOpciones(d, DECISIONES);
    // A pass with no edge is the one that ends the clip, so the trace's ending tells acceptance
    // from rejection.
    if (!s.borde && t.fin == FinRecorte::aceptado) {
        d.correcta.opcion = ACEPTAR;
        escribe(d.razon, "E1 OR E2 = 0000: los dos extremos están dentro; se acepta."_tr);
    } else if (!s.borde) {
        d.correcta.opcion = RECHAZAR;
        const int bit = GEO_primerBit(y);
        escribe(d.razon, "E1 AND E2 = %s, no 0000: los dos quedan fuera por el mismo lado (%s); se rechaza."_tr,
                codigoBinario(y).t, nombreBit(bit));
    } else {
        d.correcta.opcion = RECORTAR;
        escribe(d.razon, "E1 OR E2 = %s, no 0000, y E1 AND E2 = 0000: ni se acepta ni se rechaza; hay que recortar."_tr,
                codigoBinario(o).t);
    }
    if (s.borde) preguntasCorte(p, e, t, i);
    // The focus is the segment as it stood before this pass's cut, which is what the questions ask
    // about, not the one first entered.
    for (int k = primera; k < p.n; ++k) p.preguntas[k].foco = s.actual, p.preguntas[k].focoLinea = true;
}

// Records which exercise this is and its case as text, window first and then the segment as
// entered. Both strings end up as cells in the results file.
void datosRecorte(Practica& p, const Segmento& e, const Ventana& v) {
    escribe(p.ejercicio, "%s", EJERCICIO_RECORTE.codigo);
    escribe(p.datos, "%s %s", cuatro("ventana", v.xMin, v.yMin, v.xMax, v.yMax).c_str(),
            cuatro("segmento", e.x1, e.y1, e.x2, e.y2).c_str());
}

}  // namespace

Practica practicaRecorte(const Segmento& e, const TrazaRecorte& t) {
    Practica p{};
    datosRecorte(p, e, t.ventana);
    if (t.n == 0) return p;  // no number to reason with
    const PasoRecorte& primera = t.pasos[0];
    // The first pass has cut nothing yet, so its codes are those of the segment as entered.
    preguntaCodigo(p, "E1", e.x1, e.y1, primera.c1, t.ventana);
    preguntaCodigo(p, "E2", e.x2, e.y2, primera.c2, t.ventana);
    // A pass adds at most four questions, so the loop stops before one that might not fit whole.
    // Two cuts and an acceptance give 2 + 4 + 4 + 1 = 11 questions.
    for (int i = 0; i < t.n && p.n + 4 <= MAX_PREGUNTAS; ++i) preguntasPasada(p, e, t, i);
    ponConvenciones(p);
    return p;
}

// ------------------------------------------------------------------ its random case
namespace {

// Where the cases lie: what the view of 640 x 480 shows at its first place.
constexpr int ANCHO_ZONA = 520, ALTO_ZONA = 360;

// Runs the clipper on a copy, so the case keeps its own ends. More than one recorded pass means
// that at least one cut was made, even if the segment is rejected afterwards.
TipoCaso tipoDe(const Segmento& s, const Ventana& v) {
    Segmento r = s;
    TrazaRecorte t;
    GEO_recortaSegmento(r.x1, r.y1, r.x2, r.y2, v, &t);
    if (t.n > 1) return TipoCaso::recortar;
    return t.fin == FinRecorte::aceptado ? TipoCaso::aceptar : TipoCaso::rechazar;
}

}  // namespace

CasoRecorte casoRecorte(GeneradorCasos& g) {
    // The turn is cast straight to the kind, so it must stay between 0 and 2 and follow the order
    // of the enum.
    const TipoCaso quiero = static_cast<TipoCaso>(g.turno);
    // The turn moves on before the search, so the next call asks for the next kind however this
    // one ends.
    g.turno = (g.turno + 1) % 3;
    CasoRecorte c{quiero, {}, {}};
    for (int i = 0; i < INTENTOS_CASO; ++i) {
        // Window and segment are both drawn anew at each try, and the first pair of the wanted
        // kind is returned.
        c.ventana = ventanaCualquiera(g);
        c.segmento = {static_cast<float>(numeroEntre(g, 0, ANCHO_ZONA)),
                      static_cast<float>(numeroEntre(g, 0, ALTO_ZONA)),
                      static_cast<float>(numeroEntre(g, 0, ANCHO_ZONA)),
                      static_cast<float>(numeroEntre(g, 0, ALTO_ZONA))};
        if (tipoDe(c.segmento, c.ventana) == quiero) return c;
    }
    // Never reached with these ranges; a case worked by hand of the kind asked.
    c.ventana = {100, 50, 300, 200};
    // Against this window the first segment has codes 1000 and 0100, so it is cut. The second has
    // 0000 twice and is accepted. The third has 1010 and 0110, which share 0010, so it is
    // rejected.
    c.segmento = quiero == TipoCaso::recortar ? Segmento{0, 100, 400, 150}
                 : quiero == TipoCaso::aceptar ? Segmento{150, 100, 250, 150}
                                               : Segmento{0, 20, 400, 30};
    return c;
}

// The limits are not used: the case is drawn inside the fixed zone above.
ValoresFormulario valoresAlAzarRecorte(GeneradorCasos& g, const Limites&) {
    const CasoRecorte c = casoRecorte(g);
    return valoresDe(c.ventana, c.segmento);
}
