// Builds "prac5.pcx", the 640 x 480 title picture: the program's name in large
// letters, what its two exercises teach, a small picture of each (a segment
// clipped against a window; a figure mapped into a rectangle with and without
// deformation) and the invitation to click. Every text is drawn with the
// program's own font, so the font file has to be built first.
//
//   genera_titulo <MAC_OS.fnt> <salida.pcx>
#include <allegro.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "gui/gui.h"
#include "paleta_titulo.h"

namespace {

// ------------------------------------------------------------------ layout
constexpr int ANCHO = 640, ALTO = 480;
constexpr int PASO_REJILLA = 32;  // background grid, in the canvas' colours
constexpr int ESCALA_TITULO = 4;  // the title's font pixels are 4 x 4 blocks
constexpr int Y_TITULO = 34;
constexpr int Y_DESCRIPCION = 118;
constexpr int INTERLINEA = 18;
constexpr int Y_PANELES = 168;
constexpr int ANCHO_PANEL = 291, ALTO_PANEL = 247;
constexpr int X_PANEL_RECORTE = 20, X_PANEL_VISION = ANCHO - 20 - ANCHO_PANEL;
constexpr int Y_AVISO = 438;
constexpr int MARGEN_FIGURA = 5;  // figures inside their green rectangles
constexpr int SEPARACION_CODIGO = 6;  // region codes, below the top of their region
// The client area of a toolkit window starts this far inside its frame.
constexpr int MARGEN_CLIENTE = 6, CABECERA_CLIENTE = 28;

// Colours of the picture besides the toolkit's: all of them are entries of the
// working palette, so the picture shows exactly them.
constexpr ColorRGB ROJO_APAGADO{182, 0, 0};
constexpr ColorRGB AMARILLO{255, 255, 0};

struct Rect {
    int x1, y1, x2, y2;
};

// ------------------------------------------------------------------ helpers
Rect dentro(const Rect& r, int margen) {
    return Rect{r.x1 + margen, r.y1 + margen, r.x2 - margen, r.y2 - margen};
}

void textoCentrado(int c, int y, ColorRGB color, const Fuente& f, const char* t, BITMAP* b) {
    GUI_texto(GUI_inicioCentrado(c, GUI_longitud(t)), y, GUI_color(color), &f, t, b);
}

// The text drawn at ESCALA_TITULO times the font's size, centred on column c.
void textoGrande(int c, int y, ColorRGB color, const Fuente& f, const char* t, BITMAP* b) {
    const int n = GUI_longitud(t);
    BITMAP* celdas = create_bitmap(n * ANCHO_CARACTER, ALTO_CARACTER);
    clear_to_color(celdas, 0);
    GUI_texto(0, 0, 1, &f, t, celdas);
    const int x0 = c - celdas->w * ESCALA_TITULO / 2;
    for (int py = 0; py < celdas->h; ++py)
        for (int px = 0; px < celdas->w; ++px)
            if (getpixel(celdas, px, py))
                rectfill(b, x0 + px * ESCALA_TITULO, y + py * ESCALA_TITULO,
                         x0 + (px + 1) * ESCALA_TITULO - 1, y + (py + 1) * ESCALA_TITULO - 1,
                         GUI_color(color));
    destroy_bitmap(celdas);
}

void lineaGruesa(int x1, int y1, int x2, int y2, int color, BITMAP* b) {
    for (int d = -1; d <= 1; ++d) {
        line(b, x1 + d, y1, x2 + d, y2, color);
        line(b, x1, y1 + d, x2, y2 + d, color);
    }
}

void punteadaH(int x1, int x2, int y, int color, BITMAP* b) {
    for (int x = x1; x <= x2; x += 3) putpixel(b, x, y, color);
}

void punteadaV(int x, int y1, int y2, int color, BITMAP* b) {
    for (int y = y1; y <= y2; y += 3) putpixel(b, x, y, color);
}

void marca(int x, int y, ColorRGB color, BITMAP* b) {
    rectfill(b, x - 2, y - 2, x + 2, y + 2, GUI_color(color));
}

// A toolkit window whose client area is a little piece of canvas: black, with
// the grid. Returns the client area.
Rect panel(int x, int y, const Fuente& f, const char* titulo, BITMAP* b) {
    GUI_ventana(Recuadro{x, y, x + ANCHO_PANEL, y + ALTO_PANEL}, &f, titulo, b);
    const Rect c{x + MARGEN_CLIENTE, y + CABECERA_CLIENTE, x + ANCHO_PANEL - MARGEN_CLIENTE,
                 y + ALTO_PANEL - MARGEN_CLIENTE};
    rectfill(b, c.x1, c.y1, c.x2, c.y2, GUI_color(NEGRO));
    return c;
}

// ------------------------------------------------------------------ parts of the picture
void fondo(BITMAP* b) {
    clear_to_color(b, GUI_color(NEGRO));
    for (int i = PASO_REJILLA / 2; i < ANCHO; i += PASO_REJILLA) vline(b, i, 0, ALTO - 1, GUI_color(GRIS_OSCURO));
    for (int i = PASO_REJILLA / 2; i < ALTO; i += PASO_REJILLA) hline(b, 0, i, ANCHO - 1, GUI_color(GRIS_OSCURO));
}

void cabecera(const Fuente& f, BITMAP* b) {
    const char* titulo = "Práctica 5 de ZOLT"_437;
    // Half a font pixel: a whole one would turn the slanted accent into a caret.
    const int sombra = ESCALA_TITULO / 2;
    textoGrande(ANCHO / 2 + sombra, Y_TITULO + sombra, GRIS_MEDIO, f, titulo, b);
    textoGrande(ANCHO / 2, Y_TITULO, BLANCO, f, titulo, b);
    textoCentrado(ANCHO / 2, Y_DESCRIPCION, GRIS_CLARO, f,
                  "Recorte de segmentos con el algoritmo de Cohen-Sutherland y"_437, b);
    textoCentrado(ANCHO / 2, Y_DESCRIPCION + INTERLINEA, GRIS_CLARO, f,
                  "transformación ventana-vista, con y sin deformación."_437, b);
}

// The window, its edges carried on across the plane to show the nine regions
// with their 4-bit codes, and a segment: dim where it is cut away, bright where
// it survives.
void dibujoRecorte(const Rect& c, const Fuente& f, BITMAP* b) {
    constexpr int MARGEN_X = 88, MARGEN_Y = 64;  // window inside the client area
    const Rect v{c.x1 + MARGEN_X, c.y1 + MARGEN_Y, c.x2 - MARGEN_X, c.y2 - MARGEN_Y};
    const int guia = GUI_color(GRIS_MEDIO);
    punteadaH(c.x1, c.x2, v.y1, guia, b);
    punteadaH(c.x1, c.x2, v.y2, guia, b);
    punteadaV(v.x1, c.y1, c.y2, guia, b);
    punteadaV(v.x2, c.y1, c.y2, guia, b);
    // The program's own codes: left 8, right 4, above 2, below 1 (y grows downward).
    const char* codigos[3][3] = {{"1010", "0010", "0110"}, {"1000", "0000", "0100"},
                                 {"1001", "0001", "0101"}};
    // Each code sits at the top of its region, clear of the segment below.
    const int cx[3] = {(c.x1 + v.x1) / 2, (v.x1 + v.x2) / 2, (v.x2 + c.x2) / 2};
    const int arriba[3] = {c.y1, v.y1, v.y2};
    for (int fila = 0; fila < 3; ++fila)
        for (int col = 0; col < 3; ++col)
            textoCentrado(cx[col], arriba[fila] + SEPARACION_CODIGO, GRIS_CLARO, f,
                          codigos[fila][col], b);
    rect(b, v.x1, v.y1, v.x2, v.y2, GUI_color(VERDE));
    // The segment runs from the upper left region to the lower right one, in
    // through the window's left edge and out through its bottom edge: those two
    // crossings are where the clipping cuts it.
    constexpr int AX = 24, AY = 40, BX = 35, BY = 9;  // ends, from the client's corners
    const int ax = c.x1 + AX, ay = c.y1 + AY, bx = c.x2 - BX, by = c.y2 - BY;
    const int ex = v.x1, ey = ay + (by - ay) * (ex - ax) / (bx - ax);
    const int sy = v.y2, sx = ax + (bx - ax) * (sy - ay) / (by - ay);
    line(b, ax, ay, ex, ey, GUI_color(ROJO_APAGADO));
    line(b, sx, sy, bx, by, GUI_color(ROJO_APAGADO));
    lineaGruesa(ex, ey, sx, sy, GUI_color(ROJO), b);
    marca(ax, ay, ROJO_APAGADO, b);
    marca(bx, by, ROJO_APAGADO, b);
    marca(ex, ey, BLANCO, b);
    marca(sx, sy, BLANCO, b);
}

// A little house as a polyline, in a unit box of 8 x 8.
constexpr int PUNTOS_CASA = 10;
constexpr int CASA[PUNTOS_CASA][2] = {{0, 8}, {0, 3}, {4, 0}, {8, 3}, {8, 8},
                                      {5, 8}, {5, 5}, {3, 5}, {3, 8}, {0, 8}};
constexpr int LADO_CASA = 8;

// The house drawn anchoDibujo x altoDibujo pixels large, anchored at r's
// top-left corner as the program places a mapped drawing.
void casa(const Rect& r, int anchoDibujo, int altoDibujo, int color, BITMAP* b) {
    for (int i = 1; i < PUNTOS_CASA; ++i)
        lineaGruesa(r.x1 + CASA[i - 1][0] * anchoDibujo / LADO_CASA,
                    r.y1 + CASA[i - 1][1] * altoDibujo / LADO_CASA,
                    r.x1 + CASA[i][0] * anchoDibujo / LADO_CASA,
                    r.y1 + CASA[i][1] * altoDibujo / LADO_CASA, color, b);
}

// A line with a solid head at (x2, y2), the head LARGO_PUNTA long and twice
// ANCHO_PUNTA wide, along the line's own direction.
constexpr double LARGO_PUNTA = 8, ANCHO_PUNTA = 4;

void flecha(int x1, int y1, int x2, int y2, BITMAP* b) {
    const int color = GUI_color(GRIS_CLARO);
    line(b, x1, y1, x2, y2, color);
    const double largo = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / largo, uy = (y2 - y1) / largo;
    const double bx = x2 - LARGO_PUNTA * ux, by = y2 - LARGO_PUNTA * uy;
    triangle(b, x2, y2, static_cast<int>(std::lround(bx - ANCHO_PUNTA * uy)),
             static_cast<int>(std::lround(by + ANCHO_PUNTA * ux)),
             static_cast<int>(std::lround(bx + ANCHO_PUNTA * uy)),
             static_cast<int>(std::lround(by - ANCHO_PUNTA * ux)), color);
}

// The drawing with its bounds, and the same drawing mapped into two tall
// rectangles: with one factor for both axes it fills the width and leaves room
// below; with one factor per axis it fills the rectangle, stretched.
void dibujoVision(const Rect& c, const Fuente& f, BITMAP* b) {
    constexpr int MEDIO_ANCHO = 40, Y_FIGURA = 16, ALTO_FIGURA = 56;
    constexpr int ANCHO_VISTA = 76, ALTO_VISTA = 86, Y_VISTA = 104, MARGEN_VISTA = 28;
    const int medio = (c.x1 + c.x2) / 2;
    const Rect limites{medio - MEDIO_ANCHO, c.y1 + Y_FIGURA, medio + MEDIO_ANCHO,
                       c.y1 + Y_FIGURA + ALTO_FIGURA};
    rect(b, limites.x1 - 3, limites.y1 - 3, limites.x2 + 3, limites.y2 + 3, GUI_color(GRIS_MEDIO));
    casa(limites, limites.x2 - limites.x1, limites.y2 - limites.y1, GUI_color(ROJO), b);
    const int anchoVista = ANCHO_VISTA, altoVista = ALTO_VISTA, yVista = c.y1 + Y_VISTA;
    const Rect sin{c.x1 + MARGEN_VISTA, yVista, c.x1 + MARGEN_VISTA + anchoVista, yVista + altoVista};
    const Rect con{c.x2 - MARGEN_VISTA - anchoVista, yVista, c.x2 - MARGEN_VISTA, yVista + altoVista};
    flecha(limites.x1 - 8, limites.y2 - 4, (sin.x1 + sin.x2) / 2, sin.y1 - 8, b);
    flecha(limites.x2 + 8, limites.y2 - 4, (con.x1 + con.x2) / 2, con.y1 - 8, b);
    const int anchoFigura = limites.x2 - limites.x1, altoFigura = limites.y2 - limites.y1;
    // The figures keep a few pixels off the green frames, so that both show.
    const int w = anchoVista - 2 * MARGEN_FIGURA, h = altoVista - 2 * MARGEN_FIGURA;
    casa(dentro(sin, MARGEN_FIGURA), w, altoFigura * w / anchoFigura, GUI_color(ROJO), b);
    casa(dentro(con, MARGEN_FIGURA), w, h, GUI_color(ROJO), b);
    rect(b, sin.x1, sin.y1, sin.x2, sin.y2, GUI_color(VERDE));
    rect(b, con.x1, con.y1, con.x2, con.y2, GUI_color(VERDE));
    textoCentrado((sin.x1 + sin.x2) / 2, sin.y2 + 8, GRIS_CLARO, f, "sin deformación"_437, b);
    textoCentrado((con.x1 + con.x2) / 2, con.y2 + 8, GRIS_CLARO, f, "con deformación"_437, b);
}

void aviso(const Fuente& f, BITMAP* b) {
    textoCentrado(ANCHO / 2, Y_AVISO, AMARILLO, f, "Haz clic para continuar"_437, b);
}

void dibujaTitulo(const Fuente& f, BITMAP* b) {
    fondo(b);
    cabecera(f, b);
    dibujoRecorte(panel(X_PANEL_RECORTE, Y_PANELES, f, "1ª Parte: recorte de segmentos"_437, b), f, b);
    dibujoVision(panel(X_PANEL_VISION, Y_PANELES, f, "2ª Parte: visualización"_437, b), f, b);
    aviso(f, b);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Uso: %s <MAC_OS.fnt> <salida.pcx>\n", argv[0]);
        return 2;
    }
    GUI_inicializaSinPantalla();
    static Fuente fuente;
    GUI_cargaFuente(argv[1], &fuente);
    PALETTE paleta;
    titulo::construyePaleta(paleta);
    select_palette(paleta);
    BITMAP* imagen = create_bitmap(ANCHO, ALTO);
    dibujaTitulo(fuente, imagen);
    const int fallo = save_pcx(argv[2], imagen, paleta);
    destroy_bitmap(imagen);
    unselect_palette();
    if (fallo) {
        std::fprintf(stderr, "No se puede escribir %s.\n", argv[2]);
        return 1;
    }
    return 0;
}
