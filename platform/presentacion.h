// How the 8-bit picture goes into the window: the whole scale factor and where the
// picture sits, the rows that changed since the last frame shown, and the scaled
// conversion of those rows through the palette. Pure computation, so it can be
// checked and measured without a display.
#pragma once
#include <cstdint>

namespace presentacion {

// The picture in the window: scale factor k and the top-left corner of the picture.
struct Encaje {
    int escala = 1;
    int x = 0, y = 0;
};

// The largest whole factor at which a w x h picture fits an area; at least 1.
int escalaQueCabe(int w, int h, int anchoArea, int altoArea);
// The picture centred in a window of the given size at the largest factor that fits;
// in a window smaller than the picture, at 1x from the window's top-left corner.
Encaje encaja(int w, int h, int anchoVentana, int altoVentana);
// A window point as a picture pixel (each pixel is a k x k block); false when the
// point lies in the margin around the picture.
bool aImagen(const Encaje& e, int w, int h, int vx, int vy, int* x, int* y);

// Rows y0..y1 whose changed pixels all lie within columns x0..x1 (inclusive).
struct Banda {
    int y0, y1, x0, x1;
};
// The bands of the frame (rows of w bytes) that differ from the frame shown last;
// changed rows closer than a few rows apart share a band, and past `maximo` bands
// the rest join the last one. Returns how many.
int bandasCambiadas(const std::uint8_t* const* filas, const std::uint8_t* mostrado, int w, int h,
                    Banda* bandas, int maximo);
// Cuts the band to the picture pixels whose blocks lie whole inside a window of the
// given size, the picture placed at `e`; false when none of them does.
bool recortaBanda(Banda& b, const Encaje& e, int anchoVentana, int altoVentana);
// Writes the band through the palette into 32-bit pixels, every picture pixel as a
// k x k block: `destino` is the window pixel of the picture's (0, 0), `paso` the
// bytes from one window row to the next.
void escribeBanda(const std::uint8_t* const* filas, const std::uint32_t* paleta, const Banda& b,
                  int k, std::uint8_t* destino, int paso);

}  // namespace presentacion
