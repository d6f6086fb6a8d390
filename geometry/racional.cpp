// Rationals as pairs of naturals of as many 32-bit digits as they need. Nothing is
// reduced: the values compared are built from a handful of operations, so their
// digits stay few.
#include "geometry/racional.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace racional {

namespace {

// Sums, borrows and products of digits are all formed in 64 bits and then split at this width, so
// the low half is the digit to store and the high half carries into the next.
constexpr int BITS_DIGITO = 32;

// Restores the rule that the top digit is nonzero. comparaN, bits and esCero depend on it, so
// whatever can leave high zeros must end here.
void ajusta(Natural& a) {
    while (!a.d.empty() && a.d.back() == 0) a.d.pop_back();
}

// Zero skips the loop and so has no digits, which is the form esCero looks for.
Natural deNatural(std::uint64_t v) {
    Natural r;
    for (; v; v >>= BITS_DIGITO) r.d.push_back(static_cast<std::uint32_t>(v));
    return r;
}

// With no leading zero digits, the longer number is the larger one; equal lengths are settled by
// the first difference from the top digit down.
int comparaN(const Natural& a, const Natural& b) {
    if (a.d.size() != b.d.size()) return a.d.size() < b.d.size() ? -1 : 1;
    for (std::size_t i = a.d.size(); i-- > 0;)
        if (a.d[i] != b.d[i]) return a.d[i] < b.d[i] ? -1 : 1;
    return 0;
}

Natural sumaN(const Natural& a, const Natural& b) {
    Natural r;
    std::uint64_t acarreo = 0;
    for (std::size_t i = 0; i < a.d.size() || i < b.d.size(); ++i) {
        // The missing digits of the shorter number count as zero. The widening comes before the
        // addition, so the carry out of 32 bits is kept.
        acarreo += static_cast<std::uint64_t>(i < a.d.size() ? a.d[i] : 0) + (i < b.d.size() ? b.d[i] : 0);
        r.d.push_back(static_cast<std::uint32_t>(acarreo));
        acarreo >>= BITS_DIGITO;
    }
    if (acarreo) r.d.push_back(static_cast<std::uint32_t>(acarreo));
    return r;
}

// a - b, for a >= b.
Natural restaN(const Natural& a, const Natural& b) {
    Natural r;
    std::int64_t prestamo = 0;
    for (std::size_t i = 0; i < a.d.size(); ++i) {
        // Signed, so that a negative v reveals the borrow. For {0, 1} - {1}, the first digit gives
        // -1, stored as 2^32 - 1 with a borrow; the second gives 1 - 0 - 1 = 0, which ajusta
        // removes.
        std::int64_t v = static_cast<std::int64_t>(a.d[i]) - (i < b.d.size() ? b.d[i] : 0) - prestamo;
        prestamo = v < 0;
        if (v < 0) v += std::int64_t{1} << BITS_DIGITO;
        r.d.push_back(static_cast<std::uint32_t>(v));
    }
    ajusta(r);
    return r;
}

Natural productoN(const Natural& a, const Natural& b) {
    if (a.d.empty() || b.d.empty()) return {};
    Natural r;
    r.d.assign(a.d.size() + b.d.size(), 0);
    for (std::size_t i = 0; i < a.d.size(); ++i) {
        std::uint64_t acarreo = 0;
        for (std::size_t j = 0; j < b.d.size(); ++j) {
            // The largest case just fits: (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, counting the
            // digit already there and the carry.
            acarreo += static_cast<std::uint64_t>(a.d[i]) * b.d[j] + r.d[i + j];
            r.d[i + j] = static_cast<std::uint32_t>(acarreo);
            acarreo >>= BITS_DIGITO;
        }
        // No earlier row has reached this digit, so the carry is assigned rather than added.
        r.d[i + b.d.size()] = static_cast<std::uint32_t>(acarreo);
    }
    ajusta(r);
    return r;
}

// a * q + mas.
Natural porDigito(const Natural& a, std::uint32_t q, std::uint32_t mas) {
    Natural r;
    std::uint64_t acarreo = mas;
    for (std::uint32_t digito : a.d) {
        acarreo += static_cast<std::uint64_t>(digito) * q;
        r.d.push_back(static_cast<std::uint32_t>(acarreo));
        acarreo >>= BITS_DIGITO;
    }
    if (acarreo) r.d.push_back(static_cast<std::uint32_t>(acarreo));
    return r;
}

// Multiplies by 2^bits, for bits >= 0: whole digits become low zeros and the rest is shifted with
// a carry. 2^31 shifted by 33 gives one zero digit, then 0 with 1 carried: {0, 0, 1}, which is
// 2^64.
Natural desplazaN(const Natural& a, int bits) {
    if (a.d.empty()) return a;
    Natural r;
    r.d.assign(static_cast<std::size_t>(bits / BITS_DIGITO), 0);
    const int resto = bits % BITS_DIGITO;
    std::uint32_t alto = 0;
    for (std::uint32_t digito : a.d) {
        const std::uint64_t v = static_cast<std::uint64_t>(digito) << resto;
        r.d.push_back(static_cast<std::uint32_t>(v) | alto);
        alto = static_cast<std::uint32_t>(v >> BITS_DIGITO);
    }
    if (alto) r.d.push_back(alto);
    return r;
}

// Position of the highest set bit, counted from 1: {0, 1} is 2^32 and gives 32 + 1 = 33.
int bits(const Natural& a) {
    if (a.d.empty()) return 0;
    int n = BITS_DIGITO * static_cast<int>(a.d.size() - 1);
    for (std::uint32_t v = a.d.back(); v; v >>= 1) ++n;
    return n;
}

// The 64 leading bits of a as a double (rounded), and the power of two they stand
// below: a is about cabeza * 2^exponente.
double cabeza(const Natural& a, int& exponente) {
    // Lower bits beyond the leading 64 are dropped. For 2^70, 71 bits long, sobra is 7 and v is
    // 2^63.
    const int sobra = bits(a) > 64 ? bits(a) - 64 : 0;
    exponente = sobra;
    std::uint64_t v = 0;
    for (int i = bits(a) - 1; i >= sobra; --i)
        v = (v << 1) | ((a.d[static_cast<std::size_t>(i / BITS_DIGITO)] >> (i % BITS_DIGITO)) & 1u);
    return static_cast<double>(v);
}

Natural potenciaDiez(int n) {
    Natural r = deNatural(1);
    for (int i = 0; i < n; ++i) r = porDigito(r, 10, 0);
    return r;
}

// Results are built here so that zero keeps no sign: in -1 + 1 the tie in suma takes a's negative
// sign, and it is cleared here.
Racional conSigno(bool negativo, Natural num, Natural den) {
    Racional r{negativo, std::move(num), std::move(den)};
    if (r.num.d.empty()) r.negativo = false;
    return r;
}

}  // namespace

Racional deEntero(std::int64_t v) {
    // Negated as unsigned, because the most negative int64 has no positive counterpart; it gives
    // 2^63 correctly.
    const std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return conSigno(v < 0, deNatural(m), deNatural(1));
}

// v = m 2^e, 0.5 <= |m| < 1: |m| 2^53 is the 53-bit significand, exactly.
Racional deDouble(double v) {
    if (v == 0) return deEntero(0);
    int e = 0;
    const double m = std::frexp(v, &e);
    const Natural significando = deNatural(static_cast<std::uint64_t>(std::ldexp(std::fabs(m), 53)));
    // A negative power goes to the denominator. For 3 = 0.75 * 2^2, the significand is 0.75 * 2^53
    // over 2^51.
    const int potencia = e - 53;
    if (potencia >= 0) return conSigno(v < 0, desplazaN(significando, potencia), deNatural(1));
    return conSigno(v < 0, significando, desplazaN(deNatural(1), -potencia));
}

Racional deDecimal(const std::string& cifras, int exponente, bool negativo) {
    Natural n;
    // Digit by digit from the left: "125" goes 1, 12, 125, and with exponente -2 becomes 125 /
    // 100. Leading zeros add no digits.
    for (char c : cifras) n = porDigito(n, 10, static_cast<std::uint32_t>(c - '0'));
    if (exponente >= 0) return conSigno(negativo, productoN(n, potenciaDiez(exponente)), deNatural(1));
    return conSigno(negativo, n, potenciaDiez(-exponente));
}

// Cross-multiplies to a common denominator, left unreduced: 1/2 + 1/2 is 4/4. With opposite signs
// the smaller magnitude is taken from the larger, as restaN requires, and the larger one gives the
// sign.
Racional suma(const Racional& a, const Racional& b) {
    const Natural x = productoN(a.num, b.den), y = productoN(b.num, a.den);
    Natural den = productoN(a.den, b.den);
    if (a.negativo == b.negativo) return conSigno(a.negativo, sumaN(x, y), std::move(den));
    const bool xMayor = comparaN(x, y) >= 0;
    return conSigno(xMayor ? a.negativo : b.negativo, xMayor ? restaN(x, y) : restaN(y, x), std::move(den));
}

Racional resta(const Racional& a, const Racional& b) {
    Racional menosB = b;
    // A zero b stays unsigned when negated, since compara trusts the sign before looking at the
    // digits.
    menosB.negativo = !esCero(b) && !b.negativo;
    return suma(a, menosB);
}

Racional producto(const Racional& a, const Racional& b) {
    return conSigno(a.negativo != b.negativo, productoN(a.num, b.num), productoN(a.den, b.den));
}

Racional cociente(const Racional& a, const Racional& b) {
    // b's numerator goes into the denominator, so a nonzero b is what keeps den > 0.
    return conSigno(a.negativo != b.negativo, productoN(a.num, b.den), productoN(a.den, b.num));
}

Racional absoluto(const Racional& a) {
    Racional r = a;
    r.negativo = false;
    return r;
}

int compara(const Racional& a, const Racional& b) {
    if (a.negativo != b.negativo) return a.negativo ? -1 : 1;
    // Both denominators are positive, so cross products order the magnitudes without dividing;
    // between two negatives the order is reversed.
    const int m = comparaN(productoN(a.num, b.den), productoN(b.num, a.den));
    return a.negativo ? -m : m;
}

double aproximado(const Racional& a) {
    if (esCero(a)) return 0.0;
    int en = 0, ed = 0;
    const double n = cabeza(a.num, en), d = cabeza(a.den, ed);
    // The exponents are applied after dividing the heads, so numbers too long for a double can
    // still have an ordinary quotient.
    const double v = std::ldexp(n / d, en - ed);
    return a.negativo ? -v : v;
}

}  // namespace racional

// The double near a (within a unit of its last place) gives a float candidate; the
// midpoints between it and its neighbours are exact doubles, and comparing a with
// them exactly moves the candidate to the float nearest, ties to an even
// significand. Rounding the double again could misround where a lies just off a
// midpoint that the double falls on.
float GEO_redondeaFloat(const racional::Racional& a) {
    const racional::Racional m = racional::absoluto(a);
    const double d = racional::aproximado(m);
    // A double above the float range, infinity included, starts from FLT_MAX, and the loop decides
    // whether it rounds to infinity.
    float f = d > FLT_MAX ? FLT_MAX : static_cast<float>(d);
    for (;;) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        // The lowest bit of the float's pattern is the last bit of its significand, so it tells
        // which side wins a tie.
        const bool impar = bits & 1u;
        const float sube = std::nextafter(f, INFINITY);
        // Above FLT_MAX the next float is infinity and gives no midpoint, so half of the last
        // step, 2^103, is added instead.
        const double medioArriba = f == FLT_MAX ? static_cast<double>(FLT_MAX) + 0x1p103
                                                : (static_cast<double>(f) + sube) / 2;
        // For 1 + 2^-24 + 2^-80 the double falls on the midpoint 1 + 2^-24 and the cast gives 1;
        // the exact comparison finds m above it and moves f to 1 + 2^-23.
        const int arriba = racional::compara(m, racional::deDouble(medioArriba));
        if (arriba > 0 || (arriba == 0 && impar)) {
            if (f == FLT_MAX) return a.negativo ? -INFINITY : INFINITY;
            f = sube;
            continue;
        }
        // Zero has no lower candidate, because m is a magnitude.
        if (f > 0) {
            const float baja = std::nextafter(f, 0.0f);
            const int abajo = racional::compara(m, racional::deDouble((static_cast<double>(f) + baja) / 2));
            if (abajo < 0 || (abajo == 0 && impar)) {
                f = baja;
                continue;
            }
        }
        return a.negativo ? -f : f;
    }
}
