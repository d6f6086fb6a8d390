// Harness: the private X server, input through XTest, the screen read back, the
// program's process and the waits.
#include "arnes.h"

#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/eco.h"
#include "tests/comun/archivos.h"

// Runs a graphical program on a private Xvfb server and lets a test act as its user. Servidor
// starts the server, fakes pointer and key input and reads pixels back; Programa copies the
// resources to a temporary folder, starts the program there and collects its output and exit code.
// Coordinates are the program's own, and the window's origin and the scale turn them into screen
// positions. Input reaches the program asynchronously, so a test sends it, then waits with one of
// the polling functions at the end, which share esperaQue or the numbered echo messages.
extern char** environ;

namespace e2e {

namespace {

namespace fs = std::filesystem;

constexpr int PAUSA_SONDEO_MS = 10;
constexpr int ESPERA_SERVIDOR_MS = 10'000;
constexpr int INTENTOS_SERVIDOR = 25;
constexpr int PRIMER_NUMERO = 100;
constexpr int NUMEROS = 800;
// A click as a hand makes it: the press comes a moment after the pointer.
constexpr int PAUSA_ANTES_DE_PULSAR_MS = 20;
// Keys as a hand types them: a moment between one and the next.
constexpr int PAUSA_ENTRE_TECLAS_MS = 20;
constexpr int PAUSA_ENTRE_TECLAS_JUNTAS_MS = 10;

void duerme(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Ends a child: politely, then for good; reaps it.
void terminaHijo(pid_t pid) {
    // A pid of 0 or -1 must not reach kill, where it would mean the whole process group or all the
    // processes the user may signal.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Up to 200 looks 10 ms apart give the child about two seconds to leave by itself.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        duerme(PAUSA_SONDEO_MS);
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this wait may block; it also removes the zombie.
    waitpid(pid, nullptr, 0);
}

// A quick filter by socket and lock file, where a leftover of either counts as taken. Another
// process can still claim the number afterwards, so the final word is the answer lanzaXvfb reads
// from the pipe.
bool numeroOcupado(int n) {
    struct stat st {};
    std::string enchufe = "/tmp/.X11-unix/X" + std::to_string(n);
    std::string cerrojo = "/tmp/.X" + std::to_string(n) + "-lock";
    return stat(enchufe.c_str(), &st) == 0 || stat(cerrojo.c_str(), &st) == 0;
}

// Starts Xvfb on display n. It writes the number to the pipe once it accepts
// connections; when the number is taken (another test won the race) it exits
// without writing. Returns the pid, or -1.
pid_t lanzaXvfb(int n, int ancho, int alto) {
    int tubo[2];
    if (pipe(tubo) != 0) return -1;
    std::string pantalla = ":" + std::to_string(n);
    std::string geometria = std::to_string(ancho) + "x" + std::to_string(alto) + "x24";
    std::string fd = std::to_string(tubo[1]);
    // Built before the fork, so the child only has to redirect its descriptors and call exec. The
    // pipe's writing end stays open across exec, and its number is what -displayfd receives.
    const char* args[] = {"Xvfb", pantalla.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
                          geometria.c_str(), "-nolisten", "tcp", nullptr};
    pid_t pid = fork();
    if (pid == 0) {
        close(tubo[0]);
        int nulo = open("/dev/null", O_RDWR);
        dup2(nulo, STDIN_FILENO);
        dup2(nulo, STDOUT_FILENO);
        dup2(nulo, STDERR_FILENO);
        execvp("Xvfb", const_cast<char* const*>(args));
        // If Xvfb cannot be run, this exit closes the pipe, and the parent reads the end of file
        // instead of waiting out the ten seconds.
        _exit(127);
    }
    // The parent must drop its own copy of the writing end: while it stayed open, read would not
    // report the end of file when the server exits.
    close(tubo[1]);
    if (pid < 0) {
        close(tubo[0]);
        return -1;
    }
    std::string leido;
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ESPERA_SERVIDOR_MS);
    while (std::chrono::steady_clock::now() < limite) {
        pollfd p{tubo[0], POLLIN, 0};
        // Waiting in slices of 100 ms brings the loop back to check the deadline even if nothing
        // arrives.
        if (poll(&p, 1, 100) > 0) {
            char buf[32];
            ssize_t k = read(tubo[0], buf, sizeof buf);
            if (k <= 0) break;  // closed: the server gave up
            leido.append(buf, static_cast<std::size_t>(k));
            if (leido.find('\n') != std::string::npos) break;
        }
    }
    close(tubo[0]);
    // Covers a timeout, an early exit and an unexpected number alike; the child is ended and
    // reaped before the failure is returned.
    if (leido.empty() || std::atoi(leido.c_str()) != n) {
        terminaHijo(pid);
        return -1;
    }
    return pid;
}

int alIoError(Display*) {
    // The server went away under the harness (it is killed only after the
    // connection is closed, so this is a real failure): end the test process.
    std::fprintf(stderr, "arnes: se perdió la conexión con el servidor X\n");
    // Xlib does not expect an I/O error handler to return, so the process ends here, without
    // running destructors.
    std::_Exit(99);
}

KeySym keysymDe(char32_t u) {
    switch (u) {
        case U'\n': return XK_Return;
        case U'\b': return XK_BackSpace;
        case U'\t': return XK_Tab;
        case U'\x1b': return XK_Escape;
        case U' ': return XK_space;
        default: break;
    }
    // Latin-1 characters have keysyms equal to their code points; others the
    // Unicode keysym range.
    if (u < 0x100) return static_cast<KeySym>(u);
    // For example, ñ (U+00F1) took the branch above and gave 0xF1, while € (U+20AC) gives
    // 0x010020AC here.
    return static_cast<KeySym>(0x01000000 | u);
}

// Reads one UTF-8 character at i and leaves i after it, so the caller's loop needs no step of its
// own. The first byte tells how many follow: ñ is C3 B1, so extra is 1, C3 & 1F gives 3, and 3 <<
// 6 | 31 gives F1. A string cut in mid-character ends the loop early instead of reading past the
// end.
char32_t decodifica(const std::string& s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t u = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return u;
}

}  // namespace

// The monotonic clock does not jump when the system time is set, so differences between two calls
// are usable as durations.
long long ahoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

fs::path rutaPrograma() { return PRAC5_PROGRAMA; }
fs::path rutaBanco() { return PRAC5_BANCO; }
fs::path carpetaRecursos() { return PRAC5_CARPETA; }

// A square of 41 pixels centred on the point: for x = 100 it covers columns 80 to 120.
Rect zonaPuntero(int x, int y) { return Rect{x - 20, y - 20, 41, 41}; }

// ------------------------------------------------------------------ X server

Servidor::Servidor(int ancho, int alto) : ancho_(ancho), alto_(alto) {
    // The handler belongs to the whole process, not to one connection, and is set before the first
    // one is opened.
    XSetIOErrorHandler(alIoError);
    // A spread-out first guess keeps parallel tests from all trying the same number.
    unsigned semilla = static_cast<unsigned>(getpid()) * 7919u + static_cast<unsigned>(ahoraNs() / 1000);
    for (int intento = 0; intento < INTENTOS_SERVIDOR && pid_ < 0; ++intento) {
        // Steps of 37 share no factor with 800, so the 25 attempts try different numbers. If the
        // seed leaves 790, the first display is 890 and the second, from 827 % 800 = 27, is 127.
        int n = PRIMER_NUMERO + static_cast<int>((semilla + 37u * static_cast<unsigned>(intento)) % NUMEROS);
        if (numeroOcupado(n)) continue;
        pid_ = lanzaXvfb(n, ancho, alto);
        if (pid_ > 0) numero_ = n;
    }
    // On failure x_ stays null, which is also how the later failures in this constructor show.
    if (pid_ < 0) return;
    std::string nom = nombre();
    for (int i = 0; i < 200 && !x_; ++i) {
        x_ = XOpenDisplay(nom.c_str());
        if (!x_) duerme(PAUSA_SONDEO_MS);
    }
    int ev, er, ma, mi;
    // Without XTest no input could be faked, so the connection is given up as if it had failed.
    // The server itself keeps running until the destructor ends it.
    if (x_ && !XTestQueryExtension(x_, &ev, &er, &ma, &mi)) {
        XCloseDisplay(x_);
        x_ = nullptr;
    }
    if (x_) {
        // Bind the Spanish letters the tests type before the program starts, so that
        // the program never has to see a keymap change.
        bool m;
        codigo(XK_ntilde, m);
        codigo(XK_Ntilde, m);
    }
}

Servidor::~Servidor() {
    // The connection goes first: with the server killed under it, alIoError could end the test
    // process with code 99.
    if (x_) XCloseDisplay(x_);
    x_ = nullptr;
    terminaHijo(pid_);
}

std::string Servidor::nombre() const { return ":" + std::to_string(numero_); }

// XSync returns once the server has processed the requests sent so far. That says nothing about
// the program, which may not have read the resulting events yet; the wait functions are for that.
// False keeps events already queued.
void Servidor::sincroniza() const {
    if (x_) XSync(x_, False);
}

void Servidor::mueve(int x, int y) {
    const auto [ox, oy] = origen();
    const int k = escala_;
    // Aims at the middle of the k by k block that shows the program's pixel. With scale 3, origin
    // 5 and x = 10 the pointer goes to 30 + 1 + 5 = 36, the centre of columns 35 to 37.
    XTestFakeMotionEvent(x_, 0, x * k + k / 2 + ox, y * k + k / 2 + oy, CurrentTime);
    sincroniza();
}

void Servidor::pulsa(int boton) {
    XTestFakeButtonEvent(x_, static_cast<unsigned>(boton), True, CurrentTime);
    sincroniza();
}

void Servidor::suelta(int boton) {
    XTestFakeButtonEvent(x_, static_cast<unsigned>(boton), False, CurrentTime);
    sincroniza();
}

void Servidor::clic(int x, int y, int boton, int msPulsado) {
    mueve(x, y);
    duerme(PAUSA_ANTES_DE_PULSAR_MS);  // input: the program sees the pointer there before the press
    pulsacion(boton, msPulsado);
}

void Servidor::pulsacion(int boton, int msPulsado) {
    pulsa(boton);
    duerme(msPulsado);  // input: the button held
    suelta(boton);
}

// Press and release go out with no pause between them, unlike in clic, so a program that only
// samples the button state now and then can miss this click. Seeing it takes reading the events.
void Servidor::clicInstantaneo(int x, int y, int boton) {
    mueve(x, y);
    XTestFakeButtonEvent(x_, static_cast<unsigned>(boton), True, CurrentTime);
    XTestFakeButtonEvent(x_, static_cast<unsigned>(boton), False, CurrentTime);
    sincroniza();
}

// Finds the keycode that types k and sets conMayus when Shift is needed for it. A keysym missing
// from the keymap is bound to an empty keycode, which changes the server's keymap for its other
// clients too. Returns 0 if no keycode is free.
KeyCode Servidor::codigo(KeySym k, bool& conMayus) {
    conMayus = false;
    KeyCode c = XKeysymToKeycode(x_, k);
    if (c != 0) {
        // Level 0 is the plain key and level 1 the shifted one. For XK_A the plain level holds
        // XK_a, so Shift is needed; a keysym present on both levels needs none.
        conMayus = XkbKeycodeToKeysym(x_, c, 0, 0) != k && XkbKeycodeToKeysym(x_, c, 0, 1) == k;
        return c;
    }
    // Not in the keymap: bind it, with its case partner, to a keycode that has none.
    int minimo, maximo;
    XDisplayKeycodes(x_, &minimo, &maximo);
    int porCodigo = 0;
    KeySym* mapa = XGetKeyboardMapping(x_, static_cast<KeyCode>(minimo), maximo - minimo + 1, &porCodigo);
    int libre = 0;
    // Searches downwards from the highest keycode and takes the first whose entries are all
    // NoSymbol, so existing bindings stay untouched.
    for (int kc = maximo; kc >= minimo && !libre; --kc) {
        bool vacio = true;
        for (int j = 0; j < porCodigo; ++j)
            if (mapa[(kc - minimo) * porCodigo + j] != NoSymbol) vacio = false;
        if (vacio) libre = kc;
    }
    XFree(mapa);
    if (!libre) return 0;
    KeySym minus, mayus;
    XConvertCase(k, &minus, &mayus);
    KeySym par[2] = {minus, mayus};
    // Both cases go on one keycode, lower case first, so a later request for the partner finds it
    // by the lookup above. Binding Ñ gives the pair ñ, Ñ and sets conMayus; a keysym without case
    // fills both levels with itself and needs no Shift.
    XChangeKeyboardMapping(x_, libre, 2, par, 1);
    sincroniza();
    conMayus = (k == mayus && mayus != minus);
    return static_cast<KeyCode>(libre);
}

// The need for Shift is dropped on purpose of the interface: this moves one physical key, and a
// caller who wants Shift presses XK_Shift_L as a key of its own. The key stays down until
// teclaArriba gets the same keysym.
void Servidor::teclaAbajo(KeySym k) {
    bool m;
    KeyCode c = codigo(k, m);
    XTestFakeKeyEvent(x_, c, True, CurrentTime);
    sincroniza();
}

void Servidor::teclaArriba(KeySym k) {
    bool m;
    KeyCode c = codigo(k, m);
    XTestFakeKeyEvent(x_, c, False, CurrentTime);
    sincroniza();
}

void Servidor::tecla(KeySym k, int msPulsada) {
    bool mayus;
    KeyCode c = codigo(k, mayus);
    KeyCode shift = XKeysymToKeycode(x_, XK_Shift_L);
    if (mayus) XTestFakeKeyEvent(x_, shift, True, CurrentTime);
    XTestFakeKeyEvent(x_, c, True, CurrentTime);
    sincroniza();
    duerme(msPulsada);  // input: the key held
    XTestFakeKeyEvent(x_, c, False, CurrentTime);
    if (mayus) XTestFakeKeyEvent(x_, shift, False, CurrentTime);
    sincroniza();
}

void Servidor::combinacion(std::initializer_list<KeySym> teclas, int msPulsadas) {
    for (KeySym k : teclas) {
        teclaAbajo(k);
        duerme(PAUSA_ENTRE_TECLAS_JUNTAS_MS);  // input, as a hand presses them one after another
    }
    duerme(msPulsadas);  // input: the keys held
    for (auto it = std::rbegin(teclas); it != std::rend(teclas); ++it) teclaArriba(*it);
}

void Servidor::escribeTeclas(const std::vector<KeySym>& teclas) {
    for (KeySym k : teclas) {
        tecla(k);
        duerme(PAUSA_ENTRE_TECLAS_MS);  // input: a typing hand's rhythm
    }
}

// The whole text is decoded before the first key is sent, so decoding takes no time between
// keystrokes.
void Servidor::escribe(const std::string& utf8) {
    std::vector<KeySym> teclas;
    for (std::size_t i = 0; i < utf8.size();) teclas.push_back(keysymDe(decodifica(utf8, i)));
    escribeTeclas(teclas);
}

// Takes a rectangle in the program's pixels, reads it enlarged from the screen and reduces it
// again. One pixel per k by k block is enough, as scaling repeats the pixel: at scale 2, (3, 4) is
// read from (6, 8) of the enlarged image. A block cut by the screen's edge is dropped by the
// division.
Imagen Servidor::pantalla(Rect r) const {
    const auto [ox, oy] = origen();
    const int k = escala_;
    Imagen leida = pantallaRaiz(Rect{r.x * k + ox, r.y * k + oy, r.w * k, r.h * k});
    if (k == 1 || leida.px.empty()) return leida;
    Imagen im;
    im.ancho = leida.ancho / k;
    im.alto = leida.alto / k;
    for (int y = 0; y < im.alto; ++y)
        for (int x = 0; x < im.ancho; ++x) im.px.push_back(leida.en(x * k, y * k));
    return im;
}

Imagen Servidor::pantalla() const {
    // With no window up yet, the whole X screen is returned unscaled, so a test can still see or
    // save what is there.
    if (auto t = tamanoVentana()) return pantalla({0, 0, t->first / escala_, t->second / escala_});
    return pantallaRaiz({0, 0, ancho_, alto_});
}

Imagen Servidor::pantallaRaiz(Rect r) const {
    Imagen im;
    // A rectangle reaching beyond the X screen is read as far as the screen goes.
    if (r.x < 0) { r.w += r.x; r.x = 0; }
    // Cutting at the left or top moves the image's first pixel to the screen's edge. A zone of 41
    // pixels starting at -15 comes back 26 wide, and its column 0 is screen column 0, not -15.
    if (r.y < 0) { r.h += r.y; r.y = 0; }
    r.w = std::min(r.w, ancho_ - r.x);
    r.h = std::min(r.h, alto_ - r.y);
    if (r.w <= 0 || r.h <= 0) return im;
    XImage* xi = XGetImage(x_, DefaultRootWindow(x_), r.x, r.y, static_cast<unsigned>(r.w),
                           static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
    if (!xi) return im;
    im.ancho = r.w;
    im.alto = r.h;
    im.px.reserve(static_cast<std::size_t>(r.w) * r.h);
    // Moves a channel down by the trailing zeros of its mask, whatever order the server keeps the
    // channels in. For mask FF0000 and pixel 123456, both in hexadecimal, the shift is 16 and the
    // result 12.
    auto canal = [](unsigned long p, unsigned long mascara) {
        int desplaza = 0;
        while (mascara && !(mascara & 1)) {
            mascara >>= 1;
            ++desplaza;
        }
        return static_cast<int>((p >> desplaza) & mascara);
    };
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            unsigned long p = XGetPixel(xi, x, y);
            im.px.push_back(Rgb{canal(p, xi->red_mask), canal(p, xi->green_mask), canal(p, xi->blue_mask)});
        }
    XDestroyImage(xi);
    return im;
}

Rgb Servidor::pixel(int x, int y) const {
    Imagen im = pantalla({x, y, 1, 1});
    // A point off the screen gives -1 in the three channels, which equals no colour read from the
    // screen.
    return im.px.empty() ? Rgb{-1, -1, -1} : im.px[0];
}

namespace {
struct VentanaCliente {
    int x, y, ancho, alto;  // on the X screen
    Window id;
};

// The program's window: the largest window that carries a class (a window manager's
// frames carry none), looked for down to a frame's child; viewable ones only, or
// mapped or not.
void buscaCliente(Display* x, Window w, int nivel, bool tambienOcultas, std::optional<VentanaCliente>& mejor) {
    Window raiz, padre, *hijos = nullptr;
    unsigned n = 0;
    if (!XQueryTree(x, w, &raiz, &padre, &hijos, &n)) return;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, hijos[i], &a) || (!tambienOcultas && a.map_state != IsViewable)) continue;
        XClassHint clase{};
        if (XGetClassHint(x, hijos[i], &clase)) {
            XFree(clase.res_name);
            XFree(clase.res_class);
            if (!mejor || a.width * a.height > mejor->ancho * mejor->alto) {
                int rx = 0, ry = 0;
                Window hijo;
                XTranslateCoordinates(x, hijos[i], DefaultRootWindow(x), 0, 0, &rx, &ry, &hijo);
                mejor = VentanaCliente{rx, ry, a.width, a.height, hijos[i]};
            }
        } else if (nivel < 3) {
            buscaCliente(x, hijos[i], nivel + 1, tambienOcultas, mejor);
        }
    }
    if (hijos) XFree(hijos);
}

std::optional<VentanaCliente> ventanaPrograma(Display* x, bool tambienOcultas = false) {
    std::optional<VentanaCliente> r;
    buscaCliente(x, DefaultRootWindow(x), 0, tambienOcultas, r);
    return r;
}
}  // namespace

Window ventanaCliente(Display* x) {
    const auto v = ventanaPrograma(x, true);
    return v ? v->id : 0;
}

std::optional<std::pair<int, int>> Servidor::tamanoVentana() const {
    if (auto a = ventanaPrograma(x_)) return std::pair{a->ancho, a->alto};
    return std::nullopt;
}

std::pair<int, int> Servidor::origen() const {
    if (auto a = ventanaPrograma(x_)) return {a->x, a->y};
    return {0, 0};
}

bool Servidor::sincronizaPuntero(Programa& p, int ms) {
    // The program shows the desktop's own pointer, which the library follows in
    // absolute terms once its window is up and the mode change's own pointer
    // placement has passed: once the program has handled all that came before, a
    // move it then handles.
    if (!esperaQue([&] { return tamanoVentana().has_value(); }, ms)) return false;
    const int w = tamanoVentana()->first / escala_, h = tamanoVentana()->second / escala_;
    if (!esperaAtendido(*this, p, ms)) return false;
    mueve(3 * w / 4 - 1, 3 * h / 4 - 1);
    mueve(3 * w / 4, 3 * h / 4);
    return esperaAtendido(*this, p, ms);
}

// Sends the program a message carrying the number n, after whatever input was sent before it. True
// means that a window was found and the message sent, not that it was answered; the answer is read
// by Programa::ecoAtendido.
bool Servidor::pideEco(long n) const {
    const auto a = ventanaPrograma(x_);
    if (!a) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = a->id;
    e.xclient.message_type = XInternAtom(x_, "PRAC5_ECO", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = ECO_MARCA;
    e.xclient.data.l[1] = n;
    // No event mask: the message goes to the client that made the window.
    XSendEvent(x_, a->id, False, NoEventMask, &e);
    sincroniza();
    return true;
}

// ------------------------------------------------------------------ the program

Programa::Programa(const Servidor* servidor, fs::path ejecutable)
    : ejecutable_(ejecutable.empty() ? rutaPrograma() : std::move(ejecutable)), servidor_(servidor) {
    if (servidor) display_ = servidor->nombre();
    std::string plantilla = (fs::temp_directory_path() / "prac5-e2e.XXXXXX").string();
    if (!mkdtemp(plantilla.data())) return;
    raiz_ = plantilla;
    carpeta_ = raiz_ / "carpeta";
    fs::create_directory(carpeta_);
    // Only what the program reads: captures or files left in the ready-to-run
    // folder by a hand run must not leak into a test.
    std::error_code e;
    for (const char* nombre : {"iconos.pcx", "MAC_OS.fnt", "prac5.pcx", "en.mo", "dibujos"})
        fs::copy(carpetaRecursos() / nombre, carpeta_ / nombre, fs::copy_options::recursive, e);
}

namespace {
std::string impresos;  // what the programs that ended printed, until taken
}  // namespace

Programa::~Programa() {
    mata();
    if (pid_ > 0)
        impresos += "--- " + ejecutable_.filename().string() + ", salida:\n" + salida() + "--- sus errores:\n" +
                    errores() + "---\n";
    std::error_code e;
    if (!raiz_.empty()) fs::remove_all(raiz_, e);
}

std::string tomaImpresos() {
    std::string t;
    t.swap(impresos);
    return t;
}

void Programa::quita(const std::string& archivo) {
    std::error_code e;
    fs::remove(carpeta_ / archivo, e);
}

void Programa::escribeArchivo(const std::string& archivo, const std::string& contenido) {
    std::ofstream f(carpeta_ / archivo, std::ios::binary);
    f << contenido;
}

bool Programa::existe(const std::string& archivo) const { return fs::exists(carpeta_ / archivo); }

bool Programa::arranca(const std::vector<std::string>& argumentos) {
    if (raiz_.empty() || pid_ > 0) return false;
    // Everything the child needs is made before the fork: after it, only calls that
    // are safe in a child of a threaded process.
    std::string exe = ejecutable_.string();
    std::vector<std::string> cadenas{exe};
    const bool conEscala = std::any_of(argumentos.begin(), argumentos.end(), [](const std::string& a) {
        return a.rfind("--escala", 0) == 0 || a == "--pantalla-completa";
    });
    if (ejecutable_ == rutaPrograma() && !conEscala) cadenas.insert(cadenas.end(), {"--escala", "1"});
    cadenas.insert(cadenas.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (auto& s : cadenas) argv.push_back(s.data());
    argv.push_back(nullptr);

    std::vector<std::string> entorno;
    // The desktop the tests run in is not the program's: its display, its Wayland
    // session and its choice of video driver stay out.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0 &&
            std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0)
            entorno.emplace_back(*e);
    if (display_) entorno.push_back("DISPLAY=" + *display_);
    entorno.push_back(std::string(ECO_VARIABLE) + "=" + (raiz_ / "eco.txt").string());
    // Nor is its language: the program speaks Spanish unless the test says
    // otherwise (LANGUAGE comes before the locale whenever that is not "C").
    entorno.push_back("LANGUAGE=es");
    // A variable the test sets replaces the one inherited.
    for (const std::string& extra : entornoExtra_) {
        const std::string nombre = extra.substr(0, extra.find('=') + 1);
        entorno.erase(std::remove_if(entorno.begin(), entorno.end(),
                                     [&](const std::string& v) { return v.compare(0, nombre.size(), nombre) == 0; }),
                      entorno.end());
    }
    entorno.insert(entorno.end(), entornoExtra_.begin(), entornoExtra_.end());
    std::vector<char*> envp;
    for (auto& s : entorno) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string dir = carpeta_.string();
    std::string fSalida = (raiz_ / "salida.txt").string();
    std::string fErrores = (raiz_ / "errores.txt").string();

    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        int nulo = open("/dev/null", O_RDONLY);
        int o = open(fSalida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(fErrores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (nulo < 0 || o < 0 || e < 0) _exit(126);
        dup2(nulo, STDIN_FILENO);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(126);
    }
    if (pid < 0) return false;
    pid_ = pid;
    codigo_.reset();
    return true;
}

// Not a plain query: it also reaps the process when it has ended and stores its code. The check of
// codigo_ prevents a second waitpid on a pid that the system may have reused.
bool Programa::vivo() {
    if (pid_ <= 0 || codigo_) return false;
    int estado = 0;
    if (waitpid(pid_, &estado, WNOHANG) == pid_) {
        // Follows the shell's convention for signals: an exit with 3 gives 3, and death by signal
        // 11 gives 128 + 11 = 139.
        codigo_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        return false;
    }
    return true;
}

// Returns no value if the program is still running when the time is up; it is left running.
std::optional<int> Programa::esperaFin(int ms) {
    esperaQue([&] { return !vivo(); }, ms);
    return codigo_;
}

void Programa::mata() {
    // Calling vivo first keeps the real exit code of a program that ended by itself; only one that
    // is still running gets 128 + 9 = 137.
    if (pid_ > 0 && vivo()) {
        kill(pid_, SIGKILL);
        int estado = 0;
        waitpid(pid_, &estado, 0);
        codigo_ = 128 + SIGKILL;
    }
}

std::string Programa::salida() const { return archivos::lee(raiz_ / "salida.txt"); }
std::string Programa::errores() const { return archivos::lee(raiz_ / "errores.txt"); }

bool Programa::esperaSalida(const std::string& texto, int ms) const {
    return esperaQue([&] { return salida().find(texto) != std::string::npos; }, ms);
}

long Programa::ecoAtendido() {
    // Only what was appended since the last read; a line is whole once its end is.
    std::ifstream f(raiz_ / "eco.txt", std::ios::binary);
    // Until the file exists, the last known number stands.
    if (!f) return atendido_;
    f.seekg(static_cast<std::streamoff>(leidoEco_));
    std::string nuevo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The offset advances by the bytes read, including those of an unfinished line, which wait in
    // restoEco_. If a read brings "12\n1", 12 is counted and "1" is kept until the rest of its
    // line arrives.
    leidoEco_ += nuevo.size();
    restoEco_ += nuevo;
    for (std::size_t fin; (fin = restoEco_.find('\n')) != std::string::npos; restoEco_.erase(0, fin + 1))
        atendido_ = std::max(atendido_, std::atol(restoEco_.substr(0, fin).c_str()));
    return atendido_;
}

std::vector<std::string> Programa::lineas() const {
    std::vector<std::string> r;
    std::istringstream s(salida());
    for (std::string l; std::getline(s, l);) r.push_back(l);
    return r;
}

// ------------------------------------------------------------------ waits

bool esperaQue(const std::function<bool()>& cond, int ms) {
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        if (cond()) return true;
        // One last check after the deadline, since the condition may have come true during the
        // final pause. The condition therefore runs at least once, even with a time of 0.
        if (std::chrono::steady_clock::now() >= limite) return cond();
        duerme(PAUSA_SONDEO_MS);
    }
}

bool esperaPixel(const Servidor& s, int x, int y, Rgb c, int ms) {
    return esperaQue([&] { return s.pixel(x, y) == c; }, ms);
}

namespace {
// Turns zones given in the program's coordinates into coordinates of an image whose corner is (x,
// y): a zone at (110, 60) in a region at (100, 50) becomes (10, 10).
std::vector<Rect> relativos(const std::vector<Rect>& ignorar, int x, int y) {
    std::vector<Rect> r;
    for (Rect z : ignorar) r.push_back(Rect{z.x - x, z.y - y, z.w, z.h});
    return r;
}
}  // namespace

bool esperaRegion(const Servidor& s, int x, int y, const Imagen& esperada, int ms,
                  const std::vector<Rect>& ignorar) {
    auto rel = relativos(ignorar, x, y);
    return esperaQue(
        [&] { return diferencias(s.pantalla({x, y, esperada.ancho, esperada.alto}), esperada, rel) == 0; }, ms);
}

// The image must be taken before the input that causes the change; taken later, it may already
// contain it, and the wait would run to its end.
bool esperaCambio(const Servidor& s, int x, int y, const Imagen& antes, int ms, const std::vector<Rect>& ignorar) {
    auto rel = relativos(ignorar, x, y);
    return esperaQue(
        [&] { return diferencias(s.pantalla({x, y, antes.ancho, antes.alto}), antes, rel) != 0; }, ms);
}

bool esperaPantallaQuieta(const Servidor& s, Rect r, int quietaMs, int ms) {
    Imagen ultima = s.pantalla(r);
    long long desde = ahoraNs();
    return esperaQue(
        [&] {
            Imagen ahora = s.pantalla(r);
            if (diferencias(ahora, ultima) != 0) {
                ultima = std::move(ahora);
                desde = ahoraNs();
                return false;
            }
            return ahoraNs() - desde >= quietaMs * 1'000'000LL;
        },
        ms);
}

bool esperaArchivo(const fs::path& ruta, int ms) {
    return esperaQue([&] { return fs::exists(ruta); }, ms);
}

bool esperaArchivoCompleto(const fs::path& ruta, int ms) {
    std::uintmax_t anterior = static_cast<std::uintmax_t>(-1);
    int estable = 0;
    return esperaQue(
        [&] {
            std::error_code e;
            std::uintmax_t t = fs::file_size(ruta, e);
            if (e) return false;
            // A size must repeat ten times in a row after its first reading, about 100 ms without
            // growth, and a different size restarts the count. This judges by stillness alone, so
            // a writer that pauses for longer passes as finished.
            estable = (t == anterior) ? estable + 1 : 0;
            anterior = t;
            return estable >= 10;
        },
        ms);
}

fs::path rutaVolcado(const std::string& nombre) {
    // Works byte by byte, so an accented letter in UTF-8 becomes two underscores: "menú/1" turns
    // into "men___1". The process id in the name keeps tests running in parallel from overwriting
    // each other's dumps.
    std::string limpio = nombre;
    for (char& c : limpio) {
        const bool vale = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.';
        if (!vale) c = '_';
    }
    const fs::path carpeta = fs::temp_directory_path() / "prac5-volcados";
    std::error_code e;
    fs::create_directories(carpeta, e);
    return carpeta / (limpio + "-" + std::to_string(getpid()) + ".ppm");
}


namespace {
// Longer than the longest retrace wait (one 60 Hz period), shorter than an idle
// input wait.
constexpr long long REPOSO_NS = 40'000'000;

struct HiloPrincipal {
    long long ns = -1;       // processor time used so far
    bool duerme = false;     // blocked right now
};

// A thread's processor time so far (its schedstat's first figure), -1 when gone.
long long nsDe(const std::string& dirHilo) {
    std::ifstream sched(dirHilo + "/schedstat");
    long long ns = -1;
    return sched >> ns ? ns : -1;
}

// The state letter of the task (thread or process) of that folder, '?' when gone.
char estadoDe(const std::string& dir) {
    std::ifstream stat(dir + "/stat");
    std::string linea;
    std::getline(stat, linea);
    const std::size_t fin = linea.rfind(')');
    return fin != std::string::npos && fin + 2 < linea.size() ? linea[fin + 2] : '?';
}
bool bloqueada(const std::string& dir) { return estadoDe(dir) == 'S'; }

// Whether the thread is blocked in a wait for a file descriptor, as the input wait
// is (the sound's start and end wait for threads, the retrace sleeps: neither is).
bool esperaDescriptor(const std::string& dir) {
    std::ifstream f(dir + "/syscall");
    long llamada = -1;
    if (!(f >> llamada)) return true;  // not told: the state alone says
    for (long espera : {
#ifdef SYS_poll
             static_cast<long>(SYS_poll),
#endif
#ifdef SYS_select
             static_cast<long>(SYS_select),
#endif
             static_cast<long>(SYS_ppoll), static_cast<long>(SYS_pselect6), static_cast<long>(SYS_epoll_pwait)})
        if (llamada == espera) return true;
    return false;
}

// The main thread's figures: /proc/<pid>/schedstat and the state of /proc/<pid>/stat
// describe the thread whose id is the process's.
std::optional<HiloPrincipal> hiloPrincipal(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid);
    HiloPrincipal h;
    h.ns = nsDe(dir);
    if (h.ns < 0) return std::nullopt;
    h.duerme = bloqueada(dir) && esperaDescriptor(dir);
    return h;
}

// The processor time of every thread of the process, added up; -1 when gone, or
// when any thread is running or waits for a processor (or for the disk).
long long nsDelProcesoQuieto(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    long long total = 0;
    std::error_code e;
    bool alguno = false;
    for (const auto& hilo : fs::directory_iterator(dir, e)) {
        const std::string h = hilo.path().string();
        const char estado = estadoDe(h);
        const long long ns = nsDe(h);
        if (estado == 'R' || estado == 'D') return -1;
        if (ns >= 0) total += ns, alguno = true;
    }
    return alguno ? total : -1;
}
}  // namespace

namespace {
constexpr int PAUSA_ECO_MS = 2;
// A message may reach no window (one being replaced): another goes after this.
constexpr int REENVIO_ECO_MS = 1000;
}  // namespace

// Waits until the program has dealt with the input sent before this call: it sends a numbered
// message behind that input and polls the echo file for that number or a higher one. Gives false
// if the time runs out or the program ends first.
bool esperaAtendido(const Servidor& s, Programa& p, int ms) {
    const auto inicio = std::chrono::steady_clock::now();
    auto ultimo = inicio;
    const long primero = p.nuevoEco();
    bool enviado = s.pideEco(primero);
    while (p.vivo()) {
        // Every input came before the first message: an answer to any of them will do.
        if (p.ecoAtendido() >= primero) return true;
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora - inicio > std::chrono::milliseconds(ms)) return false;
        // A message that found no window is tried again on the next turn, 2 ms later; one that was
        // sent gets a full second before another follows.
        if (!enviado || ahora - ultimo > std::chrono::milliseconds(REENVIO_ECO_MS)) {
            enviado = s.pideEco(p.nuevoEco());
            ultimo = ahora;
        }
        duerme(PAUSA_ECO_MS);
    }
    return false;
}

bool esperaReposo(const Programa& p, int ms) {
    if (p.pid() <= 0) return false;
    const pid_t servidor = p.servidor() ? p.servidor()->pid() : -1;
    // What must stay the same: the main thread's time, the whole program's, the
    // server's; no thread of either may be running or waiting for a processor.
    std::array<long long, 3> ultimo{-1, -1, -1};
    long long desde = ahoraNs();
    return esperaQue(
        [&] {
            const auto h = hiloPrincipal(p.pid());
            if (!h) return false;
            const std::array<long long, 3> ahora{h->ns, nsDelProcesoQuieto(p.pid()),
                                                 servidor > 0 ? nsDelProcesoQuieto(servidor) : 0};
            if (!h->duerme || ahora[1] < 0 || ahora[2] < 0 || ahora != ultimo) {
                ultimo = ahora;
                desde = ahoraNs();
                return false;
            }
            return ahoraNs() - desde >= REPOSO_NS;
        },
        ms);
}

}  // namespace e2e
