// Cadena: the toolkit's fixed-capacity text value, always passed by value.
#include "gui/cadena.h"

#include <cmath>
#include <cstring>


namespace {
constexpr int MAXIMO_CADENA = 99;   // characters a value made from a text may hold
constexpr int MAXIMO_ANADIDO = 98;  // characters a value built key by key may hold
}  // namespace

Cadena GUI_cadenaVacia() {
    Cadena c;
    std::memset(&c, 0, sizeof c);
    return c;
}

Cadena GUI_cadena(const char* texto) {
    Cadena c = GUI_cadenaVacia();
    int n = 0;
    // A null text gives an empty value; a longer one is cut at 99 characters, so the terminator
    // lands at index 99 at most.
    if (texto)
        while (n < MAXIMO_CADENA && texto[n] != 0) {
            c.texto[n] = texto[n];
            ++n;
        }
    c.texto[n] = 0;
    c.longitud = static_cast<std::uint8_t>(n);
    return c;
}

Cadena GUI_copiaCadena(Cadena c) {
    c.cursor = 0;
    return c;
}

std::int16_t GUI_cadenasIguales(Cadena a, Cadena b) {
    // Only the characters in use are compared; the cursor plays no part.
    if (a.longitud != b.longitud) return 0;
    return std::memcmp(a.texto, b.texto, a.longitud) == 0 ? 1 : 0;
}

Cadena GUI_anadeCaracter(Cadena c, char caracter) {
    // A full value comes back with its length unchanged, which is how the entry field detects that
    // it is full.
    if (c.longitud >= MAXIMO_ANADIDO) return c;
    Cadena r = GUI_copiaCadena(c);
    r.texto[r.longitud] = caracter;
    r.texto[r.longitud + 1] = 0;
    ++r.longitud;
    return r;
}

Cadena GUI_borraCaracter(Cadena c) {
    if (c.longitud == 0) return c;
    --c.longitud;
    c.texto[c.longitud] = 0;
    // Keeps the cursor no further than just after the last character.
    if (c.cursor > c.longitud) --c.cursor;
    return c;
}

Cadena GUI_enteroACadena(std::int32_t n) {
    if (n < 0) return GUI_cadena("N/A");
    Cadena c = GUI_cadenaVacia();
    if (n == 0) {
        c.texto[0] = '0';
        c.longitud = 1;
        return c;
    }
    // Digit count: for 1234 the logarithm is about 3.09, floored to 3, plus 1 gives 4. Zero has no
    // logarithm, hence its own case above.
    int d = static_cast<int>(std::floor(std::log10(static_cast<double>(n)))) + 1;
    for (int i = d - 1; i >= 0; --i) {
        c.texto[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    c.longitud = static_cast<std::uint8_t>(d);
    return c;
}
