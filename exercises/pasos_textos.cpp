// The words of the step mode: what each step of a clipping and of a mapping says in
// the panel, with every number put in.
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "exercises/pasos.h"
#include "gui/gui.h"
#include "gui/traduce.h"

namespace {

// Beyond this a value goes in exponent form: below it "%.5f" is at most 16
// characters, so a value with the punctuation around it is one word the wrapping
// keeps whole. Below PEQUENO, five decimals would keep at most two of its digits.
constexpr double GRANDE = 1e9;
constexpr double PEQUENO = 1e-3;
// More decimals than these are never needed: nine significant digits tell every
// two floats apart.
constexpr int MAX_DECIMALES_FIJO = 12;
constexpr int MAX_DECIMALES_EXPONENTE = 8;

// A double as a float, beyond the floats' range an infinity.
float aFloat(double v) {
    if (v > FLT_MAX) return INFINITY;
    if (v < -FLT_MAX) return -INFINITY;
    return static_cast<float>(v);
}

// Five decimals, fixed or in exponent form, and more while the text would read
// back as another single-precision value: two different values are never written
// the same.
void escribeValor(char* t, std::size_t n, double x) {
    const bool exponente = std::fabs(x) >= GRANDE || std::fabs(x) < PEQUENO;
    const int tope = exponente ? MAX_DECIMALES_EXPONENTE : MAX_DECIMALES_FIJO;
    for (int decimales = 5; decimales <= tope; ++decimales) {
        std::snprintf(t, n, exponente ? "%.*e" : "%.*f", decimales, x);
        if (aFloat(std::strtod(t, nullptr)) == aFloat(x)) return;
    }
}

void quitaCeros(char* t) {
    char* e = std::strchr(t, 'e');
    char exponente[8] = "";
    if (e) {
        std::snprintf(exponente, sizeof exponente, "%s", e);
        *e = 0;
    }
    if (std::strchr(t, '.')) {
        std::size_t n = std::strlen(t);
        while (n > 0 && t[n - 1] == '0') t[--n] = 0;
        if (n > 0 && t[n - 1] == '.') t[--n] = 0;
    }
    std::strcat(t, exponente);
}

// Appends one paragraph, formatted.
void parrafo(TextoPaso& t, const char* formato, ...) {
    if (t.n >= MAX_PARRAFOS) return;
    std::va_list a;
    va_start(a, formato);
    std::vsnprintf(t.parrafos[t.n++], LARGO_PARRAFO, formato, a);
    va_end(a);
}

TextoPaso titulado(const char* titulo) {
    TextoPaso t{};
    std::snprintf(t.titulo, sizeof t.titulo, "%s", titulo);
    return t;
}
TextoPaso deN(int k, int n) {
    TextoPaso t{};
    std::snprintf(t.titulo, sizeof t.titulo, "Paso %d de %d"_tr, k, n);
    return t;
}

ValorPaso v(double x) { return valorPaso(x); }
ValorPaso c(double x) { return valorPaso(x, true); }

// ------------------------------------------------------------------ clipping

void extremo(TextoPaso& t, const char* nombre, double x, double y, int codigo) {
    parrafo(t, "%s = (%s, %s), código %s"_tr, nombre, v(x).t, v(y).t, codigoBinario(codigo).t);
}

// The intersection with the edge the bit names, from the ends of the pass.
void formula(TextoPaso& t, const PasoRecorte& p) {
    const Segmento& s = p.actual;
    const ValorPaso r = v(p.borde & (IZQUIERDA | DERECHA) ? p.y : p.x);
    if (p.borde & (IZQUIERDA | DERECHA))
        parrafo(t, "y = %s + (%s - %s) · (%s - %s) / (%s - %s) = %s"_tr, c(s.y1).t, c(s.y2).t,
                c(s.y1).t, c(p.x).t, c(s.x1).t, c(s.x2).t, c(s.x1).t, r.t);
    else
        parrafo(t, "x = %s + (%s - %s) · (%s - %s) / (%s - %s) = %s"_tr, c(s.x1).t, c(s.x2).t,
                c(s.x1).t, c(p.y).t, c(s.y1).t, c(s.y2).t, c(s.y1).t, r.t);
}

void pruebas(TextoPaso& t, const PasoRecorte& p) {
    const int o = p.c1 | p.c2, y = p.c1 & p.c2;
    if (!o) {
        parrafo(t, "E1 OR E2 = 0000: los dos extremos están dentro."_tr);
        return;
    }
    parrafo(t, "E1 OR E2 = %s: no se acepta aún."_tr, codigoBinario(o).t);
    if (y)
        parrafo(t, "E1 AND E2 = %s: se rechaza."_tr, codigoBinario(y).t);
    else
        parrafo(t, "E1 AND E2 = 0000: no se rechaza; hay que recortar."_tr);
}

void mueve(TextoPaso& t, const TrazaRecorte& tr, int i) {
    const PasoRecorte& p = tr.pasos[i];
    const bool vertical = p.borde & (IZQUIERDA | DERECHA);
    parrafo(t, "Se mueve E%d, que está fuera: su primer bit es %d, %s; borde %s = %s."_tr,
            p.extremo, p.borde, nombreBit(p.borde), vertical ? "x" : "y", c(vertical ? p.x : p.y).t);
    formula(t, p);
    if (std::isnan(p.x) || std::isnan(p.y)) {
        parrafo(t, "El corte no está definido (NaN): no se recorta."_tr);
        return;
    }
    const int nuevo = i + 1 < tr.n ? (p.extremo == 1 ? tr.pasos[i + 1].c1 : tr.pasos[i + 1].c2)
                                   : GEO_codigoRegion(p.x, p.y, tr.ventana);
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "Nuevo E%d"_tr, p.extremo);
    extremo(t, nombre, p.x, p.y, nuevo);
    if (i + 1 >= tr.n) parrafo(t, "El recorte no termina: no se recorta."_tr);
}

void fin(TextoPaso& t, const TrazaRecorte& tr, const PasoRecorte& p) {
    const Segmento& s = p.actual;
    if (tr.fin == FinRecorte::aceptado) {
        parrafo(t, "Se acepta el segmento de (%s, %s) a (%s, %s)."_tr, v(s.x1).t, v(s.y1).t, v(s.x2).t,
                v(s.y2).t);
        return;
    }
    const int bit = GEO_primerBit(p.c1 & p.c2);
    parrafo(t, "Tienen en común el bit %d, %s: el segmento entero queda fuera de la ventana, por ese lado."_tr,
            bit, nombreBit(bit));
}

}  // namespace

const char* const TEXTO_CLIC_PASO = "Clic: siguiente · clic derecho: anterior"_437;
const char* const TEXTO_FIN_RECORTE = "Resultado del recorte."_437;
const char* const TEXTO_FIN_VISION = "Resultado de la transformación."_437;

ValorPaso valorPaso(double x, bool corto) {
    ValorPaso r{};
    if (std::isnan(x)) std::snprintf(r.t, sizeof r.t, "NaN");
    else if (std::isinf(x)) std::snprintf(r.t, sizeof r.t, x > 0 ? "%s" : "-%s", "infinito"_tr);
    else if (x == 0) std::snprintf(r.t, sizeof r.t, "0.00000");  // -0 too: zero has no sign
    else escribeValor(r.t, sizeof r.t, x);
    if (corto) quitaCeros(r.t);
    return r;
}

const char* nombreBit(int bit) {
    switch (bit) {
        case IZQUIERDA: return "izquierda"_tr;
        case DERECHA: return "derecha"_tr;
        case ARRIBA: return "arriba"_tr;
        default: return "abajo"_tr;
    }
}

CodigoPaso codigoBinario(int c) {
    CodigoPaso r{};
    for (int k = 0; k < 4; ++k) r.t[k] = (c & (8 >> k)) ? '1' : '0';
    return r;
}

int pasosRecorte(const TrazaRecorte& t) { return 1 + (t.n > 0 ? t.n : 1); }

TextoPaso textoPasoRecorte(const Segmento& e, const TrazaRecorte& tr, int paso) {
    const int n = pasosRecorte(tr) - 1;
    if (paso <= 0) {
        TextoPaso t = titulado("Antes del recorte"_tr);
        parrafo(t, "Como se ha introducido: el segmento en rojo, la ventana en verde."_tr);
        parrafo(t, "Las líneas de puntos prolongan los bordes de la ventana; cada región lleva su código: bits 8 4 2 1, izquierda, derecha, arriba, abajo."_tr);
        extremo(t, "E1", e.x1, e.y1, tr.n > 0 ? tr.pasos[0].c1 : 0);
        extremo(t, "E2", e.x2, e.y2, tr.n > 0 ? tr.pasos[0].c2 : 0);
        return t;
    }
    TextoPaso t = deN(paso, n);
    if (tr.n == 0) {
        parrafo(t, "Coordenada no válida (NaN): no se recorta."_tr);
        return t;
    }
    const int i = paso <= tr.n ? paso - 1 : tr.n - 1;
    const PasoRecorte& p = tr.pasos[i];
    extremo(t, "E1", p.actual.x1, p.actual.y1, p.c1);
    extremo(t, "E2", p.actual.x2, p.actual.y2, p.c2);
    pruebas(t, p);
    if (p.borde) mueve(t, tr, i);
    else fin(t, tr, p);
    return t;
}

// ------------------------------------------------------------------ mapping

namespace {

void factores(TextoPaso& t, const TrazaVision& tr, const Ventana& w) {
    const Limites& l = tr.limites;
    const bool planoX = l.maxX - l.minX == 0.0f, planoY = l.maxY - l.minY == 0.0f;
    if (planoX && planoY) {
        parrafo(t, "El dibujo es un solo punto: sin ancho ni alto, los dos factores son 1."_tr);
    } else {
        if (planoX)
            parrafo(t, "El dibujo no tiene ancho: sx toma el factor de y, %s."_tr, v(tr.sx).t);
        else
            parrafo(t, "sx = ancho de la ventana / ancho del dibujo = (%s - %s) / (%s - %s) = %s"_tr,
                    c(w.xMax).t, c(w.xMin).t, c(l.maxX).t, c(l.minX).t, v(tr.sx).t);
        if (planoY)
            parrafo(t, "El dibujo no tiene alto: sy toma el factor de x, %s."_tr, v(tr.sy).t);
        else
            parrafo(t, "sy = alto de la ventana / alto del dibujo = (%s - %s) / (%s - %s) = %s"_tr,
                    c(w.yMax).t, c(w.yMin).t, c(l.maxY).t, c(l.minY).t, v(tr.sy).t);
    }
    if (tr.modo == Deformacion::sin)
        parrafo(t, "Sin deformación: se usa el menor, %s, en los dos ejes; el dibujo guarda su forma (la caja punteada)."_tr,
                v(tr.usadoX).t);
    else
        parrafo(t, "Con deformación: cada eje con el suyo, %s en x y %s en y; el dibujo llena la ventana (la caja punteada)."_tr,
                v(tr.usadoX).t, v(tr.usadoY).t);
}

}  // namespace

TextoPaso textoPasoVision(const TrazaVision& tr, int paso) {
    const Limites& l = tr.limites;
    const Ventana& w = tr.ventana;
    switch (paso) {
        case 0: {
            TextoPaso t = titulado("Antes de la transformación"_tr);
            parrafo(t, "Como se ha cargado: el dibujo en rojo, la ventana en verde, de (%s, %s) a (%s, %s)."_tr,
                    v(w.xMin).t, v(w.yMin).t, v(w.xMax).t, v(w.yMax).t);
            return t;
        }
        case 1: {
            TextoPaso t = deN(1, PASOS_VISION - 1);
            parrafo(t, "Límites del dibujo (su caja, en blanco): mínimo (%s, %s), máximo (%s, %s)."_tr,
                    v(l.minX).t, v(l.minY).t, v(l.maxX).t, v(l.maxY).t);
            parrafo(t, "Ancho = %s - %s = %s; alto = %s - %s = %s."_tr, c(l.maxX).t, c(l.minX).t,
                    v(static_cast<double>(l.maxX) - l.minX).t, c(l.maxY).t, c(l.minY).t,
                    v(static_cast<double>(l.maxY) - l.minY).t);
            return t;
        }
        case 2: {
            TextoPaso t = deN(2, PASOS_VISION - 1);
            factores(t, tr, w);
            return t;
        }
        case 3: {
            TextoPaso t = deN(3, PASOS_VISION - 1);
            parrafo(t, "Traslación: tx = %s - %s = %s; ty = %s - %s = %s."_tr, c(tr.px).t, c(l.minX).t,
                    v(tr.tx).t, c(tr.py).t, c(l.minY).t, v(tr.ty).t);
            parrafo(t, "Cada punto (x, y) pasa a (x + tx, y + ty): el mínimo del dibujo cae en la esquina (%s, %s) de la ventana."_tr,
                    c(tr.px).t, c(tr.py).t);
            return t;
        }
        default: {
            TextoPaso t = deN(4, PASOS_VISION - 1);
            parrafo(t, "Escalado sobre la esquina (%s, %s): x' = %s + (x - %s) · %s; y' = %s + (y - %s) · %s."_tr,
                    c(tr.px).t, c(tr.py).t, c(tr.px).t, c(tr.px).t, v(tr.usadoX).t, c(tr.py).t,
                    c(tr.py).t, v(tr.usadoY).t);
            const PuntoEntero p = GEO_imagenVision(tr, l.minX, l.minY);
            const PuntoEntero q = GEO_imagenVision(tr, l.maxX, l.maxY);
            parrafo(t, "En píxeles, truncando, la caja del dibujo va de (%d, %d) a (%d, %d)."_tr,
                    static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(q.x),
                    static_cast<int>(q.y));
            parrafo(t, "Así queda el dibujo en la ventana; con otro clic, el resultado."_tr);
            return t;
        }
    }
}
