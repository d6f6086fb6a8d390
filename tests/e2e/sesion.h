// What the program's end-to-end tests share: a private server with the program
// ready to start in its own folder, and the title screen.
#pragma once
#include <gtest/gtest.h>

#include "arnes.h"

namespace e2e {

// Generous deadlines: they only matter when something is wrong, and parallel runs
// on a loaded machine must not turn into failures.
inline constexpr int PLAZO_MS = 10'000;
// How long "nothing happens" is watched for.
inline constexpr int CALMA_MS = 600;

// The pointer is parked in the window's bottom-right corner before the screen is
// compared, so the program's software pointer covers as little as possible.
inline constexpr int ESQUINA_X = 639, ESQUINA_Y = 479;

// The title picture as the server shows it through its own palette.
inline const Imagen& imagenTitulo() {
    static Imagen im = leePcx(carpetaRecursos() / "prac5.pcx").comoPantalla();
    return im;
}

// Parks the pointer (two moves, so that the program sees at least one).
inline void aparcaPuntero(Servidor& s) {
    s.mueve(ESQUINA_X - 1, ESQUINA_Y - 1);
    s.mueve(ESQUINA_X, ESQUINA_Y);
}

// Waits until the title picture is on the screen, pointer parked.
inline bool esperaTitulo(Servidor& s, int ms = PLAZO_MS) {
    if (!esperaQue([&] { return s.tamanoVentana().has_value(); }, ms)) return false;
    // The program may not take pointer motion yet while its window is new: park the
    // pointer again at every look until the picture is there.
    return esperaQue(
        [&] {
            aparcaPuntero(s);
            Imagen ahora = s.pantalla({0, 0, imagenTitulo().ancho, imagenTitulo().alto});
            return diferencias(ahora, imagenTitulo(), {zonaPuntero(ESQUINA_X, ESQUINA_Y)}) == 0;
        },
        ms);
}

class ConPrograma : public ::testing::Test {
   protected:
    explicit ConPrograma(int ancho = 1600, int alto = 1200, std::filesystem::path programa = {})
        : s(ancho, alto), p(&s, std::move(programa)) {}
    void SetUp() override { ASSERT_TRUE(s.listo()) << "no arranca Xvfb"; }
    // Starts the program and waits for its title screen.
    void arrancaHastaTitulo() {
        ASSERT_FALSE(imagenTitulo().px.empty()) << "falta prac5.pcx en " << carpetaRecursos();
        ASSERT_TRUE(p.arranca());
        ASSERT_TRUE(esperaTitulo(s)) << "el título no aparece; salida: " << p.salida() << p.errores();
    }
    void salidaDeEmergencia() { s.combinacion({XK_Control_L, XK_Shift_L, XK_Escape}); }

    Servidor s;
    Programa p;
};

}  // namespace e2e
