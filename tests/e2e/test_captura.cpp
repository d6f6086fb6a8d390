// Screen captures taken with left Control + left Shift + T: names, format and
// content.
#include <png.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "sesion.h"
#include "escritorio.h"
#include "tests/comun/archivos.h"

namespace e2e {
namespace {

// A PNG read back as 8-bit RGB.
Imagen leePng(const std::filesystem::path& ruta) {
    Imagen im;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, ruta.c_str())) return im;
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return im;
    im.ancho = static_cast<int>(png.width);
    im.alto = static_cast<int>(png.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) im.px.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
    return im;
}

class Captura : public ConPrograma {
   protected:
    explicit Captura(std::filesystem::path programa = {}) : ConPrograma(1600, 1200, std::move(programa)) {}
    void captura() { s.combinacion({XK_Control_L, XK_Shift_L, XK_t}); }
    // All ten thousand numbers taken, under one of their two names.
    void ocupaTodosLosNombres(const char* extension) {
        for (int n = 0; n <= 9999; ++n) {
            char nombre[16];
            std::snprintf(nombre, sizeof nombre, "capt%04d.%s", n, extension);
            std::ofstream(p.carpeta() / nombre).put('x');
        }
    }
    // The capture as the server would show it equals the screen, pointer aside.
    void compruebaArchivo(const std::string& nombre) {
        SCOPED_TRACE(nombre);
        ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / nombre, PLAZO_MS));
        Pcx c = leePcx(p.carpeta() / nombre);
        ASSERT_TRUE(c.valido);
        EXPECT_EQ(c.version, 5);
        EXPECT_EQ(c.bitsPorPixel, 8);
        EXPECT_EQ(c.planos, 1);
        ASSERT_EQ(c.ancho, 640);
        ASSERT_EQ(c.alto, 480);
        std::vector<Rect> puntero{zonaPuntero(ESQUINA_X, ESQUINA_Y)};
        EXPECT_TRUE(mismaImagen(c.comoPantalla(), s.pantalla({0, 0, 640, 480}), puntero));
        EXPECT_EQ(c.paleta, leePcx(carpetaRecursos() / "prac5.pcx").paleta) << "no es la paleta del título";
    }
};

// For a lab with the sound off: the title says where the capture went, for three
// seconds, and then is the program's again; the picture itself is not touched.
TEST_F(Captura, ElTituloDiceDondeQuedaLaCapturaYLuegoVuelve) {
    arrancaHastaTitulo();
    const Window w = ventanaCliente(s.x());
    const Imagen antes = s.pantalla({0, 0, 640, 480});
    captura();
    ASSERT_TRUE(esperaQue([&] { return tituloDe(s.x(), w) == "Captura guardada: capt0000.png"; }, PLAZO_MS))
        << tituloDe(s.x(), w);
    compruebaArchivo("capt0000.pcx");
    EXPECT_FALSE(esperaQue([&] { return tituloDe(s.x(), w) != "Captura guardada: capt0000.png"; }, 1000))
        << "el aviso no dura";
    EXPECT_TRUE(esperaQue([&] { return tituloDe(s.x(), w) == "Práctica 5 de ZOLT"; }, PLAZO_MS)) << tituloDe(s.x(), w);
    EXPECT_TRUE(mismaImagen(s.pantalla({0, 0, 640, 480}), antes, {zonaPuntero(ESQUINA_X, ESQUINA_Y)}));
}

// With all ten thousand names taken the key says so, on standard error and in the
// title, instead of doing nothing.
TEST_F(Captura, ConTodosLosNombresOcupadosLoDice) {
    ocupaTodosLosNombres("pcx");
    arrancaHastaTitulo();
    const Window w = ventanaCliente(s.x());
    captura();
    const std::string aviso = "No se pudo guardar la captura: no queda ningún nombre libre (capt0000 a capt9999)";
    ASSERT_TRUE(esperaQue([&] { return !p.errores().empty(); }, PLAZO_MS)) << "no dice nada";
    EXPECT_EQ(p.errores(), aviso + "\n");
    EXPECT_TRUE(esperaQue([&] { return tituloDe(s.x(), w) == aviso; }, PLAZO_MS)) << tituloDe(s.x(), w);
    EXPECT_FALSE(p.existe("capt0000.png"));
    EXPECT_TRUE(p.vivo());
}

// With left Control and left Shift held, T struck again while a failed capture
// waits for the keys to be let go is a new request: it is tried again, once.
TEST_F(Captura, OtraTMientrasLaCapturaFallidaEsperaEsOtroIntento) {
    ocupaTodosLosNombres("png");
    arrancaHastaTitulo();
    const std::string aviso = "No se pudo guardar la captura: no queda ningún nombre libre (capt0000 a capt9999)\n";
    for (KeySym k : {XK_Control_L, XK_Shift_L, XK_t}) s.teclaAbajo(k);
    ASSERT_TRUE(esperaQue([&] { return !p.errores().empty(); }, PLAZO_MS)) << "no dice nada";
    // T let go and struck again a moment later (sooner, it would look like the
    // key's own repeat), the other two held.
    s.teclaArriba(XK_t);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // input: the finger's way up and down
    s.teclaAbajo(XK_t);
    for (KeySym k : {XK_t, XK_Shift_L, XK_Control_L}) s.teclaArriba(k);
    ASSERT_TRUE(esperaQue([&] { return p.errores().size() >= 2 * aviso.size(); }, PLAZO_MS))
        << "el segundo intento no dice nada: " << p.errores();
    ASSERT_TRUE(esperaQuieta());
    EXPECT_EQ(p.errores(), aviso + aviso);
}

// The tones of the captures, as SDL's file driver writes what the program plays:
// the runs of sound between silences, each a list of its samples' signs.
std::vector<std::string> tonosGrabados(const std::string& bytes) {
    std::vector<std::string> tonos;
    std::string actual;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t m;
        std::memcpy(&m, bytes.data() + i, sizeof m);
        if (m != 0) actual += m > 0 ? '+' : '-';
        else if (!actual.empty()) tonos.push_back(std::exchange(actual, {}));
    }
    return tonos;
}

// Each capture's tone: 1500 Hz for twelve retraces (200 ms), a square wave at
// 48000 samples a second, 16 up and 16 down; after it the audio is taken down
// (the recording stops growing), and the next capture's tone is the same.
TEST_F(Captura, CadaCapturaSuenaDoscientosMilisegundosA1500Hz) {
    const auto grabacion = p.carpeta() / "sonido.raw";
    p.fijaEntorno("SDL_AUDIODRIVER=disk");
    p.fijaEntorno("SDL_DISKAUDIOFILE=" + grabacion.string());
    arrancaHastaTitulo();
    std::string periodo = std::string(16, '+') + std::string(16, '-'), tono;
    for (int i = 0; i < 300; ++i) tono += periodo;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("captura " + std::to_string(n));
        std::error_code e;
        const auto antes = std::filesystem::last_write_time(grabacion, e);
        captura();
        // Written again since the request (a new device writes it anew), with a tone whole in it.
        ASSERT_TRUE(esperaQue(
            [&] {
                std::error_code f;
                return std::filesystem::last_write_time(grabacion, f) != antes && !f &&
                       !tonosGrabados(archivos::lee(grabacion)).empty();
            },
            PLAZO_MS))
            << "no suena";
        ASSERT_TRUE(esperaArchivoCompleto(grabacion, PLAZO_MS)) << "el sonido no se cierra";
        for (const std::string& t : tonosGrabados(archivos::lee(grabacion))) EXPECT_EQ(t, tono);
    }
    EXPECT_TRUE(p.errores().empty()) << p.errores();
}

// Two requests 0.15 s apart, the second while the first one's tone sounds: two
// captures, under the next two numbers.
TEST_F(Captura, DosPeticionesSeguidasDanDosCapturas) {
    arrancaHastaTitulo();
    const auto inicio = std::chrono::steady_clock::now();
    captura();
    std::this_thread::sleep_until(inicio + std::chrono::milliseconds(150));  // input: the second request's time
    captura();
    compruebaArchivo("capt0000.pcx");
    compruebaArchivo("capt0001.pcx");
    EXPECT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0001.png", PLAZO_MS));
    ASSERT_TRUE(esperaQuieta());
    EXPECT_FALSE(p.existe("capt0002.pcx"));
    EXPECT_TRUE(p.errores().empty()) << p.errores();
}

TEST_F(Captura, SaltaLosNombresQueYaExistenYGuardaLaPantallaConSuPaleta) {
    p.escribeArchivo("capt0000.pcx", "ocupado");
    p.escribeArchivo("capt0002.pcx", "ocupado");
    arrancaHastaTitulo();

    captura();
    compruebaArchivo("capt0001.pcx");
    captura();
    compruebaArchivo("capt0003.pcx");

    EXPECT_TRUE(mismaImagen(leePcx(p.carpeta() / "capt0003.pcx").comoPantalla(), imagenTitulo(),
                           {zonaPuntero(ESQUINA_X, ESQUINA_Y)}));
    EXPECT_EQ(archivos::lee(p.carpeta() / "capt0002.pcx"), "ocupado");
    EXPECT_FALSE(p.existe("capt0004.pcx"));
    EXPECT_TRUE(p.vivo());
}

// The resolution dialog still runs in 640 x 480 under the title's palette, and so
// does its capture.
TEST_F(Captura, EnElDialogoDeResolucionEsDe640x480ConLaPaletaDelTitulo) {
    arrancaHastaTitulo();
    ASSERT_NO_FATAL_FAILURE(aDialogoDeResolucion(p));
    captura();
    compruebaArchivo("capt0000.pcx");
    EXPECT_GT(diferencias(leePcx(p.carpeta() / "capt0000.pcx").comoPantalla(), imagenTitulo()), 1000)
        << "la captura no muestra el diálogo";
}

// Nothing under a name is overwritten or followed: a file only its owner may write
// and a link that points nowhere are both passed over, and the capture lands
// beside them as a PCX and its PNG twin, the same picture in colour.
TEST_F(Captura, NoSobrescribeNiSigueEnlacesYGuardaElPngGemelo) {
    p.escribeArchivo("capt0000.pcx", "ocupado");
    std::filesystem::permissions(p.carpeta() / "capt0000.pcx", std::filesystem::perms::owner_write);
    const auto destino = p.carpeta() / "destino.pcx";
    std::filesystem::create_symlink(destino, p.carpeta() / "capt0001.pcx");
    arrancaHastaTitulo();

    captura();
    compruebaArchivo("capt0002.pcx");
    ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0002.png", PLAZO_MS));
    const Imagen png = leePng(p.carpeta() / "capt0002.png");
    ASSERT_EQ(png.ancho, 640);
    ASSERT_EQ(png.alto, 480);
    EXPECT_TRUE(mismaImagen(png, leePcx(p.carpeta() / "capt0002.pcx").comoPantalla()));

    EXPECT_FALSE(std::filesystem::exists(destino)) << "la captura siguió el enlace";
    EXPECT_TRUE(std::filesystem::is_symlink(p.carpeta() / "capt0001.pcx"));
    std::filesystem::permissions(p.carpeta() / "capt0000.pcx", std::filesystem::perms::owner_read);
    EXPECT_EQ(archivos::lee(p.carpeta() / "capt0000.pcx"), "ocupado");
    EXPECT_FALSE(p.existe("capt0000.png"));
    EXPECT_FALSE(p.existe("capt0001.png"));
    EXPECT_TRUE(p.errores().empty()) << p.errores();
}

// Root writes into a read-only folder anyway, so as root the program runs without
// that privilege.
class CapturaSinPermiso : public Captura {
   protected:
    CapturaSinPermiso() : Captura(geteuid() == 0 ? "/usr/bin/setpriv" : "") {}
    void arrancaSinPrivilegio() {
        std::vector<std::string> argumentos;
        if (geteuid() == 0)
            argumentos = {"--bounding-set=-dac_override,-dac_read_search", rutaPrograma().string(), "--escala", "1"};
        ASSERT_TRUE(p.arranca(argumentos));
        ASSERT_TRUE(esperaTitulo(s)) << p.salida() << p.errores();
    }
    void TearDown() override { std::filesystem::permissions(p.carpeta(), std::filesystem::perms::owner_all); }
};

TEST_F(CapturaSinPermiso, EnUnaCarpetaDeSoloLecturaFallaSinDejarArchivoYLoDice) {
    arrancaSinPrivilegio();
    std::filesystem::permissions(p.carpeta(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    captura();
    ASSERT_TRUE(esperaQue([&] { return !p.errores().empty(); }, PLAZO_MS)) << "la captura fallida no dice nada";
    EXPECT_EQ(p.errores(), std::string("No se pudo guardar la captura capt0000.pcx: ") + std::strerror(EACCES) + "\n");
    EXPECT_TRUE(esperaQue(
        [&] {
            return tituloDe(s.x(), ventanaCliente(s.x())) ==
                   std::string("No se pudo guardar la captura capt0000.pcx: ") + std::strerror(EACCES);
        },
        PLAZO_MS))
        << "el título no lo dice";
    EXPECT_FALSE(p.existe("capt0000.pcx"));
    EXPECT_FALSE(p.existe("capt0000.png"));
    EXPECT_TRUE(p.vivo());

    // A failed capture gives its number back: the next try names the same file,
    // and with the folder writable again the capture goes through under it.
    captura();
    const std::string fallo = std::string("No se pudo guardar la captura capt0000.pcx: ") + std::strerror(EACCES) + "\n";
    ASSERT_TRUE(esperaQue([&] { return p.errores().size() >= 2 * fallo.size(); }, PLAZO_MS)) << p.errores();
    EXPECT_EQ(p.errores(), fallo + fallo);
    std::filesystem::permissions(p.carpeta(), std::filesystem::perms::owner_all);
    captura();
    compruebaArchivo("capt0000.pcx");
    EXPECT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.png", PLAZO_MS));
    captura();
    compruebaArchivo("capt0001.pcx");
    EXPECT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0001.png", PLAZO_MS));
}

// A full disk: the program's folder is a small file system of its own, filled up
// but for what a capture needs. Mounting it takes root (the tests' machines run as
// root; elsewhere the case is left out).
class CapturaEnDiscoLleno : public Captura {
   protected:
    void SetUp() override {
        Captura::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "montar un sistema de archivos pide ser root";
        const std::string carpeta = p.carpeta().string();
        ASSERT_EQ(mount("prac5-lleno", carpeta.c_str(), "tmpfs", 0, "size=1m"), 0) << std::strerror(errno);
        montado = true;
        for (const char* nombre : {"iconos.pcx", "MAC_OS.fnt", "prac5.pcx", "dibujos"})
            std::filesystem::copy(carpetaRecursos() / nombre, p.carpeta() / nombre,
                                  std::filesystem::copy_options::recursive);
        // Filled to the last block.
        std::FILE* f = std::fopen(relleno().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        static const char bloque[4096] = {};
        while (std::fwrite(bloque, 1, sizeof bloque, f) == sizeof bloque) {
        }
        std::fclose(f);
        std::FILE* g = std::fopen(relleno().c_str(), "ab");
        ASSERT_NE(g, nullptr);
        while (std::fputc(0, g) != EOF && std::fflush(g) == 0) {
        }
        std::fclose(g);
    }
    void TearDown() override {
        p.mata();
        if (montado) umount2(p.carpeta().c_str(), MNT_DETACH);
    }
    std::string relleno() const { return (p.carpeta() / "relleno").string(); }
    bool montado = false;
};

TEST_F(CapturaEnDiscoLleno, CadaIntentoFallidoDevuelveSuNumeroYElPrimeroQueSeGuardaEsCapt0000) {
    arrancaHastaTitulo();
    const std::string fallo = std::string("No se pudo guardar la captura capt0000.pcx: ") + std::strerror(ENOSPC) + "\n";
    for (int intento = 1; intento <= 2; ++intento) {
        captura();
        ASSERT_TRUE(esperaQue([&] { return p.errores().size() >= intento * fallo.size(); }, PLAZO_MS))
            << "la captura fallida no dice nada: " << p.errores();
    }
    EXPECT_EQ(p.errores(), fallo + fallo);
    EXPECT_FALSE(p.existe("capt0000.pcx"));
    EXPECT_FALSE(p.existe("capt0000.png"));
    // Room again: the first capture that is saved takes the number the failed ones
    // gave back, and the next one the number after it.
    std::filesystem::remove(relleno());
    captura();
    compruebaArchivo("capt0000.pcx");
    EXPECT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.png", PLAZO_MS));
    captura();
    compruebaArchivo("capt0001.pcx");
    EXPECT_EQ(p.errores(), fallo + fallo);
}

}  // namespace
}  // namespace e2e
