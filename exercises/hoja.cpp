// Exercise sheets: the reader of a sheet's text, and the sheet file with its
// drawings.
#include "exercises/hoja.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "exercises/ejercicio.h"
#include "geometry/poligono.h"
#include "exercises/numero.h"
#include "exercises/texto_hoja.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

using Palabras = std::vector<std::string>;

// Line ends need no test here, since lineasDe has already taken them off.
bool esBlanco(char c) { return c == ' ' || c == '\t'; }

// The words of a line, up to a word that starts with '#' (a comment).
Palabras palabrasDe(const std::string& linea) {
    Palabras p;
    std::size_t i = 0;
    // A '#' inside a word belongs to it: "a#1 # nota" gives the single word "a#1". There is no
    // quoting, so a word can't hold a space or a tab.
    while (i < linea.size()) {
        while (i < linea.size() && esBlanco(linea[i])) ++i;
        if (i == linea.size() || linea[i] == '#') break;
        std::size_t j = i;
        while (j < linea.size() && !esBlanco(linea[j])) ++j;
        p.push_back(linea.substr(i, j - i));
        i = j;
    }
    return p;
}

// A message in the run's language: the catalogue's text for `es`, formatted (the
// catalogue keeps only translations with their original's conversions).
std::string dice(const char* es, ...) {
    // The arguments go through "..." to a printf-style formatter, so a std::string must be passed
    // as its c_str(), and each `es` must have conversions that match its arguments.
    std::va_list a;
    va_start(a, es);
    std::string t = PLAT_formatea(GUI_traduceUtf8(es), a);
    va_end(a);
    return t;
}

}  // namespace

// The reader's whole fault state is `error`. The reading methods do nothing once it is set, so a
// caller can chain several reads and check once, and the first fault is the one reported.
bool LectorHoja::bien() const { return error.empty(); }

void LectorHoja::espera(const char* palabra) {
    if (!bien()) return;
    if (i == p.size())
        error = dice("falta «%s»", palabra);
    else if (p[i] != palabra)
        error = dice("se esperaba «%s» y pone «%s»", palabra, visible(p[i]).c_str());
    // The index moves on even after a fault and may end one past the last word; the other reads
    // test bien() before they use it.
    ++i;
}

// Returns 0.0 once there is a fault, so a zero means something only while bien() holds.
float LectorHoja::numero(const char* que) {
    if (!bien()) return 0.0f;
    if (i == p.size()) {
        error = dice("falta %s", GUI_traduceUtf8(que));
        return 0.0f;
    }
    float v = 0.0f;
    const std::string& w = p[i++];
    // Finite values give v - v == 0; an infinity gives NaN, which equals nothing, so the negated
    // comparison catches it without a range test.
    if (!numeroCompleto(w.c_str(), &v))
        error = dice("«%s» no es un número (%s)", visible(w).c_str(), GUI_traduceUtf8(que));
    else if (!(v - v == 0.0f))
        error = dice("«%s» es demasiado grande (%s)", visible(w).c_str(), GUI_traduceUtf8(que));
    return v;
}

std::string LectorHoja::palabraLibre(const char* que) {
    if (!bien()) return "";
    if (i == p.size()) {
        error = dice("falta %s", GUI_traduceUtf8(que));
        return "";
    }
    return p[i++];
}

// Unlike the reading methods, this replaces a fault already set. `es` needs one %s, for the word.
void LectorHoja::rechaza(const char* es, const std::string& palabra) { error = dice(es, visible(palabra).c_str()); }

// To be called after the last read: a word left over is a fault, as the 5 in "ventana 0 0 1 1 5".
void LectorHoja::fin() {
    if (bien() && i < p.size()) error = dice("sobra «%s» al final de la línea", visible(p[i]).c_str());
}

// All four targets are written even when a read fails, those after the fault with 0.0, so the
// caller must check bien() before using them.
void leeCuatroHoja(LectorHoja& l, const char* palabra, const char* const nombres[4], float* v[4]) {
    l.espera(palabra);
    for (int k = 0; k < 4; ++k) *v[k] = l.numero(nombres[k]);
}

namespace {

// Kept untranslated because numero looks them up when it builds a message. The order must match
// the pointers in leeVentanaHoja.
const char* const NOMBRES_VENTANA[4] = {"la x de la esquina 1"_es, "la y de la esquina 1"_es,
                                        "la x de la esquina 2"_es, "la y de la esquina 2"_es};

}  // namespace

// The form refuses a corner equal to its partner; the sheet does too.
void leeVentanaHoja(LectorHoja& l, Ventana& v) {
    float* c[4] = {&v.xMin, &v.yMin, &v.xMax, &v.yMax};
    leeCuatroHoja(l, "ventana", NOMBRES_VENTANA, c);
    // Without this return the comparison could hide the real fault: "ventana 0 5" leaves xMax at
    // 0.0, equal to xMin, and "same x" would replace the missing number's message.
    if (!l.bien()) return;
    // Only exact equality is refused; corners may come in either order, so xMin can be greater
    // than xMax.
    if (v.xMin == v.xMax)
        l.error = GUI_traduceUtf8("las esquinas de la ventana deben ser opuestas: tienen la misma x");
    else if (v.yMin == v.yMax)
        l.error = GUI_traduceUtf8("las esquinas de la ventana deben ser opuestas: tienen la misma y");
}

namespace {

// One line with its words: an exercise, or the fault.
// The keyword names the exercise, whose reader takes the rest of the line.
std::string leeEjercicio(const Palabras& p, const std::string& hoja, EjercicioHoja& e) {
    // Reading starts at word 1, since word 0 is the keyword looked up below. `p` must not be
    // empty; leeHoja skips lines without words.
    LectorHoja l{p, 1, ""};
    e.ejercicio = ejercicioDe(p[0]);
    if (!e.ejercicio) return dice("se esperaba «recorte» o «vision» y pone «%s»", visible(p[0]).c_str());
    e.ejercicio->leeHoja(l, hoja, e);
    l.fin();
    return l.error;
}

// `que` is a finished message and goes in as an argument, so a '%' quoted from the sheet is not
// taken for a conversion.
std::string enLinea(const std::string& hoja, int linea, const std::string& que) {
    return dice("hoja «%s», línea %d: %s", visible(hoja).c_str(), linea, que.c_str());
}

// A rejected sheet carries no exercises, not even those read before the fault.
LecturaHoja rechazo(std::string mensaje) { return {false, {}, std::move(mensaje)}; }

// The lines of a text, without their ends (LF, CR LF, or CR alone as an old Mac
// writes them); a UTF-8 byte order mark at the start is not part of the first.
std::vector<std::string> lineasDe(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t i = texto.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Empty lines are kept so that line numbers stay true: "a\r\n\r\nb" gives "a", "" and "b". A
    // line end that closes the text adds no empty line after it.
    while (i < texto.size()) {
        std::size_t j = texto.find_first_of("\r\n", i);
        if (j == std::string::npos) j = texto.size();
        lineas.push_back(texto.substr(i, j - i));
        i = j + (texto.compare(j, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lineas;
}

// What is wrong with a line's characters, or "".
std::string falloDeCaracteres(const std::string& linea) {
    const long n = caracteresUtf8(linea);
    if (n < 0)
        return GUI_traduceUtf8(
            "no es texto UTF-8 (¿está en Latin-1 o Windows-1252?): guarda la hoja con la codificación UTF-8");
    if (n > MAX_LINEA_HOJA) return dice("la línea tiene más de %d caracteres", MAX_LINEA_HOJA);
    // Words are later handed on as C strings, which a null would cut short: "1", a null and "x"
    // would read as the number 1.
    if (linea.find('\0') != std::string::npos) return GUI_traduceUtf8("la línea tiene un carácter nulo");
    return "";
}

const char* porQueNoAbre(FalloApertura f) {
    switch (f) {
        case FalloApertura::noExiste: return GUI_traduceUtf8("no existe");
        case FalloApertura::sinPermiso: return GUI_traduceUtf8("no hay permiso para leerla");
        case FalloApertura::noEsArchivo: return GUI_traduceUtf8("no es un archivo");
        default: return GUI_traduceUtf8("no se puede leer");
    }
}

}  // namespace

LecturaHoja leeHoja(const std::string& nombre, const std::string& texto) {
    LecturaHoja r{true, {}, ""};
    // Tested before the lines are split, as the per-line checks would blame a UTF-16 sheet's first
    // line for something else.
    if (pareceUtf16(texto))
        return rechazo(dice("la hoja «%s» no es texto UTF-8 sino UTF-16: guárdala con la codificación UTF-8",
                            visible(nombre).c_str()));
    const std::vector<std::string> lineas = lineasDe(texto);
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        const int linea = static_cast<int>(k) + 1;
        if (const std::string f = falloDeCaracteres(lineas[k]); !f.empty()) return rechazo(enLinea(nombre, linea, f));
        const Palabras p = palabrasDe(lineas[k]);
        if (p.empty()) continue;
        // Checked before the line is read, so one exercise too many gets this message even if its
        // line is faulty too.
        if (r.hoja.ejercicios.size() == static_cast<std::size_t>(MAX_EJERCICIOS_HOJA))
            return rechazo(enLinea(nombre, linea, dice("la hoja tiene más de %d ejercicios", MAX_EJERCICIOS_HOJA)));
        EjercicioHoja e{};
        // Kept for cargaHoja, which loads the drawings after the whole text is read and still has
        // to name the line.
        e.linea = linea;
        const std::string fallo = leeEjercicio(p, nombre, e);
        if (!fallo.empty()) return rechazo(enLinea(nombre, linea, fallo));
        r.hoja.ejercicios.push_back(std::move(e));
    }
    if (r.hoja.ejercicios.empty())
        return rechazo(dice("hoja «%s»: no tiene ningún ejercicio", visible(nombre).c_str()));
    return r;
}

namespace {

// The shortest "%g" that reads back as the same float.
std::string numeroDe(float v) {
    char t[32];
    // Nine significant digits tell any two floats apart, so the last try serves if the shorter
    // ones fail. 16777216 gives "1.67772e+07" with six digits, which reads back as 16777200, and
    // comes out right with eight.
    for (int p = 6; p <= 9; ++p) {
        std::snprintf(t, sizeof t, "%.*g", p, static_cast<double>(v));
        float r = 0.0f;
        if (numeroCompleto(t, &r) && r == v) break;
    }
    return t;
}

}  // namespace

std::string cuatroDeHoja(float a, float b, float c, float d) {
    return numeroDe(a) + " " + numeroDe(b) + " " + numeroDe(c) + " " + numeroDe(d);
}

// leeVentanaHoja reads this back, so the keyword stays untranslated and the order is x, y of one
// corner, then of the other.
std::string ventanaDeHoja(const Ventana& v) { return "ventana " + cuatroDeHoja(v.xMin, v.yMin, v.xMax, v.yMax); }

// `e.ejercicio` must be set: the exercise writes its own line, as it reads it in leeEjercicio.
std::string lineaDeHoja(const EjercicioHoja& e) { return e.ejercicio->escribeHoja(e); }

std::string motivoFallo(const CargaDibujo& c) {
    static constexpr Traductor CATALOGO{GUI_traduceUtf8, GUI_traduceUtf8N};
    return GEO_motivoFallo(c, &CATALOGO);
}

std::string motivoFalloPoligono(const CargaPoligono& c) {
    static constexpr Traductor CATALOGO{GUI_traduceUtf8, GUI_traduceUtf8N};
    return GEO_motivoFalloPoligono(c, &CATALOGO);
}

LecturaHoja cargaHoja(const std::string& nombre) {
    FalloApertura fallo = FalloApertura::ninguno;
    std::FILE* f = PLAT_abreRegular(nombre.c_str(), fallo);
    if (!f) return rechazo(dice("no se puede leer la hoja «%s»: %s", visible(nombre).c_str(), porQueNoAbre(fallo)));
    std::string texto;
    char bloque[4096];
    std::size_t n;
    // The size is tested after each read, so a huge file stops the loop once the text has passed
    // the limit, by one block at most; the check below then refuses it.
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0 &&
           texto.size() <= static_cast<std::size_t>(MAX_BYTES_HOJA))
        texto.append(bloque, n);
    // Must be asked before fclose, since fread returns 0 both at the end of the file and on an
    // error.
    const bool error = std::ferror(f) != 0;
    std::fclose(f);
    if (error) return rechazo(dice("no se puede leer la hoja «%s»", visible(nombre).c_str()));
    if (texto.size() > static_cast<std::size_t>(MAX_BYTES_HOJA))
        return rechazo(dice("la hoja «%s» es demasiado grande (más de 1 MiB)", visible(nombre).c_str()));
    LecturaHoja r = leeHoja(nombre, texto);
    if (!r.valida) return r;
    for (EjercicioHoja& e : r.hoja.ejercicios) {
        if (e.ruta.empty()) continue;  // no drawing
        // The loaded drawing stays in the exercise, and one that fails rejects the whole sheet.
        e.carga = GEO_cargaDibujoUtf8(e.ruta);
        // A polygon needs three points, which its own reason says.
        const CargaPoligono p = GEO_poligonoDe(e.carga);
        // The exercise is recognised by its address. A drawing with too few points for a polygon
        // is refused here only for that exercise.
        const bool poligono = e.ejercicio == &EJERCICIO_POLIGONO && p.pocosPuntos;
        if (e.carga.fallo != FalloCarga::ninguno || poligono)
            return rechazo(enLinea(nombre, e.linea,
                                   dice("el dibujo «%s» no se carga: %s", visible(e.dibujo).c_str(),
                                        poligono ? motivoFalloPoligono(p).c_str() : motivoFallo(e.carga).c_str())));
    }
    return r;
}
