// The world canvas (2048 x 2048, labelled grid) and the scrolled view onto it.
#pragma once

struct BITMAP;

inline constexpr int TAMANO_LIENZO = 2048;
// Canvas size plus the 96 pixels the view is smaller than the screen.
inline constexpr int LIMITE_VISTA = TAMANO_LIENZO + 96;

extern BITMAP* lienzo;
extern int vistaX, vistaY;

enum class Direccion { arriba, abajo, izquierda, derecha };
enum class Barra { vertical, horizontal };

// Creates the canvas; false when there is no memory for it.
bool creaLienzo();
void redibujaLienzo();
void muestraVista();
void dibujaDeslizadores();
void desplazaVista(Direccion d);
void arrastraDeslizador(Barra b, int coordenada);
void redibujaCarril(Barra b);
void ajustaVista();
