// The resolution dialog, driven headless: scripted clicks, and a stand-in for the
// library's answer to each mode request.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "nombres.h"
#include "sin_pantalla.h"

namespace {

using prueba::indice;

// ------------------------------------------------------------------ snapshots

struct Foto {
    std::vector<unsigned char> px;
    int w = 0, h = 0;
    int en(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

Foto fotografia() {
    Foto f;
    f.w = screen->w;
    f.h = screen->h;
    f.px.resize(static_cast<std::size_t>(f.w) * f.h);
    for (int y = 0; y < f.h; ++y) std::memcpy(&f.px[static_cast<std::size_t>(y) * f.w], screen->line[y], f.w);
    return f;
}

// Every wait of the dialog (and of its failure box) leaves a picture of the screen.
std::vector<Foto> esperas;
void fotografiaEspera(void*) {
    if (screen) esperas.push_back(fotografia());
}

// ------------------------------------------------------------------ the library's answers

enum class Respuesta { ACEPTA, RECHAZA, PIERDE_PANTALLA };

struct Pedido {
    int w, h;
    Foto pantalla;  // the screen as it was when the mode was asked for
    bool operator==(const Pedido& o) const { return w == o.w && h == o.h; }
};

std::deque<Respuesta> respuestas;  // empty: accept
std::vector<Pedido> pedidos;
BITMAP* pantallaPerdida = nullptr;

// Like the library: an accepted mode starts black with a palette of its own; a
// failed one may take the screen with it.
int cambioFalso(int w, int h) {
    pedidos.push_back({w, h, screen ? fotografia() : Foto{}});
    const Respuesta r = respuestas.empty() ? Respuesta::ACEPTA : respuestas.front();
    if (!respuestas.empty()) respuestas.pop_front();
    switch (r) {
        case Respuesta::ACEPTA:
            if (!screen) std::swap(screen, pantallaPerdida);
            clear_to_color(screen, 0);
            set_palette(black_palette);
            return 0;
        case Respuesta::RECHAZA:
            return -1;
        case Respuesta::PIERDE_PANTALLA:
            if (screen) std::swap(screen, pantallaPerdida);
            return -1;
    }
    return -1;
}

// Dialog metrics the tests rely on.
constexpr int FILA_Y1 = 177, PASO = 25, BOTON_X1 = 200, BOTON_X2 = 439;
int filaY(int r) { return FILA_Y1 + PASO * r; }
constexpr int CAJA_X = 240, CAJA_Y = 190, CAJA_X2 = 399;

class Resolucion : public prueba::SinPantalla {
   protected:
    void SetUp() override {
        SinPantalla::SetUp();
        respuestas.clear();
        pedidos.clear();
        esperas.clear();
        pantallaPerdida = nullptr;
        contexto.cambioModo = cambioFalso;
        PLAT_fijaServicio(fotografiaEspera, nullptr);
        get_palette(paletaInicial);
    }
    void TearDown() override {
        PLAT_guionModoMaximo(0, 0);
        if (!screen) std::swap(screen, pantallaPerdida);
        PLAT_fijaServicio(nullptr, nullptr);
        esperas.clear();
        pedidos.clear();
        SinPantalla::TearDown();
    }
    void elige() { GUI_eligeResolucion(contexto, &prueba::fuentePrograma(), screen); }
    PALETTE paletaInicial;
    ContextoGui contexto;  // the toolkit's: its mode changes are the test's stand-in
};

std::vector<Pedido> modos(std::initializer_list<std::pair<int, int>> l) {
    std::vector<Pedido> v;
    for (auto [w, h] : l) v.push_back({w, h, {}});
    return v;
}

// ------------------------------------------------------------------ the stipple

TEST_F(Resolucion, DisabledButtonPaintsFaceGreyWhereXPlusYIsOdd) {
    constexpr int FONDO = 77, X1 = 11, Y1 = 20, X2 = 18, Y2 = 25;
    clear_to_color(screen, FONDO);
    GUI_desactivaBoton(Recuadro{X1, Y1, X2, Y2}, screen);
    for (int y = Y1 - 1; y <= Y2 + 1; ++y)
        for (int x = X1 - 1; x <= X2 + 1; ++x) {
            const bool dentro = x >= X1 && x <= X2 && y >= Y1 && y <= Y2;
            const int esperado = dentro && (x + y) % 2 ? indice(GRIS_CARA) : FONDO;
            EXPECT_EQ(getpixel(screen, x, y), esperado) << "(" << x << ", " << y << ")";
        }
    // Solid drawing is back.
    rectfill(screen, 0, 0, 3, 3, 5);
    EXPECT_EQ(getpixel(screen, 0, 0), 5);
    EXPECT_EQ(getpixel(screen, 1, 0), 5);
}

// ------------------------------------------------------------------ layout

TEST_F(Resolucion, DialogFrameAndRowsAsDrawn) {
    PLAT_guionClic(300, filaY(2) + 5);
    elige();
    ASSERT_FALSE(esperas.empty());
    const Foto& f = esperas.front();  // before any press
    EXPECT_EQ(f.en(160, 140), indice(GRIS_OSCURO)) << "window's top-left";
    EXPECT_EQ(f.en(479, 339), indice(GRIS_OSCURO)) << "window's bottom-right";
    EXPECT_EQ(f.en(480, 340), 0) << "outside the window";
    EXPECT_EQ(f.en(180, 152), indice(BLANCO)) << "title bar";
    for (int r = 0; r < 6; ++r) {
        const int y1 = filaY(r), y2 = y1 + 19;
        EXPECT_EQ(f.en(BOTON_X1, y2 + 1), indice(GRIS_CARA)) << "gap under row " << r;
        EXPECT_EQ(f.en(BOTON_X1 - 1, y1), indice(GRIS_CARA)) << "left of row " << r;
        const bool gris = r < 2;
        // The white top edge is stippled on the greyed rows only.
        for (int x = BOTON_X1; x < BOTON_X2; ++x) {
            const bool punteado = gris && (x + y1) % 2;
            ASSERT_EQ(f.en(x, y1), indice(punteado ? GRIS_CARA : BLANCO))
                << "row " << r << " top edge at x = " << x;
        }
        // So is the dark bottom edge.
        for (int x = BOTON_X1 + 1; x <= BOTON_X2; ++x) {
            const bool punteado = gris && (x + y2) % 2;
            ASSERT_EQ(f.en(x, y2), indice(punteado ? GRIS_CARA : GRIS_OSCURO))
                << "row " << r << " bottom edge at x = " << x;
        }
    }
}

// ------------------------------------------------------------------ hit logic

struct Clic {
    int x, y;
    const char* que;
    friend void PrintTo(const Clic& c, std::ostream* os) {
        *os << c.que << " (" << c.x << ", " << c.y << ")";
    }
};

class ClicIgnorado : public Resolucion, public ::testing::WithParamInterface<Clic> {};

// The ignored press comes first; the one on "1280 x 1024" then ends the dialog. Had
// the first one counted, its mode would have been asked for first.
TEST_P(ClicIgnorado, AsksForNoMode) {
    PLAT_guionClic(GetParam().x, GetParam().y);
    PLAT_guionClic(300, filaY(5) + 10);
    elige();
    EXPECT_EQ(pedidos, modos({{1280, 1024}}));
    EXPECT_TRUE(PLAT_guionAgotado());
}

INSTANTIATE_TEST_SUITE_P(
    Resolucion, ClicIgnorado,
    ::testing::Values(Clic{300, 199, "gap between rows 0 and 1"}, Clic{300, 150, "above the rows"},
                      Clic{300, 176, "row above the first button"},
                      Clic{300, 185, "row 0, greyed"}, Clic{300, 210, "row 1, greyed"},
                      Clic{440, 235, "right of row 2"}, Clic{199, 235, "left of row 2"},
                      Clic{300, 197, "first gap row under row 0, greyed"},
                      Clic{300, 222, "first gap row under row 1, greyed"},
                      Clic{300, 248, "second gap row under row 2"},
                      Clic{300, 251, "last gap row above row 3"},
                      Clic{300, 323, "second row under the last button"},
                      Clic{300, 330, "below the last row"}),
    [](const auto& i) { return prueba::nombreCaso(i.param.que); });

struct ClicElegido {
    int x, y, w, h;
    friend void PrintTo(const ClicElegido& c, std::ostream* os) {
        *os << "(" << c.x << ", " << c.y << ") -> " << c.w << " x " << c.h;
    }
};

class ClicValido : public Resolucion, public ::testing::WithParamInterface<ClicElegido> {};

TEST_P(ClicValido, AsksForTheRowsMode) {
    const ClicElegido c = GetParam();
    PLAT_guionClic(c.x, c.y);
    elige();
    EXPECT_EQ(pedidos, modos({{c.w, c.h}}));
    EXPECT_TRUE(PLAT_guionAgotado());
}

INSTANTIATE_TEST_SUITE_P(Resolucion, ClicValido,
                         ::testing::Values(ClicElegido{439, 235, 640, 480},
                                           ClicElegido{200, 227, 640, 480},
                                           ClicElegido{300, 246, 640, 480},
                                           ClicElegido{300, 252, 800, 600},
                                           ClicElegido{300, 296, 1024, 768},
                                           ClicElegido{300, 302, 1280, 1024},
                                           // the first gap row under a button is still its own
                                           ClicElegido{300, 247, 640, 480},
                                           ClicElegido{300, 272, 800, 600},
                                           ClicElegido{300, 297, 1024, 768},
                                           ClicElegido{300, 322, 1280, 1024}),
                         [](const auto& i) { return "X" + std::to_string(i.param.x) + "Y" + std::to_string(i.param.y); });

TEST_F(Resolucion, RightButtonChoosesToo) {
    PLAT_guionClic(300, filaY(3) + 3, 2);
    elige();
    EXPECT_EQ(pedidos, modos({{800, 600}}));
}

// The mode is asked for only after every button is up, the chosen row pressed.
TEST_F(Resolucion, ModeWaitsForTheReleaseWithTheRowPressed) {
    PLAT_guionRaton(300, filaY(4) + 5, 1);
    PLAT_guionRaton(300, filaY(4) + 5, 1 | 4);
    PLAT_guionRaton(300, filaY(4) + 5, 4);
    PLAT_guionRaton(300, filaY(4) + 5, 0);
    elige();
    ASSERT_EQ(pedidos, modos({{1024, 768}}));
    EXPECT_TRUE(PLAT_guionAgotado());
    EXPECT_EQ(pedidos[0].pantalla.en(BOTON_X1, filaY(4)), indice(NEGRO)) << "pressed outline";
    EXPECT_EQ(pedidos[0].pantalla.en(BOTON_X1, filaY(3)), indice(BLANCO)) << "row 3 raised";
}

TEST_F(Resolucion, PaletteOfTheDialogIsCurrentAgainAfterTheModeChange) {
    PLAT_guionClic(300, filaY(2) + 5);
    elige();
    PALETTE ahora;
    get_palette(ahora);
    EXPECT_EQ(std::memcmp(ahora, paletaInicial, sizeof ahora), 0);
}

// ------------------------------------------------------------------ modes that would not open

struct Pantalla {
    int w, h;
    int ofrecidas;  // rows from 640 x 480 down that the screen holds
    friend void PrintTo(const Pantalla& p, std::ostream* os) {
        *os << p.w << " x " << p.h << " screen, " << p.ofrecidas << " rows offered";
    }
};

class ModosQueNoCaben : public Resolucion, public ::testing::WithParamInterface<Pantalla> {};

// On a smaller screen the rows that would fail are greyed like the two smallest
// and take no press; the first offered row still opens.
TEST_P(ModosQueNoCaben, AreGreyedAndNeverAskedFor) {
    const Pantalla p = GetParam();
    PLAT_guionModoMaximo(p.w, p.h);
    for (int r = 2 + p.ofrecidas; r < 6; ++r) PLAT_guionClic(300, filaY(r) + 5);
    PLAT_guionClic(300, filaY(2) + 5);
    elige();
    EXPECT_EQ(pedidos, modos({{640, 480}}));
    EXPECT_TRUE(PLAT_guionAgotado());
    const Foto& f = esperas.front();
    for (int r = 2; r < 6; ++r) {
        const bool gris = r >= 2 + p.ofrecidas;
        const int y1 = filaY(r);
        for (int x = BOTON_X1; x < BOTON_X2; ++x)
            ASSERT_EQ(f.en(x, y1), indice(gris && (x + y1) % 2 ? GRIS_CARA : BLANCO))
                << "row " << r << " top edge at x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Resolucion, ModosQueNoCaben,
                         ::testing::Values(Pantalla{640, 480, 1}, Pantalla{800, 600, 2},
                                           Pantalla{1023, 1024, 2}, Pantalla{1400, 900, 3},
                                           Pantalla{1280, 1024, 4}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

// ------------------------------------------------------------------ refused modes

// The failure box for 640 x 480 wraps into three lines: bottom edge 304, "Vale" from
// x 279 to 359, taking presses on rows 274 to 294.
constexpr int CAJA_Y2 = 304, VALE_X = 319;

const Foto* conCaja() {
    auto f = std::find_if(esperas.begin(), esperas.end(), [](const Foto& e) {
        return e.en(CAJA_X, CAJA_Y) == indice(GRIS_OSCURO);
    });
    return f == esperas.end() ? nullptr : &*f;
}

TEST_F(Resolucion, RefusedModeShowsItsBoxAndLetsTheUserChooseAgain) {
    respuestas = {Respuesta::RECHAZA};
    PLAT_guionClic(300, filaY(2) + 5);
    PLAT_guionClic(VALE_X, CAJA_Y2 - 9);   // just under "Vale": ignored by the box
    PLAT_guionClic(VALE_X, CAJA_Y2 - 10);  // its bottom row: closes it
    PLAT_guionClic(300, filaY(3) + 5);
    elige();
    ASSERT_EQ(pedidos, modos({{640, 480}, {800, 600}}));
    EXPECT_TRUE(PLAT_guionAgotado());

    const Foto* caja = conCaja();
    ASSERT_NE(caja, nullptr) << "the failure box was never on the screen";
    for (int x = CAJA_X; x <= CAJA_X2; ++x)
        ASSERT_EQ(caja->en(x, CAJA_Y2), indice(GRIS_OSCURO)) << "bottom edge at x = " << x;
    EXPECT_EQ(caja->en(245, CAJA_Y2 + 1), indice(GRIS_CARA)) << "row 5's face under the box";
    EXPECT_EQ(caja->en(VALE_X - 40, CAJA_Y2 - 34), indice(BLANCO)) << "\"Vale\" top-left";
    // Three lines of text: the third, "x 8 bpp", starts on row 250.
    bool terceraLinea = false;
    for (int y = 250; y < 266; ++y)
        for (int x = CAJA_X + 8; x < CAJA_X + 8 + 7 * 8; ++x)
            terceraLinea |= caja->en(x, y) == indice(NEGRO);
    EXPECT_TRUE(terceraLinea);

    // Closed, the box gives back the row it covered, still pressed.
    const Foto& despues = pedidos[1].pantalla;
    EXPECT_EQ(despues.en(BOTON_X1, filaY(2)), indice(NEGRO));
    EXPECT_EQ(despues.en(CAJA_X, CAJA_Y), esperas.front().en(CAJA_X, CAJA_Y)) << "box gone";
}

TEST_F(Resolucion, LostScreenComesBackAt640x480WithTheDialogBeforeTheBox) {
    respuestas = {Respuesta::PIERDE_PANTALLA, Respuesta::ACEPTA, Respuesta::ACEPTA};
    PLAT_guionClic(300, filaY(4) + 5);
    PLAT_guionClic(VALE_X, CAJA_Y2 - 10);  // the same box: closes it
    PLAT_guionClic(300, filaY(2) + 5);
    elige();
    ASSERT_EQ(pedidos, modos({{1024, 768}, {640, 480}, {640, 480}}));
    EXPECT_TRUE(PLAT_guionAgotado());
    ASSERT_NE(conCaja(), nullptr);

    const Foto& redibujado = pedidos[2].pantalla;
    EXPECT_EQ(redibujado.en(160, 140), indice(GRIS_OSCURO)) << "window drawn again";
    EXPECT_EQ(redibujado.en(BOTON_X1, filaY(4)), indice(NEGRO)) << "chosen row still pressed";
    EXPECT_EQ(redibujado.en(BOTON_X1, filaY(3)), indice(BLANCO)) << "other rows raised";
    PALETTE ahora;
    get_palette(ahora);
    EXPECT_EQ(std::memcmp(ahora, paletaInicial, sizeof ahora), 0);
}

// Sends what GUI_error prints on standard output to the death test's stderr.
void salidaAError() {
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

using ResolucionDeathTest = Resolucion;

TEST_F(ResolucionDeathTest, NoScreenAndNo640x480IsAFatalError) {
    respuestas = {Respuesta::PIERDE_PANTALLA, Respuesta::RECHAZA};
    PLAT_guionClic(300, filaY(5) + 5);
    EXPECT_EXIT(
        {
            salidaAError();
            elige();
        },
        ::testing::ExitedWithCode(SALIDA_ERROR),
        "\nOcurrió un error: No se pudo volver al modo 640 x 480 x 8 bpp");
}

}  // namespace
