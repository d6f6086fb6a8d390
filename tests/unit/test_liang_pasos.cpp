// Liang-Barsky as a lesson: every line of a worked case's steps and the lines of
// its listing, each step's canvas (the lit stretch, the points P(r), the number
// line of t) and the canvas under a question, the step screens and the comparison
// screen drawn whole at 640 x 480 and 1280 x 1024 in both languages, and the
// practice's questions graded against the exact key.
#include <allegro.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "exercises/ejercicio.h"
#include "exercises/liang.h"
#include "exercises/recorte.h"
#include "gui/panel.h"
#include "gui/traduce.h"
#include "sin_pantalla.h"

using prueba::indice;

namespace {

constexpr Ventana VENTANA{100.0f, 50.0f, 300.0f, 200.0f};
using Lineas = std::vector<std::string>;

TrazaLiangBarsky traza(Segmento s) {
    TrazaLiangBarsky t;
    GEO_recortaLiangBarsky(s.x1, s.y1, s.x2, s.y2, VENTANA, &t);
    return t;
}

Lineas lineas(const TextoPaso& t) {
    Lineas r{t.titulo};
    for (int i = 0; i < t.n; ++i) r.emplace_back(t.parrafos[i]);
    return r;
}

// ------------------------------------------------------------------ texts and listing

// (50, 100)-(350, 150): in by the left edge at t = 1/6, out by the right at 5/6;
// the top and bottom edges leave the interval as it is.
TEST(PasosLiangBarsky, CadaLineaDeUnCasoTrabajado) {
    const Segmento e{50, 100, 350, 150};
    const TrazaLiangBarsky t = traza(e);
    const std::vector<Lineas> esperadas = {
        {"Antes del recorte", "Como se ha introducido: el segmento en rojo, la ventana en verde."_437,
         "Liang-Barsky recorre el segmento como P(t) = E1 + t · (E2 - E1): t = 0 en E1, t = 1 en E2. Busca el tramo de t que queda dentro de la ventana."_437,
         "E1 = (50.00000, 100.00000), E2 = (350.00000, 150.00000)"},
        {"Paso 1 de 7", "Dirección: dx = x2 - x1 = 350 - 50 = 300.00000; dy = y2 - y1 = 150 - 100 = 50.00000."_437,
         "El intervalo empieza entero: [t-entrada, t-salida] = [0, 1], en la recta de t junto a la ventana."_437,
         "Cada borde da p y q, y r = q / p, el t en que la recta lo cruza."_437,
         "p < 0: por ahí entra, y r puede subir t-entrada; p > 0: por ahí sale, y r puede bajar t-salida; p = 0: es paralelo, y si q < 0 queda fuera entero."_437},
        // 1/6 and 5/6 rounded once to float, with the digits that tell them apart.
        {"Paso 2 de 7", "Borde x = xMin = 100 (izquierda): p = -dx = -300; q = x1 - xMin = 50 - 100 = -50.",
         "r = q / p = -50 / -300 = 0.16666667; P(r) = (100.00000, 108.333336).",
         "p < 0: el segmento entra por este borde. r = 0.16666667 > t-entrada = 0: t-entrada sube a 0.16666667.",
         "Intervalo: [t-entrada, t-salida] = [0.16666667, 1.00000]."},
        {"Paso 3 de 7", "Borde x = xMax = 300 (derecha): p = dx = 300; q = xMax - x1 = 300 - 50 = 250.",
         "r = q / p = 250 / 300 = 0.8333333; P(r) = (300.00000, 141.66667).",
         "p > 0: el segmento sale por este borde. r = 0.8333333 < t-salida = 1: t-salida baja a 0.8333333.",
         "Intervalo: [t-entrada, t-salida] = [0.16666667, 0.8333333]."},
        {"Paso 4 de 7", "Borde y = yMin = 50 (arriba): p = -dy = -50; q = y1 - yMin = 100 - 50 = 50.",
         "r = q / p = 50 / -50 = -1.00000; P(r) = (-250.00000, 50.00000).",
         "p < 0: el segmento entra por este borde, pero r = -1 ≤ t-entrada = 0.16666667: no cambia nada."_437,
         "Intervalo: [t-entrada, t-salida] = [0.16666667, 0.8333333]."},
        {"Paso 5 de 7", "Borde y = yMax = 200 (abajo): p = dy = 50; q = yMax - y1 = 200 - 100 = 100.",
         "r = q / p = 100 / 50 = 2.00000; P(r) = (650.00000, 200.00000).",
         "p > 0: el segmento sale por este borde, pero r = 2 ≥ t-salida = 0.8333333: no cambia nada."_437,
         "Intervalo: [t-entrada, t-salida] = [0.16666667, 0.8333333]."},
        {"Paso 6 de 7",
         "t-entrada = 0.16666667 ≤ t-salida = 0.8333333: queda un tramo dentro de la ventana; se acepta."_437},
        {"Paso 7 de 7", "E1 = P(t-entrada) = (100.00000, 108.333336).", "E2 = P(t-salida) = (300.00000, 141.66667).",
         "Se acepta el segmento de (100.00000, 108.333336) a (300.00000, 141.66667).", "Cortes calculados: 2."},
    };
    ASSERT_EQ(pasosLiangBarsky(t), static_cast<int>(esperadas.size()));
    for (int k = 0; k < pasosLiangBarsky(t); ++k)
        EXPECT_EQ(lineas(textoPasoLiangBarsky(e, t, k)), esperadas[static_cast<std::size_t>(k)]) << "paso " << k;
}

TEST(PasosLiangBarsky, UnRechazoEnSeguidaTerminaEnSuBordeYSinNumerosNoHayBordes) {
    const Segmento paralelo{50, 60, 50, 190};
    const TrazaLiangBarsky t = traza(paralelo);
    ASSERT_EQ(pasosLiangBarsky(t), 3);
    EXPECT_EQ(lineas(textoPasoLiangBarsky(paralelo, t, 2)),
              (Lineas{"Paso 2 de 2", "Borde x = xMin = 100 (izquierda): p = -dx = 0; q = x1 - xMin = 50 - 100 = -50.",
                      "p = 0 y q < 0: el segmento es paralelo a este borde y queda entero fuera, por ese lado. Se rechaza en seguida."}));
    const Segmento infinito{-INFINITY, 60, 150, 100};
    const TrazaLiangBarsky i = traza(infinito);
    ASSERT_EQ(pasosLiangBarsky(i), 2);
    EXPECT_EQ(lineas(textoPasoLiangBarsky(infinito, i, 1)),
              (Lineas{"Paso 1 de 1", "Una coordenada no es un número finito (infinito o NaN): no se recorta."_437}));
}

// The panels keep a word whole up to 19 characters: no word of any step, of the
// comparison or of a question is longer, values at the floats' ends included.
TEST(PasosLiangBarsky, NingunaPalabraSeCorta) {
    const auto larga = [](const char* t) {
        std::string w;
        for (const char* c = t;; ++c) {
            if (*c != ' ' && *c != 0) {
                w += *c;
                continue;
            }
            if (w.size() > 19) return w;
            w.clear();
            if (*c == 0) return std::string();
        }
    };
    const float M = 3.4e38f;
    for (const Segmento e : {Segmento{50, 100, 350, 150}, Segmento{-M, 100.1f, M, 150.3f}, Segmento{-M, -M, M, M},
                             Segmento{0, 0, 110, -60}, Segmento{100.25f, 1e-30f, 299.75f, 3e9f}}) {
        const TrazaLiangBarsky t = traza(e);
        std::vector<std::string> textos;
        for (int k = 0; k < pasosLiangBarsky(t); ++k) {
            const TextoPaso p = textoPasoLiangBarsky(e, t, k);
            for (int i = 0; i < p.n; ++i) textos.emplace_back(p.parrafos[i]);
        }
        const TextoPaso c = textoComparacionLiang(t);
        for (int i = 0; i < c.n; ++i) textos.emplace_back(c.parrafos[i]);
        const Practica p = practicaLiangBarsky(e, t);
        for (int i = 0; i < p.n; ++i) textos.insert(textos.end(), {p.preguntas[i].enunciado, p.preguntas[i].razon});
        for (const std::string& x : textos) EXPECT_EQ(larga(x.c_str()), "") << x;
    }
}

// dx of ends 3.4e38 apart is beyond the floats: the panel writes its value, not an
// infinity; its ratios are no answer one could type, and are not asked for.
TEST(PasosLiangBarsky, MasAllaDeLosFloatsSuValorYNoInfinito) {
    const float M = 3.4e38f;
    const Segmento e{-M, 100, M, 150};
    const TrazaLiangBarsky t = traza(e);
    EXPECT_EQ(std::string(textoPasoLiangBarsky(e, t, 1).parrafos[0]),
              "Dirección: dx = x2 - x1 = 3.4e+38 - -3.4e+38 = 6.80000e+38; dy = y2 - y1 = 150 - 100 = 50.00000."_437);
}

// The steps light: the direction and the interval's start; per edge the loop down
// to the test its p's sign makes (the parallel test for p = 0); the final test;
// the ends.
TEST(PasosLiangBarsky, CadaPasoEnciendeSusLineasDelListado) {
    struct Caso {
        Segmento s;
        std::vector<LineasPaso> pasos;
    } casos[] = {
        {{50, 100, 350, 150}, {{-1, -1, -1}, {0, 1, 0}, {2, 5, 5}, {2, 6, 6}, {2, 5, 5}, {2, 6, 6}, {7, 7, 7}, {8, 8, 8}}},
        {{50, 60, 50, 190}, {{-1, -1, -1}, {0, 1, 0}, {2, 3, 3}}},
        {{0, 0, 110, -60}, {{-1, -1, -1}, {0, 1, 0}, {2, 5, 5}, {2, 6, 6}, {2, 6, 6}, {2, 5, 5}, {7, 7, 7}}},
    };
    for (const Caso& c : casos) {
        const TrazaLiangBarsky t = traza(c.s);
        ASSERT_EQ(pasosLiangBarsky(t), static_cast<int>(c.pasos.size()));
        for (int k = 0; k < pasosLiangBarsky(t); ++k) {
            const LineasPaso l = lineasPasoLiangBarsky(t, k), e = c.pasos[static_cast<std::size_t>(k)];
            EXPECT_EQ(l.desde, e.desde) << k;
            EXPECT_EQ(l.hasta, e.hasta) << k;
            EXPECT_EQ(l.clave, e.clave) << k;
        }
    }
    EXPECT_EQ(listadoLiangBarsky().n, 9);
}

// The view of the steps holds the window, the segment and the number line of t,
// over the window or under it, so that the panel leaves the line in sight.
TEST(EncuadreLiang, TieneLaRectaDeT) {
    for (const Ventana v : {Ventana{100, 100, 300, 200}, Ventana{100, 10, 300, 200}}) {
        const Segmento s{0, 100, 400, 150};
        Segmento r = s;
        TrazaLiangBarsky t;
        GEO_recortaLiangBarsky(r.x1, r.y1, r.x2, r.y2, v, &t);
        const PasosDeLiang caso{s, t};
        const EncuadrePasos e = EJERCICIO_LIANG.encuadre(&caso);
        const Recuadro recta = rectaLiangBarsky(v);
        SCOPED_TRACE(v.yMin);
        EXPECT_EQ(e.ventana.y1, v.yMin);
        EXPECT_LE(e.contenido.x1, 0);
        EXPECT_GE(e.contenido.x2, 400);
        EXPECT_LE(e.contenido.y1, recta.y1);
        EXPECT_GE(e.contenido.y2, recta.y2);
        EXPECT_LE(e.contenido.x1, recta.x1);
        EXPECT_GE(e.contenido.x2, recta.x2);
    }
}

// ------------------------------------------------------------------ the canvas

class LienzoLiang : public prueba::ConLienzoDePasos {
   protected:
    void dibuja(const TrazaLiangBarsky& t, int paso, bool pregunta) {
        redibujaLienzo(vista);
        if (pregunta) dibujaPreguntaLiangBarsky(t.entrada, t, paso, &vista.fuente, vista.lienzo);
        else dibujaPasoLiangBarsky(t.entrada, t, paso, &vista.fuente, vista.lienzo);
    }
};

// (50, 100)-(350, 150) against the window (100, 50)-(300, 200), too near the
// canvas's top for the number line over it: the line runs under it, from (100, 232),
// t = 0, to (356, 232), t = 1. A window lower down has it over its top edge.
// Points on the segment: t = 0.1 at (80, 105), 0.5 at (200, 125), 0.9 at (320, 145).
TEST_F(LienzoLiang, ElTramoDelIntervaloSusPuntosYLaRectaDeT) {
    const TrazaLiangBarsky t = traza({50, 100, 350, 150});
    const Recuadro r = rectaLiangBarsky(VENTANA);
    EXPECT_EQ(r.x1, 88);
    EXPECT_EQ(r.x2, 368);
    EXPECT_EQ(r.y1, 232 - 24);
    EXPECT_EQ(r.y2, 232 + 24);
    const Recuadro encima = rectaLiangBarsky({100, 100, 300, 250});
    EXPECT_EQ(encima.y1, 68 - 24);
    EXPECT_EQ(encima.y2, 68 + 24);
    const int rojo = indice(ROJO), apagado = indice(ROJO_APAGADO), blanco = indice(BLANCO);
    const int tinta = indice(TINTA_PASO);
    const int xe = 100 + 256 / 6, xs = 100 + 5 * 256 / 6;  // t-entrada's and t-salida's marks
    struct Caso {
        int paso;
        std::vector<std::array<int, 3>> linea;    // x, y, colour within a pixel of y
        std::vector<std::array<int, 3>> pixeles;  // x, y, colour exactly
    } casos[] = {
        // The direction: the whole of t lit, on the segment and on the line.
        {1, {{80, 105, rojo}, {320, 145, rojo}}, {{101, 232, rojo}, {355, 232, rojo}, {100, 226, blanco}, {356, 238, blanco}}},
        // The left edge: t-entrada at 1/6; P(r) = (100, 108.3) filled.
        {2, {{80, 105, apagado}, {200, 125, rojo}, {320, 145, rojo}},
         {{100, 108, blanco}, {102, 110, blanco}, {xe - 2, 232, tinta}, {xe + 1, 232, rojo}, {xe, 226, blanco}}},
        // The right edge: t-salida at 5/6; P(r) = (300, 141.7) filled, the left one hollow.
        {3, {{80, 105, apagado}, {200, 125, rojo}, {320, 145, apagado}},
         {{300, 141, blanco}, {98, 106, blanco}, {xs - 1, 232, rojo}, {xs + 2, 232, tinta}, {xs, 238, blanco}}},
        // The ends: both filled where they are.
        {7, {{200, 125, rojo}, {320, 145, apagado}}, {{100, 108, blanco}, {300, 141, blanco}, {xe + 1, 232, rojo}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        dibuja(t, c.paso, false);
        for (const auto& p : c.linea) EXPECT_TRUE(cerca(p[0], p[1], p[2])) << p[0] << ", " << p[1];
        for (const auto& p : c.pixeles) EXPECT_EQ(en(p[0], p[1]), p[2]) << p[0] << ", " << p[1];
    }
}

// Rejected: after the top edge t-salida < t-entrada, nothing of the segment is lit
// and the line has no band; an edge that rejects at once lights nothing either.
TEST_F(LienzoLiang, UnIntervaloVacioNoEnciendeNada) {
    const int rojo = indice(ROJO);
    for (const Segmento s : {Segmento{0, 0, 110, -60}, Segmento{50, 60, 50, 190}}) {
        const TrazaLiangBarsky t = traza(s);
        dibuja(t, pasosLiangBarsky(t) - 1, false);
        int rojos = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) rojos += en(x, y) == rojo;
        EXPECT_EQ(rojos, 0);
    }
}

// Under a question every step is drawn as the segment was entered: nothing of the
// interval, the points or the line of t shows what the questions ask.
TEST_F(LienzoLiang, BajoUnaPreguntaSoloElSegmentoComoSeIntrodujo) {
    const TrazaLiangBarsky t = traza({50, 100, 350, 150});
    dibuja(t, 0, false);
    const std::vector<unsigned char> antes = copia();
    for (int k = 0; k < pasosLiangBarsky(t); ++k) {
        dibuja(t, k, true);
        EXPECT_TRUE(copia() == antes) << "paso " << k;
    }
}

// The comparison's canvas: where both found the same end, Cohen-Sutherland's wide
// hollow square round Liang-Barsky's filled one; where they differ (ends 3.4e38
// away on the diagonal), each its own.
TEST_F(LienzoLiang, LaComparacionMarcaLosExtremosDeCadaUno) {
    const int blanco = indice(BLANCO), rojo = indice(ROJO), apagado = indice(ROJO_APAGADO);
    const auto compara = [&](Segmento e) {
        Segmento a = e;
        TrazaRecorte cs;
        GEO_recortaSegmento(a.x1, a.y1, a.x2, a.y2, VENTANA, &cs);
        redibujaLienzo(vista);
        dibujaLienzoComparacion(e, cs, traza(e), vista.lienzo);
    };
    compara({50, 100, 350, 150});
    EXPECT_EQ(en(100, 108), blanco);  // Liang-Barsky's E1, filled
    EXPECT_EQ(en(96, 104), blanco);   // Cohen-Sutherland's, round it
    EXPECT_NE(en(97, 105), blanco);
    EXPECT_EQ(en(304, 145), blanco);
    EXPECT_TRUE(cerca(200, 125, rojo));
    EXPECT_TRUE(cerca(80, 105, apagado));
    const float M = 3.4e38f;
    compara({-M, -M, M, M});
    EXPECT_EQ(en(100, 100), blanco);  // Liang-Barsky: (100, 100)-(200, 200)
    EXPECT_EQ(en(200, 200), blanco);
    EXPECT_EQ(en(146, 46), blanco);   // Cohen-Sutherland: from (150, 50)
    EXPECT_NE(en(96, 96), blanco);
}

// ------------------------------------------------------------------ the screens whole

int sinBlancos(const char* t) {
    int n = 0;
    for (; *t; ++t) n += *t != ' ';
    return n;
}
bool seSolapan(Recuadro a, Recuadro b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }

struct Modo {
    int w, h;
    bool ingles;
    friend void PrintTo(const Modo& m, std::ostream* os) { *os << m.w << " x " << m.h << (m.ingles ? " en" : ""); }
};
class PantallaLiang : public prueba::ConLienzo, public ::testing::WithParamInterface<Modo> {
   protected:
    PantallaLiang() : ConLienzo(0, 0) {}
    void SetUp() override {
        ConLienzo::SetUp();
        prueba::iniciaSinPantalla(GetParam().w, GetParam().h);
        if (GetParam().ingles) {
            ASSERT_TRUE(GUI_cargaCatalogo(PRAC5_CARPETA "/en.mo"));
        }
    }
    void TearDown() override {
        GUI_descargaCatalogo();
        ConLienzo::TearDown();
    }
    // Inside r, the pixels of the block font's ink in its client area.
    static long long tinta(Recuadro r, int color) {
        const Recuadro c = GUI_areaCliente(r);
        long long n = 0;
        for (int y = c.y1 + 1; y < c.y2; ++y)
            for (int x = c.x1 + 1; x < c.x2; ++x) n += getpixel(screen, x, y) == color;
        return n;
    }
};

const Segmento CASOS_PANTALLA[] = {{50, 100, 350, 150}, {50, 60, 50, 190}, {0, 0, 110, -60}, {150, 150, 150, 150}};

// The ink the panel r of text t with listing l holds in its client area, black and
// white: each character of a block font is 128 pixels; the step's listing lines
// white on a black band across the client area. The fold is the one the panel's
// height says.
void tintaEsperada(Recuadro r, const TextoPaso& t, const ListadoPaso& l, long long& negros, long long& blancos) {
    const char* parrafos[MAX_PARRAFOS];
    for (int i = 0; i < t.n; ++i) parrafos[i] = t.parrafos[i];
    Pliegue pliegue = Pliegue::solas;
    for (Pliegue p : {Pliegue::solas, Pliegue::vecinas, Pliegue::entero})
        if (GUI_altoPanel(r.x2 - r.x1, parrafos, t.n, altoListado(l, p)) == r.y2 - r.y1) pliegue = p;
    const Recuadro c = GUI_areaCliente(r);
    negros = blancos = 0;
    for (int i = 0; i < t.n; ++i) negros += 128 * sinBlancos(t.parrafos[i]);
    const LineasPaso vis = lineasVisibles(l, pliegue);
    for (int i = vis.desde; i <= vis.hasta; ++i) {
        const std::string linea = std::to_string(i + 1) + " " + GUI_traduce(l.listado->lineas[i]);
        const int letras = sinBlancos(linea.c_str());
        if (i >= l.actual.desde && i <= l.actual.hasta) {
            blancos += 128 * letras;
            negros += 16LL * (c.x2 - c.x1 - 1) - 128 * letras;
        } else {
            negros += 128 * letras;
        }
    }
}

// Each step's screen: the view shows the step's canvas pixel for pixel wherever the
// panel is not, and the panel holds every character of its text and of its
// listing's lines whole, the step's lines lit.
TEST_P(PantallaLiang, CadaPasoElLienzoEnLaVistaYElPanelEntero) {
    vista.fuente = prueba::fuenteBloques();
    const Recuadro v = areaVista();
    const int negro = indice(NEGRO), blanco = indice(BLANCO);
    const Recuadro n = rectaLiangBarsky(VENTANA);
    const Recuadro ventana{v.x1 + 100, v.y1 + 50, v.x1 + 300, v.y1 + 200};
    const Recuadro contenido{v.x1 + n.x1, v.y1 + 50, v.x1 + n.x2, v.y1 + n.y2};
    for (const Segmento& s : CASOS_PANTALLA) {
        const TrazaLiangBarsky t = traza(s);
        for (int k = 0; k < pasosLiangBarsky(t); ++k) {
            SCOPED_TRACE(std::to_string(s.x1) + " " + std::to_string(s.y1) + ", paso " + std::to_string(k));
            redibujaLienzo(vista);
            dibujaPasoLiangBarsky(s, t, k, &vista.fuente, vista.lienzo);
            clear_to_color(screen, prueba::FONDO);
            muestraVista(vista, screen);
            const TextoPaso texto = textoPasoLiangBarsky(s, t, k);
            const ListadoPaso listado{&listadoLiangBarsky(), lineasPasoLiangBarsky(t, k)};
            const Recuadro r = dibujaPanelPaso(texto, ventana, contenido, &vista.fuente, screen, &listado);
            EXPECT_TRUE(r.x1 >= v.x1 && r.y1 >= v.y1 && r.x2 <= v.x2 && r.y2 <= v.y2) << "fuera de la vista";
            int distintos = 0;
            for (int y = v.y1; y <= v.y2; ++y)
                for (int x = v.x1; x <= v.x2; ++x)
                    if (!dentro(r, x, y)) distintos += getpixel(screen, x, y) != getpixel(vista.lienzo, x - v.x1, y - v.y1);
            EXPECT_EQ(distintos, 0) << "la vista no es el lienzo del paso";
            long long negros, blancos;
            tintaEsperada(r, texto, listado, negros, blancos);
            EXPECT_EQ(tinta(r, negro), negros) << "texto cortado o fuera del marco";
            EXPECT_EQ(tinta(r, blanco), blancos) << "líneas encendidas";
        }
    }
}

// The comparison: two panels side by side at the top of the view, Cohen-
// Sutherland's on the left, each with every character of its text, and nothing
// drawn outside them.
TEST_P(PantallaLiang, LaComparacionDosPanelesLadoALado) {
    const Fuente* fuente = &prueba::fuenteBloques();
    const Recuadro v = areaVista();
    const int negro = indice(NEGRO);
    for (const Segmento& s : CASOS_PANTALLA) {
        SCOPED_TRACE(std::to_string(s.x1) + " " + std::to_string(s.y1));
        Segmento a = s;
        TrazaRecorte cs;
        GEO_recortaSegmento(a.x1, a.y1, a.x2, a.y2, VENTANA, &cs);
        const TrazaLiangBarsky lb = traza(s);
        clear_to_color(screen, prueba::FONDO);
        const Recuadro r = dibujaComparacionRecorte(cs, lb, fuente, screen);
        EXPECT_TRUE(r.x1 >= v.x1 && r.y1 >= v.y1 && r.x2 <= v.x2 && r.y2 <= v.y2) << "fuera de la vista";
        const int w = (r.x2 - r.x1 - MARGEN_COMPARACION) / 2;
        const TextoPaso textos[2] = {textoComparacionCohen(cs), textoComparacionLiang(lb)};
        const char* parrafos[2][MAX_PARRAFOS];
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i < textos[p].n; ++i) parrafos[p][i] = textos[p].parrafos[i];
        const Recuadro paneles[2] = {
            {r.x1, r.y1, r.x1 + w, r.y1 + GUI_altoPanel(w, parrafos[0], textos[0].n)},
            {r.x2 - w, r.y1, r.x2, r.y1 + GUI_altoPanel(w, parrafos[1], textos[1].n)}};
        EXPECT_FALSE(seSolapan(paneles[0], paneles[1]));
        for (int p = 0; p < 2; ++p) {
            long long letras = 0;
            for (int i = 0; i < textos[p].n; ++i) letras += sinBlancos(textos[p].parrafos[i]);
            EXPECT_EQ(tinta(paneles[p], negro), 128 * letras) << p;
        }
        int fuera = 0;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x)
                fuera += !dentro(paneles[0], x, y) && !dentro(paneles[1], x, y) && getpixel(screen, x, y) != prueba::FONDO;
        EXPECT_EQ(fuera, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(DosModos, PantallaLiang,
                         ::testing::Values(Modo{640, 480, false}, Modo{1280, 1024, false}, Modo{640, 480, true},
                                           Modo{1280, 1024, true}),
                         [](const auto& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h) +
                                    (i.param.ingles ? "en" : "es");
                         });

// The comparison's texts of the worked case: a line per pass or edge, the
// intersections each computed, the ends each found.
TEST(ComparacionRecorte, LineasDeAmbos) {
    const Segmento e{50, 100, 350, 150};
    Segmento a = e;
    TrazaRecorte cs;
    GEO_recortaSegmento(a.x1, a.y1, a.x2, a.y2, VENTANA, &cs);
    EXPECT_EQ(lineas(textoComparacionCohen(cs)),
              (Lineas{"Cohen-Sutherland", "1: 1000 0100: E1 al borde x = 100, (100, 108.333336).",
                      "2: 0000 0100: E2 al borde x = 300, (300, 141.66667).", "3: 0000 0000, se acepta.",
                      "Cortes calculados: 2.", "Extremos: (100.00000, 108.333336) y (300.00000, 141.66667)."}));
    EXPECT_EQ(lineas(textoComparacionLiang(traza(e))),
              (Lineas{"Liang-Barsky", "dx = 300, dy = 50.", "izquierda: r = 0.16666667, sube t-entrada.",
                      "derecha: r = 0.8333333, baja t-salida.", "arriba: r = -1, nada.", "abajo: r = 2, nada.",
                      "[0.16666667, 0.8333333]: se acepta.", "Cortes calculados: 2.",
                      "Extremos: (100.00000, 108.333336) y (300.00000, 141.66667)."}));
}

// ------------------------------------------------------------------ the practice

TEST(PracticaLiangBarsky, PreguntasDelCasoTrabajadoYSuCorreccionExacta) {
    const Segmento e{50, 100, 350, 150};
    const Practica p = practicaLiangBarsky(e, traza(e));
    struct Esperada {
        TipoPregunta tipo;
        int paso;
    } esperadas[] = {
        {TipoPregunta::razon, 2}, {TipoPregunta::efecto, 2}, {TipoPregunta::razon, 3}, {TipoPregunta::efecto, 3},
        {TipoPregunta::razon, 4}, {TipoPregunta::efecto, 4}, {TipoPregunta::razon, 5}, {TipoPregunta::efecto, 5},
        {TipoPregunta::decision, 6}, {TipoPregunta::punto, 7}, {TipoPregunta::punto, 7},
    };
    ASSERT_EQ(p.n, static_cast<int>(std::size(esperadas)));
    for (int i = 0; i < p.n; ++i) {
        EXPECT_EQ(p.preguntas[i].tipo, esperadas[i].tipo) << i;
        EXPECT_EQ(p.preguntas[i].paso, esperadas[i].paso) << i;
    }
    EXPECT_STREQ(p.ejercicio, "liang_barsky");
    EXPECT_STREQ(p.datos, "ventana 100 50 300 200 segmento 50 100 350 150");
    // r = 1/6 at the left edge: a fraction or a decimal within 0.005 of it.
    const Pregunta& r = p.preguntas[0];
    EXPECT_TRUE(acierta(r, leeNumero("1/6")));
    EXPECT_TRUE(acierta(r, leeNumero("-50/-300")));
    EXPECT_TRUE(acierta(r, leeNumero("0.1716")));
    EXPECT_FALSE(acierta(r, leeNumero("0.1717")));
    EXPECT_FALSE(acierta(r, leeNumero("-1/6")));
    // r = 2 at the bottom edge: within 0.005 per unit.
    EXPECT_TRUE(acierta(p.preguntas[6], leeNumero("2.0099")));
    EXPECT_FALSE(acierta(p.preguntas[6], leeNumero("2.0101")));
    const auto elige = [](const Pregunta& q, int valor) {
        for (int i = 0; i < q.numOpciones; ++i)
            if (q.opciones[i].valor == valor) return eligeOpcion(q, i);
        return Respuesta{};
    };
    const int efectos[] = {static_cast<int>(EfectoBorde::subeEntrada), static_cast<int>(EfectoBorde::bajaSalida),
                           static_cast<int>(EfectoBorde::nada), static_cast<int>(EfectoBorde::nada)};
    for (int b = 0; b < 4; ++b) {
        const Pregunta& q = p.preguntas[2 * b + 1];
        ASSERT_EQ(q.numOpciones, 4);
        for (int v = 0; v < 4; ++v) EXPECT_EQ(acierta(q, elige(q, v)), v == efectos[b]) << b << " " << v;
    }
    EXPECT_TRUE(acierta(p.preguntas[8], elige(p.preguntas[8], 0)));
    EXPECT_STREQ(codigoOpcion(TipoPregunta::decision, p.preguntas[8].correcta.opcion), "aceptar");
    // E1 = (100, 650/6): within 0.5 of each exact coordinate.
    EXPECT_TRUE(acierta(p.preguntas[9], leePunto("100", "108.8")));
    EXPECT_TRUE(acierta(p.preguntas[9], leePunto("100", "325/3")));
    EXPECT_FALSE(acierta(p.preguntas[9], leePunto("100", "108.84")));
    EXPECT_FALSE(acierta(p.preguntas[10], leePunto("300", "108.8")));
    EXPECT_TRUE(acierta(p.preguntas[10], leePunto("299.6", "141.2")));
}

TEST(PracticaLiangBarsky, CodigosFijosDeLosTiposNuevos) {
    EXPECT_STREQ(codigoPregunta(TipoPregunta::razon), "razon");
    EXPECT_STREQ(codigoPregunta(TipoPregunta::efecto), "efecto");
    const char* codigos[] = {"sube_entrada", "baja_salida", "nada", "rechaza"};
    for (int v = 0; v < 4; ++v) EXPECT_STREQ(codigoOpcion(TipoPregunta::efecto, v), codigos[v]);
    EXPECT_STREQ(codigoOpcion(TipoPregunta::efecto, 4), "");
}

}  // namespace
