// The bevel painter, bevelled buttons and windows, and the click waits.
//
// A button is a face plus two rings: raised is white/dark grey outside and
// light/mid grey inside; pressed is black outside and dark grey inside, the same
// colour on all four sides.
#include "gui/bisel.h"
#include "gui/botones.h"
#include "gui/ventanas.h"

#include "gui/area.h"
#include "gui/colores.h"
#include "gui/fuente.h"
#include "gui/pintor.h"
#include "platform/plataforma.h"

namespace {

void esperaClicDe(int mascara) {
    while (PLAT_botones() & mascara) PLAT_espera();
    while (!(PLAT_botones() & mascara)) PLAT_espera();
}

}  // namespace

// The light sides of every ring are drawn before any dark side, so where the rings
// overlap (a button two pixels wide or high) the dark sides show.
void GUI_bisel(Recuadro r, const Anillo* anillos, int n, int corte, BITMAP* destino) {
    const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
    const int arribaDerecha = (corte & CORTE_ARRIBA_DERECHA) ? 1 : 0;
    const int abajoIzquierda = (corte & CORTE_ABAJO_IZQUIERDA) ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        PIN_fila(destino, x1 + i, y1 + i, x2 - i - arribaDerecha, anillos[i].luz);
        PIN_columna(destino, x1 + i, y1 + i, y2 - i - abajoIzquierda, anillos[i].luz);
    }
    for (int i = 0; i < n; ++i) {
        PIN_fila(destino, x1 + i + abajoIzquierda, y2 - i, x2 - i, anillos[i].sombra);
        PIN_columna(destino, x2 - i, y1 + i + arribaDerecha, y2 - i, anillos[i].sombra);
    }
}

void GUI_boton(Recuadro r, std::int16_t pulsado, const Fuente* fuente, const char* etiqueta, BITMAP* b) {
    const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
    if (!pulsado) {
        const Anillo anillos[2] = {{GUI_color(BLANCO), GUI_color(GRIS_OSCURO)},
                                   {GUI_color(GRIS_CLARO), GUI_color(GRIS_MEDIO)}};
        PIN_caja(b, r, GUI_color(GRIS_CARA));
        GUI_bisel(r, anillos, 2, CORTE_AMBOS, b);
    } else {
        // Two outlines, each drawn whole: the inner one covers the outer where they meet.
        const Anillo negro{GUI_color(NEGRO), GUI_color(NEGRO)};
        const Anillo oscuro{GUI_color(GRIS_OSCURO), GUI_color(GRIS_OSCURO)};
        PIN_caja(b, r, GUI_color(GRIS_MEDIO));
        GUI_bisel(r, &negro, 1, SIN_CORTE, b);
        GUI_bisel(Recuadro{x1 + 1, y1 + 1, x2 - 1, y2 - 1}, &oscuro, 1, SIN_CORTE, b);
    }
    int n = GUI_longitud(etiqueta);
    if (n == 0) return;
    GUI_texto(GUI_inicioCentrado(x1 + ((x2 - x1) >> 1), n), y1 + ((y2 - y1) >> 1) - 7,
              GUI_color(NEGRO), fuente, etiqueta, b);
}

Recuadro GUI_areaCliente(Recuadro v) { return {v.x1 + 5, v.y1 + 27, v.x2 - 5, v.y2 - 5}; }

namespace {

// A dark outline outside and inside and the outline of the client area, then a
// raised ring within the outer outline and a sunken one within the inner one.
void dibujaMarco(Recuadro v, BITMAP* b) {
    const int x = v.x1, y = v.y1, w = v.x2 - v.x1, h = v.y2 - v.y1;
    const int oscuro = GUI_color(GRIS_OSCURO), medio = GUI_color(GRIS_MEDIO),
              claro = GUI_color(GRIS_CLARO);
    const Anillo borde{oscuro, oscuro}, cliente{medio, medio};
    GUI_bisel(v, &borde, 1, SIN_CORTE, b);
    GUI_bisel(Recuadro{x + 4, y + 4, x + w - 4, y + h - 4}, &borde, 1, SIN_CORTE, b);
    GUI_bisel(GUI_areaCliente(v), &cliente, 1, SIN_CORTE, b);
    const Anillo alzado{claro, medio}, hundido{medio, claro};
    GUI_bisel(Recuadro{x + 1, y + 1, x + w - 1, y + h - 1}, &alzado, 1, CORTE_ARRIBA_DERECHA, b);
    GUI_bisel(Recuadro{x + 3, y + 3, x + w - 3, y + h - 3}, &hundido, 1, CORTE_AMBOS, b);
}

// White, shaded darker towards its edges like a pillow.
void dibujaBarraTitulo(Recuadro v, BITMAP* b) {
    const int x = v.x1, y = v.y1, X2 = v.x2;
    const int oscuro = GUI_color(GRIS_OSCURO), medio = GUI_color(GRIS_MEDIO),
              cara = GUI_color(GRIS_CARA), claro = GUI_color(GRIS_CLARO),
              blanco = GUI_color(BLANCO);
    PIN_caja(b, Recuadro{x + 5, y + 5, X2 - 5, y + 24}, blanco);
    const int filas[] = {y + 23, y + 24, y + 25, y + 26, y + 7, y + 6, y + 5};
    const int tonos[] = {claro, cara, medio, oscuro, claro, cara, medio};
    for (int i = 0; i < 7; ++i) PIN_fila(b, x + 5, filas[i], X2 - 5, tonos[i]);
    const int columnas[] = {oscuro, medio, cara, claro};
    for (int i = 0; i < 4; ++i) {
        PIN_columna(b, x + 5 + i, y + 5 + i, y + 26 - i, columnas[i]);
        PIN_columna(b, X2 - 5 - i, y + 5 + i, y + 26 - i, columnas[i]);
    }
}

}  // namespace

void GUI_ventana(Recuadro v, const Fuente* fuente, const char* titulo, BITMAP* b) {
    PIN_caja(b, v, GUI_color(GRIS_CARA));
    dibujaMarco(v, b);
    dibujaBarraTitulo(v, b);
    GUI_texto(GUI_inicioCentrado(v.x1 + ((v.x2 - v.x1) >> 1), GUI_longitud(titulo)), v.y1 + 9,
              GUI_color(NEGRO), fuente, titulo, b);
}

void GUI_esperaClic() { esperaClicDe(BOTON_IZQUIERDO | BOTON_DERECHO); }
void GUI_esperaClicIzquierdo() { esperaClicDe(BOTON_IZQUIERDO); }
void GUI_esperaClicDerecho() { esperaClicDe(BOTON_DERECHO); }

void GUI_esperaSoltar(int botones) {
    while (PLAT_botones() & botones) PLAT_espera();
}

void GUI_pulsaBoton(Recuadro r, const Fuente* fuente, const char* etiqueta, BITMAP* destino, int botones) {
    GUI_boton(r, 1, fuente, etiqueta, destino);
    GUI_presentaDestino(destino);
    GUI_esperaSoltar(botones);
}
