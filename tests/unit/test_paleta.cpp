// The palette viewer and the authors box: their screens driven headless, and the
// authors animation one frame at a time.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/autores.h"
#include "platform/sistema.h"
#include "nombres.h"
#include "sin_pantalla.h"

namespace {

using prueba::indice;

constexpr int CX = 320, CY = 240;

// A screen of varied indices, so that an area put back wrongly shows.
int relleno(int x, int y) { return (x * 7 + y * 3) & 0xFF; }

void llenaPantalla() {
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x) putpixel(screen, x, y, relleno(x, y));
}

::testing::AssertionResult pantallaComoLlena() {
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x)
            if (getpixel(screen, x, y) != relleno(x, y))
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << getpixel(screen, x, y);
    return ::testing::AssertionSuccess();
}

// The screen as it was at the first wait of a dialog.
BITMAP* primeraEspera = nullptr;
void fotografiaPrimeraEspera(void*) {
    if (primeraEspera) return;
    primeraEspera = create_bitmap(screen->w, screen->h);
    blit(screen, primeraEspera, 0, 0, 0, 0, screen->w, screen->h);
}

class Pantallas : public prueba::SinPantalla {
   protected:
    void SetUp() override {
        SinPantalla::SetUp();
        llenaPantalla();
        PLAT_fijaServicio(fotografiaPrimeraEspera, nullptr);
    }
    void TearDown() override {
        PLAT_fijaServicio(nullptr, nullptr);
        if (primeraEspera) destroy_bitmap(primeraEspera);
        primeraEspera = nullptr;
        SinPantalla::TearDown();
    }
};

// ------------------------------------------------------------------ palette viewer

TEST_F(Pantallas, PaletteShowsEveryIndexAsA10x10Swatch) {
    PLAT_guionClic(CX, CY);
    GUI_paleta(&prueba::fuenteBloques(), screen);
    ASSERT_NE(primeraEspera, nullptr);
    for (int i = 0; i < 256; ++i) {
        const int x = CX - 80 + 10 * (i % 16), y = CY - 69 + 10 * (i / 16);
        for (int dy = 0; dy < 10; ++dy)
            for (int dx = 0; dx < 10; ++dx)
                ASSERT_EQ(getpixel(primeraEspera, x + dx, y + dy), i)
                    << "swatch " << i << " at (" << x + dx << ", " << y + dy << ")";
    }
    EXPECT_EQ(getpixel(primeraEspera, CX - 85, CY - 96), indice(GRIS_OSCURO)) << "window corner";
    EXPECT_EQ(getpixel(primeraEspera, CX + 85, CY + 96), indice(GRIS_OSCURO)) << "window corner";
}

struct ClicPaleta {
    int x, y;
    ColorRGB color;  // for the frame lines; ignored when indice >= 0
    int indice;
    friend void PrintTo(const ClicPaleta& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }
};

class PaletaElige : public Pantallas, public ::testing::WithParamInterface<ClicPaleta> {};

// A press on the title bar comes first and is ignored; the case's press decides,
// and the viewer returns on it.
TEST_P(PaletaElige, ReturnsTheIndexUnderTheClickAndPutsTheScreenBack) {
    const ClicPaleta c = GetParam();
    PLAT_guionClic(CX, CY - 96 + 12);
    PLAT_guionRaton(c.x, c.y, 1);  // chosen at the press
    const int elegido = GUI_paleta(&prueba::fuenteBloques(), screen);
    EXPECT_EQ(elegido, c.indice >= 0 ? c.indice : indice(c.color));
    EXPECT_TRUE(PLAT_guionAgotado());
    EXPECT_TRUE(pantallaComoLlena());
}

INSTANTIATE_TEST_SUITE_P(
    Paleta, PaletaElige,
    ::testing::Values(ClicPaleta{CX - 80 + 35, CY - 69 + 25, {}, 35},  // row 2, column 3
                      ClicPaleta{CX - 80, CY - 69, {}, 0}, ClicPaleta{CX + 79, CY + 90, {}, 255},
                      ClicPaleta{CX - 80 + 159, CY - 69, {}, 15},
                      // The client frame's right and bottom lines, just past the grid.
                      ClicPaleta{CX + 80, CY, GRIS_MEDIO, -1},
                      ClicPaleta{CX, CY + 91, GRIS_MEDIO, -1}),
    [](const auto& i) { return "X" + std::to_string(i.param.x) + "Y" + std::to_string(i.param.y); });

struct FueraPaleta {
    int x, y;
    friend void PrintTo(const FueraPaleta& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }
};

class PaletaIgnora : public Pantallas, public ::testing::WithParamInterface<FueraPaleta> {};

TEST_P(PaletaIgnora, ClickOutsideTheGridIsIgnored) {
    PLAT_guionClic(GetParam().x, GetParam().y);
    PLAT_guionRaton(CX - 80 + 35, CY - 69 + 25, 2);
    EXPECT_EQ(GUI_paleta(&prueba::fuenteBloques(), screen), 35);
    EXPECT_TRUE(PLAT_guionAgotado());
}

INSTANTIATE_TEST_SUITE_P(Paleta, PaletaIgnora,
                         ::testing::Values(FueraPaleta{CX - 81, CY}, FueraPaleta{CX + 81, CY},
                                           FueraPaleta{CX, CY - 70}, FueraPaleta{CX, CY + 92},
                                           FueraPaleta{CX - 60, CY - 96 + 15}),
                         [](const auto& i) { return "X" + std::to_string(i.param.x) + "Y" + std::to_string(i.param.y); });

// ------------------------------------------------------------------ authors animation

class Animacion : public prueba::SinPantalla {
   protected:
    void SetUp() override {
        SinPantalla::SetUp();
        lienzo = create_bitmap(ANCHO_ANIMACION, ALTO_ANIMACION);
        referencia = create_bitmap(ANCHO_ANIMACION, ALTO_ANIMACION);
        clear_to_color(lienzo, 0);
        clear_to_color(referencia, 0);
    }
    void TearDown() override {
        destroy_bitmap(lienzo);
        destroy_bitmap(referencia);
        SinPantalla::TearDown();
    }
    bool igualALaReferencia() const {
        for (int y = 0; y < ALTO_ANIMACION; ++y)
            if (std::memcmp(lienzo->line[y], referencia->line[y], ANCHO_ANIMACION) != 0) return false;
        return true;
    }
    BITMAP* lienzo = nullptr;
    BITMAP* referencia = nullptr;
};

// Points spread over the bitmap, all of the table filled so that a line to a point
// beyond the figure's N would show.
Figura figuraDePrueba(int n) {
    Figura f{};
    f.n = n;
    f.color = 150;
    for (int i = 0; i < MAX_PUNTOS_FIGURA; ++i)
        f.puntos[i] = {static_cast<std::int16_t>(3 + (i * 37) % 184),
                       static_cast<std::int16_t>(2 + (i * 23) % 63), 1, 1};
    return f;
}

class Lineas : public Animacion, public ::testing::WithParamInterface<int> {};

// 5 points: their 10 lines; 19 points: their 171; nothing to the unused points.
TEST_P(Lineas, FigureIsALineBetweenEveryPairOfItsPoints) {
    const Figura f = figuraDePrueba(GetParam());
    int pares = 0;
    for (int i = 0; i < f.n; ++i)
        for (int j = i + 1; j < f.n; ++j, ++pares)
            line(referencia, f.puntos[i].x, f.puntos[i].y, f.puntos[j].x, f.puntos[j].y, f.color);
    EXPECT_EQ(pares, GetParam() * (GetParam() - 1) / 2);
    GUI_dibujaFigura(f, lienzo);
    EXPECT_TRUE(igualALaReferencia());
}

INSTANTIATE_TEST_SUITE_P(Autores, Lineas, ::testing::Values(5, 19));

struct Paso {
    PuntoMovil antes, despues;
    const char* que;
    friend void PrintTo(const Paso& p, std::ostream* os) { *os << p.que; }
};

class Movimiento : public ::testing::TestWithParam<Paso> {};

TEST_P(Movimiento, PointStepsAndTurnsBackAtTheEdges) {
    Figura f{};
    f.n = 1;
    f.puntos[0] = GetParam().antes;
    f.puntos[1] = {50, 50, 1, 1};  // beyond N: never moves
    GUI_mueveFigura(f);
    const PuntoMovil e = GetParam().despues, p = f.puntos[0];
    EXPECT_EQ(p.x, e.x);
    EXPECT_EQ(p.y, e.y);
    EXPECT_EQ(p.dx, e.dx);
    EXPECT_EQ(p.dy, e.dy);
    EXPECT_EQ(f.puntos[1].x, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Autores, Movimiento,
    ::testing::Values(Paso{{188, 30, 1, 1}, {189, 31, -1, 1}, "reaches the right edge and turns"},
                      Paso{{189, 30, -1, 1}, {188, 31, -1, 1}, "comes back from the right edge"},
                      Paso{{1, 30, -1, -1}, {0, 29, 1, -1}, "reaches the left edge and turns"},
                      Paso{{100, 66, 1, 1}, {101, 67, 1, -1}, "reaches the bottom and turns"},
                      Paso{{100, 1, 1, -1}, {101, 0, 1, 1}, "reaches the top and turns"},
                      Paso{{188, 66, 1, 1}, {189, 67, -1, -1}, "a corner turns both"}),
    [](const auto& i) { return prueba::nombreCaso(i.param.que); });

TEST(Autores, PointFrom188MovingRightIsBackAt188TwoFramesLater) {
    Figura f{};
    f.n = 1;
    f.puntos[0] = {188, 30, 1, 1};
    GUI_mueveFigura(f);
    GUI_mueveFigura(f);
    EXPECT_EQ(f.puntos[0].x, 188);
    EXPECT_EQ(f.puntos[0].dx, -1);
}

// The numbers are drawn in a fixed order: N, the colour, then x, y, dx, dy of each
// point; so one seed always makes the same figure.
TEST(Autores, FigureTakesItsNumbersInOrder) {
    for (unsigned semilla : {1u, 7u, 2024u}) {
        PLAT_siembraAzar(semilla);
        std::vector<long> r(2 + 4 * 19);
        for (long& v : r) v = PLAT_azar();
        SCOPED_TRACE(::testing::Message() << "seed " << semilla);
        PLAT_siembraAzar(semilla);
        const Figura f = GUI_figuraAlAzar();
        EXPECT_EQ(f.n, r[0] % 15 + 5) << "seed " << semilla;
        if (f.n != r[0] % 15 + 5) continue;  // the other seeds still run
        EXPECT_EQ(f.color, r[1] % 100 + 100);
        for (int i = 0; i < f.n; ++i) {
            const long* p = &r[2 + 4 * i];
            EXPECT_EQ(f.puntos[i].x, p[0] % 188 + 1) << "point " << i;
            EXPECT_EQ(f.puntos[i].y, p[1] % 66 + 1) << "point " << i;
            EXPECT_EQ(f.puntos[i].dx, p[2] % 2 == 0 ? 1 : -1) << "point " << i;
            EXPECT_EQ(f.puntos[i].dy, p[3] % 2 == 0 ? 1 : -1) << "point " << i;
        }
    }
}

// A new figure at frames 1, 241, 481...: in between no number is drawn.
TEST_F(Animacion, NewFigureEvery240Frames) {
    PLAT_siembraAzar(99);
    const Figura primera = GUI_figuraAlAzar();
    const Figura segunda = GUI_figuraAlAzar();
    PLAT_siembraAzar(99);
    AnimacionAutores a{};
    GUI_cuadroAutores(a, &prueba::fuenteBloques(), lienzo);
    EXPECT_EQ(a.figura.n, primera.n);
    EXPECT_EQ(a.figura.color, primera.color);
    for (int i = 1; i < CUADROS_POR_FIGURA; ++i) GUI_cuadroAutores(a, &prueba::fuenteBloques(), lienzo);
    EXPECT_EQ(a.cuadro, 0);
    EXPECT_EQ(a.figura.color, primera.color) << "still the first figure after 240 frames";
    GUI_cuadroAutores(a, &prueba::fuenteBloques(), lienzo);
    EXPECT_EQ(a.figura.n, segunda.n);
    EXPECT_EQ(a.figura.color, segunda.color);
    EXPECT_EQ(a.figura.puntos[0].x, segunda.puntos[0].x + segunda.puntos[0].dx);
}

// One frame: cleared, the figure where it stood before the step, the names on top in
// white, centred: 23 characters from x = 3, 19 from x = 19.
TEST_F(Animacion, FrameDrawsTheFigureBeforeItMovesThenTheNames) {
    clear_to_color(lienzo, 33);
    AnimacionAutores a{figuraDePrueba(5), 1};
    const Figura antes = a.figura;
    GUI_cuadroAutores(a, &prueba::fuenteBloques(), lienzo);
    GUI_dibujaFigura(antes, referencia);
    GUI_dibujaNombres(&prueba::fuenteBloques(), referencia);
    EXPECT_TRUE(igualALaReferencia());
    const int blanco = indice(BLANCO);
    EXPECT_EQ(getpixel(referencia, 3, 14), blanco);
    EXPECT_NE(getpixel(referencia, 2, 14), blanco);
    EXPECT_EQ(getpixel(referencia, 3 + 8 * 23 - 1, 29), blanco);
    EXPECT_NE(getpixel(referencia, 3 + 8 * 23, 29), blanco);
    EXPECT_EQ(getpixel(referencia, 19, 38), blanco);
    EXPECT_NE(getpixel(referencia, 18, 38), blanco);
    EXPECT_NE(getpixel(referencia, 19, 37), blanco);
    EXPECT_EQ(a.figura.puntos[0].x, antes.puntos[0].x + 1) << "moved after drawing";
}

// ------------------------------------------------------------------ authors box

class AutoresCierra : public Pantallas, public ::testing::WithParamInterface<int> {};

// Three frames with no button, then a press: the box goes on that frame, without
// waiting for the release, and the screen is as it was.
TEST_P(AutoresCierra, PressOfAnyButtonClosesAndPutsTheScreenBack) {
    PLAT_siembraAzar(5);
    for (int i = 0; i < 3; ++i) PLAT_guionRaton(0, 0, 0);
    PLAT_guionRaton(0, 0, GetParam());
    GUI_autores(&prueba::fuenteBloques(), screen);
    EXPECT_TRUE(PLAT_guionAgotado());
    EXPECT_TRUE(pantallaComoLlena());
}

INSTANTIATE_TEST_SUITE_P(Autores, AutoresCierra, ::testing::Values(1, 2, 4));

TEST_F(Pantallas, AuthorsBoxShowsItsAnimationInTheClientFrame) {
    PLAT_siembraAzar(5);
    PLAT_guionRaton(0, 0, 0);
    PLAT_guionRaton(0, 0, 0);
    PLAT_guionRaton(0, 0, 2);
    // The service runs before each retrace: the first picture has the window only,
    // so the one kept is taken at the second.
    PLAT_fijaServicio([](void*) {
        static int n = 0;
        if (++n == 2) fotografiaPrimeraEspera(nullptr);
    }, nullptr);
    GUI_autores(&prueba::fuenteBloques(), screen);
    ASSERT_NE(primeraEspera, nullptr);
    const int ax = CX - 95, ay = CY - 23;
    EXPECT_EQ(getpixel(primeraEspera, CX - 100, CY - 50), indice(GRIS_OSCURO)) << "window corner";
    EXPECT_EQ(getpixel(primeraEspera, CX + 99, CY + 49), indice(GRIS_OSCURO)) << "window corner";
    EXPECT_EQ(getpixel(primeraEspera, CX + 100, CY + 50), relleno(CX + 100, CY + 50))
        << "the screen past the window";
    EXPECT_EQ(getpixel(primeraEspera, ax + 3, ay + 14), indice(BLANCO)) << "first name line";
    EXPECT_EQ(getpixel(primeraEspera, ax + 19, ay + 38), indice(BLANCO)) << "second name line";
    EXPECT_EQ(getpixel(primeraEspera, ax - 1, ay), indice(GRIS_OSCURO)) << "inner outline left of it";
    EXPECT_EQ(getpixel(primeraEspera, ax + 190, ay + 67), indice(GRIS_OSCURO)) << "inner outline right of it";
}

// ------------------------------------------------------------------ over a bitmap

// Both screens drawn over a memory bitmap, not the screen: the bitmap is shown on the
// screen with the box on it, a swatch is read from what was drawn, and the bitmap
// comes back exactly as it was.
struct SobreMapa {
    const char* nombre;
    void (*guion)();
    int (*abre)(BITMAP* destino);  // what the screen returns, or 0
    int devuelve;
    // A pixel of the box as shown on the screen: index `visto`, or, when that is
    // negative, the index of `color`.
    int x, y, visto;
    ColorRGB color;
};

// Shown by its name in the test list and in a failure.
void PrintTo(const SobreMapa& c, std::ostream* os) { *os << c.nombre; }

class SobreUnMapa : public Pantallas, public ::testing::WithParamInterface<SobreMapa> {};

TEST_P(SobreUnMapa, SeMuestraConElMapaYLoDejaComoEstaba) {
    constexpr int FONDO = 9;
    const SobreMapa& c = GetParam();
    BITMAP* destino = create_bitmap(screen->w, screen->h);
    ASSERT_NE(destino, nullptr);
    clear_to_color(destino, FONDO);
    c.guion();
    EXPECT_EQ(c.abre(destino), c.devuelve);
    EXPECT_TRUE(PLAT_guionAgotado());
    ASSERT_NE(primeraEspera, nullptr);
    EXPECT_EQ(getpixel(primeraEspera, 0, 0), FONDO) << "the bitmap shown on the screen";
    EXPECT_EQ(getpixel(primeraEspera, c.x, c.y), c.visto >= 0 ? c.visto : indice(c.color))
        << "the box on it";
    int distintos = 0;
    for (int y = 0; y < destino->h; ++y)
        for (int x = 0; x < destino->w; ++x) distintos += getpixel(destino, x, y) != FONDO;
    EXPECT_EQ(distintos, 0) << "what the box covered is put back";
    destroy_bitmap(destino);
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, SobreUnMapa,
    ::testing::Values(
        SobreMapa{"Paleta", [] { PLAT_guionRaton(CX - 80 + 35, CY - 69 + 25, 1); },
                  [](BITMAP* d) { return GUI_paleta(&prueba::fuenteBloques(), d); }, 35,
                  CX - 80 + 35, CY - 69 + 25, 35, {}},
        SobreMapa{"Autores",
                  [] {
                      PLAT_siembraAzar(5);
                      PLAT_guionRaton(0, 0, 0);
                      PLAT_guionRaton(0, 0, 1);
                  },
                  [](BITMAP* d) {
                      GUI_autores(&prueba::fuenteBloques(), d);
                      return 0;
                  },
                  0, CX - 100, CY - 50, -1, GRIS_OSCURO}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
