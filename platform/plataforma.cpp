#include "plataforma.h"

#include <allegro.h>
#include <fcntl.h>
#include <unistd.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <ctime>

#include "cp437.h"

// The library's own handler of its X events, which its background thread runs only
// every few milliseconds.
extern "C" void _xwin_handle_input(void);
// Sends what has been drawn on the screen to the X server. The library itself does
// it only from that same background thread, so without it a picture drawn before a
// retrace wait would reach the display up to one of the thread's periods later.
extern "C" void _xwin_flush_buffers(void);

namespace {

constexpr const char* TITULO_VENTANA = "Práctica 5 de ZOLT";  // UTF-8, for X
constexpr long PERIODO_RETRAZO_NS = 16'666'667;                  // 60 Hz display
constexpr int ESPERA_MAXIMA_MS = 20;  // the longest a wait sleeps without any event

// ---------------------------------------------------------------- wake-ups
// A wait sleeps in poll() on two descriptors: a pipe that the input callbacks and
// the tick write to, and a connection of our own to the X server that receives the
// raw input events of XInput 2 (delivered to every client that asks, unlike the
// window's events, which the library owns). A press thus wakes the wait at once,
// and the wait makes the library read its events right then instead of at its
// next background pass; an idle program sleeps.
int tuberia[2] = {-1, -1};
Display* escucha = nullptr;
void (*servicio)() = nullptr;
bool sirviendo = false;

void avisa() {
    if (tuberia[1] >= 0) {
        const char c = 1;
        ssize_t r = write(tuberia[1], &c, 1);  // full pipe: a wake-up is pending anyway
        (void)r;
    }
}

void abreTuberia() {
    if (tuberia[0] >= 0) return;
    if (pipe2(tuberia, O_NONBLOCK | O_CLOEXEC) != 0) tuberia[0] = tuberia[1] = -1;
}

// Raw presses, releases and key events of every device, on the root window.
void abreEscucha() {
    escucha = XOpenDisplay(nullptr);
    if (!escucha) return;
    int opcode, evento, error, mayor = 2, menor = 0;
    if (!XQueryExtension(escucha, "XInputExtension", &opcode, &evento, &error) ||
        XIQueryVersion(escucha, &mayor, &menor) != Success) {
        XCloseDisplay(escucha);
        escucha = nullptr;
        return;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XIEventMask mascara{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(escucha, DefaultRootWindow(escucha), &mascara, 1);
    XFlush(escucha);
}

void vaciaEscucha() {
    if (!escucha) return;
    while (XPending(escucha)) {
        XEvent e;
        XNextEvent(escucha, &e);
        if (e.type == GenericEvent && XGetEventData(escucha, &e.xcookie))
            XFreeEventData(escucha, &e.xcookie);
    }
}

void vaciaTuberia() {
    char basura[64];
    while (tuberia[0] >= 0 && read(tuberia[0], basura, sizeof basura) > 0) {
    }
}

// Sleeps until an event, a wake-up or the time limit.
void duerme(int ms) {
    pollfd fds[2];
    int n = 0;
    if (tuberia[0] >= 0) fds[n++] = pollfd{tuberia[0], POLLIN, 0};
    if (escucha) fds[n++] = pollfd{ConnectionNumber(escucha), POLLIN, 0};
    if (n == 0 || (escucha && XPending(escucha))) {
        if (n == 0) usleep(static_cast<useconds_t>(ms) * 1000);
    } else {
        poll(fds, static_cast<nfds_t>(n), ms);
    }
    vaciaTuberia();
    vaciaEscucha();
}

// ---------------------------------------------------------------- latches
// Written by the library's input thread, read by the main flow. The button state is
// the callback's own, never the library's mouse_b: the library sets mouse_b before
// it calls back, so a read between the two would count one press twice. A press is
// latched before it shows as held, so a read that sees it held also takes its latch.
std::atomic<int> botonesRetenidos{0};  // presses not yet reported
std::atomic<int> botonesAbajo{0};      // buttons held, as the callbacks tell
std::atomic<int> pulsacionX{0}, pulsacionY{0};
int muestraX = -1, muestraY = -1;      // press position in use, or -1

std::atomic<bool> controlIzq{false}, mayusIzq{false}, teclaT{false};
std::atomic<bool> retenidaCaptura{false}, retenidaSalida{false};
std::atomic<bool> cierre{false};

void alRaton(int flags) {
    int abajo = 0, arriba = 0;
    if (flags & MOUSE_FLAG_LEFT_DOWN) abajo |= 1;
    if (flags & MOUSE_FLAG_RIGHT_DOWN) abajo |= 2;
    if (flags & MOUSE_FLAG_MIDDLE_DOWN) abajo |= 4;
    if (flags & MOUSE_FLAG_LEFT_UP) arriba |= 1;
    if (flags & MOUSE_FLAG_RIGHT_UP) arriba |= 2;
    if (flags & MOUSE_FLAG_MIDDLE_UP) arriba |= 4;
    if (abajo) {
        pulsacionX = mouse_x;
        pulsacionY = mouse_y;
        botonesRetenidos |= abajo;
        botonesAbajo |= abajo;
    }
    if (arriba) botonesAbajo &= ~arriba;
    avisa();
}
END_OF_FUNCTION(alRaton)

void alTeclado(int scancode) {
    bool suelta = scancode & 0x80;
    int k = scancode & 0x7F;
    if (k == KEY_LCONTROL) controlIzq = !suelta;
    else if (k == KEY_LSHIFT) mayusIzq = !suelta;
    else if (k == KEY_T) teclaT = !suelta;
    // T is looked at before Esc: with T held, Esc does not end the program.
    if (!suelta && controlIzq && mayusIzq) {
        if (k == KEY_T) retenidaCaptura = true;
        else if (k == KEY_ESC && !teclaT) retenidaSalida = true;
    }
    avisa();
}
END_OF_FUNCTION(alTeclado)

int alCaracter(int tecla, int* scancode) {
    (void)scancode;
    avisa();
    return tecla;
}

void alCerrar() {
    cierre = true;
    avisa();
}

// ---------------------------------------------------------------- retrace
long long ahoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}
long long ultimoRetrazo = -1;  // index of the last retrace waited for
long long retrazoRitmo = -1;

// ---------------------------------------------------------------- sound
SAMPLE* muestraTono = nullptr;
int frecuenciaTono = 0;
bool sonidoListo = false;

// ---------------------------------------------------------------- script
struct Estado { int x, y, botones; };
bool guion = false;
std::deque<Estado> pasos;
std::deque<int> teclas;
Estado actual{0, 0, 0};

void guionAvanza() {
    if (pasos.empty()) {
        std::fprintf(stderr, "guion de entrada agotado: la espera no terminaria\n");
        std::fflush(stderr);
        std::_Exit(98);
    }
    if (!pasos.empty()) {
        actual = pasos.front();
        pasos.pop_front();
    }
}

}  // namespace

// ------------------------------------------------------------------ start-up

bool PLAT_hayPantalla() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XCloseDisplay(d);
    return true;
}

void PLAT_enganchaEntrada() {
    abreTuberia();
    abreEscucha();
    LOCK_FUNCTION(alRaton);
    LOCK_FUNCTION(alTeclado);
    mouse_callback = alRaton;
    keyboard_lowlevel_callback = alTeclado;
    keyboard_ucallback = alCaracter;
    set_close_button_callback(alCerrar);
}

void PLAT_iniciaSonido() {
    // ALSA reports every missing card on stderr; a machine without sound is normal
    // for this program, so the library's start of sound runs with stderr muted.
    std::fflush(stderr);
    int copia = dup(STDERR_FILENO);
    int nulo = open("/dev/null", O_WRONLY);
    if (copia >= 0 && nulo >= 0) dup2(nulo, STDERR_FILENO);
    int r = install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);
    std::fflush(stderr);
    if (copia >= 0) {
        dup2(copia, STDERR_FILENO);
        close(copia);
    }
    if (nulo >= 0) close(nulo);
    sonidoListo = (r == 0 && digi_card != DIGI_NONE);
}

void PLAT_terminaSonido() {
    PLAT_silencio();
    if (muestraTono) {
        destroy_sample(muestraTono);
        muestraTono = nullptr;
    }
    if (sonidoListo) remove_sound();
    sonidoListo = false;
}

void PLAT_fijaServicio(void (*s)()) { servicio = s; }
void PLAT_despierta() { avisa(); }

// ------------------------------------------------------------------ modes

int PLAT_modoGrafico(int w, int h) {
    // The X screen's size, through the connection the waits already hold.
    Display* d = escucha ? escucha : XOpenDisplay(nullptr);
    if (!d) return -1;
    const int anchoX = DisplayWidth(d, DefaultScreen(d));
    const int altoX = DisplayHeight(d, DefaultScreen(d));
    if (d != escucha) XCloseDisplay(d);
    if (w > anchoX || h > altoX) return -1;
    int r = set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0);
    if (r != 0) return r;
    set_window_title(TITULO_VENTANA);
    // The desktop's own pointer. With the library's drawn pointer the X11 driver
    // reads the mouse as relative motion for a while after every mode or range
    // change, warping the real pointer to the centre, so that an absolute device
    // (a tablet, a remote desktop, synthetic events) puts the program's pointer
    // somewhere else than the user's.
    enable_hardware_cursor();
    select_mouse_cursor(MOUSE_CURSOR_ARROW);
    return 0;
}

// ------------------------------------------------------------------ waits

// Something that the caller's next look will find: a press latched, a key waiting.
static bool hayEntradaPendiente() { return botonesRetenidos.load() != 0 || keypressed(); }

static void atiende() {
    if (servicio && !sirviendo) {
        sirviendo = true;
        servicio();
        sirviendo = false;
    }
}

void PLAT_espera() {
    atiende();
    if (guion) {
        guionAvanza();
        return;
    }
    _xwin_handle_input();
    if (!hayEntradaPendiente()) {
        duerme(ESPERA_MAXIMA_MS);
        _xwin_handle_input();
    }
}

void PLAT_retrazo() {
    atiende();
    if (guion) {
        guionAvanza();
        return;
    }
    // What was drawn before the retrace is what the retrace shows.
    _xwin_flush_buffers();
    long long siguiente = ahoraNs() / PERIODO_RETRAZO_NS + 1;
    timespec t{};
    long long ns = siguiente * PERIODO_RETRAZO_NS;
    t.tv_sec = static_cast<time_t>(ns / 1'000'000'000LL);
    t.tv_nsec = static_cast<long>(ns % 1'000'000'000LL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
    }
    ultimoRetrazo = siguiente;
}

void PLAT_ritmo() {
    if (guion) return;
    if (ultimoRetrazo <= retrazoRitmo) PLAT_retrazo();
    retrazoRitmo = ultimoRetrazo;
}

// ------------------------------------------------------------------ mouse

int PLAT_botones() {
    if (guion) return actual.botones;
    int vivos = botonesAbajo.load();
    int retenidos = botonesRetenidos.exchange(0);
    muestraX = muestraY = -1;
    if (retenidos & ~vivos) {
        // A click that came and went between two polls: report it down once, at
        // the place it happened.
        muestraX = pulsacionX;
        muestraY = pulsacionY;
    }
    return vivos | retenidos;
}

int PLAT_ratonX() {
    if (guion) return actual.x;
    return muestraX >= 0 ? muestraX : mouse_x;
}

int PLAT_ratonY() {
    if (guion) return actual.y;
    return muestraY >= 0 ? muestraY : mouse_y;
}

// ------------------------------------------------------------------ keyboard

bool PLAT_hayTecla() {
    if (guion) return !teclas.empty();
    return keypressed();
}

int PLAT_leeTecla() {
    if (guion) {
        if (teclas.empty()) return 0;
        int c = teclas.front();
        teclas.pop_front();
        return c;
    }
    int u = ureadkey(nullptr);
    if (u == 0) return 0;
    return cp437::desdeUnicode(static_cast<char32_t>(u));
}

bool PLAT_comboCaptura() {
    bool retenida = retenidaCaptura.exchange(false);
    return retenida || (key[KEY_LCONTROL] && key[KEY_LSHIFT] && key[KEY_T]);
}

bool PLAT_comboSalida() {
    bool retenida = retenidaSalida.exchange(false);
    return retenida || (key[KEY_LCONTROL] && key[KEY_LSHIFT] && key[KEY_ESC]);
}

bool PLAT_cierrePedido() { return cierre.exchange(false); }

// ------------------------------------------------------------------ sound

void PLAT_tono(int hz) {
    if (!sonidoListo || hz <= 0) return;
    if (!muestraTono || frecuenciaTono != hz) {
        if (muestraTono) destroy_sample(muestraTono);
        // A whole number of periods, so the looped sample has no click.
        const int tasa = hz * 16;
        muestraTono = create_sample(8, 0, tasa, tasa / 10);
        if (!muestraTono) return;
        auto* datos = static_cast<unsigned char*>(muestraTono->data);
        for (int i = 0; i < tasa / 10; ++i) datos[i] = (i % 16) < 8 ? 200 : 56;
        frecuenciaTono = hz;
    }
    play_sample(muestraTono, 255, 128, 1000, 1);
}

void PLAT_silencio() {
    if (sonidoListo && muestraTono) stop_sample(muestraTono);
}

// ------------------------------------------------------------------ texts

std::string PLAT_utf8(const char* texto) {
    std::string s;
    if (!texto) return s;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(texto); *p; ++p) {
        char buf[4];
        int n = cp437::codificaUtf8(*p < 0x80 ? *p : cp437::UNICODE_DE[*p], buf);
        s.append(buf, static_cast<std::size_t>(n));
    }
    return s;
}

// ------------------------------------------------------------------ script

void PLAT_guionActiva(bool activo) {
    guion = activo;
    pasos.clear();
    teclas.clear();
    actual = Estado{0, 0, 0};
}
void PLAT_guionRaton(int x, int y, int b) { pasos.push_back(Estado{x, y, b}); }
void PLAT_guionTecla(int c) { teclas.push_back(c); }
void PLAT_guionClic(int x, int y, int b) {
    PLAT_guionRaton(x, y, b);
    PLAT_guionRaton(x, y, 0);
}
bool PLAT_guionAgotado() { return pasos.empty() && teclas.empty(); }
