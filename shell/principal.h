// The program's entry point: start-up, the main screen and the menu loop. Its
// header brings the layers below (the exercises, the canvas and view) for the
// tests that drive the program's parts.
#pragma once

#include "exercises/ejercicios.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"

struct Opciones;

int ejecutaPrograma(const Opciones& opciones);
// The main screen; in the step and practice modes with their status line.
void dibujaPantallaPrincipal(ModoEjercicio modo);
void finDePasada();
