// Harness: pictures, colours and PCX files. The library is brought up headless in
// the test process only to compute what the program computes (the 3-3-2 palette,
// makecol's best fit) and to read PCX files the way the program reads them.
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <ostream>

#include "arnes.h"

namespace e2e {

namespace {

// Sets the library up on the first call only; later calls return at the static flag, so every
// function that needs it can call this first. SYSTEM_NONE means no display is opened, and the
// depth of 8 makes palette indices the working pixel format.
void bibliotecaSinPantalla() {
    static bool lista = false;
    if (lista) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    lista = true;
}

// Both sides hold 6-bit values, so entries are copied without scaling.
void aAllegro(const Paleta& p, PALETTE destino) {
    for (int i = 0; i < 256; ++i) {
        destino[i].r = static_cast<unsigned char>(p[i].r);
        destino[i].g = static_cast<unsigned char>(p[i].g);
        destino[i].b = static_cast<unsigned char>(p[i].b);
        destino[i].filler = 0;
    }
}

Paleta deAllegro(const PALETTE origen) {
    Paleta p{};
    for (int i = 0; i < 256; ++i) p[i] = Rgb{origen[i].r, origen[i].g, origen[i].b};
    return p;
}

// Repeating the top bits in the low ones makes the range reach both ends: 0 stays 0, 32 becomes
// 128 | 2 = 130, and 63 becomes 252 | 3 = 255.
int ensancha(int v6) { return (v6 << 2) | (v6 >> 4); }

}  // namespace

// ------------------------------------------------------------------ pictures

std::ostream& operator<<(std::ostream& o, Rgb c) {
    return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The rectangle must lie inside the picture: en() does not check its coordinates, and an x past
// the right edge would land in the next row.
Imagen Imagen::recorte(Rect r) const {
    Imagen s;
    s.ancho = r.w;
    s.alto = r.h;
    s.px.reserve(static_cast<std::size_t>(r.w) * r.h);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) s.px.push_back(en(x, y));
    return s;
}

comparacion::Resultado compara(const Imagen& visto, int x, int y, const Imagen& esperado,
                               const std::vector<Rect>& ignorar, long tope) {
    // A part that does not fit is reported as a size mismatch, giving what is left of visto from
    // (x, y): a 640 x 480 picture at (600, 0) leaves 40 x 480.
    if (x < 0 || y < 0 || x + esperado.ancho > visto.ancho || y + esperado.alto > visto.alto)
        return comparacion::tamanosDistintos(visto.ancho - x, visto.alto - y, esperado.ancho, esperado.alto);
    return comparacion::compara(
        esperado.ancho, esperado.alto, [&](int i, int j) { return visto.en(x + i, y + j); },
        [&](int i, int j) { return esperado.en(i, j); },
        [&](int i, int j) {
            for (const Rect& r : ignorar)
                if (r.contiene(i, j)) return false;
            return true;
        },
        tope);
}

comparacion::Resultado compara(const Imagen& visto, const Imagen& esperado, const std::vector<Rect>& ignorar,
                               long tope) {
    // The sizes must be checked here, because the overload called below accepts a visto larger
    // than esperado.
    if (visto.ancho != esperado.ancho || visto.alto != esperado.alto)
        return comparacion::tamanosDistintos(visto.ancho, visto.alto, esperado.ancho, esperado.alto);
    return compara(visto, 0, 0, esperado, ignorar, tope);
}

int diferencias(const Imagen& a, const Imagen& b, const std::vector<Rect>& ignorar) {
    const comparacion::Resultado r = compara(a, b, ignorar);
    // A size mismatch gives one more than the pixels of a, which no real count can reach: 101 for
    // a 10 x 10 picture.
    return r.tamanos.empty() ? static_cast<int>(r.distintos) : a.ancho * a.alto + 1;
}

Imagen enVentana(const Imagen& im, int k, int x, int y, int ancho, int alto) {
    Imagen v;
    v.ancho = ancho;
    v.alto = alto;
    v.px.assign(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto), Rgb{0, 0, 0});
    // The loop bounds clip the scaled picture to the window, so x and y may be negative. Since i
    // >= x and j >= y, the divisions never see a negative number: with k = 2 and x = -3, window
    // column 0 shows picture column 3 / 2 = 1. k must be at least 1.
    for (int j = std::max(0, y); j < std::min(alto, y + im.alto * k); ++j)
        for (int i = std::max(0, x); i < std::min(ancho, x + im.ancho * k); ++i)
            v.px[static_cast<std::size_t>(j) * ancho + i] = im.en((i - x) / k, (j - y) / k);
    return v;
}

void guardaPpm(const Imagen& im, const std::filesystem::path& ruta) {
    std::ofstream f(ruta, std::ios::binary);
    f << "P6\n" << im.ancho << " " << im.alto << "\n255\n";
    for (const Rgb& c : im.px) {
        const char t[3] = {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
        f.write(t, 3);
    }
}

// ------------------------------------------------------------------ colours

const Paleta& paletaTrabajo() {
    static Paleta p = [] {
        PALETTE a;
        generate_332_palette(a);
        // The library's generated palette has its magenta mask colour in entry 0, so it is
        // overwritten with black.
        a[0].r = a[0].g = a[0].b = 0;
        return deAllegro(a);
    }();
    return p;
}

Rgb rgbIndice(const Paleta& p, int indice) {
    // The mask keeps the lookup inside the table: 256 reads entry 0.
    const Rgb& v = p[static_cast<std::size_t>(indice & 0xFF)];
    return Rgb{ensancha(v.r), ensancha(v.g), ensancha(v.b)};
}

int indiceColor(const Paleta& p, int r, int g, int b) {
    bibliotecaSinPantalla();
    PALETTE a;
    // The palette has 6-bit entries, so the 8-bit components are cut to the same range before
    // matching: 255 >> 2 = 63.
    aAllegro(p, a);
    // makecol in an 8-bit mode without an RGB map is exactly this best fit.
    return bestfit_color(a, r >> 2, g >> 2, b >> 2);
}

// The result is the nearest palette colour as shown, which need not equal the triple asked for.
Rgb rgbColor(int r, int g, int b, const Paleta& p) { return rgbIndice(p, indiceColor(p, r, g, b)); }

// ------------------------------------------------------------------ PCX files

Imagen Pcx::comoPantalla() const {
    Imagen im;
    im.ancho = ancho;
    im.alto = alto;
    im.px.reserve(indices.size());
    for (std::uint8_t i : indices) im.px.push_back(rgbIndice(paleta, i));
    return im;
}

Pcx leePcx(const std::filesystem::path& ruta) {
    Pcx r;
    unsigned char cabecera[128] = {};
    std::ifstream f(ruta, std::ios::binary);
    // The header is read apart from the picture because load_pcx returns only the bitmap and
    // palette. A file shorter than 128 bytes ends here, with the header fields still 0.
    if (!f.read(reinterpret_cast<char*>(cabecera), sizeof cabecera)) return r;
    r.version = cabecera[1];
    r.bitsPorPixel = cabecera[3];
    r.planos = cabecera[65];

    bibliotecaSinPantalla();
    PALETTE pal;
    BITMAP* b = load_pcx(ruta.c_str(), pal);
    if (!b) return r;
    // Only an 8-bit bitmap holds palette indices. For another depth, or when loading fails, valido
    // stays false but the header fields remain filled in, so a test can still look at them.
    if (bitmap_color_depth(b) == 8) {
        r.ancho = b->w;
        r.alto = b->h;
        r.indices.reserve(static_cast<std::size_t>(b->w) * b->h);
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x) r.indices.push_back(static_cast<std::uint8_t>(getpixel(b, x, y)));
        r.paleta = deAllegro(pal);
        r.valido = true;
    }
    // The bitmap belongs to this function and is freed whatever its depth; the result holds its
    // own copies.
    destroy_bitmap(b);
    return r;
}

}  // namespace e2e
