// The polygon clipping's steps (their panels are drawn with the others' in
// test_pasos.cpp): a hand-worked stage line by line, the canvas of a concave clip
// pixel by pixel, the question's canvas without the answers, the listing's lines,
// and the practice's questions graded exactly.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "canvas/pantalla.h"
#include "exercises/poligono.h"
#include "sin_pantalla.h"

using prueba::indice;

namespace {

constexpr Ventana VENTANA{100, 100, 400, 300};

Dibujo dibujo(const std::vector<std::pair<int, int>>& p) {
    Dibujo d{};
    for (auto [x, y] : p) d.x[d.n] = x, d.y[d.n] = y, ++d.n;
    return d;
}
TrazaPoligono recorta(const Dibujo& d, const Ventana& v = VENTANA) {
    return GEO_recortaPoligono(d.x, d.y, d.n, v);
}

// The shipped samples, as dibujos/ holds them.
const Dibujo CONCAVO = dibujo({{150, 380}, {150, 150}, {220, 150}, {220, 340}, {290, 340}, {290, 150}, {360, 150},
                               {360, 380}});
const Dibujo CONVEXO = dibujo({{60, 180}, {220, 40}, {420, 70}, {480, 240}, {350, 360}, {140, 330}});
const Dibujo ESQUINA = dibujo({{40, 240}, {50, 40}, {300, 30}, {240, 160}, {130, 170}});
const Dibujo MEDIO = dibujo({{50, 150}, {250, 150}, {250, 250}, {50, 250}});

std::vector<std::string> lineas(const TextoPaso& t) {
    std::vector<std::string> r;
    for (int i = 0; i < t.n; ++i) r.emplace_back(t.parrafos[i]);
    return r;
}

int pasoDe(const TrazaPoligono& t, TipoPasoPoligono tipo, int etapa) {
    for (int k = 0; k < pasosPoligono(t); ++k) {
        const PasoPoligono p = ubicaPasoPoligono(t, k);
        if (p.tipo == tipo && p.etapa == etapa) return k;
    }
    return -1;
}

// A square half past the left edge: the first stage's steps, every line.
TEST(PasosPoligono, LaEtapaIzquierdaLineaALinea) {
    const TrazaPoligono t = recorta(MEDIO);
    ASSERT_EQ(pasosPoligono(t), 2 + 4 * 4);
    EXPECT_EQ(lineas(textoPasoPoligono(MEDIO, t, 1)),
              (std::vector<std::string>{
                  "Etapa 1 de 4: borde izquierda, x = 100; dentro si x \xF2 100.",
                  "Entrada (4): (50, 150) (250, 150) (250, 250) (50, 250)",
                  "Cada arista va de un v\x82rtice al siguiente (la \xA3ltima, al primero): dentro->"
                  "dentro a\xA4" "ade el final; dentro->" "fuera, el corte; fuera->" "fuera, nada; fuera->"
                  "dentro, el corte y el final.",
                  "Los v\x82rtices dentro van marcados llenos; los de fuera, huecos.",
              }));
    const TextoPaso aristas = textoPasoPoligono(MEDIO, t, 2);
    EXPECT_STREQ(aristas.titulo, "Paso 2 de 17");
    EXPECT_EQ(lineas(aristas),
              (std::vector<std::string>{
                  "A1, de (50, 150) a (250, 150), fuera->" "dentro: a\xA4" "ade el corte, (100, 150), y el final.",
                  "y = 150 + (150 - 150) \xFA (100 - 50) / (250 - 50) = 150.00000",
                  "A2, de (250, 150) a (250, 250), dentro->" "dentro: a\xA4" "ade el final, (250, 250).",
                  "A3, de (250, 250) a (50, 250), dentro->" "fuera: a\xA4" "ade el corte, (100, 250).",
                  "y = 250 + (250 - 250) \xFA (100 - 250) / (50 - 250) = 250.00000",
              }));
    EXPECT_EQ(lineas(textoPasoPoligono(MEDIO, t, 3)),
              (std::vector<std::string>{"A4, de (50, 250) a (50, 150), fuera->" "fuera: no a\xA4" "ade nada."}));
    EXPECT_EQ(lineas(textoPasoPoligono(MEDIO, t, 4))[1],
              "Salida (4): (100, 150) (250, 150) (250, 250) (100, 250)");
}

// The concave sample's bottom stage leaves two edges along y = 300, and says so.
TEST(PasosPoligono, LasAristasDelBordeSeExplican) {
    const TrazaPoligono t = recorta(CONCAVO);
    const TextoPaso s = textoPasoPoligono(CONCAVO, t, pasoDe(t, TipoPasoPoligono::salida, 2));
    ASSERT_EQ(s.n, 4);
    EXPECT_EQ(std::string(s.parrafos[3]).rfind("2 aristas van y vuelven por el borde", 0), 0u) << s.parrafos[3];
    const TextoPaso fin = textoPasoPoligono(CONCAVO, t, pasosPoligono(t) - 1);
    EXPECT_EQ(lineas(fin)[0], "Pol\xA1gono recortado (8): (290, 300) (290, 150) (360, 150) (360, 300) (150, 300) "
                              "(150, 150) (220, 150) (220, 300)");
}

TEST(PasosPoligono, LoQueNoSeRecortaLoDice) {
    const Dibujo dos = dibujo({{1, 1}, {5, 5}});
    const TrazaPoligono t = recorta(dos);
    ASSERT_EQ(pasosPoligono(t), 2);
    EXPECT_EQ(lineas(textoPasoPoligono(dos, t, 1))[0], "No se recorta: un pol\xA1gono necesita al menos 3 puntos.");
    const TrazaPoligono fuera = recorta(dibujo({{500, 10}, {600, 10}, {550, 90}}));
    EXPECT_EQ(lineas(textoPasoPoligono(dibujo({}), fuera, pasosPoligono(fuera) - 1))[0],
              "Nada del pol\xA1gono queda dentro de la ventana.");
}

// A list longer than a paragraph holds ends by saying how many it leaves out.
TEST(PasosPoligono, UnaListaLargaDiceCuantosFaltan) {
    Dibujo d{};
    for (int i = 0; i < 60; ++i) d.x[i] = 150 + i, d.y[i] = 150 + (i % 2) * 50, d.n = i + 1;
    const TrazaPoligono t = recorta(d);
    const std::string entrada = lineas(textoPasoPoligono(d, t, 1))[1];
    EXPECT_LT(entrada.size(), static_cast<std::size_t>(LARGO_PARRAFO));
    EXPECT_NE(entrada.find(" m\xA0s"), std::string::npos) << entrada;
}

TEST(PasosPoligono, ElListadoSigueAlPaso) {
    const TrazaPoligono t = recorta(MEDIO);
    EXPECT_EQ(lineasPasoPoligono(t, 0).clave, -1);
    EXPECT_EQ(lineasPasoPoligono(t, 1).clave, 0);
    // The step of A1 to A3: A1 is fuera->dentro, the listing's seventh line.
    const LineasPaso a = lineasPasoPoligono(t, 2);
    EXPECT_EQ(a.desde, 2);
    EXPECT_EQ(a.hasta, 6);
    EXPECT_EQ(a.clave, 6);
    EXPECT_EQ(lineasPasoPoligono(t, 3).clave, 5);  // A4: fuera->fuera
    EXPECT_EQ(lineasPasoPoligono(t, 4).clave, 7);
    EXPECT_EQ(listadoPoligono().n, 8);
}

// ------------------------------------------------------------------ the canvas

class LienzoPoligono : public prueba::ConLienzo {
   protected:
    LienzoPoligono() : ConLienzo(0, 0) {}
    int en(int x, int y) const { return getpixel(vista.lienzo, x, y); }
    void paso(const Dibujo& d, const TrazaPoligono& t, int k, bool pregunta) {
        clear_to_color(vista.lienzo, 0);
        if (pregunta) dibujaPreguntaPoligono(d, t, k, &prueba::fuenteBloques(), vista.lienzo);
        else dibujaPasoPoligono(d, t, k, &prueba::fuenteBloques(), vista.lienzo);
    }
    // A filled vertex mark: a 5 x 5 white square about (x, y).
    bool llena(int x, int y) const {
        for (int j = -2; j <= 2; ++j)
            for (int i = -2; i <= 2; ++i)
                if (en(x + i, y + j) != indice(BLANCO)) return false;
        return true;
    }
};

// The bottom stage's output: white, its vertices filled, the two edges along
// y = 300 dotted over it (2 pixels on, 2 off), what it cut away in dark red, the
// window under it all, the stage's line dotted across the canvas.
TEST_F(LienzoPoligono, LaSalidaConSusAristasDelBorde) {
    const TrazaPoligono t = recorta(CONCAVO);
    paso(CONCAVO, t, pasoDe(t, TipoPasoPoligono::salida, 2), false);
    const int blanco = indice(BLANCO), tinta = indice(TINTA_PASO), apagado = indice(ROJO_APAGADO);
    for (int x = 154; x <= 356; ++x) {
        if (std::abs(x - 220) <= 2 || std::abs(x - 290) <= 2) continue;  // the vertices' marks
        ASSERT_EQ(en(x, 300), (x / 2) % 2 == 0 ? tinta : blanco) << x;
    }
    for (int x = 600; x < 700; ++x) ASSERT_EQ(en(x, 300), (x / 2) % 2 == 0 ? tinta : 0) << x;
    for (auto [x, y] : {std::pair{150, 300}, {150, 150}, {220, 150}, {220, 300}, {290, 300}, {290, 150},
                        {360, 150}, {360, 300}})
        EXPECT_TRUE(llena(x, y)) << x << ", " << y;
    EXPECT_EQ(en(150, 200), blanco);
    EXPECT_EQ(en(150, 350), apagado);
    EXPECT_EQ(en(250, 340), apagado);
    EXPECT_EQ(en(100, 200), indice(VERDE));
    EXPECT_EQ(en(250, 250), 0);
}

// Under a question the step keeps the polygon and the window, and loses what
// answers it: which vertices are inside, the crossings, the output so far.
TEST_F(LienzoPoligono, BajoUnaPreguntaNadaDaLaRespuesta) {
    const TrazaPoligono t = recorta(CONCAVO);
    const int entrada = pasoDe(t, TipoPasoPoligono::entrada, 2);
    paso(CONCAVO, t, entrada, false);
    EXPECT_TRUE(llena(150, 150));
    EXPECT_FALSE(llena(150, 380));
    paso(CONCAVO, t, entrada, true);
    EXPECT_FALSE(llena(150, 150));
    EXPECT_EQ(en(150, 148), indice(BLANCO));  // the hollow mark's top
    // Each edge step: its crossings filled, its kept edges white over red.
    const EtapaPoligono& e = t.etapa[2];
    int cortes = 0, guardadas = 0;
    for (int k = entrada + 1; ubicaPasoPoligono(t, k).tipo == TipoPasoPoligono::aristas; ++k) {
        const PasoPoligono p = ubicaPasoPoligono(t, k);
        for (bool pregunta : {false, true}) {
            paso(CONCAVO, t, k, pregunta);
            for (int i = p.desde; i < p.hasta; ++i) {
                const VerticePoligono &s = e.entrada[i], &f = e.entrada[(i + 1) % e.entrada.size()];
                const VerticePoligono& c = e.aristas[i].corte;
                if (e.aristas[i].corta) {
                    EXPECT_EQ(llena(static_cast<int>(c.x), static_cast<int>(c.y)), !pregunta) << i;
                    cortes += !pregunta;
                }
                if (e.aristas[i].caso != CasoArista::dentroDentro) continue;
                const int x = static_cast<int>(s.x + f.x) / 2, y = static_cast<int>(s.y + f.y) / 2;
                EXPECT_EQ(en(x, y), indice(pregunta ? ROJO : BLANCO)) << i;
                guardadas += !pregunta;
            }
        }
    }
    EXPECT_EQ(cortes, 4);
    EXPECT_EQ(guardadas, 2);
}

// The corner sample's result has the window's corner among its vertices.
TEST_F(LienzoPoligono, ElResultadoEnRojoSobreLaVentana) {
    const TrazaPoligono t = recorta(ESQUINA);
    bool esquina = false;
    for (const VerticePoligono& p : GEO_resultadoPoligono(t)) esquina |= p.x == 100 && p.y == 100;
    EXPECT_TRUE(esquina);
    clear_to_color(vista.lienzo, 0);
    dibujaResultadoPoligono(t, vista.lienzo);
    EXPECT_EQ(en(150, 100), indice(ROJO));   // along the top edge, the clip's own edge
    EXPECT_EQ(en(350, 100), indice(VERDE));  // the window beyond it
}

// The exercise's first picture: the polygon red, closed from its last point to
// its first, under the window green; nothing else.
TEST_F(LienzoPoligono, ElPrimerDibujoCerradoBajoLaVentana) {
    clear_to_color(vista.lienzo, 0);
    dibujaEscenaPoligono(CONCAVO, VENTANA, vista.lienzo);
    const int rojo = indice(ROJO), verde = indice(VERDE);
    for (int x = 151; x < 360; ++x) ASSERT_EQ(en(x, 380), rojo) << x;  // the closing edge
    EXPECT_EQ(en(150, 250), rojo);
    EXPECT_EQ(en(250, 340), rojo);
    EXPECT_EQ(en(150, 300), verde);  // the window's bottom over the arm's side
    EXPECT_EQ(en(250, 300), verde);
    EXPECT_EQ(en(250, 250), 0);
    EXPECT_EQ(en(150, 379), rojo);
    EXPECT_EQ(en(149, 380), 0);
}

// Each step's screen at 640 x 480 and at 1280 x 1024, as the walk shows it: the
// view of the step's canvas, and its panel with the listing in the program's font
// inside the view (off the window where there is room); every pixel outside the
// panel is the view's.
TEST_F(LienzoPoligono, CadaPasoEnPantallaEnDosModos) {
    for (auto [w, h] : {std::pair{640, 480}, {1280, 1024}}) {
        prueba::iniciaSinPantalla(w, h);
        prueba::usaPaletaTrabajo();
        const Recuadro v = areaVista();
        const Recuadro ventana{v.x1 + 100, v.y1 + 100, v.x1 + 400, v.y1 + 300};
        const Recuadro contenido{v.x1 + 150, v.y1 + 150, v.x1 + 360, v.y1 + 380};
        const TrazaPoligono t = recorta(CONCAVO);
        BITMAP* vistaSola = create_bitmap(w, h);
        for (int k = 0; k < pasosPoligono(t); ++k) {
            SCOPED_TRACE(std::to_string(w) + " / paso " + std::to_string(k));
            paso(CONCAVO, t, k, false);
            clear_to_color(screen, 0);
            muestraVista(vista, screen);
            blit(screen, vistaSola, 0, 0, 0, 0, w, h);
            const ListadoPaso l{&listadoPoligono(), lineasPasoPoligono(t, k)};
            const Recuadro r = dibujaPanelPaso(textoPasoPoligono(CONCAVO, t, k), ventana, contenido,
                                               &vista.fuente, screen, &l);
            EXPECT_TRUE(r.x1 >= v.x1 && r.y1 >= v.y1 && r.x2 <= v.x2 && r.y2 <= v.y2);
            // Where the view leaves room beside the window (at 640 x 480 it takes most of
            // the view, and the panel covers the least of it it can).
            if (w >= 1280) {
                EXPECT_FALSE(r.x1 <= ventana.x2 && ventana.x1 <= r.x2 && r.y1 <= ventana.y2 && ventana.y1 <= r.y2);
            }
            int distintos = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool enPanel = x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
                    distintos += !enPanel && screen->line[y][x] != vistaSola->line[y][x];
                }
            EXPECT_EQ(distintos, 0);
        }
        destroy_bitmap(vistaSola);
    }
}

// ------------------------------------------------------------------ the practice

TEST(PracticaPoligono, PreguntasDeLaTrazaYNotaExacta) {
    const Dibujo d = dibujo({{-7, 30}, {310, -11}, {113, 370}});
    const Ventana w{0.5f, 0.25f, 99.75f, 80.5f};
    const TrazaPoligono t = recorta(d, w);
    const Practica p = practicaPoligono(d, t);
    EXPECT_STREQ(p.ejercicio, "poligono");
    EXPECT_STREQ(p.datos, "ventana 0.5 0.25 99.75 80.5 puntos 3");
    ASSERT_GE(p.n, 3);
    // The first stage: A1's case, A1's crossing with x = 0.5, the output's count.
    EXPECT_EQ(p.preguntas[0].tipo, TipoPregunta::caso);
    EXPECT_EQ(p.preguntas[0].correcta.opcion, static_cast<int>(CasoArista::fueraDentro));
    EXPECT_STREQ(codigoOpcion(TipoPregunta::caso, p.preguntas[0].correcta.opcion), "fuera_dentro");
    const Pregunta& corte = p.preguntas[1];
    ASSERT_EQ(corte.tipo, TipoPregunta::punto);
    // y = 30 + (0.5 + 7)(-11 - 30)/(310 + 7) = 30 - 615/634 = 18405/634 = 29.0299...
    EXPECT_TRUE(acierta(corte, leePunto("1/2", "18405/634")));
    EXPECT_TRUE(acierta(corte, leePunto("0.9", "29.5")));
    EXPECT_FALSE(acierta(corte, leePunto("0.5", "29.54")));
    EXPECT_STREQ(corte.razon, "y = 30 + (-11 - 30) \xFA (0.5 - -7) / (310 - -7) = 29.029968");
    const Pregunta& cuenta = p.preguntas[2];
    ASSERT_EQ(cuenta.tipo, TipoPregunta::cuenta);
    EXPECT_STREQ(codigoPregunta(cuenta.tipo), "cuenta");
    const int n = static_cast<int>(t.etapa[0].salida.size());
    EXPECT_EQ(cuenta.correcta.opcion, n);
    EXPECT_TRUE(acierta(cuenta, leeNumero(std::to_string(n).c_str())));
    EXPECT_FALSE(acierta(cuenta, leeNumero((std::to_string(n) + ".5").c_str())));
    EXPECT_FALSE(acierta(cuenta, leeNumero(std::to_string(n + 1).c_str())));
    EXPECT_STRNE(p.preguntas[0].convencion, "");
    EXPECT_STRNE(cuenta.convencion, "");
    for (int i = 0; i < p.n; ++i) EXPECT_GE(p.preguntas[i].paso, 1) << i;
}

}  // namespace
