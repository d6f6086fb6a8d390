// The class summary (prac5 --resumen FILE...): many students' results files read
// (any language, any order, a run given twice counted once), and per student and
// exercise run the questions and how many were right at each try, per question
// kind the share right; a CSV on standard output and a bar chart in PNG drawn with
// the program's font. Needs no display.
#pragma once

#include <string>
#include <vector>

struct BITMAP;
struct Fuente;

inline constexpr const char* ARCHIVO_RESUMEN_PNG = "resumen.png";
// Exit codes: 0 when every file was read and both written; a file skipped (the
// summary is of the others); the table or the chart not written.
inline constexpr int SALIDA_RESUMEN_SALTADOS = 1;
inline constexpr int SALIDA_RESUMEN_INCOMPLETO = 3;

// One run of one exercise: the lines that share alumno, fecha, ejercicio, hoja and
// hoja_ejercicio.
struct EjercicioResumen {
    std::string alumno, fecha, ejercicio, hoja, hojaEjercicio;
    int preguntas = 0;  // first tries
    int bien1 = 0, bien2 = 0;  // right at the first try, at the second
};
struct TipoResumen {
    std::string pregunta;
    int preguntas = 0, bien1 = 0, bien2 = 0;
};
struct Resumen {
    std::vector<EjercicioResumen> ejercicios;  // by student, then date
    std::vector<TipoResumen> tipos;            // the known kinds in the practice's order, then others
};

// The summary of the lines of every file read (cells as leeResultados gives them).
Resumen resume(const std::vector<std::vector<std::string>>& filas);
// The share right, (bien1 + bien2) of preguntas, in percent with one decimal,
// rounded half up: "66.7" ("" with no question).
std::string porcentaje(int bien, int total);
// The summary's CSV: UTF-8 with its mark, the exercises' table, a blank line, the kinds'.
std::string csvResumen(const Resumen& r);

// The chart: a bar per question kind, its share right at the first try and at the
// second, with its code and percentage, under a title; ANCHO_GRAFICO wide and
// altoGrafico high, drawn on b from its top-left corner.
inline constexpr int ANCHO_GRAFICO = 640;
int altoGrafico(const Resumen& r);
void dibujaGrafico(const Resumen& r, const Fuente* fuente, BITMAP* b);

// The whole command: reads the files, names on standard error each skipped and
// why, writes the CSV and the chart; returns the exit code.
int ejecutaResumen(const std::vector<std::string>& archivos, const char* png);
