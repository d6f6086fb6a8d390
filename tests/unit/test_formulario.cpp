// The coordinate entry form, driven with scripted clicks and keys.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exercises/formulario.h"
#include "shell/principal.h"
#include "sin_pantalla.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

namespace {

constexpr int CX = 320, CY = 240;  // centre of the 640 x 480 stand-in screen

std::string mostrado(float v) {
    char texto[80];
    textoValor(v, texto, sizeof texto);
    return std::string(texto).substr(0, 9);
}

TEST(ValorDelFormulario, ConversionYTextoMostrado) {
    struct Caso {
        const char* tecleado;
        const char* mostrado;
    } casos[] = {
        {"", "0.00000"},
        {"abc", "0.00000"},
        {"-0", "0"},  // zero has no sign
        {"1e3", "1000.0000"},
        {"  7abc", "7.00000"},
        {"123456789", "123456792"},  // the nearest 32-bit float
        {"1234.5", "1234.5000"},
        {"-2.5", "-2.50000"},
        {"1e30", "1e30"},  // its "%3.5f" cut, 100000001, would read back as 1e8
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.tecleado + "\"");
        EXPECT_EQ(mostrado(valorDeTexto(c.tecleado)), c.mostrado) << '"' << c.tecleado << '"';
    }
    EXPECT_EQ(valorDeTexto("0.1"), valorDeTexto("0.100000001"));  // same float
}

// Texts that read back as the very float the box holds: "%3.5f" cut to nine
// cells where it does, else the shortest text that does.
TEST(ValorDelFormulario, ElTextoMostradoSeLeeComoElValor) {
    struct Caso {
        float valor;
        const char* mostrado;
    } casos[] = {
        {0.0f, "0.00000"},
        {-0.0f, "0"},
        {1e-38f, "1e-38"},
        {-1e-38f, "-1e-38"},
        {1e-45f, "1e-45"},  // the smallest float, subnormal
        {-3.4e38f, "-3.4e38"},
        {1e30f, "1e30"},
        {0.1f, "0.10000"},
        {-2.5f, "-2.50000"},
        {1234.5f, "1234.5000"},
        {123456792.0f, "123456792"},
        {-12345678.0f, "-12345678"},
        {99999.99f, "99999.992"},  // 99999.9921875
        {1234567.9f, "1234567.9"},  // "%3.5f" cut would read back as 1234567.75
        {100000000.0f, "100000000"},
        {1e9f, "1e9"},
        {-1e8f, "-1e8"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mostrado);
        char texto[80];
        textoValor(c.valor, texto, sizeof texto);
        EXPECT_STREQ(texto, c.mostrado);
        EXPECT_EQ(std::strtof(texto, nullptr), c.valor);  // the C library's reading, not the form's
        EXPECT_EQ(valorDeTexto(texto), c.valor);
    }
}

// Texts that read back as another float: "%3.5f" cut to nine cells while the
// value it reads back as writes the same "%3.5f" (five decimals say enough of
// it), and where no text of nine characters reads back as the float, the one
// that reads back nearest.
TEST(ValorDelFormulario, SinTextoExactoCincoDecimalesOElMasCercano) {
    struct Caso {
        float valor;
        const char* mostrado;
    } casos[] = {
        {78.947365f, "78.94736"},  // an end the clipper computed
        {0.12345679f, "0.12346"},
        {0.000123f, "0.00012"},
        {-0.00001f, "-0.00001"},
        {2147483648.0f, "2.14748e9"},
        {3.4028235e38f, "3.4028e38"},  // the largest float: "3.403e38" would read back as an infinity
        {-123456792.0f, "-1.2346e8"},
        {-0.12345679e-5f, "-1.235e-6"},
    };
    for (const Caso& c : casos) EXPECT_EQ(mostrado(c.valor), c.mostrado);
}

// Only blanks, a sign, digits, a point (or a comma in its place) with decimals and an
// exponent make a number: no infinities, no NaN, no hexadecimal.
TEST(ValorDelFormulario, SoloNumerosDecimales) {
    struct Caso {
        const char* tecleado;
        float valor;
    } casos[] = {
        {"inf", 0.0f},       {"-INF", 0.0f},      {"infinity", 0.0f},  {"nan", 0.0f},
        {"NAN(1)", 0.0f},    {"-nan", 0.0f},      {"0x10", 0.0f},      {"0x1p3", 0.0f},
        {"-0X1A", -0.0f},    {"12,5", 12.5f},     {"-12,5", -12.5f},   {",5", 0.5f},
        {"1,5e2", 150.0f},   {"1,2,3", 1.2f},     {"1.5,3", 1.5f},     {"1,5.3", 1.5f},
        {",", 0.0f},         {".", 0.0f},         {"-", 0.0f},         {"+.e5", 0.0f},
        {".5", 0.5f},        {"5.", 5.0f},        {"+3", 3.0f},        {" \t-3", -3.0f},
        {"1e", 1.0f},        {"1e+", 1.0f},       {"2E-1x", 0.2f},     {"2e+2", 200.0f},
        {"7e1e1", 70.0f},    {"1 2", 1.0f},       {"- 1", 0.0f},       {"0.1", 0.1f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.tecleado + "\"");
        const float v = valorDeTexto(c.tecleado);
        EXPECT_EQ(v, c.valor) << '"' << c.tecleado << '"';
        EXPECT_EQ(std::signbit(v), std::signbit(c.valor)) << '"' << c.tecleado << '"';
    }
    EXPECT_EQ(mostrado(valorDeTexto("12,5")), "12.50000");
}

struct Valores {
    Ventana v{0, 0, 0, 0};
    Segmento s{0, 0, 0, 0};
};

// The form opened over a private window and segment, which then hold what it gave
// back; returns the action chosen.
int abre(const DisenoFormulario& d, Valores& v) {
    const RespuestaFormulario r = abreFormulario(d, valoresDe(v.v, v.s), &prueba::fuenteBloques(), screen);
    v.v = ventanaDe(r.valores);
    v.s = segmentoDe(r.valores);
    return r.accion;
}

void teclea(const char* texto) {
    for (const char* p = texto; *p; ++p) PLAT_guionTecla(static_cast<unsigned char>(*p));
    PLAT_guionTecla(13);
}

// The refusal box at (cx - 100, cy - 50), w = 200, two lines: "Vale" at rows
// y + 64 .. y + 88, counting from y + 68.
void pulsaVale() { PLAT_guionClic(CX, CY - 50 + 80); }

using Formulario = prueba::SinPantalla;

TEST_F(Formulario, EditaUnValorYAceptaDevuelveLaAccion) {
    Valores v;
    const DisenoFormulario d = disenoRecorte();
    PLAT_guionClic(CX - 54, CY - 58);  // row 1, X
    teclea("5");
    PLAT_guionClic(CX + 54, CY + 66);  // row 4, Y, its bottom row
    teclea("-12.25");
    PLAT_guionClic(CX, CY + 110);  // "Aceptar", bottom row
    EXPECT_EQ(abre(d, v), 0);
    EXPECT_EQ(v.v.xMin, 5.0f);
    EXPECT_EQ(v.s.y2, -12.25f);
    EXPECT_TRUE(PLAT_guionAgotado());
}

TEST_F(Formulario, EsquinaIgualASuParejaSeRechazaHastaQueDifiera) {
    Valores v;
    v.v.xMax = 7;
    const DisenoFormulario d = disenoRecorte();
    PLAT_guionClic(CX - 54, CY - 48);  // row 1, X
    teclea("7");                       // equal to "Esquina 2 " X: refused
    pulsaVale();
    teclea("0007");  // still 7
    pulsaVale();
    teclea("8");
    PLAT_guionClic(CX, CY + 100);
    EXPECT_EQ(abre(d, v), 0);
    EXPECT_EQ(v.v.xMin, 8.0f);
    EXPECT_TRUE(PLAT_guionAgotado());
}

TEST_F(Formulario, SegmentoAceptaCualquierValor) {
    Valores v;
    const DisenoFormulario d = disenoRecorte();
    PLAT_guionClic(CX - 50, CY + 30);  // row 3, X: 0 like its partner end, no box
    teclea("");
    PLAT_guionClic(CX, CY + 95);
    EXPECT_EQ(abre(d, v), 0);
    EXPECT_TRUE(PLAT_guionAgotado());
}

TEST_F(Formulario, ClicsFueraDeLosBotonesNoHacenNada) {
    Valores v;
    const DisenoFormulario d = disenoRecorte();
    const int nada[][2] = {
        {CX - 54, CY - 37},  // gap between rows 1 and 2
        {CX - 54, CY + 45},  // gap between rows 3 and 4
        {CX - 65, CY - 50},  // left of the X button
        {CX, CY - 50},       // the value box
        {CX + 33, CY + 100}, // right of "Aceptar"
        {CX, CY + 111},      // below it
        {20, 470},           // outside the window (a menu button)
    };
    for (auto& p : nada) PLAT_guionClic(p[0], p[1]);
    PLAT_guionClic(CX - 32, CY + 90, 2);  // "Aceptar" corner, right button
    EXPECT_EQ(abre(d, v), 0);
    EXPECT_EQ(v.v.xMin, 0.0f);
}

TEST_F(Formulario, PintaLaParteFijaYLasCajas) {
    Valores v;
    const DisenoFormulario d = disenoRecorte();
    PLAT_guionClic(CX, CY + 100);
    abre(d, v);
    using prueba::indice;
    EXPECT_EQ(getpixel(screen, CX - 152, CY - 91), indice(GRIS_MEDIO));  // group frame
    EXPECT_EQ(getpixel(screen, CX + 151, CY + 74), indice(GRIS_MEDIO));
    EXPECT_EQ(getpixel(screen, CX, CY - 9), indice(GRIS_MEDIO));  // divider
    EXPECT_EQ(getpixel(screen, CX - 39, CY - 58), indice(NEGRO));  // value box border
    EXPECT_EQ(getpixel(screen, CX + 144, CY + 46 + 19), indice(NEGRO));
    EXPECT_EQ(getpixel(screen, CX + 140, CY - 58 + 10), indice(GRIS_CARA));  // box fill
    EXPECT_EQ(getpixel(screen, CX - 38 + 2, CY - 58 + 2 + 2), indice(NEGRO));  // value text
    EXPECT_EQ(getpixel(screen, CX - 144 + 2, CY - 58 + 2 + 2), indice(NEGRO));  // row label
    EXPECT_EQ(getpixel(screen, CX - 32, CY + 90), indice(NEGRO));  // "Aceptar" pressed
}

// An action the case does not allow is greyed and takes no click; the one left
// answers as ever.
TEST_F(Formulario, UnaAccionInactivaNoSeElige) {
    for (int inactiva : {0, 1}) {
        Valores v;
        DisenoFormulario d = disenoVision();
        d.inactiva = inactiva;
        d.porQueInactiva = "por esto";
        const int y[2] = {CY + 24, CY + 52};  // "Sin Deformación", "Con Deformación"
        PLAT_guionClic(CX, y[inactiva]);
        PLAT_guionClic(CX, y[1 - inactiva]);
        EXPECT_EQ(abre(d, v), 1 - inactiva);
        EXPECT_TRUE(PLAT_guionAgotado());
        // The stipple: face grey on every other pixel of the greyed button, its
        // label's ink among them; the other button keeps its label whole.
        using prueba::indice;
        int tinta[2] = {0, 0};
        for (int b = 0; b < 2; ++b)
            for (int yy = CY + 16 + 28 * b; yy <= CY + 32 + 28 * b; ++yy)
                for (int xx = CX - 60; xx <= CX + 60; ++xx)
                    if ((xx + yy) % 2 == 1 && getpixel(screen, xx, yy) == indice(NEGRO)) ++tinta[b];
        EXPECT_EQ(tinta[inactiva], 0);
        EXPECT_GT(tinta[1 - inactiva], 0);
    }
}

}  // namespace
