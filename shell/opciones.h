// The program's command line: how the picture is shown and whether the exercises
// explain their steps.
#pragma once

#include "exercises/hoja.h"

struct Opciones {
    int escala = 0;                // whole scale factor of the picture; 0: the largest that fits
    bool pantallaCompleta = false;  // start in fullscreen
    bool pasos = false;             // step-by-step mode of the exercises
    bool practica = false;          // practice mode: each step asked before it is shown
    bool poligonos = false;         // --poligonos: the polygon clipping on the menu
    bool conSemilla = false;        // --semilla N: the practice's random cases repeat
    unsigned semilla = 0;
    const char* idioma = "es";     // "es" or "en"
    const char* alumno = nullptr;   // --alumno: the practice's student (UTF-8), not asked for then
    Hoja hoja;                      // the exercise sheet (--hoja), read whole; none when empty
    const char* archivoHoja = "";  // its file as given to --hoja ("" for --caso)
    AlgoritmoRecorte algoritmo = AlgoritmoRecorte::cohenSutherland;  // --algoritmo
};

inline constexpr int ESCALA_MAXIMA = 8;
// Exit code of a refused command line.
inline constexpr int SALIDA_USO = 2;
// Exit code when the help or the version cannot be written.
inline constexpr int SALIDA_ESCRITURA = 1;
// Exit code of a run that only shows the launcher's message.
inline constexpr int SALIDA_AVISO = 1;

// The longest name --alumno takes, in bytes of UTF-8 (the results file's field).
inline constexpr int MAX_ALUMNO = 63;

// Reads the options. Returns -1 when the program should go on with *o filled in;
// otherwise the code to exit with, having printed the help, the version or the
// reason of the refusal (on standard error; started from the desktop, in a message
// box too). A sheet given with --hoja is read
// here, before anything opens: a bad one is refused so, with its line. When the launcher could not prepare
// the working folder it starts the program with its message in PRAC5_FALLO_LANZADOR (UTF-8):
// the program only shows it, in a message box when started from the desktop
// (PRAC5_AVISOS=ventana), and ends with SALIDA_AVISO.
int leeOpciones(int argc, const char* const* argv, Opciones* o);

// The catalogue of the language (none for Spanish), from the working folder or
// else beside the program (or in an installation's data folder), unless
// it is loaded already; a catalogue that cannot be read leaves the program in
// Spanish and says so on standard error.
// True when it has just loaded it.
bool cargaIdioma(const char* idioma);
// The catalogue's file.
inline constexpr const char* CATALOGO_INGLES = "en.mo";
