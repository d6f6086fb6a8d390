// The toolkit's colours and fixed metrics, named once. Colours are red, green,
// blue triples; GUI_color turns one into a palette index of the current palette
// at the moment of drawing.
#pragma once

struct ColorRGB {
    int r, g, b;
};

inline constexpr ColorRGB NEGRO{0, 0, 0};
inline constexpr ColorRGB GRIS_OSCURO{51, 51, 51};
inline constexpr ColorRGB GRIS_MEDIO{102, 102, 102};
inline constexpr ColorRGB GRIS_CARA{153, 153, 153};
inline constexpr ColorRGB GRIS_CLARO{204, 204, 204};
inline constexpr ColorRGB BLANCO{255, 255, 255};
inline constexpr ColorRGB ROJO{255, 0, 0};
inline constexpr ColorRGB VERDE{0, 255, 0};

int GUI_color(ColorRGB c);

struct RGB;
// The working palette into p (256 entries): the library's 3-3-2 palette with entry
// 0 black. Only fills it in; the caller makes it current.
void GUI_paletaTrabajo(RGB* p);

// Font cell.
inline constexpr int ANCHO_CARACTER = 8;
inline constexpr int ALTO_CARACTER = 16;

// The step mode's marks on the canvas: what a step cuts away or leaves behind, and
// the lines and labels that explain it.
inline constexpr ColorRGB ROJO_APAGADO{102, 0, 0};
inline constexpr ColorRGB TINTA_PASO = GRIS_CLARO;
// The class summary's bars: the share right at the first try, and what the second
// adds.
inline constexpr ColorRGB BARRA_PRIMER_INTENTO{0, 146, 0};
inline constexpr ColorRGB BARRA_SEGUNDO_INTENTO{146, 219, 85};
// A selected line: light text on a dark band, as typed text shows in a field.
inline constexpr ColorRGB FONDO_SELECCION = NEGRO;
inline constexpr ColorRGB TINTA_SELECCION = BLANCO;
