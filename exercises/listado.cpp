// A listing beside a step: how much of it a panel shows, and its drawing.
#include "exercises/listado.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "gui/gui.h"
#include "gui/traduce.h"

namespace {

constexpr int SEPARACION = 4;     // between the paragraphs and the listing
constexpr int ANCHO_NUMERO = 2;   // "1 ": the line's number and a blank
constexpr int MARGEN_X = 8;       // the text's left margin in the panel, as the paragraphs'
constexpr int MARGEN_DERECHO = 7;
constexpr int DENTRO_CLIENTE = 6;  // the client area's inside, from the panel's sides

}  // namespace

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
