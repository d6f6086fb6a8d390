// The drawing file of Exercise 2: a count N and then N pairs of integers (x y), in
// any layout of whitespace, each read as by "%i" (so 010 is 8 and 0x10 is 16) and
// each within the range of an int. The loader keeps the last drawing and its
// bounds; the exercise works on a copy.
#include <climits>
#include <cstdio>
#include <string>

#include "geometry/geo.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

Dibujo cargado{};

void ampliaLimites(std::int32_t x, std::int32_t y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (fx < limites.minX) limites.minX = fx;
    if (fx > limites.maxX) limites.maxX = fx;
    if (fy < limites.minY) limites.minY = fy;
    if (fy > limites.maxY) limites.maxY = fy;
}

bool esBlanco(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of c as a digit of the base, or -1.
int cifra(int c, int base) {
    int v = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    return v < base ? v : -1;
}

// One integer as "%i" reads it: blanks skipped, an optional sign, then hexadecimal
// digits after 0x or 0X, octal ones after a leading 0, else decimal ones; reading
// stops at the first character that does not fit, which stays unread. False when
// there is no number, or when it does not fit an int: the C library would wrap it
// round (99999999999 becomes 1215752191) and a drawing would load with points, or a
// count, that the file does not hold.
bool leeEntero(std::FILE* f, int& valor) {
    constexpr long long TOPE = static_cast<long long>(INT_MAX) + 1;  // -TOPE is INT_MIN
    int c = std::getc(f);
    while (esBlanco(c)) c = std::getc(f);
    const bool negativo = c == '-';
    if (c == '+' || c == '-') c = std::getc(f);
    int base = 10;
    bool hayCifras = false;
    if (c == '0') {
        hayCifras = true;  // "0x" with no hexadecimal digit after it is 0, as in glibc
        base = 8;
        c = std::getc(f);
        if (c == 'x' || c == 'X') {
            base = 16;
            c = std::getc(f);
        }
    }
    long long v = 0;  // stops growing once past TOPE, so it cannot overflow
    for (int d; (d = cifra(c, base)) >= 0; c = std::getc(f)) {
        hayCifras = true;
        v = v > TOPE ? v : v * base + d;
    }
    std::ungetc(c, f);
    if (!hayCifras || v > (negativo ? TOPE : INT_MAX)) return false;
    valor = static_cast<int>(negativo ? -v : v);
    return true;
}

// Reads up to min(N, MAX_PUNTOS) pairs into d; false at the first pair that is not
// two integers separated only by whitespace.
bool leePuntos(std::FILE* f, int total, Dibujo& d) {
    d.n = 0;
    for (int i = 0; i < total && i < MAX_PUNTOS; ++i) {
        int x, y;
        if (!leeEntero(f, x) || !leeEntero(f, y)) return false;
        d.x[i] = x;
        d.y[i] = y;
        d.n = i + 1;
        ampliaLimites(x, y);
    }
    return true;
}

// Opens a regular file for reading, or gives nullptr. Anything else fails at once:
// a FIFO would wait for a writer for ever, a device may never end. The check is
// made on the file opened (without waiting), not on its name, so nothing can swap
// the file in between.
std::FILE* abreArchivo(const std::string& ruta) { return PLAT_abreRegular(ruta.c_str()); }

}  // namespace

// The name is the CP437 text typed in the prompt; the file system wants UTF-8.
// An empty file, or one whose first item is not an integer, has no count and fails
// like a file that cannot be opened; so does a name that is not a regular file, and
// a file with a number (count or coordinate) beyond the range of an int.
int GEO_cargaDibujo(const char* nombre) {
    limites = LIMITES_INICIALES;
    std::FILE* f = abreArchivo(PLAT_utf8(nombre));
    if (!f) return 0;
    int total = 0;
    Dibujo d{};
    const bool leido = leeEntero(f, total) && leePuntos(f, total, d);
    std::fclose(f);
    if (!leido) return 0;
    cargado = d;
    return 1;
}

Dibujo GEO_copiaDibujo() {
    Dibujo d{};
    d.n = cargado.n;
    for (int i = 0; i < d.n; ++i) {
        d.x[i] = cargado.x[i];
        d.y[i] = cargado.y[i];
    }
    return d;
}
