// What each step of Liang-Barsky draws on the canvas: the window's edges run on
// as dotted lines (where each r lies), the segment lit over the interval, the
// points P(r), and the interval on a number line of t.
#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "canvas/lienzo.h"
#include "exercises/ejercicios.h"
#include "exercises/liang.h"
#include "exercises/pasos.h"
#include "canvas/trazos.h"
#include "exercises/recorte.h"
#include "gui/gui.h"
#include "gui/traduce.h"

using racional::Racional;

namespace {

constexpr int MEDIO_LADO_MARCA_ANCHA = 4;  // around the other algorithm's end, in the comparison
constexpr int HUECO_RECTA = 12;          // the "0" and "1" beside the line's ends
constexpr int SEPARACION_ROTULO_T = 2;   // between the interval's marks and their labels

int acota(int v, int bajo, int alto) { return std::max(bajo, std::min(alto, v)); }

// The window's edges run on across the canvas.
void punteadas(const Ventana& w, BITMAP* b) {
    const int tinta = GUI_color(TINTA_PASO), fin = TAMANO_LIENZO - 1;
    punteadaV(b, pixelPaso(w.xMin), 0, fin, tinta);
    punteadaV(b, pixelPaso(w.xMax), 0, fin, tinta);
    punteadaH(b, 0, fin, pixelPaso(w.yMin), tinta);
    punteadaH(b, 0, fin, pixelPaso(w.yMax), tinta);
}

// The other algorithm's end, in a wider hollow square than the step's mark.
void marcaAncha(BITMAP* b, double x, double y) {
    const int px = pixelPaso(x), py = pixelPaso(y), m = MEDIO_LADO_MARCA_ANCHA;
    PIN_marco(b, Recuadro{px - m, py - m, px + m, py + m}, GUI_color(BLANCO));
}

// The interval [tE, tS] after edge i (the whole of t before the first).
void intervalo(const TrazaLiangBarsky& t, int i, Racional& tE, Racional& tS) {
    tE = i >= 0 ? t.bordes[i].tEntrada : racional::deEntero(0);
    tS = i >= 0 ? t.bordes[i].tSalida : racional::deEntero(1);
}

// Whether the interval holds some t: not after an edge that rejects at once.
bool lleno(const Racional& tE, const Racional& tS, bool rechazado) {
    return !rechazado && racional::compara(tE, tS) <= 0;
}

// The segment dim red, and red where t lies in the interval, if anywhere.
void segmento(const TrazaLiangBarsky& t, const Racional& tE, const Racional& tS, bool rechazado, BITMAP* b) {
    const Segmento& s = t.entrada;
    trazaLinea(b, s.x1, s.y1, s.x2, s.y2, GUI_color(ROJO_APAGADO));
    if (!lleno(tE, tS, rechazado)) return;
    float x1, y1, x2, y2;
    GEO_puntoLiangBarsky(t, tE, x1, y1);
    GEO_puntoLiangBarsky(t, tS, x2, y2);
    trazaLinea(b, x1, y1, x2, y2, GUI_color(ROJO));
}

// Where t = 0 lies on the line and the line's row.
void origenRecta(const Ventana& w, int& x0, int& y0) {
    const int margenX = HUECO_RECTA, margenY = MEDIO_ALTO_MARCA_T + SEPARACION_ROTULO_T + ALTO_CARACTER;
    x0 = acota(pixelPaso(w.xMin), margenX, TAMANO_LIENZO - 1 - LARGO_RECTA_T - margenX);
    int y = pixelPaso(w.yMin) - SEPARACION_RECTA_T;
    if (y < margenY) y = pixelPaso(w.yMax) + SEPARACION_RECTA_T;
    y0 = acota(y, margenY, TAMANO_LIENZO - 1 - margenY);
}

// t's place on the line, held at its ends.
int enRecta(int x0, const Racional& t) {
    const double v = racional::aproximado(t);
    const double u = v < 0 ? 0 : (v > 1 ? 1 : v);
    return x0 + static_cast<int>(u * LARGO_RECTA_T);
}

void rectaT(const Ventana& w, const Racional& tE, const Racional& tS, bool rechazado, const Fuente* fuente,
            BITMAP* b) {
    int x0, y0;
    origenRecta(w, x0, y0);
    const int tinta = GUI_color(TINTA_PASO), m = MEDIO_ALTO_MARCA_T;
    PIN_fila(b, x0, y0, x0 + LARGO_RECTA_T, tinta);
    PIN_columna(b, x0, y0 - 2, y0 + 2, tinta);
    PIN_columna(b, x0 + LARGO_RECTA_T, y0 - 2, y0 + 2, tinta);
    GUI_texto(x0 - HUECO_RECTA, y0 - ALTO_CARACTER / 2, tinta, fuente, "0", b);
    GUI_texto(x0 + LARGO_RECTA_T + HUECO_RECTA - ANCHO_CARACTER + 1, y0 - ALTO_CARACTER / 2, tinta, fuente, "1", b);
    const int xe = enRecta(x0, tE), xs = enRecta(x0, tS);
    if (lleno(tE, tS, rechazado)) PIN_caja(b, Recuadro{xe, y0 - 1, xs, y0 + 1}, GUI_color(ROJO));
    PIN_columna(b, xe, y0 - m, y0, GUI_color(BLANCO));
    PIN_columna(b, xs, y0, y0 + m, GUI_color(BLANCO));
    char texto[64];
    std::snprintf(texto, sizeof texto, "%s = %s", "t-entrada"_tr, valorLiang(tE, true).t);
    GUI_texto(x0, y0 - m - SEPARACION_ROTULO_T - ALTO_CARACTER, tinta, fuente, texto, b);
    std::snprintf(texto, sizeof texto, "%s = %s", "t-salida"_tr, valorLiang(tS, true).t);
    GUI_texto(x0, y0 + m + SEPARACION_ROTULO_T, tinta, fuente, texto, b);
}

// The points P(r) of the edges up to `hasta`, the last filled.
void puntos(const TrazaLiangBarsky& t, int hasta, BITMAP* b) {
    for (int i = 0; i <= hasta; ++i)
        if (t.bordes[i].conRazon) marcaPaso(b, t.bordes[i].px, t.bordes[i].py, i == hasta);
}

void paso(const TrazaLiangBarsky& t, int k, const Fuente* fuente, bool oculta, BITMAP* b) {
    const PasoLiang p = pasoLiangBarsky(t, k);
    const Segmento& s = t.entrada;
    const Ventana& w = t.ventana;
    punteadas(w, b);
    const bool sinIntervalo = oculta || p.etapa == EtapaLiang::antes || p.etapa == EtapaLiang::rehusado;
    if (sinIntervalo) {
        dibujaEscenaRecorte(s, w, b);
        marcaPaso(b, s.x1, s.y1, false);
        marcaPaso(b, s.x2, s.y2, false);
        return;
    }
    const int ultimo = p.etapa == EtapaLiang::direccion ? -1 : p.borde;
    Racional tE, tS;
    intervalo(t, ultimo, tE, tS);
    const bool rechazado = p.etapa == EtapaLiang::borde && t.bordes[p.borde].efecto == EfectoBorde::rechaza;
    segmento(t, tE, tS, rechazado, b);
    trazaRectangulo(b, w.xMin, w.yMin, w.xMax, w.yMax, GUI_color(VERDE));
    marcaPaso(b, s.x1, s.y1, false);
    marcaPaso(b, s.x2, s.y2, false);
    if (p.etapa == EtapaLiang::borde) puntos(t, ultimo, b);
    if (p.etapa == EtapaLiang::extremos) {
        marcaPaso(b, t.recortado.x1, t.recortado.y1, true);
        marcaPaso(b, t.recortado.x2, t.recortado.y2, true);
    }
    rectaT(w, tE, tS, rechazado, fuente, b);
}

}  // namespace

Recuadro rectaLiangBarsky(const Ventana& v) {
    int x0, y0;
    origenRecta(v, x0, y0);
    const int alto = MEDIO_ALTO_MARCA_T + SEPARACION_ROTULO_T + ALTO_CARACTER;
    return {x0 - HUECO_RECTA, y0 - alto, x0 + LARGO_RECTA_T + HUECO_RECTA, y0 + alto};
}

void dibujaPasoLiangBarsky(const Segmento&, const TrazaLiangBarsky& t, int k, const Fuente* fuente, BITMAP* b) {
    paso(t, k, fuente, false, b);
}

void dibujaPreguntaLiangBarsky(const Segmento&, const TrazaLiangBarsky& t, int k, const Fuente* fuente,
                               BITMAP* b) {
    paso(t, k, fuente, true, b);
}

void dibujaLienzoComparacion(const Segmento& e, const TrazaRecorte& cs, const TrazaLiangBarsky& lb, BITMAP* b) {
    const Ventana& w = lb.ventana;
    trazaLinea(b, e.x1, e.y1, e.x2, e.y2, GUI_color(ROJO_APAGADO));
    const Segmento& l = lb.recortado;
    if (lb.fin == FinRecorte::aceptado) trazaLinea(b, l.x1, l.y1, l.x2, l.y2, GUI_color(ROJO));
    trazaRectangulo(b, w.xMin, w.yMin, w.xMax, w.yMax, GUI_color(VERDE));
    if (cs.fin == FinRecorte::aceptado && cs.n > 0) {
        const Segmento& c = cs.pasos[cs.n - 1].actual;
        marcaAncha(b, c.x1, c.y1);
        marcaAncha(b, c.x2, c.y2);
    }
    if (lb.fin == FinRecorte::aceptado) {
        marcaPaso(b, l.x1, l.y1, true);
        marcaPaso(b, l.x2, l.y2, true);
    }
}
