// A POSIX desktop's sleep, video driver and random numbers (its C library's).
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/sistema.h"

void PLAT_duermeHasta(long long fin) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(fin / 1'000'000'000LL);
    t.tv_nsec = static_cast<long>(fin % 1'000'000'000LL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

const char* PLAT_videoDelSistema() { return nullptr; }

void PLAT_anunciaCaso(const char*) {}

void PLAT_siembraAzar(unsigned semilla) { srandom(semilla); }
long PLAT_azar() { return random(); }
