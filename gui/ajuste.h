// Internal to the toolkit: the word wrapping of the message boxes and of the
// prompt dialog, and the saved area that a dialog puts back when it closes.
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

// The area (x, y)-(x2, y2) of a dialog's destination bitmap, kept while the
// dialog is open. If the copy cannot be made the dialog is drawn on the screen
// instead (after the destination has been shown there), so the destination is
// never left with the dialog in it; nothing is restored then.
struct AreaGuardada {
    BITMAP* copia;    // nullptr when the copy could not be made
    BITMAP* destino;  // where the area is put back
    BITMAP* dibujo;   // where the dialog is to be drawn
    int x, y;
};

AreaGuardada GUI_guardaArea(int x, int y, int x2, int y2, BITMAP* destino);
// Puts the area back (when it was kept) and releases the copy.
void GUI_restauraArea(AreaGuardada area);
