// A whole file as the tests read what the program wrote or shipped: every byte as
// it stands, none translated; empty when the file cannot be opened (the test then
// fails on what it expected the file to say).
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace archivos {

inline std::string lee(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace archivos
