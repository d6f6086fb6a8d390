// What each step of a mapping draws on the canvas: the drawing's box, the box the
// factors make, the two halves of the mapping.
#include <allegro.h>

#include <cmath>
#include <cstdio>

#include "canvas/trazos.h"
#include "gui/gui.h"
#include "exercises/ejercicios.h"
#include "exercises/pasos.h"
#include "canvas/lienzo.h"
#include "exercises/vision.h"

namespace {

void caja(const Limites& l, BITMAP* b) {
    trazaRectangulo(b, l.minX, l.minY, l.maxX, l.maxY, GUI_color(BLANCO));
}

// The first label sits above the minimum corner and the second below the maximum one, so both stay
// outside the box. The second is shifted left by its own width in characters so that it ends at
// the corner, which is why its text must be built before its position is worked out.
void rotulaLimites(const Limites& l, const Fuente* fuente, BITMAP* b) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "(%s, %s)", valorPaso(l.minX, true).t, valorPaso(l.minY, true).t);
    rotuloPaso(b, pixelPaso(l.minX), pixelPaso(l.minY) - ALTO_CARACTER - 2, fuente, texto);
    std::snprintf(texto, sizeof texto, "(%s, %s)", valorPaso(l.maxX, true).t, valorPaso(l.maxY, true).t);
    rotuloPaso(b, pixelPaso(l.maxX) - ANCHO_CARACTER * GUI_longitud(texto) + 1, pixelPaso(l.maxY) + 3, fuente, texto);
}

// The drawing's box as the factors the mode uses make it, at the window's corner:
// its corners where the mapping puts them.
void cajaEscalada(const TrazaVision& t, BITMAP* b) {
    const Limites& l = t.limites;
    // Each axis is only scaled and moved, with no turn, so two opposite corners are enough to give
    // the whole box.
    const PuntoEntero p = GEO_imagenVision(t, l.minX, l.minY), q = GEO_imagenVision(t, l.maxX, l.maxY);
    cajaPunteada(b, pixelPaso(p.x), pixelPaso(p.y), pixelPaso(q.x), pixelPaso(q.y), GUI_color(BLANCO));
}

// Works on a copy, since the steps still draw the loaded d beside the moved one.
Dibujo trasladado(const Dibujo& d, const TrazaVision& t) {
    Dibujo r = d;
    GEO_transformaVision(r, t, EtapaVision::trasladado);
    return r;
}

// Starts again from the loaded points and applies the whole mapping at once, rather than scaling
// the result of trasladado.
Dibujo escalado(const Dibujo& d, const TrazaVision& t) {
    Dibujo r = d;
    GEO_transformaVision(r, t);
    return r;
}

// The flag escalada counts only in step 2, where the dotted box would show the outcome of the
// factors being asked for.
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
            // The dimmed loaded drawing goes first, so the moved one is painted over it where they
            // overlap.
            dibujaPoligonal(d, GUI_color(ROJO_APAGADO), b);
            const Dibujo m = trasladado(d, t);
            const Limites& l = t.limites;
            // The bounds go through the same stage as the points, so the box stays around the
            // moved drawing.
            const PuntoEntero p = GEO_imagenVision(t, l.minX, l.minY, EtapaVision::trasladado);
            const PuntoEntero q = GEO_imagenVision(t, l.maxX, l.maxY, EtapaVision::trasladado);
            caja({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(q.x),
                  static_cast<float>(q.y)}, b);
            dibujaEscenaVision(m, t.ventana, b);
            break;
        }
        // Here the dimmed drawing is the translated one, because the scaling starts from where
        // step 3 left it.
        default:
            dibujaPoligonal(trasladado(d, t), GUI_color(ROJO_APAGADO), b);
            cajaEscalada(t, b);
            dibujaEscenaVision(escalado(d, t), t.ventana, b);
            break;
    }
}

}  // namespace

void dibujaPasoVision(const Dibujo& d, const TrazaVision& t, int paso, const Fuente* fuente, BITMAP* b) {
    pasoVision(d, t, paso, fuente, true, b);
}
void dibujaPreguntaVision(const Dibujo& d, const TrazaVision& t, int paso, const Fuente* fuente, BITMAP* b) {
    pasoVision(d, t, paso, fuente, false, b);
}
