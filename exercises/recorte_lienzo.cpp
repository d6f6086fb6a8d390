// What each step of a clipping draws on the canvas: the regions with their codes,
// the segment and the end that moves.
#include <allegro.h>

#include <cmath>
#include <cstdio>

#include "canvas/trazos.h"
#include "gui/gui.h"
#include "exercises/ejercicios.h"
#include "exercises/pasos.h"
#include "canvas/lienzo.h"
#include "exercises/recorte.h"

namespace {

// Draws pass i with the ends as they stood before its cut. When the pass cuts, the stretch from
// the old end to the intersection is muted red and the stretch that goes on is red.
void pasada(const TrazaRecorte& t, int i, BITMAP* b) {
    const PasoRecorte& p = t.pasos[i];
    const Segmento& s = p.actual;
    // An edge of 0 belongs to a pass that only accepts or rejects. A NaN intersection has no place
    // on the canvas, so the segment is then drawn whole.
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
    // The window goes over the segment and the marks over both, so the new end stays visible on
    // the edge it lies on.
    const Ventana& v = t.ventana;
    trazaRectangulo(b, v.xMin, v.yMin, v.xMax, v.yMax, GUI_color(VERDE));
    marcaPaso(b, s.x1, s.y1, false);
    marcaPaso(b, s.x2, s.y2, false);
    if (mueve) marcaPaso(b, p.x, p.y, true);
}

void regiones(const Ventana& v, const Fuente* fuente, bool codigos, BITMAP* b) {
    const int x1 = pixelPaso(v.xMin), x2 = pixelPaso(v.xMax), y1 = pixelPaso(v.yMin), y2 = pixelPaso(v.yMax);
    const int tinta = GUI_color(TINTA_PASO);
    punteadaV(b, x1, 0, TAMANO_LIENZO - 1, tinta);
    punteadaV(b, x2, 0, TAMANO_LIENZO - 1, tinta);
    punteadaH(b, 0, TAMANO_LIENZO - 1, y1, tinta);
    punteadaH(b, 0, TAMANO_LIENZO - 1, y2, tinta);
    if (!codigos) return;
    const int ancho = ANCHO_CARACTER * LARGO_CODIGO, s = SEPARACION_CODIGO;
    // Each label keeps s pixels from its edge. With x1 = 100, x2 = 300, s = 4 and labels 32 wide,
    // the columns start at 64, 184 and 304.
    const int columnas[3] = {x1 - s - ancho, x1 + (x2 - x1) / 2 - ancho / 2, x2 + s};
    const int filas[3] = {y1 - s - ALTO_CARACTER, y1 + (y2 - y1) / 2 - ALTO_CARACTER / 2, y2 + s};
    const int bitsColumna[3] = {IZQUIERDA, 0, DERECHA}, bitsFila[3] = {ARRIBA, 0, ABAJO};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
            // A corner joins a column bit and a row bit; the centre has neither and reads 0000.
            rotuloPaso(b, columnas[c], filas[f], fuente, codigoBinario(bitsColumna[c] | bitsFila[f]).t);
        }
}

void pasoRecorte(const Segmento& e, const TrazaRecorte& t, int paso, const Fuente* fuente, bool codigos,
                 BITMAP* b) {
    regiones(t.ventana, fuente, codigos, b);
    if (paso <= 0 || t.n == 0) {
        dibujaEscenaRecorte(e, t.ventana, b);
        marcaPaso(b, e.x1, e.y1, false);
        marcaPaso(b, e.x2, e.y2, false);
        return;
    }
    // Steps count from 1 and passes from 0; a step past the end repeats the last pass.
    pasada(t, (paso <= t.n ? paso : t.n) - 1, b);
}

}  // namespace

void dibujaRegiones(const Ventana& v, const Fuente* fuente, BITMAP* b) { regiones(v, fuente, true, b); }

void dibujaPasoRecorte(const Segmento& e, const TrazaRecorte& t, int paso, const Fuente* fuente, BITMAP* b) {
    pasoRecorte(e, t, paso, fuente, true, b);
}
void dibujaPreguntaRecorte(const Segmento& e, const TrazaRecorte& t, int paso, const Fuente* fuente, BITMAP* b) {
    pasoRecorte(e, t, paso, fuente, false, b);
}
