// The SDL backend's clock and tick (platform/sdl_tiempo.h).
#include "platform/sdl_tiempo.h"

#include <algorithm>

#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace sdl {

long long ahoraNs() { return PLAT_relojNs(); }

void corre(Tic& t) {
    if (t.funcion) t.funcion(t.datos);
    t.proximo = ahoraNs() + PERIODO_TIC_MS * 1'000'000LL;
}

// A hot key went down or up: the tick looks at once, so that a combination struck
// and let go between two waits is taken, and keeps looking while one is held.
void cambianTeclasCombo(Tic& t, bool retenida) {
    t.combinacionRetenida = retenida;
    corre(t);
}

void correSiToca(Tic& t) {
    if (t.combinacionRetenida && ahoraNs() >= t.proximo) corre(t);
}

long long nsHastaTic(const Tic& t) { return t.combinacionRetenida ? std::max(0LL, t.proximo - ahoraNs()) : -1; }

}  // namespace sdl
