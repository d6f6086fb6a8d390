// A sheet's bytes read as text: well-formed UTF-8, its characters, and the form
// in which a refusal may show them on a terminal.
#include "exercises/texto_hoja.h"

#include <cstdio>

namespace {

// The first code point of s at i if it is well-formed UTF-8 (no overlong form, no
// surrogate, none past U+10FFFF), advancing i; -1, i unmoved, if not.
long puntoUtf8(const std::string& s, std::size_t& i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : b >= 0xC2 && b < 0xE0 ? 1 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xF0 && b < 0xF5 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) return -1;
    long u = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return -1;
        u = u << 6 | (c & 0x3F);
    }
    constexpr long MINIMO[] = {0, 0x80, 0x800, 0x10000};
    if (u < MINIMO[extra] || (u >= 0xD800 && u < 0xE000) || u > 0x10FFFF) return -1;
    i += extra + 1;
    return u;
}

}  // namespace

// Each character that is no control character is copied; each byte of another is
// written escaped, so that nothing in a file can steer the terminal.
std::string visible(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t desde = i;
        const long u = puntoUtf8(s, i);
        if (u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0)) {
            r.append(s, desde, i - desde);
            continue;
        }
        const std::size_t hasta = u < 0 ? desde + 1 : i;
        for (std::size_t k = desde; k < hasta; ++k) {
            char e[5];
            std::snprintf(e, sizeof e, "\\x%02x", static_cast<unsigned char>(s[k]));
            r += e;
        }
        i = hasta;
    }
    return r;
}

// A text in UTF-16, as some editors save "Unicode": its byte order mark, or a NUL
// among its first two bytes (an ASCII character's other half).
bool pareceUtf16(const std::string& texto) {
    return texto.compare(0, 2, "\xFF\xFE") == 0 || texto.compare(0, 2, "\xFE\xFF") == 0 ||
           (texto.size() >= 2 && (texto[0] == 0 || texto[1] == 0));
}

// The characters of a line, or -1 when it is no UTF-8 text.
long caracteresUtf8(const std::string& linea) {
    long n = 0;
    for (std::size_t i = 0; i < linea.size(); ++n)
        if (puntoUtf8(linea, i) < 0) return -1;
    return n;
}
