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
};

// The fixed codes, the same in every language, that the results file names a
// question's kind by and a choice's value ("codigo"; "aceptar", "e1", "izquierda").
const char* codigoPregunta(TipoPregunta t);
const char* codigoOpcion(TipoPregunta t, int valor);

inline constexpr int MAX_OPCIONES = 4;
inline constexpr int LARGO_PRACTICA = 200;

struct Respuesta {
    int opcion;        // codigo: the code (-1 if not four bits); the choice's value otherwise
    double x, y;       // punto: both; factor: x
    char escrito[48];  // what was typed, as typed (CP437)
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

// The questions of a clipping (the codes at the first pass, then each pass's) and
// of a mapping (the factors, the factor the mode uses, the bound corners' images,
// by M, the matrix that maps the drawing).
Practica practicaRecorte(const Segmento& entrada, const TrazaRecorte& t);
Practica practicaVision(const TrazaVision& t, const Matriz& M);

// Whether r answers p right.
bool acierta(const Pregunta& p, const Respuesta& r);
// Records the answer to question i (its latest try; every try is kept in intentos);
// returns whether it is right.
bool responde(Practica& p, int i, const Respuesta& r);
int aciertos(const Practica& p);
int respondidas(const Practica& p);

// A typed answer read for its question: four bits, one number, or "x y" (x and y
// typed apart come as the two texts).
Respuesta leeCodigo(const char* texto);
Respuesta leeNumero(const char* texto);
Respuesta leePunto(const char* x, const char* y);
Respuesta eligeOpcion(const Pregunta& p, int i);

// An answer as the results file and the verdict write it (CP437): a typed one as
// it was typed, a chosen one by its button, a right one in the panel's numbers.
std::string textoRespuesta(const Pregunta& p, const Respuesta& r);
// The score line: "Aciertos: 5 de 7."
std::string textoAciertos(const Practica& p);

