// Fixed-width signed integers, sign and magnitude, for the exact viewing mapping.
#include "geometry/exacto.h"

#include <cmath>

namespace exacto {

namespace {

void ajusta(Entero& a) {
    while (a.n > 0 && a.d[a.n - 1] == 0) --a.n;
    if (a.n == 0) a.negativo = false;
}

int comparaMagnitud(const Entero& a, const Entero& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i)
        if (a.d[i] != b.d[i]) return a.d[i] < b.d[i] ? -1 : 1;
    return 0;
}

// |a| + |b|. Every use stays far below the width (see DIGITOS): a carry out of
// the last digit cannot happen.
Entero sumaMagnitud(const Entero& a, const Entero& b) {
    Entero r{};
    std::uint64_t acarreo = 0;
    const int n = a.n > b.n ? a.n : b.n;
    for (int i = 0; i < n; ++i) {
        acarreo += static_cast<std::uint64_t>(i < a.n ? a.d[i] : 0) + (i < b.n ? b.d[i] : 0);
        r.d[i] = static_cast<std::uint32_t>(acarreo);
        acarreo >>= 32;
    }
    r.n = n;
    if (acarreo && n < DIGITOS) r.d[r.n++] = static_cast<std::uint32_t>(acarreo);
    ajusta(r);
    return r;
}

// |a| - |b|, for |a| >= |b|.
Entero restaMagnitud(const Entero& a, const Entero& b) {
    Entero r{};
    std::int64_t prestamo = 0;
    for (int i = 0; i < a.n; ++i) {
        std::int64_t v = static_cast<std::int64_t>(a.d[i]) - (i < b.n ? b.d[i] : 0) - prestamo;
        prestamo = v < 0;
        if (v < 0) v += static_cast<std::int64_t>(1) << 32;
        r.d[i] = static_cast<std::uint32_t>(v);
    }
    r.n = a.n;
    ajusta(r);
    return r;
}

// Signed a + b, the sign of b given apart (so that a - b needs no copy of b).
Entero sumaConSigno(const Entero& a, const Entero& b, bool bNegativo) {
    if (a.negativo == bNegativo) {
        Entero r = sumaMagnitud(a, b);
        r.negativo = r.n > 0 && a.negativo;
        return r;
    }
    const bool aMayor = comparaMagnitud(a, b) >= 0;
    Entero r = aMayor ? restaMagnitud(a, b) : restaMagnitud(b, a);
    r.negativo = r.n > 0 && (aMayor ? a.negativo : bNegativo);
    return r;
}

// |a| * q.
Entero porDigito(const Entero& a, std::uint32_t q) {
    Entero r{};
    std::uint64_t acarreo = 0;
    for (int i = 0; i < a.n; ++i) {
        acarreo += static_cast<std::uint64_t>(a.d[i]) * q;
        r.d[i] = static_cast<std::uint32_t>(acarreo);
        acarreo >>= 32;
    }
    r.n = a.n;
    if (acarreo && r.n < DIGITOS) r.d[r.n++] = static_cast<std::uint32_t>(acarreo);
    ajusta(r);
    return r;
}

}  // namespace

Entero deEntero(std::int64_t v) {
    Entero r{};
    r.negativo = v < 0;
    // The magnitude of INT64_MIN does not fit an int64: taken as an unsigned value.
    std::uint64_t m = r.negativo ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    while (m) {
        r.d[r.n++] = static_cast<std::uint32_t>(m);
        m >>= 32;
    }
    ajusta(r);
    return r;
}

// v = m 2^e with 0.5 <= |m| < 1, so |m| 2^24 is the 24-bit significand and
// v 2^149 = significand 2^(e + 125). The smallest e is -148 (the subnormal 2^-149),
// where a right shift of at most 23 drops only zero bits.
Entero deFloat(float v) {
    int e = 0;
    const float m = std::frexp(v, &e);
    const auto significando = static_cast<std::uint32_t>(std::ldexp(std::fabs(m), 24));
    const int bits = e - 24 + ESCALA;
    Entero r = bits >= 0 ? desplaza(deEntero(significando), bits) : deEntero(significando >> -bits);
    r.negativo = r.n > 0 && v < 0;
    return r;
}

Entero suma(const Entero& a, const Entero& b) { return sumaConSigno(a, b, b.negativo); }
Entero resta(const Entero& a, const Entero& b) { return sumaConSigno(a, b, b.n > 0 && !b.negativo); }

Entero opuesto(const Entero& a) {
    Entero r = a;
    r.negativo = r.n > 0 && !a.negativo;
    return r;
}

// Schoolbook product. The mapping multiplies values of at most 9 digits, so the
// 18 digits of a product fit; digits beyond the width would be dropped.
Entero producto(const Entero& a, const Entero& b) {
    Entero r{};
    for (int i = 0; i < a.n; ++i) {
        std::uint64_t acarreo = 0;
        for (int j = 0; j < b.n && i + j < DIGITOS; ++j) {
            acarreo += static_cast<std::uint64_t>(a.d[i]) * b.d[j] + r.d[i + j];
            r.d[i + j] = static_cast<std::uint32_t>(acarreo);
            acarreo >>= 32;
        }
        if (i + b.n < DIGITOS) r.d[i + b.n] = static_cast<std::uint32_t>(acarreo);
    }
    r.n = a.n + b.n < DIGITOS ? a.n + b.n : DIGITOS;
    r.negativo = a.negativo != b.negativo;
    ajusta(r);
    return r;
}

Entero desplaza(const Entero& a, int bits) {
    Entero r{};
    const int saltos = bits / 32, resto = bits % 32;
    for (int i = a.n - 1; i >= 0; --i) {
        const std::uint64_t v = static_cast<std::uint64_t>(a.d[i]) << resto;
        if (i + saltos + 1 < DIGITOS) r.d[i + saltos + 1] |= static_cast<std::uint32_t>(v >> 32);
        if (i + saltos < DIGITOS) r.d[i + saltos] |= static_cast<std::uint32_t>(v);
    }
    r.n = a.n + saltos + 1 < DIGITOS ? a.n + saltos + 1 : DIGITOS;
    r.negativo = a.negativo;
    ajusta(r);
    return r;
}

int compara(const Entero& a, const Entero& b) {
    if (a.negativo != b.negativo) return a.negativo ? -1 : 1;
    const int m = comparaMagnitud(a, b);
    return a.negativo ? -m : m;
}

namespace {

// |a| in double precision, to within a relative 2^-52: only a guess to check.
double aproxima(const Entero& a) {
    double v = 0;
    for (int i = a.n - 1; i >= 0; --i) v = v * 4294967296.0 + a.d[i];
    return v;
}

// Whether q |den| <= |num|.
bool cabe(const Entero& num, const Entero& den, std::uint32_t q) {
    return comparaMagnitud(porDigito(den, q), num) <= 0;
}

}  // namespace

// floor(|num| / |den|) held at 2^31: the largest q in 0 .. 2^31 with
// q |den| <= |num|, found by bisection. A double-precision guess narrows the range
// to a few values first, and is taken only once both of its ends are checked
// exactly, so the result never rests on it.
std::int32_t cocienteTruncado(const Entero& num, const Entero& den) {
    const bool negativo = num.negativo != den.negativo;
    const std::uint32_t tope = 0x80000000u;
    std::uint32_t bajo = 0, alto = tope;
    const double estimado = aproxima(num) / aproxima(den);
    if (estimado < tope - 2.0) {
        const auto e = static_cast<std::uint32_t>(estimado);
        const std::uint32_t b = e > 2 ? e - 2 : 0, a = e + 2;
        if (cabe(num, den, b) && !cabe(num, den, a + 1)) bajo = b, alto = a;
    } else if (estimado >= tope + 2.0 && cabe(num, den, tope)) {
        bajo = tope;
    }
    while (bajo < alto) {
        const std::uint32_t medio = bajo + (alto - bajo + 1) / 2;
        if (cabe(num, den, medio)) bajo = medio;
        else alto = medio - 1;
    }
    if (bajo == tope) return negativo ? INT32_MIN : INT32_MAX;
    const auto q = static_cast<std::int32_t>(bajo);
    return negativo ? -q : q;
}

}  // namespace exacto
