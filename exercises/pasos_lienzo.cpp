// What each step of the step mode draws on the canvas: the regions and the moving
// end of a clipping, the box, the factors and the two halves of a mapping.
#include <allegro.h>

#include <cmath>
#include <cstdio>

#include "exercises/ejercicios.h"
#include "canvas/trazos.h"
#include "exercises/pasos.h"
#include "canvas/lienzo.h"
#include "gui/gui.h"

namespace {

constexpr int MEDIO_LADO_MARCA = 2;
constexpr int TRAMO_PUNTOS = 2;      // dotted lines: 2 pixels drawn, 2 left

int pixel(double v) { return aPixel(static_cast<float>(v)); }
int acota(int v) { return v < 0 ? 0 : (v > TAMANO_LIENZO - 1 ? TAMANO_LIENZO - 1 : v); }

// A dotted horizontal (or vertical) line, walked over the canvas's part of it only.
void punteadaH(BITMAP* b, int x1, int x2, int y, int color) {
    if (y < 0 || y >= TAMANO_LIENZO || x2 < 0 || x1 >= TAMANO_LIENZO) return;
    for (int x = acota(x1); x <= acota(x2); ++x)
        if ((x / TRAMO_PUNTOS) % 2 == 0) PIN_punto(b, x, y, color);
}
void punteadaV(BITMAP* b, int x, int y1, int y2, int color) {
    if (x < 0 || x >= TAMANO_LIENZO || y2 < 0 || y1 >= TAMANO_LIENZO) return;
    for (int y = acota(y1); y <= acota(y2); ++y)
        if ((y / TRAMO_PUNTOS) % 2 == 0) PIN_punto(b, x, y, color);
}
void cajaPunteada(BITMAP* b, int x1, int y1, int x2, int y2, int color) {
    punteadaH(b, x1, x2, y1, color);
    punteadaH(b, x1, x2, y2, color);
    punteadaV(b, x1, y1, y2, color);
    punteadaV(b, x2, y1, y2, color);
}

void marca(BITMAP* b, double x, double y, bool llena) {
    const int px = pixel(x), py = pixel(y), m = MEDIO_LADO_MARCA;
    if (llena) PIN_caja(b, Recuadro{px - m, py - m, px + m, py + m}, GUI_color(BLANCO));
    else PIN_marco(b, Recuadro{px - m, py - m, px + m, py + m}, GUI_color(BLANCO));
}

void rotulo(BITMAP* b, int x, int y, const Fuente* fuente, const char* texto) {
    GUI_texto(x, y, GUI_color(TINTA_PASO), fuente, texto, b);
}

// ------------------------------------------------------------------ clipping

void pasada(const TrazaRecorte& t, int i, BITMAP* b) {
    const PasoRecorte& p = t.pasos[i];
    const Segmento& s = p.actual;
    const bool mueve = p.borde && !std::isnan(p.x) && !std::isnan(p.y);
    const int rojo = GUI_color(ROJO);
    if (!mueve) {
        trazaLinea(b, s.x1, s.y1, s.x2, s.y2, rojo);
    } else {
        // From the old end to the new: cut away; from the new end to the other: kept.
        const double ox = p.extremo == 1 ? s.x1 : s.x2, oy = p.extremo == 1 ? s.y1 : s.y2;
        const double qx = p.extremo == 1 ? s.x2 : s.x1, qy = p.extremo == 1 ? s.y2 : s.y1;
        trazaLinea(b, ox, oy, p.x, p.y, GUI_color(ROJO_APAGADO));
        trazaLinea(b, p.x, p.y, qx, qy, rojo);
    }
    const Ventana& v = t.ventana;
    trazaRectangulo(b, v.xMin, v.yMin, v.xMax, v.yMax, GUI_color(VERDE));
    marca(b, s.x1, s.y1, false);
    marca(b, s.x2, s.y2, false);
    if (mueve) marca(b, p.x, p.y, true);
}

// ------------------------------------------------------------------ mapping

void caja(const Limites& l, BITMAP* b) {
    trazaRectangulo(b, l.minX, l.minY, l.maxX, l.maxY, GUI_color(BLANCO));
}

void rotulaLimites(const Limites& l, const Fuente* fuente, BITMAP* b) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "(%s, %s)", valorPaso(l.minX, true).t, valorPaso(l.minY, true).t);
    rotulo(b, pixel(l.minX), pixel(l.minY) - ALTO_CARACTER - 2, fuente, texto);
    std::snprintf(texto, sizeof texto, "(%s, %s)", valorPaso(l.maxX, true).t, valorPaso(l.maxY, true).t);
    rotulo(b, pixel(l.maxX) - ANCHO_CARACTER * GUI_longitud(texto) + 1, pixel(l.maxY) + 3, fuente, texto);
}

// The drawing's box as the factors the mode uses make it, at the window's corner:
// its corners where the mapping puts them.
void cajaEscalada(const TrazaVision& t, BITMAP* b) {
    const Limites& l = t.limites;
    const PuntoEntero p = GEO_imagenVision(t, l.minX, l.minY), q = GEO_imagenVision(t, l.maxX, l.maxY);
    cajaPunteada(b, pixel(p.x), pixel(p.y), pixel(q.x), pixel(q.y), GUI_color(BLANCO));
}

Dibujo trasladado(const Dibujo& d, const TrazaVision& t) {
    Dibujo r = d;
    GEO_transformaVision(r, t, EtapaVision::trasladado);
    return r;
}

Dibujo escalado(const Dibujo& d, const TrazaVision& t) {
    Dibujo r = d;
    GEO_transformaVision(r, t);
    return r;
}

void regiones(const Ventana& v, const Fuente* fuente, bool codigos, BITMAP* b) {
    const int x1 = pixel(v.xMin), x2 = pixel(v.xMax), y1 = pixel(v.yMin), y2 = pixel(v.yMax);
    const int tinta = GUI_color(TINTA_PASO);
    punteadaV(b, x1, 0, TAMANO_LIENZO - 1, tinta);
    punteadaV(b, x2, 0, TAMANO_LIENZO - 1, tinta);
    punteadaH(b, 0, TAMANO_LIENZO - 1, y1, tinta);
    punteadaH(b, 0, TAMANO_LIENZO - 1, y2, tinta);
    if (!codigos) return;
    const int ancho = ANCHO_CARACTER * LARGO_CODIGO, s = SEPARACION_CODIGO;
    const int columnas[3] = {x1 - s - ancho, x1 + (x2 - x1) / 2 - ancho / 2, x2 + s};
    const int filas[3] = {y1 - s - ALTO_CARACTER, y1 + (y2 - y1) / 2 - ALTO_CARACTER / 2, y2 + s};
    const int bitsColumna[3] = {IZQUIERDA, 0, DERECHA}, bitsFila[3] = {ARRIBA, 0, ABAJO};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
            rotulo(b, columnas[c], filas[f], fuente, codigoBinario(bitsColumna[c] | bitsFila[f]).t);
        }
}

void pasoRecorte(const Segmento& e, const TrazaRecorte& t, int paso, const Fuente* fuente, bool codigos,
                 BITMAP* b) {
    regiones(t.ventana, fuente, codigos, b);
    if (paso <= 0 || t.n == 0) {
        dibujaEscenaRecorte(e, t.ventana, b);
        marca(b, e.x1, e.y1, false);
        marca(b, e.x2, e.y2, false);
        return;
    }
    pasada(t, (paso <= t.n ? paso : t.n) - 1, b);
}

void pasoVision(const Dibujo& d, const TrazaVision& t, int paso, const Fuente* fuente, bool escalada,
                BITMAP* b) {
    switch (paso) {
        case 0:
            dibujaEscenaVision(d, t.ventana, b);
            break;
        case 1:
        case 2:
            dibujaEscenaVision(d, t.ventana, b);
            caja(t.limites, b);
            rotulaLimites(t.limites, fuente, b);
            if (paso == 2 && escalada) cajaEscalada(t, b);
            break;
        case 3: {
            dibujaPoligonal(d, GUI_color(ROJO_APAGADO), b);
            const Dibujo m = trasladado(d, t);
            const Limites& l = t.limites;
            const PuntoEntero p = GEO_imagenVision(t, l.minX, l.minY, EtapaVision::trasladado);
            const PuntoEntero q = GEO_imagenVision(t, l.maxX, l.maxY, EtapaVision::trasladado);
            caja({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(q.x),
                  static_cast<float>(q.y)}, b);
            dibujaEscenaVision(m, t.ventana, b);
            break;
        }
        default:
            dibujaPoligonal(trasladado(d, t), GUI_color(ROJO_APAGADO), b);
            cajaEscalada(t, b);
            dibujaEscenaVision(escalado(d, t), t.ventana, b);
            break;
    }
}

}  // namespace

void dibujaRegiones(const Ventana& v, const Fuente* fuente, BITMAP* b) { regiones(v, fuente, true, b); }

void dibujaPasoRecorte(const Segmento& e, const TrazaRecorte& t, int paso, const Fuente* fuente, BITMAP* b) {
    pasoRecorte(e, t, paso, fuente, true, b);
}
void dibujaPreguntaRecorte(const Segmento& e, const TrazaRecorte& t, int paso, const Fuente* fuente, BITMAP* b) {
    pasoRecorte(e, t, paso, fuente, false, b);
}

void dibujaPasoVision(const Dibujo& d, const TrazaVision& t, int paso, const Fuente* fuente, BITMAP* b) {
    pasoVision(d, t, paso, fuente, true, b);
}
void dibujaPreguntaVision(const Dibujo& d, const TrazaVision& t, int paso, const Fuente* fuente, BITMAP* b) {
    pasoVision(d, t, paso, fuente, false, b);
}
