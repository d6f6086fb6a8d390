// What the program's end-to-end tests share: a private server with the program
// ready to start in its own folder, and the title screen.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "arnes.h"

namespace e2e {

// Generous deadlines: they only matter when something is wrong, and parallel runs
// on a loaded machine must not turn into failures.
inline constexpr int PLAZO_MS = 10'000;
// Start-up up to the first picture has its own: a cold start under wine (its
// server and services brought up anew) on a busy machine takes more than PLAZO_MS,
// and the wait still ends as soon as the title is there.
inline constexpr int PLAZO_ARRANQUE_MS = 40'000;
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

// Waits until the title picture is on the screen, pointer parked (the rectangles
// given are not compared: what a language other than Spanish adds to it).
inline bool esperaTitulo(Servidor& s, int ms = PLAZO_ARRANQUE_MS, std::vector<Rect> ignorar = {}) {
    ignorar.push_back(zonaPuntero(ESQUINA_X, ESQUINA_Y));
    if (!esperaQue([&] { return s.tamanoVentana().has_value(); }, ms)) return false;
    // The program may not take pointer motion yet while its window is new: park the
    // pointer again at every look until the picture is there.
    return esperaQue(
        [&] {
            aparcaPuntero(s);
            Imagen ahora = s.pantalla({0, 0, imagenTitulo().ancho, imagenTitulo().alto});
            return diferencias(ahora, imagenTitulo(), ignorar) == 0;
        },
        ms);
}

// Keeps the picture for a failure of the running test, under a path of that test's
// own; the path, for the failure message.
inline std::filesystem::path vuelca(const Imagen& im, const std::string& que) {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string prueba = t ? std::string(t->test_suite_name()) + "." + t->name() : "fuera";
    const std::filesystem::path ruta = rutaVolcado(prueba + "-" + que);
    guardaPpm(im, ruta);
    return ruta;
}

// The pictures equal, outside the ignored rectangles, for a gtest assertion: a
// failure says how many pixels differ and the first, and, given a name, keeps both
// pictures (named after it) and says where.
inline ::testing::AssertionResult mismaImagen(const Imagen& visto, const Imagen& esperado,
                                              const std::vector<Rect>& ignorar = {}, const std::string& volcado = {}) {
    ::testing::AssertionResult r = comparacion::comoAsercion(compara(visto, esperado, ignorar));
    if (!r && !volcado.empty())
        r << "; visto en " << vuelca(visto, volcado + "-visto") << ", esperado en "
          << vuelca(esperado, volcado + "-esperado");
    return r;
}

// The title picture's own palette: the resolution dialog is drawn in it.
inline const Paleta& paletaTitulo() {
    static const Paleta p = leePcx(carpetaRecursos() / "prac5.pcx").paleta;
    return p;
}

// The resolution dialog (always 640 x 480): the y of each mode's row, from
// "640 x 480" to "1280 x 1024".
inline constexpr int FILA_640 = 236, FILA_800 = 261, FILA_1024 = 286, FILA_1280 = 311;

// A measurement, not a wait: lets the time pass while the program is watched for
// what it does by itself (processor time, wake-ups), which must be next to nothing.
inline void observaDurante(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A failed test shows what each program it started printed, whatever the failure
// said; a test that passes shows nothing.
class InformeDeProgramas : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { tomaImpresos(); }
    void OnTestEnd(const ::testing::TestInfo& t) override {
        const std::string impreso = tomaImpresos();
        if (t.result()->Failed() && !impreso.empty()) std::cout << "Lo que imprimió el programa:\n" << impreso;
    }
};
inline const bool informeRegistrado = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new InformeDeProgramas);
    return true;
}();

class ConPrograma : public ::testing::Test {
   protected:
    explicit ConPrograma(int ancho = 1600, int alto = 1200, std::filesystem::path programa = {})
        : s(ancho, alto), p(&s, std::move(programa)) {}
    void SetUp() override { ASSERT_TRUE(s.listo()) << "no arranca Xvfb"; }
    // Starts the program (or another run on the same server, with its options) and
    // waits for its title screen.
    void arrancaHastaTitulo() { arrancaHastaTitulo(p, {}); }
    void arrancaHastaTitulo(Programa& prog, const std::vector<std::string>& argumentos) {
        ASSERT_FALSE(imagenTitulo().px.empty()) << "falta prac5.pcx en " << carpetaRecursos();
        ASSERT_TRUE(prog.arranca(argumentos));
        ASSERT_TRUE(esperaTitulo(s, PLAZO_ARRANQUE_MS, tituloSinComparar))
            << "el título no aparece; salida: " << prog.salida() << prog.errores();
    }
    // The click on the title once the program waits there (a press that comes
    // before its wait is not a click), then the resolution dialog: its window's
    // title bar and its "640 x 480" button drawn (the one row offered on every
    // screen; a mode the screen cannot hold is greyed), and the program waiting on it.
    void aDialogoDeResolucion(Programa& prog) {
        ASSERT_TRUE(esperaQuieta(prog)) << "el programa no queda esperando en el título";
        s.clic(320, 240);
        aparcaPuntero(s);
        const Rgb blanco = rgbColor(255, 255, 255, paletaTitulo());
        const Rgb oscuro = rgbColor(51, 51, 51, paletaTitulo());
        ASSERT_TRUE(esperaQue(
            [&] { return s.pixel(180, 155) == blanco && s.pixel(210, 227) == blanco && s.pixel(210, 246) == oscuro; },
            PLAZO_MS))
            << "no aparece el diálogo de resolución; pantalla en " << vuelca(s.pantalla(), "dialogo");
        ASSERT_TRUE(esperaQuieta(prog)) << "el programa no queda esperando en el diálogo";
    }
    // Start-up to the resolution dialog, the mode of the row at y chosen there.
    void arrancaEnModo(Programa& prog, const std::vector<std::string>& argumentos, int fila) {
        ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo(prog, argumentos));
        ASSERT_NO_FATAL_FAILURE(aDialogoDeResolucion(prog));
        s.clic(320, fila);
        aparcaPuntero(s);
    }
    void salidaDeEmergencia() { s.combinacion({XK_Control_L, XK_Shift_L, XK_Escape}); }
    // Waits until the program has handled every input sent to it so far and shown
    // what it drew (its echo). A program that gives no echo (the Windows program
    // under wine) shows it by its screen alone: until that has kept still a while.
    bool esperaQuieta(Programa& prog) {
        if (sinEco) return esperaPantallaQuieta(s, {0, 0, 640, 480}, QUIETA_MS, PLAZO_MS);
        return esperaAtendido(s, prog, PLAZO_MS);
    }
    bool esperaQuieta() { return esperaQuieta(p); }

    // How long a screen without an echo must keep still to count as shown.
    static constexpr int QUIETA_MS = 50;
    bool sinEco = false;
    Servidor s;
    Programa p;
    std::vector<Rect> tituloSinComparar;  // see esperaTitulo
};

}  // namespace e2e

namespace e2e {

// The toolkit test driver (banco) under its own server: one toolkit screen per run,
// over a background of coloured squares, in the working palette.
class ConBanco : public ConPrograma {
   protected:
    explicit ConBanco(int ancho = 1600, int alto = 1200) : ConPrograma(ancho, alto, rutaBanco()) {}

    // Where the pointer waits while the screen is compared: clear of every box.
    static constexpr int APARCADO_X = 600, APARCADO_Y = 20;

    // Starts the driver on a screen, lines the pointer up, keeps the screen as it
    // was before the screen opens (antes) and opens it. Stable: wait until the
    // screen stops changing (not for animations).
    void abre(std::vector<std::string> argumentos, bool estable = true) {
        ASSERT_TRUE(p.arranca(argumentos));
        ASSERT_TRUE(p.esperaSalida("listo\n", PLAZO_MS)) << p.salida() << p.errores();
        ASSERT_TRUE(s.sincronizaPuntero(p, PLAZO_MS)) << "el puntero del programa no sigue al de X";
        s.mueve(APARCADO_X, APARCADO_Y);
        ASSERT_TRUE(esperaQuieta());
        antes = s.pantalla({0, 0, 640, 480});
        s.tecla(XK_space);
        ASSERT_TRUE(esperaCambio(s, 0, 0, antes, PLAZO_MS, {aparcado()})) << "la pantalla no se abre";
        if (estable) {
            ASSERT_TRUE(esperaQuieta()) << "la pantalla no queda quieta";
        }
    }
    static Rect aparcado() { return zonaPuntero(APARCADO_X, APARCADO_Y); }
    // The screen is back as it was before the screen opened (pointer aside).
    bool restaurada(int x, int y) {
        return esperaRegion(s, 0, 0, antes, PLAZO_MS, {aparcado(), zonaPuntero(x, y)});
    }
    bool dice(const std::string& linea, int ms = PLAZO_MS) { return p.esperaSalida(linea + "\n", ms); }
    // Press held at (x, y) with X button b, released by suelta(). The press takes
    // its place from the motion X sends before it: no pause between.
    void pulsaEn(int x, int y, int b) {
        s.mueve(x, y);
        s.pulsa(b);
    }

    Imagen antes;
};

}  // namespace e2e

// Opens a toolkit screen in a ConBanco test; ends the test when that fails.
#define ABRE(...) ASSERT_NO_FATAL_FAILURE(abre(__VA_ARGS__))
