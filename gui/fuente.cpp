// The bitmap font: 256 glyphs of 8 x 16, one byte a row, bit 7 leftmost.
// Texts are drawn pixel by pixel and transparently.
#include "gui/fuente.h"

#include <cstdio>
#include <string>

#include "gui/colores.h"
#include "gui/pintor.h"
#include "gui/runtime.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"

void GUI_cargaFuente(const char* archivo, Fuente* fuente) {
    std::FILE* f = std::fopen(PLAT_utf8(archivo).c_str(), "rb");
    if (!f) {
        std::string mensaje = GUI_traduceUtf8("Error cargando archivo de fuente ") + PLAT_utf8(archivo);
        GUI_error(mensaje.c_str());
    }
    // A short file leaves solid glyph rows: fgetc's end-of-file value stored as a byte.
    for (int i = 0; i < TAMANO_FUENTE; ++i)
        fuente->datos[i] = static_cast<unsigned char>(std::fgetc(f));
    std::fclose(f);
}

int GUI_longitud(const char* texto) {
    int n = 0;
    if (texto)
        while (texto[n]) ++n;
    return n;
}

void GUI_textoN(int x, int y, int color, const Fuente* fuente, const char* texto, int n,
                BITMAP* destino) {
    if (!texto || !fuente) return;
    for (int i = 0; i < n && texto[i]; ++i, x += ANCHO_CARACTER) {
        const unsigned char* glifo = fuente->datos + 16 * static_cast<unsigned char>(texto[i]);
        PIN_glifo(destino, x, y, glifo, ALTO_CARACTER, color);
    }
}

void GUI_texto(int x, int y, int color, const Fuente* fuente, const char* texto, BITMAP* destino) {
    GUI_textoN(x, y, color, fuente, texto, GUI_longitud(texto), destino);
}
