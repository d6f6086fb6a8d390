// A POSIX desktop's sleep, video driver and random numbers (its C library's).
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include <unistd.h>

#include "platform/sistema.h"

// Answers directly from the system and C library, keeping no state of its own; the sleep's
// deadline is absolute, in monotonic nanoseconds, so restarting after a signal never lengthens it.
void PLAT_duermeHasta(long long fin) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(fin / 1'000'000'000LL);
    t.tv_nsec = static_cast<long>(fin % 1'000'000'000LL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

const char* PLAT_videoDelSistema() { return nullptr; }

// Keeps the final slash: /a/b gives /a/. Empty if the link can't be read or fills all 4096 bytes,
// when readlink may have cut it.
std::string PLAT_carpetaDelPrograma() {
    std::string ruta(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", ruta.data(), ruta.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= ruta.size()) return "";
    ruta.resize(static_cast<std::size_t>(n));
    return ruta.substr(0, ruta.rfind('/') + 1);
}

void PLAT_anunciaCaso(const char*) {}

void PLAT_siembraAzar(unsigned semilla) { srandom(semilla); }
long PLAT_azar() { return random(); }
