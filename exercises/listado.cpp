// The listings of the two algorithms and how a step picks its lines.
#include "exercises/listado.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "gui/gui.h"
#include "gui/traduce.h"

namespace {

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
const char* const LINEAS_VISION[] = {
    "límites: (minX, minY) - (maxX, maxY)"_437,
    "sx = (xMax - xMin) / (maxX - minX)"_437,
    "sy = (yMax - yMin) / (maxY - minY)"_437,
    "sin deformación: sx = sy = el menor"_437,
    "trasladar (xMin - minX, yMin - minY)"_437,
    "trasladar (-xMin, -yMin)"_437,
    "escalar (sx, sy)"_437,
    "trasladar (xMin, yMin)"_437,
};
const Listado RECORTE{LINEAS_RECORTE, static_cast<int>(std::size(LINEAS_RECORTE))};
const Listado VISION{LINEAS_VISION, static_cast<int>(std::size(LINEAS_VISION))};

// The clipper's lines by what they do.
enum { CODIGOS = 0, ACEPTA = 2, RECHAZA = 3, ELIGE = 4, CORTE = 6, SUSTITUYE = 7 };
// The mapping's.
enum { LIMITES = 0, FACTOR_X = 1, FACTOR_Y = 2, ELECCION = 3, TRASLADA = 4, AL_ORIGEN = 5, ESCALA = 6, DE_VUELTA = 7 };

constexpr int SEPARACION = 4;     // between the paragraphs and the listing
constexpr int ANCHO_NUMERO = 2;   // "1 ": the line's number and a blank
constexpr int MARGEN_X = 8;       // the text's left margin in the panel, as the paragraphs'
constexpr int MARGEN_DERECHO = 7;
constexpr int DENTRO_CLIENTE = 6;  // the client area's inside, from the panel's sides

}  // namespace

const Listado& listadoRecorte() { return RECORTE; }
const Listado& listadoVision() { return VISION; }

LineasPaso lineasPasoRecorte(const TrazaRecorte& t, int paso) {
    if (paso <= 0 || t.n == 0) return {CODIGOS, CODIGOS, CODIGOS};
    const PasoRecorte& p = t.pasos[std::min(paso, t.n) - 1];
    if (!p.borde)
        return t.fin == FinRecorte::aceptado ? LineasPaso{ACEPTA, ACEPTA, ACEPTA}
                                             : LineasPaso{RECHAZA, RECHAZA, RECHAZA};
    // A cut that is no number ends the walk there.
    if (std::isnan(p.x) || std::isnan(p.y)) return {ELIGE, CORTE, CORTE};
    return {ELIGE, SUSTITUYE, CORTE};
}

LineasPaso lineasPasoVision(Deformacion modo, int paso) {
    switch (paso) {
        case 0: return {-1, -1, -1};
        case 1: return {LIMITES, LIMITES, LIMITES};
        case 2:
            // With deformation each axis keeps its own factor: the line of the
            // smaller one is not carried out.
            return modo == Deformacion::sin ? LineasPaso{FACTOR_X, ELECCION, ELECCION}
                                            : LineasPaso{FACTOR_X, FACTOR_Y, FACTOR_X};
        case 3: return {TRASLADA, TRASLADA, TRASLADA};
        default: return {AL_ORIGEN, DE_VUELTA, ESCALA};
    }
}

LineasPaso lineasVisibles(const ListadoPaso& l, Pliegue p) {
    const int n = l.listado->n;
    if (p == Pliegue::entero) return {0, n - 1, -1};
    if (p == Pliegue::solas) {
        const int k = l.actual.clave < 0 ? 0 : l.actual.clave;
        return {k, k, -1};
    }
    if (l.actual.desde < 0) return {0, std::min(1, n - 1), -1};
    return {std::max(0, l.actual.desde - 1), std::min(n - 1, l.actual.hasta + 1), -1};
}

int anchoListado(const Listado& l) {
    int largo = 0;
    for (int i = 0; i < l.n; ++i) largo = std::max(largo, GUI_longitud(GUI_traduce(l.lineas[i])));
    return MARGEN_X + ANCHO_CARACTER * (ANCHO_NUMERO + largo) + MARGEN_DERECHO;
}

int altoListado(const ListadoPaso& l, Pliegue p) {
    const LineasPaso v = lineasVisibles(l, p);
    return SEPARACION + ALTO_CARACTER * (v.hasta - v.desde + 1);
}

void dibujaListado(int x, int y, int w, const ListadoPaso& l, Pliegue p, const Fuente* fuente,
                   BITMAP* b) {
    const LineasPaso v = lineasVisibles(l, p);
    const int izquierda = x + DENTRO_CLIENTE, derecha = x + w - DENTRO_CLIENTE;
    PIN_fila(b, izquierda, y + SEPARACION / 2 - 1, derecha, GUI_color(GRIS_MEDIO));
    int fila = y + SEPARACION;
    for (int i = v.desde; i <= v.hasta; ++i, fila += ALTO_CARACTER) {
        const bool actual = i >= l.actual.desde && i <= l.actual.hasta;
        if (actual) PIN_caja(b, Recuadro{izquierda, fila, derecha, fila + ALTO_CARACTER - 1}, GUI_color(FONDO_SELECCION));
        char numero[12];
        std::snprintf(numero, sizeof numero, "%d", i + 1);
        const int tinta = GUI_color(actual ? TINTA_SELECCION : NEGRO);
        GUI_texto(x + MARGEN_X, fila, tinta, fuente, numero, b);
        GUI_texto(x + MARGEN_X + ANCHO_CARACTER * ANCHO_NUMERO, fila, tinta, fuente, GUI_traduce(l.listado->lineas[i]), b);
    }
}
