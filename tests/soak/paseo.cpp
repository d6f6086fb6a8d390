// Soak test of the real program: a seeded random walk through all of its screens
// under a private Xvfb, for a given time, with the program built with the address
// and undefined-behaviour sanitizers.
//
// Every step first waits until the program has handled every input the walk has
// sent it (the program echoes a message sent after them), so that the screen it
// judges is the one that input led to, however loaded the machine; it looks until
// the screen stands still and recognises it, then makes one action chosen for that screen: mostly the ones that lead on (so that
// every screen is reached, rarely seen ones first), mixed with noise that the
// screen must take without harm (presses of any button, short and held, drags
// across the screen, random keys, odd values and file names). Every few steps,
// and after every action that may open a modal screen, the program must answer
// the capture hot key within the liveness deadline. The process must stay alive,
// write nothing on standard error, and end with code 0: by "Sí" or a press on
// (0, 0) (then it is started again), and at the end by left Control + left
// Shift + Esc.
//
// A failure prints the seed and the step, the last actions and the program's
// standard error, and saves the screen as a PPM. The same seed replays the same
// choices (timing aside).
//
//   paseo [--segundos S] [--semilla N] [--salida DIR] [--plazo-vida MS] [--detalle]
// or the same through SOAK_SEGUNDOS, SOAK_SEMILLA, SOAK_SALIDA, SOAK_PLAZO_VIDA_MS.
#include <X11/keysym.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "arnes.h"
#include "pantallas.h"

namespace paseo {
namespace {

namespace fs = std::filesystem;
using e2e::Imagen;
using e2e::Programa;
using e2e::Servidor;

// ------------------------------------------------------------------ settings

constexpr std::uint64_t SEMILLA_FIJA = 20240605;
constexpr int SEGUNDOS_FIJOS = 60;
// Long enough for a sanitizer build sharing two cores with other tests; a hang
// is forever, so a generous deadline finds it all the same.
constexpr int PLAZO_VIDA_MS = 10'000;
constexpr int PLAZO_MS = 15'000;           // a screen must settle within this
constexpr int CADA_VIDA = 6;               // steps between two liveness checks
constexpr int DESCONOCIDAS_SEGUIDAS = 25;  // lost: the walk cannot tell the screen
constexpr int ULTIMAS_ACCIONES = 30;
constexpr int RESPUESTA_LENTA_MS = 1000;

struct Opciones {
    int segundos = SEGUNDOS_FIJOS;
    std::uint64_t semilla = SEMILLA_FIJA;
    fs::path salida = ".";
    int plazoVidaMs = PLAZO_VIDA_MS;
    bool detalle = false;
};

bool numero(const char* t, long long& v) {
    if (!t || !*t) return false;
    char* fin = nullptr;
    v = std::strtoll(t, &fin, 10);
    return *fin == '\0';
}

// Environment first (SOAK_SEGUNDOS, SOAK_SEMILLA, SOAK_SALIDA, SOAK_PLAZO_VIDA_MS),
// the command line over it.
bool leeOpciones(int argc, char** argv, Opciones& o) {
    long long v;
    if (numero(std::getenv("SOAK_SEGUNDOS"), v)) o.segundos = static_cast<int>(v);
    if (numero(std::getenv("SOAK_SEMILLA"), v)) o.semilla = static_cast<std::uint64_t>(v);
    if (const char* d = std::getenv("SOAK_SALIDA"); d && *d) o.salida = d;
    if (numero(std::getenv("SOAK_PLAZO_VIDA_MS"), v)) o.plazoVidaMs = static_cast<int>(v);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* sig = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--detalle") o.detalle = true;
        else if (a == "--segundos" && numero(sig, v)) o.segundos = static_cast<int>(v), ++i;
        else if (a == "--semilla" && numero(sig, v)) o.semilla = static_cast<std::uint64_t>(v), ++i;
        else if (a == "--plazo-vida" && numero(sig, v)) o.plazoVidaMs = static_cast<int>(v), ++i;
        else if (a == "--salida" && sig) o.salida = sig, ++i;
        else {
            std::fprintf(stderr,
                         "uso: %s [--segundos S] [--semilla N] [--salida DIR] [--plazo-vida MS] [--detalle]\n",
                         argv[0]);
            return false;
        }
    }
    return o.segundos > 0 && o.plazoVidaMs > 0;
}

// Control-C or a kill ends the walk early as if its time were up: the program is
// ended and the figures printed, and the private server goes with the driver.
volatile sig_atomic_t interrumpido = 0;
void alInterrumpir(int) { interrumpido = 1; }

void duerme(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
double segundosDesde(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// ------------------------------------------------------------------ what is typed

// Values for the forms' fields: numbers, odd numbers and no numbers at all.
const char* const VALORES_RAROS[] = {
    "0", "-0", "5", "-12.5", "1e30", "-1e30", "1e38", "3.5e38", "-3.5e38", "nan", "-nan", "inf", "-inf",
    "abc", "", "  7abc", "123456789", "1234.5", "0.1", "0.100000001", "1e-45", "2047", "2048", "-1",
    "99999999999", "1e3", "+7", "0x1A", ".5", "1e", "-", "ñ", "Ñoño", "        ", "1e-400", "4e9",
};

// Drawing files written into the program's folder at every start: good ones and
// every way of being bad.
std::vector<std::pair<std::string, std::string>> archivosDePrueba() {
    std::vector<std::pair<std::string, std::string>> r{
        {"lazo.txt", "5\n10 10\n110 60\n110 10\n10 60\n10 10\n"},
        {"año.txt", "4\n0 0\n300 0\n300 300\n0 0\n"},
        {"corto.txt", "4\n10 10\n20 20\n30 30\n"},
        {"roto.txt", "3\n10 10\n20"},
        {"coma.txt", "2\n10,10\n20 20\n"},
        {"enorme.txt", "2147483647\n1 1\n2 2\n"},
        {"desborda.txt", "99999999999999999999\n1 1\n"},
        {"negativo.txt", "-5\n1 1\n"},
        {"vacio.txt", ""},
        {"cero.txt", "0\n"},
        {"uno.txt", "1\n5 5\n"},
        {"vertical.txt", "2\n10 10\n10 100\n"},
        {"horizontal.txt", "2\n10 10\n100 10\n"},
        {"gigante.txt", "3\n-2000000000 -2000000000\n2000000000 2000000000\n0 2000000000\n"},
        {"binario.txt", std::string("\x01\xff\x00\x7f\x80", 5) + "\n\n\t"},
    };
    std::string quinientos = "500\n", quinientosUno = "501\n";
    for (int i = 0; i < 501; ++i) {
        const std::string par = std::to_string((i * 37) % 1000) + " " + std::to_string((i * 91) % 700) + "\n";
        if (i < 500) quinientos += par;
        quinientosUno += par;
    }
    r.emplace_back("500.txt", quinientos);
    r.emplace_back("501.txt", quinientosUno);
    return r;
}

const char* const NOMBRES_QUE_FALTAN[] = {
    "noexiste.txt", "", "../../etc/passwd", "/etc/passwd", "dibujos", "dibujos/", "ñoño.txt", "casa.txt",
    " dibujos/casa.txt", "dibujos/casa.txt ", "/", ".", "dibujos/../../../../../../../../dev/zero",
    "un_nombre_de_archivo_muy_largo_que_no_cabe_en_el_campo_de_la_ventana.txt",
};

// ------------------------------------------------------------------ the walk

class Paseo {
   public:
    Paseo(Servidor& s, const Opciones& o) : s_(s), o_(o), azar_(o.semilla) {
        std::error_code e;
        for (const auto& f : fs::directory_iterator(e2e::carpetaRecursos() / "dibujos", e))
            if (f.path().extension() == ".txt") muestras_.push_back("dibujos/" + f.path().filename().string());
        std::sort(muestras_.begin(), muestras_.end());
    }

    int corre();

   private:
    // Random choices.
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }
    bool moneda(double p) { return std::bernoulli_distribution(p)(azar_); }
    template <class T, std::size_t N>
    const T& uno(const T (&t)[N]) { return t[static_cast<std::size_t>(entre(0, static_cast<int>(N) - 1))]; }
    template <class T>
    const T& uno(const std::vector<T>& t) { return t[static_cast<std::size_t>(entre(0, static_cast<int>(t.size()) - 1))]; }
    std::pair<int, int> en(Zona z) { return {entre(z.x1, z.x2), entre(z.y1, z.y2)}; }
    std::pair<int, int> enVentana();
    std::pair<int, int> enServidor();
    std::pair<int, int> fueraDe(Zona z);
    void punteroDentro();
    int botonClic() { return moneda(0.65) ? 1 : 3; }
    int botonCualquiera() {
        static const int botones[] = {1, 1, 1, 3, 3, 2};
        return uno(botones);
    }
    int duracion() { return moneda(0.8) ? entre(20, 90) : entre(250, 1200); }
    double peso(Pantalla destino, double base) const;

    // The program.
    bool arranca();
    void terminaEsperado(const char* como);
    [[noreturn]] void falla(const std::string& que);

    // Looking.
    Vista mira();
    void cuenta(const Vista& antes, const Vista& ahora);
    void compruebaVida(const char* motivo);
    void compruebaErrores();

    // Acting.
    void anota(const std::string& a);
    void clic(int x, int y, int boton, int ms);
    void clicEn(Zona z, int boton) {
        auto [x, y] = en(z);
        clic(x, y, boton, duracion());
    }
    void arrastre(int x, int y, int boton, const std::vector<std::pair<int, int>>& camino, int msFinal);
    void escribe(const std::string& t, const char* que);
    void teclaAzar();
    void ruido(Zona evitar);
    std::string valorAzar(bool esquina);
    std::string nombreAzar();

    void actua(const Vista& v);
    void enTitulo();
    void enResolucion();
    void enMenu(const Modo& m);
    void enFormulario(const Modo& m, bool recorte);
    void enCampo(const Vista& v);
    void enCaja(const Modo& m);
    void enDibujo();
    void enPide();
    void enAutores();
    void enSalir(const Modo& m);
    void enDesconocida(const Vista& v);

    Servidor& s_;
    Opciones o_;
    std::mt19937_64 azar_;
    std::unique_ptr<Programa> p_;
    std::vector<std::string> muestras_;
    std::deque<std::string> ultimas_;
    Vista vista_;
    Imagen ultimaImagen_;

    // What the action just made must or may do: end the program ("Sí", a press
    // on (0, 0) in the menu), open or close a screen.
    bool debeTerminar_ = false;
    bool puedeAbrirModal_ = false;
    bool modoContado_ = false;

    // Figures.
    long paso_ = 0, acciones_ = 0, reinicios_ = 0, capturas_ = 0, inestables_ = 0, desconocidas_ = 0;
    long desconocidasSeguidas_ = 0, lentas_ = 0;
    std::map<std::string, long> visitas_, pasosEn_, tipos_;
    std::map<std::string, long> modos_;
    std::vector<int> latencias_, atenciones_;
    std::vector<fs::path> capturasHechas_;
    double sMirando_ = 0, sActuando_ = 0, sVida_ = 0;
};

std::pair<int, int> Paseo::enVentana() {
    int x, y;
    do {
        x = entre(0, std::max(1, vista_.ancho) - 1);
        y = entre(0, std::max(1, vista_.alto) - 1);
    } while (x == 0 && y == 0);
    return {x, y};
}

std::pair<int, int> Paseo::enServidor() {
    int x, y;
    do {
        x = entre(0, s_.ancho() - 1);
        y = entre(0, s_.alto() - 1);
    } while (x == 0 && y == 0);
    return {x, y};
}

// A point of the window outside the zone; when the zone covers the window, one of
// the server's screen beside it.
std::pair<int, int> Paseo::fueraDe(Zona z) {
    auto fuera = [&](std::pair<int, int> q) { return q.first < z.x1 || q.first > z.x2 || q.second < z.y1 || q.second > z.y2; };
    for (int i = 0; i < 100; ++i)
        if (auto q = enVentana(); fuera(q)) return q;
    for (;;)
        if (auto q = enServidor(); fuera(q)) return q;
}

// With no window manager the keyboard goes to the window under the pointer: keys
// meant for the program need the pointer over its window. A bare motion does
// nothing on any of its screens.
void Paseo::punteroDentro() {
    Window raiz, hijo;
    int x, y, wx, wy;
    unsigned mascara;
    if (!XQueryPointer(s_.x(), DefaultRootWindow(s_.x()), &raiz, &hijo, &x, &y, &wx, &wy, &mascara)) return;
    const auto [ox, oy] = s_.origen();
    x -= ox;
    y -= oy;
    if (x >= 0 && y >= 0 && x < vista_.ancho && y < vista_.alto) return;
    auto [nx, ny] = enVentana();
    anota("puntero a la ventana, (" + std::to_string(nx) + ", " + std::to_string(ny) + ")");
    s_.mueve(nx, ny);
    duerme(20);
}

// Leading on to a screen seldom reached weighs more.
double Paseo::peso(Pantalla destino, double base) const {
    auto it = visitas_.find(nombre(destino));
    const long n = it == visitas_.end() ? 0 : it->second;
    return base * (1.0 + 4.0 / (1.0 + static_cast<double>(n)));
}

// ------------------------------------------------------------------ the program

bool Paseo::arranca() {
    p_ = std::make_unique<Programa>(&s_);
    for (const auto& [nombre, contenido] : archivosDePrueba()) p_->escribeArchivo(nombre, contenido);
    modoContado_ = false;
    if (!p_->arranca()) return false;
    return e2e::esperaQue([&] { return s_.tamanoVentana().has_value() || !p_->vivo(); }, PLAZO_MS) && p_->vivo();
}

// The program ended on its own after "Sí" or (0, 0): cleanly, and it starts again.
void Paseo::terminaEsperado(const char* como) {
    auto codigo = p_->esperaFin(PLAZO_MS);
    if (codigo != 0)
        falla(std::string("tras ") + como + " el programa termina con código " +
              (codigo ? std::to_string(*codigo) : "(sigue vivo)"));
    compruebaErrores();
    ++reinicios_;
    ++tipos_[std::string("fin_") + como];
    anota(std::string("fin del programa por ") + como + "; se arranca de nuevo");
    if (!arranca()) falla("el programa no vuelve a arrancar");
    vista_ = Vista{};
}

void Paseo::falla(const std::string& que) {
    std::fprintf(stderr, "\nFALLO en el paso %ld (semilla %llu, pantalla %s %dx%d): %s\n", paso_,
                 static_cast<unsigned long long>(o_.semilla), nombre(vista_.p), vista_.ancho, vista_.alto,
                 que.c_str());
    std::fprintf(stderr, "Últimas acciones:\n");
    for (const auto& a : ultimas_) std::fprintf(stderr, "  %s\n", a.c_str());
    if (p_) {
        const bool vivo = p_->vivo();
        std::fprintf(stderr, "Programa %s. Salida de errores del programa:\n%s\n", vivo ? "vivo" : "terminado",
                     p_->errores().c_str());
        std::fprintf(stderr, "Salida normal del programa:\n%s\n", p_->salida().c_str());
    }
    std::error_code e;
    fs::create_directories(o_.salida, e);
    const fs::path ppm = o_.salida / ("paseo-fallo-" + std::to_string(o_.semilla) + "-" + std::to_string(paso_) + ".ppm");
    e2e::guardaPpm(s_.pantalla(), ppm);
    std::fprintf(stderr, "Pantalla guardada en %s\nPara repetir: paseo --semilla %llu --segundos %d\n",
                 ppm.c_str(), static_cast<unsigned long long>(o_.semilla), o_.segundos);
    std::fflush(stderr);
    p_.reset();
    std::exit(1);
}

// A drawing that does not load says why on standard error, and the walk types
// names that do not exist: those lines are the program's answer, anything else
// on standard error is a fault.
void Paseo::compruebaErrores() {
    std::istringstream err(p_->errores());
    for (std::string linea; std::getline(err, linea);) {
        if (linea.rfind("prac5: el dibujo \xc2\xab", 0) == 0) continue;
        falla("el programa escribió en su salida de errores");
    }
}

// ------------------------------------------------------------------ looking

// A look at the screen once the program has handled everything the walk sent it. A
// program that does not get there in time fails; a screen that never settles
// counts, and is taken for an unknown screen unless it is the authors box (which
// animates).
Vista Paseo::mira() {
    Mirada m = paseo::mira(s_, *p_, PLAZO_MS);
    ultimaImagen_ = std::move(m.imagen);
    atenciones_.push_back(m.msAtendida);
    if (!p_->vivo()) return Vista{};
    if (!m.atendida)
        falla("el programa no atiende la entrada que se le envió en " + std::to_string(PLAZO_MS) + " ms");
    if (m.vista.p == Pantalla::Ninguna) falla("el programa vive pero no tiene ventana");
    if (m.asentada) return m.vista;
    ++inestables_;
    anota(std::string("la pantalla no se asienta: ") + nombre(m.vista.p));
    if (m.vista.p != Pantalla::Autores && m.vista.p != Pantalla::Desconocida) m.vista.p = Pantalla::Desconocida;
    return m.vista;
}

void Paseo::cuenta(const Vista& antes, const Vista& ahora) {
    ++pasosEn_[nombre(ahora.p)];
    if (ahora.p == Pantalla::Desconocida) {
        ++desconocidas_;
        if (++desconocidasSeguidas_ == 1 && desconocidas_ <= 3) {
            std::error_code e;
            fs::create_directories(o_.salida, e);
            e2e::guardaPpm(ultimaImagen_, o_.salida / ("paseo-desconocida-" + std::to_string(o_.semilla) + "-" +
                                                       std::to_string(paso_) + ".ppm"));
        }
        if (desconocidasSeguidas_ >= DESCONOCIDAS_SEGUIDAS) falla("el paseo no reconoce la pantalla desde hace rato");
    } else {
        desconocidasSeguidas_ = 0;
    }
    if (ahora.p == antes.p && ahora.formulario == antes.formulario) return;
    ++visitas_[nombre(ahora.p)];
    if (ahora.p == Pantalla::Campo) ++visitas_[std::string("campo_") + nombre(ahora.formulario)];
    if (ahora.p == Pantalla::Menu && antes.p == Pantalla::Dibujo1) ++visitas_["resultado_recorte"];
    if (ahora.p == Pantalla::Menu && antes.p == Pantalla::Dibujo2) ++visitas_["resultado_vision"];
    // The mode chosen, once per start: the first screen after the dialog.
    if (!modoContado_ && ahora.p != Pantalla::Titulo && ahora.p != Pantalla::Resolucion &&
        ahora.p != Pantalla::Desconocida) {
        modoContado_ = true;
        ++modos_[std::to_string(ahora.ancho) + "x" + std::to_string(ahora.alto)];
    }
}

// The capture hot key must be answered with a new capture file.
void Paseo::compruebaVida(const char* motivo) {
    const fs::path carpeta = p_->carpeta();
    std::set<std::string> antes;
    std::error_code e;
    // The captures of earlier checks are done by now: they go, so that the folder
    // stays small however long the run.
    for (const auto& c : capturasHechas_) fs::remove(c, e);
    capturasHechas_.clear();
    for (const auto& f : fs::directory_iterator(carpeta, e)) antes.insert(f.path().filename().string());
    punteroDentro();
    const auto inicio = std::chrono::steady_clock::now();
    s_.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    fs::path nueva;
    const bool hay = e2e::esperaQue(
        [&] {
            std::error_code e2;
            for (const auto& f : fs::directory_iterator(carpeta, e2)) {
                const std::string n = f.path().filename().string();
                if (n.rfind("capt", 0) == 0 && !antes.count(n)) {
                    nueva = f.path();
                    return true;
                }
            }
            return !p_->vivo();
        },
        o_.plazoVidaMs);
    const int ms = static_cast<int>(segundosDesde(inicio) * 1000);
    if (!p_->vivo()) falla(std::string("el programa murió (comprobación de vida: ") + motivo + ")");
    if (!hay || nueva.empty())
        falla(std::string("el programa no responde: ninguna captura en ") + std::to_string(o_.plazoVidaMs) +
              " ms (" + motivo + ")");
    latencias_.push_back(ms);
    if (ms > RESPUESTA_LENTA_MS) ++lentas_;
    ++capturas_;
    capturasHechas_.push_back(nueva);
    if (o_.detalle) anota("captura en " + std::to_string(ms) + " ms");
}

// ------------------------------------------------------------------ acting

void Paseo::anota(const std::string& a) {
    std::ostringstream o;
    o << "paso " << paso_ << " [" << nombre(vista_.p) << " " << vista_.ancho << "x" << vista_.alto << "] " << a;
    ultimas_.push_back(o.str());
    if (ultimas_.size() > ULTIMAS_ACCIONES) ultimas_.pop_front();
    if (o_.detalle) std::printf("%s\n", o.str().c_str());
}

void Paseo::clic(int x, int y, int boton, int ms) {
    ++acciones_;
    if (ms <= 0) {
        anota("clic instantáneo " + std::to_string(boton) + " en (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        s_.clicInstantaneo(x, y, boton);
    } else {
        anota("clic " + std::to_string(boton) + " en (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
              std::to_string(ms) + " ms");
        s_.clic(x, y, boton, ms);
    }
    ++tipos_[ms > 200 ? "pulsacion_larga" : ms <= 0 ? "clic_instantaneo" : "clic"];
}

// Press at (x, y), the pointer taken along the path while held, released at its end.
void Paseo::arrastre(int x, int y, int boton, const std::vector<std::pair<int, int>>& camino, int msFinal) {
    ++acciones_;
    ++tipos_["arrastre"];
    std::string t = "arrastre " + std::to_string(boton) + " desde (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    for (auto [cx, cy] : camino) t += " (" + std::to_string(cx) + ", " + std::to_string(cy) + ")";
    anota(t);
    s_.mueve(x, y);
    duerme(20);
    s_.pulsa(boton);
    for (auto [cx, cy] : camino) {
        duerme(entre(10, 120));
        s_.mueve(cx, cy);
    }
    duerme(msFinal);
    s_.suelta(boton);
}

void Paseo::escribe(const std::string& t, const char* que) {
    punteroDentro();
    ++acciones_;
    ++tipos_[que];
    std::string visible;
    for (char c : t) visible += c == '\n' ? std::string("⏎") : c == '\b' ? std::string("⌫") : std::string(1, c);
    anota(std::string(que) + " «" + visible + "»");
    s_.escribe(t);
}

// One key of any kind: printable, Spanish letters, editing and navigation keys.
void Paseo::teclaAzar() {
    static const KeySym especiales[] = {XK_BackSpace, XK_Return, XK_Escape, XK_Left, XK_Right, XK_Up,
                                        XK_Down,      XK_Tab,    XK_Home,   XK_End,  XK_Delete, XK_F1,
                                        XK_ntilde,    XK_Ntilde, XK_space};
    ++acciones_;
    ++tipos_["tecla"];
    if (moneda(0.6)) {
        const char c = static_cast<char>(entre(33, 126));
        anota(std::string("tecla «") + c + "»");
        s_.escribe(std::string(1, c));
    } else {
        const KeySym k = uno(especiales);
        anota(std::string("tecla ") + XKeysymToString(k));
        s_.tecla(k);
    }
}

// What a user does by the way: presses of any button anywhere but in the zone to
// avoid, drags across the whole server screen, keys, a bare pointer motion.
void Paseo::ruido(Zona evitar) {
    const int r = entre(0, 99);
    if (r < 40) {
        auto [x, y] = fueraDe(evitar);
        clic(x, y, botonCualquiera(), moneda(0.1) ? 0 : duracion());
    } else if (r < 55) {
        auto [x, y] = fueraDe(evitar);
        std::vector<std::pair<int, int>> camino;
        for (int i = entre(1, 4); i > 0; --i) camino.push_back(moneda(0.5) ? enServidor() : enVentana());
        // The release must not fall in the zone either.
        camino.push_back(fueraDe(evitar));
        arrastre(x, y, botonCualquiera(), camino, entre(10, 300));
    } else if (r < 90) {
        for (int i = entre(1, 3); i > 0; --i) teclaAzar();
    } else {
        auto [x, y] = moneda(0.5) ? enServidor() : enVentana();
        ++acciones_;
        anota("mueve a (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        s_.mueve(x, y);
    }
}

std::string Paseo::valorAzar(bool esquina) {
    const int r = entre(0, 99);
    if (r < (esquina ? 55 : 35)) return std::to_string(entre(-50, 2100));
    if (r < 60) {
        char t[32];
        std::snprintf(t, sizeof t, "%.*f", entre(1, 4), std::uniform_real_distribution<double>(-100, 2100)(azar_));
        return t;
    }
    if (r < 95) return uno(VALORES_RAROS);
    std::string largo;
    for (int i = entre(10, 40); i > 0; --i) largo += static_cast<char>(moneda(0.7) ? '0' + entre(0, 9) : 'a' + entre(0, 25));
    return largo;
}

std::string Paseo::nombreAzar() {
    const int r = entre(0, 99);
    if (r < 45 && !muestras_.empty()) return uno(muestras_);
    if (r < 70) {
        static const auto archivos = archivosDePrueba();
        return archivos[static_cast<std::size_t>(entre(0, static_cast<int>(archivos.size()) - 1))].first;
    }
    return uno(NOMBRES_QUE_FALTAN);
}

// ------------------------------------------------------------------ per screen

void Paseo::actua(const Vista& v) {
    debeTerminar_ = false;
    puedeAbrirModal_ = false;
    const Modo m{v.ancho, v.alto};
    switch (v.p) {
        case Pantalla::Titulo: enTitulo(); break;
        case Pantalla::Resolucion: enResolucion(); break;
        case Pantalla::Menu: enMenu(m); break;
        case Pantalla::Recorte: enFormulario(m, true); break;
        case Pantalla::Vision: enFormulario(m, false); break;
        case Pantalla::Campo: enCampo(v); break;
        case Pantalla::Rechazo:
        case Pantalla::Error: enCaja(m); break;
        case Pantalla::Dibujo1:
        case Pantalla::Dibujo2: enDibujo(); break;
        case Pantalla::Pide: enPide(); break;
        case Pantalla::Autores: enAutores(); break;
        case Pantalla::Salir: enSalir(m); break;
        default: enDesconocida(v); break;
    }
}

void Paseo::enTitulo() {
    puedeAbrirModal_ = true;
    if (moneda(0.7)) {
        auto [x, y] = enVentana();
        clic(x, y, botonClic(), duracion());
    } else if (moneda(0.5)) {
        auto [x, y] = enVentana();
        clic(x, y, 2, duracion());  // the middle button is not a click here
    } else {
        ruido(Zona{0, 0, 639, 479});  // keys, and presses beside the window
    }
}

// Any of the four modes, the ones chosen least often first; now and then a press
// on the greyed rows, the gaps or outside the buttons.
void Paseo::enResolucion() {
    puedeAbrirModal_ = true;
    if (moneda(0.25)) {
        const int r = entre(0, 3);
        if (r == 0) clicEn(filaResolucion(entre(0, 1)), botonClic());
        else if (r == 1) clic(entre(RESOLUCION_X1, RESOLUCION_X2), 197 + 25 * entre(0, 5) + entre(0, 4), botonClic(), duracion());
        else ruido(Zona{RESOLUCION_X1, 177, RESOLUCION_X2, 321});
        return;
    }
    int mejor = 0;
    double mejorPeso = -1;
    for (int i = 0; i < 4; ++i) {
        auto it = modos_.find(std::to_string(MODOS[i][0]) + "x" + std::to_string(MODOS[i][1]));
        const long n = it == modos_.end() ? 0 : it->second;
        const double w = std::uniform_real_distribution<double>(0, 1)(azar_) / (1.0 + static_cast<double>(n));
        if (w > mejorPeso) mejorPeso = w, mejor = i;
    }
    clicEn(filaResolucion(2 + mejor), botonClic());
}

void Paseo::enMenu(const Modo& m) {
    enum { PARTE1, PARTE2, AUTORES, SALIR, FLECHA, PULGAR, VISTA, TITULO, RUIDO, ESQUINA, CASI_ESQUINA, N };
    double pesos[N] = {};
    pesos[PARTE1] = peso(Pantalla::Recorte, 20);
    pesos[PARTE2] = peso(Pantalla::Pide, 20);
    pesos[AUTORES] = peso(Pantalla::Autores, 5);
    pesos[SALIR] = peso(Pantalla::Salir, 4);
    pesos[FLECHA] = 7;
    pesos[PULGAR] = 7;
    pesos[VISTA] = 3;
    pesos[TITULO] = 2;
    pesos[RUIDO] = 8;
    pesos[ESQUINA] = 0.4;
    pesos[CASI_ESQUINA] = 1;
    const int que = std::discrete_distribution<int>(std::begin(pesos), std::end(pesos))(azar_);
    const int b = moneda(0.1) ? 2 : botonClic();  // the menu takes the middle button too
    switch (que) {
        case PARTE1:
        case PARTE2:
        case AUTORES:
        case SALIR: {
            const Zona z = que == PARTE1 ? m.parte1() : que == PARTE2 ? m.parte2() : que == AUTORES ? m.autores() : m.salir();
            puedeAbrirModal_ = true;
            if (moneda(0.2)) {
                // Released somewhere else: still chosen at the press.
                auto [x, y] = en(z);
                arrastre(x, y, b, {enVentana()}, entre(10, 200));
            } else {
                clicEn(z, b);
            }
            break;
        }
        case FLECHA: {
            const Zona flechas[] = {m.flechaArriba(), m.flechaAbajo(), m.flechaIzquierda(), m.flechaDerecha()};
            auto [x, y] = en(uno(flechas));
            if (moneda(0.3)) arrastre(x, y, b, {enVentana()}, entre(50, 800));
            else clic(x, y, b, moneda(0.5) ? entre(20, 90) : entre(300, 2500));
            break;
        }
        case PULGAR: {
            const bool vertical = moneda(0.5);
            const Zona z = vertical ? m.pulgarVertical() : m.pulgarHorizontal();
            auto [x, y] = en(z);
            std::vector<std::pair<int, int>> camino;
            for (int i = entre(1, 6); i > 0; --i) {
                if (moneda(0.2)) camino.push_back(enServidor());  // off the track, off the window
                else camino.push_back(vertical ? std::pair{entre(z.x1 - 30, z.x2 + 30), entre(1, m.h + 40)}
                                               : std::pair{entre(1, m.w + 40), entre(z.y1 - 30, z.y2 + 30)});
            }
            arrastre(x, y, b, camino, entre(10, 300));
            break;
        }
        case VISTA: {
            auto [x, y] = en(m.vista());
            if (moneda(0.5)) clic(x, y, b, entre(200, 1500));
            else arrastre(x, y, b, {enVentana(), enVentana()}, entre(50, 500));
            break;
        }
        case TITULO: clicEn(m.barraTitulo(), b); break;
        case RUIDO: puedeAbrirModal_ = true; ruido(Zona{0, 0, 0, 0}); break;
        case ESQUINA:
        case CASI_ESQUINA: {
            // The top-left pixel ends the program; its neighbours do nothing. No
            // other action presses or moves to (0, 0).
            const int x = que == ESQUINA ? 0 : entre(0, 1), y = que == ESQUINA ? 0 : entre(0, 1);
            debeTerminar_ = x == 0 && y == 0;
            if (debeTerminar_) ++tipos_["clic_0_0"];
            clic(x, y, b, duracion());
            break;
        }
    }
}

void Paseo::enFormulario(const Modo& m, bool recorte) {
    puedeAbrirModal_ = true;
    const int filas = recorte ? 4 : 2;
    const double campo = 50, accion = recorte ? peso(Pantalla::Dibujo1, 6) : peso(Pantalla::Dibujo2, 6);
    const double pesos[] = {campo, accion, 15};
    const int que = std::discrete_distribution<int>(std::begin(pesos), std::end(pesos))(azar_);
    if (que == 0) {
        clicEn(m.botonCampo(entre(0, filas - 1), entre(0, 1)), botonClic());
    } else if (que == 1) {
        const Zona z = recorte ? m.aceptar() : (moneda(0.5) ? m.sinDeformacion() : m.conDeformacion());
        clicEn(z, botonClic());
    } else {
        // Anywhere but on the buttons that lead on: the form must ignore it, and
        // the keys too (a field reads only keys typed after it opened).
        Zona evitar = recorte ? m.aceptar() : Zona{m.cx() - 64, m.cy() + 14, m.cx() + 64, m.cy() + 62};
        ruido(evitar);
    }
}

void Paseo::enCampo(const Vista& v) {
    puedeAbrirModal_ = true;
    const int r = entre(0, 99);
    if (r < 75) {
        escribe(valorAzar(v.fila < 2) + "\n", "valor");
    } else if (r < 92) {
        for (int i = entre(1, 6); i > 0; --i) teclaAzar();
        if (moneda(0.5)) escribe("\n", "valor");
    } else {
        // The mouse is not read while a field is open.
        auto [x, y] = enVentana();
        clic(x, y, botonCualquiera(), duracion());
    }
}

// "Datos Incorrectos" or "Error": "Vale", or presses and keys it must ignore.
void Paseo::enCaja(const Modo& m) {
    puedeAbrirModal_ = true;
    if (moneda(0.75)) {
        clicEn(m.vale(), botonClic());
    } else if (moneda(0.5)) {
        // The top rows of "Vale", the middle button, a press elsewhere.
        const Zona v = m.vale();
        if (moneda(0.5)) clic(entre(v.x1, v.x2), v.y1 - entre(1, 4), botonClic(), duracion());
        else clicEn(v, 2);
    } else {
        ruido(m.vale());
    }
}

void Paseo::enDibujo() {
    puedeAbrirModal_ = true;
    if (moneda(0.75)) {
        auto [x, y] = enVentana();
        clic(x, y, botonClic(), duracion());
    } else if (moneda(0.5)) {
        auto [x, y] = enVentana();
        clic(x, y, 2, duracion());  // the middle button is not a click here
    } else {
        for (int i = entre(1, 3); i > 0; --i) teclaAzar();
    }
}

void Paseo::enPide() {
    puedeAbrirModal_ = true;
    const int r = entre(0, 99);
    if (r < 85) {
        escribe(nombreAzar() + "\n", "nombre");
    } else {
        for (int i = entre(1, 8); i > 0; --i) teclaAzar();
        if (moneda(0.5)) escribe("\n", "nombre");
    }
}

void Paseo::enAutores() {
    puedeAbrirModal_ = true;
    if (moneda(0.8)) {
        auto [x, y] = enVentana();
        clic(x, y, botonCualquiera(), duracion());  // any button closes it
    } else {
        teclaAzar();  // keys do not
    }
}

// Mostly "No": "Sí" ends the run (and the program is started again).
void Paseo::enSalir(const Modo& m) {
    puedeAbrirModal_ = true;
    const int r = entre(0, 99);
    if (r < 8) {
        debeTerminar_ = true;
        ++tipos_["si"];
        clicEn(m.si(), botonClic());
    } else if (r < 80) {
        clicEn(m.no(), botonClic());
    } else if (r < 90) {
        // The gap between the buttons and the top rows of "Sí" take no press.
        if (moneda(0.5)) clic(entre(m.cx() - 7, m.cx() + 7), entre(m.si().y1, m.si().y2), botonClic(), duracion());
        else clic(entre(m.si().x1, m.si().x2), m.si().y1 - entre(1, 4), botonClic(), duracion());
    } else {
        ruido(m.cajaSalir());
    }
}

void Paseo::enDesconocida(const Vista& v) {
    puedeAbrirModal_ = true;
    const Modo m{std::max(v.ancho, 2), std::max(v.alto, 2)};
    if (moneda(0.5)) escribe("\n", "intro");
    else clic(m.cx(), m.cy(), botonClic(), duracion());
}

// ------------------------------------------------------------------ the run

int Paseo::corre() {
    const auto inicio = std::chrono::steady_clock::now();
    std::printf("paseo: semilla %llu, %d s, plazo de vida %d ms, programa %s\n",
                static_cast<unsigned long long>(o_.semilla), o_.segundos, o_.plazoVidaMs, e2e::rutaPrograma().c_str());
    std::fflush(stdout);
    if (!arranca()) falla("el programa no arranca");
    // The liveness check after an action that may open or close a screen is made
    // once that screen has settled: keys sent while the window is being replaced
    // (a mode change) would go to no window at all.
    long sinVida = 0;
    bool vidaPendiente = false;
    while (segundosDesde(inicio) < o_.segundos && !interrumpido) {
        ++paso_;
        Vista antes = vista_;
        auto t0 = std::chrono::steady_clock::now();
        vista_ = mira();
        sMirando_ += segundosDesde(t0);
        if (vista_.p == Pantalla::Ninguna) falla("el programa murió");
        if (vidaPendiente || ++sinVida >= CADA_VIDA) {
            t0 = std::chrono::steady_clock::now();
            compruebaVida(vidaPendiente ? "tras una acción que abre o cierra una pantalla" : "periódica");
            sVida_ += segundosDesde(t0);
            sinVida = 0;
            vidaPendiente = false;
        }
        cuenta(antes, vista_);
        t0 = std::chrono::steady_clock::now();
        actua(vista_);
        sActuando_ += segundosDesde(t0);
        if (debeTerminar_) {
            terminaEsperado(vista_.p == Pantalla::Salir ? "si" : "clic_0_0");
            continue;
        }
        if (!p_->vivo()) falla("el programa murió");
        compruebaErrores();
        vidaPendiente = puedeAbrirModal_;
    }
    // The end: the emergency exit, from whatever screen the walk stands on.
    ++paso_;
    vista_ = mira();
    cuenta(vista_, vista_);
    punteroDentro();
    anota("control + mayúsculas + escape");
    s_.combinacion({XK_Control_L, XK_Shift_L, XK_Escape});
    auto codigo = p_->esperaFin(PLAZO_MS);
    if (codigo != 0)
        falla("la salida de emergencia termina con " + (codigo ? std::to_string(*codigo) : std::string("(sigue vivo)")));
    compruebaErrores();

    std::sort(latencias_.begin(), latencias_.end());
    std::sort(atenciones_.begin(), atenciones_.end());
    auto cuantilDe = [](const std::vector<int>& v, double q) {
        return v.empty() ? 0 : v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    auto cuantil = [&](double q) { return cuantilDe(latencias_, q); };
    std::printf("\npaseo: terminado sin fallos\n");
    std::printf("  semilla %llu, duración %.1f s, pasos %ld, acciones %ld, reinicios %ld, capturas %ld\n",
                static_cast<unsigned long long>(o_.semilla), segundosDesde(inicio), paso_, acciones_, reinicios_,
                capturas_);
    std::printf("  respuesta a la captura: mediana %d ms, p95 %d ms, máxima %d ms, más de %d ms: %ld\n", cuantil(0.5),
                cuantil(0.95), cuantil(1.0), RESPUESTA_LENTA_MS, lentas_);
    std::printf("  entrada atendida (eco) antes de mirar: mediana %d ms, p95 %d ms, máxima %d ms\n",
                cuantilDe(atenciones_, 0.5), cuantilDe(atenciones_, 0.95), cuantilDe(atenciones_, 1.0));
    std::printf("  tiempo mirando %.1f s, actuando %.1f s, comprobando la vida %.1f s\n", sMirando_, sActuando_,
                sVida_);
    std::printf("  pantallas que no se asientan %ld, pasos en pantalla desconocida %ld\n", inestables_, desconocidas_);
    std::printf("  visitas por pantalla:");
    for (const auto& [n, c] : visitas_) std::printf(" %s=%ld", n.c_str(), c);
    std::printf("\n  pasos por pantalla:");
    for (const auto& [n, c] : pasosEn_) std::printf(" %s=%ld", n.c_str(), c);
    std::printf("\n  modos:");
    for (const auto& [n, c] : modos_) std::printf(" %s=%ld", n.c_str(), c);
    std::printf("\n  acciones por tipo:");
    for (const auto& [n, c] : tipos_) std::printf(" %s=%ld", n.c_str(), c);
    std::printf("\n");
    std::vector<std::string> faltan;
    for (int i = static_cast<int>(Pantalla::Titulo); i < static_cast<int>(Pantalla::Desconocida); ++i)
        if (!visitas_.count(nombre(static_cast<Pantalla>(i)))) faltan.push_back(nombre(static_cast<Pantalla>(i)));
    if (!faltan.empty()) {
        std::printf("  no alcanzadas:");
        for (const auto& f : faltan) std::printf(" %s", f.c_str());
        std::printf("\n");
    }
    if (!visitas_.count("menu")) {
        std::printf("paseo: nunca llegó al menú\n");
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace paseo

int main(int argc, char** argv) {
    paseo::Opciones o;
    if (!paseo::leeOpciones(argc, argv, o)) return 2;
    // The program under test reports sanitizer findings and stops at the first.
    setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
    setenv("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1", 1);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    signal(SIGINT, paseo::alInterrumpir);
    signal(SIGTERM, paseo::alInterrumpir);
    e2e::Servidor s(1600, 1200);
    if (!s.listo()) {
        std::fprintf(stderr, "paseo: no arranca Xvfb\n");
        return 1;
    }
    paseo::Paseo p(s, o);
    return p.corre();
}
