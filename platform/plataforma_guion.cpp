// The platform without a window: `screen` is still the program's memory bitmap,
// input comes from the script (see platform/guion.h), nothing is shown or sounded.
#include <allegro.h>

#include <deque>

#include "platform/guion.h"
#include "platform/interno.h"

namespace {

struct Estado {
    int x, y, botones;
};

struct Guion {
    bool activo = false;
    std::deque<Estado> pasos;
    // Each key with whether it was typed before the reading began (previa): the
    // buffer's emptying takes those, the others come after it.
    struct Tecla {
        int codigo;
        bool previa;
    };
    std::deque<Tecla> teclas;
    Estado actual{0, 0, 0};
};
Guion guion;
PitidosGuion pitidos{0, 0, 0};
int modoMaximoW = 0, modoMaximoH = 0;  // 0: every mode opens

// One wait's worth of script: the next mouse state.
void avanza() {
    if (!guion.activo) return;
    if (guion.pasos.empty()) throw GuionAgotado();
    guion.actual = guion.pasos.front();
    guion.pasos.pop_front();
}

}  // namespace

// ------------------------------------------------------------------ start-up and end

void PLAT_fijaPresentacion(int, bool) {}
bool PLAT_inicia() { return false; }  // there is no display here
const char* PLAT_sinPantalla() { return "sin ventana: plataforma de guion"; }
void PLAT_termina() {}  // no window was ever opened here
void PLAT_iniciaTic(void (*)(void*), void*) {}  // no tick runs without a display
void PLAT_despierta() {}
void PLAT_avisaError(const char*) {}
void PLAT_ofreceArchivo(const char*) {}
void PLAT_ofreceAlFinal(const char*) {}
void PLAT_fijaIcono(BITMAP*, const RGB*) {}
void PLAT_avisoEnTitulo(const char*) {}
void PLAT_pista(const char*) {}
void PLAT_campoDeTexto(bool, bool) {}
void PLAT_cajaDeTrabajo(CapaCaja, int, int, int, int) {}
void PLAT_fijaTitulo(const char*) {}

// ------------------------------------------------------------------ modes

int PLAT_modoGrafico(int w, int h) {
    if (w <= 0 || h <= 0) return -1;
    BITMAP* b = plataforma::nuevaPantalla(w, h);
    if (!b) return -1;
    plataforma::ponPantalla(b);
    return 0;
}

bool PLAT_modoDisponible(int w, int h) {
    return w > 0 && h > 0 && (modoMaximoW <= 0 || (w <= modoMaximoW && h <= modoMaximoH));
}

void PLAT_guionModoMaximo(int w, int h) {
    modoMaximoW = w;
    modoMaximoH = h;
}

// ------------------------------------------------------------------ waits

void PLAT_espera() {
    plataforma::atiende();
    avanza();
}
void PLAT_retrazo() {
    plataforma::atiende();
    avanza();
}
void PLAT_ritmo() {}

// ------------------------------------------------------------------ mouse

int PLAT_botones() { return guion.activo ? guion.actual.botones : 0; }
int PLAT_ratonX() { return guion.activo ? guion.actual.x : 0; }
int PLAT_ratonY() { return guion.activo ? guion.actual.y : 0; }
// The scripted positions are where the test puts them: not confined.
void PLAT_confinaRaton(int, int, int, int) {}
void PLAT_liberaRaton() {}

// ------------------------------------------------------------------ keyboard

bool PLAT_hayTecla() { return guion.activo && !guion.teclas.empty(); }
int PLAT_leeTecla() {
    if (!PLAT_hayTecla()) return 0;
    const int c = guion.teclas.front().codigo;
    guion.teclas.pop_front();
    return c;
}
void PLAT_vaciaTeclado() {
    std::erase_if(guion.teclas, [](const Guion::Tecla& t) { return t.previa; });
}
bool PLAT_comboCaptura() { return false; }
bool PLAT_comboSalida() { return false; }
bool PLAT_teclasCapturaPulsadas() { return false; }
bool PLAT_cierrePedido() { return false; }

// ------------------------------------------------------------------ sound

void PLAT_pitido(int hz, int ms) { pitidos = {pitidos.cuantos + 1, hz, ms}; }

// ------------------------------------------------------------------ script

void PLAT_guionActiva(bool activo) {
    guion.activo = activo;
    guion.pasos.clear();
    guion.teclas.clear();
    guion.actual = Estado{0, 0, 0};
    pitidos = {0, 0, 0};
}
void PLAT_guionRaton(int x, int y, int b) { guion.pasos.push_back(Estado{x, y, b}); }
void PLAT_guionTecla(int c) { guion.teclas.push_back({c, false}); }
void PLAT_guionTeclaPrevia(int c) { guion.teclas.push_back({c, true}); }
void PLAT_guionClic(int x, int y, int b) {
    PLAT_guionRaton(x, y, b);
    PLAT_guionRaton(x, y, 0);
}
bool PLAT_guionAgotado() { return guion.pasos.empty() && guion.teclas.empty(); }
PitidosGuion PLAT_guionPitidos() { return pitidos; }
