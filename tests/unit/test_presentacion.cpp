// How the picture goes into the window: the scale rule, the picture's place, the
// mapping of window points back to picture pixels, the rows that changed and the
// scaled conversion through the palette.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/presentacion.h"

namespace {

using presentacion::Banda;

struct CasoEncaje {
    int w, h, anchoVentana, altoVentana;
    int escala, x, y;
};
void PrintTo(const CasoEncaje& c, std::ostream* o) {
    *o << c.w << "x" << c.h << " en " << c.anchoVentana << "x" << c.altoVentana;
}

class Encaje : public ::testing::TestWithParam<CasoEncaje> {};

TEST_P(Encaje, ElMayorFactorEnteroQueCabeCentrado) {
    const CasoEncaje& c = GetParam();
    const auto e = presentacion::encaja(c.w, c.h, c.anchoVentana, c.altoVentana);
    EXPECT_EQ(e.escala, c.escala);
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Casos, Encaje,
                         ::testing::Values(CasoEncaje{640, 480, 640, 480, 1, 0, 0},
                                           CasoEncaje{640, 480, 1279, 959, 1, 319, 239},
                                           CasoEncaje{640, 480, 1280, 960, 2, 0, 0},
                                           CasoEncaje{640, 480, 1400, 1000, 2, 60, 20},
                                           CasoEncaje{640, 480, 1600, 1200, 2, 160, 120},
                                           CasoEncaje{640, 480, 2880, 1800, 3, 480, 180},
                                           CasoEncaje{1280, 1024, 3840, 2160, 2, 640, 56},
                                           // Never below 1: a window smaller than the mode
                                           // shows it from its top-left corner, even where
                                           // one side would have room to centre it.
                                           CasoEncaje{800, 600, 640, 480, 1, 0, 0},
                                           CasoEncaje{640, 480, 200, 150, 1, 0, 0},
                                           CasoEncaje{640, 480, 1000, 479, 1, 0, 0},
                                           CasoEncaje{640, 480, 639, 960, 1, 0, 0}));

TEST(Encaje, LosPuntosDeLaVentanaCaenEnSuPixelYElMargenEnNinguno) {
    const auto e = presentacion::encaja(640, 480, 1400, 1000);  // 2x at (60, 20)
    int x = -1, y = -1;
    ASSERT_TRUE(presentacion::aImagen(e, 640, 480, 60, 20, &x, &y));
    EXPECT_EQ(std::pair(x, y), std::pair(0, 0));
    ASSERT_TRUE(presentacion::aImagen(e, 640, 480, 61, 21, &x, &y));
    EXPECT_EQ(std::pair(x, y), std::pair(0, 0));
    ASSERT_TRUE(presentacion::aImagen(e, 640, 480, 60 + 2 * 439 + 1, 20 + 2 * 236, &x, &y));
    EXPECT_EQ(std::pair(x, y), std::pair(439, 236));
    ASSERT_TRUE(presentacion::aImagen(e, 640, 480, 60 + 1279, 20 + 959, &x, &y));
    EXPECT_EQ(std::pair(x, y), std::pair(639, 479));
    EXPECT_FALSE(presentacion::aImagen(e, 640, 480, 59, 500, &x, &y));
    EXPECT_FALSE(presentacion::aImagen(e, 640, 480, 500, 19, &x, &y));
    EXPECT_FALSE(presentacion::aImagen(e, 640, 480, 60 + 1280, 500, &x, &y));
    EXPECT_FALSE(presentacion::aImagen(e, 640, 480, 500, 20 + 960, &x, &y));
}

// A 16 x 40 frame and the frame shown before it.
struct Cuadros {
    static constexpr int W = 16, H = 40;
    std::vector<std::uint8_t> nuevo = std::vector<std::uint8_t>(W * H, 7), mostrado = nuevo;
    std::vector<const std::uint8_t*> filas() const {
        std::vector<const std::uint8_t*> f;
        for (int y = 0; y < H; ++y) f.push_back(nuevo.data() + y * W);
        return f;
    }
    int bandas(Banda* b, int maximo) const {
        return presentacion::bandasCambiadas(filas().data(), mostrado.data(), W, H, b, maximo);
    }
    void cambia(int x, int y) { nuevo[static_cast<std::size_t>(y * W + x)] = 9; }
};

TEST(BandasCambiadas, UnCuadroIgualNoEnviaNada) {
    Cuadros c;
    Banda b[4];
    EXPECT_EQ(c.bandas(b, 4), 0);
}

// Rows closer than a few apart share a band, spanning the changed columns of all;
// farther ones get bands of their own.
TEST(BandasCambiadas, FilasCercanasJuntasYLejanasAparte) {
    Cuadros c;
    c.cambia(3, 2);
    c.cambia(10, 6);
    c.cambia(5, 30);
    Banda b[4];
    ASSERT_EQ(c.bandas(b, 4), 2);
    EXPECT_EQ(b[0].y0, 2);
    EXPECT_EQ(b[0].y1, 6);
    EXPECT_EQ(b[0].x0, 3);
    EXPECT_EQ(b[0].x1, 10);
    EXPECT_EQ(b[1].y0, 30);
    EXPECT_EQ(b[1].y1, 30);
    EXPECT_EQ(b[1].x0, 5);
    EXPECT_EQ(b[1].x1, 5);
}

// Past the most bands the rest join the last one, so nothing changed is left out.
TEST(BandasCambiadas, LasQueSobranSeUnenALaUltima) {
    Cuadros c;
    for (int y = 0; y < Cuadros::H; y += 10) c.cambia(y / 10, y);
    Banda b[2];
    ASSERT_EQ(c.bandas(b, 2), 2);
    EXPECT_EQ(b[0].y0, 0);
    EXPECT_EQ(b[0].y1, 0);
    EXPECT_EQ(b[1].y0, 10);
    EXPECT_EQ(b[1].y1, 30);
    EXPECT_EQ(b[1].x0, 1);
    EXPECT_EQ(b[1].x1, 3);
}

// Every picture pixel of the band becomes a k x k block of its palette colour, and
// nothing outside the band's blocks is written.
TEST(EscribeBanda, CadaPixelUnBloqueExactoYNadaFuera) {
    for (int k : {1, 2, 3}) {
        SCOPED_TRACE(k);
        Cuadros c;
        for (int i = 0; i < Cuadros::W * Cuadros::H; ++i) c.nuevo[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 251);
        std::uint32_t paleta[256];
        for (int i = 0; i < 256; ++i) paleta[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203);
        const int anchoV = Cuadros::W * k + 5, altoV = Cuadros::H * k + 3;
        const std::uint32_t FONDO = 0x12345678u;
        std::vector<std::uint32_t> ventana(static_cast<std::size_t>(anchoV * altoV), FONDO);
        const Banda b{4, 9, 2, 12};
        auto filas = c.filas();
        presentacion::escribeBanda(filas.data(), paleta, b, k, reinterpret_cast<std::uint8_t*>(ventana.data()),
                                   anchoV * 4);
        int malos = 0;
        for (int vy = 0; vy < altoV; ++vy)
            for (int vx = 0; vx < anchoV; ++vx) {
                const int x = vx / k, y = vy / k;
                const bool enBanda = vx < Cuadros::W * k && vy < Cuadros::H * k && x >= b.x0 && x <= b.x1 &&
                                     y >= b.y0 && y <= b.y1;
                const std::uint32_t esperado = enBanda ? paleta[c.nuevo[static_cast<std::size_t>(y * Cuadros::W + x)]] : FONDO;
                if (ventana[static_cast<std::size_t>(vy * anchoV + vx)] != esperado) ++malos;
            }
        EXPECT_EQ(malos, 0);
    }
}

// The whole picture sent to a window of any size: what lands in the window is the
// picture at its place, cut at the window's edges, and not one pixel is written
// outside the window's own buffer (sized exactly, so a write past it is caught).
struct CasoRecorte {
    int anchoVentana, altoVentana;
};
void PrintTo(const CasoRecorte& c, std::ostream* o) { *o << c.anchoVentana << "x" << c.altoVentana; }

class Recorte : public ::testing::TestWithParam<CasoRecorte> {};

TEST_P(Recorte, LaImagenCortadaEnLosBordesDeLaVentanaYNadaFuera) {
    const int anchoV = GetParam().anchoVentana, altoV = GetParam().altoVentana;
    Cuadros c;
    for (int i = 0; i < Cuadros::W * Cuadros::H; ++i) c.nuevo[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 251);
    std::uint32_t paleta[256];
    for (int i = 0; i < 256; ++i) paleta[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203);
    const std::uint32_t FONDO = 0x12345678u;
    std::vector<std::uint32_t> ventana(static_cast<std::size_t>(anchoV * altoV), FONDO);
    const auto e = presentacion::encaja(Cuadros::W, Cuadros::H, anchoV, altoV);
    Banda b{0, Cuadros::H - 1, 0, Cuadros::W - 1};
    auto filas = c.filas();
    if (presentacion::recortaBanda(b, e, anchoV, altoV))
        presentacion::escribeBanda(filas.data(), paleta, b, e.escala,
                                   reinterpret_cast<std::uint8_t*>(ventana.data() + e.y * anchoV + e.x), anchoV * 4);
    int malos = 0;
    for (int vy = 0; vy < altoV; ++vy)
        for (int vx = 0; vx < anchoV; ++vx) {
            const int x = (vx - e.x) / e.escala, y = (vy - e.y) / e.escala;
            const bool enImagen = vx >= e.x && vy >= e.y && x < Cuadros::W && y < Cuadros::H;
            const std::uint32_t esperado =
                enImagen ? paleta[c.nuevo[static_cast<std::size_t>(y * Cuadros::W + x)]] : FONDO;
            if (ventana[static_cast<std::size_t>(vy * anchoV + vx)] != esperado) ++malos;
        }
    EXPECT_EQ(malos, 0);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Recorte,
                         ::testing::Values(CasoRecorte{10, 7}, CasoRecorte{20, 39}, CasoRecorte{15, 80},
                                           CasoRecorte{16, 40}, CasoRecorte{37, 83}, CasoRecorte{1, 1}),
                         [](const ::testing::TestParamInfo<CasoRecorte>& i) {
                             return std::to_string(i.param.anchoVentana) + "x" + std::to_string(i.param.altoVentana);
                         });

}  // namespace
