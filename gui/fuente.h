// The font and its texts: the program's 8 x 16 bitmap font loaded from its file,
// and texts of CP437 codes drawn with it, the destination bitmap last and the
// font right before the text. A character cell is ANCHO_CARACTER x ALTO_CARACTER.
#pragma once

struct BITMAP;

inline constexpr int TAMANO_FUENTE = 4096;
struct Fuente {
    unsigned char datos[TAMANO_FUENTE];
};

void GUI_cargaFuente(const char* archivo, Fuente* fuente);
void GUI_texto(int x, int y, int color, const Fuente* fuente, const char* texto, BITMAP* destino);
void GUI_textoN(int x, int y, int color, const Fuente* fuente, const char* texto, int n, BITMAP* destino);
// Left edge of a text of n characters centred on column c.
inline int GUI_inicioCentrado(int c, int n) { return c - 4 * n; }
int GUI_longitud(const char* texto);
