// The tests' system calls on Linux.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/unit/sistema_prueba.h"

namespace prueba {

namespace {
rlimit limiteAntes{};
void (*senalAntes)(int) = SIG_DFL;
}  // namespace

std::string carpetaNueva(const std::string& prefijo) {
    // mkdtemp writes the final name over the six X's in place, hence the mutable string; on
    // failure the result is empty.
    std::string plantilla = (std::filesystem::temp_directory_path() / (prefijo + "XXXXXX")).string();
    return mkdtemp(plantilla.data()) ? plantilla : std::string();
}

void fijaEntorno(const char* nombre, const char* valor) {
    if (valor)
        setenv(nombre, valor, 1);
    else
        unsetenv(nombre);
}

bool creaFifo(const std::string& ruta) { return mkfifo(ruta.c_str(), 0600) == 0; }

void sueltaFifo(const std::string& ruta) {
    // With no reader on the FIFO, a non-blocking open for writing fails at once, and there is
    // nothing to close.
    const int escritor = open(ruta.c_str(), O_WRONLY | O_NONBLOCK);
    if (escritor >= 0) close(escritor);
}

// The signal a write beyond the limit raises is ignored meanwhile, so the write
// fails with EFBIG instead.
bool limitaArchivos(long bytes) {
    getrlimit(RLIMIT_FSIZE, &limiteAntes);
    rlimit limite = limiteAntes;
    // Only the soft limit changes; the hard one stays, so an unprivileged process can raise it
    // back afterwards.
    limite.rlim_cur = static_cast<rlim_t>(bytes);
    senalAntes = signal(SIGXFSZ, SIG_IGN);
    return setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

// Call only after limitaArchivos, which saves the values put back here.
void quitaLimiteArchivos() {
    setrlimit(RLIMIT_FSIZE, &limiteAntes);
    signal(SIGXFSZ, senalAntes);
}

// Root reads whatever the mode bits say, so the answer is false for it even though the mode has
// changed.
bool quitaLectura(const std::string& ruta) { return chmod(ruta.c_str(), 0) == 0 && geteuid() != 0; }

const char* archivoLleno() { return "/dev/full"; }
const char* dispositivoNulo() { return "/dev/null"; }

}  // namespace prueba
