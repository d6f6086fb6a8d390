// The numbers a student types (in the form, in a practice's answer) and a teacher
// writes (in a sheet): one grammar, read exactly.
#include "exercises/numero.h"

#include <cstdlib>
#include <string>

namespace {

bool esBlanco(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool esCifra(char c) { return c >= '0' && c <= '9'; }

// Appends the digits at p to n and returns where they end.
const char* copiaCifras(const char* p, std::string& n) {
    while (esCifra(*p)) n += *p++;
    return p;
}

// The decimal number at the start of a typed text, or "" when there is none:
// blanks, an optional sign, digits with an optional point and decimals, an optional
// exponent. A comma where the point would stand counts as the point, as Spanish
// writes decimals; the text comes back with a point, as the C library reads it in
// the "C" locale that the runtime keeps for numbers. Nothing else gets through, so
// "inf", "nan" and "0x10" give 0.0 (the last its leading 0).
// `fin`, when given, is where the number ends.
std::string numeroAlPrincipio(const char* p, const char** fin = nullptr) {
    while (esBlanco(*p)) ++p;
    std::string n;
    if (*p == '+' || *p == '-') n += *p++;
    const char* entera = p;
    p = copiaCifras(p, n);
    auto cifras = p - entera;
    if (*p == '.' || *p == ',') {
        n += '.';
        const char* decimales = p + 1;
        p = copiaCifras(decimales, n);
        cifras += p - decimales;
    }
    if (cifras == 0) return "";
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (esCifra(*q)) {
            n.append(p, q);
            p = copiaCifras(q, n);
        }
    }
    if (fin) *fin = p;
    return n;
}

}  // namespace

float valorDeTexto(const char* texto) {
    const std::string numero = numeroAlPrincipio(texto);
    if (numero.empty()) return 0.0f;
    return static_cast<float>(std::strtod(numero.c_str(), nullptr));
}

bool numeroCompleto(const char* texto, float* valor) {
    const char* fin = texto;
    const std::string numero = numeroAlPrincipio(texto, &fin);
    if (numero.empty() || *fin != 0) return false;
    *valor = valorDeTexto(texto);
    return true;
}
