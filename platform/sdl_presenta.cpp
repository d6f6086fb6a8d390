// The SDL backend's presentation: the 8-bit picture through the current palette
// into the window, scaled by a whole factor, sending only what changed, at most
// once per display frame.
//
// Two ways, each kept where a measured reason holds. On X11 the changed bands go,
// scaled, straight into the window's own surface and only their rectangles travel
// to the server: one button's band costs about 0.06 ms a frame and a whole frame
// 0.5 ms at 1x (tools/medir), while through SDL's renderer (OpenGL there) every
// frame is the whole window, 2 to 3 ms at 1x and 4 ms at 2x however little
// changed. On Wayland the window surface has the desktop's points, not a HiDPI
// output's pixels, so only the renderer can draw the picture's blocks sharp there.
#include "platform/sdl_presenta.h"

#include <SDL.h>
#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "platform/interno.h"
#include "platform/sdl_tiempo.h"

namespace sdl {

namespace {

constexpr int MAX_BANDAS = 16;

// Takes the current palette; true when it differs from the one shown.
bool tomaPaleta(Presentacion& p, const SDL_PixelFormat* f) {
    PALETTE actual;
    get_palette(actual);
    bool cambio = std::memcmp(actual, p.paletaMostrada, sizeof actual) != 0;
    if (!cambio && !p.completa) return false;
    std::memcpy(p.paletaMostrada, actual, sizeof actual);
    for (int i = 0; i < 256; ++i) p.paleta[i] = rgbVentana(f, actual[i]);
    return true;
}

const std::uint8_t* const* filasPantalla() { return screen->line; }

// The bands to send: the whole picture when the window must be repainted whole
// (after a resize or a palette change), else the rows that changed; 0 for none.
int bandasPorEnviar(const Presentacion& p, presentacion::Banda* bandas) {
    if (p.completa) {
        bandas[0] = presentacion::Banda{0, SCREEN_H - 1, 0, SCREEN_W - 1};
        return 1;
    }
    return presentacion::bandasCambiadas(filasPantalla(), p.mostrado.data(), SCREEN_W, SCREEN_H, bandas,
                                         MAX_BANDAS);
}

void anotaMostrada(Presentacion& p, const presentacion::Banda& b) {
    for (int y = b.y0; y <= b.y1; ++y)
        std::memcpy(p.mostrado.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(SCREEN_W) + b.x0,
                    screen->line[y] + b.x0, static_cast<std::size_t>(b.x1 - b.x0 + 1));
}

// The window's size in pixels changed: the picture is placed anew and repainted whole.
void siCambiaTamano(Presentacion& p, int w, int h) {
    if (w == p.anchoSuperficie && h == p.altoSuperficie) return;
    p.anchoSuperficie = w;
    p.altoSuperficie = h;
    p.completa = true;
}

// X11: the bands go, scaled, straight into the window's own surface, and only
// their rectangles are sent to the server.
bool enviaASuperficie(Presentacion& p, SDL_Window* ventana) {
    SDL_Surface* s = SDL_GetWindowSurface(ventana);
    if (!s || s->format->BytesPerPixel != 4) return false;
    if (s != p.superficie) p.completa = true;
    p.superficie = s;
    siCambiaTamano(p, s->w, s->h);
    if (tomaPaleta(p, s->format)) p.completa = true;
    presentacion::Banda bandas[MAX_BANDAS];
    const int n = bandasPorEnviar(p, bandas);
    if (n == 0) return false;
    // The surface has SDL's idea of the window's size; where the X server keeps the
    // window smaller (a fullscreen request no window manager carried out), the
    // picture is placed for the window that is there.
    if (p.completa) reencaja(p, std::min(s->w, p.pixelesX), std::min(s->h, p.pixelesY));
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    if (p.completa) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    const int k = p.encaje.escala;
    auto* origen = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(p.encaje.y) * s->pitch +
                   static_cast<std::ptrdiff_t>(p.encaje.x) * 4;
    SDL_Rect rects[MAX_BANDAS];
    int enviadas = 0;
    for (int i = 0; i < n; ++i) {
        // What lies beyond the window's edges is marked shown all the same: a
        // larger window repaints whole.
        anotaMostrada(p, bandas[i]);
        presentacion::Banda b = bandas[i];
        if (!presentacion::recortaBanda(b, p.encaje, s->w, s->h)) continue;
        presentacion::escribeBanda(filasPantalla(), p.paleta, b, k, origen, s->pitch);
        rects[enviadas++] = SDL_Rect{p.encaje.x + b.x0 * k, p.encaje.y + b.y0 * k, (b.x1 - b.x0 + 1) * k,
                                     (b.y1 - b.y0 + 1) * k};
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (p.completa) SDL_UpdateWindowSurface(ventana);
    else if (enviadas > 0) SDL_UpdateWindowSurfaceRects(ventana, rects, enviadas);
    p.completa = false;
    return true;
}

// The renderer and a texture of the picture's size, made or remade as needed.
bool preparaRender(Presentacion& p, SDL_Window* ventana) {
    if (!p.render) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest pixel: sharp blocks
        p.render = SDL_CreateRenderer(ventana, -1, 0);
        if (!p.render) return false;
        p.formatoTextura = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
        if (!p.formatoTextura) return false;
    }
    if (p.textura && p.anchoTextura == SCREEN_W && p.altoTextura == SCREEN_H) return true;
    if (p.textura) SDL_DestroyTexture(p.textura);
    p.textura = SDL_CreateTexture(p.render, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W,
                                  SCREEN_H);
    p.anchoTextura = SCREEN_W;
    p.altoTextura = SCREEN_H;
    p.convertida.assign(static_cast<std::size_t>(SCREEN_W) * static_cast<std::size_t>(SCREEN_H), 0);
    p.completa = true;
    return p.textura != nullptr;
}

// Wayland: the bands are converted at 1x into a texture, which the renderer
// enlarges by the whole factor at the output's own pixels (a HiDPI output has
// more pixels than the desktop's points), nearest pixel, and presents.
bool enviaARender(Presentacion& p, SDL_Window* ventana) {
    if (!preparaRender(p, ventana)) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(p.render, &w, &h) != 0) return false;
    siCambiaTamano(p, w, h);
    if (tomaPaleta(p, p.formatoTextura)) p.completa = true;
    presentacion::Banda bandas[MAX_BANDAS];
    const int n = bandasPorEnviar(p, bandas);
    if (n == 0) return false;
    if (p.completa) reencaja(p, w, h);
    auto* convertida = reinterpret_cast<std::uint8_t*>(p.convertida.data());
    const int paso = SCREEN_W * 4;
    for (int i = 0; i < n; ++i) {
        const auto& b = bandas[i];
        presentacion::escribeBanda(filasPantalla(), p.paleta, b, 1, convertida, paso);
        anotaMostrada(p, b);
        const SDL_Rect r{b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1};
        SDL_UpdateTexture(p.textura, &r, convertida + static_cast<std::ptrdiff_t>(b.y0) * paso + b.x0 * 4, paso);
    }
    const int k = p.encaje.escala;
    const SDL_Rect destino{p.encaje.x, p.encaje.y, SCREEN_W * k, SCREEN_H * k};
    SDL_SetRenderDrawColor(p.render, 0, 0, 0, 255);
    SDL_RenderClear(p.render);
    SDL_RenderCopy(p.render, p.textura, nullptr, &destino);
    SDL_RenderPresent(p.render);
    p.completa = false;
    return true;
}

// Sends what changed since the last frame. Returns whether anything was sent.
bool enviaCambios(Presentacion& p, SDL_Window* ventana) {
    return p.porRender ? enviaARender(p, ventana) : enviaASuperficie(p, ventana);
}

}  // namespace

// A new `screen`: nothing of it has been shown yet.
void muestraPantalla(Presentacion& p, BITMAP* b) {
    plataforma::ponPantalla(b);
    p.mostrado.assign(b ? static_cast<std::size_t>(b->w) * static_cast<std::size_t>(b->h) : 0, 0);
    p.completa = true;
}

std::uint32_t rgbVentana(const SDL_PixelFormat* f, const RGB& c) {
    auto ancho = [](int v6) { return static_cast<Uint8>((v6 << 2) | (v6 >> 4)); };
    return SDL_MapRGB(f, ancho(c.r), ancho(c.g), ancho(c.b));
}

void reencaja(Presentacion& p, int anchoVentana, int altoVentana) {
    p.encaje = presentacion::encaja(SCREEN_W, SCREEN_H, anchoVentana, altoVentana);
}

// Pending too: a resize or exposure handled after a wait's own frame, just before
// it sleeps, must not wait for the next input to be shown.
void repintaYa(Presentacion& p) {
    p.completa = true;
    p.ultimoCuadro = -1;
    p.pendiente = true;
}

// Shows what changed, at most once per display frame; a change drawn within a
// frame already shown waits for the next one.
void presenta(Presentacion& p, SDL_Window* ventana) {
    if (!ventana || !screen) return;
    const long long cuadro = cuadroActual();
    if (cuadro <= p.ultimoCuadro) {
        p.pendiente = true;
        return;
    }
    p.pendiente = false;
    if (enviaCambios(p, ventana)) p.ultimoCuadro = cuadro;
}

int msHastaCuadro(const Presentacion& p) {
    const long long resto = (p.ultimoCuadro + 1) * PERIODO_RETRAZO_NS - ahoraNs();
    return resto <= 0 ? 0 : static_cast<int>((resto + 999'999) / 1'000'000);
}

}  // namespace sdl
