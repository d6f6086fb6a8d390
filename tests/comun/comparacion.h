// Two pictures compared pixel for pixel, for every test that compares pictures (the
// render tests' bitmaps, the end-to-end tests' screens): how many pixels differ and
// the first that does, row by row, with both its values, so that a failure says
// where and what.
#pragma once
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

namespace comparacion {

struct Resultado {
    long distintos = 0;           // pixels that differ, of those looked at
    int x = -1, y = -1;           // the first of them
    std::string visto, esperado;  // its two values, as written
    std::string tamanos;          // the two sizes, when they are not the same
    bool iguales() const { return distintos == 0 && tamanos.empty(); }
};

template <class T>
std::string escrito(const T& v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// visto(x, y) against esperado(x, y) over ancho x alto pixels, those where
// mira(x, y) holds. Counting stops once more than `tope` differ.
template <class Visto, class Esperado, class Mira>
Resultado compara(int ancho, int alto, Visto visto, Esperado esperado, Mira mira, long tope = LONG_MAX) {
    Resultado r;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            if (!mira(x, y)) continue;
            const auto a = visto(x, y);
            const auto b = esperado(x, y);
            if (a == b) continue;
            if (r.distintos++ == 0) {
                r.x = x, r.y = y;
                r.visto = escrito(a), r.esperado = escrito(b);
            }
            if (r.distintos > tope) return r;
        }
    return r;
}

// Pictures of different sizes: not compared.
inline Resultado tamanosDistintos(int anchoVisto, int altoVisto, int anchoEsperado, int altoEsperado) {
    Resultado r;
    r.tamanos = "visto " + std::to_string(anchoVisto) + " x " + std::to_string(altoVisto) + ", esperado " +
                std::to_string(anchoEsperado) + " x " + std::to_string(altoEsperado);
    return r;
}

// For a gtest assertion: a failure says how many pixels differ and the first.
inline ::testing::AssertionResult comoAsercion(const Resultado& r) {
    if (r.iguales()) return ::testing::AssertionSuccess();
    if (!r.tamanos.empty()) return ::testing::AssertionFailure() << "tamaños distintos: " << r.tamanos;
    return ::testing::AssertionFailure() << r.distintos << " píxeles distintos; el primero en (" << r.x << ", "
                                         << r.y << "): visto " << r.visto << ", esperado " << r.esperado;
}

}  // namespace comparacion
