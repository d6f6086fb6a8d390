// The bevel painter, bevelled buttons and windows, and the click waits.
//
// A button is a face plus two rings: raised is white/dark grey outside and
// light/mid grey inside; pressed is black outside and dark grey inside, the same
// colour on all four sides.
#include "gui/bisel.h"
#include "gui/botones.h"
#include "gui/ventanas.h"

#include <allegro.h>

#include "gui/estado.h"
#include "gui/gui.h"
#include "platform/plataforma.h"

namespace {


void esperaClicDe(int mascara) {
    while (PLAT_botones() & mascara) PLAT_espera();
    while (!(PLAT_botones() & mascara)) PLAT_espera();
}

}  // namespace

// The light sides of every ring are drawn before any dark side, so where the rings
// overlap (a button two pixels wide or high) the dark sides show.
void GUI_bisel(int x1, int y1, int x2, int y2, const Anillo* anillos, int n, int corte,
               BITMAP* destino) {
    const int arribaDerecha = (corte & CORTE_ARRIBA_DERECHA) ? 1 : 0;
    const int abajoIzquierda = (corte & CORTE_ABAJO_IZQUIERDA) ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        hline(destino, x1 + i, y1 + i, x2 - i - arribaDerecha, anillos[i].luz);
        vline(destino, x1 + i, y1 + i, y2 - i - abajoIzquierda, anillos[i].luz);
    }
    for (int i = 0; i < n; ++i) {
        hline(destino, x1 + i + abajoIzquierda, y2 - i, x2 - i, anillos[i].sombra);
        vline(destino, x2 - i, y1 + i + arribaDerecha, y2 - i, anillos[i].sombra);
    }
}

void GUI_boton(int x1, int y1, int x2, int y2, std::int16_t pulsado, const Fuente* fuente,
               const char* etiqueta, BITMAP* b) {
    if (!pulsado) {
        const Anillo anillos[2] = {{GUI_color(BLANCO), GUI_color(GRIS_OSCURO)},
                                   {GUI_color(GRIS_CLARO), GUI_color(GRIS_MEDIO)}};
        rectfill(b, x1, y1, x2, y2, GUI_color(GRIS_CARA));
        GUI_bisel(x1, y1, x2, y2, anillos, 2, CORTE_AMBOS, b);
    } else {
        // Two outlines, each drawn whole: the inner one covers the outer where they meet.
        const Anillo negro{GUI_color(NEGRO), GUI_color(NEGRO)};
        const Anillo oscuro{GUI_color(GRIS_OSCURO), GUI_color(GRIS_OSCURO)};
        rectfill(b, x1, y1, x2, y2, GUI_color(GRIS_MEDIO));
        GUI_bisel(x1, y1, x2, y2, &negro, 1, SIN_CORTE, b);
        GUI_bisel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, &oscuro, 1, SIN_CORTE, b);
    }
    int n = GUI_longitud(etiqueta);
    if (n == 0) return;
    GUI_texto(GUI_inicioCentrado(x1 + ((x2 - x1) >> 1), n), y1 + ((y2 - y1) >> 1) - 7,
              GUI_color(NEGRO), fuente, etiqueta, b);
}

Recuadro GUI_areaCliente(int x, int y, int w, int h) {
    return {x + 5, y + 27, x + w - 5, y + h - 5};
}

namespace {

// A dark outline outside and inside and the outline of the client area, then a
// raised ring within the outer outline and a sunken one within the inner one.
void dibujaMarco(int x, int y, int w, int h, BITMAP* b) {
    const int oscuro = GUI_color(GRIS_OSCURO), medio = GUI_color(GRIS_MEDIO),
              claro = GUI_color(GRIS_CLARO);
    const Anillo borde{oscuro, oscuro}, cliente{medio, medio};
    GUI_bisel(x, y, x + w, y + h, &borde, 1, SIN_CORTE, b);
    GUI_bisel(x + 4, y + 4, x + w - 4, y + h - 4, &borde, 1, SIN_CORTE, b);
    const Recuadro c = GUI_areaCliente(x, y, w, h);
    GUI_bisel(c.x1, c.y1, c.x2, c.y2, &cliente, 1, SIN_CORTE, b);
    const Anillo alzado{claro, medio}, hundido{medio, claro};
    GUI_bisel(x + 1, y + 1, x + w - 1, y + h - 1, &alzado, 1, CORTE_ARRIBA_DERECHA, b);
    GUI_bisel(x + 3, y + 3, x + w - 3, y + h - 3, &hundido, 1, CORTE_AMBOS, b);
}

// White, shaded darker towards its edges like a pillow.
void dibujaBarraTitulo(int x, int y, int w, BITMAP* b) {
    const int X2 = x + w;
    const int oscuro = GUI_color(GRIS_OSCURO), medio = GUI_color(GRIS_MEDIO),
              cara = GUI_color(GRIS_CARA), claro = GUI_color(GRIS_CLARO),
              blanco = GUI_color(BLANCO);
    rectfill(b, x + 5, y + 5, X2 - 5, y + 24, blanco);
    const int filas[] = {y + 23, y + 24, y + 25, y + 26, y + 7, y + 6, y + 5};
    const int tonos[] = {claro, cara, medio, oscuro, claro, cara, medio};
    for (int i = 0; i < 7; ++i) hline(b, x + 5, filas[i], X2 - 5, tonos[i]);
    const int columnas[] = {oscuro, medio, cara, claro};
    for (int i = 0; i < 4; ++i) {
        vline(b, x + 5 + i, y + 5 + i, y + 26 - i, columnas[i]);
        vline(b, X2 - 5 - i, y + 5 + i, y + 26 - i, columnas[i]);
    }
}

}  // namespace

void GUI_ventana(int x, int y, int w, int h, const Fuente* fuente, const char* titulo, BITMAP* b) {
    rectfill(b, x, y, x + w, y + h, GUI_color(GRIS_CARA));
    dibujaMarco(x, y, w, h, b);
    dibujaBarraTitulo(x, y, w, b);
    GUI_texto(GUI_inicioCentrado(x + (w >> 1), GUI_longitud(titulo)), y + 9, GUI_color(NEGRO),
              fuente, titulo, b);
}

void GUI_esperaClic() { esperaClicDe(BOTON_IZQUIERDO | BOTON_DERECHO); }
void GUI_esperaClicIzquierdo() { esperaClicDe(BOTON_IZQUIERDO); }
void GUI_esperaClicDerecho() { esperaClicDe(BOTON_DERECHO); }

void GUI_esperaSoltar(int botones) {
    while (PLAT_botones() & botones) PLAT_espera();
}

void GUI_pulsaBoton(int x1, int y1, int x2, int y2, const Fuente* fuente, const char* etiqueta,
                    BITMAP* destino, int botones) {
    GUI_boton(x1, y1, x2, y2, 1, fuente, etiqueta, destino);
    GUI_esperaSoltar(botones);
}

void GUI_zonaRaton(int ancho, int alto) {
    estadoGui().zonaAncho = ancho;
    estadoGui().zonaAlto = alto;
}

int GUI_ratonEn(int x, int y) {
    const EstadoGui& e = estadoGui();
    int mx = PLAT_ratonX(), my = PLAT_ratonY();
    return (mx >= x && mx <= x + e.zonaAncho && my >= y && my <= y + e.zonaAlto) ? 1 : 0;
}
