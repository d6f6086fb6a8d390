// The shipped square mapped as a student maps it, in 640 x 480: into the window
// (100, 100)-(1900, 1500) "Sin Deformación" its corners land on the formula's
// pixels, on the green frame, and no red pixel lies outside it.
#include <string>
#include <vector>

#include "ayuda_ejercicios.h"

namespace e2e {
namespace {

// The scroll bars in 640 x 480, and presses on their tracks that bring the view
// near (1430, 1300): the frame's far corner (1900, 1500) and the square's (1500,
// 1500) both in sight.
constexpr int BARRA_VERTICAL_X = 640 - 48, BARRA_HORIZONTAL_Y = 480 - 48;
constexpr int PULSA_Y = 318, PULSA_X = 527;

// The first row of the view image green along its first `largo` pixels, and the
// first column green down to row `hasta`: the frame's bottom and right edges.
int filaVerde(const Imagen& v, int largo) {
    for (int y = 0; y < v.alto; ++y) {
        bool toda = true;
        for (int x = 0; x < largo && toda; ++x) toda = v.en(x, y) == enPantalla(VERDE);
        if (toda) return y;
    }
    return -1;
}
int columnaVerde(const Imagen& v, int hasta) {
    for (int x = 0; x < v.ancho; ++x) {
        bool toda = true;
        for (int y = 0; y <= hasta && toda; ++y) toda = v.en(x, y) == enPantalla(VERDE);
        if (toda) return x;
    }
    return -1;
}

class VisionExacta : public ConEjercicios {};

TEST_F(VisionExacta, ElCuadradoCaeEnSuMarcoSinSalirseNiUnPixel) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreVision("dibujos/cuadrado.txt"));
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437))
        << "no se abre el formulario de visión";
    const std::vector<std::string> ventana{"100", "100", "1900", "1500"};
    for (std::size_t i = 0; i < ventana.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), ventana[i]));
    ASSERT_TRUE(esperaValores({"100.00000", "100.00000", "1900.0000", "1500.0000"}));
    pulsa(CX, SIN_DEFORMACION_Y);
    // The square as loaded, (100, 100)-(400, 400), under the frame.
    ASSERT_TRUE(esperaLienzo(400, 250, ROJO)) << "no aparece el dibujo cargado";
    pulsa(VISTA_X + 500, VISTA_Y + 20);
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X)) << "no se vuelve al menú";

    // The factor is 1400 / 300 along both axes: the square goes to
    // (100, 100)-(1500, 1500). Its top and left sides lie under the frame's.
    const Imagen esquina = vista();
    EXPECT_EQ(rojosFuera(esquina, 100, 100, 1900, 1500), 0) << vuelca(esquina, "esquina");
    EXPECT_EQ(esquina.en(100, 100), enPantalla(VERDE));
    for (int k : {100, 101, 250, 383}) {
        EXPECT_NE(esquina.en(99, k), enPantalla(ROJO)) << "columna 99, fila " << k;
        EXPECT_NE(esquina.en(k, 99), enPantalla(ROJO)) << "fila 99, columna " << k;
        EXPECT_EQ(esquina.en(100, k), enPantalla(VERDE)) << "columna 100, fila " << k;
        EXPECT_EQ(esquina.en(k, 100), enPantalla(VERDE)) << "fila 100, columna " << k;
    }

    // The far corners, scrolled to: the frame's right edge (column 1900) and bottom
    // (row 1500) found in the view, the square's right side 400 columns left of
    // that edge down to the row above the bottom, its end on the bottom, nothing
    // red anywhere else.
    pulsa(BARRA_VERTICAL_X, PULSA_Y);
    ASSERT_TRUE(esperaCambio(s, VISTA_X, VISTA_Y, esquina, PLAZO_MS)) << "la vista no baja";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    const Imagen bajada = vista();
    pulsa(PULSA_X, BARRA_HORIZONTAL_Y);
    ASSERT_TRUE(esperaCambio(s, VISTA_X, VISTA_Y, bajada, PLAZO_MS)) << "la vista no va a la derecha";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    const Imagen lejos = vista();
    const int fondo = filaVerde(lejos, 400);
    ASSERT_GT(fondo, 0) << vuelca(lejos, "lejos");
    const int derecha = columnaVerde(lejos, fondo);
    ASSERT_GE(derecha, 400) << vuelca(lejos, "lejos");
    const int columna = derecha - 400;
    EXPECT_EQ(rojosFuera(lejos, columna, 0, columna, fondo - 1), 0) << vuelca(lejos, "lejos");
    for (int y = 0; y < fondo; ++y) EXPECT_EQ(lejos.en(columna, y), enPantalla(ROJO)) << "fila " << y;
    for (int x : {columna - 1, columna, columna + 1})
        EXPECT_EQ(lejos.en(x, fondo), enPantalla(VERDE)) << "columna " << x;
    if (fondo + 1 < lejos.alto) {
        EXPECT_NE(lejos.en(columna, fondo + 1), enPantalla(ROJO));
    }
}

}  // namespace
}  // namespace e2e
