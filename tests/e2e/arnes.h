// Harness for the end-to-end tests: a private X server per test, the real program
// started in a fresh folder of its own, input as real X events (XTest), the screen
// read back from the server, and waits for states with timeouts instead of sleeps.
//
// Everything here polls every few milliseconds up to a deadline; no test should need
// a fixed sleep except where it proves that nothing happens.
#pragma once
// Before X's headers: their macros (None, Bool...) would break GoogleTest's.
#include "tests/comun/comparacion.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// ------------------------------------------------------------------ pictures

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, Rgb c);

// Inclusive of (x, y), w x h pixels.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contiene(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Imagen {
    int ancho = 0, alto = 0;
    std::vector<Rgb> px;
    Rgb en(int x, int y) const { return px[static_cast<std::size_t>(y) * ancho + x]; }
    Imagen recorte(Rect r) const;
};

// The picture visto against esperado (the same size), outside the ignored
// rectangles: the count of the pixels that differ and the first of them. Counting
// stops once more than `tope` differ.
comparacion::Resultado compara(const Imagen& visto, const Imagen& esperado, const std::vector<Rect>& ignorar = {},
                               long tope = LONG_MAX);
// The same for the part of visto from (x, y) of esperado's size (the ignored
// rectangles in esperado's coordinates).
comparacion::Resultado compara(const Imagen& visto, int x, int y, const Imagen& esperado,
                               const std::vector<Rect>& ignorar = {}, long tope = LONG_MAX);
// Pixels of a and b that differ, outside the ignored rectangles (more than a has,
// when the sizes differ).
int diferencias(const Imagen& a, const Imagen& b, const std::vector<Rect>& ignorar = {});
// The picture as an ancho x alto window shows it at a whole scale k from (x, y):
// each pixel a k x k block, black around it.
Imagen enVentana(const Imagen& im, int k, int x, int y, int ancho, int alto);
inline Imagen ampliada(const Imagen& im, int k) { return enVentana(im, k, 0, 0, im.ancho * k, im.alto * k); }
// Writes a picture as a binary PPM, to look at a failure.
void guardaPpm(const Imagen& im, const std::filesystem::path& ruta);

// ------------------------------------------------------------------ colours

// A 256-entry palette in the library's own 6-bit values (0 to 63).
using Paleta = std::array<Rgb, 256>;

// The program's working palette: 3-3-2 with entry 0 black.
const Paleta& paletaTrabajo();
// What the X server shows for a palette index: each 6-bit entry v widened to
// (v << 2) | (v >> 4).
Rgb rgbIndice(const Paleta& p, int indice);
// The index makecol gives for a triple under that palette (the library's best fit).
int indiceColor(const Paleta& p, int r, int g, int b);
// What the screen shows for a triple drawn through makecol under that palette.
Rgb rgbColor(int r, int g, int b, const Paleta& p = paletaTrabajo());

// ------------------------------------------------------------------ PCX files

struct Pcx {
    bool valido = false;
    int version = 0, bitsPorPixel = 0, planos = 0;  // from the file header
    int ancho = 0, alto = 0;
    std::vector<std::uint8_t> indices;  // ancho x alto, row by row
    Paleta paleta{};                    // 6-bit, as the library loads it
    Imagen comoPantalla() const;        // the picture as the server would show it
};
// Loads a PCX with the library (headless); valido is false when it cannot.
Pcx leePcx(const std::filesystem::path& ruta);

// ------------------------------------------------------------------ X server

class Programa;

// A private Xvfb on a free display number, up and accepting connections when the
// constructor returns (check listo()). Killed by the destructor.
class Servidor {
   public:
    explicit Servidor(int ancho = 1600, int alto = 1200);
    ~Servidor();
    Servidor(const Servidor&) = delete;
    Servidor& operator=(const Servidor&) = delete;

    bool listo() const { return x_ != nullptr; }
    int numero() const { return numero_; }
    pid_t pid() const { return pid_; }
    std::string nombre() const;  // ":N", for DISPLAY
    Display* x() const { return x_; }
    int ancho() const { return ancho_; }
    int alto() const { return alto_; }

    // Mouse: buttons are X's, 1 left, 2 middle, 3 right.
    void mueve(int x, int y);
    void pulsa(int boton);
    void suelta(int boton);
    // Move, press, hold for a while, release: a user's click, the press a moment
    // after the pointer came (input as a hand gives it, not a wait).
    void clic(int x, int y, int boton = 1, int msPulsado = 50);
    // Press, hold for a while (input, not a wait), release, where the pointer is.
    void pulsacion(int boton = 1, int msPulsado = 50);
    // Press and release with no pause between, as a quick user or a bouncing switch.
    void clicInstantaneo(int x, int y, int boton = 1);

    // Keyboard, by keysym (XK_a, XK_Return, XK_ntilde...). A keysym missing from
    // the server's keymap is bound to a spare keycode first.
    void teclaAbajo(KeySym k);
    void teclaArriba(KeySym k);
    void tecla(KeySym k, int msPulsada = 30);
    // Holds the keys down in order, keeps them held, releases them in reverse.
    void combinacion(std::initializer_list<KeySym> teclas, int msPulsadas = 80);
    // Types a UTF-8 text: ASCII, ñ/Ñ and other Latin-1 letters, '\n' as Return,
    // '\b' as BackSpace.
    void escribe(const std::string& utf8);
    void escribeTeclas(const std::vector<KeySym>& teclas);

    // Coordinates of the mouse and of the reads below are the program window's own:
    // (0, 0) is the top-left pixel of its window, wherever the window sits.
    // The screen read back; rectangles beyond the X screen are cut to it.
    Imagen pantalla(Rect r) const;
    // The program's whole window (the whole X screen when there is none).
    Imagen pantalla() const;
    Rgb pixel(int x, int y) const;
    // Size of the program's top-level window, or nullopt when there is none.
    std::optional<std::pair<int, int>> tamanoVentana() const;
    // Where the program's window sits on the X screen ((0, 0) when there is none).
    std::pair<int, int> origen() const;
    // For a program shown at a whole scale factor k: from then on the mouse and the
    // reads above speak in picture pixels (a move goes to the middle of the pixel's
    // block, a read gives each block's top-left pixel). 1 puts window pixels back.
    void fijaEscala(int k) { escala_ = k < 1 ? 1 : k; }
    int escala() const { return escala_; }
    // The root window read back, in the X screen's own coordinates.
    Imagen pantallaRaiz(Rect r) const;
    // Waits until the program's window is up and its pointer follows X's (the
    // program has handled a move there). The pointer ends at (3/4 w, 3/4 h) of the
    // window.
    bool sincronizaPuntero(Programa& p, int ms);
    // Sends the program's window the echo message numbered n, after every input
    // sent so far. False when there is no window.
    bool pideEco(long n) const;

   private:
    KeyCode codigo(KeySym k, bool& conMayus);
    void sincroniza() const;

    pid_t pid_ = -1;
    int numero_ = -1;
    int ancho_, alto_;
    int escala_ = 1;
    Display* x_ = nullptr;
};

// The program's window: the largest window with a class (a window manager's frames
// carry none), down to a frame's child; mapped or not. 0 when there is none.
Window ventanaCliente(Display* x);

// ------------------------------------------------------------------ the program

// A run of a program (prac5 by default) in a fresh temporary folder holding copies
// of the resource files (and the dibujos/ folder) of the ready-to-run folder. The
// test may change the folder before arranca(). Standard output and error go to
// files outside that folder. Killed and removed by the destructor.
class Programa {
   public:
    // servidor null: the program starts with DISPLAY unset. The program prac5 is
    // started at scale 1 unless the arguments give a scale of their own.
    explicit Programa(const Servidor* servidor, std::filesystem::path ejecutable = {});
    ~Programa();
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    const std::filesystem::path& carpeta() const { return carpeta_; }
    void quita(const std::string& archivo);
    void escribeArchivo(const std::string& archivo, const std::string& contenido);
    bool existe(const std::string& archivo) const;
    // Overrides DISPLAY (e.g. a display where no server listens).
    void fijaPantalla(const std::string& display) { display_ = display; }
    // Sets a variable of the program's environment ("NAME=value").
    void fijaEntorno(const std::string& asignacion) { entornoExtra_.push_back(asignacion); }

    bool arranca(const std::vector<std::string>& argumentos = {});
    pid_t pid() const { return pid_; }
    // The X server it was started for (null when none).
    const Servidor* servidor() const { return servidor_; }
    bool vivo();
    // The exit code (128 + signal for a signal), or nullopt when still running at
    // the deadline.
    std::optional<int> esperaFin(int ms);
    void mata();

    std::string salida() const;   // standard output so far
    std::string errores() const;  // standard error so far
    // Waits until standard output contains the text.
    bool esperaSalida(const std::string& texto, int ms) const;
    // The lines of standard output so far.
    std::vector<std::string> lineas() const;
    // The echo: the number for the next message, and the highest the program has
    // answered (0 for none yet).
    long nuevoEco() { return ++eco_; }
    long ecoAtendido();

   private:
    std::filesystem::path raiz_, carpeta_, ejecutable_;
    const Servidor* servidor_ = nullptr;
    std::optional<std::string> display_;
    std::vector<std::string> entornoExtra_;
    pid_t pid_ = -1;
    std::optional<int> codigo_;
    long eco_ = 0, atendido_ = 0;
    std::uintmax_t leidoEco_ = 0;
    std::string restoEco_;
};

// What every program run that has ended printed (standard output and error, each
// run named), taken and forgotten: a failed test shows it.
std::string tomaImpresos();

// ------------------------------------------------------------------ waits

// Polls cond every 10 ms until it holds or ms pass; the last answer.
bool esperaQue(const std::function<bool()>& cond, int ms);
bool esperaPixel(const Servidor& s, int x, int y, Rgb c, int ms);
// Waits until the screen at r.x, r.y equals the picture (its size), outside the
// ignored rectangles (in screen coordinates).
bool esperaRegion(const Servidor& s, int x, int y, const Imagen& esperada, int ms,
                  const std::vector<Rect>& ignorar = {});
// Waits until the region differs from the picture (something changed there).
bool esperaCambio(const Servidor& s, int x, int y, const Imagen& antes, int ms,
                  const std::vector<Rect>& ignorar = {});
// Waits until the region has kept the same for quietaMs: what a program that gives
// no echo (the Windows program under wine) has drawn is shown once it has.
bool esperaPantallaQuieta(const Servidor& s, Rect r, int quietaMs, int ms);
bool esperaArchivo(const std::filesystem::path& ruta, int ms);
// Waits until the file exists and its size has stayed the same for a while.
bool esperaArchivoCompleto(const std::filesystem::path& ruta, int ms);

// Area around a pointer position that the program's software pointer may cover.
Rect zonaPuntero(int x, int y);

// Paths of the build.
std::filesystem::path rutaPrograma();   // prac5
std::filesystem::path rutaBanco();      // the toolkit test driver
std::filesystem::path carpetaRecursos();  // the ready-to-run folder

// Monotonic clock in nanoseconds (the same clock the test drivers print).
long long ahoraNs();

// ------------------------------------------------------------------ failure dumps

// Where a picture kept to look at a failure goes: prac5-volcados/ in the system's
// temporary folder, named after what it shows (made safe for a file name) and this
// process's id, so that runs in parallel never write the same file.
std::filesystem::path rutaVolcado(const std::string& nombre);

// ------------------------------------------------------------------ the program at rest

// Waits until the program's main thread sleeps in a wait for input and neither the program (any of its
// threads) nor its X server has used processor time for longer than a retrace
// wait: it has handled every event sent so far, shown what it drew and blocks
// waiting for input. (A main thread that waits for another of its threads, as
// while the sound starts or ends, or for the X server's answer, is not at rest: on
// a busy machine either may wait long.) False when it does not come to
// rest in time (or has ended).
bool esperaReposo(const Programa& p, int ms);

// Waits until the program has handled every input sent to it so far: it has taken
// in every event, looked at its input since, shown what it drew, and waits again.
// False when that does not come in time (or the program has ended).
bool esperaAtendido(const Servidor& s, Programa& p, int ms);

}  // namespace e2e
