// The Windows program under wine, driven by real X input as the Linux program is:
// the same student's session on both, each on a private server, and every screen
// it passes through equal pixel for pixel; a capture's PCX and PNG equal byte for
// byte; a drawing whose name has "ñ", typed by the student, loads. Started from a
// console, the program writes there what it writes on Linux; installed, each Start
// menu entry starts it as it says.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ayuda_ejercicios.h"
#include "tests/comun/archivos.h"

namespace e2e {
namespace {

// Wine's server told to end, and waited for until it has: a wine process started
// while the old server is still going away can join it and lose it half way
// ("wine client error"), which a loaded machine makes likely.
void terminaWine() { std::system("wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1"); }

namespace fs = std::filesystem;

fs::path lanzadorWine() { return PRAC5_LANZADOR_WINE; }

const char* const LAZO = "5\n10 10\n110 60\n110 10\n10 60\n10 10\n";

struct Foto {
    std::string que;
    Imagen imagen;
};

// One run of a student's session, on its own server with its own program. The
// Windows program gives no echo: what it has drawn is known by its screen alone.
class Sesion : public ConEjercicios {
   public:
    explicit Sesion(fs::path programa, int ancho = 1600, int alto = 1200)
        : ConEjercicios(ancho, alto, programa) {
        sinEco = programa == lanzadorWine();
    }
    void TestBody() override {}

    // Start-up to the main screen, "1ª Parte" with typed values clipped, "2ª Parte"
    // with a drawing whose name has ñ, typed, mapped without deformation and a
    // sample drawing with it, and a capture of the last screen. Each settled screen
    // is kept; given the screens of another run, each is first awaited until it is
    // that run's.
    void corre(std::vector<Foto>& fotos, const std::vector<Foto>* referencia = nullptr) {
        referencia_ = referencia;
        ASSERT_TRUE(s.listo()) << "no arranca Xvfb";
        ASSERT_NO_FATAL_FAILURE(tecladoEspanol());
        p.escribeArchivo("año.txt", LAZO);
        ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo(p, {"--escala", "1"}));
        foto(fotos, "titulo");
        ASSERT_NO_FATAL_FAILURE(aDialogoDeResolucion(p));
        foto(fotos, "resolucion");
        s.clic(CX, FILA_640);
        aparcaPuntero(s);
        ASSERT_TRUE(esperaTexto(s, 12, 451, "1ª Parte"_437, enPantalla(NEGRO), enPantalla(GRIS_CARA)))
            << "no aparece la pantalla principal";
        foto(fotos, "principal");

        ASSERT_NO_FATAL_FAILURE(abreRecorte());
        const std::vector<std::string> valores{"20", "20", "300", "200", "-50", "100.5", "400", "1e2"};
        for (std::size_t i = 0; i < valores.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), valores[i]));
        foto(fotos, "formulario-recorte");
        pulsa(ACEPTAR_X, ACEPTAR_Y);
        ASSERT_TRUE(esperaLienzo(20, 20, VERDE)) << "no aparece el segmento";
        foto(fotos, "segmento");
        pulsa(VISTA_X + 460, VISTA_Y + 360);
        ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
        foto(fotos, "recortado");

        // A drawing of the test's own whose name has ñ, without deformation; a sample
        // drawing, with it. Each red at a point of its own.
        struct Carga {
            const char* nombre;
            int boton, x, y;
        };
        for (const Carga c : {Carga{"año.txt", SIN_DEFORMACION_Y, 110, 60},
                              Carga{"dibujos/casa.txt", CON_DEFORMACION_Y, 400, 100}}) {
            const std::string modo = c.boton == SIN_DEFORMACION_Y ? "sin" : "con";
            ASSERT_NO_FATAL_FAILURE(abreVision(c.nombre));
            ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437))
                << "no se carga " << c.nombre;
            pulsa(CX, c.boton);
            ASSERT_TRUE(esperaLienzo(c.x, c.y, ROJO)) << "no aparece " << c.nombre;
            foto(fotos, "dibujo-" + modo);
            pulsa(VISTA_X + 500, VISTA_Y + 20);
            ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
            foto(fotos, "transformado-" + modo);
        }

        s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
        ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.png", PLAZO_MS)) << "no hay captura";
        ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS));
        pcx = archivos::lee(p.carpeta() / "capt0000.pcx");
        png = archivos::lee(p.carpeta() / "capt0000.png");
        salidaDeEmergencia();
        codigo = p.esperaFin(PLAZO_MS);
    }

    std::string salidas() const { return p.salida() + p.errores(); }
    using ConEjercicios::aPantallaPrincipal;
    using ConEjercicios::p;
    using ConEjercicios::s;
    std::string pcx, png;
    std::optional<int> codigo;

   private:
    // A Spanish keyboard on the server, with ñ on a key of its own: wine gives no
    // character for a key it did not find in a keyboard layout it knows.
    void tecladoEspanol() {
        ASSERT_EQ(std::system(("setxkbmap -display " + s.nombre() + " es").c_str()), 0);
        XSync(s.x(), False);
        while (XPending(s.x())) {
            XEvent e;
            XNextEvent(s.x(), &e);
            if (e.type == MappingNotify) XRefreshKeyboardMapping(&e.xmapping);
        }
    }
    void foto(std::vector<Foto>& fotos, const std::string& que) {
        aparcaPuntero(s);
        const Rect puntero = zonaPuntero(ESQUINA_X, ESQUINA_Y);
        // A screen that never comes is told by the comparison of the two runs.
        if (referencia_ && fotos.size() < referencia_->size())
            esperaRegion(s, 0, 0, (*referencia_)[fotos.size()].imagen, PLAZO_MS, {puntero});
        EXPECT_TRUE(esperaQuieta()) << que << ": la pantalla no queda quieta";
        fotos.push_back({que, s.pantalla({0, 0, 640, 480})});
    }
    const std::vector<Foto>* referencia_ = nullptr;
};

const fs::path WINDOWS = PRAC5_WINDOWS;

class EnWine : public ::testing::Test {
   protected:
    // wine's settings for every program the test starts: the build's own prefix,
    // quiet, without the .NET and HTML engines it would offer to fetch; fatal
    // messages on standard output only, as on Linux, not in a box that waits.
    void SetUp() override {
        const fs::path exe = WINDOWS / "run" / "prac5.exe";
        ASSERT_TRUE(fs::exists(exe)) << "falta " << exe << ": scripts/windows.sh lo construye";
        setenv("PRAC5_EXE", exe.c_str(), 1);
        setenv("WINEPREFIX", (WINDOWS / "wine").c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
        setenv("PRAC5_AVISOS", "terminal", 1);
    }
    // Each test's own wine session on its own server: the desktop process of the
    // one before is gone.
    void TearDown() override { terminaWine(); }
};

// What the program's executable asks Windows for: only DLLs every Windows has, so
// the zip's program runs on a lab's machines as it is.
TEST_F(EnWine, ElProgramaSoloNecesitaDllsDeWindows) {
    const std::string orden = "x86_64-w64-mingw32-objdump -p '" + (WINDOWS / "run" / "prac5.exe").string() + "'";
    std::FILE* f = popen(orden.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::vector<std::string> dlls;
    char linea[512];
    while (std::fgets(linea, sizeof linea, f)) {
        const std::string l = linea;
        const auto donde = l.find("DLL Name: ");
        if (donde == std::string::npos) continue;
        std::string nombre = l.substr(donde + 10);
        while (!nombre.empty() && (nombre.back() == '\n' || nombre.back() == '\r')) nombre.pop_back();
        for (char& c : nombre) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        dlls.push_back(nombre);
    }
    ASSERT_EQ(pclose(f), 0);
    EXPECT_FALSE(dlls.empty());
    const std::vector<std::string> delSistema{"advapi32.dll", "ddraw.dll",   "dinput.dll", "dsound.dll",
                                              "gdi32.dll",    "imm32.dll",   "kernel32.dll", "msvcrt.dll",
                                              "ole32.dll",    "oleaut32.dll", "setupapi.dll", "shell32.dll",
                                              "user32.dll",   "version.dll", "winmm.dll"};
    for (const std::string& d : dlls)
        EXPECT_NE(std::find(delSistema.begin(), delSistema.end(), d), delSistema.end()) << "necesita " << d;
}

// A name of this machine as Windows programs under wine see it (drive Z: is /).
std::string rutaWindows(const fs::path& r) {
    std::string w = "Z:" + r.string();
    std::replace(w.begin(), w.end(), '/', '\\');
    return w;
}

// What a terminal shows of the bytes written to it: wine's console draws with
// control sequences (a move of the cursor to the right stands for spaces) and ends
// lines with carriage returns, both left out here.
std::string textoDeTerminal(const std::string& crudo) {
    std::string t;
    for (std::size_t i = 0; i < crudo.size(); ++i) {
        if (crudo[i] == '\r') continue;
        if (crudo[i] != '\x1b') {
            t += crudo[i];
            continue;
        }
        std::size_t j = i + 1;
        if (j < crudo.size() && crudo[j] == ']') {  // a window title, to the bell
            j = crudo.find('\a', j);
        } else if (j < crudo.size() && crudo[j] == '[') {
            ++j;
            while (j < crudo.size() && !std::isalpha(static_cast<unsigned char>(crudo[j]))) ++j;
            if (j < crudo.size() && crudo[j] == 'C')
                t.append(static_cast<std::size_t>(std::max(1, std::atoi(crudo.c_str() + i + 2))), ' ');
        }
        if (j == std::string::npos) break;
        i = j;
    }
    return t;
}

struct Respuesta {
    std::string texto;  // standard output and standard error, as they came
    int codigo = -1;
};

// wine with these arguments on a terminal of its own, as a user types them at a
// prompt: wine makes the terminal the console of the console programs it starts.
Respuesta enTerminal(const std::vector<std::string>& argumentos) {
    std::vector<std::string> cadenas{"env", "LANG=C.UTF-8", "wine"};
    cadenas.insert(cadenas.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& c : cadenas) argv.push_back(c.data());
    argv.push_back(nullptr);
    winsize tamano{};
    tamano.ws_row = 50;
    tamano.ws_col = 200;
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &tamano);
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Respuesta r;
    if (pid < 0) return r;
    std::string crudo;
    char bloque[4096];
    pollfd atento{terminal, POLLIN, 0};
    // The end: the terminal closes (EIO) when the last program on it ends.
    for (ssize_t n = 1; n > 0 && poll(&atento, 1, PLAZO_MS) > 0;) {
        n = read(terminal, bloque, sizeof bloque);
        if (n > 0) crudo.append(bloque, static_cast<std::size_t>(n));
    }
    close(terminal);
    int estado = 0;
    if (waitpid(pid, &estado, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &estado, 0);
        return r;
    }
    r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    r.texto = textoDeTerminal(crudo);
    return r;
}

// The Linux program's answer to the same arguments.
Respuesta deLinux(const std::vector<std::string>& argumentos) {
    std::string orden = "'" + rutaPrograma().string() + "'";
    for (const std::string& a : argumentos) orden += " '" + a + "'";
    std::FILE* f = popen((orden + " 2>&1 </dev/null").c_str(), "r");
    Respuesta r;
    if (!f) return r;
    char bloque[4096];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) r.texto.append(bloque, n);
    const int estado = pclose(f);
    r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return r;
}

// A window program has no console of its own. Started from a prompt it writes its
// answers there, Spanish letters and all, with the Linux program's words and exit
// codes: through "start", which gives it no standard handles at all (as a Windows
// prompt starts a window program), and through cmd, which hands it the console.
TEST_F(EnWine, DesdeUnaConsolaEscribeEnEllaLoQueEnLinux) {
    const std::string exe = rutaWindows(WINDOWS / "run" / "prac5.exe");
    struct Caso {
        std::vector<std::string> orden;
        std::vector<std::string> argumentos;
    };
    const std::vector<Caso> casos{
        {{"start", "/wait", exe}, {"--version"}},
        {{"start", "/wait", exe}, {"--help"}},
        {{"start", "/wait", exe}, {"--escala", "9"}},
        {{"start", "/wait", exe}, {"--pasos", "--nada"}},
        {{"cmd", "/c", exe}, {"--help"}},
        {{"cmd", "/c", exe}, {"--escala"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden[0] + " " + c.argumentos[0]);
        std::vector<std::string> todo = c.orden;
        todo.insert(todo.end(), c.argumentos.begin(), c.argumentos.end());
        const Respuesta linux = deLinux(c.argumentos), windows = enTerminal(todo);
        EXPECT_FALSE(linux.texto.empty());
        EXPECT_EQ(windows.texto, linux.texto);
        EXPECT_EQ(windows.codigo, linux.codigo);
    }
}

// Standard output sent to a file at the prompt stays there, byte for byte the
// Linux program's text (with Windows' line ends); the console shows nothing.
TEST_F(EnWine, LaSalidaLlevadaAUnArchivoSigueAhi) {
    char plantilla[] = "/tmp/prac5-wine-XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    const fs::path carpeta = plantilla, archivo = carpeta / "ayuda.txt";
    const Respuesta windows =
        enTerminal({"cmd", "/c", rutaWindows(WINDOWS / "run" / "prac5.exe"), "--help", ">", rutaWindows(archivo)});
    std::string escrito = archivos::lee(archivo);
    fs::remove_all(carpeta);
    EXPECT_EQ(windows.codigo, 0);
    EXPECT_EQ(windows.texto, "");
    std::string linux = deLinux({"--help"}).texto, conRetornos;
    for (const char c : linux) conRetornos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(escrito, conRetornos);
}

TEST_F(EnWine, CadaPantallaYLaCapturaSonLasDeLinux) {
    std::vector<Foto> linux, windows;
    Sesion deLinux(rutaPrograma());
    ASSERT_NO_FATAL_FAILURE(deLinux.corre(linux));
    Sesion deWindows(lanzadorWine());
    ASSERT_NO_FATAL_FAILURE(deWindows.corre(windows, &linux)) << deWindows.salidas();

    ASSERT_EQ(windows.size(), linux.size());
    const Rect puntero = zonaPuntero(ESQUINA_X, ESQUINA_Y);
    for (std::size_t i = 0; i < linux.size(); ++i) {
        SCOPED_TRACE(linux[i].que);
        EXPECT_TRUE(mismaImagen(windows[i].imagen, linux[i].imagen, {puntero}, linux[i].que))
            << " (visto: Windows; esperado: Linux)";
    }
    EXPECT_FALSE(deLinux.pcx.empty());
    EXPECT_TRUE(deWindows.pcx == deLinux.pcx) << "el PCX de Windows no es el de Linux";
    EXPECT_TRUE(deWindows.png == deLinux.png) << "el PNG de Windows no es el de Linux";
    EXPECT_EQ(deWindows.codigo, deLinux.codigo);
}

// Silent install (/S) for this user, the Start menu's entries, the installed
// program started from elsewhere shows its title from the user's own folder, which it
// makes with the sample drawings; each entry starts it as it says; the silent
// uninstaller takes it all away again, the menu's folder too.
TEST_F(EnWine, ElInstaladorInstalaArrancaYSeDesinstala) {
    const fs::path instalador = WINDOWS / ("prac5-" PRAC5_VERSION_TEXTO "-windows.exe");
    ASSERT_TRUE(fs::exists(instalador)) << "falta " << instalador;
    const fs::path c = WINDOWS / "wine" / "drive_c";
    const char* usuario = std::getenv("USER");
    const fs::path instalado = c / "users" / (usuario ? usuario : "root") / "AppData" / "Local" / "Programs" / "prac5";
    const fs::path menu = c / "users" / (usuario ? usuario : "root") / "AppData" / "Roaming" / "Microsoft" /
                          "Windows" / "Start Menu" / "Programs" / "Práctica 5 de ZOLT";
    const fs::path documentos = c / "users" / (usuario ? usuario : "root") / "Documents" / "prac5";
    std::error_code e;
    fs::remove_all(documentos, e);
    ASSERT_EQ(std::system(("wine '" + instalador.string() + "' /S /CURRENTUSER").c_str()), 0);
    ASSERT_TRUE(esperaArchivo(instalado / "desinstalar.exe", PLAZO_MS)) << "no se instala en " << instalado;
    EXPECT_TRUE(fs::exists(instalado / "prac5.exe"));
    EXPECT_TRUE(fs::exists(instalado / "LICENSE.txt"));
    EXPECT_TRUE(fs::exists(menu / "Práctica 5 de ZOLT.lnk")) << "falta la entrada del menú en " << menu;
    EXPECT_TRUE(fs::exists(menu / "Paso a paso.lnk"));
    // The menu holds the program's three entries and the uninstaller's, all in Spanish.
    std::vector<std::string> entradas;
    for (const auto& d : fs::directory_iterator(menu, e)) entradas.push_back(d.path().filename().string());
    std::sort(entradas.begin(), entradas.end());
    EXPECT_EQ(entradas, (std::vector<std::string>{"Desinstalar Práctica 5 de ZOLT.lnk", "Paso a paso.lnk",
                                                  "Práctica 5 de ZOLT.lnk", "Práctica de examen.lnk"}));

    // The program's own wine session, on its server.
    terminaWine();
    setenv("PRAC5_EXE", (instalado / "prac5.exe").c_str(), 1);
    {
        Sesion instalada(lanzadorWine());
        ASSERT_TRUE(instalada.p.arranca({"--escala", "1"}));
        EXPECT_TRUE(esperaTitulo(instalada.s)) << instalada.salidas();
        EXPECT_TRUE(fs::exists(documentos / "MAC_OS.fnt"));
        EXPECT_TRUE(fs::exists(documentos / "dibujos" / "casa.txt"));
        instalada.s.combinacion({XK_Control_L, XK_Shift_L, XK_Escape});
        EXPECT_TRUE(instalada.p.esperaFin(PLAZO_MS).has_value());
    }
    terminaWine();

    // Each of the program's entries opened as the Start menu opens it (its target,
    // with its arguments), on a screen where only the picture's own size fits: past
    // the title and the resolution dialog, the main screen has the step mode's
    // status line from "Paso a paso" alone, and the practice's from its own entry.
    struct Entrada {
        const char* nombre;
        const char* estado;  // the main screen's status line; null: none
    };
    for (const Entrada en : {Entrada{"Práctica 5 de ZOLT.lnk", nullptr}, Entrada{"Paso a paso.lnk", "Modo paso a paso."_437},
                             Entrada{"Práctica de examen.lnk", "Modo práctica."_437}}) {
        SCOPED_TRACE(en.nombre);
        setenv("PRAC5_EXE", "start", 1);
        {
            Sesion desdeElMenu(lanzadorWine(), 1024, 768);
            ASSERT_NO_FATAL_FAILURE(
                desdeElMenu.aPantallaPrincipal(desdeElMenu.p, {"/wait", "/unix", (menu / en.nombre).string()}))
                << desdeElMenu.salidas();
            if (en.estado) EXPECT_TRUE(esperaEstado(desdeElMenu.s, en.estado));
            else EXPECT_TRUE(estadoVacio(desdeElMenu.s));
            desdeElMenu.s.combinacion({XK_Control_L, XK_Shift_L, XK_Escape});
            EXPECT_EQ(desdeElMenu.p.esperaFin(PLAZO_MS), 0);
        }
        terminaWine();
    }

    ASSERT_EQ(std::system(("wine '" + (instalado / "desinstalar.exe").string() + "' /S").c_str()), 0);
    // The uninstaller runs from a copy of itself, after the first has ended.
    EXPECT_TRUE(esperaQue([&] { return !fs::exists(instalado / "prac5.exe"); }, 3 * PLAZO_MS))
        << "la desinstalación deja " << instalado;
    EXPECT_TRUE(esperaQue([&] { return !fs::exists(menu / "Práctica 5 de ZOLT.lnk"); }, PLAZO_MS))
        << "la desinstalación deja el menú";
    EXPECT_TRUE(esperaQue([&] { return !fs::exists(menu); }, PLAZO_MS)) << "la desinstalación deja " << menu;
    EXPECT_TRUE(fs::exists(documentos / "dibujos" / "casa.txt")) << "the user's own folder stays";
}

// The portable zip unpacked and started from another folder: the program finds its
// resources beside itself, shows its title, and its capture lands there.
TEST_F(EnWine, ElZipSeDesempaquetaYArrancaDesdeOtraCarpeta) {
    const fs::path zip = WINDOWS / ("prac5-" PRAC5_VERSION_TEXTO "-windows.zip");
    ASSERT_TRUE(fs::exists(zip)) << "falta " << zip;
    Sesion portatil(lanzadorWine());
    const fs::path usb = portatil.p.carpeta().parent_path() / "usb";
    fs::create_directory(usb);
    ASSERT_EQ(std::system(("cd '" + usb.string() + "' && unzip -q '" + zip.string() + "'").c_str()), 0);
    const fs::path dentro = usb / ("prac5-" PRAC5_VERSION_TEXTO "-windows");
    for (const char* f : {"prac5.exe", "MAC_OS.fnt", "iconos.pcx", "prac5.pcx", "LICENSE.txt", "dibujos/casa.txt"})
        EXPECT_TRUE(fs::exists(dentro / f)) << "el zip no trae " << f;
    // The test's folder without the resources: only the program's own folder has them.
    for (const char* f : {"MAC_OS.fnt", "iconos.pcx", "prac5.pcx"}) portatil.p.quita(f);
    setenv("PRAC5_EXE", (dentro / "prac5.exe").c_str(), 1);
    ASSERT_TRUE(portatil.p.arranca({"--escala", "1"}));
    EXPECT_TRUE(esperaTitulo(portatil.s)) << portatil.salidas();
    portatil.s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    EXPECT_TRUE(esperaArchivoCompleto(dentro / "capt0000.png", PLAZO_MS)) << "la captura no está junto al programa";
    portatil.s.combinacion({XK_Control_L, XK_Shift_L, XK_Escape});
    EXPECT_TRUE(portatil.p.esperaFin(PLAZO_MS).has_value());
}

}  // namespace
}  // namespace e2e
