// On a Wayland desktop the program runs natively: here weston, nested in the
// private X server, is the desktop, and the program has no X display at all.
// (Input sent to the X server does not reach weston's clients, so only what the
// program shows is checked.)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "sesion.h"

namespace e2e {
namespace {

// Whether the picture `im` stands on the screen at (x, y). Weston draws its own
// pointer into what it shows, which may lie over the picture: up to one pointer's
// worth of pixels (at the output's scale) may differ. Given up as soon as more do.
bool coincide(const Imagen& pantalla, int x, int y, const Imagen& im, int escalaSalida) {
    const long PUNTERO = 32 * 32 * escalaSalida * escalaSalida;
    const comparacion::Resultado r = compara(pantalla, x, y, im, {}, PUNTERO);
    return r.tamanos.empty() && r.distintos <= PUNTERO;
}

// Where the picture stands on the screen, if anywhere: each screen pixel of the
// colour of the picture's rarest kind of pixel (the yellow of "Haz clic para
// continuar") proposes a place, which is then compared whole.
std::optional<std::pair<int, int>> busca(const Imagen& pantalla, const Imagen& im, int escalaSalida = 1) {
    int ax = -1, ay = -1;
    for (int y = 0; y < im.alto && ax < 0; ++y)
        for (int x = 0; x < im.ancho && ax < 0; ++x) {
            const Rgb c = im.en(x, y);
            if (c.r > 200 && c.g > 200 && c.b < 100) ax = x, ay = y;
        }
    if (ax < 0) return std::nullopt;
    const Rgb ancla = im.en(ax, ay);
    for (int y = ay; y + im.alto - ay <= pantalla.alto; ++y)
        for (int x = ax; x + im.ancho - ax <= pantalla.ancho; ++x)
            if (pantalla.en(x, y) == ancla && coincide(pantalla, x - ax, y - ay, im, escalaSalida))
                return std::pair{x - ax, y - ay};
    return std::nullopt;
}

// Weston's output is drawn at escalaSalida pixels per desktop point (2: a HiDPI
// screen), in an X window of 1400 x 1100 points.
class Wayland : public ::testing::Test {
   protected:
    explicit Wayland(int escala = 1) : escalaSalida(escala), s(1400 * escala + 100, 1100 * escala + 100) {}
    void SetUp() override {
        ASSERT_TRUE(s.listo());
        if (std::system("command -v weston >/dev/null 2>&1") != 0) GTEST_SKIP() << "sin weston";
        char plantilla[] = "/tmp/prac5-wayland.XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        runtime = plantilla;  // mode 700, as a session's runtime folder must be
        socket = "prac5-" + std::to_string(getpid());
        compositor = fork();
        if (compositor == 0) {
            setenv("DISPLAY", s.nombre().c_str(), 1);
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            const int nulo = open("/dev/null", O_RDWR);
            dup2(nulo, STDOUT_FILENO);
            dup2(nulo, STDERR_FILENO);
            execlp("weston", "weston", "--backend=x11-backend.so", ("--socket=" + socket).c_str(), "--width=1400",
                   "--height=1100", ("--scale=" + std::to_string(escalaSalida)).c_str(), "--idle-time=0",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(compositor, 0);
        ASSERT_TRUE(esperaQue([&] { return std::filesystem::exists(runtime / socket); }, PLAZO_MS))
            << "weston no arranca";
    }
    void TearDown() override {
        p.mata();
        if (compositor > 0) {
            kill(compositor, SIGTERM);
            waitpid(compositor, nullptr, 0);
        }
        std::error_code e;
        if (!runtime.empty()) std::filesystem::remove_all(runtime, e);
    }

    const int escalaSalida;
    Servidor s;
    Programa p{nullptr};  // no X display for the program
    std::filesystem::path runtime;
    std::string socket;
    pid_t compositor = -1;
};

TEST_F(Wayland, ArrancaComoClienteNativoYMuestraSuTitulo) {
    p.fijaEntorno("WAYLAND_DISPLAY=" + socket);
    p.fijaEntorno("XDG_RUNTIME_DIR=" + runtime.string());
    ASSERT_TRUE(p.arranca());
    std::optional<std::pair<int, int>> donde;
    const bool visto = esperaQue(
        [&] {
            donde = busca(s.pantallaRaiz({0, 0, s.ancho(), s.alto()}), imagenTitulo());
            return donde.has_value() || !p.vivo();
        },
        PLAZO_MS);
    EXPECT_TRUE(visto && donde) << "el título no aparece en weston; errores: " << p.errores();
    EXPECT_TRUE(p.vivo()) << p.salida() << p.errores();
}

// A HiDPI output: the window of 640 x 480 points has 1280 x 960 pixels, and every
// picture pixel is an exact 2 x 2 block of them (the compositor enlarging a
// buffer of points would smooth the picture instead).
class WaylandHiDPI : public Wayland {
   protected:
    WaylandHiDPI() : Wayland(2) {}
};

TEST_F(WaylandHiDPI, CadaPixelEsUnBloqueExactoDeLosPixelesDeLaPantalla) {
    p.fijaEntorno("WAYLAND_DISPLAY=" + socket);
    p.fijaEntorno("XDG_RUNTIME_DIR=" + runtime.string());
    ASSERT_TRUE(p.arranca({"--escala", "1"}));
    const Imagen esperada = ampliada(imagenTitulo(), 2);
    std::optional<std::pair<int, int>> donde;
    const bool visto = esperaQue(
        [&] {
            donde = busca(s.pantallaRaiz({0, 0, s.ancho(), s.alto()}), esperada, escalaSalida);
            return donde.has_value() || !p.vivo();
        },
        PLAZO_MS);
    EXPECT_TRUE(visto && donde) << "el título no está en bloques de 2 x 2 píxeles; errores: " << p.errores();
    if (!donde) guardaPpm(s.pantallaRaiz({0, 0, s.ancho(), s.alto()}), rutaVolcado("wayland-hidpi"));
    EXPECT_TRUE(p.vivo()) << p.salida() << p.errores();
}

}  // namespace
}  // namespace e2e
