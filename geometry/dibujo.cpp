// The drawing file of Exercise 2: a count N and then N pairs of integers (x y), in
// any layout of whitespace, each read as by "%i" (so 010 is 8 and 0x10 is 16) and
// each within the range of an int. The loader gives the drawing, its bounds and,
// when it does not load, why: nothing of a load is kept here.
#include <climits>
#include <cstdio>
#include <string>

#include "geometry/geo.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

// The file being read and the line reading has reached, for the messages.
struct Lector {
    std::FILE* f;
    int linea;
    int lee() {
        const int c = std::getc(f);
        if (c == '\n') ++linea;
        return c;
    }
    void devuelve(int c) {
        if (c == EOF) return;
        if (c == '\n') --linea;
        std::ungetc(c, f);
    }
};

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
// stops at the first character that does not fit, which stays unread. A number
// that does not fit an int is refused: the C library would wrap it round
// (99999999999 becomes 1215752191) and a drawing would load with points, or a
// count, that the file does not hold. On a refusal c.linea is the line of the item.
bool leeEntero(Lector& l, int& valor, CargaDibujo& c) {
    constexpr long long TOPE = static_cast<long long>(INT_MAX) + 1;  // -TOPE is INT_MIN
    int ch = l.lee();
    while (esBlanco(ch)) ch = l.lee();
    c.linea = l.linea;
    if (ch == EOF) {
        c.fallo = std::ferror(l.f) ? FalloCarga::noSeLee : FalloCarga::faltanPuntos;
        return false;
    }
    const bool negativo = ch == '-';
    if (ch == '+' || ch == '-') ch = l.lee();
    int base = 10;
    bool hayCifras = false;
    if (ch == '0') {
        hayCifras = true;  // "0x" with no hexadecimal digit after it is 0, as in glibc
        base = 8;
        ch = l.lee();
        if (ch == 'x' || ch == 'X') {
            base = 16;
            ch = l.lee();
        }
    }
    long long v = 0;  // stops growing once past TOPE, so it cannot overflow
    for (int d; (d = cifra(ch, base)) >= 0; ch = l.lee()) {
        hayCifras = true;
        v = v > TOPE ? v : v * base + d;
    }
    l.devuelve(ch);
    if (!hayCifras) {
        c.fallo = FalloCarga::noEsNumero;
        return false;
    }
    if (v > (negativo ? TOPE : INT_MAX)) {
        c.fallo = FalloCarga::fueraDeRango;
        return false;
    }
    valor = static_cast<int>(negativo ? -v : v);
    return true;
}

void ampliaLimites(Limites& l, std::int32_t x, std::int32_t y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (fx < l.minX) l.minX = fx;
    if (fx > l.maxX) l.maxX = fx;
    if (fy < l.minY) l.minY = fy;
    if (fy > l.maxY) l.maxY = fy;
}

// Reads up to min(N, MAX_PUNTOS) pairs; false at the first pair that is not two
// integers separated only by whitespace. The bounds start at the first point.
bool leePuntos(Lector& l, CargaDibujo& c) {
    Dibujo& d = c.dibujo;
    for (int i = 0; i < c.anunciados && i < MAX_PUNTOS; ++i) {
        int x, y;
        if (!leeEntero(l, x, c) || !leeEntero(l, y, c)) return false;
        d.x[i] = x;
        d.y[i] = y;
        d.n = c.leidos = i + 1;
        if (i == 0) c.limites = {static_cast<float>(x), static_cast<float>(y),
                                 static_cast<float>(x), static_cast<float>(y)};
        ampliaLimites(c.limites, x, y);
    }
    return true;
}

// Reads the count, then the points.
bool leeDibujo(Lector& l, CargaDibujo& c) {
    if (!leeEntero(l, c.anunciados, c)) {
        if (c.fallo == FalloCarga::faltanPuntos) c.fallo = FalloCarga::sinCuenta;
        return false;
    }
    if (c.anunciados <= 0) {
        c.fallo = FalloCarga::sinPuntos;
        return false;
    }
    return leePuntos(l, c);
}

// Opens a regular file for reading, or gives nullptr with the reason. Anything
// else fails at once: a FIFO would wait for a writer for ever, a device may never
// end. The check is made on the file opened (without waiting), not on its name, so
// nothing can swap the file in between.
std::FILE* abreArchivo(const std::string& ruta, FalloCarga& fallo) {
    FalloApertura porQue = FalloApertura::ninguno;
    std::FILE* f = PLAT_abreRegular(ruta.c_str(), porQue);
    switch (porQue) {
        case FalloApertura::ninguno: break;
        case FalloApertura::noExiste: fallo = FalloCarga::noExiste; break;
        case FalloApertura::sinPermiso: fallo = FalloCarga::sinPermiso; break;
        case FalloApertura::noEsArchivo: fallo = FalloCarga::noEsArchivo; break;
        case FalloApertura::noSeLee: fallo = FalloCarga::noSeLee; break;
    }
    return f;
}

const char* mismo(const char* es) { return es; }
const char* numeroEspanol(const char* singular, const char* plural, unsigned long long n) {
    return n == 1 ? singular : plural;
}
constexpr Traductor ESPANOL{mismo, numeroEspanol};

}  // namespace

const Traductor& GEO_espanol() { return ESPANOL; }

std::string GEO_formatea(const char* formato, int a, int b) {
    char texto[200];
    std::snprintf(texto, sizeof texto, formato, a, b);
    return texto;
}

// The name is the CP437 text typed in the prompt; the file system wants UTF-8.
CargaDibujo GEO_cargaDibujo(const char* nombre) { return GEO_cargaDibujoUtf8(PLAT_utf8(nombre)); }

CargaDibujo GEO_cargaDibujoUtf8(const std::string& ruta) {
    CargaDibujo c{};
    std::FILE* f = abreArchivo(ruta, c.fallo);
    if (!f) return c;
    Lector l{f, 1};
    const bool leido = leeDibujo(l, c);
    if (leido && std::ferror(f)) c.fallo = FalloCarga::noSeLee;
    std::fclose(f);
    if (c.fallo != FalloCarga::ninguno) {
        c.dibujo.n = 0;
        c.limites = {};
    }
    return c;
}

// Every text comes from the catalogue, which keeps only translations with their
// original's conversions.
std::string GEO_motivoFallo(const CargaDibujo& c, const Traductor* traductor) {
    const Traductor& t = traductor ? *traductor : ESPANOL;
    switch (c.fallo) {
        case FalloCarga::ninguno: return "";
        case FalloCarga::noExiste: return t.texto("no existe");
        case FalloCarga::sinPermiso: return t.texto("no hay permiso para leerlo");
        case FalloCarga::noEsArchivo: return t.texto("no es un archivo normal");
        case FalloCarga::noSeLee: return t.texto("no se puede leer");
        case FalloCarga::sinCuenta: return t.texto("está vacío: le falta el número de puntos");
        case FalloCarga::noEsNumero:
            return GEO_formatea(t.texto("la línea %d tiene algo que no es un número entero"), c.linea);
        case FalloCarga::fueraDeRango:
            return GEO_formatea(t.texto("la línea %d tiene un número demasiado grande"), c.linea);
        case FalloCarga::faltanPuntos:
            return GEO_formatea(t.plural("anuncia %d punto y solo tiene %d", "anuncia %d puntos y solo tiene %d",
                                     static_cast<unsigned long long>(c.anunciados)),
                            c.anunciados, c.leidos);
        case FalloCarga::sinPuntos: return GEO_formatea(t.texto("no tiene puntos (anuncia %d)"), c.anunciados);
    }
    return "";
}
