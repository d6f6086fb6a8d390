// Homogeneous matrices: storage order, the row-vector convention (in A . B, A acts
// first), the elementary transformations and their compositions, applied to points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "geometry/geo.h"

namespace {

// Builds 3 x 3 matrices and checks them in two ways: by their nine stored elements, and by what
// they do to points. Elements are stored row by row and points are row vectors, so a translation
// sits in elements 6 and 7 and the left factor of a product acts first. A table of cases pairs a
// matrix builder with a point and its expected image, all run through the same loop. Element
// checks are mostly exact, while transformed points in the table get a small tolerance.
Punto aplica(const Matriz& M, Punto p) {
    Punto q;
    GEO_transformaPunto(p, M, q);
    return q;
}

TEST(Matrices, ElementosFilaAFila) {
    Matriz M;
    GEO_matriz(1, 2, 3, 4, 5, 6, 7, 8, 9, M);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(M.m[i], i + 1);
    // M is reused without clearing, so the 1 expected in element 8 also shows that the earlier 9
    // was overwritten.
    GEO_traslacion(5, -3, M);
    EXPECT_EQ(M.m[6], 5);
    EXPECT_EQ(M.m[7], -3);
    EXPECT_EQ(M.m[8], 1);
    GEO_escalado(2, 3, M);
    EXPECT_EQ(M.m[0], 2);
    EXPECT_EQ(M.m[4], 3);
    GEO_rellena(0.5f, M);
    for (float e : M.m) EXPECT_EQ(e, 0.5f);
    Matriz A, C;
    GEO_identidad(A);
    GEO_suma(A, M, C);
    // Adding 0.5 everywhere to the identity leaves 1.5 on the diagonal, elements 0, 4 and 8. These
    // values are exact in binary, so equality is fair.
    const float esperada[9] = {1.5f, 0.5f, 0.5f, 0.5f, 1.5f, 0.5f, 0.5f, 0.5f, 1.5f};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(C.m[i], esperada[i]);
}

TEST(Matrices, ProductoFilaPorColumna) {
    Matriz A, B, C;
    GEO_matriz(1, 2, 3, 4, 5, 6, 7, 8, 9, A);
    GEO_matriz(9, 8, 7, 6, 5, 4, 3, 2, 1, B);
    GEO_producto(A, B, C);
    // First element: 1 * 9 + 2 * 6 + 3 * 3 = 30. With the factors swapped it would be 9 * 1 + 8 *
    // 4 + 7 * 7 = 90, so the operand order is checked too.
    const float esperada[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(C.m[i], esperada[i]) << i;
}

// The 90-degree rotation keeps the single-precision cosine of the single-precision
// pi/2: small, but not 0.
TEST(Matrices, RotacionEnGrados) {
    Matriz R;
    GEO_rotacion(0, R);
    const float identidad[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Equality holds for a negative zero as well, so the sign of a zero sine does not matter.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(R.m[i], identidad[i]);
    GEO_rotacion(90, R);
    // The casts must stay in this order: pi/2 rounded to float lies slightly above the true value,
    // which makes the cosine about -4.4e-8. Taking the cosine of the double value would give a
    // different residue and break the exact comparison.
    const float c = static_cast<float>(std::cos(static_cast<double>(static_cast<float>(std::numbers::pi / 2))));
    EXPECT_EQ(R.m[0], c);
    EXPECT_NE(R.m[0], 0.0f);
    EXPECT_NEAR(R.m[0], -4.4e-8, 0.1e-8);
    // Sine in element 1 and its negative in element 3 turn +x towards +y for row vectors.
    EXPECT_EQ(R.m[1], 1.0f);
    EXPECT_EQ(R.m[3], -1.0f);
    EXPECT_EQ(R.m[4], c);
    EXPECT_EQ(R.m[8], 1.0f);
}

struct CasoPunto {
    const char* nombre;
    // Must fill the whole matrix, as the loop hands it one that has not been set.
    std::function<void(Matriz&)> construye;
    Punto p, q;
};

TEST(Matrices, TransformacionesDePuntos) {
    // Needed because the 90-degree rotations carry that tiny cosine, so coordinates meant to be 0
    // or 10 come out slightly off.
    const float tol = 1e-5f;
    // Cases with w = 0 drop the translation row. Scaling by 2 about (10, 10) takes x = 11 to 10 +
    // 2 * 1 = 12.
    const CasoPunto casos[] = {
        {"traslacion", [](Matriz& M) { GEO_traslacion(5, -3, M); }, {2, 2, 1}, {7, -1, 1}},
        {"la w nula no se traslada", [](Matriz& M) { GEO_traslacion(5, -3, M); }, {2, 3, 0}, {2, 3, 0}},
        {"escalado", [](Matriz& M) { GEO_escalado(2, 3, M); }, {2, 2, 1}, {4, 6, 1}},
        {"rotacion de 90: +x hacia +y", [](Matriz& M) { GEO_rotacion(90, M); }, {1, 0, 1}, {0, 1, 1}},
        {"traslada la identidad",
         [](Matriz& M) {
             Matriz I;
             GEO_identidad(I);
             GEO_traslada(I, 5, -3, M);
         },
         {2, 2, 1},
         {7, -1, 1}},
        {"la escala actua despues de la traslacion",
         [](Matriz& M) {
             // (2, 2) moves to (7, -1) and then doubles to (14, -2); scaling first would give (9,
             // 1).
             Matriz I, T;
             GEO_identidad(I);
             GEO_traslada(I, 5, -3, T);
             GEO_escala(T, 2, 2, M);
         },
         {2, 2, 1},
         {14, -2, 1}},
        {"la rotacion actua despues de la traslacion",
         [](Matriz& M) {
             // The origin shows the order: moved to (1, 0) it turns to (0, 1), whereas rotating
             // first would leave it in place and end at (1, 0).
             Matriz T;
             GEO_traslacion(1, 0, T);
             GEO_rota(T, 90, M);
         },
         {0, 0, 1},
         {0, 1, 1}},
        {"escala sobre un punto, el punto", [](Matriz& M) { GEO_escalaSobrePunto(2, 2, 10, 10, M); },
         {10, 10, 1}, {10, 10, 1}},
        {"escala sobre un punto", [](Matriz& M) { GEO_escalaSobrePunto(2, 2, 10, 10, M); }, {11, 10, 1},
         {12, 10, 1}},
        {"rota sobre un punto", [](Matriz& M) { GEO_rotaSobrePunto(90, 10, 10, M); }, {11, 10, 1},
         {10, 11, 1}},
        {"refleja en el eje x",
         [](Matriz& M) {
             Matriz I;
             GEO_identidad(I);
             GEO_reflejaEjeX(I, M);
         },
         {3, 4, 1},
         {3, -4, 1}},
        {"refleja en el eje y",
         [](Matriz& M) {
             Matriz I;
             GEO_identidad(I);
             GEO_reflejaEjeY(I, M);
         },
         {3, 4, 1},
         {-3, 4, 1}},
        {"refleja en la diagonal",
         [](Matriz& M) {
             Matriz I;
             GEO_identidad(I);
             GEO_reflejaDiagonal(I, M);
         },
         {3, 4, 1},
         {4, 3, 1}},
        {"refleja en la antidiagonal",
         [](Matriz& M) {
             // Swaps the coordinates and negates both. The last case below is the same mirror
             // raised by 2: (0, 0) drops to (0, -2), reflects to (2, 0) and rises to (2, 2).
             Matriz I;
             GEO_identidad(I);
             GEO_reflejaAntidiagonal(I, M);
         },
         {3, 4, 1},
         {-4, -3, 1}},
        {"refleja en y = 5", [](Matriz& M) { GEO_reflejaRecta(0, 5, M); }, {3, 7, 1}, {3, 3, 1}},
        {"refleja en y = x", [](Matriz& M) { GEO_reflejaRecta(1, 0, M); }, {2, 0, 1}, {0, 2, 1}},
        {"refleja en y = -x + 2", [](Matriz& M) { GEO_reflejaRecta(-1, 2, M); }, {0, 0, 1}, {2, 2, 1}},
    };
    for (const CasoPunto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Matriz M;
        c.construye(M);
        const Punto q = aplica(M, c.p);
        EXPECT_NEAR(q.x, c.q.x, tol) << c.nombre;
        EXPECT_NEAR(q.y, c.q.y, tol) << c.nombre;
        EXPECT_NEAR(q.w, c.q.w, tol) << c.nombre;
    }
}

// In A . B the transformation of A acts first.
TEST(Matrices, ElOrdenDelProductoEsElDeAplicacion) {
    Matriz T, S, TS, ST;
    GEO_traslacion(1, 0, T);
    GEO_escalado(2, 2, S);
    GEO_producto(T, S, TS);
    GEO_producto(S, T, ST);
    // Translating first gives (1 + 1) * 2 = 4; scaling first gives 1 * 2 + 1 = 3.
    EXPECT_EQ(aplica(TS, {1, 0, 1}).x, 4);
    EXPECT_EQ(aplica(ST, {1, 0, 1}).x, 3);
}

}  // namespace
