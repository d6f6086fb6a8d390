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

#include "gui/captura.h"
#include "gui/colores.h"
#include "gui/contexto.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"

namespace {

// The platform's service: what the tick asked for, on the main flow.
void atiendeTic(void* datos) {
    ContextoGui& e = *static_cast<ContextoGui*>(datos);
    if (e.pideErrorCaptura.exchange(false))
        GUI_error(GUI_traduceUtf8("Imposible capturar pantallas sin inicializar el GUI."));
    if (e.pideSalida.exchange(false) || PLAT_cierrePedido()) GUI_finaliza(SALIDA_NORMAL);
    if (e.pideCaptura.exchange(false)) {
        e.capturando = true;
        GUI_capturaPantalla(e);
        e.capturando = false;
    }
}

// Whether the library is up, with or without a display: it is the library's own
// state, not the toolkit's.
bool bibliotecaIniciada() { return system_driver != nullptr; }

// One look of the tick at the hot keys, on the platform's thread: a capture or
// the emergency exit asked for is only recorded in the context, for the main
// flow's next wait.
void tic(void* datos) {
    ContextoGui& e = *static_cast<ContextoGui*>(datos);
    std::fflush(stdout);
    if (e.capturando) return;
    if (PLAT_comboCaptura()) {
        PLAT_comboSalida();  // T and Esc together: the capture wins
        if (!e.inicializado) e.pideErrorCaptura = true;
        else e.pideCaptura = true;
        PLAT_despierta();
    } else if (PLAT_comboSalida()) {
        e.pideSalida = true;
        PLAT_despierta();
    }
}

}  // namespace

int GUI_color(ColorRGB c) { return makecol(c.r, c.g, c.b); }

void GUI_paletaTrabajo(RGB* p) {
    generate_332_palette(p);
    p[0].r = p[0].g = p[0].b = 0;
}

void GUI_inicializa(ContextoGui& e) {
    if (e.inicializado) return;
    // Allegro keeps the drawing (memory bitmaps, palettes, PCX); the window, input,
    // timing and sound are the platform's. Without a display nothing else starts.
    install_allegro(SYSTEM_NONE, &errno, atexit);
    if (!PLAT_inicia())
        GUI_error((GUI_traduceUtf8("No se puede abrir la pantalla gráfica: ") + std::string(PLAT_sinPantalla()) + ".").c_str());
    // Numbers typed in the forms are read and shown with the C conventions (a point
    // before the decimals) whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    PLAT_fijaServicio(atiendeTic, &e);
    PLAT_iniciaTic(tic, &e);
    e.inicializado = true;
}

void GUI_inicializaSinPantalla() {
    if (bibliotecaIniciada()) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
}

// Whether the library came up with a display or without one, the platform ends
// what it started, and nothing when it started nothing.
void GUI_finaliza(int codigo) {
    if (!bibliotecaIniciada()) return;
    std::fflush(stdout);
    PLAT_termina();
    allegro_exit();
    std::exit(codigo);
}

void GUI_error(const char* mensaje) {
    const char* formato = GUI_traduceUtf8("Ocurrió un error: %s");
    const char* que = mensaje ? mensaje : "";
    const int n = std::snprintf(nullptr, 0, formato, que);
    std::string texto(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::snprintf(texto.data(), texto.size() + 1, formato, que);
    std::printf("\n%s\n\n", texto.c_str());
    std::fflush(stdout);
    PLAT_avisaError(texto.c_str());
    GUI_finaliza(SALIDA_ERROR);
    std::exit(SALIDA_ERROR);
}

int GUI_leeTecla() {
    if (!bibliotecaIniciada()) GUI_error(GUI_traduceUtf8("GUI no inicializado. Usa \"GUI_inicializa();\" en tu código."));
    while (!PLAT_hayTecla()) PLAT_espera();
    return PLAT_leeTecla() & 0xFF;
}
