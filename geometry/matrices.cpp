// 3 x 3 homogeneous matrices in single precision. Points are row vectors on the
// left, q = p . M, so in A . B the transformation of A acts first; every
// composition returns M . X, X acting after everything already in M. Sums of
// products are formed in double precision and rounded when stored. Results are
// built in a local matrix and copied out, so an output that aliases an input gives
// the product of the inputs as they came.
#include <cmath>
#include <limits>

#include "geometry/geo.h"

namespace {

constexpr double PI = 3.141592653589793;

// A double sum rounded to single precision; beyond the float range it becomes an
// infinity of its sign, stated here rather than left to the conversion.
float aSimple(double v) {
    constexpr double MAXIMO = std::numeric_limits<float>::max();
    if (v > MAXIMO) return std::numeric_limits<float>::infinity();
    if (v < -MAXIMO) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

float elemento(const Matriz& M, int r, int c) { return M.m[3 * r + c]; }

}  // namespace

// ------------------------------------------------------------------ construction

void GEO_identidad(Matriz& M) {
    GEO_matriz(1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, M);
}

void GEO_rellena(float v, Matriz& M) {
    for (float& e : M.m) e = v;
}

void GEO_matriz(float a00, float a01, float a02, float a10, float a11, float a12, float a20,
                float a21, float a22, Matriz& M) {
    M = Matriz{{a00, a01, a02, a10, a11, a12, a20, a21, a22}};
}

void GEO_suma(const Matriz& A, const Matriz& B, Matriz& C) {
    Matriz R;
    for (int i = 0; i < 9; ++i) R.m[i] = A.m[i] + B.m[i];
    C = R;
}

void GEO_producto(const Matriz& A, const Matriz& B, Matriz& C) {
    Matriz R;
    GEO_identidad(R);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            R.m[3 * r + c] = aSimple(static_cast<double>(elemento(A, r, 0)) * elemento(B, 0, c) +
                                     static_cast<double>(elemento(A, r, 1)) * elemento(B, 1, c) +
                                     static_cast<double>(elemento(A, r, 2)) * elemento(B, 2, c));
    C = R;
}

// ------------------------------------------------------------------ elementary transformations

void GEO_traslacion(float tx, float ty, Matriz& M) {
    GEO_matriz(1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, tx, ty, 1.0f, M);
}

void GEO_escalado(float sx, float sy, Matriz& M) {
    GEO_matriz(sx, 0.0f, 0.0f, 0.0f, sy, 0.0f, 0.0f, 0.0f, 1.0f, M);
}

// Degrees to radians as (grados * pi) / 180 in double, rounded to single precision;
// cosine and sine in double, each stored in single precision. So 90 degrees gives a
// cosine of about -4.4e-8, not 0.
void GEO_rotacion(float grados, Matriz& M) {
    const float r = static_cast<float>(grados * PI / 180.0);
    const float c = static_cast<float>(std::cos(static_cast<double>(r)));
    const float s = static_cast<float>(std::sin(static_cast<double>(r)));
    GEO_matriz(c, s, 0.0f, -s, c, 0.0f, 0.0f, 0.0f, 1.0f, M);
}

// ------------------------------------------------------------------ composition

void GEO_traslada(const Matriz& M, float tx, float ty, Matriz& R) {
    Matriz X;
    GEO_traslacion(tx, ty, X);
    GEO_producto(M, X, R);
}

void GEO_escala(const Matriz& M, float sx, float sy, Matriz& R) {
    Matriz X;
    GEO_escalado(sx, sy, X);
    GEO_producto(M, X, R);
}

void GEO_rota(const Matriz& M, float grados, Matriz& R) {
    Matriz X;
    GEO_rotacion(grados, X);
    GEO_producto(M, X, R);
}

void GEO_rotaSobrePunto(float grados, float px, float py, Matriz& R) {
    Matriz A, B;
    GEO_traslacion(-px, -py, A);
    GEO_rota(A, grados, B);
    GEO_traslada(B, px, py, R);
}

void GEO_escalaSobrePunto(float sx, float sy, float px, float py, Matriz& R) {
    Matriz A, B;
    GEO_traslacion(-px, -py, A);
    GEO_escala(A, sx, sy, B);
    GEO_traslada(B, px, py, R);
}

// ------------------------------------------------------------------ reflections

void GEO_reflejaEjeX(const Matriz& M, Matriz& R) { GEO_escala(M, 1.0f, -1.0f, R); }

void GEO_reflejaEjeY(const Matriz& M, Matriz& R) { GEO_escala(M, -1.0f, 1.0f, R); }

void GEO_reflejaDiagonal(const Matriz& M, Matriz& R) {
    Matriz D;
    GEO_matriz(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, D);
    GEO_producto(M, D, R);
}

void GEO_reflejaAntidiagonal(const Matriz& M, Matriz& R) {
    Matriz D;
    GEO_matriz(0.0f, -1.0f, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, D);
    GEO_producto(M, D, R);
}

// Reflection in y = m x + b: the line is moved to pass through the origin, turned
// onto the x axis, reflected there, and turned and moved back. The angle is taken
// in single precision, as radians and then as degrees (a vertical line has no m).
void GEO_reflejaRecta(float m, float b, Matriz& R) {
    const float alfaRad = static_cast<float>(std::atan(static_cast<double>(m)));
    const float alfa = static_cast<float>(alfaRad * 180.0f / PI);
    Matriz A, B, C, D;
    GEO_traslacion(0.0f, -b, A);
    GEO_rota(A, -alfa, B);
    GEO_reflejaEjeX(B, C);
    GEO_rota(C, alfa, D);
    GEO_traslada(D, 0.0f, b, R);
}

// ------------------------------------------------------------------ points

// No division by w: with w = 0 only the linear part acts.
void GEO_transformaPunto(const Punto& p, const Matriz& M, Punto& q) {
    float r[3];
    for (int c = 0; c < 3; ++c)
        r[c] = aSimple(static_cast<double>(p.x) * elemento(M, 0, c) +
                       static_cast<double>(p.y) * elemento(M, 1, c) +
                       static_cast<double>(p.w) * elemento(M, 2, c));
    q = Punto{r[0], r[1], r[2]};
}
