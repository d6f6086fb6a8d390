// Entry point: start-up, the main screen and the menu loop.
#include "principal.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "lienzo.h"
#include "../platform/plataforma.h"

Fuente fuente;
std::int16_t ratonConfinado = 0;
Segmento segmento{0.0f, 0.0f, 0.0f, 0.0f};

namespace {

PALETTE paleta;
BITMAP* iconos[4] = {nullptr, nullptr, nullptr, nullptr};
BITMAP* imagenTitulo = nullptr;

constexpr int ANCHO_INICIAL = 640;
constexpr int ALTO_INICIAL = 480;

BITMAP* cargaImagen(const char* archivo) {
    BITMAP* b = load_pcx(archivo, paleta);
    if (!b) {
        char mensaje[128];
        std::snprintf(mensaje, sizeof mensaje, "Error cargando archivo de imagen %s", archivo);
        GUI_error(mensaje);
    }
    return b;
}

void cargaIconos() {
    BITMAP* hoja = cargaImagen("iconos.pcx");
    for (int i = 0; i < 4; ++i) {
        iconos[i] = create_bitmap(16, 16);
        if (!iconos[i]) GUI_error("No hay memoria para las imágenes de las flechas");
        clear_to_color(iconos[i], 0);
        blit(hoja, iconos[i], 16 * i, 0, 0, 0, 16, 16);
    }
    destroy_bitmap(hoja);
}

}  // namespace

int ejecutaPrograma() {
    GUI_inicializa();
    srandom(static_cast<unsigned>(std::time(nullptr)));
    set_color_depth(8);
    if (PLAT_modoGrafico(ANCHO_INICIAL, ALTO_INICIAL) != 0) {
        std::printf("Necesito al menos SVGA VESA 640x480x256 para funcionar.\n");
        std::fflush(stdout);
        std::exit(SALIDA_SIN_MODO);
    }
    cargaIconos();
    GUI_cargaFuente("MAC_OS.fnt", &fuente);
    show_mouse(screen);
    imagenTitulo = cargaImagen("prac5.pcx");
    set_palette(paleta);
    scare_mouse();
    blit(imagenTitulo, screen, 0, 0, 0, 0, ANCHO_INICIAL, ALTO_INICIAL);
    unscare_mouse();
    GUI_esperaClic();
    GUI_finaliza(SALIDA_NORMAL);
    return 0;
}
