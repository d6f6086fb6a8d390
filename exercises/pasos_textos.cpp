// The words of the step mode that every exercise's steps use: the values, the
// region codes and bits, the paragraphs of a panel.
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

// Trims in place: "1.23000e+11" becomes "1.23e+11" and "100.00000" becomes "100". The exponent is
// set aside first, since its own zeros must stay. The text never grows, so the caller's buffer is
// enough.
void quitaCeros(char* t) {
    char* e = std::strchr(t, 'e');
    char exponente[8] = "";
    if (e) {
        std::snprintf(exponente, sizeof exponente, "%s", e);
        *e = 0;
    }
    // Only digits after a point may go: without this test a whole number such as "100" would
    // shrink to "1".
    if (std::strchr(t, '.')) {
        std::size_t n = std::strlen(t);
        while (n > 0 && t[n - 1] == '0') t[--n] = 0;
        if (n > 0 && t[n - 1] == '.') t[--n] = 0;
    }
    std::strcat(t, exponente);
}

}  // namespace

void anadeParrafo(TextoPaso& t, const char* formato, ...) {
    if (t.n >= MAX_PARRAFOS) return;
    std::va_list a;
    va_start(a, formato);
    std::vsnprintf(t.parrafos[t.n++], LARGO_PARRAFO, formato, a);
    va_end(a);
}

TextoPaso textoTitulado(const char* titulo) {
    TextoPaso t{};
    std::snprintf(t.titulo, sizeof t.titulo, "%s", titulo);
    return t;
}
TextoPaso textoDeN(int k, int n) {
    TextoPaso t{};
    std::snprintf(t.titulo, sizeof t.titulo, "Paso %d de %d"_tr, k, n);
    return t;
}

const char* const TEXTO_CLIC_PASO = "Clic: siguiente · clic derecho: anterior"_437;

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
    // The mask runs 8, 4, 2, 1, so 10 gives "1010". The fifth character stays 0 from the
    // initialization and ends the string.
    for (int k = 0; k < 4; ++k) r.t[k] = (c & (8 >> k)) ? '1' : '0';
    return r;
}

