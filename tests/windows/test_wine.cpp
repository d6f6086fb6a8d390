// The Windows program under wine, driven by real X input as the Linux program is:
// the same student's session on both, each on a private server, and every screen
// it passes through equal pixel for pixel; a capture's PCX and PNG equal byte for
// byte; a drawing whose name has "ñ", typed by the student, loads.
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

namespace e2e {
namespace {

namespace fs = std::filesystem;

fs::path lanzadorWine() { return PRAC5_LANZADOR_WINE; }

std::string leeBytes(const fs::path& r) {
    std::ifstream f(r, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const char* const LAZO = "5\n10 10\n110 60\n110 10\n10 60\n10 10\n";

struct Foto {
    std::string que;
    Imagen imagen;
};

// One run of a student's session, on its own server with its own program.
class Sesion : public ConEjercicios {
   public:
    explicit Sesion(fs::path programa) : ConEjercicios(1600, 1200, std::move(programa)) {}
    void TestBody() override {}

    // Start-up to the main screen, "1ª Parte" with typed values clipped, "2ª Parte"
    // with a drawing whose name has ñ, typed, mapped without deformation and a
    // sample drawing with it, and a capture of the last screen. Each settled screen
    // is kept.
    void corre(std::vector<Foto>& fotos) {
        ASSERT_TRUE(s.listo()) << "no arranca Xvfb";
        ASSERT_NO_FATAL_FAILURE(tecladoEspanol());
        p.escribeArchivo("año.txt", LAZO);
        ASSERT_NO_FATAL_FAILURE(arrancaHastaTitulo(p, {"--escala", "1"}));
        foto(fotos, "titulo");
        ASSERT_NO_FATAL_FAILURE(pasaTitulo());
        foto(fotos, "resolucion");
        s.clic(CX, 236);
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
        pcx = leeBytes(p.carpeta() / "capt0000.pcx");
        png = leeBytes(p.carpeta() / "capt0000.png");
        salidaDeEmergencia();
        codigo = p.esperaFin(PLAZO_MS);
    }

    std::string salidas() const { return p.salida() + p.errores(); }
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
        esperaQuieta();
        fotos.push_back({que, s.pantalla({0, 0, 640, 480})});
    }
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
    void TearDown() override { std::system("wineserver -k >/dev/null 2>&1"); }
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

TEST_F(EnWine, CadaPantallaYLaCapturaSonLasDeLinux) {
    std::vector<Foto> linux, windows;
    Sesion deLinux(rutaPrograma());
    ASSERT_NO_FATAL_FAILURE(deLinux.corre(linux));
    Sesion deWindows(lanzadorWine());
    ASSERT_NO_FATAL_FAILURE(deWindows.corre(windows)) << deWindows.salidas();

    ASSERT_EQ(windows.size(), linux.size());
    const Rect puntero = zonaPuntero(ESQUINA_X, ESQUINA_Y);
    for (std::size_t i = 0; i < linux.size(); ++i) {
        SCOPED_TRACE(linux[i].que);
        const int n = diferencias(windows[i].imagen, linux[i].imagen, {puntero});
        EXPECT_EQ(n, 0) << "Windows: " << vuelca(windows[i].imagen, linux[i].que + "-windows")
                        << " Linux: " << vuelca(linux[i].imagen, linux[i].que + "-linux");
    }
    EXPECT_FALSE(deLinux.pcx.empty());
    EXPECT_TRUE(deWindows.pcx == deLinux.pcx) << "el PCX de Windows no es el de Linux";
    EXPECT_TRUE(deWindows.png == deLinux.png) << "el PNG de Windows no es el de Linux";
    EXPECT_EQ(deWindows.codigo, deLinux.codigo);
}

// Silent install (/S) for this user, the Start menu's two entries, the installed
// program started from elsewhere shows its title from the user's own folder, which it
// makes with the sample drawings; the silent uninstaller takes it all away again.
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

    // The program's own wine session, on its server.
    std::system("wineserver -k >/dev/null 2>&1");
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
    std::system("wineserver -k >/dev/null 2>&1");

    ASSERT_EQ(std::system(("wine '" + (instalado / "desinstalar.exe").string() + "' /S").c_str()), 0);
    // The uninstaller runs from a copy of itself, after the first has ended.
    EXPECT_TRUE(esperaQue([&] { return !fs::exists(instalado / "prac5.exe"); }, 3 * PLAZO_MS))
        << "la desinstalación deja " << instalado;
    EXPECT_TRUE(esperaQue([&] { return !fs::exists(menu / "Práctica 5 de ZOLT.lnk"); }, PLAZO_MS))
        << "la desinstalación deja el menú";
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
