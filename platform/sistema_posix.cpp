// The system calls of Linux (and any POSIX system). The sleep, the video driver and
// the random numbers, which differ between a desktop and a web page, are in
// posix_escritorio.cpp and posix_web.cpp (with azar_glibc.cpp).
#include "platform/sistema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

// Thin wrappers over POSIX calls. Both openers get a raw descriptor first and wrap it in a stdio
// stream, which then owns it; if fdopen fails they close it themselves. PLAT_callaErrores and
// PLAT_devuelveErrores form a pair, the saved descriptor passing through the caller.
std::FILE* PLAT_creaArchivoNuevo(const char* nombre) {
    // O_EXCL refuses anything already there, a link included; O_NOFOLLOW as well.
    const int fd = open(nombre, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        // close and unlink may change errno, so fdopen's reason is kept for the caller. Removing
        // the empty file lets the same name be tried again despite O_EXCL.
        const int e = errno;
        close(fd);
        unlink(nombre);
        errno = e;
    }
    return f;
}

int PLAT_anadeArchivo(const char* nombre, const char* datos, std::size_t n) {
    const int fd = open(nombre, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    // O_NONBLOCK: a FIFO without a reader fails at once instead of waiting.
    struct stat st;
    int error = fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EINVAL);
    if (error != 0) {
        close(fd);
        return error;
    }
    for (std::size_t hecho = 0; hecho < n && error == 0;) {
        const ssize_t k = write(fd, datos + hecho, n - hecho);
        if (k > 0) hecho += static_cast<std::size_t>(k);
        else if (k < 0 && errno == EINTR) continue;
        else error = k < 0 ? errno : EIO;
    }
    if (error == 0 && fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
    if (error != 0 && ftruncate(fd, st.st_size) != 0) {
        // Nothing more to be done: the error already says the file is not whole.
    }
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

int PLAT_existe(const char* nombre) {
    struct stat st;
    if (lstat(nombre, &st) == 0) return 1;
    return errno == ENOENT ? 0 : -1;
}

std::FILE* PLAT_abreRegular(const char* ruta, FalloApertura& fallo) {
    fallo = FalloApertura::ninguno;
    const int fd = open(ruta, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fallo = errno == ENOENT || errno == ENOTDIR ? FalloApertura::noExiste
                : errno == EACCES || errno == EPERM ? FalloApertura::sinPermiso
                                                    : FalloApertura::noSeLee;
        return nullptr;
    }
    struct stat st;
    const bool visto = fstat(fd, &st) == 0;
    // O_NONBLOCK served only the open; it is taken off before the stream is handed over.
    const int modo = fcntl(fd, F_GETFL);
    if (!visto || !S_ISREG(st.st_mode) || modo < 0 || fcntl(fd, F_SETFL, modo & ~O_NONBLOCK) != 0) {
        fallo = visto && !S_ISREG(st.st_mode) ? FalloApertura::noEsArchivo : FalloApertura::noSeLee;
        close(fd);
        return nullptr;
    }
    std::FILE* f = fdopen(fd, "rb");
    if (!f) {
        fallo = FalloApertura::noSeLee;
        close(fd);
    }
    return f;
}

void PLAT_borra(const char* nombre) { unlink(nombre); }


long long PLAT_relojNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Widened before multiplying, so a 32-bit time_t cannot overflow: 2 s and 5 ns give
    // 2000000005.
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

void PLAT_fijaEntornoSiFalta(const char* nombre, const char* valor) { setenv(nombre, valor, 0); }

std::string PLAT_idiomasDelUsuario() {
    std::string idiomas;
    PLAT_idiomasDelEntorno(idiomas);
    return idiomas;
}

int PLAT_callaErrores() {
    std::fflush(stderr);
    const int copia = dup(STDERR_FILENO);
    const int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy there would be no way back, so stderr is then left alone.
    if (copia >= 0 && nulo >= 0) dup2(nulo, STDERR_FILENO);
    if (nulo >= 0) close(nulo);
    return copia;
}

void PLAT_devuelveErrores(int copia) {
    // Flushed before the switch, so text still buffered while muted goes to /dev/null.
    std::fflush(stderr);
    if (copia < 0) return;
    dup2(copia, STDERR_FILENO);
    close(copia);
}

void PLAT_salidaALaConsola() {}

void PLAT_preparaCarpeta() {}

