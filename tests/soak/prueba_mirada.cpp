// How the program answers input, as the walk sees it. The walk's look at a loaded
// program: each step holds the program back (stopped) while its input reaches the
// server, and lets it go a while later; the look must judge the screen that input
// leads to, never the one before it, however long the program takes to get to it.
// And input that comes while the program is busy with a capture is answered as
// soon as the capture is done.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "sesion.h"
#include "pantallas.h"

namespace paseo {
namespace {

// Longer than the look would ever wait on its own for a program that looks idle.
constexpr int RETENIDO_MS = 1200;
constexpr int PLAZO_MS = 15'000;
constexpr int PULSADO_MS = 60;

struct Paso {
    const char* que;
    std::function<void(e2e::Servidor&, const Modo&)> accion;
    Pantalla espera;
};

void clicEn(e2e::Servidor& s, Zona z) { s.clic((z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2, 1, PULSADO_MS); }

// Through every kind of screen in 640 x 480: boxes, forms, fields, the prompt, the
// animated authors box, a picture waiting for its click, and out by "Sí".
const Paso PASOS[] = {
    {"el título cede al diálogo", [](auto& s, auto& m) { s.clic(m.cx(), m.cy(), 1, PULSADO_MS); },
     Pantalla::Resolucion},
    {"el diálogo elige 640 x 480", [](auto& s, auto&) { clicEn(s, filaResolucion(2)); }, Pantalla::Menu},
    {"«Salir» pregunta", [](auto& s, auto& m) { clicEn(s, m.salir()); }, Pantalla::Salir},
    {"«No» vuelve al menú", [](auto& s, auto& m) { clicEn(s, m.no()); }, Pantalla::Menu},
    {"«Autores» abre su caja", [](auto& s, auto& m) { clicEn(s, m.autores()); }, Pantalla::Autores},
    {"un clic la cierra", [](auto& s, auto& m) { s.clic(m.cx(), m.cy(), 1, PULSADO_MS); }, Pantalla::Menu},
    {"«2ª Parte» pide el archivo", [](auto& s, auto& m) { clicEn(s, m.parte2()); }, Pantalla::Pide},
    {"un archivo que falta", [](auto& s, auto&) { s.escribe("noexiste.txt\n"); }, Pantalla::Error},
    {"«Vale» vuelve al menú", [](auto& s, auto& m) { clicEn(s, m.vale()); }, Pantalla::Menu},
    {"«1ª Parte» abre el formulario", [](auto& s, auto& m) { clicEn(s, m.parte1()); }, Pantalla::Recorte},
    {"un botón abre su campo", [](auto& s, auto& m) { clicEn(s, m.botonCampo(1, 0)); }, Pantalla::Campo},
    {"una esquina igual a la otra", [](auto& s, auto&) { s.escribe("0\n"); }, Pantalla::Rechazo},
    {"«Vale» vuelve al campo", [](auto& s, auto& m) { clicEn(s, m.vale()); }, Pantalla::Campo},
    {"un valor lo cierra", [](auto& s, auto&) { s.escribe("100\n"); }, Pantalla::Recorte},
    {"otro campo", [](auto& s, auto& m) { clicEn(s, m.botonCampo(1, 1)); }, Pantalla::Campo},
    {"otro valor", [](auto& s, auto&) { s.escribe("100\n"); }, Pantalla::Recorte},
    {"«Aceptar» dibuja", [](auto& s, auto& m) { clicEn(s, m.aceptar()); }, Pantalla::Dibujo1},
    {"un clic recorta y vuelve al menú", [](auto& s, auto& m) { s.clic(m.cx(), m.cy(), 1, PULSADO_MS); },
     Pantalla::Menu},
    {"«Salir» otra vez", [](auto& s, auto& m) { clicEn(s, m.salir()); }, Pantalla::Salir},
};

char estado(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(f, linea);
    const auto fin = linea.rfind(')');
    return fin == std::string::npos || fin + 2 >= linea.size() ? '?' : linea[fin + 2];
}

bool hayCaptura(const e2e::Programa& p) {
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(p.carpeta(), e))
        if (f.path().filename().string().rfind("capt", 0) == 0) return true;
    return false;
}

class Atencion : public e2e::ConPrograma {
   protected:
    Atencion() : ConPrograma(1024, 768) {}

    // From start-up to the main screen in 640 x 480.
    void alMenu() {
        ASSERT_TRUE(p.arranca());
        ASSERT_EQ(mira(s, p, PLAZO_MS).vista.p, Pantalla::Titulo);
        for (const Paso& paso : {PASOS[0], PASOS[1]}) {
            paso.accion(s, Modo{640, 480});
            ASSERT_EQ(mira(s, p, PLAZO_MS).vista.p, paso.espera) << paso.que;
        }
    }

    // The action reaches a stopped program, which goes on RETENIDO_MS later.
    Mirada retenido(const Paso& paso) {
        const pid_t pid = p.pid();
        kill(pid, SIGSTOP);
        EXPECT_TRUE(e2e::esperaQue([&] { return estado(pid) == 'T'; }, PLAZO_MS)) << "no se detiene";
        paso.accion(s, Modo{640, 480});
        std::thread sigue([pid] {
            std::this_thread::sleep_for(std::chrono::milliseconds(RETENIDO_MS));
            kill(pid, SIGCONT);
        });
        Mirada m = mira(s, p, PLAZO_MS);
        sigue.join();
        return m;
    }
};

TEST_F(Atencion, LaMiradaJuzgaLaPantallaALaQueLlevaLaEntrada) {
    ASSERT_TRUE(p.arranca());
    ASSERT_EQ(mira(s, p, PLAZO_MS).vista.p, Pantalla::Titulo);
    for (const Paso& paso : PASOS) {
        const Mirada m = retenido(paso);
        ASSERT_EQ(nombre(m.vista.p), std::string(nombre(paso.espera)))
            << paso.que << "; pantalla en " << e2e::vuelca(m.imagen, "mirada");
        ASSERT_TRUE(m.asentada) << paso.que;
    }
    // "Sí", with the program held back too: it ends, cleanly.
    kill(p.pid(), SIGSTOP);
    clicEn(s, Modo{640, 480}.si());
    kill(p.pid(), SIGCONT);
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
    // Standard error holds only the missing file's report.
    std::istringstream errores(p.errores());
    for (std::string linea; std::getline(errores, linea);)
        EXPECT_EQ(linea.rfind("prac5: el dibujo \xc2\xabnoexiste.txt\xc2\xbb", 0), 0u) << linea;
}

// A click taken in while the capture's tone sounds is the program's to answer as
// soon as the capture is done: it must not fall asleep with the click waiting (the
// screen at its first rest shows the click's answer).
TEST_F(Atencion, LoPulsadoDuranteUnaCapturaSeAtiendeAntesDeDormir) {
    ASSERT_NO_FATAL_FAILURE(alMenu());
    const Modo m{640, 480};
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    clicEn(s, m.salir());
    ASSERT_TRUE(e2e::esperaQue([&] { return hayCaptura(p); }, PLAZO_MS)) << "no hay captura";
    ASSERT_TRUE(e2e::esperaReposo(p, PLAZO_MS)) << "el programa no queda esperando";
    const e2e::Imagen im = s.pantalla({0, 0, m.w, m.h});
    EXPECT_EQ(nombre(reconoce(im).p), std::string(nombre(Pantalla::Salir))) << e2e::vuelca(im, "captura");
}

}  // namespace
}  // namespace paseo
