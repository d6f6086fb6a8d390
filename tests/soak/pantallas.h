// The program's screens as the soak walk sees them: which one is up, recognised
// from the pixels the server shows, and where its controls lie in the current mode.
#pragma once
#include <string>

#include "arnes.h"

namespace paseo {

enum class Pantalla {
    Ninguna,      // no window (not up yet, or ended)
    Titulo,       // the title picture, waiting for a click
    Resolucion,   // the resolution dialog
    Menu,         // the main screen, waiting in the menu loop
    Recorte,      // "1ª Parte" coordinate form
    Vision,       // "2ª Parte" coordinate form
    Campo,        // a text field open in one of the forms
    Rechazo,      // "Datos Incorrectos" over a form
    Dibujo1,      // "1ª Parte" first picture, waiting for the click that clips
    Dibujo2,      // "2ª Parte" first picture, waiting for the click that maps
    Pide,         // the prompt "Cargar" for the drawing file
    Error,        // "No se encuentra el archivo."
    Autores,      // the authors box
    Salir,        // "¿Está seguro?"
    Desconocida,  // none of the above
    Cuantas
};
const char* nombre(Pantalla p);

// Where the walk stands: the screen, the mode, and for an open field which one.
struct Vista {
    Pantalla p = Pantalla::Ninguna;
    int ancho = 0, alto = 0;
    Pantalla formulario = Pantalla::Ninguna;  // for Campo: Recorte or Vision
    int fila = -1, columna = -1;              // for Campo
    bool operator==(const Vista&) const = default;
};

// One look at the program's window (read back from its top-left corner).
Vista reconoce(const e2e::Imagen& im);
Vista reconoce(const e2e::Servidor& s);

// ------------------------------------------------------------------ looking

// What a look at the window settled on.
struct Mirada {
    Vista vista;
    e2e::Imagen imagen;
    bool atendida = false;  // the program had handled every input sent before it
    bool asentada = false;  // and the screen stood still
    int msAtendida = 0;     // how long the program took to handle that input
};
// Judges the screen only once the program has handled every input sent to it so
// far, and until two such looks in a row see the same screen (the authors box
// animates: there the screen it is recognised as is enough); within ms. Vista{}
// when the program has ended.
Mirada mira(const e2e::Servidor& s, e2e::Programa& p, int ms);

// ------------------------------------------------------------------ layout

// Rows of the forms: top edge of each relative to the centre.
inline constexpr int FILA_ARRIBA[4] = {-58, -36, 24, 46};
// Left edges of the X and Y buttons and of the value boxes, relative to the centre.
inline constexpr int BOTON_X[2] = {-64, 44};
inline constexpr int CAJA_VALOR_X[2] = {-39, 69};
inline constexpr int ANCHO_BOTON_CAMPO = 20;

// An inclusive rectangle of the screen that takes a press.
struct Zona {
    int x1, y1, x2, y2;
};

struct Modo {
    int w, h;
    int cx() const { return w / 2; }
    int cy() const { return h / 2; }
    // Main screen.
    Zona flechaArriba() const { return {w - 55, 40, w - 40, 55}; }
    Zona flechaAbajo() const { return {w - 55, h - 72, w - 40, h - 56}; }
    Zona pulgarVertical() const { return {w - 55, 57, w - 40, h - 73}; }
    Zona flechaIzquierda() const { return {40, h - 55, 55, h - 40}; }
    Zona flechaDerecha() const { return {w - 72, h - 55, w - 56, h - 40}; }
    Zona pulgarHorizontal() const { return {56, h - 55, w - 73, h - 40}; }
    Zona parte1() const { return {8, h - 32, 80, h - 12}; }
    Zona parte2() const { return {84, h - 32, 156, h - 12}; }
    Zona salir() const { return {160, h - 32, 208, h - 12}; }
    Zona autores() const { return {w - 72, h - 32, w - 8, h - 12}; }
    Zona vista() const { return {40, 40, w - 56, h - 56}; }
    Zona barraTitulo() const { return {1, 1, w - 2, 28}; }
    // Forms.
    Zona botonCampo(int fila, int col) const {
        const int x = cx() + BOTON_X[col], y = cy() + FILA_ARRIBA[fila];
        return {x, y, x + ANCHO_BOTON_CAMPO, y + ANCHO_BOTON_CAMPO};
    }
    Zona aceptar() const { return {cx() - 32, cy() + 90, cx() + 32, cy() + 110}; }
    Zona sinDeformacion() const { return {cx() - 64, cy() + 14, cx() + 64, cy() + 34}; }
    Zona conDeformacion() const { return {cx() - 64, cy() + 42, cx() + 64, cy() + 62}; }
    Zona formulario() const { return {cx() - 160, cy() - 120, cx() + 159, cy() + 119}; }
    // Boxes of two message lines at (cx-100, cy-50): "Vale" takes its lower rows.
    Zona vale() const { return {cx() - 40, cy() + 18, cx() + 40, cy() + 38}; }
    Zona caja() const { return {cx() - 100, cy() - 50, cx() + 100, cy() + 48}; }
    // "¿Está seguro?" at (cx-100, cy-30), one line.
    Zona si() const { return {cx() - 72, cy() + 22, cx() - 8, cy() + 42}; }
    Zona no() const { return {cx() + 8, cy() + 22, cx() + 72, cy() + 42}; }
    Zona cajaSalir() const { return {cx() - 100, cy() - 30, cx() + 100, cy() + 52}; }
};

// The resolution dialog, always in 640 x 480: the rows that choose a mode.
inline constexpr int RESOLUCION_X1 = 200, RESOLUCION_X2 = 439;
inline Zona filaResolucion(int fila) { return {RESOLUCION_X1, 177 + 25 * fila, RESOLUCION_X2, 196 + 25 * fila}; }
inline constexpr int MODOS[4][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};

}  // namespace paseo
