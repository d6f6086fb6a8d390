// Message boxes: a window w wide, as tall as its word-wrapped text, over the
// destination bitmap; the area it covers is put back when it closes. The text
// breaks at spaces and at the line-break mark.
#pragma once
#include <cstdint>

struct BITMAP;
struct Fuente;

// GUI_mensaje waits for "Vale"; GUI_pregunta returns 1 for "Sí", 0 for "No";
// GUI_ventanaTexto draws and returns at once, without buttons.
void GUI_mensaje(int x, int y, int w, const Fuente* fuente, const char* titulo, const char* mensaje,
                 BITMAP* destino);
// The error box: a GUI_mensaje on destino, w wide, its w + 1 columns centred on
// destino (the odd column right of the middle) and its top 50 rows above the
// middle row.
void GUI_mensajeCentrado(int w, const Fuente* fuente, const char* titulo, const char* mensaje,
                         BITMAP* destino);
std::int16_t GUI_pregunta(int x, int y, int w, const Fuente* fuente, const char* titulo,
                          const char* mensaje, BITMAP* destino);
void GUI_ventanaTexto(int x, int y, int w, const Fuente* fuente, const char* titulo,
                      const char* mensaje, BITMAP* destino);
