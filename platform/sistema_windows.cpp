// The system calls of Windows. Names arrive in UTF-8 and go to the wide-character
// calls, so a name with Spanish letters opens whatever the system's code page.
// Every file is opened in binary: a byte 0x0A stays one byte.
#include "platform/sistema.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
// After windows.h, which it needs.
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

std::wstring ancho(const char* utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (n <= 0) return {};
    std::wstring s(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, s.data(), n);
    s.resize(static_cast<std::size_t>(n - 1));
    return s;
}


}  // namespace

std::FILE* PLAT_creaArchivoNuevo(const char* nombre) {
    const std::wstring w = ancho(nombre);
    if (w.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    // _O_EXCL (CREATE_NEW) refuses any name already there, a link included.
    const int fd = _wopen(w.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* f = _fdopen(fd, "wb");
    if (!f) {
        const int e = errno;
        _close(fd);
        _wunlink(w.c_str());
        errno = e;
    }
    return f;
}

int PLAT_anadeArchivo(const char* nombre, const char* datos, std::size_t n) {
    const std::wstring w = ancho(nombre);
    if (w.empty()) return ENOENT;
    // A link (a reparse point) is refused, not followed.
    const DWORD a = GetFileAttributesW(w.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
        return EINVAL;
    const int fd = _wopen(w.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0) return errno;
    const long long antes = _filelengthi64(fd);
    int error = antes < 0 ? errno : 0;
    for (std::size_t hecho = 0; hecho < n && error == 0;) {
        const unsigned trozo = static_cast<unsigned>(std::min<std::size_t>(n - hecho, 1u << 20));
        const int k = _write(fd, datos + hecho, trozo);
        if (k > 0) hecho += static_cast<std::size_t>(k);
        else error = k < 0 ? errno : EIO;
    }
    if (error == 0 && _commit(fd) != 0) error = errno;
    if (error != 0 && antes >= 0) _chsize_s(fd, antes);
    if (_close(fd) != 0 && error == 0) error = errno;
    return error;
}

int PLAT_existe(const char* nombre) {
    const std::wstring w = ancho(nombre);
    // The attributes of the name itself: a link is not followed.
    if (!w.empty() && GetFileAttributesW(w.c_str()) != INVALID_FILE_ATTRIBUTES) return 1;
    const DWORD e = w.empty() ? ERROR_FILE_NOT_FOUND : GetLastError();
    if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND) return 0;
    errno = e == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return -1;
}

std::FILE* PLAT_abreRegular(const char* ruta, FalloApertura& fallo) {
    fallo = FalloApertura::ninguno;
    const std::wstring w = ancho(ruta);
    if (w.empty()) {
        fallo = FalloApertura::noExiste;
        return nullptr;
    }
    const int fd = _wopen(w.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        // Windows refuses to open a folder as a file: "access denied" for it is no
        // missing permission.
        const DWORD atributos = GetFileAttributesW(w.c_str());
        fallo = errno == ENOENT ? FalloApertura::noExiste
                : atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY)
                    ? FalloApertura::noEsArchivo
                : errno == EACCES ? FalloApertura::sinPermiso
                                  : FalloApertura::noSeLee;
        return nullptr;
    }
    // Only a file on a disk: pipes and devices (NUL, CON, COM1) are refused.
    struct _stat64 st;
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (GetFileType(h) != FILE_TYPE_DISK || _fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        fallo = FalloApertura::noEsArchivo;
        _close(fd);
        return nullptr;
    }
    std::FILE* f = _fdopen(fd, "rb");
    if (!f) {
        fallo = FalloApertura::noSeLee;
        _close(fd);
    }
    return f;
}

void PLAT_borra(const char* nombre) {
    const std::wstring w = ancho(nombre);
    if (!w.empty()) _wunlink(w.c_str());
}

long long PLAT_relojNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// mingw's clock_nanosleep returns at once for an absolute time on the monotonic
// clock: whole milliseconds are slept, the last fraction given away in turns.
void PLAT_duermeHasta(long long fin) {
    for (long long resto = fin - PLAT_relojNs(); resto > 0; resto = fin - PLAT_relojNs()) {
        if (resto > 1'500'000) Sleep(static_cast<DWORD>((resto - 500'000) / 1'000'000));
        else SwitchToThread();
    }
}

void PLAT_fijaEntornoSiFalta(const char* nombre, const char* valor) {
    if (!std::getenv(nombre)) _putenv_s(nombre, valor);
}

void PLAT_anunciaCaso(const char*) {}

std::string PLAT_idiomasDelUsuario() {
    std::string idiomas;
    if (PLAT_idiomasDelEntorno(idiomas)) return idiomas;
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
        case LANG_ENGLISH: return "en";
        case LANG_SPANISH: return "es";
        default: return "";
    }
}

int PLAT_callaErrores() {
    std::fflush(stderr);
    const int copia = _dup(_fileno(stderr));
    const int nulo = _open("NUL", _O_WRONLY | _O_NOINHERIT);
    if (copia >= 0 && nulo >= 0) _dup2(nulo, _fileno(stderr));
    if (nulo >= 0) _close(nulo);
    return copia;
}

void PLAT_devuelveErrores(int copia) {
    std::fflush(stderr);
    if (copia < 0) return;
    _dup2(copia, _fileno(stderr));
    _close(copia);
}

namespace {

// The console's own code page, given back when the program ends (0: untouched).
UINT paginaDeLaConsola = 0;

void devuelvePagina() {
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(paginaDeLaConsola);
}

// Whether a standard handle leads anywhere: a file, a pipe, a console.
bool conDestino(DWORD cual) {
    const HANDLE h = GetStdHandle(cual);
    return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

bool esConsola(int fd) {
    DWORD modo = 0;
    return fd >= 0 && GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &modo) != 0;
}

// Descriptor fd (1 or 2) and its stream, which led nowhere, sent to the console the
// program has just joined.
void aLaConsola(std::FILE* flujo, int fd, DWORD cual) {
    const HANDLE h = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    const int nuevo = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_WRONLY);
    if (nuevo < 0) {
        CloseHandle(h);
        return;
    }
    if (nuevo != fd) {
        _dup2(nuevo, fd);
        _close(nuevo);
    }
    SetStdHandle(cual, reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
    // A stream that had no handle at start-up may be bound to no descriptor at all
    // (-2), and freopen refuses such a stream.
    if (_fileno(flujo) != fd) flujo->_file = fd;
}

}  // namespace

void PLAT_salidaALaConsola() {
    const bool salida = conDestino(STD_OUTPUT_HANDLE), errores = conDestino(STD_ERROR_HANDLE);
    // Only a program started from a console finds one to join: from the desktop
    // this fails, and no console window is made.
    if ((!salida || !errores) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!salida) aLaConsola(stdout, 1, STD_OUTPUT_HANDLE);
        if (!errores) aLaConsola(stderr, 2, STD_ERROR_HANDLE);
    }
    // Standard error still leads nowhere (started from the desktop): a message that
    // ends the program before its window opens, a bad sheet's, is shown in a box.
    if (!conDestino(STD_ERROR_HANDLE)) PLAT_fijaEntornoSiFalta("PRAC5_AVISOS", "ventana");
    // The program writes UTF-8: a console is given the bytes as they are, and told
    // they are UTF-8, while the program runs. The C library's text mode would pass
    // each byte of a Spanish letter through a code page of its own ("opciÃ³n"); a
    // console starts a new line at "\n" by itself. Buffered, so that a letter's two
    // bytes reach the console in one write; the program flushes each message.
    bool consola = false;
    for (std::FILE* f : {stdout, stderr}) {
        if (!esConsola(_fileno(f))) continue;
        _setmode(_fileno(f), _O_BINARY);
        std::setvbuf(f, nullptr, _IOFBF, BUFSIZ);
        consola = true;
    }
    const UINT pagina = consola ? GetConsoleOutputCP() : 0;
    if (pagina != 0 && pagina != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        paginaDeLaConsola = pagina;
        std::atexit(devuelvePagina);
    }
}

namespace {

constexpr const wchar_t* RECURSOS[] = {L"MAC_OS.fnt", L"iconos.pcx", L"prac5.pcx", L"en.mo"};
// The installer's uninstaller: its presence says the program was installed.
constexpr const wchar_t* DESINSTALADOR = L"desinstalar.exe";

std::filesystem::path carpetaDelPrograma() {
    std::wstring ruta(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, ruta.data(), static_cast<DWORD>(ruta.size()));
        if (n == 0) return {};
        if (n < ruta.size()) {
            ruta.resize(n);
            return std::filesystem::path(ruta).parent_path();
        }
        ruta.resize(ruta.size() * 2);
    }
}

std::filesystem::path documentos() {
    PWSTR ruta = nullptr;
    std::filesystem::path r;
    if (SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &ruta) == S_OK) r = ruta;
    CoTaskMemFree(ruta);
    return r;
}

}  // namespace

std::string PLAT_carpetaDelPrograma() {
    const std::filesystem::path programa = carpetaDelPrograma();
    if (programa.empty()) return "";
    const std::wstring w = (programa / L"").wstring();
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return "";
    std::string r(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, r.data(), n, nullptr, nullptr);
    r.resize(static_cast<std::size_t>(n - 1));
    return r;
}

void PLAT_preparaCarpeta() {
    namespace fs = std::filesystem;
    PLAT_fijaEntornoSiFalta("PRAC5_AVISOS", "ventana");
    std::error_code e;
    const fs::path programa = carpetaDelPrograma();
    if (programa.empty()) return;
    if (!fs::exists(programa / DESINSTALADOR, e)) {
        // A program unpacked from the zip, started from elsewhere (a shortcut, a
        // command prompt): it works in its own folder, where its resources are.
        if (!fs::exists(RECURSOS[0], e) && fs::exists(programa / RECURSOS[0], e)) fs::current_path(programa, e);
        return;
    }
    const fs::path docs = documentos();
    if (docs.empty()) return;
    const fs::path carpeta = docs / L"prac5";
    fs::create_directories(carpeta / L"dibujos", e);
    for (const wchar_t* r : RECURSOS)
        fs::copy_file(programa / r, carpeta / r, fs::copy_options::overwrite_existing, e);
    for (const auto& d : fs::directory_iterator(programa / L"dibujos", e))
        fs::copy_file(d.path(), carpeta / L"dibujos" / d.path().filename(), fs::copy_options::skip_existing, e);
    fs::current_path(carpeta, e);
}

const char* PLAT_videoDelSistema() { return "windows"; }
