// The program's entry point and application state.
#pragma once
#include <cstdint>

#include "../geometry/geo.h"
#include "../gui/gui.h"

struct BITMAP;

extern Fuente fuente;
extern std::int16_t ratonConfinado;
extern Segmento segmento;
// The step mode (--pasos): the exercises show their steps on the status line.
extern bool modoPasos;

struct Opciones;

int ejecutaPrograma(const Opciones& opciones);
void dibujaPantallaPrincipal();
void finDePasada();
// The step mode's one-line status area in the main screen's bottom bar, between
// "Salir" and "Autores": face grey, the text in black, cut to the room there is.
// Drawn only in the step mode.
void dibujaLineaEstado(const char* texto, BITMAP* destino);
