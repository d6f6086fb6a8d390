// The practice mode (--practica): the step mode's exercises, each step asked before
// it is told. The questions and their right answers come from the very trace the
// steps are drawn from; the answers given are kept for the score and the results
// file. Texts are CP437, the results file UTF-8.
#pragma once

#include <string>

#include "geometry/geo.h"

enum class TipoPregunta {
    codigo,    // an end's region code, four bits typed
    decision,  // accept, reject or clip
    extremo,   // which end moves
    borde,     // by which edge
    punto,     // the new end, or a corner's image: x and y typed, within half a unit
    factor,    // a scale factor typed, within half a hundredth (of the factor, beyond 1)
    eleccion,  // the factors the mode uses
    razon,     // Liang-Barsky's r = q / p, typed, within half a hundredth (of r, beyond 1)
    efecto,    // what an edge does to Liang-Barsky's interval
    caso,      // a polygon edge's case against a stage's line: a choice of four
    cuenta,    // how many vertices a list has: a whole number typed, exactly
};

// The fixed codes, the same in every language, that the results file names a
// question's kind by and a choice's value ("codigo"; "aceptar", "e1", "izquierda").
const char* codigoPregunta(TipoPregunta t);
const char* codigoOpcion(TipoPregunta t, int valor);

inline constexpr int MAX_OPCIONES = 4;
inline constexpr int LARGO_PRACTICA = 200;

// How a typed answer reads: an answer, or what it lacks to be one (it is then
// asked again, and nothing is scored).
enum class Lectura { valida, noCodigo, noNumero, fueraDeRango, denominadorCero };

inline constexpr int LARGO_NUMERO = 24;
struct Respuesta {
    int opcion;        // codigo: the code (-1 if not four bits); the choice's value otherwise
    double x, y;       // punto: both; factor: x (the nearest doubles to what was typed)
    char escrito[48];  // what was typed, as typed (CP437)
    // The numbers as typed, read again exactly when graded (x and y; a factor's in
    // the first); empty for a number given as a double, such as a right answer.
    char numeros[2][LARGO_NUMERO];
    Lectura lectura;
};

// An exact key, w + (x - m) (a - b) / (c - d), written with the single-precision
// numbers the program computes with: a plain value is w (x = m = 0, a = c = 1,
// b = d = 0); an axis of the mapping, its window's minimum, the point, the bound
// and the ratio of the extents. A ratio with no denominator counts as 0, as the
// mapping takes it.
struct ClaveExacta {
    float w, x, m, a, b, c, d;
};

struct Opcion {
    const char* nombre;  // the button's label
    int valor;
};

struct Pregunta {
    TipoPregunta tipo;
    int paso;                        // asked before this step is first shown
    char enunciado[LARGO_PRACTICA];  // the question
    char clave[48];                  // the question in short, for the results file
    Respuesta correcta;
    int otraCorrecta;                // a choice that is right as well (-1: none)
    Opcion opciones[MAX_OPCIONES];
    int numOpciones;
    char razon[LARGO_PRACTICA];      // why, with the numbers
    ClaveExacta exacta[2];           // punto: x and y; factor: the first
    // What the answers of this kind go by, said before the first question of its
    // kind ("" on the others).
    char convencion[LARGO_PRACTICA];
    // What the question is about, in canvas coordinates, for the panel to leave in
    // sight: a segment (its line), or two points (a point twice).
    Segmento foco;
    bool focoLinea;
};

inline constexpr int MAX_PREGUNTAS = 4 + 4 * MAX_PASOS_TRAZA;
// Every answer given, in the order given: a question may take a second try.
inline constexpr int MAX_INTENTOS_PREGUNTA = 2;
inline constexpr int MAX_INTENTOS = MAX_INTENTOS_PREGUNTA * MAX_PREGUNTAS;
struct Intento {
    int pregunta;  // its index in preguntas
    int numero;    // 1 for the first try, 2 for the second
    Respuesta dada;
    bool acierto;
};
struct Practica {
    char ejercicio[40];  // its fixed code: "recorte", "vision"
    char datos[512];     // the inputs, numbers with a point: "ventana 0 0 300 200 segmento ..."

    Pregunta preguntas[MAX_PREGUNTAS];
    int n;
    Respuesta dadas[MAX_PREGUNTAS];
    bool aciertos[MAX_PREGUNTAS];
    bool respondida[MAX_PREGUNTAS];
    Intento intentos[MAX_INTENTOS];
    int numIntentos;
};

// Who did the practice and where its case came from, as the results lines name them
// beside the practice's own data. Empty texts and 0 counts where there is none.
struct ContextoPractica {
    char alumno[64];     // the student's name, UTF-8
    char hoja[256];      // the sheet's file, UTF-8
    int hojaEjercicio;   // the exercise's number in the sheet, from 1
    int hojaTotal;       // how many the sheet has
    bool conSemilla;
    unsigned semilla;    // the random case's seed
    char dibujo[256];    // the drawing's file, UTF-8
};


// Whether r answers p right: a choice the algorithm allows, a code exactly, a
// number by its exact value against the exact key (a point's coordinate within 0.5;
// beyond 2^24, where single precision cannot tell halves apart, also when it is
// the same single-precision value; a factor within 0.005 of max(1, |factor|)).
// An answer that does not read (lectura) is never right.
bool acierta(const Pregunta& p, const Respuesta& r);
// Records the answer to question i (its latest try; every try is kept in intentos);
// returns whether it is right.
bool responde(Practica& p, int i, const Respuesta& r);
// The questions answered right at the first try, and those right at the second.
int aciertos(const Practica& p);
int aciertosSegundo(const Practica& p);
int respondidas(const Practica& p);
// Whether a try of question i was wrong (the review lists those), and its tries.
bool fallada(const Practica& p, int i);
int intentosDe(const Practica& p, int i);

// A typed answer read for its question: four bits, one number or fraction a/b (of
// two numbers of the form's grammar, taken as its exact value), or a point's two
// such numbers typed apart. Its lectura says whether it is an answer at all.
Respuesta leeCodigo(const char* texto);
Respuesta leeNumero(const char* texto);
Respuesta leePunto(const char* x, const char* y);
Respuesta eligeOpcion(const Pregunta& p, int i);
// The short hint for an answer that does not read ("Escribe cuatro bits, como
// 1001"); null for one that does.
const char* pistaRespuesta(const Respuesta& r);
// The verdict of a right answer: "Correcto: 1000."; for a choice the algorithm
// allows beside the program's own, which of them the program takes and why.
std::string textoCorrecto(const Pregunta& p, const Respuesta& r);
// The value of a key, exactly, and as the nearest double.
double valorClave(const ClaveExacta& k);

// An answer as the results file and the verdict write it (CP437): a typed one as
// it was typed, a chosen one by its button, a right one in the panel's numbers.
std::string textoRespuesta(const Pregunta& p, const Respuesta& r);
// The score line: "Aciertos: 5 de 7." (with the second tries' when there are).
std::string textoAciertos(const Practica& p);


// The practice walk of any exercise (its record: Ejercicio in
// exercises/ejercicio.h) over one of its cases: its steps walked as in the step
// mode, each step's questions asked before it is shown, the answers scored and
// appended to the results file with who did them and where the case came from;
// at the end the same case again, another, or the result. Returns whether another
// case is asked for.
struct Ejercicio;
struct EstadoVista;
struct BITMAP;
bool muestraPractica(EstadoVista& vista, const Ejercicio& ejercicio, const void* caso,
                     const ContextoPractica& contexto, BITMAP* pantalla);
