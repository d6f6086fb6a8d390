// The SDL backend's window.
// What it does: brings the window system up and opens the window; its modes, its
// size and place, fullscreen, its title, notices and icon, the fatal-error box;
// what the window's own events mean for the picture's place; and the pointer's
// place on the picture (window points to picture pixels), held in a confinement.
// Who calls it: the public entry points (sdl_plataforma.cpp) and the event pump,
// which tells it what happened to the window and where the pointer went.
// What it may call: the presentation (sdl_presenta.h), the clock, the choice of
// video driver (sdl_video.h), the host (sdl_anfitrion.h) and the X server's word
// on the window's size (sdl_x11.h). Never the event pump.
#pragma once
#include <SDL.h>
#include <allegro.h>

#include <string>

#include "platform/cp437.h"
#include "platform/sdl_presenta.h"

namespace sdl {

// The pointer on the picture, in picture pixels, and the rectangle it is held in.
struct Puntero {
    int x = 0, y = 0;
    bool confinado = false;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
};

struct Ventana {
    bool iniciada = false;
    int escalaPedida = 0;
    bool completaAlEmpezar = false;
    SDL_Window* ventana = nullptr;
    Uint32 eventoDespertar = 0;
    std::string titulo = "Práctica 5 de ZOLT"_es;  // UTF-8; the program gives it in its language
    std::string sinPantalla;  // why the video could not start, for the program's message
    long long finAviso = 0;   // when the title's notice ends (the clock's time), 0 for none
    std::string pista;        // the standing hint the title shows when no notice does
    // Sizes asked for after a resize left the window smaller than the mode: the
    // window size that was answered, so a desktop that insists is asked only once.
    int pedidoW = -1, pedidoH = -1;
    // The scale that did not fit, said once for each mode and desktop.
    int dichoW = 0, dichoH = 0, dichaEscala = 0;
    Puntero puntero;
};

// ---------------------------------------------------------------- start-up and modes
// The scale asked for (0: the largest that fits) and fullscreen at the start.
void fijaPresentacion(Ventana& v, int escala, bool completa);
// SDL, its video and the window system's hints; false, with v.sinPantalla said,
// when there is no display to open.
bool iniciaVentana(Ventana& v, Presentacion& p);
bool modoDisponible(const Ventana& v, int w, int h);
// A new screen of w x h, and the window for it; 0, or -1 when refused.
int modoGrafico(Ventana& v, Presentacion& p, int w, int h);

// ---------------------------------------------------------------- title and icon
void avisaError(const Ventana& v, const char* utf8);
void fijaTitulo(Ventana& v, const char* utf8);
void fijaIcono(const Ventana& v, BITMAP* imagen, const RGB* paleta);
void avisoEnTitulo(Ventana& v, const char* utf8);
void fijaPista(Ventana& v, const char* utf8);
// When the title's notice ends (the clock's time), 0 for none; and the title back
// once that time has come.
long long finDelAviso(const Ventana& v);
void vencenAvisos(Ventana& v);

// ---------------------------------------------------------------- what happened to it
void alternaPantallaCompleta(Ventana& v, Presentacion& p);
// A window event other than its close button and its hiding.
void alEventoVentana(Ventana& v, Presentacion& p, const SDL_WindowEvent& e);
// An event of the window system itself (SDL_SYSWMEVENT): the window's real size.
void alEventoSistema(Ventana& v, Presentacion& p, const SDL_Event& e);

// ---------------------------------------------------------------- the pointer
// A window point (the desktop's unit) as a picture pixel, held on the picture.
void siguePuntero(Ventana& v, const Presentacion& p, int puntoX, int puntoY);
// Whether a window point lies on the picture, not on the margin around it.
bool sobreImagen(const Presentacion& p, int puntoX, int puntoY);
// Holds the pointer in x1..x2, y1..y2 (picture pixels), or lets it go.
void confinaPuntero(Ventana& v, const Presentacion& p, int x1, int y1, int x2, int y2);
void liberaPuntero(Ventana& v, const Presentacion& p);

}  // namespace sdl
