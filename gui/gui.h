// The program's GUI toolkit: runtime, capture, text value, font and text, the
// bevel painter, bevelled buttons and windows, message boxes, text entry,
// resolution dialog, palette viewer and authors box. Drawing functions take their
// destination bitmap last and the font right before their texts. On-screen texts
// are CP437 codes.
//
// Rectangles are inclusive corner pairs; where a call takes a width and a height
// they are inclusive too: a box at x with width w covers columns x to x + w.
#pragma once
#include <cstdint>
#include <cstdio>

#include "gui/colores.h"
#include "platform/cp437.h"

struct BITMAP;
struct RGB;

// ------------------------------------------------------------------ runtime
inline constexpr int SALIDA_NORMAL = 0;
inline constexpr int SALIDA_ERROR = 127;
inline constexpr int SALIDA_SIN_MODO = 255;

void GUI_inicializa();
void GUI_finaliza(int codigo);
[[noreturn]] void GUI_error(const char* mensaje);
int GUI_leeTecla();
void GUI_tic();
// Brings the library up without display or devices, for drawing in memory only
// (the resource generators and the tests).
void GUI_inicializaSinPantalla();

// ------------------------------------------------------------------ capture
// Saves the screen as the next free captNNNN.pcx with its twin captNNNN.png; a
// capture that cannot be saved says so on standard error and gives no tone.
void GUI_capturaPantalla();
// Writes an 8-bit bitmap to an open file as a PNG with the bitmap's palette
// (6-bit entries widened to 8 bits, the colours the window shows). False when
// the picture could not be written whole.
bool GUI_escribePng(std::FILE* archivo, BITMAP* imagen, const RGB* paleta);

// ------------------------------------------------------------------ text value
struct Cadena {
    char texto[100];
    std::uint8_t cursor;
    std::uint8_t longitud;
};

Cadena GUI_cadenaVacia();
Cadena GUI_cadena(const char* texto);
Cadena GUI_copiaCadena(Cadena c);
std::int16_t GUI_cadenasIguales(Cadena a, Cadena b);
Cadena GUI_anadeCaracter(Cadena c, char caracter);
Cadena GUI_borraCaracter(Cadena c);
Cadena GUI_enteroACadena(std::int32_t n);

// ------------------------------------------------------------------ font and text
inline constexpr int TAMANO_FUENTE = 4096;
struct Fuente {
    unsigned char datos[TAMANO_FUENTE];
};

void GUI_cargaFuente(const char* archivo, Fuente* fuente);
void GUI_texto(int x, int y, int color, const Fuente* fuente, const char* texto, BITMAP* destino);
void GUI_textoN(int x, int y, int color, const Fuente* fuente, const char* texto, int n, BITMAP* destino);
// Centred on the width last given to GUI_anchoCentrado (hidden state of the
// toolkit, 0 at start), not on the destination's width.
void GUI_textoCentrado(int y, int color, const Fuente* fuente, const char* texto, BITMAP* destino);
// Sets the width GUI_textoCentrado centres on, for every later call.
void GUI_anchoCentrado(int ancho);
// Left edge of a text of n characters centred on column c.
inline int GUI_inicioCentrado(int c, int n) { return c - 4 * n; }
int GUI_longitud(const char* texto);

// ------------------------------------------------------------------ buttons and windows
// A rectangle by its inclusive corners.
struct Recuadro {
    int x1, y1, x2, y2;
};
inline bool dentro(Recuadro r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }
inline int ancho(Recuadro r) { return r.x2 - r.x1 + 1; }
inline int alto(Recuadro r) { return r.y2 - r.y1 + 1; }

// One ring of a bevel: the colour of its top and left sides (luz) and of its
// bottom and right sides (sombra). Raised is light over shadow, sunken the
// reverse; a flat outline has one colour for both.
struct Anillo {
    int luz, sombra;
};
// Which corners of every ring i are left unpainted, keeping what lies under them
// (a button's face): the top-right one (x2 - i, y1 + i), the bottom-left one
// (x1 + i, y2 - i), both or neither (a full outline).
inline constexpr int SIN_CORTE = 0;
inline constexpr int CORTE_ARRIBA_DERECHA = 1;
inline constexpr int CORTE_ABAJO_IZQUIERDA = 2;
inline constexpr int CORTE_AMBOS = CORTE_ARRIBA_DERECHA | CORTE_ABAJO_IZQUIERDA;
// The one painter of raised, sunken and flat edges: n rings, the first on the
// corners (x1, y1)-(x2, y2) and each next one a pixel further in; where rings
// overlap the shadow sides win. Only the rings are drawn, not the face inside.
void GUI_bisel(int x1, int y1, int x2, int y2, const Anillo* anillos, int n, int corte,
               BITMAP* destino);

// Raised (pulsado 0) or pressed (1), the label centred.
void GUI_boton(int x1, int y1, int x2, int y2, std::int16_t pulsado, const Fuente* fuente,
               const char* etiqueta, BITMAP* destino);
// Frame, title bar and face over columns x..x+w and rows y..y+h.
void GUI_ventana(int x, int y, int w, int h, const Fuente* fuente, const char* titulo,
                 BITMAP* destino);
// What lies inside the frame of the window GUI_ventana draws with the same
// x, y, w, h, under its title bar: the corners of the client area's outline,
// which GUI_ventana draws in mid grey.
Recuadro GUI_areaCliente(int x, int y, int w, int h);
// Wait for every button to be released, then for a press (either button, the
// left, the right); they return at the press.
void GUI_esperaClic();
void GUI_esperaClicIzquierdo();
void GUI_esperaClicDerecho();
// Sets the size of the zone GUI_ratonEn tests (hidden state of the toolkit, 0 x 0
// at start), for every later call.
void GUI_zonaRaton(int ancho, int alto);
// 1 when the pointer is within x..x+ancho, y..y+alto of the last GUI_zonaRaton.
int GUI_ratonEn(int x, int y);
// Mouse buttons, as PLAT_botones reports them.
inline constexpr int BOTON_IZQUIERDO = 1, BOTON_DERECHO = 2, BOTON_CENTRAL = 4;
inline constexpr int TODOS_LOS_BOTONES = BOTON_IZQUIERDO | BOTON_DERECHO | BOTON_CENTRAL;
// Waits until none of the given mouse buttons is held (by default none at all).
void GUI_esperaSoltar(int botones = TODOS_LOS_BOTONES);
// A click's answer at the press, for every button of the toolkit and the program:
// the button drawn pressed, then the wait until none of the given mouse buttons is
// held; the caller acts after it returns.
void GUI_pulsaBoton(int x1, int y1, int x2, int y2, const Fuente* fuente, const char* etiqueta,
                    BITMAP* destino, int botones = TODOS_LOS_BOTONES);

// ------------------------------------------------------------------ message boxes
// The box is w wide and as tall as its wrapped text; the covered area is put
// back when it closes. GUI_mensaje waits for "Vale"; GUI_pregunta returns 1 for
// "Sí", 0 for "No"; GUI_ventanaTexto draws and returns at once, without buttons.
void GUI_mensaje(int x, int y, int w, const Fuente* fuente, const char* titulo, const char* mensaje,
                 BITMAP* destino);
// The error box: a GUI_mensaje on the screen, w wide, its w + 1 columns centred
// on the screen (the odd column right of the middle) and its top 50 rows above
// the middle row.
void GUI_mensajeCentrado(int w, const Fuente* fuente, const char* titulo, const char* mensaje);
std::int16_t GUI_pregunta(int x, int y, int w, const Fuente* fuente, const char* titulo,
                          const char* mensaje, BITMAP* destino);
void GUI_ventanaTexto(int x, int y, int w, const Fuente* fuente, const char* titulo,
                      const char* mensaje, BITMAP* destino);

// ------------------------------------------------------------------ text entry
// Up to limite characters typed at (x, y) until Enter; returns the text. origen
// is shown on the screen first when it is not the screen.
Cadena GUI_editaCadena(int x, int y, int limite, const Fuente* fuente, BITMAP* origen);
// A box with the text and a field as wide as the box allows; returns what was
// typed, the covered area put back.
Cadena GUI_pideCadena(int x, int y, int w, const Fuente* fuente, const char* titulo,
                      const char* texto, BITMAP* destino);

// ------------------------------------------------------------------ resolution dialog
// Offers the four modes and sets the one chosen; returns when a mode is set. It
// draws on the screen of the moment, which each mode change replaces.
void GUI_eligeResolucion(const Fuente* fuente);
// Greys out the rectangle x1, y1 - x2, y2 of destino with a checkerboard stipple.
void GUI_desactivaBoton(int x1, int y1, int x2, int y2, BITMAP* destino);
// How the dialog asks for a mode (8-bit, w x h; 0 when set): PLAT_modoGrafico
// unless replaced here; nullptr puts PLAT_modoGrafico back. Tests use it to stand
// in for the library's answer.
void GUI_fijaCambioModo(int (*cambia)(int w, int h));

// ------------------------------------------------------------------ palette and authors
// Both open over the middle of destino, show it on the screen and put back what
// they covered. GUI_paleta returns the palette index of the pixel clicked;
// GUI_autores returns at the press of a mouse button.
int GUI_paleta(const Fuente* fuente, BITMAP* destino);
void GUI_autores(const Fuente* fuente, BITMAP* destino);
