// Measurements of the real program and the test driver under Xvfb, printed, not
// asserted: idle CPU against the library's own floor, press-to-seen latency, the
// retrace period and how many instant clicks are seen. Run by tools/medir/medidas.sh.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "arnes.h"

using namespace e2e;

namespace {

constexpr int PLAZO_MS = 10'000;
constexpr int SEGUNDOS_CPU = 10;
constexpr int PULSACIONES = 50;
constexpr int CLICS = 100;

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

// ------------------------------------------------------------------ CPU

bool esperaTitulo(Servidor& s, const Imagen& titulo) {
    return esperaQue(
        [&] {
            s.mueve(638, 478);
            s.mueve(639, 479);
            return diferencias(s.pantalla({0, 0, 640, 480}), titulo, {zonaPuntero(639, 479)}) == 0;
        },
        PLAZO_MS);
}

void midoCpu() {
    const Imagen titulo = leePcx(carpetaRecursos() / "prac5.pcx").comoPantalla();
    Servidor s1(640, 480), s2(640, 480), s3(1024, 768);
    Programa enTitulo(&s1), suelo(&s2, PRAC5_SUELO), enMenu(&s3);
    enTitulo.arranca();
    suelo.arranca();
    enMenu.arranca();
    bool ok = esperaTitulo(s1, titulo) && suelo.esperaSalida("listo", PLAZO_MS) && esperaTitulo(s3, titulo);
    if (!ok) {
        std::printf("CPU: no arranca (%s%s)\n", enTitulo.errores().c_str(), suelo.errores().c_str());
        return;
    }
    // Past the title and the resolution dialog (640 x 480) into the main menu.
    s3.clic(320, 240);
    esperaQue([&] { return diferencias(s3.pantalla({0, 0, 640, 480}), titulo) > 1000; }, PLAZO_MS);
    duerme(300);
    s3.clic(320, 236);
    duerme(1000);
    s3.mueve(600, 300);
    duerme(500);

    double cTitulo = 0, cSuelo = 0, cMenu = 0;
    std::thread a([&] { cTitulo = cpu(enTitulo.pid(), SEGUNDOS_CPU); });
    std::thread b([&] { cSuelo = cpu(suelo.pid(), SEGUNDOS_CPU); });
    std::thread c([&] { cMenu = cpu(enMenu.pid(), SEGUNDOS_CPU); });
    a.join();
    b.join();
    c.join();
    std::printf("CPU en reposo durante %d s (%% de un núcleo):\n", SEGUNDOS_CPU);
    std::printf("  prac5 en el título            %6.2f %%\n", cTitulo);
    std::printf("  prac5 en el menú principal    %6.2f %%%s\n", cMenu,
                enMenu.vivo() ? "" : "  (el programa ya no corre)");
    std::printf("  suelo de la biblioteca        %6.2f %%\n", cSuelo);
}

// ------------------------------------------------------------------ banco

bool arrancaBanco(Servidor& s, Programa& p, const std::string& modo, const std::string& arg = "") {
    std::vector<std::string> args{modo};
    if (!arg.empty()) args.push_back(arg);
    return s.listo() && p.arranca(args) && p.esperaSalida("listo", PLAZO_MS) && s.sincronizaPuntero(PLAZO_MS);
}

void midoLatencia() {
    Servidor s(640, 480);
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
    Servidor s(640, 480);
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
    Servidor s(640, 480);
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

}  // namespace

int main() {
    std::thread cpuHilo(midoCpu);
    midoRetrazo();
    midoLatencia();
    for (int pausa : {20, 5, 1}) midoClicsCortos(pausa);
    cpuHilo.join();
}
