// Runtime: start-up and shutdown of the library, the fatal-error exit, the key
// read and the periodic tick.
//
// The tick runs on a thread of its own, not at interrupt time, so it only records
// what it saw; the main flow carries it out at its next wait (every
// wait of the program goes through the platform's poll, which calls atiendeTic).
// This keeps the capture from reading the screen while the main flow draws on it,
// and the shutdown from tearing down the timer from inside its own callback.
#include "gui/runtime.h"

#include <allegro.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gui/gui.h"
#include "platform/plataforma.h"

namespace {

// Read by the tick's thread.
std::atomic<bool> inicializado{false};
bool sinPantalla = false;

std::atomic<bool> pideCaptura{false};
std::atomic<bool> pideSalida{false};
std::atomic<bool> pideErrorCaptura{false};
std::atomic<bool> capturando{false};

void atiendeTic() {
    if (pideErrorCaptura.exchange(false))
        GUI_error("Imposible capturar pantallas sin inicializar el GUI.");
    if (pideSalida.exchange(false) || PLAT_cierrePedido()) GUI_finaliza(SALIDA_NORMAL);
    if (pideCaptura.exchange(false)) {
        capturando = true;
        GUI_capturaPantalla();
        capturando = false;
    }
}

}  // namespace

int GUI_color(ColorRGB c) { return makecol(c.r, c.g, c.b); }

void GUI_paletaTrabajo(RGB* p) {
    generate_332_palette(p);
    p[0].r = p[0].g = p[0].b = 0;
}

void GUI_inicializa() {
    if (inicializado) return;
    // Allegro keeps the drawing (memory bitmaps, palettes, PCX); the window, input,
    // timing and sound are the platform's. Without a display nothing else starts.
    install_allegro(SYSTEM_NONE, &errno, atexit);
    if (!PLAT_inicia())
        GUI_error((std::string("No se puede abrir la pantalla gráfica: ") + PLAT_sinPantalla() + ".").c_str());
    // Numbers typed in the forms are read and shown with the C conventions (a point
    // before the decimals) whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    PLAT_fijaServicio(atiendeTic);
    PLAT_iniciaTic(GUI_tic);
    inicializado = true;
}

void GUI_inicializaSinPantalla() {
    if (inicializado) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    sinPantalla = true;
    inicializado = true;
}

void GUI_finaliza(int codigo) {
    if (!inicializado) return;
    std::fflush(stdout);
    if (!sinPantalla) PLAT_termina();
    allegro_exit();
    std::exit(codigo);
}

void GUI_error(const char* mensaje) {
    std::printf("\nOcurrió un error: %s\n\n", mensaje ? mensaje : "");
    std::fflush(stdout);
    PLAT_avisaError((std::string("Ocurrió un error: ") + (mensaje ? mensaje : "")).c_str());
    GUI_finaliza(SALIDA_ERROR);
    std::exit(SALIDA_ERROR);
}

int GUI_leeTecla() {
    if (!inicializado) GUI_error("GUI no inicializado. Usa \"GUI_inicializa();\" en tu código.");
    while (!PLAT_hayTecla()) PLAT_espera();
    return PLAT_leeTecla() & 0xFF;
}

void GUI_tic() {
    std::fflush(stdout);
    if (capturando) return;
    if (PLAT_comboCaptura()) {
        PLAT_comboSalida();  // T and Esc together: the capture wins
        if (!inicializado) pideErrorCaptura = true;
        else pideCaptura = true;
        PLAT_despierta();
    } else if (PLAT_comboSalida()) {
        pideSalida = true;
        PLAT_despierta();
    }
}
