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
#include <tuple>

#include "sesion.h"
#include "escritorio.h"

namespace e2e {
namespace {

// The pointer is parked outside the window, so it covers nothing of the picture.
void punteroFuera(Servidor& s) {
    auto t = s.tamanoVentana();
    if (t) s.mueve(t->first + 5, t->second + 5);
}

// The window shows the picture at k from (x0, y0): each pixel of `logica` an exact
// k x k block. A failure says where the last look found it not so.
::testing::AssertionResult esperaEscalada(Servidor& s, int k, const Imagen& logica, int x0 = 0, int y0 = 0) {
    const Imagen esperada = ampliada(logica, k);
    comparacion::Resultado r = comparacion::tamanosDistintos(0, 0, esperada.ancho, esperada.alto);
    esperaQue(
        [&] {
            if (!s.tamanoVentana()) return false;
            r = compara(s.pantalla(), x0, y0, esperada);
            return r.iguales();
        },
        PLAZO_MS);
    return comparacion::comoAsercion(r);
}

// The program's whole window read back, once the program has shown all it drew.
Imagen ventanaQuieta(Servidor& s, Programa& p) {
    EXPECT_TRUE(esperaAtendido(s, p, PLAZO_MS)) << "el programa no atiende";
    return s.pantalla();
}

// ------------------------------------------------------------------ exact blocks

class Escala : public ConPrograma, public ::testing::WithParamInterface<int> {
   protected:
    Escala() : ConPrograma(640 * GetParam() + 200, 480 * GetParam() + 200) {}
};

// The title and the main screen at 2x and 3x are the 1x pictures, block for block.
TEST_P(Escala, CadaPixelEsUnBloqueExactoDeLaImagenA1x) {
    const int k = GetParam();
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
    for (auto [srv, prog, kk] : {std::tuple{&s1, &p1, 1}, std::tuple{&s, &p, k}}) {
        ASSERT_TRUE(esperaAtendido(*srv, *prog, PLAZO_MS));
        srv->clic(320 * kk, 240 * kk);
        ASSERT_TRUE(esperaQue([&] { return !(srv->pixel(kk * 320, kk * 140) == imagenTitulo().en(320, 140)); },
                              PLAZO_MS));
        ASSERT_TRUE(esperaAtendido(*srv, *prog, PLAZO_MS));
        srv->clic(320 * kk, 237 * kk);  // "640 x 480"
    }
    aparcaPuntero(s1);
    punteroFuera(s);
    const Imagen principal = ventanaQuieta(s1, p1);
    ASSERT_EQ(principal.ancho, 640);
    EXPECT_TRUE(esperaEscalada(s, k, principal.recorte({0, 0, 600, 440})))
        << "la pantalla principal no está a " << k << "x";
}

INSTANTIATE_TEST_SUITE_P(Factores, Escala, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "x"; });

// ------------------------------------------------------------------ presses at 2x

// A press on the edge pixel of "640 x 480" in the resolution dialog (x = 439) at
// 2x chooses it; one picture pixel further right (x = 440) does nothing.
class EscalaPulsaciones : public ConPrograma {};

TEST_F(EscalaPulsaciones, ElBordeDeUnBotonA2xEsDelBotonYElPixelDeAlLadoNo) {
    ASSERT_TRUE(p.arranca({"--escala", "2"}));
    punteroFuera(s);
    ASSERT_TRUE(esperaEscalada(s, 2, imagenTitulo()));
    s.clic(640, 480);
    punteroFuera(s);
    ASSERT_TRUE(esperaQue([&] { return !(s.pixel(640, 280) == imagenTitulo().en(320, 140)); }, PLAZO_MS));
    const Imagen dialogo = ventanaQuieta(s, p);

    s.clic(2 * 440, 2 * 236);  // the first window pixel of picture column 440
    punteroFuera(s);
    // Once the program has handled the press, it has drawn whatever it does with it.
    ASSERT_TRUE(esperaAtendido(s, p, PLAZO_MS));
    EXPECT_TRUE(mismaImagen(s.pantalla(), dialogo)) << "x = 440 no es del botón";

    s.clic(2 * 439 + 1, 2 * 236 + 1);  // the last window pixel of picture column 439
    punteroFuera(s);
    EXPECT_TRUE(esperaCambio(s, 0, 0, dialogo, PLAZO_MS)) << "x = 439 es del botón";
}

// ------------------------------------------------------------------ resizing

// A larger window takes the largest whole factor that fits, the picture centred on
// a black margin; made small again, it goes back to 1x.
class EscalaVentana : public ConPrograma {};

TEST_F(EscalaVentana, AlCambiarDeTamanoReescalaYCentra) {
    ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo());
    const Window w = ventanaCliente(s.x());
    ASSERT_NE(w, 0u);
    XMoveResizeWindow(s.x(), w, 0, 0, 1400, 1000);
    XSync(s.x(), False);
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(1400, 1000); }, PLAZO_MS));
    punteroFuera(s);
    // 2x is 1280 x 960: 60 pixels of margin left and right, 20 above and below.
    EXPECT_TRUE(esperaEscalada(s, 2, imagenTitulo(), 60, 20));
    EXPECT_TRUE(mismaImagen(s.pantalla(), enVentana(imagenTitulo(), 2, 60, 20, 1400, 1000)));

    XResizeWindow(s.x(), w, 640, 480);
    XSync(s.x(), False);
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana() == std::pair(640, 480); }, PLAZO_MS));
    EXPECT_TRUE(esperaTitulo(s));
}

// ------------------------------------------------------------------ fullscreen

// Fullscreen needs a window manager: openbox on the private server.
class ConGestor : public ConGestorDe<> {
   protected:
    // The window fills the X screen with the picture at 2x, centred.
    bool completa() {
        return esperaQue([&] { return s.tamanoVentana() == std::pair(1600, 1200); }, PLAZO_MS) &&
               esperaEscalada(s, 2, imagenTitulo(), 160, 120);
    }
    bool ventana1x() {
        return esperaQue([&] { return s.tamanoVentana() == std::pair(640, 480); }, PLAZO_MS) &&
               esperaEscalada(s, 1, imagenTitulo().recorte({0, 0, 600, 440}));
    }
};

TEST_F(ConGestor, F11YAltIntroEntranYSalenDePantallaCompleta) {
    ASSERT_TRUE(p.arranca());
    ASSERT_TRUE(esperaQue([&] { return s.tamanoVentana().has_value(); }, PLAZO_MS));
    ASSERT_TRUE(ventana1x());
    s.sincronizaPuntero(p, PLAZO_MS);
    s.tecla(XK_F11);
    EXPECT_TRUE(completa()) << "F11 no pone la pantalla completa";
    s.tecla(XK_F11);
    EXPECT_TRUE(ventana1x()) << "F11 no la quita";
    s.sincronizaPuntero(p, PLAZO_MS);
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
        CasoLinea{{"--practica", "--alumno"}, 2, "", "falta el nombre de --alumno"},
        CasoLinea{{"--alumno", "Ana\x1b[2J"}, 2, "", "de 63 bytes como mucho: «Ana\\x1b[2J»"},
        CasoLinea{{"--alumno", "c\xf3" "digo"}, 2, "", "«c\\xf3digo»"},
        CasoLinea{{"--alumno", std::string(64, 'a')}, 2, "", "de 63 bytes como mucho"},
        CasoLinea{{"--resumen"}, 2, "", "faltan los archivos de --resumen: «--resumen»"},
        CasoLinea{{"--resumen", "a.csv", "--resumen-png"}, 2, "", "falta el archivo de --resumen-png"},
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
class EscalaReposo : public ConPrograma {};

TEST_F(EscalaReposo, TrasUnaTeclaSueltaYUnaCapturaElProgramaDuerme) {
    ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo());
    s.tecla(XK_a);
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS));
    const long antes = ticksDe(p.pid());
    observaDurante(2000);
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
TEST_F(EscalaReposo, EsperandoUnClicNadaLoDespierta) {
    ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo());
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS));
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    const long antes = cambiosDeContexto(p.pid());
    observaDurante(2000);
    EXPECT_LT(cambiosDeContexto(p.pid()) - antes, 12) << "algo despierta al programa mientras espera";
}

}  // namespace
}  // namespace e2e
