// Sutherland-Hodgman against the user's window, exactly: the vertices are rationals
// from the drawing's integers and the window's floats, and every stage's output is
// rounded once to float for the display.
#include "geometry/poligono.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using racional::Racional;

// An integer (every drawing's coordinate, most windows') as one, with no power of
// two under it: the rationals built from it stay short.
Racional exacto(double v) {
    if (v == std::floor(v) && std::fabs(v) < 0x1p62) return racional::deEntero(static_cast<std::int64_t>(v));
    return racional::deDouble(v);
}

// The line an edge of a list lies on, kept with the vertex it leaves from: one of
// the polygon's own edges (from point a to the next), or a window line. An
// intersection is taken from it, not from the list's vertices, so that the
// rationals stay as short as one stage makes them: the vertices of an edge in any
// stage lie on the edge's line, so the point is the same.
struct Recta {
    bool deVentana;
    LadoVentana lado;  // deVentana
    int a;             // !deVentana: the polygon's edge from point a to a + 1
};

struct Lista {
    std::vector<VerticeExacto> v;
    std::vector<Recta> sale;  // sale[i]: the line of the edge from v[i] to v[i + 1]
};

struct Poligono {
    const std::int32_t *x, *y;
    int n;
};

bool vertical(LadoVentana l) { return l == LadoVentana::izquierda || l == LadoVentana::derecha; }

float valorLado(const Ventana& v, LadoVentana l) {
    switch (l) {
        case LadoVentana::izquierda: return v.xMin;
        case LadoVentana::derecha: return v.xMax;
        case LadoVentana::abajo: return v.yMax;
        default: return v.yMin;
    }
}

// a against the value b, which may be infinite (a window typed with "infinito").
int comparaCon(const Racional& a, float b) {
    if (std::isinf(b)) return b > 0 ? -1 : 1;
    return racional::compara(a, exacto(b));
}

// Inside the half-plane of the stage, its line included.
bool dentro(const VerticeExacto& p, LadoVentana l, float b) {
    switch (l) {
        case LadoVentana::izquierda: return comparaCon(p.x, b) >= 0;
        case LadoVentana::derecha: return comparaCon(p.x, b) <= 0;
        case LadoVentana::abajo: return comparaCon(p.y, b) <= 0;
        default: return comparaCon(p.y, b) >= 0;
    }
}

// Where the line through (a1, b1) and (a2, b2) meets a = c: b1 + (c - a1)(b2 - b1)/(a2 - a1).
Racional corteRecta(const Racional& a1, const Racional& b1, const Racional& a2, const Racional& b2,
                    const Racional& c) {
    using namespace racional;
    return suma(b1, cociente(producto(resta(c, a1), resta(b2, b1)), resta(a2, a1)));
}

VerticeExacto enLinea(LadoVentana l, const Racional& c, const Racional& otro) {
    return vertical(l) ? VerticeExacto{c, otro} : VerticeExacto{otro, c};
}

// The crossing of the edge s -> e (on the line r) with the stage's line, whose
// value is finite: an edge crosses it only with one end on each side.
VerticeExacto corte(const Poligono& p, const Ventana& w, const Recta& r, const VerticeExacto& s,
                    const VerticeExacto& e, LadoVentana l) {
    const Racional c = exacto(valorLado(w, l));
    if (r.deVentana && vertical(r.lado) != vertical(l)) return enLinea(l, c, exacto(valorLado(w, r.lado)));
    VerticeExacto a = s, b = e;
    if (!r.deVentana) {
        const int j = (r.a + 1) % p.n;
        a = {exacto(p.x[r.a]), exacto(p.y[r.a])};
        b = {exacto(p.x[j]), exacto(p.y[j])};
        const Racional& da = vertical(l) ? a.x : a.y;
        const Racional& db = vertical(l) ? b.x : b.y;
        if (racional::compara(da, db) == 0) a = s, b = e;  // a repeated point: no line of its own
    }
    if (vertical(l)) return enLinea(l, c, corteRecta(a.x, a.y, b.x, b.y, c));
    return enLinea(l, c, corteRecta(a.y, a.x, b.y, b.x, c));
}

VerticePoligono redondeado(const VerticeExacto& v) {
    return {GEO_redondeaFloat(v.x), GEO_redondeaFloat(v.y)};
}

CasoArista casoDe(bool s, bool e) {
    if (s) return e ? CasoArista::dentroDentro : CasoArista::dentroFuera;
    return e ? CasoArista::fueraDentro : CasoArista::fueraFuera;
}

void anade(Lista& l, const VerticeExacto& v, const Recta& r) {
    l.v.push_back(v);
    l.sale.push_back(r);
}

// One stage: every edge of the input, from vertex i to the next, in turn.
Lista etapa(const Poligono& p, const Ventana& w, const Lista& in, LadoVentana l, EtapaPoligono& e) {
    Lista out;
    const float b = valorLado(w, l);
    const int n = static_cast<int>(in.v.size());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const bool ds = dentro(in.v[i], l, b), de = dentro(in.v[j], l, b);
        AristaEtapa a{casoDe(ds, de), ds != de, {0, 0}, 0};
        const std::size_t antes = out.v.size();
        if (a.corta) {
            const VerticeExacto c = corte(p, w, in.sale[i], in.v[i], in.v[j], l);
            a.corte = redondeado(c);
            // Leaving: along the window's line to where the polygon comes back in.
            anade(out, c, ds ? Recta{true, l, 0} : in.sale[i]);
        }
        if (de) anade(out, in.v[j], in.sale[j]);
        a.anadidos = static_cast<int>(out.v.size() - antes);
        e.aristas.push_back(a);
    }
    return out;
}

// ------------------------------------------------------------------ border edges

// The window line both ends of the edge lie on whose along-coordinates are given,
// if any; an edge of no length lies on none.
bool sobreLinea(const VerticeExacto& a, const VerticeExacto& b, LadoVentana l, float c) {
    if (std::isinf(c)) return false;
    const Racional& pa = vertical(l) ? a.x : a.y;
    const Racional& pb = vertical(l) ? b.x : b.y;
    const Racional& qa = vertical(l) ? a.y : a.x;
    const Racional& qb = vertical(l) ? b.y : b.x;
    return comparaCon(pa, c) == 0 && comparaCon(pb, c) == 0 && racional::compara(qa, qb) != 0;
}

struct Tramo {
    int arista;
    LadoVentana lado;
    const Racional *bajo, *alto;
};

// Edges along a window line that share a stretch of it with another edge there.
std::vector<bool> degeneradas(const std::vector<VerticeExacto>& v, const Ventana& w) {
    const int n = static_cast<int>(v.size());
    std::vector<bool> d(n, false);
    std::vector<Tramo> t;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < ETAPAS_POLIGONO; ++k) {
            const auto l = static_cast<LadoVentana>(k);
            const VerticeExacto &a = v[i], &b = v[(i + 1) % n];
            if (!sobreLinea(a, b, l, valorLado(w, l))) continue;
            const Racional *qa = vertical(l) ? &a.y : &a.x, *qb = vertical(l) ? &b.y : &b.x;
            const bool orden = racional::compara(*qa, *qb) < 0;
            t.push_back({i, l, orden ? qa : qb, orden ? qb : qa});
        }
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            if (t[i].lado != t[j].lado) continue;
            const Racional* bajo = racional::compara(*t[i].bajo, *t[j].bajo) > 0 ? t[i].bajo : t[j].bajo;
            const Racional* alto = racional::compara(*t[i].alto, *t[j].alto) < 0 ? t[i].alto : t[j].alto;
            if (racional::compara(*bajo, *alto) < 0) d[t[i].arista] = d[t[j].arista] = true;
        }
    return d;
}

std::vector<VerticePoligono> redondeados(const std::vector<VerticeExacto>& v) {
    std::vector<VerticePoligono> r;
    r.reserve(v.size());
    for (const VerticeExacto& p : v) r.push_back(redondeado(p));
    return r;
}

Lista inicial(const Poligono& p) {
    Lista l;
    for (int i = 0; i < p.n; ++i) anade(l, {exacto(p.x[i]), exacto(p.y[i])}, Recta{false, LadoVentana::izquierda, i});
    return l;
}

bool hayNaN(const Ventana& v) {
    return std::isnan(v.xMin) || std::isnan(v.yMin) || std::isnan(v.xMax) || std::isnan(v.yMax);
}

}  // namespace

// ------------------------------------------------------------------ the polygon file

CargaPoligono GEO_poligonoDe(const CargaDibujo& carga) {
    CargaPoligono c{carga, false};
    c.pocosPuntos = c.carga.fallo == FalloCarga::ninguno && c.carga.dibujo.n < MIN_VERTICES_POLIGONO;
    return c;
}

CargaPoligono GEO_cargaPoligonoUtf8(const std::string& ruta) { return GEO_poligonoDe(GEO_cargaDibujoUtf8(ruta)); }

std::string GEO_motivoFalloPoligono(const CargaPoligono& c, const Traductor* traductor) {
    const Traductor& t = traductor ? *traductor : GEO_espanol();
    if (!c.pocosPuntos) return GEO_motivoFallo(c.carga, traductor);
    return GEO_formatea(t.plural("tiene %d punto: un polígono necesita al menos 3",
                             "tiene %d puntos: un polígono necesita al menos 3",
                             static_cast<unsigned long long>(c.carga.dibujo.n)),
                    c.carga.dibujo.n);
}

// ------------------------------------------------------------------ the clip

int GEO_bitLado(LadoVentana lado) {
    switch (lado) {
        case LadoVentana::izquierda: return IZQUIERDA;
        case LadoVentana::derecha: return DERECHA;
        case LadoVentana::abajo: return ABAJO;
        default: return ARRIBA;
    }
}

TrazaPoligono GEO_recortaPoligono(const std::int32_t* x, const std::int32_t* y, int n, const Ventana& v) {
    TrazaPoligono t{};
    t.ventana = v;
    t.fin = FinPoligono::recortado;
    if (n < MIN_VERTICES_POLIGONO) t.fin = FinPoligono::pocosPuntos;
    else if (n > MAX_VERTICES_LISTA) t.fin = FinPoligono::demasiados;
    else if (hayNaN(v)) t.fin = FinPoligono::rehusado;
    if (t.fin != FinPoligono::recortado) return t;
    const Poligono p{x, y, n};
    Lista lista = inicial(p);
    for (int k = 0; k < ETAPAS_POLIGONO; ++k) {
        EtapaPoligono& e = t.etapa[k];
        e.lado = static_cast<LadoVentana>(k);
        e.borde = valorLado(v, e.lado);
        e.entradaExacta = lista.v;
        e.entrada = redondeados(lista.v);
        lista = etapa(p, v, lista, e.lado, e);
        t.etapas = k + 1;
        if (lista.v.size() > static_cast<std::size_t>(MAX_VERTICES_LISTA)) {
            t.fin = FinPoligono::demasiados;
            return t;
        }
        e.salidaExacta = lista.v;
        e.salida = redondeados(lista.v);
        e.degenerada = degeneradas(lista.v, v);
    }
    return t;
}

std::vector<VerticePoligono> GEO_resultadoPoligono(const TrazaPoligono& t) {
    if (t.fin != FinPoligono::recortado) return {};
    return t.etapa[ETAPAS_POLIGONO - 1].salida;
}

std::string GEO_motivoPoligono(const TrazaPoligono& traza, const Traductor* traductor) {
    const Traductor& t = traductor ? *traductor : GEO_espanol();
    switch (traza.fin) {
        case FinPoligono::recortado: return "";
        case FinPoligono::rehusado: return t.texto("la ventana tiene una coordenada no válida (NaN)");
        case FinPoligono::pocosPuntos: return t.texto("un polígono necesita al menos 3 puntos");
        case FinPoligono::demasiados:
            return GEO_formatea(t.texto("una lista pasaría de %d vértices"), MAX_VERTICES_LISTA);
    }
    return "";
}
