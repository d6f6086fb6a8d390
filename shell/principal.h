// The program's entry point: start-up, the main screen and the menu loop. Its
// header brings the state of the layers below (the font, the canvas and view, the
// window, the segment) for the tests that drive the program's parts.
#pragma once

#include "exercises/ejercicios.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"

struct Opciones;

int ejecutaPrograma(const Opciones& opciones);
void dibujaPantallaPrincipal();
void finDePasada();
