// The polygon clipping's questions, read from the same trace its steps are drawn
// from: per stage, the case of its first edge, its first crossing that can be
// keyed exactly, and its output's count.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "exercises/poligono.h"
#include "canvas/trazos.h"
#include "gui/gui.h"
#include "exercises/preguntas.h"
#include "exercises/resultados.h"
#include "gui/traduce.h"

namespace {

// Turns the trace of one clip into questions, each with its key and its reason. practicaPoligono
// goes through the stages in order; for each it asks the case of the first edge, then the first
// crossing that has an exact key, if there is one, then the output's count. Each question is tied
// to the step that answers it, which pasoDe looks up, and the first two kinds copy their reason
// out of that step's text, so the wording there and the search here must agree. The values in this
// table are those of CasoArista, so the right option is the trace's own case.
const Opcion CASOS[] = {{"dentro->dentro"_437, static_cast<int>(CasoArista::dentroDentro)},
                        {"dentro->fuera"_437, static_cast<int>(CasoArista::dentroFuera)},
                        {"fuera->fuera"_437, static_cast<int>(CasoArista::fueraFuera)},
                        {"fuera->dentro"_437, static_cast<int>(CasoArista::fueraDentro)}};

// A text into a field, formatted (a text without arguments as it is).
template <std::size_t N, class... Valores>
void pon(char (&destino)[N], const char* formato, Valores... v) {
    if constexpr (sizeof...(Valores) == 0) std::snprintf(destino, N, "%s", formato);
    else std::snprintf(destino, N, formato, v...);
}

ValorPaso v(double x) { return preguntas::c(x); }

Pregunta& pregunta(Practica& p, TipoPregunta tipo, int paso, const Segmento& foco, bool linea) {
    Pregunta& q = preguntas::nueva(p, tipo, paso);
    q.foco = foco;
    q.focoLinea = linea;
    return q;
}

// The steps of a stage: its input's, its first edges', its output's.
int pasoDe(const TrazaPoligono& t, int etapa, TipoPasoPoligono tipo, int arista) {
    // Steps go up, so the first one whose hasta lies past the edge holds it: for the fifth edge
    // (arista = 4) the step 0 to 3 is passed over and the one starting at 3 is taken.
    for (int k = 0, n = pasosPoligono(t); k < n; ++k) {
        const PasoPoligono p = ubicaPasoPoligono(t, k);
        if (p.tipo == tipo && p.etapa == etapa && (tipo != TipoPasoPoligono::aristas || arista < p.hasta))
            return k;
    }
    return -1;
}

Segmento aristaDe(const EtapaPoligono& e, int i) {
    // The last edge goes back to vertex 0. The list must not be empty, or the % would divide by
    // zero; practicaPoligono stops before such a stage.
    const VerticePoligono &s = e.entrada[i], &f = e.entrada[(i + 1) % e.entrada.size()];
    return {s.x, s.y, f.x, f.y};
}

void preguntaCaso(Practica& p, const TrazaPoligono& t, int k) {
    const EtapaPoligono& e = t.etapa[k];
    const Segmento s = aristaDe(e, 0);
    Pregunta& q = pregunta(p, TipoPregunta::caso, pasoDe(t, k, TipoPasoPoligono::aristas, 0), s, true);
    pon(q.enunciado, "Etapa %d (%s): ¿qué caso es la arista A1, de (%s, %s) a (%s, %s)?"_tr, k + 1,
        nombreLado(e.lado), v(s.x1).t, v(s.y1).t, v(s.x2).t, v(s.y2).t);
    pon(q.clave, "etapa %d: caso de A1"_tr, k + 1);
    for (std::size_t i = 0; i < std::size(CASOS); ++i) q.opciones[i] = {GUI_traduce(CASOS[i].nombre), CASOS[i].valor};
    q.numOpciones = static_cast<int>(std::size(CASOS));
    q.correcta.opcion = static_cast<int>(e.aristas[0].caso);
    // An empty drawing will do, since only step 0's text reads it. A1 opens the stage's first step
    // of edges, so its case is paragraph 0.
    const TextoPaso paso = textoPasoPoligono({}, t, q.paso);
    pon(q.razon, "%s", paso.parrafos[0]);
}

// Whether the vertex the list shows is its exact value: the key is then the
// formula on the shown numbers.
bool exacto(const VerticeExacto& x, const VerticePoligono& r) {
    // Widening a float to double loses nothing, so the true coordinate is compared with the shown
    // one: 0.5 passes, 1/3 does not.
    return racional::compara(x.x, racional::deDouble(r.x)) == 0 &&
           racional::compara(x.y, racional::deDouble(r.y)) == 0;
}

// a + (b - m)(c - d)/(e - f) as the key writes it: w + (x - m)(a - b)/(c - d).
ClaveExacta formula(float a, float b, float m, float c, float d, float e, float f) { return {a, b, m, c, d, e, f}; }
ClaveExacta simple(float w) { return preguntas::valorSimple(w); }

bool preguntaCorte(Practica& p, const TrazaPoligono& t, int k, int i) {
    const EtapaPoligono& e = t.etapa[k];
    const int m = static_cast<int>(e.entrada.size()), j = (i + 1) % m;
    // Tested before a question is added: on false p is as it was, and the caller can try the next
    // edge.
    if (!e.aristas[i].corta || !exacto(e.entradaExacta[i], e.entrada[i]) ||
        !exacto(e.entradaExacta[j], e.entrada[j]))
        return false;
    const Segmento s = aristaDe(e, i);
    Pregunta& q = pregunta(p, TipoPregunta::punto, pasoDe(t, k, TipoPasoPoligono::aristas, i), s, true);
    pon(q.enunciado, "Etapa %d (%s): ¿dónde corta la arista A%d el borde? Escribe x e Intro, y e Intro."_tr, k + 1,
        nombreLado(e.lado), i + 1);
    pon(q.clave, "etapa %d: corte de A%d"_tr, k + 1, i + 1);
    const VerticePoligono c = e.aristas[i].corte;
    q.correcta.x = c.x;
    q.correcta.y = c.y;
    const bool vertical = e.lado == LadoVentana::izquierda || e.lado == LadoVentana::derecha;
    // The border gives one coordinate and the formula the other. From (0, 0) to (10, 20) with a
    // vertical border at 5: x = 5, y = 0 + (5 - 0)(20 - 0)/(10 - 0) = 10.
    q.exacta[0] = vertical ? simple(e.borde) : formula(s.x1, e.borde, s.y1, s.x2, s.x1, s.y2, s.y1);
    q.exacta[1] = vertical ? formula(s.y1, e.borde, s.x1, s.y2, s.y1, s.x2, s.x1) : simple(e.borde);
    const TextoPaso paso = textoPasoPoligono({}, t, q.paso);
    // The reason is the formula's paragraph, known by its first four characters and by the one
    // before it opening with this edge's label. The comma in the label keeps A1 from matching A10.
    for (int n = 0; n < paso.n; ++n)
        if (std::strncmp(paso.parrafos[n], vertical ? "y = " : "x = ", 4) == 0 && n > 0 &&
            std::strstr(paso.parrafos[n - 1], ("A" + std::to_string(i + 1) + ",").c_str()) == paso.parrafos[n - 1])
            pon(q.razon, "%s", paso.parrafos[n]);
    return true;
}

void preguntaCuenta(Practica& p, const TrazaPoligono& t, int k) {
    const EtapaPoligono& e = t.etapa[k];
    const Ventana& w = t.ventana;
    Pregunta& q = pregunta(p, TipoPregunta::cuenta, pasoDe(t, k, TipoPasoPoligono::salida, 0),
                           {w.xMin, w.yMin, w.xMax, w.yMax}, false);
    pon(q.enunciado, "Etapa %d (%s): ¿cuántos vértices tiene la salida? Escribe el número e Intro."_tr, k + 1,
        nombreLado(e.lado));
    pon(q.clave, "etapa %d: vértices"_tr, k + 1);
    const int n = static_cast<int>(e.salida.size());
    q.correcta.opcion = n;
    q.correcta.x = n;
    pon(q.razon, GUI_traduceN("La salida tiene %d vértice: lo que añade cada arista, sumado.",
                              "La salida tiene %d vértices: lo que añade cada arista, sumado.",
                              static_cast<unsigned long long>(n)),
        n);
}

}  // namespace

Practica practicaPoligono(const Dibujo& d, const TrazaPoligono& t) {
    Practica p{};
    pon(p.ejercicio, "%s", "poligono");
    const Ventana& w = t.ventana;
    pon(p.datos, "ventana %s %s %s %s puntos %d", numeroPlano(w.xMin).c_str(), numeroPlano(w.yMin).c_str(),
        numeroPlano(w.xMax).c_str(), numeroPlano(w.yMax).c_str(), static_cast<int>(d.n));
    if (t.fin != FinPoligono::recortado) return p;  // no stage to ask about
    // A stage adds up to three questions, so room for three is asked for first and no stage is
    // left half asked.
    for (int k = 0; k < t.etapas && p.n + 3 <= MAX_PREGUNTAS; ++k) {
        const EtapaPoligono& e = t.etapa[k];
        if (e.entrada.empty()) break;  // nothing left to clip
        preguntaCaso(p, t, k);
        for (int i = 0; i < static_cast<int>(e.aristas.size()) && !preguntaCorte(p, t, k, i); ++i) {
        }
        preguntaCuenta(p, t, k);
    }
    preguntas::ponConvenciones(p);
    return p;
}
