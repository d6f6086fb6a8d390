// Exercise sheets: the reader of a sheet's text, and the sheet file with its
// drawings.
#include "exercises/hoja.h"

#include <cstdio>
#include <utility>

#include "exercises/formulario.h"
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

std::string entre(const std::string& s) { return "«" + s + "»"; }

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
            error = std::string("falta ") + entre(palabra);
        else if (p[i] != palabra)
            error = std::string("se esperaba ") + entre(palabra) + " y pone " + entre(p[i]);
        ++i;
    }
    // The next word is a number, the value `que` names.
    float numero(const char* que) {
        if (!bien()) return 0.0f;
        if (i == p.size()) {
            error = std::string("falta ") + que;
            return 0.0f;
        }
        float v = 0.0f;
        const std::string& w = p[i++];
        if (!numeroCompleto(w.c_str(), &v))
            error = entre(w) + " no es un número (" + que + ")";
        else if (!(v - v == 0.0f))
            error = entre(w) + " es demasiado grande (" + que + ")";
        return v;
    }
    std::string palabra(const char* que) {
        if (!bien()) return "";
        if (i == p.size()) {
            error = std::string("falta ") + que;
            return "";
        }
        return p[i++];
    }
    void fin() {
        if (bien() && i < p.size()) error = "sobra " + entre(p[i]) + " al final de la línea";
    }
};

// Four numbers after their word: two corners, two ends.
void cuatro(Lector& l, const char* palabra, const char* const nombres[4], float* v[4]) {
    l.espera(palabra);
    for (int k = 0; k < 4; ++k) *v[k] = l.numero(nombres[k]);
}

const char* const NOMBRES_VENTANA[4] = {"la x de la esquina 1", "la y de la esquina 1",
                                        "la x de la esquina 2", "la y de la esquina 2"};
const char* const NOMBRES_SEGMENTO[4] = {"la x del extremo 1", "la y del extremo 1",
                                         "la x del extremo 2", "la y del extremo 2"};

// The form refuses a corner equal to its partner; the sheet does too.
void ventanaDe(Lector& l, Ventana& v) {
    float* c[4] = {&v.xMin, &v.yMin, &v.xMax, &v.yMax};
    cuatro(l, "ventana", NOMBRES_VENTANA, c);
    if (!l.bien()) return;
    if (v.xMin == v.xMax)
        l.error = "las esquinas de la ventana deben ser opuestas: tienen la misma x";
    else if (v.yMin == v.yMax)
        l.error = "las esquinas de la ventana deben ser opuestas: tienen la misma y";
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
    e.dibujo = l.palabra("el nombre del dibujo");
    e.ruta = esAbsoluta(e.dibujo) ? e.dibujo : carpetaDe(hoja) + e.dibujo;
    const std::string modo = l.palabra("«sin» o «con» (la deformación)");
    if (l.bien() && modo != "sin" && modo != "con")
        l.error = "se esperaba «sin» o «con» y pone " + entre(modo);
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
        return "se esperaba «recorte» o «vision» y pone " + entre(p[0]);
    }
    l.fin();
    return l.error;
}

std::string enLinea(const std::string& hoja, int linea, const std::string& que) {
    return "hoja " + entre(hoja) + ", línea " + std::to_string(linea) + ": " + que;
}

LecturaHoja rechazo(std::string mensaje) { return {false, {}, std::move(mensaje)}; }

// The lines of a text, without their ends (LF or CR LF); a UTF-8 byte order mark
// at the start is not part of the first.
std::vector<std::string> lineasDe(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t i = texto.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < texto.size()) {
        std::size_t j = texto.find('\n', i);
        if (j == std::string::npos) j = texto.size();
        std::string l = texto.substr(i, j - i);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back(std::move(l));
        i = j + 1;
    }
    return lineas;
}

const char* porQueNoAbre(FalloApertura f) {
    switch (f) {
        case FalloApertura::noExiste: return "no existe";
        case FalloApertura::sinPermiso: return "no hay permiso para leerla";
        case FalloApertura::noEsArchivo: return "no es un archivo";
        default: return "no se puede leer";
    }
}

}  // namespace

LecturaHoja leeHoja(const std::string& nombre, const std::string& texto) {
    LecturaHoja r{true, {}, ""};
    const std::vector<std::string> lineas = lineasDe(texto);
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        const int linea = static_cast<int>(k) + 1;
        if (lineas[k].size() > static_cast<std::size_t>(MAX_LINEA_HOJA))
            return rechazo(enLinea(nombre, linea,
                                   "la línea tiene más de " + std::to_string(MAX_LINEA_HOJA) +
                                       " caracteres"));
        if (lineas[k].find('\0') != std::string::npos)
            return rechazo(enLinea(nombre, linea, "la línea tiene un carácter nulo"));
        const Palabras p = palabrasDe(lineas[k]);
        if (p.empty()) continue;
        if (r.hoja.ejercicios.size() == static_cast<std::size_t>(MAX_EJERCICIOS_HOJA))
            return rechazo(enLinea(nombre, linea,
                                   "la hoja tiene más de " + std::to_string(MAX_EJERCICIOS_HOJA) +
                                       " ejercicios"));
        EjercicioHoja e{};
        e.linea = linea;
        const std::string fallo = leeEjercicio(p, nombre, e);
        if (!fallo.empty()) return rechazo(enLinea(nombre, linea, fallo));
        r.hoja.ejercicios.push_back(std::move(e));
    }
    if (r.hoja.ejercicios.empty())
        return rechazo("hoja " + entre(nombre) + ": no tiene ningún ejercicio");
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

LecturaHoja cargaHoja(const std::string& nombre) {
    FalloApertura fallo = FalloApertura::ninguno;
    std::FILE* f = PLAT_abreRegular(nombre.c_str(), fallo);
    if (!f) return rechazo("no se puede leer la hoja " + entre(nombre) + ": " + porQueNoAbre(fallo));
    std::string texto;
    char bloque[4096];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0 &&
           texto.size() <= static_cast<std::size_t>(MAX_BYTES_HOJA))
        texto.append(bloque, n);
    const bool error = std::ferror(f) != 0;
    std::fclose(f);
    if (error) return rechazo("no se puede leer la hoja " + entre(nombre));
    if (texto.size() > static_cast<std::size_t>(MAX_BYTES_HOJA))
        return rechazo("la hoja " + entre(nombre) + " es demasiado grande (más de 1 MiB)");
    LecturaHoja r = leeHoja(nombre, texto);
    if (!r.valida) return r;
    for (EjercicioHoja& e : r.hoja.ejercicios) {
        if (e.tipo != TipoEjercicio::vision) continue;
        e.carga = GEO_cargaDibujoUtf8(e.ruta);
        if (e.carga.fallo != FalloCarga::ninguno)
            return rechazo(enLinea(nombre, e.linea,
                                   "el dibujo " + entre(e.dibujo) + " no se carga: " +
                                       GEO_motivoFallo(e.carga)));
    }
    return r;
}
