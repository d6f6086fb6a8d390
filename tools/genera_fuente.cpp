// Builds the program's font file "MAC_OS.fnt" from GNU Unifont: 256 glyphs of
// 8 x 16 in code page 437 order, each the Unifont glyph of the character that the
// CP437 code stands for.
//
//   genera_fuente <unifont.hex> <salida.fnt>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/cp437.h"
#include "unifont.h"

namespace {

constexpr int GLIFOS = 256;
// Codes drawn blank whatever Unifont has: 0 stands for no character and 255 is
// the non-breaking space.
constexpr int CODIGO_NULO = 0;
constexpr int CODIGO_NBSP = 255;

struct Tabla {
    unifont::Glifo8 glifo[GLIFOS] = {};
    bool hallado[GLIFOS] = {};
};

bool enBlanco(int c) { return c == CODIGO_NULO || c == CODIGO_NBSP; }

// Fills every CP437 code whose character appears in the file.
bool leeUnifont(const char* ruta, Tabla& t) {
    std::ifstream f(ruta);
    if (!f) return false;
    std::string s;
    while (std::getline(f, s)) {
        const auto l = unifont::leeLinea(s);
        if (!l) continue;
        for (int c = 0; c < GLIFOS; ++c)
            if (!enBlanco(c) && cp437::UNICODE_DE[c] == l->codigo) {
                t.glifo[c] = l->glifo;
                t.hallado[c] = true;
            }
    }
    return true;
}

bool escribeFuente(const char* ruta, const Tabla& t) {
    std::FILE* f = std::fopen(ruta, "wb");
    if (!f) return false;
    bool bien = true;
    for (const auto& g : t.glifo) bien = bien && std::fwrite(g.data(), 1, g.size(), f) == g.size();
    return std::fclose(f) == 0 && bien;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Uso: %s <unifont.hex> <salida.fnt>\n", argv[0]);
        return 2;
    }
    Tabla t;
    if (!leeUnifont(argv[1], t)) {
        std::fprintf(stderr, "No se puede leer %s (paquete unifont).\n", argv[1]);
        return 1;
    }
    bool completa = true;
    for (int c = 0; c < GLIFOS; ++c)
        if (!enBlanco(c) && !t.hallado[c]) {
            std::fprintf(stderr, "%s no tiene el carácter U+%04X (código %d).\n", argv[1],
                         static_cast<unsigned>(cp437::UNICODE_DE[c]), c);
            completa = false;
        }
    if (!completa) return 1;
    if (!escribeFuente(argv[2], t)) {
        std::fprintf(stderr, "No se puede escribir %s.\n", argv[2]);
        return 1;
    }
    return 0;
}
