// The tests' system calls on Windows, which has no FIFOs in its file system, no
// limit on the size of a process's files and no always-full file.
#include <cstdlib>
#include <filesystem>
#include <random>

#include "tests/unit/sistema_prueba.h"

namespace prueba {

std::string carpetaNueva(const std::string& prefijo) {
    std::random_device azar;
    for (int intento = 0; intento < 100; ++intento) {
        const auto ruta = std::filesystem::temp_directory_path() / (prefijo + std::to_string(azar()));
        std::error_code e;
        if (std::filesystem::create_directory(ruta, e)) return ruta.string();
    }
    return {};
}

// An empty value removes the variable on Windows: "" cannot be told from none.
void fijaEntorno(const char* nombre, const char* valor) { _putenv_s(nombre, valor ? valor : ""); }

bool creaFifo(const std::string&) { return false; }
void sueltaFifo(const std::string&) {}
bool limitaArchivos(long) { return false; }
void quitaLimiteArchivos() {}
bool quitaLectura(const std::string&) { return false; }
const char* archivoLleno() { return nullptr; }
const char* dispositivoNulo() { return "NUL"; }

}  // namespace prueba
