// What each step of the polygon clipping draws on the canvas: the stage's line
// across the canvas, its input with each vertex inside (filled) or outside (hollow),
// the edges of the step and their crossings, the output as it grows and, whole, in
// white, with the edges that run back and forth along the border dotted.
#include <allegro.h>

#include <algorithm>
#include <utility>

#include "canvas/lienzo.h"
#include "canvas/trazos.h"
#include "exercises/poligono.h"
#include "canvas/trazos.h"
#include "gui/gui.h"

namespace {

constexpr int MEDIO_LADO = 2;  // a vertex's mark: a square 5 pixels wide
constexpr int TRAMO = 2;       // dotted lines: 2 pixels drawn, 2 left

using Vertices = std::vector<VerticePoligono>;

int cabe(int v) { return v < 0 ? 0 : (v > TAMANO_LIENZO - 1 ? TAMANO_LIENZO - 1 : v); }

void marcaVertice(BITMAP* b, const VerticePoligono& p, bool llena) {
    const int x = aPixel(p.x), y = aPixel(p.y), m = MEDIO_LADO, color = GUI_color(BLANCO);
    if (llena) PIN_caja(b, Recuadro{x - m, y - m, x + m, y + m}, color);
    else PIN_marco(b, Recuadro{x - m, y - m, x + m, y + m}, color);
}

void lado(BITMAP* b, const VerticePoligono& p, const VerticePoligono& q, int color) {
    trazaLinea(b, p.x, p.y, q.x, q.y, color);
}

// The list joined in order, closed when asked.
void poligonal(BITMAP* b, const Vertices& v, bool cerrada, int color) {
    const std::size_t n = v.size();
    for (std::size_t i = 0; i + 1 < n; ++i) lado(b, v[i], v[i + 1], color);
    if (cerrada && n > 2) lado(b, v[n - 1], v[0], color);
}

// A dotted line along x = c or y = c, from a to b, over the canvas's part of it.
void punteada(BITMAP* bm, bool vertical, int c, int a, int b, int color) {
    if (c < 0 || c >= TAMANO_LIENZO) return;
    if (a > b) std::swap(a, b);
    for (int k = cabe(a); k <= cabe(b); ++k)
        if ((k / TRAMO) % 2 == 0) PIN_punto(bm, vertical ? c : k, vertical ? k : c, color);
}

bool esVertical(LadoVentana l) { return l == LadoVentana::izquierda || l == LadoVentana::derecha; }

void lineaEtapa(BITMAP* b, const EtapaPoligono& e) {
    punteada(b, esVertical(e.lado), aPixel(e.borde), 0, TAMANO_LIENZO - 1, GUI_color(TINTA_PASO));
}

void ventana(BITMAP* b, const Ventana& v) {
    trazaRectangulo(b, v.xMin, v.yMin, v.xMax, v.yMax, GUI_color(VERDE));
}

Vertices delDibujo(const Dibujo& d) {
    Vertices v;
    for (int i = 0; i < d.n; ++i) v.push_back({static_cast<float>(d.x[i]), static_cast<float>(d.y[i])});
    return v;
}

// The output whole, its border edges dotted over it in the steps' ink.
void salida(BITMAP* b, const EtapaPoligono& e) {
    poligonal(b, e.salida, true, GUI_color(BLANCO));
    const std::size_t n = e.salida.size();
    for (std::size_t i = 0; i < n && n > 1; ++i) {
        if (!e.degenerada[i]) continue;
        const VerticePoligono &p = e.salida[i], &q = e.salida[(i + 1) % n];
        const bool vertical = p.x == q.x;
        punteada(b, vertical, aPixel(vertical ? p.x : p.y), aPixel(vertical ? p.y : p.x),
                 aPixel(vertical ? q.y : q.x), GUI_color(TINTA_PASO));
    }
    for (const VerticePoligono& p : e.salida) marcaVertice(b, p, true);
}

// The vertices the stage's edges before `hasta` have added, in order.
Vertices anadidos(const EtapaPoligono& e, int hasta) {
    int n = 0;
    for (int i = 0; i < hasta; ++i) n += e.aristas[i].anadidos;
    return Vertices(e.salida.begin(), e.salida.begin() + std::min<std::size_t>(n, e.salida.size()));
}

void entrada(BITMAP* b, const EtapaPoligono& e, bool marcas) {
    lineaEtapa(b, e);
    poligonal(b, e.entrada, true, GUI_color(ROJO));
    for (std::size_t i = 0; i < e.entrada.size(); ++i) {
        // An edge's case starts at its first vertex: whether it is inside.
        const CasoArista c = e.aristas[i].caso;
        marcaVertice(b, e.entrada[i], marcas && (c == CasoArista::dentroDentro || c == CasoArista::dentroFuera));
    }
}

void aristas(BITMAP* b, const EtapaPoligono& e, const PasoPoligono& p, bool respuestas) {
    lineaEtapa(b, e);
    poligonal(b, e.entrada, true, GUI_color(ROJO_APAGADO));
    const int m = static_cast<int>(e.entrada.size());
    for (int i = p.desde; i < p.hasta; ++i) lado(b, e.entrada[i], e.entrada[(i + 1) % m], GUI_color(ROJO));
    // What is kept so far goes over the step's edges: white where an edge stays.
    if (respuestas) poligonal(b, anadidos(e, p.hasta), false, GUI_color(BLANCO));
    for (int i = p.desde; i < p.hasta; ++i) {
        marcaVertice(b, e.entrada[i], false);
        marcaVertice(b, e.entrada[(i + 1) % m], false);
        if (respuestas && e.aristas[i].corta) marcaVertice(b, e.aristas[i].corte, true);
    }
}

void paso(const Dibujo& d, const TrazaPoligono& t, int k, bool respuestas, BITMAP* b) {
    const PasoPoligono p = ubicaPasoPoligono(t, k);
    const EtapaPoligono& e = t.etapa[p.etapa];
    // The window first: the edges a clip leaves along its border go over it.
    ventana(b, t.ventana);
    switch (p.tipo) {
        case TipoPasoPoligono::inicio: {
            const Vertices v = delDibujo(d);
            poligonal(b, v, true, GUI_color(ROJO));
            for (const VerticePoligono& q : v) marcaVertice(b, q, false);
            break;
        }
        case TipoPasoPoligono::entrada: entrada(b, e, respuestas); break;
        case TipoPasoPoligono::aristas: aristas(b, e, p, respuestas); break;
        case TipoPasoPoligono::salida:
            lineaEtapa(b, e);
            poligonal(b, e.entrada, true, GUI_color(ROJO_APAGADO));
            salida(b, e);
            break;
        default:
            poligonal(b, delDibujo(d), true, GUI_color(ROJO_APAGADO));
            if (t.fin == FinPoligono::recortado) salida(b, t.etapa[ETAPAS_POLIGONO - 1]);
            break;
    }
}

}  // namespace

void dibujaPasoPoligono(const Dibujo& d, const TrazaPoligono& t, int k, const Fuente*, BITMAP* b) {
    paso(d, t, k, true, b);
}
void dibujaPreguntaPoligono(const Dibujo& d, const TrazaPoligono& t, int k, const Fuente*, BITMAP* b) {
    paso(d, t, k, false, b);
}

void dibujaResultadoPoligono(const TrazaPoligono& t, BITMAP* b) {
    ventana(b, t.ventana);
    poligonal(b, GEO_resultadoPoligono(t), true, GUI_color(ROJO));
}
