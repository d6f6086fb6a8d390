// The practice's questions on a mapping: the factors, the factors the mode uses,
// the bound corners' images, from the exact mapping the picture is drawn with;
// and its random cases.
#include <cmath>
#include <cstdio>

#include "exercises/azar.h"
#include "exercises/ejercicio.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "exercises/preguntas.h"
#include "gui/traduce.h"
#include "exercises/vision.h"

using namespace preguntas;

namespace {

const Opcion ELECCIONES[] = {{"sx en los dos"_437, SX}, {"sy en los dos"_437, SY}, {"cada eje el suyo"_437, CADA_EJE}};

// The ratio of one axis, as the mapping takes it: the window's extent over the
// drawing's, along that axis or the other (a flat drawing), or 1.
ClaveExacta ejeExacto(const TrazaVision& t, RazonVision r, bool enX, float punto) {
    const Ventana& v = t.ventana;
    const Limites& l = t.limites;
    ClaveExacta k{enX ? v.xMin : v.yMin, punto, enX ? l.minX : l.minY, 1, 0, 1, 0};
    if (r == RazonVision::ancho) k.a = v.xMax, k.b = v.xMin, k.c = l.maxX, k.d = l.minX;
    if (r == RazonVision::alto) k.a = v.yMax, k.b = v.yMin, k.c = l.maxY, k.d = l.minY;
    return k;
}

// The bounds' box, for the panel to leave in sight.
void focoLimites(Pregunta& q, const Limites& l) { q.foco = {l.minX, l.minY, l.maxX, l.maxY}; }

void preguntaFactor(Practica& p, const TrazaVision& t, bool enX, const std::string& razon) {
    Pregunta& q = nueva(p, TipoPregunta::factor, 2);
    const char* nombre = enX ? "sx" : "sy";
    escribe(q.enunciado, "¿Cuánto vale %s, como se calcula (antes de elegir)? Escríbelo e Intro."_tr, nombre);
    escribe(q.clave, "%s", nombre);
    // The ratio alone: no window corner to add, the point one unit past the bound.
    ClaveExacta k = ejeExacto(t, enX ? RazonVision::ancho : RazonVision::alto, enX, 0);
    k.w = 0, k.x = 1, k.m = 0;
    q.exacta[0] = k;
    q.correcta.x = valorClave(k);
    escribe(q.razon, "%s", razon.c_str());
    focoLimites(q, t.limites);
}

void preguntaEleccion(Practica& p, const TrazaVision& t) {
    Pregunta& q = nueva(p, TipoPregunta::eleccion, 2);
    const bool sin = t.modo == Deformacion::sin;
    escribe(q.enunciado, "%s: ¿qué factores se usan?"_tr, sin ? "Sin deformación"_tr : "Con deformación"_tr);
    escribe(q.clave, "%s", "factores usados"_tr);
    ponOpciones(q, ELECCIONES);
    if (!sin) {
        q.correcta.opcion = CADA_EJE;
        escribe(q.razon, "Con deformación cada eje usa el suyo: %s en x y %s en y."_tr, c(t.usadoX).t, c(t.usadoY).t);
        return;
    }
    q.correcta.opcion = t.usadoX == t.sx ? SX : SY;
    if (t.sx == t.sy) q.otraCorrecta = SY;
    escribe(q.razon, "Sin deformación se usa el menor de sx = %s y sy = %s: %s en los dos ejes."_tr, c(t.sx).t,
            c(t.sy).t, c(t.usadoX).t);
}

// The corner's image is the exact value of the mapping the picture is drawn with
// (its ratios, window and bounds), which the picture truncates to its pixel.
void preguntaEsquina(Practica& p, const TrazaVision& t, bool minima) {
    const Limites& l = t.limites;
    const float x = minima ? l.minX : l.maxX, y = minima ? l.minY : l.maxY;
    Pregunta& r = nueva(p, TipoPregunta::punto, 3);
    escribe(r.enunciado,
            "¿A dónde va la esquina %s del dibujo, (%s, %s), tras toda la transformación? Escribe x e Intro, y e Intro."_tr,
            minima ? "mínima"_tr : "máxima"_tr, c(x).t, c(y).t);
    escribe(r.clave, "imagen de (%s, %s)"_tr, c(x).t, c(y).t);
    r.exacta[0] = ejeExacto(t, t.razonX, true, x);
    r.exacta[1] = ejeExacto(t, t.razonY, false, y);
    const Respuesta q{0, valorClave(r.exacta[0]), valorClave(r.exacta[1]), {}, {}, Lectura::valida};
    r.correcta = q;
    r.foco = {x, y, x, y};
    escribe(r.razon, "(%s, %s) pasa a (%s + (%s - %s) · %s, %s + (%s - %s) · %s) = (%s, %s)."_tr, c(x).t, c(y).t,
            c(t.px).t, c(x).t, c(l.minX).t, c(t.usadoX).t, c(t.py).t, c(y).t, c(l.minY).t, c(t.usadoY).t,
            c(q.x).t, c(q.y).t);
}

}  // namespace

Practica practicaVision(const TrazaVision& t) {
    Practica p{};
    const Limites& l = t.limites;
    const Ventana& v = t.ventana;
    escribe(p.ejercicio, "%s", EJERCICIO_VISION.codigo);
    escribe(p.datos, "%s %s %s", cuatro("ventana", v.xMin, v.yMin, v.xMax, v.yMax).c_str(),
            cuatro("limites", l.minX, l.minY, l.maxX, l.maxY).c_str(), t.modo == Deformacion::sin ? "sin" : "con");
    const TextoPaso f = textoPasoVision(t, 2);
    const std::string rx = parrafoQueEmpieza(f, "sx = "), ry = parrafoQueEmpieza(f, "sy = ");
    const bool planoX = l.maxX - l.minX == 0.0f, planoY = l.maxY - l.minY == 0.0f;
    // A drawing without width or height has its factor lent by the other axis; the
    // panel says so, and it is no sum to ask for.
    if (!planoX) preguntaFactor(p, t, true, rx);
    if (!planoY) preguntaFactor(p, t, false, ry);
    preguntaEleccion(p, t);
    focoLimites(p.preguntas[p.n - 1], l);
    preguntaEsquina(p, t, true);
    preguntaEsquina(p, t, false);
    ponConvenciones(p);
    return p;
}

// ------------------------------------------------------------------ its random case
namespace {

constexpr double DIFERENCIA_FORMA = 0.25;

}  // namespace

const char* const DIBUJOS_AZAR[NUM_DIBUJOS_AZAR] = {
    "dibujos/casa.txt",    "dibujos/estrella.txt", "dibujos/cuadrado.txt", "dibujos/espiral.txt",
    "dibujos/circulo.txt", "dibujos/hexagono.txt", "dibujos/zolt.txt",
};

const char* dibujoAlAzar(GeneradorCasos& g) { return DIBUJOS_AZAR[numeroEntre(g, 0, NUM_DIBUJOS_AZAR - 1)]; }

Ventana ventanaAlAzar(GeneradorCasos& g, const Limites& l) {
    const double bw = l.maxX - l.minX, bh = l.maxY - l.minY;
    Ventana v{};
    for (int i = 0; i < INTENTOS_CASO; ++i) {
        v = ventanaCualquiera(g);
        if (bw <= 0 || bh <= 0) return v;  // no shape to differ from
        const double forma = bw / bh, otra = (v.xMax - v.xMin) / static_cast<double>(v.yMax - v.yMin);
        if (std::fabs(otra - forma) >= DIFERENCIA_FORMA * forma) return v;
    }
    return v;
}
