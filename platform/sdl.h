// What the SDL backend's files share: the window and its presentation, the
// pointer, and the event reading that the waits do. Only the main flow touches
// these; the tick's thread sees the hot keys' atomics alone (sdl_entrada.cpp).
#pragma once
#include <SDL.h>
#include <allegro.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/presentacion.h"

namespace sdl {

inline constexpr long long PERIODO_RETRAZO_NS = 16'666'667;  // 60 Hz display

long long ahoraNs();
inline long long cuadroActual() { return ahoraNs() / PERIODO_RETRAZO_NS; }

// ---------------------------------------------------------------- the window
struct Ventana {
    bool iniciada = false;
    int escalaPedida = 0;
    bool completaAlEmpezar = false;
    SDL_Window* ventana = nullptr;
    Uint32 eventoDespertar = 0;
    void (*funcionTic)() = nullptr;
};
extern Ventana v;

// The picture as last sent to the window, to send only what changed.
struct Presentacion {
    std::vector<std::uint8_t> mostrado;
    std::uint32_t paleta[256] = {};  // in the window surface's format
    RGB paletaMostrada[256] = {};
    presentacion::Encaje encaje;
    SDL_Surface* superficie = nullptr;  // the one the last frame went to
    int anchoSuperficie = 0, altoSuperficie = 0;
    bool completa = true;  // the next frame repaints the whole window
    long long ultimoCuadro = -1;
    bool pendiente = false;  // something may wait for the next frame
    // The window's size in the desktop's points and in the screen's pixels: they
    // differ on a HiDPI Wayland output, where input comes in points and the
    // picture is drawn in pixels.
    int puntosX = 1, puntosY = 1, pixelesX = 1, pixelesY = 1;
    // Wayland's way (porRender): a texture of the picture at 1x, enlarged by the
    // renderer; `convertida` holds the picture through the palette.
    bool porRender = false;
    SDL_Renderer* render = nullptr;
    SDL_Texture* textura = nullptr;
    SDL_PixelFormat* formatoTextura = nullptr;
    int anchoTextura = 0, altoTextura = 0;
    std::vector<std::uint32_t> convertida;
};
extern Presentacion p;

// A window pixel colour for a palette entry (6-bit values widened to 8).
std::uint32_t rgbVentana(const SDL_PixelFormat* f, const RGB& c);
// A new `screen` (or none): nothing of it has been shown yet.
void muestraPantalla(BITMAP* b);
// The picture placed in a window of that many pixels.
void reencaja(int anchoVentana, int altoVentana);
// Shows what changed, at most once per display frame.
void presenta();
// Milliseconds until the next display frame after the last one shown.
int msHastaCuadro();
void alternaPantallaCompleta();
void alEventoVentana(const SDL_WindowEvent& e);
// An event of the window system itself (SDL_SYSWMEVENT): the window's real size.
void alEventoSistema(const SDL_Event& e);
// The picture's place for the window's current size (sdl_ventana.cpp), and the
// pointer's picture position and confinement that follow it (sdl_entrada.cpp).
void actualizaEncaje();

// Brings up SDL's video on a desktop session. False when there is none; the text
// then says what failed (UTF-8, for the program's error message).
bool iniciaVideo(std::string& porQue);
// When the title's notice ends (ahoraNs's clock), 0 for none; and the title back
// once that time has come.
long long finDelAviso();
void vencenAvisos();

// ---------------------------------------------------------------- input
struct Raton {
    int retenidos = 0;  // presses not yet reported
    int abajo = 0;      // buttons held
    int x = 0, y = 0;   // current position, picture pixels
    int pulsacionX = 0, pulsacionY = 0;
    int muestraX = -1, muestraY = -1;  // press position in use, or -1
    bool confinado = false;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
};
extern Raton raton;

// A window point (the desktop's unit) as a picture pixel, held on the picture.
void siguePuntero(int puntoX, int puntoY);
void aplicaConfinamiento();
// Held buttons released: the window was hidden, so their release may never come.
void sueltaBotones();

// The hot keys changed (sdl_tiempo.cpp): the tick runs once at once, and every
// PERIODO_TIC_MS while a whole combination stays held.
void cambianTeclasCombo(bool combinacionRetenida);


// Handles one event; true when it is one a waiting loop may be waiting for, and
// then counted in `despertares`.
bool trataEvento(const SDL_Event& e);
extern unsigned long despertares;
// Handles every event already queued; true when one of them was such an event.
bool recogeEventos();

}  // namespace sdl
