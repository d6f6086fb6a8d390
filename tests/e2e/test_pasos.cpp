// The step mode (--pasos) driven as a teacher drives it, in 640 x 480: the status
// line between "Salir" and "Autores", the clipper's passes one per click with the
// segment's ends marked, the mapping's numbers one per click, and in the end the
// very picture a run without the mode gives. Without the mode the status line is
// never drawn.
#include "ayuda_ejercicios.h"

namespace e2e {
namespace {

// The status line in 640 x 480: the bar from x 212 to 564, y 448 to 468; its text
// at (216, 450).
inline constexpr Rect LINEA_ESTADO{212, 448, 353, 21};
inline constexpr int TEXTO_ESTADO_X = 216, TEXTO_ESTADO_Y = 450;
inline constexpr int CABEN_ESTADO = 43;

class Pasos : public ConEjercicios {
   protected:
    // The status line shows the text (cut to its room) and nothing else.
    bool esperaEstado(const std::string& texto) {
        std::string t = texto.substr(0, CABEN_ESTADO);
        t.resize(CABEN_ESTADO, ' ');
        return esperaTexto(s, TEXTO_ESTADO_X, TEXTO_ESTADO_Y, t, enPantalla(NEGRO), enPantalla(GRIS_CARA));
    }
    // Every pixel of the status line's place is the bar's face grey.
    bool estadoVacio() const {
        const Imagen im = s.pantalla(LINEA_ESTADO);
        for (const Rgb& c : im.px)
            if (c != enPantalla(GRIS_CARA)) return false;
        return !im.px.empty();
    }
    // A click on the view that moves to the next step.
    void siguiente() { pulsa(VISTA_X + 460, VISTA_Y + 360); }

    void tecleaRecorte() {
        const std::vector<std::string> v{"100", "50", "300", "200", "0", "100", "400", "150"};
        for (std::size_t i = 0; i < v.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), v[i]));
    }
    void tecleaVentanaVision() {
        const std::vector<std::string> v{"200", "100", "400", "400"};
        for (std::size_t i = 0; i < v.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), v[i]));
    }
    // The end of a run: the emergency exit, code 0.
    void termina(Programa& prog) {
        salidaDeEmergencia();
        ASSERT_EQ(prog.esperaFin(PLAZO_MS), 0);
    }
};

// The segment (0, 100)-(400, 150) crosses the left and then the right edge of the
// window (100, 50)-(300, 200).
TEST_F(Pasos, RecorteUnPasoPorClicYElDibujoFinalDeSiempre) {
    // Without the mode: the usual two pictures; the status line stays face grey.
    Programa normal(&s);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(normal, {}));
    EXPECT_TRUE(estadoVacio());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(tecleaRecorte());
    EXPECT_TRUE(estadoVacio());
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(200, 50, VERDE));
    EXPECT_TRUE(estadoVacio());
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
    const Imagen final = vista();
    EXPECT_TRUE(estadoVacio());
    ASSERT_NO_FATAL_FAILURE(termina(normal));

    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos"}));
    ASSERT_TRUE(esperaEstado("Modo paso a paso."_437));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(tecleaRecorte());
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(200, 50, VERDE));
    ASSERT_TRUE(esperaEstado("Como se ha introducido. Clic: paso 1."_437));
    // Each pass: its codes, edge and new end; the segment it works on with both
    // ends marked (white squares of 5 x 5 around them).
    struct Paso {
        const char* texto;
        int marca1X, marca1Y, marca2X, marca2Y;
    } pasos[] = {
        {"1: 1000 0100 izq. E1=(100.00000,112.50000)", 2, 100, 398, 150},
        {"2: 0000 0100 der. E2=(300.00000,137.50000)", 102, 112, 398, 150},
        {"3: 0000 0000 aceptado", 102, 112, 298, 137},
    };
    for (const Paso& q : pasos) {
        SCOPED_TRACE(q.texto);
        siguiente();
        ASSERT_TRUE(esperaEstado(q.texto)) << "el paso no aparece con este clic";
        EXPECT_EQ(lienzo(q.marca1X, q.marca1Y), enPantalla(BLANCO));
        EXPECT_EQ(lienzo(q.marca2X, q.marca2Y), enPantalla(BLANCO));
        // The exercise still waits: the menu button stays pressed.
        EXPECT_EQ(s.pixel(CARA_PARTE1_X, MENU_Y), enPantalla(GRIS_MEDIO));
    }
    // The capture works during a step, status line included.
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS)) << "no se captura";
    const Pcx c = leePcx(p.carpeta() / "capt0000.pcx");
    ASSERT_TRUE(c.valido);
    EXPECT_EQ(diferencias(c.comoPantalla().recorte(LINEA_ESTADO), s.pantalla(LINEA_ESTADO)), 0);

    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X)) << "no se vuelve al menú tras el último paso";
    ASSERT_TRUE(esperaEstado("Resultado del recorte."_437));
    EXPECT_TRUE(esperaRegion(s, VISTA_X, VISTA_Y, final, PLAZO_MS)) << "el dibujo final no es el de siempre";
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    EXPECT_TRUE(esperaValores({"100.00000", "50.00000", "300.00000", "200.00000", "100.00000",
                               "112.50000", "300.00000", "137.50000"}));
}

struct CasoPasosVision {
    const char* nombre;
    int botonY;
    const char* factores;
    const char* escalado;
};
void PrintTo(const CasoPasosVision& c, std::ostream* o) { *o << c.nombre; }

class PasosVision : public Pasos, public ::testing::WithParamInterface<CasoPasosVision> {};

// The bow tie of bounds (10, 10)-(110, 60) onto (200, 100)-(400, 400): sx = 2, sy = 6.
TEST_P(PasosVision, UnaLineaPorClicYElDibujoFinalDeSiempre) {
    const CasoPasosVision& c = GetParam();
    const std::string lazo = "5\n10 10\n110 60\n110 10\n10 60\n10 10\n";
    Programa normal(&s);
    normal.escribeArchivo("lazo.txt", lazo);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(normal, {}));
    ASSERT_NO_FATAL_FAILURE(abreVision("lazo.txt"));
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437));
    ASSERT_NO_FATAL_FAILURE(tecleaVentanaVision());
    EXPECT_TRUE(estadoVacio());
    pulsa(CX, c.botonY);
    ASSERT_TRUE(esperaLienzo(300, 100, VERDE));
    EXPECT_TRUE(estadoVacio());
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
    const Imagen final = vista();
    EXPECT_TRUE(estadoVacio());
    ASSERT_NO_FATAL_FAILURE(termina(normal));

    p.escribeArchivo("lazo.txt", lazo);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos"}));
    ASSERT_NO_FATAL_FAILURE(abreVision("lazo.txt"));
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437));
    ASSERT_NO_FATAL_FAILURE(tecleaVentanaVision());
    pulsa(CX, c.botonY);
    ASSERT_TRUE(esperaLienzo(300, 100, VERDE));
    ASSERT_TRUE(esperaEstado("Como se ha introducido. Clic: paso 1."_437));
    const Imagen primera = vista();
    for (const char* linea : {"Límites (10.00000,10.00000)-(110.00000,60.00000)"_437, c.factores,
                              "Traslación tx=190.00000 ty=90.00000"_437, c.escalado}) {
        SCOPED_TRACE(linea);
        siguiente();
        ASSERT_TRUE(esperaEstado(linea)) << "la línea no aparece con este clic";
        // The first picture stays in the view while the numbers are read.
        EXPECT_EQ(diferencias(vista(), primera), 0);
    }
    siguiente();
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
    ASSERT_TRUE(esperaEstado("Resultado de la transformación."_437));
    EXPECT_TRUE(esperaRegion(s, VISTA_X, VISTA_Y, final, PLAZO_MS)) << "el dibujo final no es el de siempre";
}

INSTANTIATE_TEST_SUITE_P(
    Modos, PasosVision,
    ::testing::Values(
        CasoPasosVision{"SinDeformacion", SIN_DEFORMACION_Y,
                        "sx=2.00000 sy=6.00000 sin deformación: 2.00000"_437,
                        "Escalado 2.00000 x 2.00000 sobre (200.00000,100.00000)"_437},
        CasoPasosVision{"ConDeformacion", CON_DEFORMACION_Y,
                        "sx=2.00000 sy=6.00000 con deformación: los dos"_437,
                        "Escalado 2.00000 x 6.00000 sobre (200.00000,100.00000)"_437}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Pasos, LaSalidaDeEmergenciaFuncionaEnUnPaso) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(0, 0, VERDE));
    siguiente();
    ASSERT_TRUE(esperaEstado("1: 0000 0000 aceptado"));
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

}  // namespace
}  // namespace e2e
