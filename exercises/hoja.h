// Exercise sheets: a plain text file a teacher writes, one exercise a line, so that
// every student works the same cases without typing a corner:
//
//   # comments and blank lines are allowed
//   recorte ventana 100 100 400 300 segmento 50 420 450 20
//   recorte ventana 100 100 400 300 segmento 50 420 450 20 algoritmo liang-barsky
//   vision ventana 100 100 1900 1500 dibujo dibujos/casa.txt sin
//   poligono ventana 100 100 300 300 dibujo dibujos/poligono_concavo.txt
//
// Words are separated by blanks; numbers are written as in the coordinate form
// (12.5, 12,5, 1e3). A drawing's name is relative to the sheet's own folder (or
// absolute) and has no blanks; "sin" or "con" is the deformation the exercise
// asks for. A sheet is read whole before the program opens: a bad line is refused
// with its line number and nothing of the sheet runs.
#pragma once

#include <string>
#include <vector>

#include "exercises/algoritmo.h"
#include "geometry/geo.h"

inline constexpr int MAX_LINEA_HOJA = 200;       // characters of a line, its end not counted
inline constexpr int MAX_EJERCICIOS_HOJA = 99;  // exercises of a sheet (the status line counts them)
inline constexpr long MAX_BYTES_HOJA = 1L << 20;  // a sheet file's size

struct Ejercicio;

struct EjercicioHoja {
    const Ejercicio* ejercicio;  // the exercise its keyword names
    int linea;          // the sheet's line, from 1
    Ventana ventana;    // as written: the form shows it so
    Segmento segmento;  // "recorte"
    AlgoritmoRecorte algoritmo;  // "recorte": its trailing "algoritmo", sinElegir without one
    std::string dibujo;  // "vision", "poligono": the name as written (UTF-8)...
    std::string ruta;    // ...and the file it names
    Deformacion modo;    // "vision"
    CargaDibujo carga;   // "vision", "poligono": the drawing, loaded when the sheet is (cargaHoja)
};

struct Hoja {
    std::vector<EjercicioHoja> ejercicios;
};

// A sheet read, or why not: a message in the run's language (UTF-8) naming the
// file, the line and what is wrong, with what it repeats of the file escaped.
struct LecturaHoja {
    bool valida;
    Hoja hoja;
    std::string mensaje;
};

// The sheet of the text given, `nombre` being its file's name (for the messages
// and for the folder the drawings' names are relative to). Reads no file: the
// drawings are only named.
LecturaHoja leeHoja(const std::string& nombre, const std::string& texto);
// One line of a sheet being read word by word, by its exercise's reader
// (Ejercicio::leeHoja); the first fault is kept, in the run's language (UTF-8).
struct LectorHoja {
    const std::vector<std::string>& p;  // the line's words
    std::size_t i;                      // the next one
    std::string error;

    bool bien() const;
    // The next word must be `palabra`.
    void espera(const char* palabra);
    // The next word is a number, the value `que` names.
    float numero(const char* que);
    std::string palabraLibre(const char* que);
    // The fault `es` (a catalogue key whose one %s is the word as written).
    void rechaza(const char* es, const std::string& palabra);
    // Nothing may follow.
    void fin();
};
// Four numbers after their word; "ventana" and its two corners, opposite.
void leeCuatroHoja(LectorHoja& l, const char* palabra, const char* const nombres[4], float* v[4]);
void leeVentanaHoja(LectorHoja& l, Ventana& v);
// Four numbers as a line writes them (so that they read back as the same floats),
// and "ventana" with the window's.
std::string cuatroDeHoja(float a, float b, float c, float d);
std::string ventanaDeHoja(const Ventana& v);

// The line of a sheet that gives the exercise back (its window, its segment or its
// drawing's name and deformation), numbers written so that they read back as the
// same floats.
std::string lineaDeHoja(const EjercicioHoja& e);

// Why a drawing did not load, in the run's language (UTF-8): a sheet's refusal
// says it, and so does the 2ª Parte's prompt on standard error.
std::string motivoFallo(const CargaDibujo& c);
// The same for a polygon's drawing, which also needs three points.
struct CargaPoligono;
std::string motivoFalloPoligono(const CargaPoligono& c);

// Reads the sheet file and loads each exercise's drawing; a drawing that does not
// load refuses the sheet as a bad line would.
LecturaHoja cargaHoja(const std::string& nombre);
