// Screen captures: the screen saved as an 8-bit PCX and a PNG of the same number,
// never over anything that exists. A capture that cannot be saved is said, and
// gives no tone.
#pragma once
#include <cstdio>

struct BITMAP;
struct ContextoGui;
struct RGB;

// Saves the screen as the next free captNNNN.pcx with its twin captNNNN.png,
// trying numbers from the context's next one on (and keeping the next in it); a
// capture that cannot be saved says so on standard error and gives no tone.
void GUI_capturaPantalla(ContextoGui& contexto);
// Writes an 8-bit bitmap to an open file as a PNG with the bitmap's palette
// (6-bit entries widened to 8 bits, the colours the window shows). False when
// the picture could not be written whole.
bool GUI_escribePng(std::FILE* archivo, BITMAP* imagen, const RGB* paleta);
