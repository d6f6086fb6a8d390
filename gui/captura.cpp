// Screen capture to capt0000.pcx ... capt9999.pcx in the current directory. Runs on
// the main flow when the tick has seen left Control + left Shift + T.
#include <allegro.h>

#include <cstdio>

#include "gui/gui.h"
#include "platform/plataforma.h"

namespace {

constexpr int ULTIMA_CAPTURA = 9999;
constexpr int RETRAZOS_SENAL = 12;
constexpr int TONO_SENAL_HZ = 1500;

char textoCaptura[13] = "capt0000.pcx";
char* nombreCaptura = textoCaptura;
std::int16_t numeroCaptura = 0;
BITMAP* imagenCaptura = nullptr;
std::FILE* archivoCaptura = nullptr;
PALETTE paletaCaptura;
std::int16_t nombreLibre = 0;

// Finds the next free name; false when all ten thousand are used up.
bool buscaNombreLibre() {
    do {
        if (numeroCaptura > ULTIMA_CAPTURA) return false;
        nombreCaptura[4] = static_cast<char>('0' + numeroCaptura / 1000);
        nombreCaptura[5] = static_cast<char>('0' + numeroCaptura / 100 % 10);
        nombreCaptura[6] = static_cast<char>('0' + numeroCaptura / 10 % 10);
        nombreCaptura[7] = static_cast<char>('0' + numeroCaptura % 10);
        archivoCaptura = std::fopen(nombreCaptura, "r");
        nombreLibre = archivoCaptura ? 0 : 1;
        ++numeroCaptura;
        if (archivoCaptura) std::fclose(archivoCaptura);
        archivoCaptura = nullptr;
    } while (!nombreLibre);
    return true;
}

void senal() {
    PLAT_tono(TONO_SENAL_HZ);
    set_leds(KB_SCROLOCK_FLAG);
    for (int i = 0; i < RETRAZOS_SENAL; ++i) PLAT_retrazo();
    PLAT_silencio();
    set_leds(-1);
}

}  // namespace

void GUI_capturaPantalla() {
    if (!screen) return;
    imagenCaptura = create_bitmap(SCREEN_W, SCREEN_H);
    if (!imagenCaptura) return;
    if (!buscaNombreLibre()) {
        destroy_bitmap(imagenCaptura);
        imagenCaptura = nullptr;
        return;
    }
    senal();
    get_palette(paletaCaptura);
    blit(screen, imagenCaptura, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    save_pcx(nombreCaptura, imagenCaptura, paletaCaptura);
    destroy_bitmap(imagenCaptura);
    imagenCaptura = nullptr;
}
