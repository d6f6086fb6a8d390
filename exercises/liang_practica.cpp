// Liang-Barsky's practice: its questions, right answers and reasons from the trace
// its steps are drawn from; every number typed is graded against the exact key,
// written with the float inputs.
#include <cmath>
#include <cstdio>
#include <string>

#include "exercises/liang.h"
#include "canvas/trazos.h"
#include "exercises/recorte.h"
#include "gui/gui.h"
#include "exercises/preguntas.h"
#include "exercises/resultados.h"
#include "gui/traduce.h"

using racional::Racional;
using namespace preguntas;

namespace {

using preguntas::c;
ValorPaso c(const Racional& r) { return valorLiang(r, true); }

// The choices' values: the decision's are the codes the results file has for
// accept and reject; the effects' are EfectoBorde's.
const Opcion DECISIONES[] = {{"Aceptar"_437, 0}, {"Rechazar"_437, 1}};
const Opcion EFECTOS[] = {{"sube t-entrada"_437, static_cast<int>(EfectoBorde::subeEntrada)},
                          {"baja t-salida"_437, static_cast<int>(EfectoBorde::bajaSalida)},
                          {"nada"_437, static_cast<int>(EfectoBorde::nada)},
                          {"rechaza"_437, static_cast<int>(EfectoBorde::rechaza)}};

// Every question is about the segment's line.
Pregunta& nueva(Practica& p, TipoPregunta tipo, int paso, const Segmento& foco) {
    Pregunta& q = preguntas::nueva(p, tipo, paso);
    q.foco = foco;
    q.focoLinea = true;
    return q;
}

// r = q / p as an exact key, (a - b) / (c - d) of the float inputs: -dx = x1 - x2,
// dx = x2 - x1, the same in y.
ClaveExacta razonExacta(int borde, const Segmento& s, const Ventana& w) {
    switch (borde) {
        case IZQUIERDA: return {0, 1, 0, s.x1, w.xMin, s.x1, s.x2};
        case DERECHA: return {0, 1, 0, w.xMax, s.x1, s.x2, s.x1};
        case ARRIBA: return {0, 1, 0, s.y1, w.yMin, s.y1, s.y2};
        default: return {0, 1, 0, w.yMax, s.y1, s.y2, s.y1};
    }
}

// A coordinate of P(r): a1 + (a2 - a1) r.
ClaveExacta coordenadaExacta(ClaveExacta r, float a1, float a2) {
    r.w = a1, r.x = a2, r.m = a1;
    return r;
}

// The edge's line, as the steps write it.
const char* lineaBorde(int borde) {
    switch (borde) {
        case IZQUIERDA: return "x = xMin";
        case DERECHA: return "x = xMax";
        case ARRIBA: return "y = yMin";
        default: return "y = yMax";
    }
}

void preguntasBorde(Practica& p, const Segmento& e, const TrazaLiangBarsky& t, int i) {
    const BordeLiang& b = t.bordes[i];
    const int paso = 2 + i;
    const TextoPaso texto = textoPasoLiangBarsky(e, t, paso);
    // A ratio beyond the floats' range cannot be typed: it is not asked for.
    if (b.conRazon && std::isfinite(GEO_redondeaFloat(b.r))) {
        Pregunta& r = nueva(p, TipoPregunta::razon, paso, e);
        escribe(r.enunciado, "Borde %s (%s): p = %s, q = %s. ¿Cuánto vale r = q / p? Escríbelo e Intro."_tr,
                lineaBorde(b.borde), nombreBit(b.borde), c(b.p).t, c(b.q).t);
        escribe(r.clave, "borde %s: r"_tr, nombreBit(b.borde));
        r.exacta[0] = razonExacta(b.borde, e, t.ventana);
        r.correcta.x = numeroLiang(b.r);
        escribe(r.razon, "%s", parrafoQueEmpieza(texto, "r = ").c_str());
    }
    Pregunta& f = nueva(p, TipoPregunta::efecto, paso, e);
    escribe(f.enunciado, "Borde %s (%s): p = %s, q = %s. ¿Qué hace con el intervalo [t-entrada, t-salida]?"_tr,
            lineaBorde(b.borde), nombreBit(b.borde), c(b.p).t, c(b.q).t);
    escribe(f.clave, "borde %s: efecto"_tr, nombreBit(b.borde));
    ponOpciones(f, EFECTOS);
    f.correcta.opcion = static_cast<int>(b.efecto);
    // The paragraph after the edge's numbers and its ratio says why.
    escribe(f.razon, "%s", texto.parrafos[b.conRazon ? 2 : 1]);
}

void preguntaDecision(Practica& p, const Segmento& e, const TrazaLiangBarsky& t) {
    Pregunta& d = nueva(p, TipoPregunta::decision, 2 + t.n, e);
    const BordeLiang& u = t.bordes[t.n - 1];
    escribe(d.enunciado, "[t-entrada, t-salida] = [%s, %s]. ¿Qué se hace?"_tr, c(u.tEntrada).t, c(u.tSalida).t);
    escribe(d.clave, "%s", "aceptar o rechazar"_tr);
    ponOpciones(d, DECISIONES);
    d.correcta.opcion = t.fin == FinRecorte::aceptado ? 0 : 1;
    escribe(d.razon, "%s", textoPasoLiangBarsky(e, t, 2 + t.n).parrafos[0]);
}

// The end computed from the last edge that moved t (its effect), if one did.
void preguntaExtremo(Practica& p, const Segmento& e, const TrazaLiangBarsky& t, int k, EfectoBorde mueve) {
    int i = t.n - 1;
    while (i >= 0 && t.bordes[i].efecto != mueve) --i;
    if (i < 0) return;
    const BordeLiang& b = t.bordes[i];
    Pregunta& q = nueva(p, TipoPregunta::punto, 3 + t.n, e);
    const char* nombreT = k == 1 ? "t-entrada"_tr : "t-salida"_tr;
    escribe(q.enunciado, "¿Dónde queda E%d = P(%s), con %s = %s? Escribe x e Intro, y e Intro."_tr, k, nombreT,
            nombreT, c(b.r).t);
    escribe(q.clave, "E%d recortado"_tr, k);
    const ClaveExacta r = razonExacta(b.borde, e, t.ventana);
    q.exacta[0] = coordenadaExacta(r, e.x1, e.x2);
    q.exacta[1] = coordenadaExacta(r, e.y1, e.y2);
    const Segmento& s = t.recortado;
    q.correcta.x = k == 1 ? s.x1 : s.x2;
    q.correcta.y = k == 1 ? s.y1 : s.y2;
    escribe(q.razon, "P(%s) = E1 + %s · (dx, dy) = (%s + %s · %s, %s + %s · %s) = (%s, %s)."_tr, nombreT, nombreT,
            c(e.x1).t, c(b.r).t, c(t.dx).t, c(e.y1).t, c(b.r).t, c(t.dy).t, c(q.correcta.x).t, c(q.correcta.y).t);
}

}  // namespace

Practica practicaLiangBarsky(const Segmento& e, const TrazaLiangBarsky& t) {
    Practica p{};
    escribe(p.ejercicio, "%s", "liang_barsky");
    const Ventana& v = t.ventana;
    escribe(p.datos, "ventana %s %s %s %s segmento %s %s %s %s", numeroPlano(v.xMin).c_str(),
            numeroPlano(v.yMin).c_str(), numeroPlano(v.xMax).c_str(), numeroPlano(v.yMax).c_str(),
            numeroPlano(e.x1).c_str(), numeroPlano(e.y1).c_str(), numeroPlano(e.x2).c_str(),
            numeroPlano(e.y2).c_str());
    if (t.n == 0) return p;  // no number to reason with
    for (int i = 0; i < t.n; ++i) preguntasBorde(p, e, t, i);
    if (t.bordes[t.n - 1].efecto != EfectoBorde::rechaza) preguntaDecision(p, e, t);
    if (t.fin == FinRecorte::aceptado) {
        preguntaExtremo(p, e, t, 1, EfectoBorde::subeEntrada);
        preguntaExtremo(p, e, t, 2, EfectoBorde::bajaSalida);
    }
    preguntas::ponConvenciones(p);
    return p;
}
