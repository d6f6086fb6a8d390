// Joins the desktop icons prac5-16.png ... prac5-256.png into one Windows icon,
// prac5.ico, each size stored as its PNG (as Windows reads icons since Vista).
//
//   genera_ico <carpeta de los png> <prac5.ico>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int LADOS[] = {16, 24, 32, 48, 64, 128, 256};
constexpr std::uint32_t CABECERA = 6, ENTRADA = 16;

void pon16(std::vector<unsigned char>& v, std::uint32_t n) {
    v.push_back(static_cast<unsigned char>(n & 0xFF));
    v.push_back(static_cast<unsigned char>(n >> 8 & 0xFF));
}
void pon32(std::vector<unsigned char>& v, std::uint32_t n) {
    pon16(v, n & 0xFFFF);
    pon16(v, n >> 16);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Uso: %s <carpeta> <icono.ico>\n", argv[0]);
        return 2;
    }
    std::vector<std::vector<unsigned char>> imagenes;
    for (int lado : LADOS) {
        const std::string ruta = std::string(argv[1]) + "/prac5-" + std::to_string(lado) + ".png";
        std::ifstream f(ruta, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "No se pudo leer %s\n", ruta.c_str());
            return 1;
        }
        imagenes.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    std::vector<unsigned char> ico;
    pon16(ico, 0);  // reserved
    pon16(ico, 1);  // an icon
    pon16(ico, static_cast<std::uint32_t>(imagenes.size()));
    std::uint32_t donde = CABECERA + ENTRADA * static_cast<std::uint32_t>(imagenes.size());
    for (std::size_t i = 0; i < imagenes.size(); ++i) {
        const int lado = LADOS[i];
        ico.push_back(static_cast<unsigned char>(lado >= 256 ? 0 : lado));  // 0 means 256
        ico.push_back(static_cast<unsigned char>(lado >= 256 ? 0 : lado));
        ico.push_back(0);  // colours in a palette: none, the PNG is true colour
        ico.push_back(0);
        pon16(ico, 1);   // planes
        pon16(ico, 32);  // bits per pixel
        pon32(ico, static_cast<std::uint32_t>(imagenes[i].size()));
        pon32(ico, donde);
        donde += static_cast<std::uint32_t>(imagenes[i].size());
    }
    for (const auto& im : imagenes) ico.insert(ico.end(), im.begin(), im.end());
    std::FILE* salida = std::fopen(argv[2], "wb");
    if (!salida) {
        std::fprintf(stderr, "No se pudo escribir %s\n", argv[2]);
        return 1;
    }
    const bool escrito = std::fwrite(ico.data(), 1, ico.size(), salida) == ico.size();
    if (std::fclose(salida) != 0 || !escrito) {
        std::fprintf(stderr, "No se pudo escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
