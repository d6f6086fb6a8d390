// What every exercise's practice questions are written with: the choices' values
// the results file has codes for, the formatting of a question's texts, a new
// question, its buttons, and the conventions said once. For the exercises' own
// question files (recorte_practica.cpp, vision_practica.cpp) and practica.cpp.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "gui/traduce.h"

namespace preguntas {

// The values of the choices whose codes the results file writes (codigoOpcion).
enum Decision { ACEPTAR, RECHAZAR, RECORTAR };
enum Eleccion { SX, SY, CADA_EJE };

// A text written into a fixed buffer, formatted and cut to it.
void escribe(char* destino, std::size_t n, const char* formato, ...);
template <std::size_t N>
void escribe(char (&destino)[N], const char* formato, ...) {
    std::va_list a;
    va_start(a, formato);
    std::vsnprintf(destino, N, formato, a);
    va_end(a);
}

// A value as the reasons write it: the panel's, without trailing zeros.
ValorPaso c(double v);
// An exact key that is a plain value.
ClaveExacta valorSimple(float v);
// The next question of p, of its kind, asked before the step paso.
Pregunta& nueva(Practica& p, TipoPregunta tipo, int paso);
// The question's buttons, their labels in the program's language as the rest of
// the question.
template <std::size_t N>
void ponOpciones(Pregunta& q, const Opcion (&o)[N]) {
    for (std::size_t i = 0; i < N; ++i) q.opciones[i] = {GUI_traduce(o[i].nombre), o[i].valor};
    q.numOpciones = static_cast<int>(N);
}
// The panel's paragraph of a step that starts with the given text ("" if none).
std::string parrafoQueEmpieza(const TextoPaso& t, const char* inicio);
// Four numbers as the results file writes them, after their word.
std::string cuatro(const char* palabra, float a, float b, float c, float d);
// What the answers of each kind go by, said with the first question of its kind.
void ponConvenciones(Practica& p);

}  // namespace preguntas
