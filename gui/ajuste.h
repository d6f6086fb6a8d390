// Internal to the toolkit: the word wrapping of the message boxes and of the
// prompt dialog.
#pragma once

struct BITMAP;
struct Fuente;

// What the line-break mark (code 170) does inside a text.
enum class MarcaSalto {
    ANTES,      // message boxes: the word it ends always starts a new line
    DESPUES,    // text window: the word it ends, if it fits, closes its line
    ORDINARIA,  // prompt dialog: an ordinary character of the word
};

inline constexpr unsigned char MARCA_SALTO = 170;
// Pen of the first word, from the box's top-left corner, and line height.
inline constexpr int MARGEN_TEXTO_X = 8;
inline constexpr int MARGEN_TEXTO_Y = 28;
inline constexpr int ALTO_LINEA = 16;

// Walks the words of texto inside a box whose left edge is x, top edge y and
// width w. With a destination bitmap it draws each word in black; with nullptr it
// only measures. Both walks take the same steps, so measure and drawing always
// agree. Returns the pen y of the last line.
int GUI_ajustaTexto(int x, int y, int w, const char* texto, MarcaSalto marca,
                    const Fuente* fuente, BITMAP* destino);
