// Internal to the toolkit: the authors box's animation, one frame at a time, so
// that its steps can be run without a display.
#pragma once
#include <cstdint>

struct BITMAP;
struct Fuente;

// The animation bitmap; the points move within 0..ANCHO_ANIMACION-1 x
// 0..ALTO_ANIMACION-1 and turn back when they reach an edge.
inline constexpr int ANCHO_ANIMACION = 190;
inline constexpr int ALTO_ANIMACION = 68;
inline constexpr int MAX_PUNTOS_FIGURA = 20;
inline constexpr int CUADROS_POR_FIGURA = 240;

struct PuntoMovil {
    std::int16_t x, y;
    std::int16_t dx, dy;  // +1 or -1
};

struct Figura {
    int n;      // points in use, 5 to 19
    int color;  // palette index, 100 to 199
    PuntoMovil puntos[MAX_PUNTOS_FIGURA];
};

struct AnimacionAutores {
    Figura figura;
    int cuadro;  // 0 to CUADROS_POR_FIGURA - 1; a new figure is made at 0
};

// A figure from PLAT_azar(), drawn in this order: N, the colour, then x, y, dx, dy of
// each point.
Figura GUI_figuraAlAzar();
// A line between every pair of the figure's points, in its colour.
void GUI_dibujaFigura(const Figura& f, BITMAP* lienzo);
// One step of every point, turning back at the edges.
void GUI_mueveFigura(Figura& f);
// The two name lines, white, centred.
void GUI_dibujaNombres(const Fuente* fuente, BITMAP* lienzo);
// One frame into the animation bitmap: new figure when due, clear, lines, move,
// names.
void GUI_cuadroAutores(AnimacionAutores& a, const Fuente* fuente, BITMAP* lienzo);
