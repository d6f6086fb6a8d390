// The algorithm beside the step: which lines each step of the worked cases
// highlights, on the screen, walking forward and back; and the panel with its
// listing in every mode: whole inside its frame, in the view, off the window where
// there is room, its highlighted line the step's.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "exercises/ejercicios.h"
#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "exercises/poligono.h"
#include "geometry/geo.h"
#include "gui/panel.h"
#include "gui/traduce.h"
#include "platform/guion.h"
#include "sin_pantalla.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

using prueba::indice;

namespace {

constexpr Ventana VENTANA{100.0f, 50.0f, 300.0f, 200.0f};

// A listing line as the panel writes it: its number, a blank, the line.
std::string conNumero(const Listado& l, int i) { return std::to_string(i + 1) + " " + GUI_traduce(l.lineas[i]); }

// Where the text stands on the screen in the selection colours, if anywhere.
bool resaltadaEnPantalla(const Fuente* fuente, const std::string& t) {
    const int w = ANCHO_CARACTER * static_cast<int>(t.size());
    BITMAP* e = create_bitmap(w, ALTO_CARACTER);
    clear_to_color(e, indice(FONDO_SELECCION));
    GUI_texto(0, 0, indice(TINTA_SELECCION), fuente, t.c_str(), e);
    bool hallada = false;
    for (int y = 0; !hallada && y + ALTO_CARACTER <= SCREEN_H; ++y)
        for (int x = 0; !hallada && x + w <= SCREEN_W; ++x) {
            bool igual = true;
            for (int r = 0; igual && r < ALTO_CARACTER; ++r)
                igual = std::memcmp(screen->line[y + r] + x, e->line[r], static_cast<std::size_t>(w)) == 0;
            hallada = igual;
        }
    destroy_bitmap(e);
    return hallada;
}

// Which lines of the listing the screen shows highlighted: -1 for none.
std::vector<int> resaltadas(const Fuente* fuente, const Listado& l) {
    std::vector<int> r;
    for (int i = 0; i < l.n; ++i)
        if (resaltadaEnPantalla(fuente, conNumero(l, i))) r.push_back(i);
    return r;
}

class ListadoEnPantalla : public prueba::ConLienzo {
   protected:
    ListadoEnPantalla() : ConLienzo(0, 0) {}
    void SetUp() override {
        ConLienzo::SetUp();
        vista.fuente = prueba::fuentePrograma();
    }
    // The walk left where the clicks ({buttons}) run out, in the view's middle.
    static void clics(const std::vector<int>& botones) {
        PLAT_guionActiva(true);
        for (int b : botones) PLAT_guionClic(320, 240, b);
    }
};

// Forward to every step, then back from the last to the first: the lines on the
// screen in the selection colours are the step's key line and, where the panel
// shows them, the rest of the step's lines, and no other.
struct CasoListado {
    const char* nombre;
    Segmento s;
    std::vector<LineasPaso> pasos;  // desde, hasta, clave of each step
};

TEST_F(ListadoEnPantalla, CadaPasoDelRecorteResaltaSusLineasAdelanteYAtras) {
    const CasoListado casos[] = {
        {"junto a una esquina", {0, 60, 110, 0}, {{0, 0, 0}, {4, 7, 6}, {3, 3, 3}}},
        {"cruza dos bordes", {0, 100, 400, 150}, {{0, 0, 0}, {4, 7, 6}, {4, 7, 6}, {2, 2, 2}}},
        {"vertical, ambos bordes horizontales", {200, 0, 200, 300}, {{0, 0, 0}, {4, 7, 6}, {4, 7, 6}, {2, 2, 2}}},
        {"en una esquina", {50, 20, 50, 20}, {{0, 0, 0}, {3, 3, 3}}},
        {"dentro", {150, 100, 250, 150}, {{0, 0, 0}, {2, 2, 2}}},
    };
    const Listado& l = listadoRecorte();
    for (const CasoListado& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ventana v = VENTANA;
        Segmento copia = c.s;
        TrazaRecorte t;
        GEO_recortaSegmento(copia.x1, copia.y1, copia.x2, copia.y2, v, &t);
        const int n = pasosRecorte(t);
        ASSERT_EQ(n, static_cast<int>(c.pasos.size()));
        std::vector<std::vector<int>> botones;
        for (int k = 0; k < n; ++k) botones.push_back(std::vector<int>(static_cast<std::size_t>(k), 1));
        for (int k = n - 2; k >= 0; --k) {
            std::vector<int> b(static_cast<std::size_t>(n - 1), 1);
            b.insert(b.end(), static_cast<std::size_t>(n - 1 - k), 2);
            botones.push_back(b);
        }
        for (const std::vector<int>& b : botones) {
            int paso = 0;
            for (int x : b) paso = x == 1 ? paso + 1 : (paso > 0 ? paso - 1 : 0);
            SCOPED_TRACE("paso " + std::to_string(paso) + " tras " + std::to_string(b.size()) + " clics");
            const LineasPaso e = c.pasos[static_cast<std::size_t>(paso)];
            const LineasPaso dado = lineasPasoRecorte(t, paso);
            EXPECT_EQ(dado.desde, e.desde);
            EXPECT_EQ(dado.hasta, e.hasta);
            EXPECT_EQ(dado.clave, e.clave);
            Ventana w = VENTANA;
            Segmento s = c.s;
            clics(b);
            EXPECT_THROW(muestraRecorte(vista, s, w, screen, ModoEjercicio::pasos), GuionAgotado);
            const std::vector<int> r = resaltadas(&vista.fuente, l);
            ASSERT_FALSE(r.empty()) << "ninguna línea resaltada";
            bool clave = false;
            for (int i : r) {
                EXPECT_TRUE(i >= e.desde && i <= e.hasta) << "línea " << i + 1 << " resaltada";
                clave = clave || i == e.clave;
            }
            EXPECT_TRUE(clave) << "la línea clave no está resaltada";
        }
    }
}

TEST_F(ListadoEnPantalla, CadaEtapaDeLaTransformacionResaltaSusLineas) {
    Dibujo d{};
    d.n = 3;
    d.x[0] = 10, d.y[0] = 10, d.x[1] = 110, d.y[1] = 60, d.x[2] = 110, d.y[2] = 10;
    const Limites lim{10, 10, 110, 60};
    // The factors' stage: without deformation the two factors and the choice of the
    // smaller; with it the two factors alone, each axis keeping its own.
    const std::vector<LineasPaso> sin = {{-1, -1, -1}, {0, 0, 0}, {1, 3, 3}, {4, 4, 4}, {5, 7, 6}};
    std::vector<LineasPaso> con = sin;
    con[2] = {1, 2, 1};
    const Listado& l = listadoVision();
    for (Deformacion modo : {Deformacion::sin, Deformacion::con})
        for (int k = 0; k < 2 * PASOS_VISION - 1; ++k) {
            const std::vector<LineasPaso>& esperadas = modo == Deformacion::sin ? sin : con;
            // Forward to k, then back from the last stage.
            const int paso = k < PASOS_VISION ? k : 2 * PASOS_VISION - 2 - k;
            SCOPED_TRACE(std::string(modo == Deformacion::sin ? "sin" : "con") + " deformación, etapa " +
                         std::to_string(paso) + (k < PASOS_VISION ? " adelante" : " atrás"));
            std::vector<int> b(static_cast<std::size_t>(k < PASOS_VISION ? k : PASOS_VISION - 1), 1);
            if (k >= PASOS_VISION) b.insert(b.end(), static_cast<std::size_t>(k - PASOS_VISION + 1), 2);
            const LineasPaso e = esperadas[static_cast<std::size_t>(paso)];
            const LineasPaso dado = lineasPasoVision(modo, paso);
            EXPECT_EQ(dado.desde, e.desde);
            EXPECT_EQ(dado.hasta, e.hasta);
            EXPECT_EQ(dado.clave, e.clave);
            Ventana w{200, 100, 400, 400};
            Dibujo copia = d;
            clics(b);
            EXPECT_THROW(muestraVision(vista, copia, lim, w, modo, screen, ModoEjercicio::pasos), GuionAgotado);
            const std::vector<int> r = resaltadas(&vista.fuente, l);
            if (e.clave < 0) {
                EXPECT_TRUE(r.empty());
                continue;
            }
            bool clave = false;
            for (int i : r) {
                EXPECT_TRUE(i >= e.desde && i <= e.hasta) << "línea " << i + 1 << " resaltada";
                clave = clave || i == e.clave;
            }
            EXPECT_TRUE(clave) << "la línea clave no está resaltada";
        }
}

// ------------------------------------------------------------------ the panel in every mode

int sinBlancos(const char* t) {
    int n = 0;
    for (; *t; ++t) n += *t != ' ';
    return n;
}
bool seSolapan(Recuadro a, Recuadro b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }

struct TextoConListado {
    TextoPaso texto;
    ListadoPaso listado;
};
std::vector<TextoConListado> textosDePrueba() {
    std::vector<TextoConListado> r;
    for (const Segmento& s : {Segmento{0, 60, 110, 0}, Segmento{0, 100, 400, 150}, Segmento{200, 0, 200, 300}}) {
        Segmento copia = s;
        TrazaRecorte t;
        GEO_recortaSegmento(copia.x1, copia.y1, copia.x2, copia.y2, VENTANA, &t);
        for (int k = 0; k < pasosRecorte(t); ++k)
            r.push_back({textoPasoRecorte(s, t, k), {&listadoRecorte(), lineasPasoRecorte(t, k)}});
    }
    for (Deformacion modo : {Deformacion::sin, Deformacion::con}) {
        TrazaVision t;
        GEO_matrizVision(10, 10, 110, 60, {200, 100, 400, 400}, modo, &t);
        for (int k = 0; k < PASOS_VISION; ++k)
            r.push_back({textoPasoVision(t, k), {&listadoVision(), lineasPasoVision(modo, k)}});
    }
    // A polygon wrapping the window's corner (200, 100), stage by stage.
    Dibujo d{};
    for (auto [x, y] : {std::pair{140, 240}, {150, 40}, {400, 30}, {340, 160}, {230, 170}})
        d.x[d.n] = x, d.y[d.n] = y, ++d.n;
    const TrazaPoligono t = GEO_recortaPoligono(d.x, d.y, d.n, {200, 100, 400, 400});
    for (int k = 0; k < pasosPoligono(t); ++k)
        r.push_back({textoPasoPoligono(d, t, k), {&listadoPoligono(), lineasPasoPoligono(t, k)}});
    return r;
}

struct Modo {
    int w, h;
    bool ingles = false;  // the texts and the listing from the English catalogue
    friend void PrintTo(const Modo& m, std::ostream* os) {
        *os << m.w << " x " << m.h << (m.ingles ? " en inglés" : "");
    }
};
class PanelConListado : public prueba::SinPantalla, public ::testing::WithParamInterface<Modo> {
   protected:
    void TearDown() override {
        GUI_descargaCatalogo();
        prueba::SinPantalla::TearDown();
    }
};

// With a font of solid blocks every character drawn whole adds 128 pixels of its
// ink: black for the explanation and the listing, white on the selection's black
// band for the step's lines. The counts tell that no character is cut or lost and
// that all stays inside the frame; the fold is the one the panel's height says; the
// panel lies in the view and off the window rectangle, which these windows leave
// room for in every mode, and where it has room for the whole listing it shows it.
TEST_P(PanelConListado, EnteroEnSuMarcoConLaLineaDelPaso) {
    const Modo m = GetParam();
    prueba::iniciaSinPantalla(m.w, m.h);
    prueba::usaPaletaTrabajo();
    const Fuente* fuente = &prueba::fuenteBloques();
    if (m.ingles) {
        ASSERT_TRUE(GUI_cargaCatalogo(PRAC5_CARPETA "/en.mo"));
    }
    const Recuadro v = areaVista();
    const Recuadro ventanas[] = {
        {v.x1 + 20, v.y1 + 20, v.x1 + 160, v.y1 + 100},
        {v.x2 - 160, v.y2 - 100, v.x2 - 20, v.y2 - 20},
        {v.x1 + 10, v.y1 + 10, v.x2 - 10, v.y1 + 60},
        {v.x1 + 10, v.y2 - 60, v.x2 - 10, v.y2 - 10},
        {v.x1 + 10, v.y1 + 10, v.x1 + 60, v.y2 - 10},
    };
    const int negro = indice(NEGRO), blanco = indice(BLANCO);
    int enteros = 0, paneles = 0;
    for (const TextoConListado& tl : textosDePrueba())
        for (const Recuadro& w : ventanas) {
            const TextoPaso& t = tl.texto;
            SCOPED_TRACE(std::string(t.titulo) + " / " + t.parrafos[0]);
            clear_to_color(screen, prueba::FONDO);
            const Recuadro r = dibujaPanelPaso(t, w, w, fuente, screen, &tl.listado);
            ++paneles;
            EXPECT_TRUE(r.x1 >= v.x1 && r.y1 >= v.y1 && r.x2 <= v.x2 && r.y2 <= v.y2) << "fuera de la vista";
            EXPECT_FALSE(seSolapan(r, w)) << "sobre la ventana";
            const char* parrafos[MAX_PARRAFOS];
            for (int i = 0; i < t.n; ++i) parrafos[i] = t.parrafos[i];
            int pliegues = 0;
            Pliegue pliegue = Pliegue::entero;
            for (Pliegue p : {Pliegue::entero, Pliegue::vecinas, Pliegue::solas})
                if (GUI_altoPanel(r.x2 - r.x1, parrafos, t.n, altoListado(tl.listado, p)) == r.y2 - r.y1)
                    pliegue = p, ++pliegues;
            ASSERT_GE(pliegues, 1) << "el alto no es el de ningún pliegue";
            enteros += pliegue == Pliegue::entero;
            const LineasPaso vis = lineasVisibles(tl.listado, pliegue);
            const LineasPaso a = tl.listado.actual;
            if (a.clave >= 0) {
                EXPECT_TRUE(a.clave >= vis.desde && a.clave <= vis.hasta) << "la línea clave no se ve";
            }
            const Recuadro c = GUI_areaCliente(r);
            long long negros = 0, blancos = 0;
            for (int i = 0; i < t.n; ++i) negros += 128 * sinBlancos(t.parrafos[i]);
            for (int i = vis.desde; i <= vis.hasta; ++i) {
                const int letras = sinBlancos(conNumero(*tl.listado.listado, i).c_str());
                if (i >= a.desde && i <= a.hasta) {
                    blancos += 128 * letras;
                    negros += 16LL * (c.x2 - c.x1 - 1) - 128 * letras;
                } else {
                    negros += 128 * letras;
                }
            }
            long long enNegro = 0, enBlanco = 0, fuera = 0;
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x) {
                    const int p = screen->line[y][x];
                    if (!dentro(r, x, y)) fuera += p != prueba::FONDO;
                    const bool cliente = x > c.x1 && x < c.x2 && y > c.y1 && y < c.y2;
                    enNegro += cliente && p == negro;
                    enBlanco += cliente && p == blanco;
                }
            EXPECT_EQ(enNegro, negros) << "texto cortado o fuera del marco";
            EXPECT_EQ(enBlanco, blancos) << "líneas resaltadas";
            EXPECT_EQ(fuera, 0);
        }
    // Where the mode leaves room, the listing is shown whole most of the time.
    if (m.w >= 1024) {
        EXPECT_GT(2 * enteros, paneles);
    }
}

INSTANTIATE_TEST_SUITE_P(CuatroModos, PanelConListado,
                         ::testing::Values(Modo{640, 480}, Modo{800, 600}, Modo{1024, 768}, Modo{1280, 1024}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });
INSTANTIATE_TEST_SUITE_P(CuatroModosEnIngles, PanelConListado,
                         ::testing::Values(Modo{640, 480, true}, Modo{800, 600, true}, Modo{1024, 768, true},
                                           Modo{1280, 1024, true}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

// Every listing line fits the narrowest panel that holds it, and no panel is
// narrower: the width the listing asks for is its longest line's.
TEST(Listado, LasLineasCabenEnElAnchoQuePide) {
    for (const Listado* l : {&listadoRecorte(), &listadoVision()}) {
        EXPECT_LE(l->n, 12);
        int largo = 0;
        for (int i = 0; i < l->n; ++i) largo = std::max(largo, static_cast<int>(conNumero(*l, i).size()));
        EXPECT_EQ(anchoListado(*l), 8 + 8 * largo + 7);
    }
}

}  // namespace
