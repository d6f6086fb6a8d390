// The program's entry point: start-up, the main screen and the menu loop. Its
// header brings the layers below (the exercises, the canvas and view) for the
// tests that drive the program's parts.
#pragma once

#include "exercises/ejercicios.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"

struct Opciones;

// Runs the program with the options read: the title, the resolution dialog, the
// main screen and the menu loop, until "Salir" is confirmed.
int ejecutaPrograma(const Opciones& opciones);
