// The toolkit's runtime: bringing the library and the window up and down, the
// fatal error, the keyboard and the tick. GUI_inicializa opens the window and
// GUI_finaliza closes it and ends the program with its exit code; GUI_error shows
// a message and ends with SALIDA_ERROR. GUI_inicializaSinPantalla brings the
// library up for drawing in memory only.
#pragma once

struct ContextoGui;

inline constexpr int SALIDA_NORMAL = 0;
inline constexpr int SALIDA_ERROR = 127;
inline constexpr int SALIDA_SIN_MODO = 255;

// Opens the window and starts the tick, which records the hot keys' requests in
// `contexto` (the caller's, for the whole run); every wait then serves them.
void GUI_inicializa(ContextoGui& contexto);
// Ends the program with its exit code, the platform ended first; nothing before
// the library is up.
void GUI_finaliza(int codigo);
[[noreturn]] void GUI_error(const char* mensaje);
int GUI_leeTecla();
// Brings the library up without display or devices, for drawing in memory only
// (the resource generators and the tests).
void GUI_inicializaSinPantalla();
