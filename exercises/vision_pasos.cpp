// The words of the mapping's steps: what each step says in the panel, with every
// number put in, and the listing of the mapping with the lines each step lights.
#include <iterator>

#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "gui/traduce.h"
#include "exercises/vision.h"

namespace {

ValorPaso v(double x) { return valorPaso(x); }
ValorPaso c(double x) { return valorPaso(x, true); }

// Explains the factors already held in tr instead of working them out again, so the panel cannot
// disagree with the picture. For a window from 100 to 300 and a drawing from 0 to 50, it writes sx
// = (300 - 100) / (50 - 0) = 4.
void factores(TextoPaso& t, const TrazaVision& tr, const Ventana& w) {
    const Limites& l = tr.limites;
    // An extent of exactly zero would be a division by zero. practicaVision makes the same test
    // before asking for a factor, so the two must change together.
    const bool planoX = l.maxX - l.minX == 0.0f, planoY = l.maxY - l.minY == 0.0f;
    if (planoX && planoY) {
        anadeParrafo(t, "El dibujo es un solo punto: sin ancho ni alto, los dos factores son 1."_tr);
    } else {
        // practicaVision finds the reason for its answers by looking for the paragraphs that begin
        // with "sx = " and "sy = ", so those openings must be kept. The sentences for a flat axis
        // begin otherwise, and no factor is asked for there.
        if (planoX)
            anadeParrafo(t, "El dibujo no tiene ancho: sx toma el factor de y, %s."_tr, v(tr.sx).t);
        else
            anadeParrafo(t, "sx = ancho de la ventana / ancho del dibujo = (%s - %s) / (%s - %s) = %s"_tr,
                    c(w.xMax).t, c(w.xMin).t, c(l.maxX).t, c(l.minX).t, v(tr.sx).t);
        if (planoY)
            anadeParrafo(t, "El dibujo no tiene alto: sy toma el factor de x, %s."_tr, v(tr.sy).t);
        else
            anadeParrafo(t, "sy = alto de la ventana / alto del dibujo = (%s - %s) / (%s - %s) = %s"_tr,
                    c(w.yMax).t, c(w.yMin).t, c(l.maxY).t, c(l.minY).t, v(tr.sy).t);
    }
    // Without deformation both axes share one factor, so usadoX alone is shown. With sx = 4 and sy
    // = 2 this mode says 2, while the other says 4 in x and 2 in y.
    if (tr.modo == Deformacion::sin)
        anadeParrafo(t, "Sin deformación: se usa el menor, %s, en los dos ejes; el dibujo guarda su forma (la caja punteada)."_tr,
                v(tr.usadoX).t);
    else
        anadeParrafo(t, "Con deformación: cada eje con el suyo, %s en x y %s en y; el dibujo llena la ventana (la caja punteada)."_tr,
                v(tr.usadoX).t, v(tr.usadoY).t);
}

}  // namespace

// Step 0 has a title instead of a number, so the numbered steps run from 1 to PASOS_VISION - 1,
// which is 4.
TextoPaso textoPasoVision(const TrazaVision& tr, int paso) {
    const Limites& l = tr.limites;
    const Ventana& w = tr.ventana;
    switch (paso) {
        case 0: {
            TextoPaso t = textoTitulado("Antes de la transformación"_tr);
            anadeParrafo(t, "Como se ha cargado: el dibujo en rojo, la ventana en verde, de (%s, %s) a (%s, %s)."_tr,
                    v(w.xMin).t, v(w.yMin).t, v(w.xMax).t, v(w.yMax).t);
            return t;
        }
        case 1: {
            TextoPaso t = textoDeN(1, PASOS_VISION - 1);
            anadeParrafo(t, "Límites del dibujo (su caja, en blanco): mínimo (%s, %s), máximo (%s, %s)."_tr,
                    v(l.minX).t, v(l.minY).t, v(l.maxX).t, v(l.maxY).t);
            // The cast makes the subtraction in double, so the difference isn't rounded again to a
            // float.
            anadeParrafo(t, "Ancho = %s - %s = %s; alto = %s - %s = %s."_tr, c(l.maxX).t, c(l.minX).t,
                    v(static_cast<double>(l.maxX) - l.minX).t, c(l.maxY).t, c(l.minY).t,
                    v(static_cast<double>(l.maxY) - l.minY).t);
            return t;
        }
        case 2: {
            TextoPaso t = textoDeN(2, PASOS_VISION - 1);
            factores(t, tr, w);
            return t;
        }
        case 3: {
            TextoPaso t = textoDeN(3, PASOS_VISION - 1);
            // With the window's corner at 100 and the drawing's minimum at 30, tx is 70, and the
            // minimum lands on 30 + 70 = 100.
            anadeParrafo(t, "Traslación: tx = %s - %s = %s; ty = %s - %s = %s."_tr, c(tr.px).t, c(l.minX).t,
                    v(tr.tx).t, c(tr.py).t, c(l.minY).t, v(tr.ty).t);
            anadeParrafo(t, "Cada punto (x, y) pasa a (x + tx, y + ty): el mínimo del dibujo cae en la esquina (%s, %s) de la ventana."_tr,
                    c(tr.px).t, c(tr.py).t);
            return t;
        }
        default: {
            TextoPaso t = textoDeN(4, PASOS_VISION - 1);
            // Here x and y are the coordinates already translated in step 3, not the loaded ones.
            // The corner stays fixed: with the corner at 100 and a factor of 2, 100 stays at 100
            // and 120 goes to 140.
            anadeParrafo(t, "Escalado sobre la esquina (%s, %s): x' = %s + (x - %s) · %s; y' = %s + (y - %s) · %s."_tr,
                    c(tr.px).t, c(tr.py).t, c(tr.px).t, c(tr.px).t, v(tr.usadoX).t, c(tr.py).t,
                    c(tr.py).t, v(tr.usadoY).t);
            // These are the loaded bounds taken through the whole mapping, the same calls that
            // place the dotted box on the canvas.
            const PuntoEntero p = GEO_imagenVision(tr, l.minX, l.minY);
            const PuntoEntero q = GEO_imagenVision(tr, l.maxX, l.maxY);
            anadeParrafo(t, "En píxeles, truncando, la caja del dibujo va de (%d, %d) a (%d, %d)."_tr,
                    static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(q.x),
                    static_cast<int>(q.y));
            anadeParrafo(t, "Así queda el dibujo en la ventana; con otro clic, el resultado."_tr);
            return t;
        }
    }
}

// ------------------------------------------------------------------ the listing
namespace {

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
const Listado LISTADO{LINEAS_VISION, static_cast<int>(std::size(LINEAS_VISION))};

// The mapping's lines by what they do.
enum { LIMITES = 0, FACTOR_X = 1, FACTOR_Y = 2, ELECCION = 3, TRASLADA = 4, AL_ORIGEN = 5, ESCALA = 6, DE_VUELTA = 7 };

}  // namespace

const Listado& listadoVision() { return LISTADO; }

LineasPaso lineasPasoVision(Deformacion modo, int paso) {
    switch (paso) {
        // Nothing has been computed yet in step 0, so -1 stands for no line.
        case 0: return {-1, -1, -1};
        case 1: return {LIMITES, LIMITES, LIMITES};
        case 2:
            // With deformation each axis keeps its own factor: the line of the
            // smaller one is not carried out.
            return modo == Deformacion::sin ? LineasPaso{FACTOR_X, ELECCION, ELECCION}
                                            : LineasPaso{FACTOR_X, FACTOR_Y, FACTOR_X};
        case 3: return {TRASLADA, TRASLADA, TRASLADA};
        // The scaling itself is the line picked out, between the two moves that surround it.
        default: return {AL_ORIGEN, DE_VUELTA, ESCALA};
    }
}
