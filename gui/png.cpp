// PNG pictures of 8-bit bitmaps, through libpng: the screen captures' companion
// files and the desktop icons.
#include "gui/captura.h"

#include <allegro.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "gui/pintor.h"

namespace {

// The library's palette entries are 6-bit; the window shows each one widened so
// that 63 becomes 255.
png_byte ensancha(int v) { return static_cast<png_byte>((v << 2) | (v >> 4)); }

}  // namespace

bool GUI_escribePng(std::FILE* archivo, BITMAP* imagen, const RGB* paleta) {
    if (!archivo || !imagen || !paleta || bitmap_color_depth(imagen) != 8) return false;
    png_color mapa[PAL_SIZE];
    for (int i = 0; i < PAL_SIZE; ++i)
        mapa[i] = {ensancha(paleta[i].r), ensancha(paleta[i].g), ensancha(paleta[i].b)};
    // One contiguous block of indices, row by row, as the writer wants it.
    std::vector<png_byte> indices;
    indices.reserve(static_cast<std::size_t>(imagen->w) * imagen->h);
    for (int y = 0; y < imagen->h; ++y)
        for (int x = 0; x < imagen->w; ++x) indices.push_back(static_cast<png_byte>(PIN_leePunto(imagen, x, y)));

    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(imagen->w);
    png.height = static_cast<png_uint_32>(imagen->h);
    png.format = PNG_FORMAT_RGB_COLORMAP;
    png.colormap_entries = PAL_SIZE;
    const int escrito = png_image_write_to_stdio(&png, archivo, 0, indices.data(), imagen->w, mapa);
    png_image_free(&png);
    // The library writes through stdio; what is still buffered must reach the file
    // too before the picture counts as written.
    return escrito != 0 && std::fflush(archivo) == 0 && !std::ferror(archivo);
}
