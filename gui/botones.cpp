// Bevelled buttons and windows, and the click waits.
//
// A button is a face plus two rings, drawn by the one bevel painter. Each ring has a
// light colour for its top and left sides and a dark one for its bottom and right
// sides: raised is white/dark grey outside and light/mid grey inside; pressed is
// black outside and dark grey inside, the same colour on all four sides.
#include <allegro.h>

#include "gui/gui.h"
#include "platform/plataforma.h"

namespace {

int zonaAncho = 0, zonaAlto = 0;

struct Anillo {
    int luz, sombra;
};

// The rings of a bevel, the first on (x1, y1)-(x2, y2) and each next one a pixel
// further in. The light sides of every ring are drawn before any dark side, so where
// the rings overlap (a button two pixels wide or high) the dark sides show. With
// corte 1 the top and left sides stop one pixel short of the far corner and the
// bottom and right sides start one pixel in, so the corners (x2, y1) and (x1, y2)
// keep the face colour; with corte 0 each ring is a full outline.
void bisel(int x1, int y1, int x2, int y2, const Anillo* anillos, int n, int corte, BITMAP* b) {
    for (int i = 0; i < n; ++i) {
        hline(b, x1 + i, y1 + i, x2 - i - corte, anillos[i].luz);
        vline(b, x1 + i, y1 + i, y2 - i - corte, anillos[i].luz);
    }
    for (int i = 0; i < n; ++i) {
        hline(b, x1 + i + corte, y2 - i, x2 - i, anillos[i].sombra);
        vline(b, x2 - i, y1 + i + corte, y2 - i, anillos[i].sombra);
    }
}

void esperaClicDe(int mascara) {
    while (PLAT_botones() & mascara) PLAT_espera();
    while (!(PLAT_botones() & mascara)) PLAT_espera();
}

}  // namespace

void GUI_boton(int x1, int y1, int x2, int y2, std::int16_t pulsado, const Fuente* fuente,
               const char* etiqueta, BITMAP* b) {
    if (!pulsado) {
        const Anillo anillos[2] = {{GUI_color(BLANCO), GUI_color(GRIS_OSCURO)},
                                   {GUI_color(GRIS_CLARO), GUI_color(GRIS_MEDIO)}};
        rectfill(b, x1, y1, x2, y2, GUI_color(GRIS_CARA));
        bisel(x1, y1, x2, y2, anillos, 2, 1, b);
    } else {
        // Two outlines, each drawn whole: the inner one covers the outer where they meet.
        const Anillo negro{GUI_color(NEGRO), GUI_color(NEGRO)};
        const Anillo oscuro{GUI_color(GRIS_OSCURO), GUI_color(GRIS_OSCURO)};
        rectfill(b, x1, y1, x2, y2, GUI_color(GRIS_MEDIO));
        bisel(x1, y1, x2, y2, &negro, 1, 0, b);
        bisel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, &oscuro, 1, 0, b);
    }
    int n = GUI_longitud(etiqueta);
    if (n == 0) return;
    GUI_texto(GUI_inicioCentrado(x1 + ((x2 - x1) >> 1), n), y1 + ((y2 - y1) >> 1) - 7,
              GUI_color(NEGRO), fuente, etiqueta, b);
}

void GUI_ventana(int x, int y, int w, int h, const Fuente* fuente, const char* titulo, BITMAP* b) {
    const int X2 = x + w, Y2 = y + h;
    const int negro = GUI_color(NEGRO), oscuro = GUI_color(GRIS_OSCURO),
              medio = GUI_color(GRIS_MEDIO), cara = GUI_color(GRIS_CARA),
              claro = GUI_color(GRIS_CLARO), blanco = GUI_color(BLANCO);
    PLAT_escondeRaton();
    rectfill(b, x, y, X2, Y2, cara);
    rect(b, x, y, X2, Y2, oscuro);
    rect(b, x + 4, y + 4, X2 - 4, Y2 - 4, oscuro);
    rect(b, x + 5, y + 27, X2 - 5, Y2 - 5, medio);  // frame of the client area
    hline(b, x + 1, y + 1, X2 - 2, claro);
    vline(b, x + 1, y + 1, Y2 - 2, claro);
    hline(b, x + 4, Y2 - 3, X2 - 3, claro);
    vline(b, X2 - 3, y + 4, Y2 - 3, claro);
    hline(b, x + 3, y + 3, X2 - 4, medio);
    vline(b, x + 3, y + 3, Y2 - 4, medio);
    hline(b, x + 1, Y2 - 1, X2 - 1, medio);
    vline(b, X2 - 1, y + 2, Y2 - 1, medio);
    // Title bar: white, shaded darker towards its edges like a pillow.
    rectfill(b, x + 5, y + 5, X2 - 5, y + 24, blanco);
    const int filas[] = {y + 23, y + 24, y + 25, y + 26, y + 7, y + 6, y + 5};
    const int tonos[] = {claro, cara, medio, oscuro, claro, cara, medio};
    for (int i = 0; i < 7; ++i) hline(b, x + 5, filas[i], X2 - 5, tonos[i]);
    const int columnas[] = {oscuro, medio, cara, claro};
    for (int i = 0; i < 4; ++i) {
        vline(b, x + 5 + i, y + 5 + i, y + 26 - i, columnas[i]);
        vline(b, X2 - 5 - i, y + 5 + i, y + 26 - i, columnas[i]);
    }
    GUI_texto(GUI_inicioCentrado(x + (w >> 1), GUI_longitud(titulo)), y + 9, negro, fuente, titulo, b);
    PLAT_muestraRaton();
}

void GUI_esperaClic() { esperaClicDe(3); }
void GUI_esperaClicIzquierdo() { esperaClicDe(1); }
void GUI_esperaClicDerecho() { esperaClicDe(2); }

void GUI_esperaSoltar() {
    while (PLAT_botones()) PLAT_espera();
}

void GUI_pulsaBoton(int x1, int y1, int x2, int y2, const Fuente* fuente, const char* etiqueta,
                    BITMAP* destino) {
    GUI_boton(x1, y1, x2, y2, 1, fuente, etiqueta, destino);
    GUI_esperaSoltar();
}

void GUI_zonaRaton(int ancho, int alto) {
    zonaAncho = ancho;
    zonaAlto = alto;
}

int GUI_ratonEn(int x, int y) {
    int mx = PLAT_ratonX(), my = PLAT_ratonY();
    return (mx >= x && mx <= x + zonaAncho && my >= y && my <= y + zonaAlto) ? 1 : 0;
}
