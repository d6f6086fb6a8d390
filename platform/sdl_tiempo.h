// The SDL backend's clock and tick.
// What it does: the time the backend goes by, the display frame it is in, and the
// tick: the program's function that runs at every wait, whenever a hot key goes
// down or up, and every PERIODO_TIC_MS while a whole hot combination stays held.
// Who calls it: the event pump (sdl_eventos.cpp), which runs the tick and sleeps
// until it is due; the window and the presentation read the time.
// What it may call: the system's clock and the program's tick function, nothing
// else of the backend.
#pragma once

namespace sdl {

inline constexpr long long PERIODO_RETRAZO_NS = 16'666'667;  // 60 Hz display

long long ahoraNs();
inline long long cuadroActual() { return ahoraNs() / PERIODO_RETRAZO_NS; }

// The tick: the program's function, and while a whole combination is held, when
// it is next due.
struct Tic {
    void (*funcion)(void* datos) = nullptr;
    void* datos = nullptr;  // the program's, handed to funcion
    bool combinacionRetenida = false;
    long long proximo = 0;
};

// Runs the tick now.
void corre(Tic& t);
// The hot keys changed: the tick runs once at once, and every PERIODO_TIC_MS while
// a whole combination stays held.
void cambianTeclasCombo(Tic& t, bool combinacionRetenida);
// Runs the held combination's tick if it is due.
void correSiToca(Tic& t);
// Nanoseconds until the held combination's tick is due (0 when overdue), or -1
// when no combination is held.
long long nsHastaTic(const Tic& t);

}  // namespace sdl
