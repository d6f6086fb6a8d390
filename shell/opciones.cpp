#include "shell/opciones.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "exercises/resultados.h"
#include "exercises/resumen.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

const char* const AYUDA =
    "Uso: prac5 [opciones]\n"
    "Práctica 5 de ZOLT: recorte de segmentos y transformación de visión.\n"
    "\n"
    "Opciones:\n"
    "  --escala N           amplía la imagen N veces (N de 1 a 8); por omisión, lo\n"
    "                       más que quepa en el escritorio\n"
    "  --pantalla-completa  empieza a pantalla completa (F11 o Alt+Intro la quitan)\n"
    "  --pasos              muestra paso a paso el recorte y la transformación\n"
    "  --practica           como --pasos, pero pregunta cada paso antes de mostrarlo;\n"
    "                       las respuestas se añaden a practica.csv\n"
    "  --semilla N          en la práctica, los casos al azar salen siempre los\n"
    "                       mismos para el mismo N (de 0 a 4294967295)\n"
    "  --alumno NOMBRE      en la práctica, el nombre del alumno (no se pregunta)\n"
    "  --algoritmo A        el algoritmo de la 1ª Parte: cohen-sutherland (por\n"
    "                       omisión), liang-barsky, o ambos y su comparación\n"
    "  --poligonos          añade al menú recortar polígonos (Sutherland-Hodgman)\n"
    "  --hoja ARCHIVO       propone los ejercicios de una hoja, uno por línea:\n"
    "                       recorte ventana X1 Y1 X2 Y2 segmento X1 Y1 X2 Y2\n"
    "                         [algoritmo A]\n"
    "                       vision ventana X1 Y1 X2 Y2 dibujo ARCHIVO sin|con\n"
    "                       poligono ventana X1 Y1 X2 Y2 dibujo ARCHIVO\n"
    "  --caso ARCHIVO       como --hoja, pero una hoja que no vale solo se avisa\n"
    "  --idioma es|en       idioma del programa (por omisión, el del sistema)\n"
    "  --resumen ARCHIVO... resume los practica.csv de una clase: una tabla CSV en\n"
    "                       la salida estándar y un gráfico de barras en PNG\n"
    "  --resumen-png F      el archivo del gráfico (por omisión, resumen.png)\n"
    "  --help               muestra esta ayuda y termina\n"
    "  --version            muestra la versión y termina\n";

// Started without a terminal (from the desktop), a message that ends the program
// before its window opens is also shown in a box: nothing else would show it.
void avisaTambienSinTerminal(const std::string& utf8) { PLAT_avisaError(utf8.c_str()); }

int rechaza(const char* motivo, const char* valor) {
    const std::string linea = std::string("prac5: ") + GUI_traduceUtf8(motivo) + ": «" + valor + "»";
    std::fprintf(stderr, "%s\n", linea.c_str());
    std::fprintf(stderr, "%s\n", GUI_traduceUtf8("Prueba «prac5 --help» para ver las opciones."));
    std::fflush(stderr);
    avisaTambienSinTerminal(linea);
    return SALIDA_USO;
}

// The English catalogue: from the working folder (a catalogue of the user's own
// there comes first), else beside the program, else in the data folder of an
// installation (the program in libexec/prac5, its data in share/prac5).
bool cargaCatalogoIngles() {
    if (GUI_cargaCatalogo(CATALOGO_INGLES)) return true;
    const std::string programa = PLAT_carpetaDelPrograma();
    if (programa.empty()) return false;
    for (const char* donde : {"", "../../share/prac5/"})
        if (GUI_cargaCatalogo((programa + donde + CATALOGO_INGLES).c_str())) return true;
    return false;
}

// A whole number from 1 to ESCALA_MAXIMA, nothing else around it.
bool leeEscala(const char* texto, int* escala) {
    if (!texto || *texto < '0' || *texto > '9') return false;
    errno = 0;
    char* fin = nullptr;
    long n = std::strtol(texto, &fin, 10);
    if (errno != 0 || *fin != '\0' || n < 1 || n > ESCALA_MAXIMA) return false;
    *escala = static_cast<int>(n);
    return true;
}

// A whole number from 0 to 2^32 - 1, nothing else around it.
bool leeSemilla(const char* texto, unsigned* semilla) {
    if (!texto || *texto < '0' || *texto > '9') return false;
    errno = 0;
    char* fin = nullptr;
    const unsigned long long n = std::strtoull(texto, &fin, 10);
    if (errno != 0 || *fin != '\0' || n > 0xFFFFFFFFull) return false;
    *semilla = static_cast<unsigned>(n);
    return true;
}

// The help or the version on standard output. A text that cannot be written (a
// full disk, a closed output) is a failure, not a silent success.
int escribe(const char* texto) {
    if (std::fputs(texto, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    const int e = errno;
    std::fprintf(stderr, GUI_traduceUtf8("prac5: no se puede escribir en la salida estándar: %s\n"),
                 e == ENOSPC ? GUI_traduceUtf8("no queda espacio")
                 : e == EBADF ? GUI_traduceUtf8("está cerrada")
                 : e == EPIPE ? GUI_traduceUtf8("nadie la lee")
                              : std::strerror(e));
    return SALIDA_ESCRITURA;
}

// The argument is the option, alone or with "=VALOR".
bool esOpcion(const char* a, const char* opcion) {
    const std::size_t n = std::strlen(opcion);
    return std::strncmp(a, opcion, n) == 0 && (a[n] == 0 || a[n] == '=');
}

// Every option that takes a value reads it here, given as "--opcion VALOR" or
// "--opcion=VALOR": true when argv[i] is the option, with its value in valor (null
// when missing: the option last; it may be empty, or look like an option: the
// caller judges it) and i left on the value's argument.
bool valorDe(const char* opcion, int argc, const char* const* argv, int& i, const char*& valor) {
    const char* a = argv[i];
    if (!esOpcion(a, opcion)) return false;
    const std::size_t n = std::strlen(opcion);
    if (a[n] == '=') valor = a + n + 1;
    else valor = i + 1 < argc ? argv[++i] : nullptr;
    return true;
}

// The language comes first, so that the help and every message are in it: the
// last --idioma given, else the user's.
int leeIdioma(int argc, const char* const* argv, Opciones* o) {
    const char* forzado = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!valorDe("--idioma", argc, argv, i, forzado)) continue;
        if (!forzado) return rechaza("falta el valor de --idioma (es o en)", a);
        if (std::strcmp(forzado, "es") != 0 && std::strcmp(forzado, "en") != 0)
            return rechaza("el idioma debe ser «es» o «en»", forzado);
    }
    o->idioma = GUI_eligeIdioma(forzado, PLAT_idiomasDelUsuario());
    // Where the program is installed on Windows, its working folder (with the
    // catalogue) is only chosen later: the start-up tries again (cargaIdioma).
    if (std::strcmp(o->idioma, "en") == 0) cargaCatalogoIngles();
    return -1;
}

// A name for the results file: UTF-8 text without control characters, that fits
// its field.
bool nombreValido(const char* nombre) {
    for (const char* c = nombre; *c; ++c)
        if (static_cast<unsigned char>(*c) < 32 || *c == 127) return false;
    return std::strlen(nombre) <= static_cast<std::size_t>(MAX_ALUMNO) && esTextoUtf8(nombre);
}

// --resumen FILE...: from the first of --resumen and --resumen-png on, every
// argument is a file, but --resumen-png F (and --idioma, read before).
int resumen(int desde, int argc, const char* const* argv) {
    std::vector<std::string> archivos;
    const char* png = ARCHIVO_RESUMEN_PNG;
    for (int i = desde; i < argc; ++i) {
        const char* a = argv[i];
        const char* valor = nullptr;
        if (std::strcmp(a, "--resumen") == 0) continue;
        // "--resumen=F" is a file too ("--resumen F" reads F as any other file).
        if (valorDe("--resumen", argc, argv, i, valor)) {
            archivos.emplace_back(valor);
        } else if (valorDe("--resumen-png", argc, argv, i, png)) {
            if (!png || !*png) return rechaza("falta el archivo de --resumen-png", a);
        } else if (valorDe("--idioma", argc, argv, i, valor)) {
            // read before the others
        } else {
            archivos.emplace_back(a);
        }
    }
    if (archivos.empty()) return rechaza("faltan los archivos de --resumen", argv[desde]);
    return ejecutaResumen(archivos, png);
}

// A bad sheet ends the program; a bad case (a link's) is only said.
int leeHojaDe(const char* archivo, bool esCaso, Opciones* o) {
    const LecturaHoja h = cargaHoja(archivo);
    if (!h.valida) {
        std::fprintf(stderr, "prac5: %s\n", h.mensaje.c_str());
        std::fflush(stderr);
        if (esCaso) return -1;
        avisaTambienSinTerminal("prac5: " + h.mensaje);
        return SALIDA_USO;
    }
    o->hoja = h.hoja;
    return -1;
}

}  // namespace

bool cargaIdioma(const char* idioma) {
    if (std::strcmp(idioma, "en") != 0 || GUI_entradasCatalogo() > 0) return false;
    if (cargaCatalogoIngles()) return true;
    std::fprintf(stderr, "prac5: no se puede leer el catálogo %s: el programa sigue en español\n",
                 CATALOGO_INGLES);
    return false;
}

int leeOpciones(int argc, const char* const* argv, Opciones* o) {
    *o = Opciones{};
    // The launcher has written its message on standard error already; started from
    // the desktop, the message box is the only place the user sees it.
    if (const char* aviso = std::getenv("PRAC5_FALLO_LANZADOR")) {
        PLAT_avisaError(aviso);
        return SALIDA_AVISO;
    }
    if (const int r = leeIdioma(argc, argv, o); r >= 0) return r;
    const char* hoja = nullptr;
    bool esCaso = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* valor = nullptr;  // the value of an option that takes one
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0)
            return escribe(GUI_traduceUtf8(AYUDA));
        if (std::strcmp(a, "--version") == 0) return escribe("prac5 " PRAC5_VERSION "\n");
        if (std::strcmp(a, "--pantalla-completa") == 0) {
            o->pantallaCompleta = true;
        } else if (std::strcmp(a, "--pasos") == 0) {
            o->pasos = true;
        } else if (std::strcmp(a, "--practica") == 0) {
            o->practica = true;
        } else if (std::strcmp(a, "--poligonos") == 0) {
            o->poligonos = true;
        } else if (esOpcion(a, "--resumen") || esOpcion(a, "--resumen-png")) {
            return resumen(i, argc, argv);
        } else if (valorDe("--alumno", argc, argv, i, o->alumno)) {
            if (!o->alumno) return rechaza("falta el nombre de --alumno", a);
            if (!nombreValido(o->alumno))
                return rechaza("el nombre debe ser texto UTF-8 sin caracteres de control, de 63 bytes como mucho",
                               escapaControl(o->alumno).c_str());
        } else if (valorDe("--semilla", argc, argv, i, valor)) {
            if (!valor) return rechaza("falta el valor de --semilla", a);
            if (!leeSemilla(valor, &o->semilla))
                return rechaza("la semilla debe ser un número entero de 0 a 4294967295", valor);
            o->conSemilla = true;
        } else if (valorDe("--algoritmo", argc, argv, i, valor)) {
            if (!valor) return rechaza("falta el valor de --algoritmo (cohen-sutherland, liang-barsky o ambos)", a);
            if (!algoritmoDe(valor, o->algoritmo))
                return rechaza("el algoritmo debe ser «cohen-sutherland», «liang-barsky» o «ambos»", valor);
        } else if (valorDe("--escala", argc, argv, i, valor)) {
            if (!valor) return rechaza("falta el valor de --escala (de 1 a 8)", a);
            if (!leeEscala(valor, &o->escala)) return rechaza("la escala debe ser un número entero de 1 a 8", valor);
        } else if (valorDe("--idioma", argc, argv, i, valor)) {
            // read before the others
        } else if (valorDe("--hoja", argc, argv, i, hoja)) {
            esCaso = false;
            if (!hoja || !*hoja) return rechaza("falta el archivo de --hoja", a);
        } else if (valorDe("--caso", argc, argv, i, hoja)) {
            esCaso = true;
            if (!hoja || !*hoja) return rechaza("falta el archivo de --caso", a);
        } else {
            return rechaza("opción desconocida", a);
        }
    }
    // A link's case (--caso) comes in a file the page names itself: no sheet of the
    // teacher's to name in the results.
    if (hoja && !esCaso) o->archivoHoja = hoja;
    return hoja ? leeHojaDe(hoja, esCaso, o) : -1;
}
