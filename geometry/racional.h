// Exact rational numbers of any size, for comparing a typed answer with the exact
// value it answers: every double and every decimal text is one, and the sums,
// products and quotients of a few of them are computed without rounding.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace racional {

// A natural number, 32-bit digits, least significant first, no leading zero digit
// (zero has none).
struct Natural {
    std::vector<std::uint32_t> d;
};

// num / den, den > 0; zero is never negative.
struct Racional {
    bool negativo;
    Natural num, den;
};

Racional deEntero(std::int64_t v);
// The double's exact value; v must be finite.
Racional deDouble(double v);
// cifras (decimal digits only, at least one) times 10^exponente, with its sign.
Racional deDecimal(const std::string& cifras, int exponente, bool negativo);

Racional suma(const Racional& a, const Racional& b);
Racional resta(const Racional& a, const Racional& b);
Racional producto(const Racional& a, const Racional& b);
// a / b, b != 0.
Racional cociente(const Racional& a, const Racional& b);
Racional absoluto(const Racional& a);
// -1, 0 or 1 as a < b, a == b, a > b.
int compara(const Racional& a, const Racional& b);
inline bool esCero(const Racional& a) { return a.num.d.empty(); }

// The nearest double, within a unit of its last place (for showing the value).
double aproximado(const Racional& a);

}  // namespace racional

// The float nearest to a, ties to the even one; beyond the floats' range an
// infinity (as rounding gives it).
float GEO_redondeaFloat(const racional::Racional& a);
