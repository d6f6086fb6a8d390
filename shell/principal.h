// The program's entry point and application state.
#pragma once
#include <cstdint>

#include "../geometry/geo.h"
#include "../gui/gui.h"

extern Fuente fuente;
extern std::int16_t ratonConfinado;
extern Segmento segmento;

struct Opciones;

int ejecutaPrograma(const Opciones& opciones);
void dibujaPantallaPrincipal();
void finDePasada();
