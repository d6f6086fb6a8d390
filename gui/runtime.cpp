// Runtime: start-up and shutdown of the library, the fatal-error exit, the key
// read and the periodic tick.
//
// The tick runs on a thread of the library's own, not at interrupt time, so it
// only records what it saw; the main flow carries it out at its next wait (every
// wait of the program goes through the platform's poll, which calls atiendeTic).
// This keeps the capture from reading the screen while the main flow draws on it,
// and the shutdown from tearing down the timer from inside its own callback.
#include <allegro.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "gui.h"
#include "../platform/plataforma.h"

namespace {

std::int16_t inicializado = 0;
bool sinPantalla = false;

std::atomic<bool> pideCaptura{false};
std::atomic<bool> pideSalida{false};
std::atomic<bool> pideErrorCaptura{false};
std::atomic<bool> capturando{false};

void atiendeTic() {
    if (pideErrorCaptura.exchange(false))
        GUI_error("Imposible capturar pantallas sin inicializar el GUI.");
    if (pideSalida.exchange(false) || PLAT_cierrePedido()) GUI_finaliza(SALIDA_NORMAL);
    if (pideCaptura.load()) {
        capturando = true;
        GUI_capturaPantalla();
        pideCaptura = false;
        capturando = false;
    }
}

}  // namespace

int GUI_color(ColorRGB c) { return makecol(c.r, c.g, c.b); }

bool GUI_inicializado() { return inicializado != 0; }

void GUI_inicializa() {
    if (inicializado) return;
    // Without an X display the library cannot start, and nothing after a failed
    // start may touch it.
    if (!PLAT_hayPantalla() || allegro_init() != 0)
        GUI_error("No se puede abrir la pantalla gráfica: hace falta un servidor X (variable DISPLAY).");
    // Numbers typed in the forms are read and shown with the C conventions (a point
    // before the decimals) whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    install_keyboard();
    if (install_mouse() == -1) {
        std::puts("Necesito un driver de ratón de MS-DOS instalado.");
        std::puts("Probablemente tengas alguno en el disco duro o en algún diskette de drivers,");
        std::puts("busca un archivo llamado MOUSE.COM o algo parecido y ejecútalo antes.");
        GUI_error("No hay ratón instalado");
    }
    install_timer();
    PLAT_enganchaEntrada();
    PLAT_iniciaSonido();
    PLAT_fijaServicio(atiendeTic);
    LOCK_FUNCTION(GUI_tic);
    install_int(GUI_tic, 16);
    inicializado = 1;
}

void GUI_inicializaSinPantalla() {
    if (inicializado) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    sinPantalla = true;
    inicializado = 1;
}

void GUI_finaliza(int codigo) {
    if (!inicializado) return;
    std::fflush(stdout);
    if (!sinPantalla) {
        remove_int(GUI_tic);
        remove_keyboard();
        remove_timer();
        remove_mouse();
        PLAT_terminaSonido();
    }
    allegro_exit();
    std::exit(codigo);
}

void GUI_error(const char* mensaje) {
    std::printf("\nOcurrió un error: %s\n\n", mensaje ? mensaje : "");
    std::fflush(stdout);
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
END_OF_FUNCTION(GUI_tic)
