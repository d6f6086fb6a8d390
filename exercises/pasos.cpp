// The step mode: what the clipper and the mapping did, shown one step per click.
// The numbers come from the traces the geometry fills while it works, and are
// written in the form's number format.
#include "exercises/pasos.h"

#include <allegro.h>

#include <cmath>
#include <cstdio>

#include "exercises/formulario.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"

const char* const TEXTO_PRIMER_PASO = "Como se ha introducido. Clic: paso 1."_437;
const char* const TEXTO_FIN_RECORTE = "Resultado del recorte."_437;
const char* const TEXTO_FIN_VISION = "Resultado de la transformación."_437;

namespace {

constexpr int LARGO_LINEA = 160;  // more than the widest mode's room
constexpr int LARGO_VALOR = 10;   // the form's 9 characters and the NUL
constexpr int MEDIO_LADO_MARCA = 2;

struct Valor {
    char t[LARGO_VALOR];
};
Valor valor(float v) {
    Valor r;
    textoValor(v, r.t, LARGO_VALOR);
    return r;
}

struct Codigo {
    char t[5];
};
// Bits 8 4 2 1, left to right.
Codigo binario(int c) {
    Codigo r{};
    for (int k = 0; k < 4; ++k) r.t[k] = (c & (8 >> k)) ? '1' : '0';
    return r;
}

// The edge an end is moved to, and the side a common bit names.
const char* borde(int bit) {
    switch (bit) {
        case IZQUIERDA: return "izq."_437;
        case DERECHA: return "der."_437;
        case ARRIBA: return "sup."_437;
        default: return "inf."_437;
    }
}
const char* lado(int bit) {
    switch (bit) {
        case IZQUIERDA: return "izquierda"_437;
        case DERECHA: return "derecha"_437;
        case ARRIBA: return "arriba"_437;
        default: return "abajo"_437;
    }
}
void esperaPaso(const char* texto) {
    dibujaLineaEstado(&vista.fuente, texto, screen);
    GUI_esperaClic();
}

void marcaExtremo(float x, float y, int color) {
    const int px = aPixel(x), py = aPixel(y);
    rect(vista.lienzo, px - MEDIO_LADO_MARCA, py - MEDIO_LADO_MARCA, px + MEDIO_LADO_MARCA,
         py + MEDIO_LADO_MARCA, color);
}

void dibujaPaso(const PasoRecorte& p, const Ventana& ventana) {
    const Segmento& s = p.actual;
    redibujaLienzo();
    trazaLinea(vista.lienzo, s.x1, s.y1, s.x2, s.y2, GUI_color(ROJO));
    trazaRectangulo(vista.lienzo, ventana.xMin, ventana.yMin, ventana.xMax, ventana.yMax,
                    GUI_color(VERDE));
    marcaExtremo(s.x1, s.y1, GUI_color(BLANCO));
    marcaExtremo(s.x2, s.y2, GUI_color(BLANCO));
    muestraVista();
}

}  // namespace

void textoPasoRecorte(const TrazaRecorte& t, int i, char* destino, int tamano) {
    const auto n = static_cast<std::size_t>(tamano);
    if (i >= t.n) {
        std::snprintf(destino, n, "%s", "Coordenada no válida (NaN): no se recorta."_437);
        return;
    }
    const PasoRecorte& p = t.pasos[i];
    const Codigo c1 = binario(p.c1), c2 = binario(p.c2);
    const bool ultimo = i == t.n - 1;
    if (p.borde == 0 && ultimo && t.fin == FinRecorte::aceptado) {
        std::snprintf(destino, n, "%d: %s %s %s", i + 1, c1.t, c2.t, "aceptado"_437);
    } else if (p.borde == 0 && ultimo && t.fin == FinRecorte::rechazado) {
        const int bit = GEO_primerBit(p.c1 & p.c2);
        std::snprintf(destino, n, "%d: %s %s %s %d (%s)", i + 1, c1.t, c2.t, "rechazado, bit"_437,
                      bit, lado(bit));
    } else if (std::isnan(p.x) || std::isnan(p.y)) {
        std::snprintf(destino, n, "%d: %s %s %s %s", i + 1, c1.t, c2.t, borde(p.borde),
                      "corte indefinido (NaN)"_437);
    } else {
        std::snprintf(destino, n, "%d: %s %s %s E%d=(%s,%s)%s", i + 1, c1.t, c2.t, borde(p.borde),
                      p.extremo, valor(p.x).t, valor(p.y).t,
                      ultimo ? " sin fin: no se recorta"_437 : "");
    }
}

void textoPasoVision(const TrazaVision& t, int i, char* destino, int tamano) {
    const auto n = static_cast<std::size_t>(tamano);
    const Limites& l = t.limites;
    switch (i) {
        case 0:
            std::snprintf(destino, n, "%s (%s,%s)-(%s,%s)", "Límites"_437, valor(l.minX).t,
                          valor(l.minY).t, valor(l.maxX).t, valor(l.maxY).t);
            break;
        case 1:
            if (t.modo == Deformacion::sin)
                std::snprintf(destino, n, "sx=%s sy=%s %s %s", valor(t.sx).t, valor(t.sy).t,
                              "sin deformación:"_437, valor(t.usadoX).t);
            else
                std::snprintf(destino, n, "sx=%s sy=%s %s", valor(t.sx).t, valor(t.sy).t,
                              "con deformación: los dos"_437);
            break;
        case 2:
            std::snprintf(destino, n, "%s tx=%s ty=%s", "Traslación"_437, valor(t.tx).t, valor(t.ty).t);
            break;
        default:
            std::snprintf(destino, n, "%s %s x %s %s (%s,%s)", "Escalado"_437, valor(t.usadoX).t,
                          valor(t.usadoY).t, "sobre"_437, valor(t.px).t, valor(t.py).t);
            break;
    }
}

void muestraPasosRecorte(const TrazaRecorte& t) {
    char texto[LARGO_LINEA];
    const int lineas = t.n > 0 ? t.n : 1;
    for (int i = 0; i < lineas; ++i) {
        if (i < t.n) dibujaPaso(t.pasos[i], t.ventana);
        textoPasoRecorte(t, i, texto, LARGO_LINEA);
        esperaPaso(texto);
    }
    dibujaLineaEstado(&vista.fuente, TEXTO_FIN_RECORTE, screen);
}

void muestraPasosVision(const TrazaVision& t) {
    char texto[LARGO_LINEA];
    for (int i = 0; i < LINEAS_VISION; ++i) {
        textoPasoVision(t, i, texto, LARGO_LINEA);
        esperaPaso(texto);
    }
    dibujaLineaEstado(&vista.fuente, TEXTO_FIN_VISION, screen);
}
