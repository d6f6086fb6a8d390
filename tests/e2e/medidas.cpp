// Measurements of the real program and the test driver under Xvfb, printed, not
// asserted: wake-ups at rest on four screens (beside another build's, given in
// PRAC5_ANTES), idle CPU against the library's own floor (title, main menu, coordinate
// form), press latency in the test driver and press-to-seen in the program, start-up
// time to the title picture, the retrace period, instant clicks seen, scrolling speed
// with an arrow held, CPU and view repaints with a button held on the view, and a
// capture's time from its request to the echo after it. Run
// by tools/medir/medidas.sh.
// The harness first: X's macros (None, Bool...) would break what it includes.
#include "arnes.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <X11/extensions/shmproto.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace e2e;

namespace {

constexpr int PLAZO_MS = 10'000;
constexpr int SEGUNDOS_CPU = 10;
constexpr int PULSACIONES = 50;
constexpr int CLICS = 100;
constexpr int ARRANQUES = 10;
constexpr int PULSACIONES_PROGRAMA = 20;
constexpr int SEGUNDOS_PULSADO = 5;
constexpr int CAPTURAS = 10;
// The main screen in 640 x 480.
constexpr int W = 640, H = 480;
constexpr int FILA_640 = 237;  // row "640 x 480" of the resolution dialog
// The X screens: room around the program's window for a desktop's frame, so that
// the program takes a window at the scale asked for, not fullscreen.
constexpr int MARCO_X = 100;
constexpr int ANCHO_X = W + MARCO_X, ALTO_X = H + MARCO_X;
// A screen is on the server a moment before the program waits on it, and a press
// that comes before its wait starts is not a click.
constexpr int ASIENTO_MS = 100;

// The program measured: prac5, or another way of starting it named in
// PRAC5_MEDIR_PROGRAMA (the Windows program under wine: tests/windows/wine-prac5.sh).
std::filesystem::path programa() {
    const char* otro = std::getenv("PRAC5_MEDIR_PROGRAMA");
    return otro && *otro ? std::filesystem::path(otro) : rutaPrograma();
}

void duerme(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// utime + stime of a process, in clock ticks.
long long tiemposCpu(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(f, linea);
    // The command name may hold blanks: the fields start after its ')'.
    std::istringstream campos(linea.substr(linea.rfind(')') + 2));
    std::string v;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && campos >> v; ++i) {
        if (i == 14) utime = std::stoll(v);
        if (i == 15) stime = std::stoll(v);
    }
    return utime + stime;
}

// CPU share of one core used by the process over the next seconds, in percent.
double cpu(pid_t pid, int segundos) {
    long long antes = tiemposCpu(pid);
    long long t0 = ahoraNs();
    duerme(segundos * 1000);
    long long despues = tiemposCpu(pid);
    double transcurrido = static_cast<double>(ahoraNs() - t0) / 1e9;
    return 100.0 * static_cast<double>(despues - antes) / static_cast<double>(sysconf(_SC_CLK_TCK)) / transcurrido;
}

double percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

int cuenta(const std::string& texto, const std::string& que) {
    int n = 0;
    for (std::size_t i = texto.find(que); i != std::string::npos; i = texto.find(que, i + 1)) ++n;
    return n;
}

// ------------------------------------------------------------------ the program

Rgb gris(int v) { return rgbColor(v, v, v); }
const Rgb NEGRO{0, 0, 0};

const Imagen& titulo() {
    static const Imagen im = leePcx(carpetaRecursos() / "prac5.pcx").comoPantalla();
    return im;
}
const Paleta& paletaTitulo() {
    static const Paleta p = leePcx(carpetaRecursos() / "prac5.pcx").paleta;
    return p;
}

// Polls cond every pausaUs microseconds until it holds or ms pass: the fine-grained
// twin of esperaQue, for the timed waits.
bool esperaFina(const std::function<bool()>& cond, int ms, int pausaUs = 100) {
    const long long limite = ahoraNs() + ms * 1'000'000LL;
    while (!cond()) {
        if (ahoraNs() >= limite) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(pausaUs));
    }
    return true;
}

void aparca(Servidor& s) {
    s.mueve(638, 478);
    s.mueve(639, 479);
}

bool esperaTitulo(Servidor& s) {
    return esperaQue(
        [&] {
            aparca(s);
            return diferencias(s.pantalla({0, 0, 640, 480}), titulo(), {zonaPuntero(639, 479)}) == 0;
        },
        PLAZO_MS);
}

// Start-up, the title clicked away, "640 x 480" chosen, the main screen drawn with
// "Salir" raised; the pointer ends below the menu row, clear of every zone.
bool aPantallaPrincipal(Servidor& s, Programa& p, int k = 1) {
    s.fijaEscala(k);
    if (!s.listo() || !p.arranca({"--escala", std::to_string(k)}) || !esperaTitulo(s)) return false;
    duerme(ASIENTO_MS);
    s.clic(320, 240);
    aparca(s);
    if (!esperaPixel(s, 439, 321, rgbColor(51, 51, 51, paletaTitulo()), PLAZO_MS)) return false;
    duerme(ASIENTO_MS);
    s.clic(320, FILA_640);
    s.mueve(W / 2, H - 6);
    bool menu = esperaQue(
        [&] { return s.pixel(160, H - 32) == gris(255) && s.pixel(40, 40) == gris(51); }, PLAZO_MS);
    duerme(ASIENTO_MS);
    return menu;
}

// ------------------------------------------------------------------ CPU

// The program's idle cost on four screens beside the platform's own floor, then
// again after a stray key (a letter no screen reads) and a capture on each.
void midoCpu() {
    Servidor s1(ANCHO_X, ALTO_X), s2(ANCHO_X, ALTO_X), s3(ANCHO_X, ALTO_X), s4(ANCHO_X, ALTO_X), s5(ANCHO_X, ALTO_X);
    Programa enTitulo(&s1, programa()), suelo(&s2, PRAC5_SUELO), enMenu(&s3, programa()), enFormulario(&s4, programa()),
        enDialogo(&s5, programa());
    bool ok = enTitulo.arranca() && esperaTitulo(s1) && suelo.arranca() && suelo.esperaSalida("listo", PLAZO_MS);
    bool dialogo = ok && s5.listo() && enDialogo.arranca() && esperaTitulo(s5);
    if (dialogo) {
        duerme(ASIENTO_MS);
        s5.clic(320, 240);
        aparca(s5);
        dialogo = esperaPixel(s5, 439, 321, rgbColor(51, 51, 51, paletaTitulo()), PLAZO_MS);
    }
    bool menu = ok && aPantallaPrincipal(s3, enMenu);
    bool formulario = ok && aPantallaPrincipal(s4, enFormulario);
    if (formulario) {
        // "1ª Parte": the form's frame (dark grey corner, white title bar) centred.
        s4.clic(44, H - 22);
        s4.mueve(W / 2, H - 6);
        formulario = esperaQue([&] { return s4.pixel(160, 120) == gris(51) && s4.pixel(260, 135) == gris(255); },
                               PLAZO_MS);
        if (!formulario) guardaPpm(s4.pantalla({0, 0, 640, 480}), rutaVolcado("medidas-formulario"));
    }
    if (!ok || !menu || !formulario || !dialogo) {
        std::printf("CPU: no arranca (título/suelo %d, diálogo %d, menú %d, formulario %d) %s%s\n", ok, dialogo, menu,
                    formulario, enTitulo.errores().c_str(), suelo.errores().c_str());
        return;
    }
    duerme(500);

    struct Medida {
        const char* que;
        Servidor* s;
        Programa* p;
        double antes = 0, despues = 0;
    } medidas[] = {{"prac5 en el título", &s1, &enTitulo},
                   {"prac5 en el diálogo de resolución", &s5, &enDialogo},
                   {"prac5 en el menú principal", &s3, &enMenu},
                   {"prac5 en el formulario de 1ª Parte", &s4, &enFormulario},
                   {"suelo de la plataforma", &s2, &suelo}};
    std::vector<std::thread> hilos;
    for (Medida& m : medidas) hilos.emplace_back([&m] { m.antes = cpu(m.p->pid(), SEGUNDOS_CPU); });
    for (std::thread& h : hilos) h.join();
    hilos.clear();
    for (Medida& m : medidas) {
        if (m.p == &suelo) continue;
        m.s->mueve(600, 20);
        m.s->tecla(XK_a);
        m.s->combinacion({XK_Control_L, XK_Shift_L, XK_t});
        esperaArchivoCompleto(m.p->carpeta() / "capt0000.pcx", PLAZO_MS);
    }
    duerme(500);
    for (Medida& m : medidas) hilos.emplace_back([&m] { m.despues = cpu(m.p->pid(), SEGUNDOS_CPU); });
    for (std::thread& h : hilos) h.join();
    std::printf("CPU en reposo durante %d s (%% de un núcleo), antes y después de una tecla suelta y una captura:\n",
                SEGUNDOS_CPU);
    for (const Medida& m : medidas)
        std::printf("  %-36s %6.2f %%  %6.2f %%%s\n", m.que, m.antes, m.despues,
                    m.p->vivo() ? "" : "  (el programa ya no corre)");
}

// ------------------------------------------------------------------ wake-ups

// Context switches of every thread of the process so far: each is a time it went
// to sleep or was put aside, so over a stretch of rest they count its wake-ups.
long long cambiosDeContexto(pid_t pid) {
    long long total = 0;
    const std::string tareas = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& t : std::filesystem::directory_iterator(tareas)) {
        std::ifstream f(t.path() / "status");
        for (std::string linea; std::getline(f, linea);)
            if (linea.rfind("voluntary_ctxt_switches:", 0) == 0 || linea.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stoll(linea.substr(linea.find(':') + 1));
    }
    return total;
}

// A program brought to one of four screens and left there: the title, the main
// screen, the form of "1ª Parte" and the box of "Salir".
bool llevaA(Servidor& s, Programa& p, int pantalla) {
    if (pantalla == 0) return s.listo() && p.arranca() && esperaTitulo(s);
    if (!aPantallaPrincipal(s, p)) return false;
    if (pantalla == 2) {
        s.clic(44, H - 22);
        s.mueve(W / 2, H - 6);
        return esperaQue([&] { return s.pixel(160, 120) == gris(51) && s.pixel(260, 135) == gris(255); }, PLAZO_MS);
    }
    if (pantalla == 3) {
        s.clic(184, H - 22);
        s.mueve(W / 2, H - 6);
        return esperaQue([&] { return s.pixel(240, 220) == gris(255); }, PLAZO_MS);
    }
    return true;
}

// Wake-ups per second and CPU over SEGUNDOS_CPU at rest on each screen, for this
// build's program and, when PRAC5_ANTES names another build of it, for that one
// too, all at the same time so that both see the same machine.
void midoDespertares() {
    const char* nombres[] = {"título", "pantalla principal", "formulario de 1ª Parte", "caja de Salir"};
    std::vector<std::pair<std::string, std::filesystem::path>> programas{{"ahora", rutaPrograma()}};
    if (const char* antes = std::getenv("PRAC5_ANTES")) programas.emplace_back("antes", antes);
    struct Medida {
        std::string quien;
        int pantalla;
        std::unique_ptr<Servidor> s;
        std::unique_ptr<Programa> p;
        bool ok = false;
        double porSegundo = 0, cpu = 0;
    };
    std::vector<Medida> medidas;
    for (const auto& [quien, ruta] : programas)
        for (int i = 0; i < 4; ++i) {
            Medida m{quien, i, std::make_unique<Servidor>(ANCHO_X, ALTO_X), nullptr};
            m.p = std::make_unique<Programa>(m.s.get(), ruta);
            medidas.push_back(std::move(m));
        }
    for (Medida& m : medidas) m.ok = llevaA(*m.s, *m.p, m.pantalla);
    duerme(500);
    std::vector<std::thread> hilos;
    for (Medida& m : medidas)
        hilos.emplace_back([&m] {
            if (!m.ok) return;
            const pid_t pid = m.p->pid();
            const long long c0 = cambiosDeContexto(pid), t0 = tiemposCpu(pid), n0 = ahoraNs();
            duerme(SEGUNDOS_CPU * 1000);
            const double segundos = static_cast<double>(ahoraNs() - n0) / 1e9;
            m.porSegundo = static_cast<double>(cambiosDeContexto(pid) - c0) / segundos;
            m.cpu = 100.0 * static_cast<double>(tiemposCpu(pid) - t0) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
                    segundos;
        });
    for (std::thread& h : hilos) h.join();
    std::printf("Despertares en reposo durante %d s (cambios de contexto de todo el proceso por segundo) y CPU:\n",
                SEGUNDOS_CPU);
    for (const Medida& m : medidas) {
        if (!m.ok) std::printf("  %-6s %-24s no llega\n", m.quien.c_str(), nombres[m.pantalla]);
        else
            std::printf("  %-6s %-24s %7.1f /s  %6.3f %%\n", m.quien.c_str(), nombres[m.pantalla], m.porSegundo,
                        m.cpu);
    }
}

// ------------------------------------------------------------------ banco

bool arrancaBanco(Servidor& s, Programa& p, const std::string& modo, const std::string& arg = "") {
    std::vector<std::string> args{modo};
    if (!arg.empty()) args.push_back(arg);
    return s.listo() && p.arranca(args) && p.esperaSalida("listo", PLAZO_MS) && s.sincronizaPuntero(p, PLAZO_MS);
}

void midoLatencia() {
    Servidor s(ANCHO_X, ALTO_X);
    Programa p(&s, rutaBanco());
    if (!arrancaBanco(s, p, "latencia", std::to_string(PULSACIONES))) {
        std::printf("Latencia: no arranca\n");
        return;
    }
    s.mueve(320, 240);
    duerme(50);
    std::vector<long long> enviadas;
    for (int i = 0; i < PULSACIONES; ++i) {
        enviadas.push_back(ahoraNs());
        s.pulsa(1);
        esperaQue([&] { return cuenta(p.salida(), "pulsacion ") > i; }, PLAZO_MS);
        duerme(20);
        s.suelta(1);
        duerme(30);
    }
    std::vector<double> ms;
    int i = 0;
    for (const std::string& l : p.lineas()) {
        if (l.rfind("pulsacion ", 0) != 0 || i >= static_cast<int>(enviadas.size())) continue;
        ms.push_back(static_cast<double>(std::stoll(l.substr(10)) - enviadas[static_cast<std::size_t>(i++)]) / 1e6);
    }
    std::printf("Latencia pulsación XTest -> PLAT_botones, %zu pulsaciones: mediana %.2f ms, p95 %.2f ms, máx %.2f ms\n",
                ms.size(), percentil(ms, 0.5), percentil(ms, 0.95), percentil(ms, 1.0));
}

void midoRetrazo() {
    Servidor s(ANCHO_X, ALTO_X);
    Programa p(&s, rutaBanco());
    if (!s.listo() || !p.arranca({"retrazo"}) || !p.esperaSalida("retrazo ", PLAZO_MS)) {
        std::printf("Retrazo: no arranca\n");
        return;
    }
    p.esperaSalida("\n", 100);
    long long media = 0, mediana = 0, minimo = 0, maximo = 0;
    for (const std::string& l : p.lineas())
        if (std::sscanf(l.c_str(), "retrazo %lld %lld %lld %lld", &media, &mediana, &minimo, &maximo) == 4) break;
    std::printf("Retrazo, 120 llamadas a PLAT_retrazo: media %.3f ms, mediana %.3f ms, mín %.3f ms, máx %.3f ms\n",
                media / 1e6, mediana / 1e6, minimo / 1e6, maximo / 1e6);
}

void midoClicsCortos(int pausaMs) {
    Servidor s(ANCHO_X, ALTO_X);
    Programa p(&s, rutaBanco());
    if (!arrancaBanco(s, p, "clics")) {
        std::printf("Clics cortos: no arranca\n");
        return;
    }
    for (int i = 0; i < CLICS; ++i) {
        s.clicInstantaneo(320, 240);
        duerme(pausaMs);
    }
    esperaQue([&] { return cuenta(p.salida(), "clic ") >= CLICS; }, 1000);
    std::printf("Clics instantáneos (pulsar y soltar sin pausa, %d ms entre uno y otro): %d de %d vistos por GUI_esperaClic\n",
                pausaMs, cuenta(p.salida(), "clic "), CLICS);
}

// ------------------------------------------------------------------ start-up

// Two rows of the title picture, read as strips: one request each, so that the
// look is quick enough to time a start-up with.
bool filasDelTitulo(const Servidor& s) {
    for (int y : {120, 360}) {
        Imagen fila = s.pantalla({0, y, 640, 1});
        if (fila.px.empty()) return false;
        for (int x = 0; x < 640; ++x)
            if (!(fila.px[static_cast<std::size_t>(x)] == titulo().en(x, y))) return false;
    }
    return true;
}

void midoArranque() {
    Servidor s(ANCHO_X, ALTO_X);
    std::vector<double> ms;
    int incompletos = 0;
    for (int i = 0; i < ARRANQUES && s.listo(); ++i) {
        Programa p(&s, programa());
        const long long t0 = ahoraNs();
        if (!p.arranca() || !esperaFina([&] { return filasDelTitulo(s); }, PLAZO_MS, 200)) break;
        ms.push_back(static_cast<double>(ahoraNs() - t0) / 1e6);
        // Not timed: the whole picture is there, not just the two rows.
        if (!esperaTitulo(s)) ++incompletos;
        p.mata();
        esperaQue([&] { return !s.tamanoVentana().has_value(); }, PLAZO_MS);
    }
    if (ms.empty()) {
        std::printf("Arranque: el título no aparece\n");
        return;
    }
    std::printf("Arranque hasta el título en pantalla, %zu arranques: mediana %.1f ms, mín %.1f ms, máx %.1f ms%s\n",
                ms.size(), percentil(ms, 0.5), percentil(ms, 0.0), percentil(ms, 1.0),
                incompletos ? "  (alguna imagen incompleta)" : "");
}

// ------------------------------------------------------------------ captures

// A capture's time from its request (T going down with left Control and left
// Shift held) to the program's echo once the capture is over, its tone included,
// and the program waits again.
void midoCapturas() {
    Servidor s(ANCHO_X, ALTO_X);
    Programa p(&s, programa());
    if (!s.listo() || !p.arranca() || !esperaTitulo(s)) {
        std::printf("Capturas: no arranca\n");
        return;
    }
    std::vector<double> ms;
    for (int i = 0; i < CAPTURAS; ++i) {
        char png[16];
        std::snprintf(png, sizeof png, "capt%04d.png", i);
        s.teclaAbajo(XK_Control_L);
        duerme(10);  // input: a hand's keys one after another
        s.teclaAbajo(XK_Shift_L);
        duerme(10);
        const long long t0 = ahoraNs();
        s.teclaAbajo(XK_t);
        for (KeySym k : {XK_t, XK_Shift_L, XK_Control_L}) s.teclaArriba(k);
        if (!esperaFina([&] { return std::filesystem::exists(p.carpeta() / png); }, PLAZO_MS) ||
            !esperaAtendido(s, p, PLAZO_MS)) {
            std::printf("Capturas: la %s no llega\n", png);
            break;
        }
        ms.push_back(static_cast<double>(ahoraNs() - t0) / 1e6);
    }
    if (!ms.empty())
        std::printf("Captura, de la petición al eco del programa, %zu capturas: mediana %.1f ms, mín %.1f ms, "
                    "máx %.1f ms\n",
                    ms.size(), percentil(ms, 0.5), percentil(ms, 0.0), percentil(ms, 1.0));
}

// ------------------------------------------------------------------ press to seen

// "Salir" pressed in the main menu until its pressed look (black top-left pixel) is
// on the screen; "No" in the box that follows brings the menu back for the next.
void midoPulsacionPrograma(int k) {
    Servidor s(640 * k + MARCO_X, 480 * k + MARCO_X);
    Programa p(&s, programa());
    if (!aPantallaPrincipal(s, p, k)) {
        std::printf("Pulsación en el programa: no llega al menú\n");
        return;
    }
    const int cx = W / 2, filaSiNo = H / 2 - 30 + 82 - 20;
    std::vector<double> ms;
    for (int i = 0; i < PULSACIONES_PROGRAMA; ++i) {
        s.mueve(180, H - 22);
        duerme(ASIENTO_MS);
        const long long t0 = ahoraNs();
        s.pulsa(1);
        const bool visto = esperaFina([&] { return s.pixel(160, H - 32) == NEGRO; }, PLAZO_MS, 20);
        const long long t1 = ahoraNs();
        duerme(30);
        s.suelta(1);
        if (!visto) break;
        ms.push_back(static_cast<double>(t1 - t0) / 1e6);
        if (!esperaPixel(s, cx - 72, H / 2 - 30 + 82 - 34, gris(255), PLAZO_MS)) break;
        duerme(ASIENTO_MS);
        s.clic(cx + 40, filaSiNo);
        s.mueve(W / 2, H - 6);
        if (!esperaPixel(s, 160, H - 32, gris(255), PLAZO_MS)) break;
    }
    std::printf("Pulsación en \"Salir\" hasta verla pulsada en pantalla, a %dx, %zu pulsaciones: mediana %.2f ms, "
                "p95 %.2f ms, máx %.2f ms\n",
                k, ms.size(), percentil(ms, 0.5), percentil(ms, 0.95), percentil(ms, 1.0));
}

// ------------------------------------------------------------------ scrolling

// Top of the vertical thumb: the one white pixel down the track's left column.
int pulgarVertical(const Servidor& s) {
    Imagen col = s.pantalla({W - 55, 56, 1, H - 128});
    for (int y = 0; y < col.alto; ++y)
        if (col.en(0, y) == gris(255)) return 56 + y;
    return -1;
}

// The down arrow held from the top until the thumb reaches its end (208 steps of
// 8 pixels), then the up arrow back to the top: each way timed from the press.
void midoDesplazamiento(int k) {
    Servidor s(640 * k + MARCO_X, 480 * k + MARCO_X);
    Programa p(&s, programa());
    if (!aPantallaPrincipal(s, p, k)) {
        std::printf("Desplazamiento: no llega al menú\n");
        return;
    }
    constexpr int PASOS = 208;
    std::vector<double> pasosPorSegundo;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (bool abajo : {true, false}) {
            const int destino = abajo ? H - 88 : 56;
            s.mueve(W - 48, abajo ? H - 64 : 48);
            duerme(ASIENTO_MS);
            const long long t0 = ahoraNs();
            s.pulsa(1);
            const bool llega = esperaFina([&] { return pulgarVertical(s) == destino; }, PLAZO_MS, 500);
            const double segundos = static_cast<double>(ahoraNs() - t0) / 1e9;
            s.suelta(1);
            s.mueve(W / 2, H - 6);
            if (!llega) {
                std::printf("Desplazamiento: el pulgar no llega a %d (está en %d)\n", destino, pulgarVertical(s));
                return;
            }
            pasosPorSegundo.push_back(PASOS / segundos);
            duerme(ASIENTO_MS);
        }
    std::printf("Desplazamiento con la flecha mantenida, 640 x 480 a %dx, %d pasos (abajo, arriba, abajo, arriba): ", k,
                PASOS);
    for (double v : pasosPorSegundo) std::printf("%.1f ", v);
    std::printf("pasos/s; mediana %.1f pasos/s\n", percentil(pasosPorSegundo, 0.5));
}

// ------------------------------------------------------------------ held on the view

// Watches the program's image requests (PutImage and MIT-SHM's ShmPutImage) with
// the RECORD extension and keeps the time each one that repaints the view's first
// row across its whole width comes in: one per copy of the view to the screen. The
// time is ours, taken as the record arrives; the server's own time stamp moves only
// when the server handles input, so it says nothing about an idle stretch.
class Repintados {
   public:
    explicit Repintados(const Servidor& s) : k_(s.escala()) {
        control_ = XOpenDisplay(s.nombre().c_str());
        datos_ = XOpenDisplay(s.nombre().c_str());
        int mayor = 0, menor = 0;
        if (!control_ || !datos_ || !XRecordQueryVersion(control_, &mayor, &menor)) return;
        XRecordRange* rangos[2] = {XRecordAllocRange(), XRecordAllocRange()};
        rangos[0]->core_requests.first = rangos[0]->core_requests.last = X_PutImage;
        int n = 1, evento, error;
        if (XQueryExtension(control_, "MIT-SHM", &shm_, &evento, &error)) {
            rangos[1]->ext_requests.ext_major.first = rangos[1]->ext_requests.ext_major.last =
                static_cast<unsigned char>(shm_);
            rangos[1]->ext_requests.ext_minor.first = rangos[1]->ext_requests.ext_minor.last = X_ShmPutImage;
            n = 2;
        }
        XRecordClientSpec todos = XRecordAllClients;
        contexto_ = XRecordCreateContext(control_, 0, &todos, 1, rangos, n);
        XFree(rangos[0]);
        XFree(rangos[1]);
        XSync(control_, False);
        if (!contexto_) return;
        hilo_ = std::thread([this] { XRecordEnableContext(datos_, contexto_, alDato, reinterpret_cast<XPointer>(this)); });
        // The data connection is live once its start-of-data has come.
        esperaQue([&] { return empezado_.load(); }, PLAZO_MS);
    }
    ~Repintados() {
        if (hilo_.joinable()) {
            XRecordDisableContext(control_, contexto_);
            XSync(control_, False);
            hilo_.join();
        }
        if (contexto_) XRecordFreeContext(control_, contexto_);
        if (datos_) XCloseDisplay(datos_);
        if (control_) XCloseDisplay(control_);
    }
    bool listo() const { return empezado_.load(); }
    void empieza() {
        std::lock_guard<std::mutex> l(m_);
        tiempos_.clear();
        contando_ = true;
    }
    std::vector<long long> termina() {
        std::lock_guard<std::mutex> l(m_);
        contando_ = false;
        return tiempos_;
    }

   private:
    static void alDato(XPointer yo, XRecordInterceptData* d) {
        auto* r = reinterpret_cast<Repintados*>(yo);
        if (d->category == XRecordStartOfData) r->empezado_ = true;
        if (d->category == XRecordFromClient && d->data_len * 4 >= 28) r->mira(d->data, ahoraNs());
        XRecordFreeData(d);
    }
    static int c16(const unsigned char* p) { return static_cast<std::int16_t>(p[0] | p[1] << 8); }
    void mira(const unsigned char* q, long long tiempo) {
        // BIG-REQUESTS: a length of 0 is followed by a 32-bit length, which moves
        // every later field by four bytes.
        const int extra = (q[2] == 0 && q[3] == 0) ? 4 : 0;
        const unsigned char* c = q + extra;
        int x, y, w, h;
        if (q[0] == X_PutImage) {
            w = c16(c + 12), h = c16(c + 14), x = c16(c + 16), y = c16(c + 18);
        } else if (q[0] == shm_ && q[1] == X_ShmPutImage) {
            w = c16(c + 20), h = c16(c + 22), x = c16(c + 24), y = c16(c + 26);
        } else {
            return;
        }
        if (x > 40 * k_ || x + w < (40 + 544) * k_ || y > 40 * k_ || y + h <= 40 * k_) return;
        std::lock_guard<std::mutex> l(m_);
        if (contando_) tiempos_.push_back(tiempo);
    }

    const int k_;
    Display* control_ = nullptr;
    Display* datos_ = nullptr;
    XRecordContext contexto_ = 0;
    int shm_ = -1;
    std::thread hilo_;
    std::atomic<bool> empezado_{false};
    std::mutex m_;
    bool contando_ = false;
    std::vector<long long> tiempos_;
};

void midoPulsadoEnVista(int k) {
    Servidor s(640 * k + MARCO_X, 480 * k + MARCO_X);
    Programa p(&s, programa());
    if (!aPantallaPrincipal(s, p, k)) {
        std::printf("Botón mantenido en la vista: no llega al menú\n");
        return;
    }
    Repintados repintados(s);
    if (!repintados.listo()) std::printf("Botón mantenido en la vista: el servidor no tiene RECORD\n");
    s.mueve(300, 200);
    duerme(ASIENTO_MS);
    s.pulsa(1);
    duerme(300);
    repintados.empieza();
    const double c = cpu(p.pid(), SEGUNDOS_PULSADO);
    std::vector<long long> t = repintados.termina();
    s.suelta(1);
    std::printf("Botón izquierdo mantenido en la vista (300, 200) a %dx durante %d s: CPU %.2f %% de un núcleo%s\n", k,
                SEGUNDOS_PULSADO, c, p.vivo() ? "" : "  (el programa ya no corre)");
    if (t.size() < 2) {
        std::printf("  repintados de la vista: %zu\n", t.size());
        return;
    }
    std::vector<double> huecos;
    for (std::size_t i = 1; i < t.size(); ++i) huecos.push_back(static_cast<double>(t[i] - t[i - 1]) / 1e6);
    const double periodo = static_cast<double>(t.back() - t.front()) / 1e6 / static_cast<double>(t.size() - 1);
    std::printf("  repintados de la vista: %zu en %d s (%.1f por segundo, periodo medio %.2f ms); "
                "entre dos: mediana %.2f ms, p5 %.2f ms, p95 %.2f ms, máx %.2f ms\n",
                t.size(), SEGUNDOS_PULSADO, 1000.0 / periodo, periodo, percentil(huecos, 0.5),
                percentil(huecos, 0.05), percentil(huecos, 0.95), percentil(huecos, 1.0));
}

// ------------------------------------------------------------------ presentation

// The driver changes the whole screen, then one button's band, on every retrace;
// it prints its own CPU per frame above that of frames where nothing changed.
void midoPresentacion(int k) {
    Servidor s(640 * k + MARCO_X, 480 * k + MARCO_X);
    Programa p(&s, rutaBanco());
    if (!s.listo() || !p.arranca({"presentacion", std::to_string(k)}) ||
        !p.esperaSalida("presentacion banda", 60'000)) {
        std::printf("Presentación a %dx: no termina %s\n", k, p.errores().c_str());
        return;
    }
    for (const std::string& l : p.lineas())
        if (l.rfind("presentacion ", 0) == 0) std::printf("Presentación a %dx: %s\n", k, l.c_str() + 13);
}

}  // namespace

// With the argument "despertares", the wake-ups alone; with "capturas", the
// captures alone.
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 1 && std::string(argv[1]) == "capturas") {
        midoCapturas();
        return 0;
    }
    midoDespertares();
    if (argc > 1 && std::string(argv[1]) == "despertares") return 0;
    // Idle CPU runs beside the driver's figures, which keep a core or two busy at
    // most; the program's timed figures run on their own afterwards.
    std::thread cpuHilo(midoCpu);
    midoRetrazo();
    midoLatencia();
    for (int pausa : {20, 5, 1}) midoClicsCortos(pausa);
    cpuHilo.join();
    midoArranque();
    for (int k : {1, 3}) {
        midoPulsacionPrograma(k);
        midoDesplazamiento(k);
        midoPulsadoEnVista(k);
    }
    for (int k : {1, 2, 3}) midoPresentacion(k);
    midoCapturas();
}
