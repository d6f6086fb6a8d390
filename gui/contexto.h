// The toolkit's context: everything its calls keep from one call to another for
// the run, in one record the program owns and hands to the calls that need it
// (as an immediate-mode toolkit's context is). The calls that read or change it
// take it as their first parameter; no other call of the toolkit keeps state.
// The tick's thread reaches it only through the pointer the platform hands to
// the tick, and only through its atomic requests.
#pragma once

#include <atomic>

struct ContextoGui {
    // The runtime: up with a display (GUI_inicializa), and what the hot keys asked
    // for on the tick's thread, served on the main one.
    std::atomic<bool> inicializado{false};
    std::atomic<bool> pideCaptura{false}, pideSalida{false}, pideErrorCaptura{false};
    std::atomic<bool> capturando{false};
    // The next capture number to try: numbers found taken are not looked at again
    // in the run; a number whose capture failed is tried again, so the numbers a
    // student hands in have no gaps but the names found taken.
    int siguienteCaptura = 0;
    // How the resolution dialog changes the mode; none: the platform's
    // (PLAT_modoGrafico). Tests stand in for the library's answer here.
    int (*cambioModo)(int w, int h) = nullptr;
};
