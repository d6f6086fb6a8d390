// The words of the polygon clipping's steps, its listing and its form: what each
// stage takes, what each edge adds, where it crosses, with every number put in.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "exercises/poligono.h"
#include "exercises/vision.h"
#include "canvas/trazos.h"
#include "gui/gui.h"
#include "gui/traduce.h"

namespace {

// ------------------------------------------------------------------ paragraphs

// Appends one paragraph, formatted (a text without arguments as it is).
template <class... Valores>
void anadeParrafo(TextoPaso& t, const char* formato, Valores... v) {
    // Once the panel is full, further paragraphs are dropped without notice, so what matters most
    // has to be added first. A paragraph that is too long is cut at LARGO_PARRAFO.
    if (t.n >= MAX_PARRAFOS) return;
    if constexpr (sizeof...(Valores) == 0) std::snprintf(t.parrafos[t.n++], LARGO_PARRAFO, "%s", formato);
    else std::snprintf(t.parrafos[t.n++], LARGO_PARRAFO, formato, v...);
}

TextoPaso pasoDe(int k, int n) {
    TextoPaso t{};
    std::snprintf(t.titulo, sizeof t.titulo, "Paso %d de %d"_tr, k, n);
    return t;
}

// Returned by value: the text in .t lives until the end of the full expression, long enough for
// the snprintf or anadeParrafo call it is written in, but a pointer to it must not be kept.
ValorPaso corto(double x) { return valorPaso(x, true); }

// "(x, y)" in the panel's short numbers.
struct TextoPunto {
    // Wrapped in a struct so that punto can return the text by value, and several points can go
    // into one paragraph without sharing a buffer.
    char t[56];
};
TextoPunto punto(const VerticePoligono& p) {
    TextoPunto r{};
    std::snprintf(r.t, sizeof r.t, "(%s, %s)", corto(p.x).t, corto(p.y).t);
    return r;
}

// "rotulo (n): (x, y) (x, y) ...", as many vertices as the paragraph holds, then
// how many more there are.
void lista(TextoPaso& t, const char* rotulo, const std::vector<VerticePoligono>& v) {
    if (t.n >= MAX_PARRAFOS) return;
    char* p = t.parrafos[t.n++];
    const int n = static_cast<int>(v.size());
    // largo is the offset where the next piece goes. snprintf returns the length the whole text
    // needs, even when it cuts it, so the label has to be short enough to fit.
    int largo = std::snprintf(p, LARGO_PARRAFO, "%s (%d):", rotulo, n);
    if (n == 0) std::snprintf(p + largo, LARGO_PARRAFO - largo, " %s", "ninguno"_tr);
    char resto[40];
    for (int i = 0; i < n; ++i) {
        const TextoPunto q = punto(v[i]);
        std::snprintf(resto, sizeof resto, " y %d más"_tr, n - i);
        // Room for this vertex and, unless it is the last, for saying how many follow
        // it: the room kept at each vertex holds the count when the next one does not fit.
        const int reserva = i + 1 < n ? static_cast<int>(std::strlen(resto)) : 0;
        // The 1 is for the terminator; the one added in the test below is for the space before the
        // point. With 30 characters left and 8 reserved for the count, cabe is 22 and a point of
        // up to 21 characters fits.
        const int cabe = LARGO_PARRAFO - 1 - largo - reserva;
        if (static_cast<int>(std::strlen(q.t)) + 1 > cabe) {
            std::snprintf(p + largo, LARGO_PARRAFO - largo, "%s", resto);
            return;
        }
        largo += std::snprintf(p + largo, LARGO_PARRAFO - largo, " %s", q.t);
    }
}

const char* ejeDe(LadoVentana l) { return l == LadoVentana::izquierda || l == LadoVentana::derecha ? "x" : "y"; }
// CP437's ≥ and ≤: signs, no words to translate.
const char* dentroSi(LadoVentana l) { return l == LadoVentana::izquierda || l == LadoVentana::arriba ? "\xF2" : "\xF3"; }

int aristasPasos(const EtapaPoligono& e) {
    // Rounded up: 7 edges take (7 + 2) / 3 = 3 steps, the last with a single edge. No edges give 0
    // steps, so a step of edges has at least one to show.
    const int m = static_cast<int>(e.aristas.size());
    return (m + ARISTAS_POR_PASO - 1) / ARISTAS_POR_PASO;
}
// The stage's steps: its input, its edges and, once it ended, its output.
int pasosEtapa(const TrazaPoligono& t, int k) {
    // A stage followed by another has ended; the last one has only if the whole clip did. When a
    // clip stops in its second stage, the first still shows its output and the second does not.
    const bool terminada = k + 1 < t.etapas || t.fin == FinPoligono::recortado;
    return 1 + aristasPasos(t.etapa[k]) + (terminada ? 1 : 0);
}

// ------------------------------------------------------------------ an edge


// The crossing's formula, on the edge's ends as shown.
void formula(TextoPaso& t, const EtapaPoligono& e, const VerticePoligono& s, const VerticePoligono& f,
             const VerticePoligono& c) {
    // The ends and the border are put in short form, but the result is the trace's crossing and is
    // not worked out again from the shortened numbers. From (0, 0) to (10, 20) with x = 5 it reads
    // y = 0 + (20 - 0) · (5 - 0) / (10 - 0) = 10.
    const ValorPaso b = corto(e.borde);
    if (e.lado == LadoVentana::izquierda || e.lado == LadoVentana::derecha)
        anadeParrafo(t, "y = %s + (%s - %s) · (%s - %s) / (%s - %s) = %s"_tr, corto(s.y).t, corto(f.y).t,
                     corto(s.y).t, b.t, corto(s.x).t, corto(f.x).t, corto(s.x).t, valorPaso(c.y).t);
    else
        anadeParrafo(t, "x = %s + (%s - %s) · (%s - %s) / (%s - %s) = %s"_tr, corto(s.x).t, corto(f.x).t,
                     corto(s.x).t, b.t, corto(s.y).t, corto(f.y).t, corto(s.y).t, valorPaso(c.x).t);
}

void arista(TextoPaso& t, const EtapaPoligono& e, int i) {
    const int m = static_cast<int>(e.entrada.size());
    const VerticePoligono &s = e.entrada[i], &f = e.entrada[(i + 1) % m];
    const AristaEtapa& a = e.aristas[i];
    // The crossing is formatted for every edge, but only the two cases that go through the border
    // print it.
    const TextoPunto ps = punto(s), pf = punto(f), pc = punto(a.corte);
    switch (a.caso) {
        case CasoArista::dentroDentro:
            anadeParrafo(t, "A%d, de %s a %s, %s: añade el final, %s."_tr, i + 1, ps.t, pf.t,
                         nombreCaso(a.caso), pf.t);
            break;
        case CasoArista::dentroFuera:
            anadeParrafo(t, "A%d, de %s a %s, %s: añade el corte, %s."_tr, i + 1, ps.t, pf.t,
                         nombreCaso(a.caso), pc.t);
            break;
        case CasoArista::fueraFuera:
            anadeParrafo(t, "A%d, de %s a %s, %s: no añade nada."_tr, i + 1, ps.t, pf.t, nombreCaso(a.caso));
            break;
        case CasoArista::fueraDentro:
            anadeParrafo(t, "A%d, de %s a %s, %s: añade el corte, %s, y el final."_tr, i + 1, ps.t, pf.t,
                         nombreCaso(a.caso), pc.t);
            break;
    }
    // The formula comes right after its edge's paragraph; preguntaCorte relies on that order to
    // find the reason for its answer.
    if (a.corta) formula(t, e, s, f, a.corte);
}

// ------------------------------------------------------------------ the steps of a stage

void titularEtapa(TextoPaso& t, const EtapaPoligono& e, int k) {
    // With the left border at 40 it says x = 40 and inside if x ≥ 40. The top border also takes ≥,
    // as y grows downwards.
    anadeParrafo(t, "Etapa %d de 4: borde %s, %s = %s; dentro si %s %s %s."_tr, k + 1, nombreLado(e.lado),
                 ejeDe(e.lado), corto(e.borde).t, ejeDe(e.lado), dentroSi(e.lado), corto(e.borde).t);
}

void textoEntrada(TextoPaso& t, const EtapaPoligono& e, int k) {
    titularEtapa(t, e, k);
    lista(t, "Entrada"_tr, e.entrada);
    anadeParrafo(t, "Cada arista va de un vértice al siguiente (la última, al primero): dentro->dentro añade el final; dentro->fuera, el corte; fuera->fuera, nada; fuera->dentro, el corte y el final."_tr);
    anadeParrafo(t, "Los vértices dentro van marcados llenos; los de fuera, huecos."_tr);
}

int cuentaDegeneradas(const EtapaPoligono& e) {
    // Each flag belongs to the edge that leaves the output vertex with the same index, so this
    // counts edges, the closing one included.
    return static_cast<int>(std::count(e.degenerada.begin(), e.degenerada.end(), true));
}

void textoSalida(TextoPaso& t, const EtapaPoligono& e, int k) {
    titularEtapa(t, e, k);
    lista(t, "Salida"_tr, e.salida);
    // An empty output leaves the next stage nothing to take, so the two paragraphs about what
    // follows are left out.
    if (e.salida.empty()) {
        anadeParrafo(t, "Nada queda dentro de este borde: no hay polígono que recortar más."_tr);
        return;
    }
    anadeParrafo(t, "La salida, en blanco, es la entrada de la etapa siguiente."_tr);
    const int d = cuentaDegeneradas(e);
    if (d > 0)
        anadeParrafo(t, GUI_traduceN("%d arista va y vuelve por el borde de la ventana (de puntos): el polígono cóncavo queda en partes unidas por el borde, sin nada dentro entre ellas. Sutherland-Hodgman no las separa.",
                                     "%d aristas van y vuelven por el borde de la ventana (de puntos): el polígono cóncavo queda en partes unidas por el borde, sin nada dentro entre ellas. Sutherland-Hodgman no las separa.",
                                     static_cast<unsigned long long>(d)),
                     d);
}

void textoResultado(TextoPaso& t, const TrazaPoligono& tr) {
    // The clip stopped before its end, so there is no result to list: only the reason is given.
    // The default covers the ending left over, a list that would grow past its limit.
    if (tr.fin != FinPoligono::recortado) {
        char motivo[LARGO_PARRAFO];
        switch (tr.fin) {
            case FinPoligono::rehusado:
                std::snprintf(motivo, sizeof motivo, "%s", "la ventana tiene una coordenada no válida (NaN)"_tr);
                break;
            case FinPoligono::pocosPuntos:
                std::snprintf(motivo, sizeof motivo, "%s", "un polígono necesita al menos 3 puntos"_tr);
                break;
            default:
                std::snprintf(motivo, sizeof motivo, "una lista pasaría de %d vértices"_tr, MAX_VERTICES_LISTA);
                break;
        }
        anadeParrafo(t, "No se recorta: %s."_tr, motivo);
        return;
    }
    const std::vector<VerticePoligono> r = GEO_resultadoPoligono(tr);
    // Clipped to the end and still empty is a valid result, unlike the failures above, and gets
    // its own sentence.
    if (r.empty()) {
        anadeParrafo(t, "Nada del polígono queda dentro de la ventana."_tr);
        return;
    }
    lista(t, "Polígono recortado"_tr, r);
    anadeParrafo(t, "Es la salida de la última etapa: con otro clic, el resultado."_tr);
}

// ------------------------------------------------------------------ the listing

const char* const LINEAS_POLIGONO[] = {
    "por borde: izq., der., abajo, arriba"_437,
    "  salida = lista vacía"_437,
    "  para cada arista S->E de la entrada:"_437,
    "    S dentro, E dentro: añadir E"_437,
    "    S dentro, E fuera: añadir corte"_437,
    "    S fuera, E fuera: nada"_437,
    "    S fuera, E dentro: añadir corte, E"_437,
    "  entrada = salida"_437,
};
const Listado POLIGONO{LINEAS_POLIGONO, static_cast<int>(std::size(LINEAS_POLIGONO))};
enum { BORDES = 0, VACIA = 1, ARISTAS = 2, PRIMER_CASO = 3, SIGUIENTE = 7 };

}  // namespace

const char* nombreLado(LadoVentana l) { return nombreBit(GEO_bitLado(l)); }

const char* nombreCaso(CasoArista c) {
    switch (c) {
        case CasoArista::dentroDentro: return "dentro->dentro"_tr;
        case CasoArista::dentroFuera: return "dentro->fuera"_tr;
        case CasoArista::fueraFuera: return "fuera->fuera"_tr;
        default: return "fuera->dentro"_tr;
    }
}

// This count and ubicaPasoPoligono both go by pasosEtapa, so the steps counted are the steps that
// can be found.
int pasosPoligono(const TrazaPoligono& t) {
    int n = 2;  // the polygon as loaded, the result
    for (int k = 0; k < t.etapas; ++k) n += pasosEtapa(t, k);
    return n;
}

PasoPoligono ubicaPasoPoligono(const TrazaPoligono& t, int paso) {
    if (paso <= 0) return {TipoPasoPoligono::inicio, 0, 0, 0};
    // What is left after step 0, taken down stage by stage until it falls inside one. With 5 edges
    // a finished stage has 1 + 2 + 1 = 4 steps: step 1 is its input, 2 and 3 its edges (0 to 3,
    // then 3 to 5), 4 its output, and step 5 is the next stage's input.
    int resto = paso - 1;
    for (int k = 0; k < t.etapas; ++k) {
        const int n = pasosEtapa(t, k);
        if (resto >= n) {
            resto -= n;
            continue;
        }
        if (resto == 0) return {TipoPasoPoligono::entrada, k, 0, 0};
        const int m = static_cast<int>(t.etapa[k].aristas.size());
        if (resto <= aristasPasos(t.etapa[k])) {
            const int desde = (resto - 1) * ARISTAS_POR_PASO;
            return {TipoPasoPoligono::aristas, k, desde, std::min(desde + ARISTAS_POR_PASO, m)};
        }
        return {TipoPasoPoligono::salida, k, 0, 0};
    }
    // Any step past the stages is the result, also one beyond the last. Its stage 0 is a filler:
    // textoPasoPoligono picks a stage before it looks at the type.
    return {TipoPasoPoligono::resultado, 0, 0, 0};
}

TextoPaso textoPasoPoligono(const Dibujo& d, const TrazaPoligono& tr, int paso) {
    // Step 0 has a title of its own and no number, so the numbered ones run from 1 to n: with 10
    // steps in all, the last is 9 of 9.
    const int n = pasosPoligono(tr) - 1;
    const PasoPoligono p = ubicaPasoPoligono(tr, paso);
    if (p.tipo == TipoPasoPoligono::inicio) {
        TextoPaso t{};
        std::snprintf(t.titulo, sizeof t.titulo, "%s", "Antes del recorte"_tr);
        anadeParrafo(t, "Como se ha cargado: el polígono en rojo, cerrado del último punto al primero; la ventana en verde."_tr);
        anadeParrafo(t, "Se recorta contra un borde cada vez: izquierda, derecha, abajo y arriba; la salida de cada etapa es la entrada de la siguiente."_tr);
        anadeParrafo(t, "Dentro quiere decir del lado de la ventana o sobre el mismo borde."_tr);
        std::vector<VerticePoligono> v;
        for (int i = 0; i < d.n; ++i) v.push_back({static_cast<float>(d.x[i]), static_cast<float>(d.y[i])});
        lista(t, "Vértices"_tr, v);
        return t;
    }
    TextoPaso t = pasoDe(std::min(paso, n), n);
    const EtapaPoligono& e = tr.etapa[p.etapa];
    switch (p.tipo) {
        case TipoPasoPoligono::entrada: textoEntrada(t, e, p.etapa); break;
        case TipoPasoPoligono::aristas:
            for (int i = p.desde; i < p.hasta; ++i) arista(t, e, i);
            break;
        case TipoPasoPoligono::salida: textoSalida(t, e, p.etapa); break;
        default: textoResultado(t, tr); break;
    }
    return t;
}

const Listado& listadoPoligono() { return POLIGONO; }

LineasPaso lineasPasoPoligono(const TrazaPoligono& t, int paso) {
    const PasoPoligono p = ubicaPasoPoligono(t, paso);
    switch (p.tipo) {
        case TipoPasoPoligono::inicio: return {-1, -1, -1};
        case TipoPasoPoligono::entrada: return {BORDES, VACIA, BORDES};
        case TipoPasoPoligono::aristas: {
            // The case of the step's first edge says most of it.
            const int caso = static_cast<int>(t.etapa[p.etapa].aristas[p.desde].caso);
            return {ARISTAS, PRIMER_CASO + 3, PRIMER_CASO + caso};
        }
        case TipoPasoPoligono::salida: return {SIGUIENTE, SIGUIENTE, SIGUIENTE};
        default: return {BORDES, SIGUIENTE, BORDES};
    }
}

// The mapping's form holds the window alone: its rows, with one button.
DisenoFormulario disenoPoligono() {
    // Starts as a copy of the mapping's form and replaces what differs. numAcciones = 1 leaves one
    // button in use, and unPoligono puts "Al azar" in the next place when a random case can be
    // asked for.
    DisenoFormulario d = disenoVision();
    d.titulo = "Recorte de polígono"_tr;
    d.acciones[0] = {"Aceptar"_tr, -32, 14, 32, 34};
    d.numAcciones = 1;
    d.caso = {};
    d.inactiva = SIN_INACTIVA;
    d.porQueInactiva = nullptr;
    return d;
}
