// The picture at a whole scale factor: every picture pixel an exact k x k block of
// the 1x picture, presses mapped back to picture pixels, the window resized and
// made fullscreen, the command line's refusals, and waits that stay asleep.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sesion.h"
#include "escritorio.h"

namespace e2e {
namespace {

// The picture at k: each pixel of `logica` as a k x k block of `leida`, whose
// picture starts at (x0, y0). Returns the picture pixels that differ.
int bloquesDistintos(const Imagen& leida, int x0, int y0, int k, const Imagen& logica) {
    int distintos = 0;
    for (int y = 0; y < logica.alto; ++y)
        for (int x = 0; x < logica.ancho; ++x) {
            const Rgb c = logica.en(x, y);
            bool igual = true;
            for (int dy = 0; dy < k && igual; ++dy)
                for (int dx = 0; dx < k && igual; ++dx) igual = leida.en(x0 + x * k + dx, y0 + y * k + dy) == c;
            if (!igual) ++distintos;
        }
    return distintos;
}

bool margenNegro(const Imagen& leida, int x0, int y0, int w, int h) {
    for (int y = 0; y < leida.alto; ++y)
        for (int x = 0; x < leida.ancho; ++x) {
            const bool dentro = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            if (!dentro && !(leida.en(x, y) == Rgb{0, 0, 0})) return false;
        }
    return true;
}

// The pointer is parked outside the window, so it covers nothing of the picture.
void punteroFuera(Servidor& s) {
    auto t = s.tamanoVentana();
    if (t) s.mueve(t->first + 5, t->second + 5);
}

bool esperaEscalada(Servidor& s, int k, const Imagen& logica, int x0 = 0, int y0 = 0) {
    return esperaQue(
        [&] {
            auto t = s.tamanoVentana();
            if (!t) return false;
            Imagen im = s.pantalla();
            if (im.ancho < x0 + logica.ancho * k || im.alto < y0 + logica.alto * k) return false;
            return bloquesDistintos(im, x0, y0, k, logica) == 0;
        },
        PLAZO_MS);
}

// The program's whole window read back, once it has kept still.
Imagen ventanaQuieta(Servidor& s) {
    Imagen ultima = s.pantalla();
    esperaQue(
        [&] {
            esperaQue([] { return false; }, 60);
            Imagen ahora = s.pantalla();
            const bool igual = ahora.ancho == ultima.ancho && diferencias(ahora, ultima) == 0;
            ultima = std::move(ahora);
            return igual;
        },
        PLAZO_MS);
    return ultima;
}

// ------------------------------------------------------------------ exact blocks

class Escala : public ::testing::TestWithParam<int> {};

// The title and the main screen at 2x and 3x are the 1x pictures, block for block.
TEST_P(Escala, CadaPixelEsUnBloqueExactoDeLaImagenA1x) {
    const int k = GetParam();
    Servidor s(640 * k + 200, 480 * k + 200);
    ASSERT_TRUE(s.listo());
    Programa p(&s);
    ASSERT_TRUE(p.arranca({"--escala", std::to_string(k)}));
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana().has_value(); }, PLAZO_MS));
    EXPECT_EQ(*s.tamanoVentana(), std::pair(640 * k, 480 * k));
    punteroFuera(s);
    EXPECT_TRUE(esperaEscalada(s, k, imagenTitulo())) << "el título no está a " << k << "x";

    // The main screen at 1x, as a reference, from a run of its own.
    Servidor s1;
    ASSERT_TRUE(s1.listo());
    Programa p1(&s1);
    ASSERT_TRUE(p1.arranca());
    ASSERT_TRUE(esperaTitulo(s1));
    for (auto [srv, kk] : {std::pair{&s1, 1}, std::pair{&s, k}}) {
        srv->clic(320 * kk, 240 * kk);
        ASSERT_TRUE(esperaQue([&] { return !(srv->pixel(kk * 320, kk * 140) == imagenTitulo().en(320, 140)); },
                              PLAZO_MS));
        esperaQue([] { return false; }, 200);
        srv->clic(320 * kk, 237 * kk);  // "640 x 480"
    }
    aparcaPuntero(s1);
    punteroFuera(s);
    esperaQue([] { return false; }, 300);
    const Imagen principal = ventanaQuieta(s1);
    ASSERT_EQ(principal.ancho, 640);
    EXPECT_TRUE(esperaEscalada(s, k, principal.recorte({0, 0, 600, 440})))
        << "la pantalla principal no está a " << k << "x";
}

INSTANTIATE_TEST_SUITE_P(Factores, Escala, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "x"; });

// ------------------------------------------------------------------ presses at 2x

// A press on the edge pixel of "640 x 480" in the resolution dialog (x = 439) at
// 2x chooses it; one picture pixel further right (x = 440) does nothing.
TEST(EscalaPulsaciones, ElBordeDeUnBotonA2xEsDelBotonYElPixelDeAlLadoNo) {
    Servidor s;
    ASSERT_TRUE(s.listo());
    Programa p(&s);
    ASSERT_TRUE(p.arranca({"--escala", "2"}));
    punteroFuera(s);
    ASSERT_TRUE(esperaEscalada(s, 2, imagenTitulo()));
    s.clic(640, 480);
    punteroFuera(s);
    ASSERT_TRUE(esperaQue([&] { return !(s.pixel(640, 280) == imagenTitulo().en(320, 140)); }, PLAZO_MS));
    const Imagen dialogo = ventanaQuieta(s);

    s.clic(2 * 440, 2 * 236);  // the first window pixel of picture column 440
    punteroFuera(s);
    esperaQue([] { return false; }, CALMA_MS);
    EXPECT_EQ(diferencias(s.pantalla(), dialogo), 0) << "x = 440 no es del botón";

    s.clic(2 * 439 + 1, 2 * 236 + 1);  // the last window pixel of picture column 439
    punteroFuera(s);
    EXPECT_TRUE(esperaCambio(s, 0, 0, dialogo, PLAZO_MS)) << "x = 439 es del botón";
}

// ------------------------------------------------------------------ resizing

// Without a window manager the program's window is a child of the root.
Window ventanaDelPrograma(Display* x) {
    Window raiz, padre, *hijos = nullptr, r = 0;
    unsigned n = 0;
    XQueryTree(x, DefaultRootWindow(x), &raiz, &padre, &hijos, &n);
    int area = 0;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(x, hijos[i], &a) && a.map_state == IsViewable && a.width * a.height > area) {
            area = a.width * a.height;
            r = hijos[i];
        }
    }
    if (hijos) XFree(hijos);
    return r;
}

// A larger window takes the largest whole factor that fits, the picture centred on
// a black margin; made small again, it goes back to 1x.
TEST(EscalaVentana, AlCambiarDeTamanoReescalaYCentra) {
    Servidor s;
    ASSERT_TRUE(s.listo());
    Programa p(&s);
    ASSERT_TRUE(p.arranca());
    ASSERT_TRUE(esperaTitulo(s));
    const Window w = ventanaDelPrograma(s.x());
    ASSERT_NE(w, 0u);
    XMoveResizeWindow(s.x(), w, 0, 0, 1400, 1000);
    XSync(s.x(), False);
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(1400, 1000); }, PLAZO_MS));
    punteroFuera(s);
    // 2x is 1280 x 960: 60 pixels of margin left and right, 20 above and below.
    EXPECT_TRUE(esperaEscalada(s, 2, imagenTitulo(), 60, 20));
    EXPECT_TRUE(margenNegro(s.pantalla(), 60, 20, 1280, 960));

    XResizeWindow(s.x(), w, 640, 480);
    XSync(s.x(), False);
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(640, 480); }, PLAZO_MS));
    EXPECT_TRUE(esperaTitulo(s));
}

// ------------------------------------------------------------------ fullscreen

// Fullscreen needs a window manager: openbox on the private server.
class ConGestor : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(s.listo());
        ASSERT_TRUE(gestor.listo()) << "openbox no arranca";
    }
    void TearDown() override { p.mata(); }
    // The window fills the X screen with the picture at 2x, centred.
    bool completa() {
        return esperaQue([&] { return s.tamanoVentana() == std::pair(1600, 1200); }, PLAZO_MS) &&
               esperaEscalada(s, 2, imagenTitulo(), 160, 120);
    }
    bool ventana1x() {
        return esperaQue([&] { return s.tamanoVentana() == std::pair(640, 480); }, PLAZO_MS) &&
               esperaEscalada(s, 1, imagenTitulo().recorte({0, 0, 600, 440}));
    }

    Servidor s;
    Gestor gestor{s};
    Programa p{&s};
};

TEST_F(ConGestor, F11YAltIntroEntranYSalenDePantallaCompleta) {
    ASSERT_TRUE(p.arranca());
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana().has_value(); }, PLAZO_MS));
    ASSERT_TRUE(ventana1x());
    s.sincronizaPuntero(PLAZO_MS);
    s.tecla(XK_F11);
    EXPECT_TRUE(completa()) << "F11 no pone la pantalla completa";
    s.tecla(XK_F11);
    EXPECT_TRUE(ventana1x()) << "F11 no la quita";
    s.sincronizaPuntero(PLAZO_MS);
    s.combinacion({XK_Alt_L, XK_Return});
    EXPECT_TRUE(completa()) << "Alt+Intro no pone la pantalla completa";
    s.combinacion({XK_Alt_L, XK_Return});
    EXPECT_TRUE(ventana1x()) << "Alt+Intro no la quita";
    EXPECT_TRUE(p.vivo());
}

TEST_F(ConGestor, ArrancaAPantallaCompletaConSuOpcion) {
    ASSERT_TRUE(p.arranca({"--pantalla-completa"}));
    EXPECT_TRUE(completa());
}

// ------------------------------------------------------------------ command line

struct CasoLinea {
    std::vector<std::string> argumentos;
    int codigo;
    const char* salida;   // in standard output, or ""
    const char* errores;  // in standard error, or ""
};

void PrintTo(const CasoLinea& c, std::ostream* o) {
    for (const auto& a : c.argumentos) *o << a << ' ';
}

class LineaDeOrdenes : public ::testing::TestWithParam<CasoLinea> {};

// The command line is read before anything else: no display is needed.
TEST_P(LineaDeOrdenes, TerminaConSuCodigoYSuMensaje) {
    const CasoLinea& c = GetParam();
    Programa p(nullptr);
    ASSERT_TRUE(p.arranca(c.argumentos));
    EXPECT_EQ(p.esperaFin(PLAZO_MS), c.codigo);
    EXPECT_NE(p.salida().find(c.salida), std::string::npos) << p.salida();
    EXPECT_NE(p.errores().find(c.errores), std::string::npos) << p.errores();
    if (c.codigo == 2) {
        EXPECT_EQ(p.salida(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LineaDeOrdenes,
    ::testing::Values(
        CasoLinea{{"--escala", "0"}, 2, "", "la escala debe ser un número entero de 1 a 8: «0»"},
        CasoLinea{{"--escala", "9"}, 2, "", "«9»"},
        CasoLinea{{"--escala", "dos"}, 2, "", "«dos»"},
        CasoLinea{{"--escala", "2x"}, 2, "", "«2x»"},
        CasoLinea{{"--escala=-1"}, 2, "", "«-1»"},
        CasoLinea{{"--escala"}, 2, "", "falta el valor de --escala"},
        CasoLinea{{"--nada"}, 2, "", "opción desconocida: «--nada»"},
        CasoLinea{{"--semilla", "-1"}, 2, "", "la semilla debe ser un número entero de 0 a 4294967295: «-1»"},
        CasoLinea{{"--semilla=4294967296"}, 2, "", "«4294967296»"},
        CasoLinea{{"--practica", "--semilla"}, 2, "", "falta el valor de --semilla"},
        CasoLinea{{"--help"}, 0, "Uso: prac5 [opciones]", ""},
        CasoLinea{{"--idioma", "en", "--help"}, 0,
                  "  --semilla N          in the practice, the random cases come out the same\n", ""},
        CasoLinea{{"--idioma", "en", "--practica", "--semilla"}, 2, "", "--semilla needs a value: «--semilla»"},
        CasoLinea{{"--version"}, 0, "prac5 ", ""}),
    [](const ::testing::TestParamInfo<CasoLinea>& i) { return "caso" + std::to_string(i.index); });

// ------------------------------------------------------------------ idle CPU

long ticksDe(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(f, linea);
    std::istringstream campos(linea.substr(linea.rfind(')') + 2));
    std::string c;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && campos >> c; ++i) {
        if (i == 14) utime = std::stol(c);
        if (i == 15) stime = std::stol(c);
    }
    return utime + stime;
}

// After a key that no screen reads (a stray letter on the main screen) and after
// a capture, the program still sleeps in its waits: a spinning wait would take
// most of a core.
TEST(EscalaReposo, TrasUnaTeclaSueltaYUnaCapturaElProgramaDuerme) {
    Servidor s;
    ASSERT_TRUE(s.listo());
    Programa p(&s);
    ASSERT_TRUE(p.arranca());
    ASSERT_TRUE(esperaTitulo(s));
    s.tecla(XK_a);
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS));
    const long antes = ticksDe(p.pid());
    esperaQue([] { return false; }, 2000);
    const long ticks = ticksDe(p.pid()) - antes;
    // 2 s are 200 ticks of one core; a sleeping program uses about none.
    EXPECT_LT(ticks, 20) << "el programa no duerme tras una tecla suelta";
}

// Context switches of every thread of the process so far.
long cambiosDeContexto(pid_t pid) {
    long total = 0;
    for (const auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream f(t.path() / "status");
        for (std::string linea; std::getline(f, linea);)
            if (linea.rfind("voluntary_ctxt_switches:", 0) == 0 || linea.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stol(linea.substr(linea.find(':') + 1));
    }
    return total;
}

// Waiting for a click, nothing wakes the program by itself: no tick runs while no
// key is held and nothing is paced by time (a tick would wake it 60 times a second).
TEST(EscalaReposo, EsperandoUnClicNadaLoDespierta) {
    Servidor s;
    ASSERT_TRUE(s.listo());
    Programa p(&s);
    ASSERT_TRUE(p.arranca());
    ASSERT_TRUE(esperaTitulo(s));
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS));
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    const long antes = cambiosDeContexto(p.pid());
    esperaQue([] { return false; }, 2000);
    EXPECT_LT(cambiosDeContexto(p.pid()) - antes, 12) << "algo despierta al programa mientras espera";
}

}  // namespace
}  // namespace e2e
