// Test driver for the toolkit's end-to-end tests and the measurements: brings the
// runtime up as the program does (8-bit, 640 x 480, the program's font, the working
// palette), draws a known background and runs the one screen named by argv[1],
// printing its result on standard output. Not part of the shipped program.
//
// Output lines: "listo" once the background is on the screen (a toolkit screen then
// opens at the next key), then the result ("respuesta 1", "cadena 3 61f162", "modo 800 x 600"...).
// After the result the driver stays up (the screen can be inspected) until the test
// ends it with left Control + left Shift + Esc or kills it.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>
#include <algorithm>

#include "gui/gui.h"
#include "platform/plataforma.h"

namespace {

constexpr int ANCHO = 640;
constexpr int ALTO = 480;
constexpr int LADO_FRANJA = 16;
constexpr int SIN_MODO = 3;  // no screen of that name in this driver

Fuente fuente;
ContextoGui contexto;  // the toolkit's, for the whole run

void di(const std::string& linea) {
    std::printf("%s\n", linea.c_str());
    std::fflush(stdout);
}

long long ahoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Squares of the toolkit's colours, so that what a box covers is easy to check.
void fondo() {
    const ColorRGB colores[] = {ROJO, VERDE, GRIS_OSCURO, BLANCO, GRIS_MEDIO, NEGRO, GRIS_CLARO};
    const int n = sizeof colores / sizeof colores[0];
    for (int y = 0; y < SCREEN_H; y += LADO_FRANJA)
        for (int x = 0; x < SCREEN_W; x += LADO_FRANJA)
            rectfill(screen, x, y, x + LADO_FRANJA - 1, y + LADO_FRANJA - 1,
                     GUI_color(colores[(x / LADO_FRANJA + 2 * (y / LADO_FRANJA)) % n]));
}

void arranca(int escala) {
    PLAT_fijaPresentacion(escala, false);
    GUI_inicializa(contexto);
    srandom(static_cast<unsigned>(std::time(nullptr)));
    set_color_depth(8);
    if (PLAT_modoGrafico(ANCHO, ALTO) != 0) {
        di("sin modo grafico");
        std::exit(SALIDA_SIN_MODO);
    }
    GUI_cargaFuente("MAC_OS.fnt", &fuente);
    PALETTE paleta;
    GUI_paletaTrabajo(paleta);
    set_palette(paleta);
    fondo();
}

// The toolkit screens open on a key, so that the test can look at the screen (and
// line up the pointer) before they cover it.
void listoYEspera() {
    di("listo");
    GUI_leeTecla();
}

[[noreturn]] void quedaEsperando() {
    for (;;) PLAT_espera();
}

std::string hex(const Cadena& c) {
    std::string s;
    char b[3];
    for (int i = 0; i < c.longitud; ++i) {
        std::snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(c.texto[i]));
        s += b;
    }
    return s;
}

void diCadena(const Cadena& c) { di("cadena " + std::to_string(c.longitud) + " " + hex(c)); }

// ------------------------------------------------------------------ measurements

// Prints the monotonic time at which PLAT_botones first reports each press.
void latencia(int veces) {
    di("listo");
    for (int i = 0; i < veces; ++i) {
        while (PLAT_botones()) PLAT_espera();
        while (!PLAT_botones()) PLAT_espera();
        di("pulsacion " + std::to_string(ahoraNs()));
    }
}

// Times 120 retrace waits: mean, median, minimum and maximum interval in ns.
void retrazo() {
    constexpr int VECES = 120;
    std::vector<long long> t;
    PLAT_retrazo();
    long long antes = ahoraNs();
    for (int i = 0; i < VECES; ++i) {
        PLAT_retrazo();
        long long ahora = ahoraNs();
        t.push_back(ahora - antes);
        antes = ahora;
    }
    long long suma = 0;
    for (long long v : t) suma += v;
    std::sort(t.begin(), t.end());
    di("retrazo " + std::to_string(suma / VECES) + " " + std::to_string(t[VECES / 2]) + " " +
       std::to_string(t.front()) + " " + std::to_string(t.back()));
}

// CPU time of the process, in ns.
long long cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// CPU per frame of 120 retraces whose frames change as `cambia` makes them, in us.
template <typename F>
double cpuPorCuadro(F cambia) {
    constexpr int CUADROS = 120;
    PLAT_retrazo();
    const long long t0 = cpuNs();
    for (int i = 0; i < CUADROS; ++i) {
        cambia(i);
        PLAT_retrazo();
    }
    return static_cast<double>(cpuNs() - t0) / CUADROS / 1000.0;
}

// The presentation's cost per frame: the whole screen changed, then one button
// pressed and raised, each above the cost of frames where nothing changed.
void presentacion() {
    const double quieto = cpuPorCuadro([](int) {});
    const double completo = cpuPorCuadro([](int i) { clear_to_color(screen, GUI_color(i % 2 ? BLANCO : NEGRO)); });
    fondo();
    const double banda = cpuPorCuadro(
        [](int i) { GUI_boton(Recuadro{8, SCREEN_H - 32, 80, SCREEN_H - 12}, static_cast<std::int16_t>(i % 2), &fuente, "1ª Parte"_437, screen); });
    char linea[160];
    std::snprintf(linea, sizeof linea, "presentacion quieto %.1f us por cuadro", quieto);
    di(linea);
    std::snprintf(linea, sizeof linea, "presentacion completo %.1f us por cuadro", completo - quieto);
    di(linea);
    std::snprintf(linea, sizeof linea, "presentacion banda %.1f us por cuadro", banda - quieto);
    di(linea);
}

// Counts the clicks GUI_esperaClic returns on, one line each.
void clics() {
    di("listo");
    for (int n = 1;; ++n) {
        GUI_esperaClic();
        di("clic " + std::to_string(n));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string modo = argc > 1 ? argv[1] : "";
    int arg = argc > 2 ? std::atoi(argv[2]) : 0;
    arranca(modo == "presentacion" && arg > 0 ? arg : 1);
    const int cx = SCREEN_W / 2, cy = SCREEN_H / 2;

    if (modo == "latencia") {
        latencia(arg > 0 ? arg : 50);
    } else if (modo == "retrazo") {
        retrazo();
    } else if (modo == "presentacion") {
        presentacion();
    } else if (modo == "clics") {
        clics();
    } else if (modo == "reposo") {
        di("listo");
    } else if (modo == "mensaje") {
        listoYEspera();
        GUI_mensaje(cx - 100, cy - 50, 200, &fuente, "Error"_437, "Las esquinas deben ser opuestas."_437, screen);
        di("cerrado");
    } else if (modo == "pregunta") {
        listoYEspera();
        std::int16_t r = GUI_pregunta(cx - 100, cy - 30, 200, &fuente, "Salir"_437, "¿Está seguro?"_437, screen);
        di("respuesta " + std::to_string(r));
    } else if (modo == "edita") {
        listoYEspera();
        diCadena(GUI_editaCadena(100, 100, arg > 0 ? arg : 9, &fuente, screen));
    } else if (modo == "pide") {
        listoYEspera();
        diCadena(GUI_pideCadena(cx - 200, cy - 30, 400, &fuente, "Cargar"_437, "Introduce nombre de archivo:"_437,
                                screen));
    } else if (modo == "resolucion") {
        // The dialog runs over the title picture's place; here over the background.
        listoYEspera();
        GUI_eligeResolucion(contexto, &fuente, screen);
        clear_to_color(screen, GUI_color(BLANCO));
        di("modo " + std::to_string(SCREEN_W) + " x " + std::to_string(SCREEN_H));
    } else if (modo == "paleta") {
        listoYEspera();
        int i = GUI_paleta(&fuente, screen);
        di("indice " + std::to_string(i));
    } else if (modo == "autores") {
        listoYEspera();
        GUI_autores(&fuente, screen);
        di("cerrado");
    } else {
        di("modo desconocido: " + modo);
        GUI_finaliza(SIN_MODO);
    }
    quedaEsperando();
}
END_OF_MAIN()
