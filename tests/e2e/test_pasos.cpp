// The step mode (--pasos) driven as a teacher drives it, in 640 x 480: the status
// line says what a click does; each step's panel, found in the view by its title,
// holds its numbers; the canvas shows the regions, the moved ends and each stage
// of the mapping; a right click goes back to the very screen of the step before;
// the view goes to the exercise and its bars scroll during a step; and in the end
// the very picture a run without the mode gives. Without the mode none of this
// is drawn.
#include <algorithm>

#include "ayuda_ejercicios.h"

namespace e2e {
namespace {

// The down arrow of the vertical bar.
inline constexpr int FLECHA_ABAJO_X = 640 - 47, FLECHA_ABAJO_Y = 480 - 64;

const std::string CLIC = "Clic: siguiente · clic derecho: anterior"_437;

class Pasos : public ConEjercicios {
   protected:
    bool esperaEstado(const std::string& texto) const { return e2e::esperaEstado(s, texto); }
    bool estadoVacio() const { return e2e::estadoVacio(s); }
    // The panel with this title is in the view, and holds these lines (each on a line
    // of its own); its title's place in the view.
    std::optional<std::pair<int, int>> panel(const std::string& titulo) const {
        return buscaTexto(vista(), titulo, enPantalla(NEGRO), enPantalla(BLANCO), FILAS_TITULO);
    }
    bool esperaPanel(const std::string& titulo, const std::vector<std::string>& lineas = {}) {
        return esperaQue(
            [&] {
                if (!panel(titulo)) return false;
                const Imagen v = vista();
                for (const std::string& l : lineas)
                    if (!buscaTexto(v, l, enPantalla(NEGRO), enPantalla(GRIS_CARA))) return false;
                return true;
            },
            PLAZO_MS);
    }
    // A region's code on the canvas, in the step mode's ink.
    bool hayCodigo(const std::string& codigo) const {
        return buscaTexto(vista(), codigo, enPantalla(GRIS_CLARO), std::nullopt).has_value();
    }
    // A click on the view that moves to the next step, and one that goes back.
    void siguiente() { pulsa(VISTA_X + 460, VISTA_Y + 20); }
    void anterior() { pulsa(VISTA_X + 460, VISTA_Y + 20, 3); }

    void tecleaRecorte(const std::vector<std::string>& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), v[i]));
    }
    void tecleaVentanaVision() {
        const std::vector<std::string> v{"200", "20", "400", "220"};
        for (std::size_t i = 0; i < v.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), v[i]));
    }
    // The end of a run: the emergency exit, code 0.
    void termina(Programa& prog) {
        salidaDeEmergencia();
        ASSERT_EQ(prog.esperaFin(PLAZO_MS), 0);
    }
};

const std::vector<std::string> RECORTE{"100", "50", "300", "200", "0", "100", "400", "150"};

// The segment (0, 100)-(400, 150) crosses the left and then the right edge of the
// window (100, 50)-(300, 200).
TEST_F(Pasos, RecortePasoAPasoAdelanteYAtrasYElDibujoFinalDeSiempre) {
    // Without the mode: the usual two pictures; no status line, panel or codes.
    Programa normal(&s);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(normal, {}));
    EXPECT_TRUE(estadoVacio());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(tecleaRecorte(RECORTE));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(200, 50, VERDE));
    EXPECT_TRUE(estadoVacio());
    EXPECT_FALSE(panel("Antes del recorte"));
    EXPECT_FALSE(hayCodigo("1000"));
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
    const Imagen final = vista();
    EXPECT_TRUE(estadoVacio());
    ASSERT_NO_FATAL_FAILURE(termina(normal));

    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos"}));
    ASSERT_TRUE(esperaEstado("Modo paso a paso."_437));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(tecleaRecorte(RECORTE));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(200, 50, VERDE));
    ASSERT_TRUE(esperaEstado(CLIC));
    ASSERT_TRUE(esperaPanel("Antes del recorte", {"E1 = (0.00000, 100.00000), código 1000"_437}));
    // The segment runs over the middle one, 0000.
    for (const char* codigo : {"1010", "0010", "0110", "1000", "0100", "1001", "0001", "0101"})
        EXPECT_TRUE(hayCodigo(codigo)) << codigo;
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    std::vector<Imagen> pantallas{s.pantalla({0, 0, 640, 480})};
    // Each pass: its panel; the segment it works on with both ends marked (white
    // squares of 5 x 5 around them), the moved end filled at its new place.
    struct Paso {
        const char* titulo;
        std::vector<std::string> lineas;
        int marca1X, marca1Y, marca2X, marca2Y, nuevoX, nuevoY;
    } pasos[] = {
        {"Paso 1 de 3",
         {"E1 OR E2 = 1100: no se acepta aún."_437, "y = 100 + (150 - 100) · (100 - 0) / (400 - 0) = 112.50000"_437},
         2, 98, 398, 150, 100, 112},
        {"Paso 2 de 3", {"E1 = (100.00000, 112.50000), código 0000"_437, "Nuevo E2 = (300.00000, 137.50000), código 0000"_437},
         98, 112, 398, 150, 300, 137},
        {"Paso 3 de 3", {"E1 OR E2 = 0000: los dos extremos están dentro."_437}, 98, 112, 302, 137, 302, 137},
    };
    for (const Paso& q : pasos) {
        SCOPED_TRACE(q.titulo);
        siguiente();
        ASSERT_TRUE(esperaPanel(q.titulo, q.lineas)) << "el paso no aparece con este clic";
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        EXPECT_EQ(lienzo(q.marca1X, q.marca1Y), enPantalla(BLANCO));
        EXPECT_EQ(lienzo(q.marca2X, q.marca2Y), enPantalla(BLANCO));
        EXPECT_EQ(lienzo(q.nuevoX, q.nuevoY), enPantalla(BLANCO));
        EXPECT_TRUE(esperaEstado(CLIC));
        // The exercise still waits: the menu button stays pressed.
        EXPECT_EQ(s.pixel(CARA_PARTE1_X, MENU_Y), enPantalla(GRIS_MEDIO));
        pantallas.push_back(s.pantalla({0, 0, 640, 480}));
    }
    // Back and forth: each screen is the one the step showed before.
    const struct {
        bool atras;
        int paso;
    } vaivenes[] = {{true, 2}, {true, 1}, {true, 0}, {true, 0}, {false, 1}, {false, 2}, {false, 3}};
    for (const auto& v : vaivenes) {
        SCOPED_TRACE(v.paso);
        v.atras ? anterior() : siguiente();
        const bool igual = esperaRegion(s, 0, 0, pantallas[static_cast<std::size_t>(v.paso)], PLAZO_MS);
        if (!igual) {
            guardaPpm(s.pantalla({0, 0, 640, 480}), rutaVolcado("pasos-vuelta"));
            guardaPpm(pantallas[static_cast<std::size_t>(v.paso)], rutaVolcado("pasos-ida"));
        }
        ASSERT_TRUE(igual) << "la pantalla del paso " << v.paso << " no es la de antes";
    }
    // The capture works during a step, status line and panel included.
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS)) << "no se captura";
    const Pcx c = leePcx(p.carpeta() / "capt0000.pcx");
    ASSERT_TRUE(c.valido);
    EXPECT_TRUE(mismaImagen(c.comoPantalla(), pantallas[3]));

    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X)) << "no se vuelve al menú tras el último paso";
    ASSERT_TRUE(esperaEstado("Resultado del recorte."_437));
    EXPECT_TRUE(esperaRegion(s, VISTA_X, VISTA_Y, final, PLAZO_MS)) << "el dibujo final no es el de siempre";
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    EXPECT_TRUE(esperaValores({"100.00000", "50.00000", "300.00000", "200.00000", "100.00000",
                               "112.50000", "300.00000", "137.50000"}));
}

// A window and segment near (1000, 1000) are in view at the first step; a press
// on the scroll arrow during a step scrolls the view and leaves the step as it
// is; the next click in the view moves on.
TEST_F(Pasos, LaVistaVaAlEjercicioYLaBarraDesplazaSinAvanzar) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(tecleaRecorte({"950", "950", "1100", "1100", "900", "1000", "1200", "1050"}));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaPanel("Antes del recorte", {"E1 = (900.00000, 1000.00000), código 1000"_437}));
    const auto cuenta = [&](ColorRGB c) {
        int n = 0;
        for (const Rgb& px : vista().px) n += px == enPantalla(c);
        return n;
    };
    EXPECT_GT(cuenta(VERDE), 4 * 140) << "la ventana no está en la vista";
    EXPECT_GT(cuenta(ROJO), 250) << "el segmento no está en la vista";
    EXPECT_TRUE(hayCodigo("1000"));
    siguiente();
    ASSERT_TRUE(esperaPanel("Paso 1 de 3"));
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    const Imagen antes = vista();
    pulsa(FLECHA_ABAJO_X, FLECHA_ABAJO_Y);
    ASSERT_TRUE(esperaCambio(s, VISTA_X, VISTA_Y, antes, PLAZO_MS)) << "la vista no se desplaza";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    ASSERT_TRUE(esperaPanel("Paso 1 de 3")) << "la pulsación en la barra avanza el paso";
    // The canvas moved up by one arrow step, outside the panel (the only face grey
    // in the view, before and after).
    const Imagen despues = vista();
    Rect caja{VISTA_W, VISTA_H, 0, 0};
    for (const Imagen* im : {&antes, &despues})
        for (int y = 0; y < VISTA_H; ++y)
            for (int x = 0; x < VISTA_W; ++x)
                if (im->en(x, y) == enPantalla(GRIS_CARA)) {
                    caja.x = std::min(caja.x, x), caja.y = std::min(caja.y, y);
                    caja.w = std::max(caja.w, x), caja.h = std::max(caja.h, y);
                }
    // The arrow steps by 8 on every pass while it is held: some multiple of 8.
    const auto desplazadoEn = [&](int k) {
        // The frame's outer rings are not face grey: 5 pixels more.
        const Rect panel{caja.x - 5, caja.y - 5 - k, caja.w - caja.x + 11, caja.h - caja.y + 11 + k};
        return compara(antes, 0, k, despues.recorte({0, 0, VISTA_W, VISTA_H - k}), {panel}).iguales();
    };
    int k = 8;
    while (k < VISTA_H / 2 && !desplazadoEn(k)) k += 8;
    EXPECT_LT(k, VISTA_H / 2) << "la vista no se desplaza un número de pasos de flecha";
    siguiente();
    EXPECT_TRUE(esperaPanel("Paso 2 de 3"));
}

struct CasoPasosVision {
    const char* nombre;
    int botonY;
    std::vector<std::string> factores;
};
void PrintTo(const CasoPasosVision& c, std::ostream* o) { *o << c.nombre; }

class PasosVision : public Pasos, public ::testing::WithParamInterface<CasoPasosVision> {};

// The bow tie of bounds (10, 10)-(110, 60) onto (200, 20)-(400, 220): sx = 2,
// sy = 4; the view has room for the panel below them. Each stage changes the canvas: the box, the factors' box, the drawing
// moved, then scaled in place; then the picture of a run without the mode.
TEST_P(PasosVision, CadaEtapaCambiaElLienzoYElDibujoFinalDeSiempre) {
    const CasoPasosVision& c = GetParam();
    const std::string lazo = "5\n10 10\n110 60\n110 10\n10 60\n10 10\n";
    Programa normal(&s);
    normal.escribeArchivo("lazo.txt", lazo);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(normal, {}));
    ASSERT_NO_FATAL_FAILURE(abreVision("lazo.txt"));
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437));
    ASSERT_NO_FATAL_FAILURE(tecleaVentanaVision());
    pulsa(CX, c.botonY);
    ASSERT_TRUE(esperaLienzo(300, 20, VERDE));
    EXPECT_TRUE(estadoVacio());
    EXPECT_FALSE(panel("Antes de la transformación"_437));
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
    const Imagen final = vista();
    ASSERT_NO_FATAL_FAILURE(termina(normal));

    p.escribeArchivo("lazo.txt", lazo);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos"}));
    ASSERT_NO_FATAL_FAILURE(abreVision("lazo.txt"));
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437));
    ASSERT_NO_FATAL_FAILURE(tecleaVentanaVision());
    pulsa(CX, c.botonY);
    ASSERT_TRUE(esperaPanel("Antes de la transformación"_437));
    ASSERT_TRUE(esperaEstado(CLIC));
    // What each stage shows on the canvas, where no panel covers it.
    const struct {
        const char* titulo;
        std::vector<std::string> lineas;
        int x, y;
        ColorRGB color;
    } etapas[] = {
        {"Paso 1 de 4", {}, 60, 10, BLANCO},                   // the drawing's box
        {"Paso 2 de 4", c.factores, 204, 20, BLANCO},          // the factors' box, dotted
        {"Paso 3 de 4", {"Traslación: tx = 200 - 10 = 190.00000; ty = 20 - 10 = 10.00000."_437}, 210, 25, ROJO},
        {"Paso 4 de 4", {}, 260, 40, ROJO_APAGADO},            // where the translation put it, dim
    };
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    Imagen anterior = vista();
    for (const auto& e : etapas) {
        SCOPED_TRACE(e.titulo);
        siguiente();
        ASSERT_TRUE(esperaPanel(e.titulo, e.lineas)) << "la etapa no aparece con este clic";
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        const Imagen ahora = vista();
        EXPECT_EQ(ahora.en(e.x, e.y), enPantalla(e.color));
        EXPECT_NE(anterior.en(e.x, e.y), enPantalla(e.color)) << "el lienzo no cambia";
        anterior = ahora;
    }
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
    ASSERT_TRUE(esperaEstado("Resultado de la transformación."_437));
    EXPECT_TRUE(esperaRegion(s, VISTA_X, VISTA_Y, final, PLAZO_MS)) << "el dibujo final no es el de siempre";
}

INSTANTIATE_TEST_SUITE_P(
    Modos, PasosVision,
    ::testing::Values(
        CasoPasosVision{"SinDeformacion", SIN_DEFORMACION_Y, {"sx = ancho de la ventana / ancho del dibujo ="_437}},
        CasoPasosVision{"ConDeformacion", CON_DEFORMACION_Y, {"sx = ancho de la ventana / ancho del dibujo ="_437}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The same segment with both algorithms: Liang-Barsky's steps, the direction, each
// edge's ratio and effect on the interval, the test and the ends; after the last,
// both clips side by side, each with its two intersections and the same ends; then
// the menu with the result.
TEST_F(Pasos, LiangBarskyPasoAPasoHastaLaComparacion) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos", "--algoritmo", "ambos"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(tecleaRecorte(RECORTE));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaPanel("Antes del recorte", {"E1 = (0.00000, 100.00000), E2 = (400.00000, 150.00000)"_437}));
    EXPECT_FALSE(hayCodigo("1000")) << "Liang-Barsky no tiene códigos de región";
    const struct {
        const char* titulo;
        std::vector<std::string> lineas;
    } pasos[] = {
        {"Paso 1 de 7", {}},
        {"Paso 2 de 7", {"r = q / p = -100 / -400 = 0.25000; P(r) = (100.00000, 112.50000)."}},
        {"Paso 3 de 7", {"r = q / p = 300 / 400 = 0.75000; P(r) = (300.00000, 137.50000)."}},
        {"Paso 4 de 7", {"r = q / p = 50 / -50 = -1.00000; P(r) = (-400.00000, 50.00000)."}},
        {"Paso 5 de 7", {"r = q / p = 100 / 50 = 2.00000; P(r) = (800.00000, 200.00000)."}},
        {"Paso 6 de 7", {}},
        {"Paso 7 de 7", {"E1 = P(t-entrada) = (100.00000, 112.50000).", "E2 = P(t-salida) = (300.00000, 137.50000)."}},
    };
    for (const auto& q : pasos) {
        SCOPED_TRACE(q.titulo);
        siguiente();
        ASSERT_TRUE(esperaPanel(q.titulo, q.lineas)) << "el paso no aparece con este clic; " << vuelca(vista(), "paso");
        EXPECT_TRUE(esperaEstado(CLIC));
    }
    siguiente();
    ASSERT_TRUE(esperaEstado("Comparación de los dos. Clic: seguir."_437));
    ASSERT_TRUE(esperaPanel("Cohen-Sutherland", {"2: 0000 0100: E2 al borde x =", "Cortes calculados: 2."}))
        << vuelca(vista(), "comparacion");
    ASSERT_TRUE(esperaPanel("Liang-Barsky", {"[0.25, 0.75]: se acepta."}));
    // Until the click the menu button stays pressed.
    EXPECT_EQ(s.pixel(CARA_PARTE1_X, MENU_Y), enPantalla(GRIS_MEDIO));
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X)) << "no se vuelve al menú tras la comparación";
    EXPECT_TRUE(esperaEstado("Resultado del recorte."_437));
    EXPECT_TRUE(esperaLienzo(200, 50, VERDE));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    EXPECT_TRUE(esperaValores({"100.00000", "50.00000", "300.00000", "200.00000", "100.00000", "112.50000",
                               "300.00000", "137.50000"}));
}

// Without the step mode, both algorithms: the first picture, then after its click
// the comparison, then the result with the status line empty as before.
TEST_F(Pasos, SinPasosLaComparacionTrasElClicDelResultado) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--algoritmo", "ambos"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(tecleaRecorte(RECORTE));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(200, 50, VERDE));
    EXPECT_FALSE(panel("Antes del recorte"));
    siguiente();
    ASSERT_TRUE(esperaEstado("Comparación de los dos. Clic: seguir."_437));
    ASSERT_TRUE(esperaPanel("Liang-Barsky", {"[0.25, 0.75]: se acepta."}));
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
    EXPECT_TRUE(esperaQue([&] { return estadoVacio(); }, PLAZO_MS));
}

TEST_F(Pasos, LaSalidaDeEmergenciaFuncionaEnUnPaso) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(0, 0, VERDE));
    siguiente();
    ASSERT_TRUE(esperaPanel("Paso 1 de 1", {"E1 OR E2 = 0000: los dos extremos están dentro."_437}));
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

}  // namespace
}  // namespace e2e
