// The step mode: the clipper's trace against hand-worked cases, the mapping's
// numbers, the status line's texts and its place in the bottom bar of every mode,
// and the result displays walked one click per step to the same final picture.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "exercises/pasos.h"
#include "geometry/geo.h"
#include "canvas/lienzo.h"
#include "shell/principal.h"
#include "sin_pantalla.h"

using prueba::indice;

namespace {

constexpr Ventana VENTANA{100.0f, 50.0f, 300.0f, 200.0f};
constexpr int LARGO = 160;

std::string textoRecorte(const TrazaRecorte& t, int i) {
    char b[LARGO];
    textoPasoRecorte(t, i, b, LARGO);
    return b;
}
std::string textoVision(const TrazaVision& t, int i) {
    char b[LARGO];
    textoPasoVision(t, i, b, LARGO);
    return b;
}

// ------------------------------------------------------------------ the clipper's trace

struct PasoEsperado {
    int c1, c2, borde, extremo;
    float x, y;
};
struct CasoTraza {
    const char* nombre;
    Segmento s;
    FinRecorte fin;
    std::vector<PasoEsperado> pasos;
    std::vector<std::string> textos;
};

// Worked by hand against the window (100, 50)-(300, 200).
TEST(TrazaRecorte, CasosConocidosConSusCodigosYBordesEnOrden) {
    const CasoTraza casos[] = {
        // From left of the window to above it, beside the top-left corner: the cut
        // with the left edge lies above the window too.
        {"junto a una esquina",
         {0, 60, 110, 0},
         FinRecorte::rechazado,
         {{IZQUIERDA, ARRIBA, IZQUIERDA, 1, 100, 60 - 6000 / 110.0f}, {ARRIBA, ARRIBA, 0, 0, 0, 0}},
         {"1: 1000 0010 izq. E1=(100.00000,5.45455)", "2: 0010 0010 rechazado, bit 2 (arriba)"}},
        {"cruza dos bordes",
         {0, 100, 400, 150},
         FinRecorte::aceptado,
         {{IZQUIERDA, DERECHA, IZQUIERDA, 1, 100, 112.5f},
          {0, DERECHA, DERECHA, 2, 300, 137.5f},
          {0, 0, 0, 0, 0, 0}},
         {"1: 1000 0100 izq. E1=(100.00000,112.50000)", "2: 0000 0100 der. E2=(300.00000,137.50000)",
          "3: 0000 0000 aceptado"}},
        {"vertical, ambos bordes horizontales",
         {200, 0, 200, 300},
         FinRecorte::aceptado,
         {{ARRIBA, ABAJO, ARRIBA, 1, 200, 50}, {0, ABAJO, ABAJO, 2, 200, 200}, {0, 0, 0, 0, 0, 0}},
         {"1: 0010 0001 sup. E1=(200.00000,50.00000)", "2: 0000 0001 inf. E2=(200.00000,200.00000)",
          "3: 0000 0000 aceptado"}},
        {"en una esquina, el borde vertical primero",
         {50, 20, 50, 20},
         FinRecorte::rechazado,
         {{IZQUIERDA | ARRIBA, IZQUIERDA | ARRIBA, 0, 0, 0, 0}},
         {"1: 1010 1010 rechazado, bit 8 (izquierda)"}},
    };
    for (const CasoTraza& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Ventana ventana = VENTANA;
        Segmento s = c.s;
        TrazaRecorte t;
        GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana, &t);
        EXPECT_EQ(t.fin, c.fin);
        EXPECT_EQ(t.n, static_cast<int>(c.pasos.size()));
        if (t.n != static_cast<int>(c.pasos.size())) continue;  // the other rows still run
        for (int i = 0; i < t.n; ++i) {
            const PasoRecorte& p = t.pasos[i];
            const PasoEsperado& e = c.pasos[static_cast<std::size_t>(i)];
            EXPECT_EQ(p.c1, e.c1) << i;
            EXPECT_EQ(p.c2, e.c2) << i;
            EXPECT_EQ(p.borde, e.borde) << i;
            if (!e.borde) continue;
            EXPECT_EQ(p.extremo, e.extremo) << i;
            EXPECT_FLOAT_EQ(p.x, e.x) << i;
            EXPECT_FLOAT_EQ(p.y, e.y) << i;
        }
        for (int i = 0; i < t.n; ++i) EXPECT_EQ(textoRecorte(t, i), c.textos[static_cast<std::size_t>(i)]);
    }
}

TEST(TrazaRecorte, LosRehusadosDicenPorQue) {
    const Ventana ventana = VENTANA;
    const float inf = std::numeric_limits<float>::infinity();
    Segmento s{-inf, 100, inf, 100};
    TrazaRecorte t;
    EXPECT_EQ(GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana, &t), 0);
    EXPECT_EQ(t.fin, FinRecorte::rehusado);
    ASSERT_EQ(t.n, 1);
    EXPECT_EQ(textoRecorte(t, 0), "1: 1000 0100 izq. corte indefinido (NaN)"_437);
    s = {std::numeric_limits<float>::quiet_NaN(), 100, 200, 100};
    EXPECT_EQ(GEO_recortaSegmento(s.x1, s.y1, s.x2, s.y2, ventana, &t), 0);
    EXPECT_EQ(t.n, 0);
    EXPECT_EQ(textoRecorte(t, 0), "Coordenada no válida (NaN): no se recorta."_437);
}

// The trace is what the clipper did: each pass starts from the ends the one before
// left, its codes are those ends' codes, and asking for it changes no result.
TEST(TrazaRecorte, EsElCaminoQueSigueElRecorte) {
    std::mt19937 g(99u);
    std::uniform_real_distribution<float> d(-300.0f, 700.0f);
    for (int i = 0; i < 20000; ++i) {
        const Ventana ventana = GEO_ordenaVentana({d(g), d(g), d(g), d(g)});
        const Segmento orig{d(g), d(g), d(g), d(g)};
        Segmento a = orig, b = orig;
        TrazaRecorte t;
        const int ra = GEO_recortaSegmento(a.x1, a.y1, a.x2, a.y2, ventana);
        const int rb = GEO_recortaSegmento(b.x1, b.y1, b.x2, b.y2, ventana, &t);
        ASSERT_EQ(ra, rb);
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0);
        ASSERT_GE(t.n, 1);
        Segmento actual = orig;
        for (int k = 0; k < t.n; ++k) {
            const PasoRecorte& p = t.pasos[k];
            ASSERT_EQ(std::memcmp(&p.actual, &actual, sizeof actual), 0) << i << " " << k;
            ASSERT_EQ(p.c1, GEO_codigoRegion(actual.x1, actual.y1, ventana));
            ASSERT_EQ(p.c2, GEO_codigoRegion(actual.x2, actual.y2, ventana));
            if (k + 1 < t.n) {
                ASSERT_EQ(p.borde, GEO_primerBit(p.c1 ? p.c1 : p.c2));
                (p.extremo == 1 ? actual.x1 : actual.x2) = p.x;
                (p.extremo == 1 ? actual.y1 : actual.y2) = p.y;
            }
        }
        ASSERT_EQ(t.pasos[t.n - 1].borde, 0);
        ASSERT_EQ(t.fin, ra ? FinRecorte::aceptado : FinRecorte::rechazado);
        if (ra) {
            ASSERT_EQ(std::memcmp(&actual, &a, sizeof a), 0);
        }
    }
}

// ------------------------------------------------------------------ the mapping's numbers

TEST(TrazaVision, FactoresTraslacionYEscaladoDeLaMatriz) {
    const Ventana v{200, 100, 400, 400};
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        SCOPED_TRACE(modo == Deformacion::sin ? "sin deformacion" : "con deformacion");
        TrazaVision t;
        const Matriz con = GEO_matrizVision(10, 10, 110, 60, v, modo, &t);
        const Matriz sin = GEO_matrizVision(10, 10, 110, 60, v, modo);
        EXPECT_EQ(std::memcmp(&con, &sin, sizeof con), 0);
        EXPECT_EQ(t.sx, 2.0f);
        EXPECT_EQ(t.sy, 6.0f);
        EXPECT_EQ(t.usadoX, 2.0f);
        EXPECT_EQ(t.usadoY, modo == Deformacion::sin ? 2.0f : 6.0f);
        EXPECT_EQ(textoVision(t, 0), "Límites (10.00000,10.00000)-(110.00000,60.00000)"_437);
        EXPECT_EQ(textoVision(t, 1), modo == Deformacion::sin
                                         ? "sx=2.00000 sy=6.00000 sin deformación: 2.00000"_437
                                         : "sx=2.00000 sy=6.00000 con deformación: los dos"_437);
        EXPECT_EQ(textoVision(t, 2), "Traslación tx=190.00000 ty=90.00000"_437);
        EXPECT_EQ(textoVision(t, 3), modo == Deformacion::sin
                                         ? "Escalado 2.00000 x 2.00000 sobre (200.00000,100.00000)"_437
                                         : "Escalado 2.00000 x 6.00000 sobre (200.00000,100.00000)"_437);
    }
}

// ------------------------------------------------------------------ the status line

struct Modo {
    int w, h, caben;  // the room between "Salir" and "Autores", in characters
    friend void PrintTo(const Modo& m, std::ostream* os) {
        *os << m.w << " x " << m.h << ", " << m.caben << " characters";
    }
};
class LineaEstado : public prueba::SinPantalla, public ::testing::WithParamInterface<Modo> {};
using LineaEstadoPrograma = prueba::SinPantalla;

// In every mode the line fills x 212 to W-76 of the bar (y H-32 to H-12) in face
// grey, its text starts at x 216 and stops at the last whole character that fits,
// and nothing around it, "Autores" least of all, is touched.
TEST_P(LineaEstado, TextoCortadoASuSitio) {
    const Modo m = GetParam();
    prueba::iniciaSinPantalla(m.w, m.h);
    prueba::usaPaletaTrabajo();
    vista.fuente = prueba::fuenteBloques();
    clear_to_color(screen, prueba::FONDO);
    const std::string largo(200, 'A');
    dibujaLineaEstado(&vista.fuente, largo.c_str(), screen);
    const int cara = indice(GRIS_CARA), negro = indice(NEGRO);
    const int x1 = 212, x2 = m.w - 76, y1 = m.h - 32, y2 = m.h - 12;
    const int finTexto = 216 + 8 * m.caben - 1;
    int mal = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const bool enLinea = x >= x1 && x <= x2 && y >= y1 && y <= y2;
            const bool tinta = x >= 216 && x <= finTexto && y >= m.h - 30 && y <= m.h - 15;
            const int esperado = !enLinea ? prueba::FONDO : (tinta ? negro : cara);
            if (getpixel(screen, x, y) != esperado && ++mal < 5)
                ADD_FAILURE() << m.w << "x" << m.h << ": (" << x << ", " << y << ")";
        }
    EXPECT_EQ(mal, 0);
    EXPECT_LT(finTexto, m.w - 72) << "el texto llega a \"Autores\"";
    vista.fuente = Fuente{};
}

INSTANTIATE_TEST_SUITE_P(CuatroModos, LineaEstado,
                         ::testing::Values(Modo{640, 480, 43}, Modo{800, 600, 63}, Modo{1024, 768, 91},
                                           Modo{1280, 1024, 123}),
                         [](const auto& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

// With the program's own font the glyphs are those of any other text; a new text
// wipes the old one.
TEST_F(LineaEstadoPrograma, ConLaFuenteDelPrograma) {
    prueba::iniciaSinPantalla(640, 480);
    prueba::usaPaletaTrabajo();
    vista.fuente = prueba::fuentePrograma();
    BITMAP* esperado = create_bitmap(640, 480);
    clear_to_color(screen, 0);
    clear_to_color(esperado, 0);
    dibujaLineaEstado(&vista.fuente, "Texto largo que no debe quedar"_437, screen);
    dibujaLineaEstado(&vista.fuente, "1: 1000 0100 izq. E1=(100.00000,112.50000)"_437, screen);
    rectfill(esperado, 212, 448, 564, 468, indice(GRIS_CARA));
    GUI_texto(216, 450, indice(NEGRO), &vista.fuente, "1: 1000 0100 izq. E1=(100.00000,112.50000)"_437, esperado);
    int distintos = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) distintos += getpixel(screen, x, y) != getpixel(esperado, x, y);
    EXPECT_EQ(distintos, 0);
    destroy_bitmap(esperado);
    vista.fuente = Fuente{};
}

// ------------------------------------------------------------------ the displays walked

class PasosEnPantalla : public prueba::ConLienzo {
   protected:
    PasosEnPantalla() : ConLienzo(0, 0) {}
    // n clicks; the last press stays down, as the display returns on a press.
    void clics(int n) {
        PLAT_guionActiva(true);
        for (int i = 0; i < n - 1; ++i) PLAT_guionClic(320, 240);
        PLAT_guionRaton(320, 240, 1);
    }
    std::vector<unsigned char> copiaLienzo() const {
        std::vector<unsigned char> v;
        for (int y = 0; y < TAMANO_LIENZO; ++y) v.insert(v.end(), vista.lienzo->line[y], vista.lienzo->line[y] + TAMANO_LIENZO);
        return v;
    }
    bool blancoEn(int x, int y) const { return getpixel(screen, 40 + x, 40 + y) == indice(BLANCO); }
};

// One click for the first picture and one per pass; the canvas then holds exactly
// the picture of a run without steps, and the segment the same values.
TEST_F(PasosEnPantalla, RecorteUnClicPorPasoYElMismoResultado) {
    const Segmento casos[] = {{0, 100, 400, 150}, {0, 60, 110, 0}, {150, 100, 250, 150}};
    for (const Segmento& entrada : casos) {
        SCOPED_TRACE(entrada.x1);
        Ventana ventana = VENTANA;
        Segmento normal = entrada;
        clics(1);
        muestraRecorte(normal, ventana);
        EXPECT_TRUE(PLAT_guionAgotado());
        const std::vector<unsigned char> final = copiaLienzo();

        ventana = VENTANA;
        Segmento s = entrada, copia = entrada;
        TrazaRecorte t;
        GEO_recortaSegmento(copia.x1, copia.y1, copia.x2, copia.y2, ventana, &t);
        clics(1 + t.n);
        muestraRecorte(s, ventana, muestraPasosRecorte);
        EXPECT_TRUE(PLAT_guionAgotado()) << "cada paso espera su clic";
        EXPECT_EQ(std::memcmp(&s, &normal, sizeof s), 0);
        EXPECT_TRUE(copiaLienzo() == final) << "el dibujo final no es el de siempre";
        // The view still shows the last pass, its ends marked.
        const Segmento& ultimo = t.pasos[t.n - 1].actual;
        EXPECT_TRUE(blancoEn(static_cast<int>(ultimo.x1) - 2, static_cast<int>(ultimo.y1)));
        EXPECT_TRUE(blancoEn(static_cast<int>(ultimo.x2) + 2, static_cast<int>(ultimo.y2)));
    }
}

TEST_F(PasosEnPantalla, VisionUnClicPorLineaYElMismoResultado) {
    Dibujo d{};
    d.n = 3;
    d.x[0] = 10, d.y[0] = 10, d.x[1] = 110, d.y[1] = 60, d.x[2] = 110, d.y[2] = 10;
    const Limites l{10, 10, 110, 60};
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        SCOPED_TRACE(modo == Deformacion::sin ? "sin deformacion" : "con deformacion");
        Ventana ventana = {200, 100, 400, 400};
        Dibujo normal = d;
        clics(1);
        muestraVision(normal, l, ventana, modo);
        const std::vector<unsigned char> final = copiaLienzo();

        ventana = {200, 100, 400, 400};
        Dibujo pasos = d;
        clics(1 + LINEAS_VISION);
        muestraVision(pasos, l, ventana, modo, muestraPasosVision);
        EXPECT_TRUE(PLAT_guionAgotado());
        EXPECT_EQ(std::memcmp(&pasos, &normal, sizeof pasos), 0);
        EXPECT_TRUE(copiaLienzo() == final);
    }
}

}  // namespace
