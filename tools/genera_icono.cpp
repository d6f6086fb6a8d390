// Builds the desktop icons prac5-16.png ... prac5-256.png from the program's icon
// design. Each size is a small design drawn pixel by pixel and enlarged by a whole
// factor, so the icons stay crisp pixel art at every size.
//
//   genera_icono <carpeta>
#include <allegro.h>

#include <cstdio>
#include <string>

#include "gui/gui.h"
#include "gui/icono.h"
#include "paleta_titulo.h"

namespace {

// The sizes the desktop asks for, each from the design of the given side.
struct Tamano {
    int lado, diseno;
};
constexpr Tamano TAMANOS[] = {{16, 16}, {24, 24}, {32, 32}, {48, 24}, {64, 32}, {128, 32}, {256, 32}};

// The design enlarged by a whole factor: every pixel becomes a k x k block.
BITMAP* amplia(BITMAP* diseno, int lado) {
    BITMAP* b = create_bitmap(lado, lado);
    const int k = lado / diseno->w;
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) putpixel(b, x, y, getpixel(diseno, x / k, y / k));
    return b;
}

// The icons a phone's home screen takes: its shape cut by the phone (maskable, the
// design within the middle 80% circle) and Apple's, each the design enlarged by a
// whole factor on a square of its background colour.
struct IconoConMargen {
    const char* nombre;
    int lado, factor;
};
constexpr IconoConMargen CON_MARGEN[] = {{"prac5-enmascarable-512.png", 512, 9}, {"prac5-apple-180.png", 180, 5}};
constexpr int DISENO_CON_MARGEN = 32;

BITMAP* conMargen(BITMAP* diseno, const IconoConMargen& a) {
    BITMAP* b = create_bitmap(a.lado, a.lado);
    clear_to_color(b, getpixel(diseno, 0, 0));
    const int desde = (a.lado - diseno->w * a.factor) / 2;
    for (int y = 0; y < diseno->h * a.factor; ++y)
        for (int x = 0; x < diseno->w * a.factor; ++x)
            putpixel(b, desde + x, desde + y, getpixel(diseno, x / a.factor, y / a.factor));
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
        GUI_dibujaIcono(t.diseno, diseno);
        BITMAP* icono = amplia(diseno, t.lado);
        const std::string ruta = std::string(argv[1]) + "/prac5-" + std::to_string(t.lado) + ".png";
        if (!escribeIcono(ruta, icono, paleta)) {
            std::fprintf(stderr, "No se pudo escribir %s\n", ruta.c_str());
            codigo = 1;
        }
        destroy_bitmap(icono);
        destroy_bitmap(diseno);
    }
    BITMAP* diseno = create_bitmap(DISENO_CON_MARGEN, DISENO_CON_MARGEN);
    GUI_dibujaIcono(DISENO_CON_MARGEN, diseno);
    for (const IconoConMargen& a : CON_MARGEN) {
        BITMAP* icono = conMargen(diseno, a);
        const std::string ruta = std::string(argv[1]) + "/" + a.nombre;
        if (!escribeIcono(ruta, icono, paleta)) {
            std::fprintf(stderr, "No se pudo escribir %s\n", ruta.c_str());
            codigo = 1;
        }
        destroy_bitmap(icono);
    }
    destroy_bitmap(diseno);
    unselect_palette();
    return codigo;
}
