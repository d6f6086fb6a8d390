// The results file: its lines written from a practice's tries, appended safely to
// the first file that holds this format, and read back cell by cell.
#include "exercises/resultados.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "exercises/pasos.h"
#include "gui/gui.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

bool vuelve(const char* t, double v) { return std::strtod(t, nullptr) == v; }
// A float is read back as a float. Read as a double, "0.1" would differ from 0.1f and the search
// would ask for digits nobody needs.
bool vuelve(const char* t, float v) { return std::strtof(t, nullptr) == v; }

// The shortest "%.Ne" of v that reads back as v, written out with a point and no
// exponent (a spreadsheet in any locale, and any reader, takes it as that number).
template <typename T>
std::string plano(T v, int maximo) {
    // Negative zero compares equal to zero, so it is written "0" as well.
    if (v == 0) return "0";
    // Infinity and NaN have no plain decimal form and leave the cell empty.
    if (!std::isfinite(v)) return "";
    char e[48];
    int p = 1;
    // Tries one significant digit, then two, and so on. If none reads back, p ends at the maximum,
    // 9 for a float or 17 for a double, which is enough for any value; the text is then written
    // again with that count.
    for (; p < maximo; ++p) {
        std::snprintf(e, sizeof e, "%.*e", p - 1, static_cast<double>(v));
        if (vuelve(e, v)) break;
    }
    std::snprintf(e, sizeof e, "%.*e", p - 1, static_cast<double>(v));
    const int exponente = std::atoi(std::strchr(e, 'e') + 1);
    // Digits after the first, less the exponent. 112.5 is 1.125e+02: p = 4, so 4 - 1 - 2 = 1
    // decimal. 1500000 is 1.5e+06: p = 2, which would give -5, so it takes none.
    const int decimales = std::max(0, p - 1 - exponente);
    // Wide enough for the extremes of a double: over 300 digits before the point, or some 340
    // decimals after it.
    char t[720];
    std::snprintf(t, sizeof t, "%.*f", decimales, static_cast<double>(v));
    return t;
}

// What a spreadsheet reads as the start of a formula.
bool empiezaFormula(const std::string& s) {
    return !s.empty() && std::string_view("=+-@\t\r").find(s[0]) != std::string_view::npos;
}

// The cells of one line, joined.
struct Linea {
    std::string texto;
    // Text is escaped and quoted as needed; a number goes in as it is, since the escaping would
    // put an apostrophe before a minus sign and turn it into text.
    void celda(const std::string& s) { pon(celdaTexto(s)); }
    void numero(const std::string& s) { pon(s); }
    void pon(const std::string& celda) {
        // The comma depends on there being text already, so the first cell of a line must not be
        // empty or the columns would shift.
        if (!texto.empty()) texto += ',';
        texto += celda;
    }
};

std::string utf8(const char* cp437) { return PLAT_utf8(cp437); }
std::string entero(int n) { return std::to_string(n); }

// A choice's code, or the point's, factor's or code's value, in the file's form.
std::string valorDe(const Pregunta& q, const Respuesta& r) {
    switch (q.tipo) {
        case TipoPregunta::codigo:
            return r.opcion < 0 ? "" : codigoBinario(r.opcion).t;
        case TipoPregunta::punto:
            // Both coordinates share one cell, separated by a space, so every kind of question
            // fills the same columns.
            return numeroPlano(r.x) + " " + numeroPlano(r.y);
        case TipoPregunta::factor:
        case TipoPregunta::razon:
        case TipoPregunta::cuenta:
            return numeroPlano(r.x);
        default:
            return codigoOpcion(q.tipo, r.opcion);
    }
}

// The right answer; for a choice, every option the question takes as right.
std::string correctaDe(const Pregunta& q) {
    if (q.numOpciones == 0) return valorDe(q, q.correcta);
    std::string r;
    for (int i = 0; i < q.numOpciones; ++i) {
        Respuesta o{};
        o.opcion = q.opciones[i].valor;
        // Each option is put to the same check that marks the answers, so the file lists exactly
        // what would have been accepted, joined with a bar.
        if (!acierta(q, o)) continue;
        if (!r.empty()) r += '|';
        r += codigoOpcion(q.tipo, o.opcion);
    }
    return r;
}

// The cells must follow the header's columns in order and number, because the reader rejects a
// line with any other count. A value that doesn't apply is written as an empty cell, never left
// out.
std::string lineaDe(const Practica& p, const Intento& it, const ContextoPractica& c, const char* fecha) {
    const Pregunta& q = p.preguntas[it.pregunta];
    const bool hoja = c.hojaTotal > 0;
    Linea l;
    l.celda(fecha);
    l.celda(c.alumno);
    l.celda(c.hoja);
    l.numero(hoja ? entero(c.hojaEjercicio) : "");
    l.numero(hoja ? entero(c.hojaTotal) : "");
    l.numero(c.conSemilla ? std::to_string(c.semilla) : "");
    l.celda(c.dibujo);
    l.celda(p.ejercicio);
    l.celda(p.datos);
    l.celda(codigoPregunta(q.tipo));
    l.celda(utf8(q.enunciado));
    l.numero(entero(it.numero));
    l.celda(utf8(textoRespuesta(q, it.dada).c_str()));
    const std::string valor = valorDe(q, it.dada);
    // These kinds hold a single number and are written raw. A point such as "-5 3" also starts
    // with a minus sign but isn't a number, so it goes through the text path.
    if (q.tipo == TipoPregunta::factor || q.tipo == TipoPregunta::razon || q.tipo == TipoPregunta::cuenta)
        l.numero(valor);
    else l.celda(valor);
    l.celda(correctaDe(q));
    l.celda(it.acierto ? "bien" : "mal");
    return l.texto + "\n";
}

// What a results file holds at its start.
enum class Contenido { ninguno, soloMarca, nuestro, otro, ilegible };

Contenido contenidoDe(const char* nombre, int& error) {
    const int hay = PLAT_existe(nombre);
    // errno is read at once, before another call can change it. This is the only path that reports
    // an error to the caller.
    if (hay < 0) error = errno;
    if (hay <= 0) return hay < 0 ? Contenido::ilegible : Contenido::ninguno;
    FalloApertura fallo;
    std::FILE* f = PLAT_abreRegular(nombre, fallo);
    // What cannot be read (a folder, a FIFO) is left to the append, which says why.
    if (!f) return Contenido::ilegible;
    // Only the start of the file is read, so the byte order mark and the whole header must fit in
    // this buffer.
    char inicio[512];
    const std::size_t n = std::fread(inicio, 1, sizeof inicio, f);
    std::fclose(f);
    std::string s(inicio, n);
    // An empty file is treated like one that doesn't exist: it still needs the mark and the
    // header.
    if (s.empty()) return Contenido::ninguno;
    const std::size_t bom = std::strlen(BOM_UTF8);
    if (s.compare(0, bom, BOM_UTF8) == 0) s.erase(0, bom);
    if (s.empty()) return Contenido::soloMarca;
    return s.compare(0, std::strlen(CABECERA_PRACTICA), CABECERA_PRACTICA) == 0 ? Contenido::nuestro
                                                                               : Contenido::otro;
}

// "practica.csv" and 2: "practica-2.csv".
std::string conNumero(const std::string& archivo, int n) {
    const std::size_t punto = archivo.rfind('.');
    const std::size_t barra = archivo.find_last_of("/\\");
    // A dot counts as an extension only after the last separator: "datos.v1/practica" becomes
    // "datos.v1/practica-2", with the folder's name untouched.
    const bool conExtension = punto != std::string::npos && (barra == std::string::npos || punto > barra);
    const std::string base = conExtension ? archivo.substr(0, punto) : archivo;
    return base + "-" + entero(n) + (conExtension ? archivo.substr(punto) : "");
}

// ------------------------------------------------------------------ reading

// The length of the well-formed UTF-8 character at i (no overlong form, no
// surrogate), 0 when there is none; and its code point.
int largoUtf8(const std::string& s, std::size_t i, char32_t& u) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    // The leading bits give the number of bytes that follow: 110 one, 1110 two, 11110 three. A
    // stray continuation byte, or one from 0xF8 up, gives -1.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) return 0;
    // The mask keeps the first byte's own bits: 0x1F, 0x0F or 0x07. For C3 B1 that leaves 3, and 3
    // << 6 | 0x31 = 0xF1, the letter ñ.
    u = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        u = (u << 6) | (c & 0x3F);
    }
    const char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
    // A value below the minimum for its length is an overlong form: C0 80 decodes to 0, which
    // needs only one byte.
    if (u < minimo[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
    return extra + 1;
}

// One RFC 4180 record from s at i (past its line end); false at an unclosed quote.
bool leeRegistro(const std::string& s, std::size_t& i, std::vector<std::string>& celdas, int& lineas) {
    // A record starts with one empty cell, so a blank line yields exactly that and the reader can
    // recognise it.
    celdas.assign(1, "");
    bool entreComillas = false;
    for (; i < s.size(); ++i) {
        const char ch = s[i];
        if (entreComillas) {
            // A doubled quote stands for one: this adds the first and steps over the second. It
            // must be tested before the closing quote, or the cell would end there.
            if (ch == '"' && i + 1 < s.size() && s[i + 1] == '"') celdas.back() += s[i++];
            else if (ch == '"') entreComillas = false;
            else celdas.back() += ch;
            // Line ends inside quotes count too, so later messages still name the right line of
            // the file.
            lineas += ch == '\n';
        } else if (ch == '"') {
            entreComillas = true;
        } else if (ch == ',') {
            celdas.emplace_back();
        } else if (ch == '\n') {
            ++i;
            ++lineas;
            break;
        } else if (ch != '\r' || i + 1 >= s.size() || s[i + 1] != '\n') {
            celdas.back() += ch;
        }
    }
    return !entreComillas;
}

// The apostrophe that kept a formula as text, taken off again.
std::string sinApostrofo(const std::string& c) {
    // The apostrophe goes only when a formula sign follows it, so a text such as 'hola keeps its
    // own.
    return c.size() > 1 && c[0] == '\'' && empiezaFormula(c.substr(1)) ? c.substr(1) : c;
}

LecturaResultados rechazo(const std::string& motivo) { return {false, motivo, {}}; }

std::string enLinea(int linea, const char* motivo) {
    return GUI_traduceUtf8("línea") + std::string(" ") + entero(linea) + ": " + motivo;
}

}  // namespace

bool esTextoUtf8(const std::string& s) {
    char32_t u;
    // The step n is set by the test in the body, so it is ready when the loop advances. Empty text
    // passes.
    for (std::size_t i = 0, n; i < s.size(); i += n)
        if ((n = largoUtf8(s, i, u)) == 0) return false;
    return true;
}

std::string escapaControl(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        char32_t u = 0;
        const int n = largoUtf8(s, i, u);
        // Covers the controls below 32, DEL, those from 0x80 to 0x9F, and bytes that form no
        // character. The length is tested first because u means nothing when it is 0.
        const bool control = n == 0 || u < 32 || (u >= 0x7F && u < 0xA0);
        if (!control) {
            r.append(s, i, n);
            i += n;
            continue;
        }
        // Writes each byte of the character apart, so U+0085 becomes \xc2\x85. An invalid byte has
        // length 0, and the minimum of 1 keeps the loop moving.
        for (int k = 0; k < std::max(n, 1); ++k, ++i) {
            char t[8];
            std::snprintf(t, sizeof t, "\\x%02x", static_cast<unsigned char>(s[i]));
            r += t;
        }
    }
    return r;
}

std::string numeroPlano(double v) {
    // A value that is a float is written as the float it is, with the fewest digits.
    if (static_cast<double>(static_cast<float>(v)) == v) return numeroPlano(static_cast<float>(v));
    return plano(v, 17);
}
std::string numeroPlano(float v) { return plano(v, 9); }

std::string celdaTexto(const std::string& utf8) {
    // The apostrophe goes on before the quoting, so it ends up inside the quotes: =A,B is written
    // as "'=A,B". The reader undoes the two in reverse order.
    const std::string s = empiezaFormula(utf8) ? "'" + utf8 : utf8;
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string r = "\"";
    for (char ch : s) {
        if (ch == '"') r += '"';
        r += ch;
    }
    return r + "\"";
}

std::string lineasPractica(const Practica& p, const ContextoPractica& c, const char* fecha) {
    std::string r;
    for (int i = 0; i < p.numIntentos; ++i) r += lineaDe(p, p.intentos[i], c, fecha);
    return r;
}

GuardadoPractica guardaPractica(const Practica& p, const ContextoPractica& c, const char* archivo,
                                const char* fecha) {
    GuardadoPractica g{0, archivo, false};
    const std::string lineas = lineasPractica(p, c, fecha);
    // With no tries there is nothing to write: no file is opened or created, and the error stays
    // 0.
    if (lineas.empty()) return g;
    for (int n = 1; n <= MAX_ARCHIVOS_PRACTICA; ++n) {
        g.archivo = n == 1 ? std::string(archivo) : conNumero(archivo, n);
        int error = 0;
        const Contenido hay = contenidoDe(g.archivo.c_str(), error);
        // A file with other contents is left untouched and the next numbered name is tried. The
        // flag stays set, so the caller can tell that the given name was passed over.
        if (hay == Contenido::otro) {
            g.otroArchivo = true;
            continue;
        }
        if (error) {
            g.error = error;
            return g;
        }
        // The heading goes in the same append as the lines, and only the part still lacking: mark
        // and header for a new or empty file, the header after a lone mark, nothing otherwise.
        const std::string texto = (hay == Contenido::ninguno     ? std::string(BOM_UTF8) + CABECERA_PRACTICA
                                   : hay == Contenido::soloMarca ? std::string(CABECERA_PRACTICA)
                                                                 : std::string()) +
                                  lineas;
        g.error = PLAT_anadeArchivo(g.archivo.c_str(), texto.data(), texto.size());
        return g;
    }
    // Reached only when every name tried holds something else.
    g.error = EEXIST;
    return g;
}

std::string fechaHoraActual() {
    const std::time_t ahora = std::time(nullptr);
    const std::tm* local = std::localtime(&ahora);  // one thread: its buffer is ours
    char t[32] = "";
    if (local) std::strftime(t, sizeof t, "%Y-%m-%d %H:%M:%S", local);
    return t;
}

// Reads all or nothing: the first bad record rejects the whole text, and the rows read before it
// are not returned.
LecturaResultados leeResultados(const std::string& texto) {
    if (!esTextoUtf8(texto)) return rechazo(GUI_traduceUtf8("no es texto UTF-8"));
    const std::size_t bom = std::strlen(BOM_UTF8);
    std::size_t i = texto.compare(0, bom, BOM_UTF8) == 0 ? bom : 0;
    int linea = 1;
    std::vector<std::string> celdas;
    leeRegistro(texto, i, celdas, linea);
    std::string cabecera;
    // The cells are joined again without their quotes, so a header that another program saved
    // quoted, or with CRLF line ends, still matches.
    for (const std::string& c : celdas) cabecera += (cabecera.empty() ? "" : ",") + c;
    if (cabecera + "\n" != CABECERA_PRACTICA)
        return rechazo(cabecera.rfind("fecha,ejercicio,", 0) == 0
                           ? GUI_traduceUtf8("es del formato antiguo de practica.csv")
                           : GUI_traduceUtf8("no empieza con la cabecera de practica.csv"));
    LecturaResultados r{true, "", {}};
    while (i < texto.size()) {
        // A quoted cell may span several lines, so the message uses the line where the record
        // began.
        const int inicio = linea;
        if (!leeRegistro(texto, i, celdas, linea)) return rechazo(enLinea(inicio, GUI_traduceUtf8("comillas sin cerrar")));
        if (celdas.size() == 1 && celdas[0].empty()) continue;  // a blank line
        if (celdas.size() != NUM_COLUMNAS_PRACTICA)
            return rechazo(enLinea(inicio, GUI_traduceUtf8("no tiene las columnas de la cabecera")));
        for (std::string& c : celdas) c = sinApostrofo(c);
        r.filas.push_back(celdas);
    }
    return r;
}
