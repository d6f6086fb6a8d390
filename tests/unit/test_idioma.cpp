// The message catalogue: the reader of compiled catalogues, the English catalogue
// the build makes (every text of the sources in it, nothing else, every English
// text with the font's glyphs and fitting where its Spanish text fits), the
// language chosen from the environment, and English texts drawn in their places in
// the four modes.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "canvas/pantalla.h"
#include "gui/traduce.h"
#include "platform/sistema.h"
#include "sin_pantalla.h"
#include "sistema_prueba.h"
#include "tests/comun/archivos.h"

namespace fs = std::filesystem;

namespace {

const std::string CATALOGO = std::string(PRAC5_CARPETA) + "/en.mo";

// ------------------------------------------------------------------ en.po as written

struct Entrada {
    std::string es, en;
    std::string esPlural, enPlural;  // a plural entry's second forms
    std::set<std::string> notas;  // the "#." lines
    bool formato = false, difusa = false;
};

std::string desescapa(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            r += s[i];
            continue;
        }
        const char c = s[++i];
        r += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return r;
}

// The entries of a .po file (the header left out), read as msgfmt reads them.
std::vector<Entrada> leePo(const std::string& ruta) {
    std::ifstream f(ruta);
    std::vector<Entrada> r;
    Entrada e;
    std::string* destino = nullptr;
    const auto traduciendo = [&] { return destino == &e.en || destino == &e.enPlural; };
    auto cierra = [&] {
        if (destino && !e.es.empty()) r.push_back(e);
        e = Entrada{};
        destino = nullptr;
    };
    std::string l;
    while (std::getline(f, l)) {
        if (l.rfind("#.", 0) == 0) {
            if (traduciendo()) cierra();
            e.notas.insert(l.substr(3));
        } else if (l.rfind("#,", 0) == 0) {
            if (traduciendo()) cierra();
            e.formato = l.find("c-format") != std::string::npos;
            e.difusa = l.find("fuzzy") != std::string::npos;
        } else if (l.rfind("msgid ", 0) == 0) {
            if (traduciendo()) cierra();
            destino = &e.es;
            *destino = desescapa(l.substr(7, l.size() - 8));
        } else if (l.rfind("msgid_plural ", 0) == 0) {
            destino = &e.esPlural;
            *destino = desescapa(l.substr(14, l.size() - 15));
        } else if (l.rfind("msgstr ", 0) == 0 || l.rfind("msgstr[0] ", 0) == 0 || l.rfind("msgstr[1] ", 0) == 0) {
            const std::size_t comilla = l.find('"');
            destino = l.rfind("msgstr[1]", 0) == 0 ? &e.enPlural : &e.en;
            *destino = desescapa(l.substr(comilla + 1, l.size() - comilla - 2));
        } else if (!l.empty() && l[0] == '"' && destino) {
            *destino += desescapa(l.substr(1, l.size() - 2));
        }
    }
    cierra();
    return r;
}

const std::vector<Entrada>& entradas() {
    static const std::vector<Entrada> e = leePo(std::string(PRAC5_FUENTES) + "/po/en.po");
    return e;
}

bool noSeDibuja(const Entrada& e) { return e.notas.count("no se dibuja") > 0; }
bool seAjusta(const Entrada& e) { return e.notas.count("ajusta") > 0; }
// The characters its place holds, when a note "sitio N" gives them; else those of
// the Spanish text.
std::size_t sitio(const Entrada& e, std::size_t espanol) {
    for (const std::string& n : e.notas)
        if (n.rfind("sitio ", 0) == 0) return std::stoul(n.substr(6));
    return espanol;
}

// The CP437 form of a UTF-8 text; "" when a character has no code.
std::string cp437De(const std::string& utf8) {
    std::string r;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int c = cp437::desdeUnicode(cp437::decodificaUtf8(utf8.c_str(), i));
        if (c == 0) return "";
        r += static_cast<char>(c);
    }
    return r;
}

class Catalogo : public ::testing::Test {
   protected:
    void SetUp() override { ASSERT_TRUE(GUI_cargaCatalogo(CATALOGO.c_str())) << CATALOGO; }
    void TearDown() override { GUI_descargaCatalogo(); }
};

// ------------------------------------------------------------------ the catalogue

TEST_F(Catalogo, TieneCadaEntradaDelPoYTraduceEnLasDosFormas) {
    EXPECT_EQ(GUI_entradasCatalogo(), static_cast<int>(entradas().size()));
    EXPECT_EQ(GUI_entradasSinGlifo(), 0);
    EXPECT_STREQ(GUI_traduce("Aceptar"_437), "Accept");
    EXPECT_STREQ("Transformación de visión"_tr, "Viewing transformation");
    EXPECT_STREQ(GUI_traduceUtf8("opción desconocida"), "unknown option");
    const char* nada = "Texto que no está"_437;
    EXPECT_EQ(GUI_traduce(nada), nada) << "a text the catalogue lacks is itself";
}

TEST(CatalogoAusente, SinCatalogoCadaTextoEsElMismo) {
    GUI_descargaCatalogo();
    const char* t = "Práctica 5 de ZOLT"_437;
    EXPECT_EQ(GUI_traduce(t), t);
    EXPECT_EQ("Práctica 5 de ZOLT"_tr, t);
    EXPECT_EQ(GUI_entradasCatalogo(), 0);
    EXPECT_FALSE(GUI_cargaCatalogo("/no/hay/en.mo"));
}

// A catalogue built here byte by byte: the reader takes both byte orders and
// refuses whatever is not a whole catalogue, without reading past its end.
std::string mo(bool inverso, const std::vector<std::pair<std::string, std::string>>& pares) {
    std::string d;
    auto palabra = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            const int b = inverso ? 3 - k : k;
            d += static_cast<char>((v >> (8 * b)) & 0xFF);
        }
    };
    const std::uint32_t n = static_cast<std::uint32_t>(pares.size());
    const std::uint32_t originales = 28, traducciones = originales + 8 * n;
    std::uint32_t en = traducciones + 8 * n;
    std::string textos;
    std::vector<std::uint32_t> tabla;
    for (int lado = 0; lado < 2; ++lado)
        for (const auto& p : pares) {
            const std::string& s = lado ? p.second : p.first;
            tabla.push_back(static_cast<std::uint32_t>(s.size()));
            tabla.push_back(en);
            textos += s + '\0';
            en += static_cast<std::uint32_t>(s.size() + 1);
        }
    palabra(0x950412de);
    palabra(0);
    palabra(n);
    palabra(originales);
    palabra(traducciones);
    palabra(0);
    palabra(0);
    for (std::uint32_t v : tabla) palabra(v);
    return d + textos;
}

class CatalogoHecho : public ::testing::Test {
   protected:
    void SetUp() override { carpeta = prueba::carpetaNueva("prac5_mo_"); }
    void TearDown() override {
        GUI_descargaCatalogo();
        fs::remove_all(carpeta);
    }
    bool carga(const std::string& datos) {
        const std::string ruta = carpeta + "/x.mo";
        std::ofstream(ruta, std::ios::binary) << datos;
        return GUI_cargaCatalogo(ruta.c_str());
    }
    std::string carpeta;
};

TEST_F(CatalogoHecho, LasDosOrdenacionesDeBytesYLoQueNoEsUnCatalogo) {
    const std::vector<std::pair<std::string, std::string>> pares{
        {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"Sí", "Yes"}, {"Año", "Year"}};
    for (bool inverso : {false, true}) {
        ASSERT_TRUE(carga(mo(inverso, pares))) << inverso;
        EXPECT_STREQ(GUI_traduce("Sí"_437), "Yes");
        EXPECT_STREQ(GUI_traduceUtf8("Año"), "Year");
        EXPECT_EQ(GUI_entradasCatalogo(), 2) << "the header is no text";
    }
    const std::string bueno = mo(false, pares);
    std::string magico = bueno, tabla = bueno, revision = bueno;
    magico[0] = 'x';
    tabla[12] = '\x7f';  // the originals' table far past the end
    revision[6] = 1;     // major revision 1
    for (const std::string& malo :
         {std::string(), bueno.substr(0, 20), bueno.substr(0, bueno.size() - 3), magico, tabla,
          revision}) {
        EXPECT_FALSE(carga(malo));
        EXPECT_EQ(GUI_entradasCatalogo(), 0) << "a refused catalogue leaves Spanish";
    }
}

// A translation with a character the font lacks stays out: the text is Spanish.
TEST_F(CatalogoHecho, UnaTraduccionSinGlifoQuedaFuera) {
    ASSERT_TRUE(carga(mo(false, {{"Salir", "Quit \u03c0"}, {"Vale", "OK"}})));
    EXPECT_EQ(GUI_entradasSinGlifo(), 0) << "pi is in code page 437";
    ASSERT_TRUE(carga(mo(false, {{"Salir", "Quit \u20ac"}, {"Vale", "OK"}})));
    EXPECT_EQ(GUI_entradasSinGlifo(), 1);
    const char* salir = "Salir"_437;
    EXPECT_EQ(GUI_traduce(salir), salir);
    EXPECT_STREQ(GUI_traduce("Vale"_437), "OK");
}

// A translation stands for its original only with the original's conversions, as
// written and in their order: whatever else would read an argument that is not
// there, or one of another type.
TEST(Conversiones, UnaTraduccionValeSoloConLasDeSuOriginal) {
    struct Caso {
        const char *es, *en;
        bool vale;
    };
    const Caso casos[] = {
        {"Salir", "Quit", true},
        {"Paso %d de %d", "Step %d of %d", true},
        {"Al 100%% y %s", "100%% and %s", true},
        {"%-9s|%05.2f|%lld|%zu", "%-9s|%05.2f|%lld|%zu", true},
        {"%2$s, %1$s", "%2$s, %1$s", true},
        {"Paso %d de %d", "Step %d", false},            // one fewer
        {"Paso %d de %d", "Step %d of %d %d", false},   // one more
        {"Salir", "Quit %s", false},
        {"%s = %d", "%d = %s", false},                  // the order
        {"%1$s, %2$s", "%2$s, %1$s", false},
        {"Paso %d", "Step %s", false},                  // the kind
        {"%zu ejercicios", "%u exercises", false},      // the length
        {"%d", "%ld", false},
        {"%s", "%*s", false},                           // a width from the arguments
        {"%s", "%.*s", false},
        {"%5.2f", "%.2f", false},                       // written otherwise
        {"%d", "%n", false},                            // %n, never
        {"%n", "%n", false},
        {"%d%n", "%d%hhn", false},
        {"Guardado: %s", "Saved: %", false},            // cut short
        {"Guardado: %s", "Saved: %y", false},           // no conversion
        {"Al 50 %", "At 50 %", false},
        {"Ejercicio %zu de %zu: %s", "%s %s %s %s %s %s %s %s %n", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GUI_mismasConversiones(c.es, c.en), c.vale) << c.es << " -> " << c.en;
}

// A catalogue whose translations have other conversions than their originals (as
// msgfmt compiles one without "c-format" flags): those entries are left out, the
// others stay, and every text used as a format is safe with its arguments.
TEST_F(CatalogoHecho, UnaTraduccionConOtrasConversionesQuedaFuera) {
    const char* hostil = "%s %s %s %s %s %s %s %s %s %s %n";
    ASSERT_TRUE(carga(mo(false, {{"Ejercicio %zu de %zu: %s", hostil},
                                 {"prac5: no se puede escribir en la salida estándar: %s\n", hostil},
                                 {"Paso %d de %d", "Step %d of %d"},
                                 {"Salir", hostil}})));
    EXPECT_EQ(GUI_entradasCatalogo(), 1);
    char t[96];
    std::snprintf(t, sizeof t, "Ejercicio %zu de %zu: %s"_tr, std::size_t{1}, std::size_t{2}, "1ª Parte"_437);
    EXPECT_STREQ(t, "Ejercicio 1 de 2: 1ª Parte"_437);
    std::snprintf(t, sizeof t, GUI_traduceUtf8("prac5: no se puede escribir en la salida estándar: %s\n"), "x");
    EXPECT_STREQ(t, "prac5: no se puede escribir en la salida estándar: x\n");
    std::snprintf(t, sizeof t, "Paso %d de %d"_tr, 1, 2);
    EXPECT_STREQ(t, "Step 1 of 2");
    const char* salir = "Salir"_437;
    EXPECT_EQ(GUI_traduce(salir), salir);
}

// A plural entry gives the singular for 1 and the plural for every other count,
// as Spanish does without a catalogue; under a plural rule the reader does not
// know, or with conversions of its own, the entry is left out.
TEST_F(CatalogoHecho, LasFormasDelPlural) {
    const std::string es = std::string("%zu ejercicio") + '\0' + "%zu ejercicios";
    const std::string en = std::string("%zu exercise") + '\0' + "%zu exercises";
    const std::string cabecera = "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n";
    const auto forma = [](unsigned long long n) { return std::string(GUI_traduceUtf8N("%zu ejercicio", "%zu ejercicios", n)); };
    GUI_descargaCatalogo();
    EXPECT_EQ(forma(1), "%zu ejercicio");
    EXPECT_EQ(forma(0), "%zu ejercicios");
    EXPECT_EQ(forma(2), "%zu ejercicios");
    ASSERT_TRUE(carga(mo(false, {{"", cabecera}, {es, en}})));
    EXPECT_EQ(forma(1), "%zu exercise");
    EXPECT_EQ(forma(0), "%zu exercises");
    EXPECT_EQ(forma(21), "%zu exercises");
    EXPECT_STREQ(GUI_traduceN("%zu ejercicio", "%zu ejercicios", 1), "%zu exercise");
    const std::string otraRegla = "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2);\n";
    const std::string malas = std::string("%zu exercise") + '\0' + "%s exercises";
    for (const auto& pares : {std::vector<std::pair<std::string, std::string>>{{"", otraRegla}, {es, en}},
                              std::vector<std::pair<std::string, std::string>>{{"", cabecera}, {es, malas}}}) {
        ASSERT_TRUE(carga(mo(false, pares)));
        EXPECT_EQ(forma(1), "%zu ejercicio");
        EXPECT_EQ(forma(3), "%zu ejercicios");
    }
}

// ------------------------------------------------------------------ en.po itself

// Every entry translated, none fuzzy, the same conversions where there are some,
// and every English text drawn with glyphs the font has.
TEST(PoIngles, CompletoSinDifusasYConLosGlifosDeLaFuente) {
    ASSERT_GT(entradas().size(), 90u);
    const Fuente& f = prueba::fuentePrograma();
    for (const Entrada& e : entradas()) {
        SCOPED_TRACE(e.es);
        EXPECT_FALSE(e.en.empty()) << "sin traducir";
        EXPECT_FALSE(e.difusa);
        EXPECT_EQ(e.formato, e.es.find('%') != std::string::npos) << "c-format";
        // The reader would leave out an entry whose conversions are not its original's.
        EXPECT_TRUE(GUI_mismasConversiones(e.es.c_str(), e.en.c_str())) << e.en;
        EXPECT_EQ(e.esPlural.empty(), e.enPlural.empty());
        if (!e.esPlural.empty()) {
            EXPECT_TRUE(GUI_mismasConversiones(e.esPlural.c_str(), e.enPlural.c_str())) << e.enPlural;
        }
        const std::string en = cp437De(e.en);
        ASSERT_FALSE(en.empty()) << "un carácter sin código en la fuente: " << e.en;
        for (unsigned char c : en) {
            if (c == ' ' || c == '\n') continue;
            bool tinta = false;
            for (int r = 0; r < 16; ++r) tinta |= f.datos[16 * c + r] != 0;
            EXPECT_TRUE(tinta) << "la fuente no dibuja el código " << int(c);
        }
    }
}

// A text that does not wrap takes no more room than its Spanish one.
TEST(PoIngles, LoQueNoSeAjustaNoEsMasLargoQueElEspanol) {
    for (const Entrada& e : entradas()) {
        if (seAjusta(e) || noSeDibuja(e)) continue;
        const std::size_t es = cp437De(e.es).size();
        EXPECT_GE(sitio(e, es), es) << e.es;
        EXPECT_LE(cp437De(e.en).size(), sitio(e, es)) << e.es << " -> " << e.en;
    }
}

// The literals of a source in `comilla` quotes, each with what stands right
// before it and right after it (a plain scan: libstdc++'s regular expressions
// recurse too deep for Windows' stack on whole files).
struct Literal {
    std::string texto, antes, despues;
    std::string linea;  // the whole source line it starts on
};
std::vector<Literal> literales(const std::string& fuente, char comilla) {
    std::vector<Literal> r;
    for (std::size_t i = 0; i < fuente.size(); ++i) {
        if (fuente[i] != comilla || (i > 0 && fuente[i - 1] == '\\') ||
            (comilla == '"' && i > 0 && fuente[i - 1] == '\''))
            continue;
        std::size_t j = i + 1;
        std::string t;
        while (j < fuente.size() && fuente[j] != comilla && fuente[j] != '\n') {
            if (fuente[j] == '\\' && j + 1 < fuente.size()) t += fuente[j++];
            t += fuente[j++];
        }
        if (j >= fuente.size() || fuente[j] != comilla) continue;
        // What stands before, blanks and line breaks left out.
        std::size_t a = i;
        while (a > 0 && std::isspace(static_cast<unsigned char>(fuente[a - 1]))) --a;
        const std::size_t inicio = fuente.rfind('\n', i) == std::string::npos ? 0 : fuente.rfind('\n', i) + 1;
        r.push_back({desescapa(t), fuente.substr(a >= 20 ? a - 20 : 0, a >= 20 ? 20 : a), fuente.substr(j + 1, 4),
                     fuente.substr(inicio, fuente.find('\n', i) - inicio)});
        i = j;
    }
    return r;
}

bool terminaEn(const std::string& s, const std::string& fin) {
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// A literal the sources hand to the catalogue: "..."_tr, "..."_437, "..."_es, or
// the first argument of a lookup; a plural lookup's second literal follows its
// first.
bool abrePlural(const Literal& l) {
    return terminaEn(l.antes, "GUI_traduceN(") || terminaEn(l.antes, "GUI_traduceUtf8N(") ||
           terminaEn(l.antes, "t.plural(");
}
bool marcado(const Literal& l) {
    for (const char* sufijo : {"_tr", "_437", "_es"})
        if (l.despues.rfind(sufijo, 0) == 0) return true;
    for (const char* llamada : {"GUI_traduceUtf8(", "rechaza(", "dice(", "t.texto("})
        if (terminaEn(l.antes, llamada)) return true;
    return abrePlural(l);
}

// A C++ source without its comments (each a blank), strings and characters kept.
std::string sinComentarios(const std::string& f) {
    std::string r = f;
    char comilla = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (comilla) {
            if (r[i] == '\\') ++i;
            else if (r[i] == comilla || r[i] == '\n') comilla = 0;
        } else if (r[i] == '"' || r[i] == '\'') {
            comilla = r[i];
        } else if (r.compare(i, 2, "//") == 0) {
            while (i < r.size() && r[i] != '\n') r[i++] = ' ';
        } else if (r.compare(i, 2, "/*") == 0) {
            const std::size_t fin = std::min(r.find("*/", i + 2), r.size() - 2) + 2;
            for (; i < fin; ++i) r[i] = r[i] == '\n' ? '\n' : ' ';
            --i;
        }
    }
    return r;
}

bool esCifras(const std::string& t) {  // "640 x 480"
    const std::size_t x = t.find(" x ");
    return x != std::string::npos && t.find_first_not_of("0123456789 x") == std::string::npos;
}

// The help's adjacent pieces, which the program looks up as one text.
std::vector<std::string> piezasDeLaAyuda() {
    const std::string opciones = archivos::lee(fs::path(PRAC5_FUENTES) / "shell/opciones.cpp");
    const std::size_t desde = opciones.find("AYUDA =");
    if (desde == std::string::npos) return {};
    std::vector<std::string> piezas;
    for (const Literal& l : literales(opciones.substr(desde, opciones.find("\";", desde) + 1 - desde), '"'))
        piezas.push_back(l.texto);
    return piezas;
}
std::string ayuda() {
    std::string t;
    for (const std::string& p : piezasDeLaAyuda()) t += p;
    return t;
}

// Every text the sources mark for translation is in the catalogue, and every entry
// of the catalogue is a text of the sources (or of the desktop entry).
TEST(PoIngles, CadaTextoDeLasFuentesEstaYNadaSobra) {
    std::set<std::string> claves;
    for (const Entrada& e : entradas()) {
        claves.insert(e.es);
        if (!e.esPlural.empty()) claves.insert(e.esPlural);
    }
    std::set<std::string> usadas;
    auto usa = [&](const std::string& t) {
        usadas.insert(t);
        EXPECT_EQ(claves.count(t), 1u) << "falta en po/en.po: " << t;
    };
    for (const char* capa : {"gui", "canvas", "exercises", "shell", "geometry", "platform"})
        for (const auto& a : fs::directory_iterator(fs::path(PRAC5_FUENTES) / capa)) {
            const std::vector<Literal> ls = literales(sinComentarios(archivos::lee(a.path())), '"');
            for (std::size_t k = 0; k < ls.size(); ++k)
                if (!ls[k].texto.empty() && !esCifras(ls[k].texto) && (marcado(ls[k]) || (k > 0 && abrePlural(ls[k - 1]))))
                    usa(ls[k].texto);
        }
    // The web page's texts: tr('...'), and the link's faults, diceFallo('...').
    std::vector<fs::path> pagina{fs::path(PRAC5_FUENTES) / "web/index.html"};
    for (const auto& a : fs::directory_iterator(fs::path(PRAC5_FUENTES) / "web"))
        if (a.path().extension() == ".js") pagina.push_back(a.path());
    for (const fs::path& archivo : pagina)
        for (const Literal& l : literales(archivos::lee(archivo), '\''))
            if (terminaEn(l.antes, "tr(") || terminaEn(l.antes, "paginaTr(") || terminaEn(l.antes, "diceFallo("))
                usa(l.texto);
    // The page's controls are translated by their Spanish labels and hints, as written.
    for (const char* texto : {"Completa", "Captura", "Abrir…", "Dibujos", "Volver a empezar", "Copiar enlace",
                              "Pantalla completa", "Abrir un dibujo propio", "Dibujos: un toque escribe su nombre",
                              "Exacto: píxeles enteros · Ajustar: lo más grande posible",
                              "Salir de pantalla completa", "Teclado del programa", "Toda la imagen"})
        usa(texto);
    // The help is one text in adjacent pieces: whole, as the program looks it up.
    ASSERT_FALSE(ayuda().empty());
    usa(ayuda());
    std::ifstream d(fs::path(PRAC5_FUENTES) / "resources/escritorio/prac5.desktop");
    for (std::string l; std::getline(d, l);)
        if (l.find('=') != std::string::npos) usadas.insert(l.substr(l.find('=') + 1));
    for (const Entrada& e : entradas())
        EXPECT_TRUE(usadas.count(e.es)) << "po/en.po tiene un texto que nadie usa: " << e.es;
}

// Whether a literal reads as Spanish words: a letter of Spanish's own, or two words
// of letters with a blank between them.
bool pareceEspanol(const std::string& t) {
    for (const char* propia : {"á", "é", "í", "ó", "ú", "ñ", "Á", "É", "Í", "Ó", "Ú", "Ñ", "¿", "¡"})
        if (t.find(propia) != std::string::npos) return true;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != ' ') continue;
        const auto letras = [&](std::size_t desde, int paso) {
            int n = 0;
            for (std::size_t k = desde; k < t.size() && std::isalpha(static_cast<unsigned char>(t[k])); k += paso) ++n;
            return n;
        };
        if (i > 0 && letras(i - 1, -1) >= 2 && letras(i + 1, 1) >= 2) return true;
    }
    return false;
}

// No text the program shows or writes bypasses the catalogue: every literal of the
// sources that reads as Spanish words is handed to it (the help whole), but for
// a sheet's keyword, the one message said when no catalogue can be read, and the
// scripted platform of the toolkit's tests.
TEST(PoIngles, NingunTextoEspanolSeSaltaElCatalogo) {
    std::set<std::string> siempreEspanol{"visión", "polígono",
                                         "prac5: no se puede leer el catálogo %s: el programa sigue en español\n"};
    for (const std::string& p : piezasDeLaAyuda()) siempreEspanol.insert(p);
    const std::set<std::string> soloPruebas{"plataforma_guion.cpp", "guion.h"};
    for (const char* capa : {"gui", "canvas", "exercises", "shell", "geometry", "platform"})
        for (const auto& a : fs::directory_iterator(fs::path(PRAC5_FUENTES) / capa)) {
            const std::vector<Literal> ls = literales(sinComentarios(archivos::lee(a.path())), '"');
            for (std::size_t k = 0; k < ls.size(); ++k) {
                const Literal& l = ls[k];
                if (!pareceEspanol(l.texto) || marcado(l) || (k > 0 && abrePlural(ls[k - 1])) ||
                    siempreEspanol.count(l.texto) || soloPruebas.count(a.path().filename().string()) ||
                    l.linea.find("static_assert") != std::string::npos)
                    continue;
                ADD_FAILURE() << a.path().filename().string() << ": «" << l.texto << "» no pasa por el catálogo";
            }
        }
}

// ------------------------------------------------------------------ the language

struct CasoEntorno {
    const char *language, *lcAll, *lcMessages, *lang;
    bool alguna;
    const char* idiomas;
    const char* elegido;
};

TEST(IdiomaDelEntorno, ComoLoLeeGettext) {
    const CasoEntorno casos[] = {
        {nullptr, nullptr, nullptr, nullptr, false, "", "es"},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", true, "en", "en"},
        {nullptr, nullptr, nullptr, "es_ES.UTF-8", true, "es", "es"},
        {nullptr, nullptr, nullptr, "C.UTF-8", true, "", "es"},
        {"en", nullptr, nullptr, "C", true, "", "es"},  // LANGUAGE does not count in "C"
        {"fr:en_GB:es", nullptr, nullptr, "de_DE.UTF-8", true, "fr:en:es", "en"},
        {"es", "en_US.UTF-8", nullptr, nullptr, true, "es", "es"},
        {nullptr, "en_GB.UTF-8@euro", "es_ES", "es_ES", true, "en", "en"},
        {nullptr, nullptr, "en_IE", "es_ES", true, "en", "en"},
        {nullptr, nullptr, nullptr, "fr_FR", true, "fr", "es"},
        {"", nullptr, nullptr, "en_US", true, "en", "en"},
        {"en", nullptr, nullptr, nullptr, true, "en", "en"},
    };
    const char* const nombres[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> antes;
    for (const char* n : nombres)
        if (const char* v = std::getenv(n)) antes[n] = v;
    for (const CasoEntorno& c : casos) {
        const char* valores[] = {c.language, c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 4; ++i) {
            prueba::fijaEntorno(nombres[i], valores[i]);
        }
        std::string idiomas = "x";
        EXPECT_EQ(PLAT_idiomasDelEntorno(idiomas), c.alguna) << c.idiomas;
        EXPECT_EQ(idiomas, c.idiomas);
        EXPECT_STREQ(GUI_eligeIdioma(nullptr, idiomas), c.elegido) << c.idiomas;
        EXPECT_STREQ(GUI_eligeIdioma("es", idiomas), "es");
        EXPECT_STREQ(GUI_eligeIdioma("en", idiomas), "en");
    }
    for (const char* n : nombres) prueba::fijaEntorno(n, antes.count(n) ? antes[n].c_str() : nullptr);
}

// ------------------------------------------------------------------ English in its places

struct Modo {
    int w, h;
};
void PrintTo(const Modo& m, std::ostream* os) { *os << m.w << " x " << m.h; }

class InglesEnSuSitio : public prueba::SinPantalla, public ::testing::WithParamInterface<Modo> {
   protected:
    void SetUp() override {
        prueba::SinPantalla::SetUp();
        prueba::iniciaSinPantalla(GetParam().w, GetParam().h);
        prueba::usaPaletaTrabajo();
        ASSERT_TRUE(GUI_cargaCatalogo(CATALOGO.c_str()));
    }
    void TearDown() override {
        GUI_descargaCatalogo();
        prueba::SinPantalla::TearDown();
    }
    // Pixels of the screen outside r that are not the background.
    static int fuera(Recuadro r) {
        int n = 0;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) n += !dentro(r, x, y) && screen->line[y][x] != prueba::FONDO;
        return n;
    }
    // Black pixels within r: the ink of a text.
    static int tinta(Recuadro r) {
        int n = 0;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) n += screen->line[y][x] == prueba::indice(NEGRO);
        return n;
    }
};

// Every button of the program with its English label, at its place in the mode:
// the label stays on the button's face, two pixels off its bevel, and is drawn
// whole (with a font of blocks, 128 black pixels a character).
TEST_P(InglesEnSuSitio, LosBotonesLlevanSuEtiquetaEntera) {
    const int cx = SCREEN_W / 2, cy = SCREEN_H / 2;
    struct Boton {
        Recuadro r;
        const char* es;
    };
    const Boton botones[] = {
        {botonParte1(), "1ª Parte"_437},
        {botonParte2(), "2ª Parte"_437},
        {botonSalir(), "Salir"_437},
        {botonAutores(), "Autores"_437},
        {{cx - 32, cy + 90, cx + 32, cy + 110}, "Aceptar"_437},
        {{cx - 64, cy + 14, cx + 64, cy + 34}, "Sin Deformación"_437},
        {{cx - 64, cy + 42, cx + 64, cy + 62}, "Con Deformación"_437},
        {{cx - 40, cy, cx + 40, cy + 20}, "Vale"_437},
        {{cx - 72, cy, cx - 8, cy + 20}, "Sí"_437},
        {{cx + 8, cy, cx + 72, cy + 20}, "No"_437},
        {{cx + 64, cy + 90, cx + 136, cy + 110}, "Al azar"_437},  // the practice's forms
        {{cx - 32, cy + 90, cx + 32, cy + 110}, "Al azar"_437},
    };
    const Fuente bloques = prueba::fuenteBloques();
    for (const Boton& b : botones) {
        const char* en = GUI_traduce(b.es);
        SCOPED_TRACE(en);
        EXPECT_NE(en, b.es) << "sin traducir";
        clear_to_color(screen, prueba::FONDO);
        GUI_boton(b.r, 0, &bloques, en, screen);
        EXPECT_EQ(fuera(b.r), 0);
        const Recuadro cara{b.r.x1 + 2, b.r.y1 + 2, b.r.x2 - 2, b.r.y2 - 2};
        int letras = 0;
        for (const char* c = en; *c; ++c) letras += *c != ' ';
        EXPECT_EQ(tinta(cara), 128 * letras) << "cortada o sobre el bisel";
    }
}

// The texts of the boxes wrap inside the box's width and never leave it; the
// titles fit their bars.
TEST_P(InglesEnSuSitio, LasCajasEnvuelvenSuTextoDentro) {
    const int cx = SCREEN_W / 2, cy = SCREEN_H / 2;
    struct Caja {
        int w;
        const char *titulo, *texto;
    };
    const Caja cajas[] = {
        {200, "Datos Incorrectos"_437, "Las esquinas deben ser opuestas."_437},
        {200, "Error"_437, "No se encuentra el archivo."_437},
        {200, "Salir"_437, "¿Está seguro?"_437},
        {400, "Cargar"_437, "Introduce nombre de archivo:"_437},
        {319, "Recorte de segmento"_437, ""},
        {319, "Transformación de visión"_437, ""},
        {200, "Error"_437, "No se pudo activar el modo 1280 x 1024 x 8 bpp"_437},
    };
    const Fuente bloques = prueba::fuenteBloques();
    for (const Caja& c : cajas) {
        const char* titulo = GUI_traduce(c.titulo);
        const char* texto = *c.texto ? GUI_traduce(c.texto) : "";
        SCOPED_TRACE(titulo);
        clear_to_color(screen, prueba::FONDO);
        const int x = cx - c.w / 2, y = cy - 50;
        GUI_ventanaTexto(x, y, c.w, &bloques, titulo, texto, screen);
        int abajo = y;
        for (int yy = 0; yy < SCREEN_H; ++yy)
            if (screen->line[yy][x] != prueba::FONDO) abajo = yy;
        EXPECT_EQ(fuera({x, y, x + c.w, abajo}), 0);
        int letras = 0;
        for (const char* t : {titulo, texto})
            for (const char* p = t; *p; ++p) letras += *p != ' ';
        EXPECT_EQ(tinta({x, y, x + c.w, abajo}), 128 * letras) << "texto cortado";
    }
}

// The status line's texts are never cut: in the narrowest mode the room is 43
// characters, and the sheet's and the score's texts take the largest counts.
TEST_P(InglesEnSuSitio, LaLineaDeEstadoNoCortaNada) {
    char hoja[96];
    std::snprintf(hoja, sizeof hoja, "Ejercicio %zu de %zu: %s"_tr, std::size_t{99}, std::size_t{99},
                  "2ª Parte, sin deformar"_tr);
    char fin[96], uno[96];
    const auto terminada = [](std::size_t n) {
        return GUI_traduceN("Hoja terminada: %zu ejercicio."_437, "Hoja terminada: %zu ejercicios."_437, n);
    };
    std::snprintf(fin, sizeof fin, terminada(99), std::size_t{99});
    std::snprintf(uno, sizeof uno, terminada(1), std::size_t{1});
    EXPECT_STREQ(uno, "Sheet done: 1 exercise.");
    char puntos[96], siguiente[96];
    std::snprintf(puntos, sizeof puntos, "Aciertos: %d de %d"_tr, 99, 99);
    std::snprintf(siguiente, sizeof siguiente, "Aciertos: %d de %d · clic: siguiente"_tr, 99, 99);
    const std::string textos[] = {hoja, fin, uno, "Modo paso a paso."_tr, "2ª Parte, deformando"_tr,
                                  puntos, siguiente, "Modo práctica."_tr,
                                  GUI_traduce("Clic: siguiente · clic derecho: anterior"_437),
                                  GUI_traduce("Resultado del recorte."_437),
                                  GUI_traduce("Resultado de la transformación."_437)};
    const Fuente bloques = prueba::fuenteBloques();
    for (const std::string& t : textos) {
        SCOPED_TRACE(t);
        clear_to_color(screen, prueba::FONDO);
        dibujaLineaEstado(&bloques, t.c_str(), screen);
        int letras = 0;
        for (char c : t) letras += c != ' ';
        EXPECT_EQ(tinta({0, 0, SCREEN_W - 1, SCREEN_H - 1}), 128 * letras) << "cortado";
    }
}

INSTANTIATE_TEST_SUITE_P(CuatroModos, InglesEnSuSitio,
                         ::testing::Values(Modo{640, 480}, Modo{800, 600}, Modo{1024, 768},
                                           Modo{1280, 1024}),
                         [](const auto& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
