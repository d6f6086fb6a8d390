// What the program's end-to-end tests share: a private server with the program
// ready to start in its own folder, and the title screen.
#pragma once
#include <gtest/gtest.h>

#include <iostream>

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

// Waits until the title picture is on the screen, pointer parked (the rectangles
// given are not compared: what a language other than Spanish adds to it).
inline bool esperaTitulo(Servidor& s, int ms = PLAZO_MS, std::vector<Rect> ignorar = {}) {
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
        ASSERT_TRUE(esperaTitulo(s, PLAZO_MS, tituloSinComparar))
            << "el título no aparece; salida: " << prog.salida() << prog.errores();
    }
    void salidaDeEmergencia() { s.combinacion({XK_Control_L, XK_Shift_L, XK_Escape}); }
    // Clicks the title away and waits until what follows it (the resolution
    // dialog) stands still on the screen.
    void pasaTitulo() {
        s.clic(320, 240);
        aparcaPuntero(s);
        ASSERT_TRUE(esperaCambio(s, 0, 0, imagenTitulo(), PLAZO_MS, {zonaPuntero(ESQUINA_X, ESQUINA_Y)}));
        esperaQuieta();
    }
    // Waits until two looks 50 ms apart find the same screen (the pause is the
    // spacing of the looks, not a wait in itself).
    void esperaQuieta() {
        Imagen ultima = s.pantalla({0, 0, 640, 480});
        esperaQue(
            [&] {
                esperaQue([] { return false; }, 50);
                Imagen ahora = s.pantalla({0, 0, 640, 480});
                bool igual = diferencias(ahora, ultima) == 0;
                ultima = std::move(ahora);
                return igual;
            },
            PLAZO_MS);
    }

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
        ASSERT_TRUE(s.sincronizaPuntero(PLAZO_MS)) << "el puntero del programa no sigue al de X";
        s.mueve(APARCADO_X, APARCADO_Y);
        esperaQuieta();
        antes = s.pantalla({0, 0, 640, 480});
        s.tecla(XK_space);
        ASSERT_TRUE(esperaCambio(s, 0, 0, antes, PLAZO_MS, {aparcado()})) << "la pantalla no se abre";
        if (estable) esperaQuieta();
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
