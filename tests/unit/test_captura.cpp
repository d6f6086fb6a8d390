// Screen captures taken headless: the screen is a memory bitmap, the folder a
// fresh one of the test's own. The scripted platform counts the tones asked for:
// a capture that signals success asks for one, of 1500 Hz for twelve retraces
// (200 ms), and one that does not asks for none.
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sin_pantalla.h"
#include "sistema_prueba.h"
#include "tests/comun/archivos.h"

namespace {

namespace fs = std::filesystem;

constexpr int TONO_HZ = 1500, TONO_MS = 200;

std::string nombre(int n, const char* extension) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "capt%04d.%s", n, extension);
    return texto;
}

std::vector<std::string> archivos(const fs::path& carpeta) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(carpeta)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

struct Png {
    bool valido = false;
    int ancho = 0, alto = 0;
    std::vector<png_byte> rgb;
};

Png leePng(const fs::path& ruta) {
    Png p;
    png_image im;
    std::memset(&im, 0, sizeof im);
    im.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&im, ruta.string().c_str())) return p;
    im.format = PNG_FORMAT_RGB;
    p.rgb.resize(PNG_IMAGE_SIZE(im));
    p.valido = png_image_finish_read(&im, nullptr, p.rgb.data(), 0, nullptr) != 0;
    p.ancho = static_cast<int>(im.width);
    p.alto = static_cast<int>(im.height);
    return p;
}

class CapturaEnMemoria : public prueba::SinPantalla {
   protected:
    void SetUp() override {
        SinPantalla::SetUp();
        carpeta = prueba::carpetaNueva("prac5-captura.");
        ASSERT_FALSE(carpeta.empty());
        anterior = fs::current_path();
        fs::current_path(carpeta);
        // Every index somewhere, and a palette that is not the working one.
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) putpixel(screen, x, y, (x + 3 * y) & 0xFF);
        for (int i = 0; i < PAL_SIZE; ++i)
            paleta[i] = {static_cast<unsigned char>(i % 64), static_cast<unsigned char>((i / 4) % 64),
                         static_cast<unsigned char>(63 - i % 64), 0};
        set_palette(paleta);
        marcaPitidos();
    }
    void TearDown() override {
        fs::current_path(anterior);
        fs::permissions(carpeta, fs::perms::owner_all);
        fs::remove_all(carpeta);
        SinPantalla::TearDown();
    }
    // The number the next capture tries first: one capture into an empty folder.
    int siguienteNumero() {
        GUI_capturaPantalla(contexto);
        const auto v = archivos(carpeta);
        EXPECT_EQ(v.size(), 2u);
        const int n = v.empty() ? 0 : std::stoi(v[0].substr(4, 4));
        for (const auto& a : v) fs::remove(carpeta / a);
        marcaPitidos();
        return n + 1;
    }
    // The tones are counted from here.
    void marcaPitidos() { pitidosAntes = PLAT_guionPitidos().cuantos; }
    // One tone since the mark, the capture's.
    bool senalada() {
        const PitidosGuion p = PLAT_guionPitidos();
        return p.cuantos == pitidosAntes + 1 && p.hz == TONO_HZ && p.ms == TONO_MS;
    }
    int pitidosAntes = 0;

    fs::path carpeta, anterior;
    PALETTE paleta;
    ContextoGui contexto;  // the toolkit's, which keeps the next number to try
};

TEST_F(CapturaEnMemoria, SaltaTodoLoQueYaExisteSinTocarloYNoSigueEnlaces) {
    const int n = siguienteNumero();
    {
        std::ofstream(carpeta / nombre(n, "pcx")) << "solo escritura";
        fs::permissions(carpeta / nombre(n, "pcx"), fs::perms::owner_write);
    }
    fs::create_symlink(carpeta / "destino.pcx", carpeta / nombre(n + 1, "pcx"));  // dangling
    fs::create_directory(carpeta / nombre(n + 2, "pcx"));
    std::ofstream(carpeta / nombre(n + 3, "png")) << "solo el png";
    fs::create_symlink("/nonexistent/x.png", carpeta / nombre(n + 4, "png"));

    GUI_capturaPantalla(contexto);

    EXPECT_TRUE(senalada());
    EXPECT_EQ(archivos(carpeta),
              (std::vector<std::string>{nombre(n, "pcx"), nombre(n + 1, "pcx"), nombre(n + 2, "pcx"),
                                        nombre(n + 3, "png"), nombre(n + 4, "png"), nombre(n + 5, "pcx"),
                                        nombre(n + 5, "png")}));
    fs::permissions(carpeta / nombre(n, "pcx"), fs::perms::owner_read);
    EXPECT_EQ(archivos::lee(carpeta / nombre(n, "pcx")), "solo escritura");
    EXPECT_FALSE(fs::exists(carpeta / "destino.pcx")) << "the capture followed the dangling link";
    EXPECT_EQ(archivos::lee(carpeta / nombre(n + 3, "png")), "solo el png");
}

// The PCX is what the library's own writer makes of the screen; the PNG is the
// same picture through the palette, widened as the window shows it.
TEST_F(CapturaEnMemoria, ElPcxEsElDeLaBibliotecaYElPngLaMismaImagenEnColor) {
    const int n = siguienteNumero();
    GUI_capturaPantalla(contexto);
    ASSERT_TRUE(senalada());
    save_pcx((carpeta / "referencia.pcx").string().c_str(), screen, paleta);
    EXPECT_EQ(archivos::lee(carpeta / nombre(n, "pcx")), archivos::lee(carpeta / "referencia.pcx"));

    Png p = leePng(carpeta / nombre(n, "png"));
    ASSERT_TRUE(p.valido);
    ASSERT_EQ(p.ancho, SCREEN_W);
    ASSERT_EQ(p.alto, SCREEN_H);
    int distintos = 0;
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) {
            const RGB& c = paleta[getpixel(screen, x, y)];
            const png_byte* q = &p.rgb[(static_cast<std::size_t>(y) * SCREEN_W + x) * 3];
            distintos += q[0] != ((c.r << 2) | (c.r >> 4)) || q[1] != ((c.g << 2) | (c.g >> 4)) ||
                         q[2] != ((c.b << 2) | (c.b >> 4));
        }
    EXPECT_EQ(distintos, 0);
}

// A write that fails part way (here: the file size limit, as a full disk would)
// leaves neither file, gives no tone and says why on standard error.
TEST_F(CapturaEnMemoria, UnaEscrituraFallidaNoDejaArchivosNiSuenaYLoDice) {
    const int n = siguienteNumero();
    testing::internal::CaptureStderr();
    const bool limitado = prueba::limitaArchivos(100);
    GUI_capturaPantalla(contexto);
    prueba::quitaLimiteArchivos();
    const std::string errores = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(limitado) << "no file size limit here";

    EXPECT_FALSE(senalada()) << "the tone sounded for a capture that was not saved";
    EXPECT_EQ(archivos(carpeta), std::vector<std::string>{});
    EXPECT_EQ(errores, "No se pudo guardar la captura " + nombre(n, "pcx") + ": " + std::strerror(EFBIG) + "\n");
}

// A capture that fails gives its number back: in a full folder every try names
// the same file, and the first one that is saved takes that number, so the
// numbers have no gap but the names found taken.
TEST_F(CapturaEnMemoria, UnaCapturaFallidaDevuelveSuNumero) {
    const int n = siguienteNumero();
    // Standard error goes to a file while it is caught: each try's line is caught
    // on its own, under the limit.
    for (int intento = 0; intento < 2; ++intento) {
        testing::internal::CaptureStderr();
        const bool limitado = prueba::limitaArchivos(100);
        GUI_capturaPantalla(contexto);
        prueba::quitaLimiteArchivos();
        const std::string errores = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(limitado) << "no file size limit here";
        EXPECT_EQ(errores, "No se pudo guardar la captura " + nombre(n, "pcx") + ": " + std::strerror(EFBIG) + "\n")
            << "try " << intento;
    }
    EXPECT_EQ(archivos(carpeta), std::vector<std::string>{});

    // Saved at last under that number; the next one skips only the name found taken.
    std::ofstream(carpeta / nombre(n + 1, "png")) << "ocupado";
    GUI_capturaPantalla(contexto);
    marcaPitidos();
    GUI_capturaPantalla(contexto);
    EXPECT_TRUE(senalada());
    EXPECT_EQ(archivos(carpeta), (std::vector<std::string>{nombre(n, "pcx"), nombre(n, "png"), nombre(n + 1, "png"),
                                                           nombre(n + 2, "pcx"), nombre(n + 2, "png")}));
}

// The PNG writer reports a file that did not take the whole picture.
TEST_F(CapturaEnMemoria, ElPngEnUnDiscoLlenoEsUnFallo) {
    ASSERT_NE(prueba::archivoLleno(), nullptr) << "no full file here";
    std::FILE* lleno = std::fopen(prueba::archivoLleno(), "wb");
    ASSERT_NE(lleno, nullptr);
    EXPECT_FALSE(GUI_escribePng(lleno, screen, paleta));
    std::fclose(lleno);
    std::FILE* bueno = std::fopen((carpeta / "bueno.png").string().c_str(), "wb");
    EXPECT_TRUE(GUI_escribePng(bueno, screen, paleta));
    EXPECT_EQ(std::fclose(bueno), 0);
    EXPECT_TRUE(leePng(carpeta / "bueno.png").valido);
}

}  // namespace
