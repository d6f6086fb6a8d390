// Builds the desktop icons prac5-16.png ... prac5-256.png: a raised grey tile with
// a green window and a red segment clipped by it, in the program's own look. Each
// size is a small design drawn pixel by pixel and enlarged by a whole factor, so
// the icons stay crisp pixel art at every size.
//
//   genera_icono <carpeta>
#include <allegro.h>

#include <cstdio>
#include <string>

#include "gui/gui.h"
#include "paleta_titulo.h"

namespace {

// The sizes the desktop asks for, each from the design of the given side.
struct Tamano {
    int lado, diseno;
};
constexpr Tamano TAMANOS[] = {{16, 16}, {24, 24}, {32, 32}, {48, 24}, {64, 32}, {128, 32}, {256, 32}};

// The window of the design being drawn: the segment's pixels inside it are red,
// the others dim grey (the line routine passes only an int to its callback).
struct Ventana {
    int x1, y1, x2, y2;
};
Ventana ventana;

void puntoSegmento(BITMAP* b, int x, int y, int) {
    const bool dentro = x > ventana.x1 && x < ventana.x2 && y > ventana.y1 && y < ventana.y2;
    putpixel(b, x, y, GUI_color(dentro ? ROJO : GRIS_MEDIO));
}

// The design at side n (16, 24 or 32): a bevelled tile, a black field, a green
// window and a segment that is red inside it and dim grey where it is cut away.
void dibujaDiseno(int n, BITMAP* b) {
    static Fuente vacia{};
    const int margen = n / 8;
    GUI_boton(0, 0, n - 1, n - 1, 0, &vacia, "", b);
    rectfill(b, margen, margen, n - 1 - margen, n - 1 - margen, GUI_color(NEGRO));
    ventana = {n * 5 / 16, n * 6 / 16, n * 11 / 16, n * 11 / 16};
    do_line(b, margen + 1, margen + 1, n - 2 - margen, n - 3 - margen, 0, puntoSegmento);
    // From 24 pixels on the segment is two pixels thick, to read at a glance.
    if (n >= 24) do_line(b, margen + 2, margen + 1, n - 1 - margen, n - 3 - margen, 0, puntoSegmento);
    rect(b, ventana.x1, ventana.y1, ventana.x2, ventana.y2, GUI_color(VERDE));
}

// The design enlarged by a whole factor: every pixel becomes a k x k block.
BITMAP* amplia(BITMAP* diseno, int lado) {
    BITMAP* b = create_bitmap(lado, lado);
    const int k = lado / diseno->w;
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) putpixel(b, x, y, getpixel(diseno, x / k, y / k));
    return b;
}

bool escribeIcono(const std::string& ruta, BITMAP* b, const RGB* paleta) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    const bool escrito = GUI_escribePng(f, b, paleta);
    return std::fclose(f) == 0 && escrito;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: %s <carpeta>\n", argv[0]);
        return 2;
    }
    GUI_inicializaSinPantalla();
    PALETTE paleta;
    titulo::construyePaleta(paleta);
    select_palette(paleta);
    int codigo = 0;
    for (const Tamano& t : TAMANOS) {
        BITMAP* diseno = create_bitmap(t.diseno, t.diseno);
        dibujaDiseno(t.diseno, diseno);
        BITMAP* icono = amplia(diseno, t.lado);
        const std::string ruta = std::string(argv[1]) + "/prac5-" + std::to_string(t.lado) + ".png";
        if (!escribeIcono(ruta, icono, paleta)) {
            std::fprintf(stderr, "No se pudo escribir %s\n", ruta.c_str());
            codigo = 1;
        }
        destroy_bitmap(icono);
        destroy_bitmap(diseno);
    }
    unselect_palette();
    return codigo;
}
