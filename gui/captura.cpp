// Screen capture to capt0000.pcx ... capt9999.pcx in the current directory, each
// with its twin capt0000.png ... for reports and web pages. Runs on the main flow
// when the tick has seen left Control + left Shift + T.
//
// A capture never touches what is already there: a number is free only while
// nothing at all (file, folder, link, even a dangling one) stands under either of
// its two names, and both files are created as new ones, never through a link.
// The tone and, for a lab with the sound off, a notice in the window's title mean
// the capture is on disk; a capture that could not be saved leaves no file behind
// and says so on standard error and in the title, as does a request when all ten
// thousand names are taken.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gui/captura.h"
#include "gui/contexto.h"
#include "gui/pintor.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

constexpr int ULTIMA_CAPTURA = 9999;
constexpr int RETRAZOS_SENAL = 12;
constexpr int MS_SENAL = RETRAZOS_SENAL * 1000 / 60;  // twelve retraces of a 60 Hz display
constexpr int TONO_SENAL_HZ = 1500;


// One capture: its two names, the picture with its palette, the two files while
// they are written, and what went wrong.
struct Captura {
    char pcx[13] = "capt0000.pcx";
    char png[13] = "capt0000.png";
    int numero = 0;
    BITMAP* imagen = nullptr;
    PALETTE paleta{};
    std::FILE* archivoPcx = nullptr;
    std::FILE* archivoPng = nullptr;
    const char* nombreFallido = nullptr;  // for the message: the name and the system's reason
    int errorFallido = 0;
};

enum class Reserva { HECHA, AGOTADA, FALLIDA };

Reserva falla(Captura& c, const char* nombre, int error) {
    c.nombreFallido = nombre;
    c.errorFallido = error != 0 ? error : EIO;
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
Reserva reservaNombres(Captura& c, ContextoGui& contexto) {
    for (;;) {
        if (contexto.siguienteCaptura > ULTIMA_CAPTURA) return Reserva::AGOTADA;
        c.numero = contexto.siguienteCaptura;
        escribeNumero(c.pcx, c.numero);
        escribeNumero(c.png, c.numero);
        bool libre = true;
        for (const char* nombre : {c.pcx, c.png}) {
            const int hay = PLAT_existe(nombre);
            if (hay > 0) libre = false;
            else if (hay < 0) return falla(c, nombre, errno);
        }
        if (!libre) {
            ++contexto.siguienteCaptura;
            continue;
        }
        c.archivoPcx = creaNuevo(c.pcx);
        if (!c.archivoPcx) {
            if (ocupadoAlCrear(errno)) {
                ++contexto.siguienteCaptura;
                continue;
            }
            return falla(c, c.pcx, errno);
        }
        c.archivoPng = creaNuevo(c.png);
        if (!c.archivoPng) {
            const int e = errno;
            descarta(c.archivoPcx, c.pcx);
            if (ocupadoAlCrear(e)) {
                ++contexto.siguienteCaptura;
                continue;
            }
            return falla(c, c.png, e);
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
int escribePcx(Captura& c) {
    Destino d{c.archivoPcx, 0};
    errno = 0;
    PACKFILE* pf = pack_fopen_vtable(&HACIA_ARCHIVO, &d);
    if (!pf) anotaFallo(&d);
    else {
        save_pcx_pf(pf, c.imagen, c.paleta);
        pack_fclose(pf);
    }
    if (std::fflush(c.archivoPcx) != 0) anotaFallo(&d);
    if (std::fclose(c.archivoPcx) != 0) anotaFallo(&d);
    c.archivoPcx = nullptr;
    return d.error;
}

int escribePngCaptura(Captura& c) {
    errno = 0;
    int error = GUI_escribePng(c.archivoPng, c.imagen, c.paleta) ? 0 : (errno ? errno : EIO);
    if (std::fclose(c.archivoPng) != 0 && error == 0) error = errno ? errno : EIO;
    c.archivoPng = nullptr;
    return error;
}

// Writes both files; on any failure removes both, so no half picture is left.
bool guardaArchivos(Captura& c) {
    int error = escribePcx(c);
    const char* nombre = c.pcx;
    if (error == 0) {
        error = escribePngCaptura(c);
        nombre = c.png;
    } else {
        descarta(c.archivoPng, c.png);
    }
    if (error == 0) return true;
    PLAT_borra(c.pcx);
    PLAT_borra(c.png);
    falla(c, nombre, error);
    return false;
}

// The tone for twelve retraces, which sounds on by itself: the program goes on at
// once. Keys still held wait for its end, so that they take a capture per tone
// as they always did. (The keyboard's Scroll Lock light that once lit with it
// belongs to the whole desktop, not to a window, so it is left alone.)
void senal() {
    PLAT_pitido(TONO_SENAL_HZ, MS_SENAL);
    for (int i = 0; i < RETRAZOS_SENAL && PLAT_teclasCapturaPulsadas(); ++i) PLAT_retrazo();
}

void informa(const char* texto) {
    std::fprintf(stderr, "%s\n", texto);
    std::fflush(stderr);
    PLAT_avisoEnTitulo(texto);
}

void informaFallo(const Captura& c) {
    char texto[160];
    std::snprintf(texto, sizeof texto, GUI_traduceUtf8("No se pudo guardar la captura %s: %s"), c.nombreFallido,
                  std::strerror(c.errorFallido));
    informa(texto);
}

void informaGuardada(const Captura& c) {
    char texto[48];
    std::snprintf(texto, sizeof texto, GUI_traduceUtf8("Captura guardada: %s"), c.png);
    PLAT_avisoEnTitulo(texto);
}

// A capture that failed is not tried again while the keys stay held, as a saved
// one would be: the next try would fail the same way, once per tick. A new strike
// of the keys meanwhile stays latched: it is a request of its own.
void esperaTeclasSueltas() {
    while (PLAT_teclasCapturaPulsadas()) PLAT_retrazo();
}

}  // namespace

void GUI_capturaPantalla(ContextoGui& contexto) {
    BITMAP* const pantalla = PLAT_pantalla();
    if (!pantalla) return;
    Captura c;
    c.imagen = create_bitmap(pantalla->w, pantalla->h);
    if (!c.imagen) return;
    // The screen is copied at once: the tone comes after the files are written.
    get_palette(c.paleta);
    PIN_copia(c.imagen, 0, 0, pantalla, Recuadro{0, 0, pantalla->w - 1, pantalla->h - 1});
    switch (reservaNombres(c, contexto)) {
        case Reserva::HECHA:
            if (guardaArchivos(c)) {
                contexto.siguienteCaptura = c.numero + 1;
                informaGuardada(c);
                PLAT_ofreceArchivo(c.png);
                PLAT_ofreceArchivo(c.pcx);
                senal();
                break;
            }
            [[fallthrough]];
        case Reserva::FALLIDA:
            informaFallo(c);
            esperaTeclasSueltas();
            break;
        case Reserva::AGOTADA:
            informa(GUI_traduceUtf8("No se pudo guardar la captura: no queda ningún nombre libre (capt0000 a capt9999)"));
            esperaTeclasSueltas();
            break;
    }
    destroy_bitmap(c.imagen);
}
