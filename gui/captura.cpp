// Screen capture to capt0000.pcx ... capt9999.pcx in the current directory, each
// with its twin capt0000.png ... for reports and web pages. Runs on the main flow
// when the tick has seen left Control + left Shift + T.
//
// A capture never touches what is already there: a number is free only while
// nothing at all (file, folder, link, even a dangling one) stands under either of
// its two names, and both files are created as new ones, never through a link.
// The tone and the keyboard light mean the capture is on disk; a capture that
// could not be saved leaves no file behind and says so on standard error.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gui/gui.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

constexpr int ULTIMA_CAPTURA = 9999;
constexpr int RETRAZOS_SENAL = 12;
constexpr int TONO_SENAL_HZ = 1500;

char textoCaptura[13] = "capt0000.pcx";
char textoPng[13] = "capt0000.png";
char* nombreCaptura = textoCaptura;
char* nombrePng = textoPng;
std::int16_t numeroCaptura = 0;
BITMAP* imagenCaptura = nullptr;
std::FILE* archivoCaptura = nullptr;
std::FILE* archivoPng = nullptr;
PALETTE paletaCaptura;
std::int16_t nombreLibre = 0;

// What went wrong, for the message: the name and the system's reason.
const char* nombreFallido = nullptr;
int errorFallido = 0;

enum class Reserva { HECHA, AGOTADA, FALLIDA };

Reserva falla(const char* nombre, int error) {
    nombreFallido = nombre;
    errorFallido = error != 0 ? error : EIO;
    return Reserva::FALLIDA;
}

void escribeNumero(char* nombre, int n) {
    nombre[4] = static_cast<char>('0' + n / 1000);
    nombre[5] = static_cast<char>('0' + n / 100 % 10);
    nombre[6] = static_cast<char>('0' + n / 10 % 10);
    nombre[7] = static_cast<char>('0' + n % 10);
}

// Opens the name as a new file of its own: anything already there is refused, a
// link included, wherever it points.
std::FILE* creaNuevo(const char* nombre) { return PLAT_creaArchivoNuevo(nombre); }

// Closes and removes a file this capture created.
void descarta(std::FILE*& f, const char* nombre) {
    if (!f) return;
    std::fclose(f);
    f = nullptr;
    PLAT_borra(nombre);
}

// A name was taken between the look and the create: another program's file.
bool ocupadoAlCrear(int error) { return error == EEXIST || error == ELOOP; }

// Looks for the next number whose two names are free and creates both files.
Reserva reservaNombres() {
    for (;;) {
        if (numeroCaptura > ULTIMA_CAPTURA) return Reserva::AGOTADA;
        escribeNumero(nombreCaptura, numeroCaptura);
        escribeNumero(nombrePng, numeroCaptura);
        ++numeroCaptura;
        nombreLibre = 1;
        for (const char* nombre : {nombreCaptura, nombrePng}) {
            const int hay = PLAT_existe(nombre);
            if (hay > 0) nombreLibre = 0;
            else if (hay < 0) return falla(nombre, errno);
        }
        if (!nombreLibre) continue;
        archivoCaptura = creaNuevo(nombreCaptura);
        if (!archivoCaptura) {
            if (ocupadoAlCrear(errno)) continue;
            return falla(nombreCaptura, errno);
        }
        archivoPng = creaNuevo(nombrePng);
        if (!archivoPng) {
            const int e = errno;
            descarta(archivoCaptura, nombreCaptura);
            if (ocupadoAlCrear(e)) continue;
            return falla(nombrePng, e);
        }
        return Reserva::HECHA;
    }
}

// ------------------------------------------------------------------ PCX writing
// The library's PCX writer writes to a packfile; this one writes into the file
// created above and remembers the first failed write, whatever the writer makes
// of it.
struct Destino {
    std::FILE* f;
    int error;
};

void anotaFallo(Destino* d) {
    if (d->error == 0) d->error = errno != 0 ? errno : EIO;
}
int pfCierra(void*) { return 0; }  // the file is closed by the capture
int pfLeeC(void*) { return EOF; }
int pfDevuelveC(int, void*) { return EOF; }
long pfLee(void*, long, void*) { return 0; }
int pfPonC(int c, void* datos) {
    auto* d = static_cast<Destino*>(datos);
    if (std::fputc(c, d->f) != EOF) return c & 0xFF;
    anotaFallo(d);
    return EOF;
}
long pfEscribe(const void* p, long n, void* datos) {
    auto* d = static_cast<Destino*>(datos);
    const std::size_t escritos = std::fwrite(p, 1, static_cast<std::size_t>(n), d->f);
    if (escritos != static_cast<std::size_t>(n)) anotaFallo(d);
    return static_cast<long>(escritos);
}
int pfBusca(void*, int) { return -1; }
int pfFin(void*) { return 0; }
int pfError(void* datos) { return static_cast<Destino*>(datos)->error != 0; }

const PACKFILE_VTABLE HACIA_ARCHIVO = {pfCierra, pfLeeC,    pfDevuelveC, pfLee, pfPonC,
                                       pfEscribe, pfBusca, pfFin,       pfError};

// Writes the PCX and closes its file; the error number, 0 when it is all on disk.
int escribePcx() {
    Destino d{archivoCaptura, 0};
    errno = 0;
    PACKFILE* pf = pack_fopen_vtable(&HACIA_ARCHIVO, &d);
    if (!pf) anotaFallo(&d);
    else {
        save_pcx_pf(pf, imagenCaptura, paletaCaptura);
        pack_fclose(pf);
    }
    if (std::fflush(archivoCaptura) != 0) anotaFallo(&d);
    if (std::fclose(archivoCaptura) != 0) anotaFallo(&d);
    archivoCaptura = nullptr;
    return d.error;
}

int escribePngCaptura() {
    errno = 0;
    int error = GUI_escribePng(archivoPng, imagenCaptura, paletaCaptura) ? 0 : (errno ? errno : EIO);
    if (std::fclose(archivoPng) != 0 && error == 0) error = errno ? errno : EIO;
    archivoPng = nullptr;
    return error;
}

// Writes both files; on any failure removes both, so no half picture is left.
bool guardaArchivos() {
    int error = escribePcx();
    const char* nombre = nombreCaptura;
    if (error == 0) {
        error = escribePngCaptura();
        nombre = nombrePng;
    } else {
        descarta(archivoPng, nombrePng);
    }
    if (error == 0) return true;
    PLAT_borra(nombreCaptura);
    PLAT_borra(nombrePng);
    falla(nombre, error);
    return false;
}

// The tone for twelve retraces. (The keyboard's Scroll Lock light that once lit
// with it belongs to the whole desktop, not to a window, so it is left alone.)
void senal() {
    PLAT_tono(TONO_SENAL_HZ);
    for (int i = 0; i < RETRAZOS_SENAL; ++i) PLAT_retrazo();
    PLAT_silencio();
}

void informaFallo() {
    std::fprintf(stderr, "No se pudo guardar la captura %s: %s\n", nombreFallido, std::strerror(errorFallido));
    std::fflush(stderr);
}

// A capture that failed is not tried again while the keys stay held, as a saved
// one would be: the next try would fail the same way, once per tick.
void esperaTeclasSueltas() {
    while (PLAT_comboCaptura()) PLAT_retrazo();
}

}  // namespace

void GUI_capturaPantalla() {
    if (!screen) return;
    imagenCaptura = create_bitmap(SCREEN_W, SCREEN_H);
    if (!imagenCaptura) return;
    // The screen is copied at once: the tone comes after the files are written.
    get_palette(paletaCaptura);
    blit(screen, imagenCaptura, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    switch (reservaNombres()) {
        case Reserva::HECHA:
            if (guardaArchivos()) {
                senal();
                break;
            }
            [[fallthrough]];
        case Reserva::FALLIDA:
            informaFallo();
            esperaTeclasSueltas();
            break;
        case Reserva::AGOTADA: break;  // all ten thousand names used: nothing to do
    }
    destroy_bitmap(imagenCaptura);
    imagenCaptura = nullptr;
}
