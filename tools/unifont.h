// Reading GNU Unifont's hex format and bringing its glyphs down to the program's
// 8 x 16 cell. A line is "XXXX:digits": the code point in hex, then 32 hex digits
// (16 rows of one byte, an 8-wide glyph) or 64 (16 rows of two bytes, 16 wide).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace unifont {

inline constexpr int FILAS = 16;
using Glifo8 = std::array<std::uint8_t, FILAS>;

struct Linea {
    char32_t codigo;
    Glifo8 glifo;
};

// Value of one hex digit, -1 when it is not one.
constexpr int digito(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A 16-wide row made 8 wide: each pair of adjacent columns becomes one column,
// set when either was. Unifont draws its wide symbols with one- or two-pixel
// strokes, which this keeps whole, so the shape stays recognisable.
constexpr std::uint8_t estrechaFila(std::uint16_t fila) {
    std::uint8_t r = 0;
    for (int k = 0; k < 8; ++k)
        if (fila & (0xC000u >> (2 * k))) r |= static_cast<std::uint8_t>(0x80u >> k);
    return r;
}

// One line of the file, or nothing when it is not a well-formed glyph line.
constexpr std::optional<Linea> leeLinea(std::string_view s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    const auto dos = s.find(':');
    if (dos == std::string_view::npos || dos == 0 || dos > 6) return std::nullopt;
    char32_t codigo = 0;
    for (std::size_t i = 0; i < dos; ++i) {
        const int d = digito(s[i]);
        if (d < 0) return std::nullopt;
        codigo = codigo * 16 + static_cast<char32_t>(d);
    }
    const std::string_view hex = s.substr(dos + 1);
    if (hex.size() != 2 * FILAS && hex.size() != 4 * FILAS) return std::nullopt;
    const int digitosFila = static_cast<int>(hex.size()) / FILAS;
    Linea l{codigo, {}};
    for (int r = 0; r < FILAS; ++r) {
        std::uint32_t fila = 0;
        for (int k = 0; k < digitosFila; ++k) {
            const int d = digito(hex[static_cast<std::size_t>(r * digitosFila + k)]);
            if (d < 0) return std::nullopt;
            fila = fila * 16 + static_cast<std::uint32_t>(d);
        }
        l.glifo[static_cast<std::size_t>(r)] =
            digitosFila == 2 ? static_cast<std::uint8_t>(fila)
                             : estrechaFila(static_cast<std::uint16_t>(fila));
    }
    return l;
}

}  // namespace unifont
