// The words of Liang-Barsky's steps and of the comparison with Cohen-Sutherland:
// every number the exact one rounded once to float, written as the panel writes
// its values.
#include <cmath>
#include <cstdio>

#include "exercises/liang.h"
#include "canvas/trazos.h"
#include "exercises/recorte.h"
#include "gui/gui.h"
#include "gui/traduce.h"

using racional::Racional;

namespace {

ValorPaso v(double x) { return valorPaso(x); }
ValorPaso c(double x) { return valorPaso(x, true); }
// Exact values go through numeroLiang, so they are rounded to float a single time before being
// written; v gives the full form and c the short one.
ValorPaso v(const Racional& r) { return valorLiang(r); }
ValorPaso c(const Racional& r) { return valorLiang(r, true); }

// An edge's line, its p and q as formulas, and the coordinates q is the difference of.
struct FormulaBorde {
    const char* linea;  // "x = xMin"
    const char* p;
    const char* q;
};
// The two minimum edges use the negated direction, so that p < 0 means entering and p > 0 leaving
// at all four. The default case is the yMax edge.
FormulaBorde formula(int borde) {
    switch (borde) {
        case IZQUIERDA: return {"x = xMin", "-dx", "x1 - xMin"};
        case DERECHA: return {"x = xMax", "dx", "xMax - x1"};
        case ARRIBA: return {"y = yMin", "-dy", "y1 - yMin"};
        default: return {"y = yMax", "dy", "yMax - y1"};
    }
}
float bordeDe(int borde, const Ventana& w) {
    switch (borde) {
        case IZQUIERDA: return w.xMin;
        case DERECHA: return w.xMax;
        case ARRIBA: return w.yMin;
        default: return w.yMax;
    }
}
// The two terms of q: x1 - xMin, xMax - x1, and the same in y.
void terminosQ(int borde, const TrazaLiangBarsky& t, double& a, double& b) {
    const double e = bordeDe(borde, t.ventana);
    // Edge constants are bits: the mask picks x for the two vertical edges and y for the
    // horizontal ones.
    const double x = borde & (IZQUIERDA | DERECHA) ? t.entrada.x1 : t.entrada.y1;
    // Minimum edges subtract the edge from E1 and maximum edges E1 from the edge, so q is negative
    // just when E1 lies outside. With x1 = 50 and a window from 100 to 400, the left edge gives 50
    // - 100 = -50 and the right one 400 - 50 = 350.
    const bool desdeExtremo = borde == IZQUIERDA || borde == ARRIBA;
    a = desdeExtremo ? x : e;
    b = desdeExtremo ? e : x;
}

// The interval before edge i.
void antesDe(const TrazaLiangBarsky& t, int i, Racional& tE, Racional& tS) {
    // Each entry in bordes keeps the interval as it stood after its edge, so the one before edge i
    // is its predecessor's, and the first edge starts from [0, 1].
    tE = i > 0 ? t.bordes[i - 1].tEntrada : racional::deEntero(0);
    tS = i > 0 ? t.bordes[i - 1].tSalida : racional::deEntero(1);
}

// Compares r with the interval before the edge, then closes with the one after it. For x from 50
// to 450 and xMin = 100, p = -400 and q = -50 give r = 0.125, which raises t-entrada from 0. The
// reason must stay the first paragraph added: the practice picks it by its position, right after
// the edge's numbers and its ratio.
void efecto(TextoPaso& t, const TrazaLiangBarsky& tr, int i) {
    const BordeLiang& b = tr.bordes[i];
    Racional tE, tS;
    antesDe(tr, i, tE, tS);
    const bool entra = racional::compara(b.p, racional::deEntero(0)) < 0;
    switch (b.efecto) {
        case EfectoBorde::subeEntrada:
            anadeParrafo(t, "p < 0: el segmento entra por este borde. r = %s > t-entrada = %s: t-entrada sube a %s."_tr,
                    c(b.r).t, c(tE).t, c(b.r).t);
            break;
        case EfectoBorde::bajaSalida:
            anadeParrafo(t, "p > 0: el segmento sale por este borde. r = %s < t-salida = %s: t-salida baja a %s."_tr,
                    c(b.r).t, c(tS).t, c(b.r).t);
            break;
        case EfectoBorde::rechaza:
            anadeParrafo(t, "p = 0 y q < 0: el segmento es paralelo a este borde y queda entero fuera, por ese lado. Se rechaza en seguida."_tr);
            // Returns rather than breaks, so a rejected edge shows no interval.
            return;
        case EfectoBorde::nada:
            // The parallel case has to be asked first: p = 0 also leaves entra false and would be
            // told as an edge the segment leaves by.
            if (!b.conRazon)
                anadeParrafo(t, "p = 0 y q ≥ 0: el segmento es paralelo a este borde, de su lado de dentro; no cambia nada."_tr);
            else if (entra)
                anadeParrafo(t, "p < 0: el segmento entra por este borde, pero r = %s ≤ t-entrada = %s: no cambia nada."_tr,
                        c(b.r).t, c(tE).t);
            else
                anadeParrafo(t, "p > 0: el segmento sale por este borde, pero r = %s ≥ t-salida = %s: no cambia nada."_tr,
                        c(b.r).t, c(tS).t);
            break;
    }
    anadeParrafo(t, "Intervalo: [t-entrada, t-salida] = [%s, %s]."_tr, v(b.tEntrada).t, v(b.tSalida).t);
}

// Paragraph order matters to the practice: the edge's numbers, then the ratio if there is one,
// then the effect. It looks the ratio up by its opening "r = " and the effect by index 2, or 1
// without a ratio.
void borde(TextoPaso& t, const TrazaLiangBarsky& tr, int i) {
    const BordeLiang& b = tr.bordes[i];
    const FormulaBorde f = formula(b.borde);
    double qa, qb;
    terminosQ(b.borde, tr, qa, qb);
    anadeParrafo(t, "Borde %s = %s (%s): p = %s = %s; q = %s = %s - %s = %s."_tr, f.linea,
            c(bordeDe(b.borde, tr.ventana)).t, nombreBit(b.borde), f.p, c(b.p).t, f.q, c(qa).t, c(qb).t, c(b.q).t);
    if (b.conRazon)
        anadeParrafo(t, "r = q / p = %s / %s = %s; P(r) = (%s, %s)."_tr, c(b.q).t, c(b.p).t, v(b.r).t, v(b.px).t,
                v(b.py).t);
    efecto(t, tr, i);
}

// Needs at least one edge, which pasoLiangBarsky ensures by giving this stage only when n > 0. The
// verdict is read from fin, not compared again here. Equal values accept: the segment then touches
// the window at a single t. The practice quotes the first paragraph as its reason.
void prueba(TextoPaso& t, const TrazaLiangBarsky& tr) {
    const BordeLiang& b = tr.bordes[tr.n - 1];
    if (tr.fin == FinRecorte::aceptado)
        anadeParrafo(t, "t-entrada = %s ≤ t-salida = %s: queda un tramo dentro de la ventana; se acepta."_tr,
                v(b.tEntrada).t, v(b.tSalida).t);
    else
        anadeParrafo(t, "t-entrada = %s > t-salida = %s: el segmento sale de la ventana antes de entrar; se rechaza."_tr,
                v(b.tEntrada).t, v(b.tSalida).t);
}

// An end that was not computed keeps its original t, which is k - 1: 0 for E1 and 1 for E2.
void extremo(TextoPaso& t, int k, bool calculado, const char* nombreT, float x, float y) {
    if (calculado)
        anadeParrafo(t, "E%d = P(%s) = (%s, %s)."_tr, k, nombreT, v(x).t, v(y).t);
    else
        anadeParrafo(t, "%s = %d: E%d se queda donde estaba, (%s, %s)."_tr, nombreT, k - 1, k, v(x).t, v(y).t);
}

void extremos(TextoPaso& t, const TrazaLiangBarsky& tr) {
    const BordeLiang& b = tr.bordes[tr.n - 1];
    const Segmento& s = tr.recortado;
    // An end counts as computed when its t has left 0 or 1. The comparison is between exact
    // values, so even a shift too small to show in the written number counts.
    extremo(t, 1, racional::compara(b.tEntrada, racional::deEntero(0)) > 0, "t-entrada"_tr, s.x1, s.y1);
    extremo(t, 2, racional::compara(b.tSalida, racional::deEntero(1)) < 0, "t-salida"_tr, s.x2, s.y2);
    anadeParrafo(t, "Se acepta el segmento de (%s, %s) a (%s, %s)."_tr, v(s.x1).t, v(s.y1).t, v(s.x2).t, v(s.y2).t);
    anadeParrafo(t, "Cortes calculados: %d."_tr, tr.cortes);
}

}  // namespace

// Rounding can overflow: ends at x = -3e38 and 3e38 give dx = 6e38, beyond the largest float
// (about 3.4e38), so the double approximation is returned instead of infinity.
double numeroLiang(const Racional& r) {
    const float f = GEO_redondeaFloat(r);
    return std::isinf(f) ? racional::aproximado(r) : f;
}

ValorPaso valorLiang(const Racional& r, bool corto) { return valorPaso(numeroLiang(r), corto); }

// Two opening steps, one per edge taken, then the test and the ends where they apply. Four edges
// and an accepted segment make 2 + 4 + 1 + 1 = 8 steps; rejected by the test, 7; rejected at once
// by the second edge, 4.
int pasosLiangBarsky(const TrazaLiangBarsky& t) {
    if (t.n == 0) return 2;
    const bool enSeguida = t.bordes[t.n - 1].efecto == EfectoBorde::rechaza;
    return 2 + t.n + (enSeguida ? 0 : 1) + (t.fin == FinRecorte::aceptado ? 1 : 0);
}

// Clamps the step into range, then maps it; the texts, the listing and the canvas all rely on this
// one mapping. With four edges, steps 2 to 5 are the edges, 6 the test and 7 the ends. These last
// two carry the last edge's index, from which the canvas takes the final interval.
PasoLiang pasoLiangBarsky(const TrazaLiangBarsky& t, int paso) {
    const int n = pasosLiangBarsky(t);
    paso = paso < 0 ? 0 : (paso >= n ? n - 1 : paso);
    // Comes before the n == 0 test because a refused clip has a step 0 as well.
    if (paso == 0) return {EtapaLiang::antes, 0};
    if (t.n == 0) return {EtapaLiang::rehusado, 0};
    if (paso == 1) return {EtapaLiang::direccion, 0};
    if (paso - 2 < t.n) return {EtapaLiang::borde, paso - 2};
    return {paso - 2 == t.n ? EtapaLiang::prueba : EtapaLiang::extremos, t.n - 1};
}

TextoPaso textoPasoLiangBarsky(const Segmento& e, const TrazaLiangBarsky& tr, int paso) {
    const PasoLiang p = pasoLiangBarsky(tr, paso);
    if (p.etapa == EtapaLiang::antes) {
        TextoPaso t = textoTitulado("Antes del recorte"_tr);
        anadeParrafo(t, "Como se ha introducido: el segmento en rojo, la ventana en verde."_tr);
        anadeParrafo(t, "Liang-Barsky recorre el segmento como P(t) = E1 + t · (E2 - E1): t = 0 en E1, t = 1 en E2. Busca el tramo de t que queda dentro de la ventana."_tr);
        anadeParrafo(t, "E1 = (%s, %s), E2 = (%s, %s)", v(e.x1).t, v(e.y1).t, v(e.x2).t, v(e.y2).t);
        return t;
    }
    TextoPaso t{};
    // Step 0 has its own title and is left out of the count: 8 steps are numbered 1 to 7.
    std::snprintf(t.titulo, sizeof t.titulo, "Paso %d de %d"_tr, paso < 1 ? 1 : paso, pasosLiangBarsky(tr) - 1);
    switch (p.etapa) {
        case EtapaLiang::rehusado:
            anadeParrafo(t, "Una coordenada no es un número finito (infinito o NaN): no se recorta."_tr);
            break;
        case EtapaLiang::direccion:
            anadeParrafo(t, "Dirección: dx = x2 - x1 = %s - %s = %s; dy = y2 - y1 = %s - %s = %s."_tr, c(e.x2).t,
                    c(e.x1).t, v(tr.dx).t, c(e.y2).t, c(e.y1).t, v(tr.dy).t);
            anadeParrafo(t, "El intervalo empieza entero: [t-entrada, t-salida] = [0, 1], en la recta de t junto a la ventana."_tr);
            anadeParrafo(t, "Cada borde da p y q, y r = q / p, el t en que la recta lo cruza."_tr);
            anadeParrafo(t, "p < 0: por ahí entra, y r puede subir t-entrada; p > 0: por ahí sale, y r puede bajar t-salida; p = 0: es paralelo, y si q < 0 queda fuera entero."_tr);
            break;
        case EtapaLiang::borde: borde(t, tr, p.borde); break;
        case EtapaLiang::prueba: prueba(t, tr); break;
        default: extremos(t, tr); break;
    }
    return t;
}

// ------------------------------------------------------------------ the comparison

namespace {

const char* efectoCorto(EfectoBorde e) {
    switch (e) {
        case EfectoBorde::subeEntrada: return "sube t-entrada"_tr;
        case EfectoBorde::bajaSalida: return "baja t-salida"_tr;
        case EfectoBorde::rechaza: return "rechaza"_tr;
        default: return "nada"_tr;
    }
}

// The segment is read only when accepted, so callers may pass whatever they have for a rejected or
// refused clip.
void finales(TextoPaso& t, bool aceptado, int cortes, const Segmento& s) {
    anadeParrafo(t, "Cortes calculados: %d."_tr, cortes);
    if (aceptado)
        anadeParrafo(t, "Extremos: (%s, %s) y (%s, %s)."_tr, v(s.x1).t, v(s.y1).t, v(s.x2).t, v(s.y2).t);
    else
        anadeParrafo(t, "%s", "Rechazado: nada queda dentro."_tr);
}

}  // namespace

TextoPaso textoComparacionCohen(const TrazaRecorte& tr) {
    TextoPaso t = textoTitulado("Cohen-Sutherland");
    // Stops two paragraphs short of the limit, the room finales needs for the cuts and the
    // outcome.
    for (int i = 0; i < tr.n && t.n < MAX_PARRAFOS - 2; ++i) {
        const PasoRecorte& p = tr.pasos[i];
        // A step with an edge moved an end onto it, and the line gives the edge's coordinate and
        // the new point; one without an edge is where the clip was decided, so it prints the
        // verdict.
        if (p.borde)
            anadeParrafo(t, "%d: %s %s: E%d al borde %s = %s, (%s, %s)."_tr, i + 1, codigoBinario(p.c1).t,
                    codigoBinario(p.c2).t, p.extremo, p.borde & (IZQUIERDA | DERECHA) ? "x" : "y",
                    c(p.borde & (IZQUIERDA | DERECHA) ? p.x : p.y).t, c(p.x).t, c(p.y).t);
        else
            anadeParrafo(t, "%d: %s %s, %s.", i + 1, codigoBinario(p.c1).t, codigoBinario(p.c2).t,
                    tr.fin == FinRecorte::aceptado ? "se acepta"_tr : "se rechaza"_tr);
    }
    if (tr.n == 0) anadeParrafo(t, "%s", "Coordenada no válida (NaN): no se recorta."_tr);
    // An empty trace falls back to index 0 instead of -1.
    const PasoRecorte& u = tr.pasos[tr.n > 0 ? tr.n - 1 : 0];
    finales(t, tr.fin == FinRecorte::aceptado, GEO_cortesCohenSutherland(tr), u.actual);
    return t;
}

TextoPaso textoComparacionLiang(const TrazaLiangBarsky& tr) {
    TextoPaso t = textoTitulado("Liang-Barsky");
    // Returns early because the code below reads bordes[n - 1], which an empty trace does not
    // have.
    if (tr.n == 0) {
        anadeParrafo(t, "%s", "Una coordenada no es un número finito (infinito o NaN): no se recorta."_tr);
        finales(t, false, 0, tr.entrada);
        return t;
    }
    anadeParrafo(t, "dx = %s, dy = %s.", c(tr.dx).t, c(tr.dy).t);
    for (int i = 0; i < tr.n; ++i) {
        const BordeLiang& b = tr.bordes[i];
        if (b.conRazon)
            anadeParrafo(t, "%s: r = %s, %s.", nombreBit(b.borde), c(b.r).t, efectoCorto(b.efecto));
        else
            anadeParrafo(t, "%s: p = 0, %s.", nombreBit(b.borde), efectoCorto(b.efecto));
    }
    const BordeLiang& u = tr.bordes[tr.n - 1];
    // An edge that rejects at once leaves no test to show, just as pasosLiangBarsky counts no step
    // for it.
    if (u.efecto != EfectoBorde::rechaza)
        anadeParrafo(t, "[%s, %s]: %s.", c(u.tEntrada).t, c(u.tSalida).t,
                tr.fin == FinRecorte::aceptado ? "se acepta"_tr : "se rechaza"_tr);
    finales(t, tr.fin == FinRecorte::aceptado, tr.cortes, tr.recortado);
    return t;
}
