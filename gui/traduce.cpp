// The message catalogue: a reader of gettext's compiled format (.mo), the same on
// every system (the C library's gettext exists on Linux only).
//
// A .mo file: a header of 32-bit words in the writer's byte order (magic 0x950412de,
// revision, N, offset of the originals' table, offset of the translations' table,
// and a hash table this reader does not need), then two tables of N (length,
// offset) pairs, the i-th original with the i-th translation, each string
// NUL-terminated at offset + length.
#include "gui/traduce.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gui/estado.h"
#include "platform/sistema.h"

namespace {

constexpr std::uint32_t MAGICO = 0x950412de, MAGICO_INVERSO = 0xde120495;
constexpr long MAX_BYTES_CATALOGO = 4L << 20;

using Catalogo = CatalogoGui;

// The whole file, or nothing when it cannot be read or is too large to be one.
std::vector<unsigned char> leeArchivo(const char* archivo) {
    FalloApertura fallo = FalloApertura::ninguno;
    std::FILE* f = PLAT_abreRegular(archivo, fallo);
    std::vector<unsigned char> datos;
    if (!f) return datos;
    unsigned char bloque[4096];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0 &&
           datos.size() <= static_cast<std::size_t>(MAX_BYTES_CATALOGO))
        datos.insert(datos.end(), bloque, bloque + n);
    if (std::ferror(f) || datos.size() > static_cast<std::size_t>(MAX_BYTES_CATALOGO)) datos.clear();
    std::fclose(f);
    return datos;
}

struct Lector {
    const std::vector<unsigned char>& d;
    bool inverso;
    bool bien = true;
    std::uint32_t palabra(std::size_t en) {
        if (en + 4 > d.size()) {
            bien = false;
            return 0;
        }
        const std::uint32_t b0 = d[en], b1 = d[en + 1], b2 = d[en + 2], b3 = d[en + 3];
        return inverso ? (b0 << 24 | b1 << 16 | b2 << 8 | b3) : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
    }
    // The i-th string of the table at `tabla`: its bytes up to its length (a plural
    // entry's other forms, after the first NUL, are not used).
    std::string cadena(std::uint32_t tabla, std::uint32_t i) {
        const std::size_t en = tabla + 8ull * i;
        const std::uint32_t largo = palabra(en), desde = palabra(en + 4);
        if (!bien || static_cast<std::size_t>(desde) + largo >= d.size()) {
            bien = false;
            return "";
        }
        std::string s(reinterpret_cast<const char*>(d.data()) + desde, largo);
        return s.substr(0, s.find('\0'));
    }
};

// The CP437 text of a UTF-8 one; false when a character has no glyph in the font.
bool aCp437(const std::string& utf8, std::string& cp437) {
    cp437.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t u = cp437::decodificaUtf8(utf8.c_str(), i);
        const int c = cp437::desdeUnicode(u);
        // Control codes other than the line break are no text either.
        if (c == 0 || (c < 32 && c != '\n')) return false;
        cp437 += static_cast<char>(c);
    }
    return true;
}

}  // namespace

bool GUI_cargaCatalogo(const char* archivo) {
    GUI_descargaCatalogo();
    const std::vector<unsigned char> d = leeArchivo(archivo);
    if (d.size() < 28) return false;
    Lector l{d, false};
    const std::uint32_t magico = l.palabra(0);
    if (magico != MAGICO && magico != MAGICO_INVERSO) return false;
    l.inverso = magico == MAGICO_INVERSO;
    if (l.palabra(4) >> 16 != 0) return false;  // a major revision this reader does not know
    const std::uint32_t n = l.palabra(8), originales = l.palabra(12), traducciones = l.palabra(16);
    if (n > d.size() / 16) return false;
    Catalogo c;
    for (std::uint32_t i = 0; i < n && l.bien; ++i) {
        const std::string es = l.cadena(originales, i), en = l.cadena(traducciones, i);
        if (es.empty() || en.empty()) continue;  // the header
        c.utf8[es] = en;
        // A Spanish text beyond the font is no text of the screen (the page's).
        std::string es437, en437;
        if (!aCp437(es, es437)) continue;
        if (aCp437(en, en437))
            c.cp437[es437] = en437;
        else
            ++c.sinGlifo;
    }
    if (!l.bien) return false;
    estadoGui().catalogo = std::move(c);
    return true;
}

void GUI_descargaCatalogo() { estadoGui().catalogo = Catalogo{}; }

const char* GUI_traduce(const char* cp437) {
    const Catalogo& catalogo = estadoGui().catalogo;
    if (catalogo.cp437.empty() || !cp437) return cp437;
    const auto e = catalogo.cp437.find(cp437);
    return e == catalogo.cp437.end() ? cp437 : e->second.c_str();
}

const char* GUI_traduceUtf8(const char* utf8) {
    const Catalogo& catalogo = estadoGui().catalogo;
    if (catalogo.utf8.empty() || !utf8) return utf8;
    const auto e = catalogo.utf8.find(utf8);
    return e == catalogo.utf8.end() ? utf8 : e->second.c_str();
}

int GUI_entradasCatalogo() { return static_cast<int>(estadoGui().catalogo.utf8.size()); }
int GUI_entradasSinGlifo() { return estadoGui().catalogo.sinGlifo; }

const char* GUI_eligeIdioma(const char* forzado, const std::string& delUsuario) {
    if (forzado) return std::string(forzado) == "en" ? "en" : "es";
    // The first of the user's languages that the program speaks.
    std::size_t i = 0;
    while (i <= delUsuario.size()) {
        const std::size_t j = std::min(delUsuario.find(':', i), delUsuario.size());
        const std::string l = delUsuario.substr(i, j - i);
        if (l == "en") return "en";
        if (l == "es") return "es";
        i = j + 1;
    }
    return "es";
}
