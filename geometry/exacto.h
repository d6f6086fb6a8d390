// Exact arithmetic on single-precision values, for the viewing mapping: every
// finite float is an integer multiple of 2^-149 (the smallest subnormal), so
// scaled by 2^149 it is an integer below 2^277, and sums, differences and
// products of a few of them are integers that fit a fixed number of 32-bit
// digits. Portable C++: 32-bit digits with 64-bit products, no wider types.
#pragma once
#include <cstdint>

namespace exacto {

// 640 bits: the mapping's largest value, a sum of two products of differences of
// scaled floats, stays below 2 * 2^278 * 2^278 = 2^557.
inline constexpr int DIGITOS = 20;
inline constexpr int ESCALA = 149;  // a float times 2^ESCALA is an integer

struct Entero {
    std::uint32_t d[DIGITOS];  // magnitude, least significant digit first
    int n;                     // digits in use: d[n - 1] != 0, or n == 0 for zero
    bool negativo;             // never set for zero
};

Entero deEntero(std::int64_t v);
// v * 2^ESCALA, exactly; v must be finite.
Entero deFloat(float v);
Entero suma(const Entero& a, const Entero& b);
Entero resta(const Entero& a, const Entero& b);
Entero producto(const Entero& a, const Entero& b);
Entero opuesto(const Entero& a);
// a * 2^bits (bits >= 0).
Entero desplaza(const Entero& a, int bits);
// -1, 0 or 1 as a < b, a == b, a > b.
int compara(const Entero& a, const Entero& b);
inline bool esCero(const Entero& a) { return a.n == 0; }

// num / den truncated toward zero, held within the 32-bit range (a quotient of
// 2^31 or more gives INT32_MAX, one of -2^31 or less INT32_MIN); den != 0.
std::int32_t cocienteTruncado(const Entero& num, const Entero& den);

}  // namespace exacto
