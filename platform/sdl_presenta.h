// The SDL backend's presentation: the one place the 8-bit frame is shown.
// What it does: sends the picture through the current palette into the window,
// scaled by a whole factor and placed as the window's size asks, only what changed
// since the last frame shown and at most once per display frame.
// Who calls it: the window (a new screen, the picture's place for a new size, a
// repaint) and the event pump (show what was drawn before a wait sleeps).
// What it may call: the clock (sdl_tiempo.h) and the pure computation of
// platform/presentacion.h; it reads the window it is given and never changes it.
#pragma once
#include <SDL.h>
#include <allegro.h>

#include <cstdint>
#include <vector>

#include "platform/presentacion.h"

namespace sdl {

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

// A window pixel colour for a palette entry (6-bit values widened to 8).
std::uint32_t rgbVentana(const SDL_PixelFormat* f, const RGB& c);
// A new `screen` (or none): nothing of it has been shown yet.
void muestraPantalla(Presentacion& p, BITMAP* b);
// The picture placed in a window of that many pixels.
void reencaja(Presentacion& p, int anchoVentana, int altoVentana);
// The whole window is to be painted again, at once (it was resized or exposed).
void repintaYa(Presentacion& p);
// Shows in `ventana` what changed, at most once per display frame.
void presenta(Presentacion& p, SDL_Window* ventana);
// Milliseconds until the next display frame after the last one shown.
int msHastaCuadro(const Presentacion& p);

}  // namespace sdl
