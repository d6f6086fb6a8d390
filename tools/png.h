// A minimal PNG writer for 8-bit RGB pictures: uncompressed deflate blocks, so it
// needs no compression library. Enough for an application icon.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

namespace png {

inline std::uint32_t crc(const std::uint8_t* d, std::size_t n, std::uint32_t c = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        c ^= d[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c;
}

inline void pon32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

inline void trozo(std::FILE* f, const char tipo[5], const std::vector<std::uint8_t>& datos) {
    std::vector<std::uint8_t> t(tipo, tipo + 4);
    t.insert(t.end(), datos.begin(), datos.end());
    std::vector<std::uint8_t> cabeza;
    pon32(cabeza, static_cast<std::uint32_t>(datos.size()));
    std::vector<std::uint8_t> cola;
    pon32(cola, crc(t.data(), t.size()) ^ 0xFFFFFFFFu);
    std::fwrite(cabeza.data(), 1, cabeza.size(), f);
    std::fwrite(t.data(), 1, t.size(), f);
    std::fwrite(cola.data(), 1, cola.size(), f);
}

// rgb: ancho * alto * 3 bytes, row by row. Returns false when the file cannot be
// written.
inline bool escribe(const char* ruta, int ancho, int alto, const std::vector<std::uint8_t>& rgb) {
    std::FILE* f = std::fopen(ruta, "wb");
    if (!f) return false;
    const std::uint8_t firma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(firma, 1, 8, f);
    std::vector<std::uint8_t> ihdr;
    pon32(ihdr, static_cast<std::uint32_t>(ancho));
    pon32(ihdr, static_cast<std::uint32_t>(alto));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, no interlace
    trozo(f, "IHDR", ihdr);
    // Raw scanlines (filter 0) in stored deflate blocks, with the zlib frame.
    std::vector<std::uint8_t> crudo;
    for (int y = 0; y < alto; ++y) {
        crudo.push_back(0);
        const std::uint8_t* fila = rgb.data() + static_cast<std::size_t>(y) * ancho * 3;
        crudo.insert(crudo.end(), fila, fila + ancho * 3);
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    for (std::size_t i = 0; i < crudo.size() || i == 0; i += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, crudo.size() - i);
        z.push_back(i + n >= crudo.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), crudo.begin() + static_cast<long>(i), crudo.begin() + static_cast<long>(i + n));
        if (n == 0) break;
    }
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : crudo) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    pon32(z, (b << 16) | a);
    trozo(f, "IDAT", z);
    trozo(f, "IEND", {});
    return std::fclose(f) == 0;
}

}  // namespace png
