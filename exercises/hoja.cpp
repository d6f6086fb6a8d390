// Exercise sheets: the reader of a sheet's text, and the sheet file with its
// drawings.
#include "exercises/hoja.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "exercises/formulario.h"
#include "exercises/texto_hoja.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

using Palabras = std::vector<std::string>;

bool esBlanco(char c) { return c == ' ' || c == '\t'; }

// The words of a line, up to a word that starts with '#' (a comment).
Palabras palabrasDe(const std::string& linea) {
    Palabras p;
    std::size_t i = 0;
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
    std::va_list a;
    va_start(a, es);
    std::string t = PLAT_formatea(GUI_traduceUtf8(es), a);
    va_end(a);
    return t;
}

// One line being read, word by word; the first fault is kept.
struct Lector {
    const Palabras& p;
    std::size_t i;
    std::string error;

    bool bien() const { return error.empty(); }
    // The next word must be `palabra`.
    void espera(const char* palabra) {
        if (!bien()) return;
        if (i == p.size())
            error = dice("falta «%s»", palabra);
        else if (p[i] != palabra)
            error = dice("se esperaba «%s» y pone «%s»", palabra, visible(p[i]).c_str());
        ++i;
    }
    // The next word is a number, the value `que` names.
    float numero(const char* que) {
        if (!bien()) return 0.0f;
        if (i == p.size()) {
            error = dice("falta %s", GUI_traduceUtf8(que));
            return 0.0f;
        }
        float v = 0.0f;
        const std::string& w = p[i++];
        if (!numeroCompleto(w.c_str(), &v))
            error = dice("«%s» no es un número (%s)", visible(w).c_str(), GUI_traduceUtf8(que));
        else if (!(v - v == 0.0f))
            error = dice("«%s» es demasiado grande (%s)", visible(w).c_str(), GUI_traduceUtf8(que));
        return v;
    }
    std::string palabra(const char* que) {
        if (!bien()) return "";
        if (i == p.size()) {
            error = dice("falta %s", GUI_traduceUtf8(que));
            return "";
        }
        return p[i++];
    }
    void fin() {
        if (bien() && i < p.size()) error = dice("sobra «%s» al final de la línea", visible(p[i]).c_str());
    }
};

// Four numbers after their word: two corners, two ends.
void cuatro(Lector& l, const char* palabra, const char* const nombres[4], float* v[4]) {
    l.espera(palabra);
    for (int k = 0; k < 4; ++k) *v[k] = l.numero(nombres[k]);
}

const char* const NOMBRES_VENTANA[4] = {"la x de la esquina 1"_es, "la y de la esquina 1"_es,
                                        "la x de la esquina 2"_es, "la y de la esquina 2"_es};
const char* const NOMBRES_SEGMENTO[4] = {"la x del extremo 1"_es, "la y del extremo 1"_es,
                                         "la x del extremo 2"_es, "la y del extremo 2"_es};

// The form refuses a corner equal to its partner; the sheet does too.
void ventanaDe(Lector& l, Ventana& v) {
    float* c[4] = {&v.xMin, &v.yMin, &v.xMax, &v.yMax};
    cuatro(l, "ventana", NOMBRES_VENTANA, c);
    if (!l.bien()) return;
    if (v.xMin == v.xMax)
        l.error = GUI_traduceUtf8("las esquinas de la ventana deben ser opuestas: tienen la misma x");
    else if (v.yMin == v.yMax)
        l.error = GUI_traduceUtf8("las esquinas de la ventana deben ser opuestas: tienen la misma y");
}

// The folder a drawing's relative name starts from: the sheet's own.
std::string carpetaDe(const std::string& nombre) {
    const std::size_t barra = nombre.find_last_of("/\\");
    return barra == std::string::npos ? "" : nombre.substr(0, barra + 1);
}

bool esAbsoluta(const std::string& r) {
    return (!r.empty() && (r[0] == '/' || r[0] == '\\')) || (r.size() > 1 && r[1] == ':');
}

void leeVision(Lector& l, const std::string& hoja, EjercicioHoja& e) {
    ventanaDe(l, e.ventana);
    l.espera("dibujo");
    e.dibujo = l.palabra("el nombre del dibujo"_es);
    e.ruta = esAbsoluta(e.dibujo) ? e.dibujo : carpetaDe(hoja) + e.dibujo;
    const std::string modo = l.palabra("«sin» o «con» (la deformación)"_es);
    if (l.bien() && modo != "sin" && modo != "con")
        l.error = dice("se esperaba «sin» o «con» y pone «%s»", visible(modo).c_str());
    e.modo = modo == "con" ? Deformacion::con : Deformacion::sin;
}

// One line with its words: an exercise, or the fault.
std::string leeEjercicio(const Palabras& p, const std::string& hoja, EjercicioHoja& e) {
    Lector l{p, 1, ""};
    if (p[0] == "recorte") {
        e.tipo = TipoEjercicio::recorte;
        ventanaDe(l, e.ventana);
        float* s[4] = {&e.segmento.x1, &e.segmento.y1, &e.segmento.x2, &e.segmento.y2};
        cuatro(l, "segmento", NOMBRES_SEGMENTO, s);
    } else if (p[0] == "vision" || p[0] == "visión") {
        e.tipo = TipoEjercicio::vision;
        leeVision(l, hoja, e);
    } else {
        return dice("se esperaba «recorte» o «vision» y pone «%s»", visible(p[0]).c_str());
    }
    l.fin();
    return l.error;
}

std::string enLinea(const std::string& hoja, int linea, const std::string& que) {
    return dice("hoja «%s», línea %d: %s", visible(hoja).c_str(), linea, que.c_str());
}

LecturaHoja rechazo(std::string mensaje) { return {false, {}, std::move(mensaje)}; }

// The lines of a text, without their ends (LF, CR LF, or CR alone as an old Mac
// writes them); a UTF-8 byte order mark at the start is not part of the first.
std::vector<std::string> lineasDe(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t i = texto.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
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
    if (pareceUtf16(texto))
        return rechazo(dice("la hoja «%s» no es texto UTF-8 sino UTF-16: guárdala con la codificación UTF-8",
                            visible(nombre).c_str()));
    const std::vector<std::string> lineas = lineasDe(texto);
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        const int linea = static_cast<int>(k) + 1;
        if (const std::string f = falloDeCaracteres(lineas[k]); !f.empty()) return rechazo(enLinea(nombre, linea, f));
        const Palabras p = palabrasDe(lineas[k]);
        if (p.empty()) continue;
        if (r.hoja.ejercicios.size() == static_cast<std::size_t>(MAX_EJERCICIOS_HOJA))
            return rechazo(enLinea(nombre, linea, dice("la hoja tiene más de %d ejercicios", MAX_EJERCICIOS_HOJA)));
        EjercicioHoja e{};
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
    for (int p = 6; p <= 9; ++p) {
        std::snprintf(t, sizeof t, "%.*g", p, static_cast<double>(v));
        float r = 0.0f;
        if (numeroCompleto(t, &r) && r == v) break;
    }
    return t;
}

std::string cuatroDe(float a, float b, float c, float d) {
    return numeroDe(a) + " " + numeroDe(b) + " " + numeroDe(c) + " " + numeroDe(d);
}

}  // namespace

std::string lineaDeHoja(const EjercicioHoja& e) {
    const Ventana& v = e.ventana;
    const std::string ventana = "ventana " + cuatroDe(v.xMin, v.yMin, v.xMax, v.yMax);
    if (e.tipo == TipoEjercicio::recorte) {
        const Segmento& s = e.segmento;
        return "recorte " + ventana + " segmento " + cuatroDe(s.x1, s.y1, s.x2, s.y2);
    }
    return "vision " + ventana + " dibujo " + e.dibujo + (e.modo == Deformacion::con ? " con" : " sin");
}

std::string motivoFallo(const CargaDibujo& c) {
    static constexpr Traductor CATALOGO{GUI_traduceUtf8, GUI_traduceUtf8N};
    return GEO_motivoFallo(c, &CATALOGO);
}

LecturaHoja cargaHoja(const std::string& nombre) {
    FalloApertura fallo = FalloApertura::ninguno;
    std::FILE* f = PLAT_abreRegular(nombre.c_str(), fallo);
    if (!f) return rechazo(dice("no se puede leer la hoja «%s»: %s", visible(nombre).c_str(), porQueNoAbre(fallo)));
    std::string texto;
    char bloque[4096];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0 &&
           texto.size() <= static_cast<std::size_t>(MAX_BYTES_HOJA))
        texto.append(bloque, n);
    const bool error = std::ferror(f) != 0;
    std::fclose(f);
    if (error) return rechazo(dice("no se puede leer la hoja «%s»", visible(nombre).c_str()));
    if (texto.size() > static_cast<std::size_t>(MAX_BYTES_HOJA))
        return rechazo(dice("la hoja «%s» es demasiado grande (más de 1 MiB)", visible(nombre).c_str()));
    LecturaHoja r = leeHoja(nombre, texto);
    if (!r.valida) return r;
    for (EjercicioHoja& e : r.hoja.ejercicios) {
        if (e.tipo != TipoEjercicio::vision) continue;
        e.carga = GEO_cargaDibujoUtf8(e.ruta);
        if (e.carga.fallo != FalloCarga::ninguno)
            return rechazo(enLinea(nombre, e.linea,
                                   dice("el dibujo «%s» no se carga: %s", visible(e.dibujo).c_str(),
                                        motivoFallo(e.carga).c_str())));
    }
    return r;
}
