// The SDL backend's entry points: the calls of platform/plataforma.h that need its
// state (the tone is sonido.cpp's; what differs on a desktop and in a page,
// sdl_escritorio.cpp's and sdl_web.cpp's). The upper layers call them without
// arguments, so the backend's one state lives here, and each call hands the file
// whose job it is the part of it that job works on:
//   the event pump (sdl_eventos.cpp): the waits, the buttons and keys, the wake-up;
//   the window (sdl_ventana.cpp): start-up, modes, title, icon, the pointer;
//   the clock and tick (sdl_tiempo.cpp), the echo (sdl_eco.cpp) and the tone.
#include <SDL.h>
#include <allegro.h>

#include "platform/eco.h"
#include "platform/plataforma.h"
#include "platform/sdl_eventos.h"
#include "platform/sonido.h"

namespace {

sdl::Estado estado;

}  // namespace

using namespace sdl;

// ------------------------------------------------------------------ start-up and end

void PLAT_fijaPresentacion(int escala, bool completa) { fijaPresentacion(estado.ventana, escala, completa); }

bool PLAT_inicia() {
    if (estado.ventana.iniciada) return true;
    if (!iniciaVentana(estado.ventana, estado.presentacion)) return false;
    eco::inicia(estado.eco);
    sonido::inicia();
    return true;
}

const char* PLAT_sinPantalla() { return estado.ventana.sinPantalla.c_str(); }

// The window and SDL's connection to the desktop go with the process: SDL wakes
// its own event wait through a wake-up sent to the window on a connection of its
// own, and one still on its way when the window is destroyed fails on the X
// server, whose error ends the process with code 1 instead of the program's.
void PLAT_termina() {
    if (!estado.ventana.iniciada) return;  // drawing in memory only: nothing was started
    sonido::termina();
    eco::termina(estado.eco);
    muestraPantalla(estado.presentacion, nullptr);
}

void PLAT_iniciaTic(void (*tic)(void*), void* datos) {
    estado.tic.funcion = tic;
    estado.tic.datos = datos;
}
void PLAT_despierta() { despierta(estado.ventana); }

void PLAT_avisaError(const char* utf8) { avisaError(estado.ventana, utf8); }
void PLAT_fijaTitulo(const char* utf8) { fijaTitulo(estado.ventana, utf8); }
void PLAT_fijaIcono(BITMAP* imagen, const RGB* paleta) { fijaIcono(estado.ventana, imagen, paleta); }
void PLAT_avisoEnTitulo(const char* utf8) { avisoEnTitulo(estado.ventana, utf8); }
void PLAT_pista(const char* utf8) { fijaPista(estado.ventana, utf8); }

// ------------------------------------------------------------------ modes

bool PLAT_modoDisponible(int w, int h) { return modoDisponible(estado.ventana, w, h); }
int PLAT_modoGrafico(int w, int h) { return modoGrafico(estado.ventana, estado.presentacion, w, h); }

// ------------------------------------------------------------------ waits

void PLAT_espera() { espera(estado); }
void PLAT_retrazo() { retrazo(estado); }
void PLAT_ritmo() { ritmo(estado); }

// ------------------------------------------------------------------ mouse

int PLAT_botones() { return leeBotones(estado.entrada, estado.eco); }
int PLAT_ratonX() { return ratonX(estado.entrada, estado.ventana.puntero); }
int PLAT_ratonY() { return ratonY(estado.entrada, estado.ventana.puntero); }
void PLAT_confinaRaton(int x1, int y1, int x2, int y2) {
    confinaPuntero(estado.ventana, estado.presentacion, x1, y1, x2, y2);
}
void PLAT_liberaRaton() { liberaPuntero(estado.ventana, estado.presentacion); }

// ------------------------------------------------------------------ keyboard

bool PLAT_hayTecla() { return hayTecla(estado.entrada, estado.eco); }
int PLAT_leeTecla() { return leeTecla(estado.entrada, estado.eco); }
void PLAT_vaciaTeclado() { vaciaTeclado(estado); }
bool PLAT_comboCaptura() { return comboCaptura(estado.entrada); }
bool PLAT_comboSalida() { return comboSalida(estado.entrada); }
bool PLAT_teclasCapturaPulsadas() { return teclasCapturaPulsadas(estado.entrada); }
bool PLAT_cierrePedido() { return cierrePedido(estado.entrada); }
