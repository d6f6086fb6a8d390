// The program's entry point and application state.
#pragma once
#include <cstdint>

#include "../geometry/geo.h"
#include "../gui/gui.h"

extern Fuente fuente;
extern std::int16_t ratonConfinado;
extern Segmento segmento;

int ejecutaPrograma();
void dibujaPantallaPrincipal();
void finDePasada();
