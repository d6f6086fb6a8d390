// A web page's sleep and video driver.
#include <emscripten.h>

#include <string>

#include "platform/sistema.h"

// Emscripten's clock_nanosleep takes an absolute time for a span, and waits it out
// without giving the browser its turn: the wait loops give it theirs, and what they
// leave of a retrace (under a millisecond) is spun on the browser's own clock.
void PLAT_duermeHasta(long long fin) {
    const long long resto = fin - PLAT_relojNs();
    if (resto <= 0) return;
    const double hasta = emscripten_get_now() + static_cast<double>(resto) / 1e6;
    while (emscripten_get_now() < hasta || PLAT_relojNs() < fin) {
    }
}

namespace {
EM_JS(void, anunciaAPagina, (const char* linea), {
    if (Module['prac5Caso']) Module['prac5Caso'](UTF8ToString(linea));
});
}  // namespace

void PLAT_anunciaCaso(const char* linea) { anunciaAPagina(linea); }

// The page's files are all in its one folder, the working one.
std::string PLAT_carpetaDelPrograma() { return ""; }

// The page has no display to look for: SDL's own driver for a canvas.
const char* PLAT_videoDelSistema() { return "emscripten"; }
