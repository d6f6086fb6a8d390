// What the program asks of the operating system, the same on Linux and on Windows:
// files made and opened safely and always in binary, random numbers, the
// environment, the standard error stream muted. Names are UTF-8 on both systems.
#pragma once
#include <cstdio>
#include <string>

// Creates `nombre` as a new file for writing: refuses anything already under that
// name (a link included, wherever it points), so it never writes over anything nor
// through a link. Null, with errno set, when it cannot.
std::FILE* PLAT_creaArchivoNuevo(const char* nombre);
// Whether anything at all stands under the name (a file, a folder, a link, even a
// dangling one): 1 yes, 0 no, -1 (errno set) when it cannot be told.
int PLAT_existe(const char* nombre);
// Why a file did not open for reading.
enum class FalloApertura {
    ninguno,      // it opened
    noExiste,     // no file of that name (an empty name too)
    sinPermiso,   // it may not be read
    noEsArchivo,  // a folder, a FIFO, a device
    noSeLee,      // any other failure
};
// Opens a regular file for reading, or gives null and says why. Anything else fails
// at once: a FIFO would wait for a writer for ever, a device may never end. The
// check is made on the file opened (without waiting), not on its name, so nothing
// can swap the file in between.
std::FILE* PLAT_abreRegular(const char* ruta, FalloApertura& fallo);
// Appends n bytes to the regular file `nombre`, made when there is none; never
// through a link, never truncating what is there. All of it or nothing: on a
// failure the file is cut back to what it held before. 0, or the errno of the
// failure.
int PLAT_anadeArchivo(const char* nombre, const char* datos, std::size_t n);
// Removes a file (nothing when there is none).
void PLAT_borra(const char* nombre);

// Pseudo-random numbers from 0 to 2^31 - 1; one seed gives one sequence.
void PLAT_siembraAzar(unsigned semilla);
long PLAT_azar();

// The monotonic clock in nanoseconds (CLOCK_MONOTONIC), and a sleep until it reads
// at least `fin`: never returns earlier, whatever wakes it.
long long PLAT_relojNs();
void PLAT_duermeHasta(long long fin);

// The folder of the program's executable, UTF-8 and ending in its separator; ""
// where there is none to tell (the page).
std::string PLAT_carpetaDelPrograma();

// Sets an environment variable, unless the user set it already.
void PLAT_fijaEntornoSiFalta(const char* nombre, const char* valor);

// The user's languages, most wanted first, as lower-case ISO 639 codes separated
// by ':' ("en", "fr:en"); "" when the system says none (the "C" locale). On Linux
// (and in the browser, where the page's language is LANG) from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as gettext reads them; on Windows from the same variables
// when one is set, else the user's interface language.
std::string PLAT_idiomasDelUsuario();
// The same from the environment alone: false when it names no language at all
// (none of those variables is set). Windows consults it first, as gettext does.
bool PLAT_idiomasDelEntorno(std::string& idiomas);

// The standard error stream sent nowhere, and back (the value the first gives is
// for the second).
int PLAT_callaErrores();
void PLAT_devuelveErrores(int guardado);

// The case on the form, as a line of an exercise sheet (UTF-8), for the web page's
// control that copies a link to it; nothing on the desktop.
void PLAT_anunciaCaso(const char* linea);

// First thing in main. On Windows a window program gets no console: started from
// a command prompt, what it writes to standard output and standard error goes to
// that prompt's console (a stream already sent to a file or a pipe stays there),
// in UTF-8 while it runs; started from the desktop, nothing changes and no console
// appears, and a fatal message is shown in a message box as well
// (PRAC5_AVISOS=ventana, unless set). On Linux the terminal is there already (the
// launcher sets PRAC5_AVISOS when there is none).
void PLAT_salidaALaConsola();

// Before the window opens. On Windows, where no terminal shows what the program
// writes, fatal messages also go to a message box; and a program started from an
// installation (its uninstaller beside it) works in a folder of the user's own,
// Documentos\prac5, made on first start with a copy of the sample drawings (an
// edited one is never overwritten) and given the installation's resource files at
// every start, so that captures land there. Not installed (unpacked from the zip)
// and started from a folder without its resources, it works in its own folder. On
// Linux the launcher does all that.
void PLAT_preparaCarpeta();

// The desktop's video driver where the system has just one (Windows); null where it
// depends on the session (Linux: Wayland or X11).
const char* PLAT_videoDelSistema();
