// Application state shared by the shell and the exercise flows.
#include "principal.h"

Fuente fuente;
std::int16_t ratonConfinado = 0;
Segmento segmento{0.0f, 0.0f, 0.0f, 0.0f};
bool modoPasos = false;
