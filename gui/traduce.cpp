// The message catalogue: a reader of gettext's compiled format (.mo), the same on
// every system (the C library's gettext exists on Linux only).
//
// A .mo file: a header of 32-bit words in the writer's byte order (magic 0x950412de,
// revision, N, offset of the originals' table, offset of the translations' table,
// and a hash table this reader does not need), then two tables of N (length,
// offset) pairs, the i-th original with the i-th translation, each string
// NUL-terminated at offset + length. A plural entry's original is its singular and
// plural joined by a NUL, and its translation the forms, joined the same way.
//
// A translation is used as a printf format wherever its original is one, so an
// entry whose conversions differ from its original's is left out: a catalogue
// cannot make the program read an argument that is not there.
#include "gui/traduce.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

constexpr std::uint32_t MAGICO = 0x950412de, MAGICO_INVERSO = 0xde120495;
constexpr long MAX_BYTES_CATALOGO = 4L << 20;

// The catalogue loaded: each Spanish text, in CP437 and in UTF-8, to the other
// language's; a plural entry's singular to all its forms.
struct Catalogo {
    std::unordered_map<std::string, std::string> cp437, utf8;
    std::unordered_map<std::string, std::vector<std::string>> formas437, formasUtf8;
    int sinGlifo = 0;  // entries dropped for a glyph the font lacks
};

// The run's one table of texts, kept here and nowhere else: it is loaded at
// start-up, before the first text is looked up, and only read after that (the
// tests load and unload it between cases). Every text the program shows reaches
// it through "..."_tr, written where the text is, in hundreds of places and
// tables; handing it to each of them would pass one constant table everywhere.
Catalogo& catalogoCargado() {
    // Never destroyed: the tick's thread may still translate while the program ends.
    static Catalogo* const catalogo = new Catalogo;
    return *catalogo;
}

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
    // The i-th string of the table at `tabla`: its bytes up to its length, a plural
    // entry's forms each after a NUL.
    std::string cadena(std::uint32_t tabla, std::uint32_t i) {
        const std::size_t en = tabla + 8ull * i;
        const std::uint32_t largo = palabra(en), desde = palabra(en + 4);
        if (!bien || static_cast<std::size_t>(desde) + largo >= d.size()) {
            bien = false;
            return "";
        }
        return std::string(reinterpret_cast<const char*>(d.data()) + desde, largo);
    }
};

std::vector<std::string> partes(const std::string& s) {
    std::vector<std::string> r;
    std::size_t i = 0;
    for (std::size_t j; (j = s.find('\0', i)) != std::string::npos; i = j + 1) r.push_back(s.substr(i, j - i));
    r.push_back(s.substr(i));
    return r;
}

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

// The conversion that starts at t[i], just past its '%', as written (i ends past
// it); "" when it is cut short, unknown or %n, which writes through its argument.
std::string conversion(const char* t, std::size_t& i) {
    const std::size_t desde = i - 1;
    const auto cifras = [&] {
        while (t[i] >= '0' && t[i] <= '9') ++i;
    };
    const auto posicion = [&] {  // "2$"
        const std::size_t k = i;
        cifras();
        if (t[i] == '$' && i > k) ++i;
        else i = k;
    };
    const auto ancho = [&] {
        if (t[i] != '*') return cifras();
        ++i;
        posicion();
    };
    posicion();
    while (t[i] && std::strchr("-+ #0'I", t[i])) ++i;
    ancho();
    if (t[i] == '.') {
        ++i;
        ancho();
    }
    while (t[i] && std::strchr("hlLqjzZt", t[i])) ++i;
    if (!t[i] || !std::strchr("diouxXeEfFgGaAcspCSm", t[i])) return "";
    ++i;
    return std::string(t + desde, i - desde);
}

// The conversions of a text in their order ("%%" is none); false when one is no
// conversion (conversion gives "").
bool conversiones(const char* t, std::vector<std::string>& r) {
    r.clear();
    for (std::size_t i = 0; t[i];) {
        if (t[i++] != '%') continue;
        if (t[i] == '%') {
            ++i;
            continue;
        }
        std::string c = conversion(t, i);
        if (c.empty()) return false;
        r.push_back(std::move(c));
    }
    return true;
}

// The plural rule of both of the program's languages, the first form for 1 and
// the second for every other count, is the only one this reader knows: it is
// gettext's own when the header names none.
bool reglaConocida(const std::string& cabecera) {
    const std::size_t en = cabecera.find("Plural-Forms:");
    if (en == std::string::npos) return true;
    std::string regla;
    for (std::size_t i = en + 13; i < cabecera.size() && cabecera[i] != '\n'; ++i)
        if (cabecera[i] != ' ' && cabecera[i] != '\t') regla += cabecera[i];
    return regla == "nplurals=2;plural=(n!=1);" || regla == "nplurals=2;plural=n!=1;";
}

// The forms of a translation, each checked against its original (the singular for
// the first, the plural for the others); none when one differs.
std::vector<std::string> formasValidas(const std::vector<std::string>& es, const std::vector<std::string>& en) {
    const std::size_t n = es.size() == 1 ? 1 : 2;
    if (en.size() < n) return {};
    std::vector<std::string> r(en.begin(), en.begin() + static_cast<long>(n));
    for (std::size_t k = 0; k < n; ++k)
        if (r[k].empty() || !GUI_mismasConversiones(es[k == 0 ? 0 : 1].c_str(), r[k].c_str())) return {};
    return r;
}

// Adds one entry in both encodings; a text beyond the font is no text of the
// screen (the page's), and a translation beyond it is left out there.
void anade(Catalogo& c, const std::vector<std::string>& es, const std::vector<std::string>& en) {
    const bool plural = en.size() > 1;
    c.utf8[es[0]] = en[0];
    if (plural) c.formasUtf8[es[0]] = en;
    std::string es437;
    if (!aCp437(es[0], es437)) return;
    std::vector<std::string> en437(en.size());
    for (std::size_t k = 0; k < en.size(); ++k)
        if (!aCp437(en[k], en437[k])) {
            ++c.sinGlifo;
            return;
        }
    c.cp437[es437] = en437[0];
    if (plural) c.formas437[es437] = std::move(en437);
}

const char* formaDe(const std::unordered_map<std::string, std::vector<std::string>>& formas, const char* singular,
                    const char* plural, unsigned long long n) {
    const auto e = formas.find(singular);
    if (e == formas.end()) return n == 1 ? singular : plural;
    return e->second[n == 1 ? 0 : 1].c_str();
}

}  // namespace

bool GUI_mismasConversiones(const char* original, const char* traduccion) {
    std::vector<std::string> a, b;
    return conversiones(original, a) && conversiones(traduccion, b) && a == b;
}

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
    bool plurales = true;
    for (std::uint32_t i = 0; i < n && l.bien; ++i)
        if (l.cadena(originales, i).empty()) plurales = reglaConocida(l.cadena(traducciones, i));
    Catalogo c;
    for (std::uint32_t i = 0; i < n && l.bien; ++i) {
        const std::vector<std::string> es = partes(l.cadena(originales, i));
        // The header is no text; a plural entry under a rule this reader does not
        // know is left out, as is any entry with more than two originals.
        if (es[0].empty() || es.size() > 2 || (es.size() == 2 && !plurales)) continue;
        const std::vector<std::string> en = formasValidas(es, partes(l.cadena(traducciones, i)));
        if (!en.empty()) anade(c, es, en);
    }
    if (!l.bien) return false;
    catalogoCargado() = std::move(c);
    PLAT_fijaTraductor(GUI_traduceUtf8);
    return true;
}

void GUI_descargaCatalogo() { catalogoCargado() = Catalogo{}; }

const char* GUI_traduce(const char* cp437) {
    const Catalogo& catalogo = catalogoCargado();
    if (catalogo.cp437.empty() || !cp437) return cp437;
    const auto e = catalogo.cp437.find(cp437);
    return e == catalogo.cp437.end() ? cp437 : e->second.c_str();
}

const char* GUI_traduceN(const char* singular, const char* plural, unsigned long long n) {
    return formaDe(catalogoCargado().formas437, singular, plural, n);
}

const char* GUI_traduceUtf8N(const char* singular, const char* plural, unsigned long long n) {
    return formaDe(catalogoCargado().formasUtf8, singular, plural, n);
}

const char* GUI_traduceUtf8(const char* utf8) {
    const Catalogo& catalogo = catalogoCargado();
    if (catalogo.utf8.empty() || !utf8) return utf8;
    const auto e = catalogo.utf8.find(utf8);
    return e == catalogo.utf8.end() ? utf8 : e->second.c_str();
}

int GUI_entradasCatalogo() { return static_cast<int>(catalogoCargado().utf8.size()); }
int GUI_entradasSinGlifo() { return catalogoCargado().sinGlifo; }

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
