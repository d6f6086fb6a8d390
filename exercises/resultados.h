// The practice's results file, practica.csv: written at the end of each exercise's
// practice and read back by the class summary (prac5 --resumen). Its columns and
// codes are the same in every language, so that one spreadsheet gathers the runs
// of a whole class; only `enunciado` and `respuesta` are in the run's language.
// UTF-8 with a byte order mark, cells by RFC 4180, and no cell a spreadsheet
// would take for a formula.
#pragma once

#include <string>
#include <vector>

#include "exercises/practica.h"

inline constexpr const char* ARCHIVO_PRACTICA = "practica.csv";
inline constexpr const char* BOM_UTF8 = "\xEF\xBB\xBF";
inline constexpr const char* CABECERA_PRACTICA =
    "fecha,alumno,hoja,hoja_ejercicio,hoja_total,semilla,dibujo,ejercicio,datos,pregunta,enunciado,intento,"
    "respuesta,valor,correcta,resultado\n";
enum ColumnaPractica {
    COL_FECHA, COL_ALUMNO, COL_HOJA, COL_HOJA_EJERCICIO, COL_HOJA_TOTAL, COL_SEMILLA, COL_DIBUJO, COL_EJERCICIO,
    COL_DATOS, COL_PREGUNTA, COL_ENUNCIADO, COL_INTENTO, COL_RESPUESTA, COL_VALOR, COL_CORRECTA, COL_RESULTADO,
    NUM_COLUMNAS_PRACTICA
};
// The other files a results file goes to when it holds another format:
// practica-2.csv up to this number.
inline constexpr int MAX_ARCHIVOS_PRACTICA = 99;

// A number as the file writes it: plain decimals with a point, no exponent, the
// fewest digits that read back as the same value ("" for one that is no number).
std::string numeroPlano(double v);
std::string numeroPlano(float v);
// A text cell: an apostrophe before a first character that would start a formula,
// then quoted when it holds a comma, a quote, CR or LF.
std::string celdaTexto(const std::string& utf8);

// The lines of a practice, one per try, the fields of c on every one; the date is
// when the exercise's practice started.
std::string lineasPractica(const Practica& p, const ContextoPractica& c, const char* fecha);

struct GuardadoPractica {
    int error;            // 0, or the errno of the failure
    std::string archivo;  // the file the lines went to (or would have)
    bool otroArchivo;     // the one named held another format: another took them
};
// Appends the lines to `archivo`, with the mark and the header first when it holds
// no line; when it holds another header (an older program's), to the first of
// practica-2.csv, practica-3.csv... that is missing, empty or ours. Never truncates;
// nothing of the lines on a failure.
GuardadoPractica guardaPractica(const Practica& p, const ContextoPractica& c, const char* archivo,
                                const char* fecha);
// The local date and time as the file writes it, "2027-01-02 13:45:07".
std::string fechaHoraActual();

// Whether the bytes are well-formed UTF-8.
bool esTextoUtf8(const std::string& s);
// A text for the terminal: control characters, and bytes that are no UTF-8, as
// \x1b; nothing a terminal would act on is left raw.
std::string escapaControl(const std::string& s);

// A results file read back: its lines' cells, unescaped, or why it is not one (a
// message in the program's language, UTF-8).
struct LecturaResultados {
    bool valida;
    std::string motivo;
    std::vector<std::vector<std::string>> filas;  // NUM_COLUMNAS_PRACTICA cells each
};
LecturaResultados leeResultados(const std::string& texto);
