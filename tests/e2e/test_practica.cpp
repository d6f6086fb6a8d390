// The practice mode (--practica) driven as a student drives it, in 640 x 480: the
// codes typed, the choices clicked, the new ends typed, one answer wrong; the
// verdict with its reason, the score on the status line and at the end, and one
// line per question in practica.csv. The step mode asks nothing.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ayuda_ejercicios.h"
#include "tests/comun/archivos.h"
#include "tests/comun/csv.h"

namespace e2e {
namespace {

class Practica : public ConEjercicios {
   protected:
    // The view on the screen, as the mode in use has it.
    Rect areaDeVista{VISTA_X, VISTA_Y, VISTA_W, VISTA_H};
    Imagen vista() const { return s.pantalla(areaDeVista); }
    // A panel with this title is in the view.
    bool esperaPanel(const std::string& titulo) {
        return esperaQue(
            [&] { return buscaTexto(vista(), titulo, enPantalla(NEGRO), enPantalla(BLANCO), FILAS_TITULO).has_value(); },
            PLAZO_MS);
    }
    // A line of a panel, black on its face.
    bool esperaLinea(const std::string& linea) {
        return esperaQue(
            [&] { return buscaTexto(vista(), linea, enPantalla(NEGRO), enPantalla(GRIS_CARA)).has_value(); }, PLAZO_MS);
    }
    // The lowest place of a panel's text: a button's label, under the paragraphs
    // that may name it too.
    std::optional<std::pair<int, int>> masAbajo(const std::string& texto) const {
        std::optional<std::pair<int, int>> r;
        for (int y0 = 0;;) {
            const Imagen resto = s.pantalla({areaDeVista.x, areaDeVista.y + y0, areaDeVista.w, areaDeVista.h - y0});
            const auto donde = buscaTexto(resto, texto, enPantalla(NEGRO), enPantalla(GRIS_CARA));
            if (!donde) return r;
            r = std::make_pair(donde->first, donde->second + y0);
            y0 = r->second + 1;
        }
    }
    // A click on the panel's button with this label.
    void eligeBoton(const std::string& etiqueta) {
        std::optional<std::pair<int, int>> donde;
        EXPECT_TRUE(esperaQue([&] { return (donde = masAbajo(etiqueta)).has_value(); }, PLAZO_MS));
        ASSERT_TRUE(donde) << "no está el botón " << etiqueta << "; la vista en " << vuelca(vista(), "vista");
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        pulsa(VISTA_X + donde->first + 4 * static_cast<int>(etiqueta.size()), VISTA_Y + donde->second + 8);
    }
    void responde(const std::string& pregunta, const std::string& texto) {
        ASSERT_TRUE(esperaPanel(pregunta)) << "no se pregunta " << pregunta;
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        s.escribe(texto);
    }
    void eligeEn(const std::string& pregunta, const std::string& etiqueta) {
        ASSERT_TRUE(esperaPanel(pregunta)) << "no se pregunta " << pregunta;
        ASSERT_NO_FATAL_FAILURE(eligeBoton(etiqueta));
    }
    // A practice of the clip a sheet's line gives, past its form.
    void recorteDeHoja(const std::string& linea) {
        p.escribeArchivo("hoja.txt", linea + "\n");
        ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--practica", "--alumno", "Ana", "--hoja", "hoja.txt"}));
        ASSERT_NO_FATAL_FAILURE(abreRecorte());
        pulsa(ACEPTAR_X, ACEPTAR_Y);
    }
    // An answer right at once, past its verdict.
    void eligeYSigue(const std::string& pregunta, const std::string& etiqueta) {
        ASSERT_NO_FATAL_FAILURE(eligeEn(pregunta, etiqueta));
        ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    }
    void respondeYSigue(const std::string& pregunta, const std::string& texto) {
        ASSERT_NO_FATAL_FAILURE(responde(pregunta, texto));
        ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    }
    // A segment inside the window: its two codes and the decision, all right.
    void recorteDentro() {
        ASSERT_NO_FATAL_FAILURE(abreRecorte());
        const std::vector<std::string> dentro{"100", "50", "300", "200", "150", "100", "250", "150"};
        for (std::size_t i = 0; i < dentro.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), dentro[i]));
        pulsa(ACEPTAR_X, ACEPTAR_Y);
        ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 1 de 3", "0000\n"));
        ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 2 de 3", "0000\n"));
        ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
        ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 3 de 3", "Aceptar"));
        ASSERT_NO_FATAL_FAILURE(siguiente("Paso 1 de 1"));
    }
    void siguiente(const std::string& paso) {
        ASSERT_TRUE(esperaPanel(paso)) << "no se muestra " << paso;
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        pulsa(VISTA_X + 460, VISTA_Y + 20);
    }
};

std::vector<std::string> lineasDe(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
}

const std::vector<std::string> RECORTE{"100", "50", "300", "200", "0", "100", "400", "150"};

// ------------------------------------------------------------------ the panel's place

// The region codes as the step's canvas writes them, any of them in the view.
bool hayCodigoEnLaVista(const Imagen& vista) {
    for (const char* c : {"1010", "0010", "0110", "1000", "0000", "0100", "1001", "0001", "0101"})
        if (buscaTexto(vista, c, enPantalla(TINTA_PASO), std::nullopt)) return true;
    return false;
}


struct CasoLugar {
    const char* nombre;
    int fila, ancho, alto;
    friend void PrintTo(const CasoLugar& c, std::ostream* os) { *os << c.nombre; }
};

class PanelLibre : public Practica, public ::testing::WithParamInterface<CasoLugar> {
   protected:
    // The canvas point (x, y) of the view at offsets 0 shows what the canvas has.
    Rgb enLaVista(int x, int y) const { return s.pixel(VISTA_X + x, VISTA_Y + y); }
    // Both ends' marks (white squares 5 wide) and the segment's middle, in sight.
    void seVenLosExtremos(const std::string& pregunta, const std::vector<std::pair<int, int>>& extremos,
                          std::pair<int, int> medio) {
        ASSERT_TRUE(esperaPanel(pregunta)) << "no se pregunta " << pregunta;
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        const Rgb blanco = enPantalla(BLANCO), rojo = enPantalla(ROJO);
        for (const auto& [x, y] : extremos) {
            EXPECT_EQ(enLaVista(x + 2, y), blanco) << pregunta << ": el panel tapa (" << x << ", " << y << ")";
            EXPECT_EQ(enLaVista(x, y + 2), blanco) << pregunta << ": el panel tapa (" << x << ", " << y << ")";
        }
        bool rojoEnMedio = false;
        for (int y = medio.second - 2; y <= medio.second + 2; ++y) rojoEnMedio |= enLaVista(medio.first, y) == rojo;
        EXPECT_TRUE(rojoEnMedio) << pregunta << ": el panel tapa el segmento";
    }
    void seVenLosExtremos(const std::string& pregunta) {
        seVenLosExtremos(pregunta, {{0, 100}, {400, 70}}, {200, 85});
    }
};

// E2 = (400, 70) lies where a panel goes first, at the view's top right: every
// question of the first two passes leaves both ends and the segment in sight, in
// the least mode and the largest.
TEST_P(PanelLibre, NoTapaLoQuePregunta) {
    const CasoLugar& c = GetParam();
    areaDeVista = {VISTA_X, VISTA_Y, c.ancho - (640 - VISTA_W), c.alto - (480 - VISTA_H)};
    p.escribeArchivo("hoja.txt", "recorte ventana 100 50 300 200 segmento 0 100 400 70\n");
    ASSERT_NO_FATAL_FAILURE(arrancaEnModo(p, {"--practica", "--alumno", "Ana", "--hoja", "hoja.txt"}, c.fila));
    const int menuY = c.alto - (480 - MENU_Y);
    ASSERT_TRUE(esperaPixel(s, CARA_PARTE1_X, menuY, enPantalla(GRIS_CARA), PLAZO_MS)) << "no aparece el menú";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    pulsa(PARTE1_X, menuY);
    ASSERT_TRUE(esperaTitulo(c.ancho / 2 - 160, c.alto / 2 - 120, FORM_W, "Recorte de segmento"_437));
    pulsa(c.ancho / 2, c.alto / 2 + (ACEPTAR_Y - CY));
    ASSERT_NO_FATAL_FAILURE(seVenLosExtremos("Pregunta 1 de 11"));
    EXPECT_FALSE(hayCodigoEnLaVista(vista())) << "los códigos de las regiones se ven mientras se pregunta uno";
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 1 de 11", "1000\n"));
    ASSERT_NO_FATAL_FAILURE(seVenLosExtremos("Pregunta 2 de 11"));
    EXPECT_FALSE(hayCodigoEnLaVista(vista())) << "los códigos de las regiones se ven mientras se pregunta uno";
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 2 de 11", "0100\n"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    for (const auto& [pregunta, boton] : {std::pair{"Pregunta 3 de 11", "Recortar"}, std::pair{"Pregunta 4 de 11", "E1"},
                                          std::pair{"Pregunta 5 de 11", "izquierda"}}) {
        ASSERT_NO_FATAL_FAILURE(seVenLosExtremos(pregunta));
        ASSERT_NO_FATAL_FAILURE(eligeBoton(boton));
        ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    }
    ASSERT_NO_FATAL_FAILURE(seVenLosExtremos("Pregunta 6 de 11"));
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

// The window at the top of the view, the segment below it across the view: the
// panel covers the window rather than the segment it asks about.
TEST_F(PanelLibre, AntesLaVentanaQueElSegmento) {
    ASSERT_NO_FATAL_FAILURE(recorteDeHoja("recorte ventana 100 30 440 150 segmento 20 340 520 330"));
    const std::vector<std::pair<int, int>> extremos{{20, 340}, {520, 330}};
    ASSERT_NO_FATAL_FAILURE(seVenLosExtremos("Pregunta 1 de 3", extremos, {270, 335}));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 1 de 3", "1001\n"));
    ASSERT_NO_FATAL_FAILURE(seVenLosExtremos("Pregunta 2 de 3", extremos, {270, 335}));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 2 de 3", "0101\n"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    ASSERT_NO_FATAL_FAILURE(seVenLosExtremos("Pregunta 3 de 3", extremos, {270, 335}));
}

// A segment across the whole view, E1 below it: whatever place the panel takes
// crosses the segment, and it leaves E2, at the view's top, in sight.
TEST_F(PanelLibre, CruzaElSegmentoPeroNoTapaSuExtremo) {
    ASSERT_NO_FATAL_FAILURE(recorteDeHoja("recorte ventana 100 100 400 300 segmento 50 420 450 20"));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 1 de", "1001\n"));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 2 de", "0110\n"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    for (const auto& [pregunta, boton] : {std::pair{"Pregunta 3 de", "Recortar"}, std::pair{"Pregunta 4 de", "E1"},
                                          std::pair{"Pregunta 5 de", "izquierda"}}) {
        ASSERT_TRUE(esperaPanel(pregunta)) << "no se pregunta " << pregunta;
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        EXPECT_EQ(enLaVista(452, 20), enPantalla(BLANCO)) << pregunta << ": el panel tapa E2 = (450, 20)";
        ASSERT_NO_FATAL_FAILURE(eligeBoton(boton));
        ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, PanelLibre,
                         ::testing::Values(CasoLugar{"En640", FILA_640, 640, 480},
                                           CasoLugar{"En1280", FILA_1280, 1280, 1024}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// (0, 100)-(400, 150) against (100, 50)-(300, 200): eleven questions. What is no
// answer at each kind of question is asked again with its hint and costs nothing;
// the other end, outside as well, is right; the code of E2 is right at the second
// try, and the review shows that one alone.
TEST_F(Practica, UnRecorteConLoQueNoEsRespuestaUnSegundoIntentoYElRepaso) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--practica", "--alumno", "Ana"}));
    ASSERT_TRUE(esperaEstado(s, "Modo práctica."_437));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    for (std::size_t i = 0; i < RECORTE.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), RECORTE[i]));
    pulsa(ACEPTAR_X, ACEPTAR_Y);

    ASSERT_TRUE(esperaPanel("Pregunta 1 de 11"));
    EXPECT_TRUE(esperaEstado(s, "Aciertos: 0 de 0")) << "mientras se pregunta, la cuenta sin «clic en la vista»";
    EXPECT_TRUE(esperaLinea("Los cuatro bits van en el orden 8 4 2 1:")) << "no se dice el orden de los bits";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    EXPECT_FALSE(hayCodigoEnLaVista(vista())) << "los códigos de las regiones se ven mientras se pregunta uno";
    for (const char* nada : {"abc\n", "\n", "2/5\n", "1e999\n", "11111\n"}) {
        SCOPED_TRACE(nada);
        ASSERT_NO_FATAL_FAILURE(responde("Pregunta 1 de 11", nada));
        EXPECT_TRUE(esperaLinea("Escribe cuatro bits, como 1001")) << "no se pide otra vez con la pista";
        EXPECT_TRUE(esperaEstado(s, "Aciertos: 0 de 0")) << "lo que no es respuesta cuenta";
    }
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 1 de 11", "1000\n"));
    EXPECT_TRUE(esperaLinea("Correcto: 1000."));
    EXPECT_TRUE(esperaQue([&] { return hayCodigoEnLaVista(vista()); }, PLAZO_MS))
        << "los códigos no se muestran con el veredicto";
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));

    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 2 de 11", "0101\n"));
    EXPECT_TRUE(esperaLinea("Tu respuesta, 0101, no es correcta. Prueba otra vez."_437));
    EXPECT_FALSE(buscaTexto(vista(), "0100", enPantalla(NEGRO), enPantalla(GRIS_CARA))) << "se dice la respuesta";
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 2 de 11", "0100\n"));
    EXPECT_TRUE(esperaLinea("Correcto: 0100."));
    EXPECT_TRUE(esperaEstado(s, "Aciertos: 1 de 2")) << "el segundo intento cuenta como el primero";
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));

    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 3 de 11", "Recortar"));
    EXPECT_TRUE(esperaLinea("Se mueve un extremo que esté fuera;"_437)) << "no se dice el orden de los extremos";
    ASSERT_NO_FATAL_FAILURE(eligeEn("Pregunta 4 de 11", "E2"));
    EXPECT_TRUE(esperaLinea("Correcto: los dos están fuera y vale"_437)) << "el otro extremo no vale";
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 5 de 11", "izquierda"));
    const struct {
        const char* texto;
        const char* pista;
    } nadas[] = {{"abc\n112.5\n", "Escribe un número o una fracción"_437},
                 {"\n\n", "Escribe un número o una fracción"_437},
                 {"100\n1e999\n", "Ese número se sale del rango"_437},
                 {"11111\n5/0\n", "Una fracción no puede tener 0"_437}};
    for (const auto& n : nadas) {
        SCOPED_TRACE(n.texto);
        ASSERT_NO_FATAL_FAILURE(responde("Pregunta 6 de 11", n.texto));
        EXPECT_TRUE(esperaLinea(n.pista)) << "no se pide otra vez con la pista";
    }
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 6 de 11", "200/2\n225/2\n"));
    EXPECT_TRUE(esperaLinea("Correcto: (100, 112.5)."));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 1 de 3"));

    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 7 de 11", "Recortar"));
    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 8 de 11", "E2"));
    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 9 de 11", "derecha"));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 10 de 11", "300\n137.4\n"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 2 de 3"));

    ASSERT_NO_FATAL_FAILURE(eligeEn("Pregunta 11 de 11", "Aceptar"));
    EXPECT_TRUE(esperaLinea("Correcto: Aceptar.")) << "la última respuesta de una pasada no tiene su «Correcto»";
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    EXPECT_TRUE(esperaEstado(s, "Aciertos: 10 de 11 · clic en la vista"_437));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 3 de 3"));

    ASSERT_TRUE(esperaPanel("Repaso 1 de 1")) << "el repaso no lista exactamente la respuesta mal";
    EXPECT_TRUE(esperaLinea("Pregunta 2. Respondiste:"));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    ASSERT_TRUE(esperaPanel("Fin de la práctica"_437));
    EXPECT_TRUE(esperaLinea("Aciertos: 10 de 11, y 1 más al"_437));
    EXPECT_TRUE(esperaLinea("Las respuestas se han añadido a practica.csv."_437));
    EXPECT_GE(lineasDe(p.carpeta() / "practica.csv").size(), 12u) << "una línea por respuesta, tras la cabecera";

    // The same case again, from its first question; then another.
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Repetir este caso"));
    ASSERT_TRUE(esperaPanel("Pregunta 1 de 11"));
    EXPECT_TRUE(esperaEstado(s, "Aciertos: 0 de 0"));
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

// E1 = (50, 420) is 1001 against (100, 0)-(300, 400): the bottom edge, whose bit
// is set too, is right, and the panel says the program cuts by the left one.
TEST_F(Practica, ElOtroBordeDelCodigoVale) {
    ASSERT_NO_FATAL_FAILURE(recorteDeHoja("recorte ventana 100 0 300 400 segmento 50 420 350 200"));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 1 de 11", "1001\n"));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 2 de 11", "0100\n"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 3 de 11", "Recortar"));
    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 4 de 11", "E1"));
    EXPECT_TRUE(esperaLinea("Vale cualquier borde cuyo bit esté en el"_437)) << "no se dice el orden de los bordes";
    ASSERT_NO_FATAL_FAILURE(eligeEn("Pregunta 5 de 11", "abajo"));
    EXPECT_TRUE(esperaLinea("Correcto: su bit está en el código y vale"_437)) << "el otro borde del código no vale";
    EXPECT_TRUE(esperaEstado(s, "Aciertos: 5 de 5"));
    // Its reason on request.
    ASSERT_NO_FATAL_FAILURE(eligeBoton("¿Por qué?"_437));
    EXPECT_TRUE(esperaLinea("El primer bit de 1001, en el orden 8 4 2"_437));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    EXPECT_TRUE(esperaPanel("Pregunta 6 de 11"));
}

// The bow tie of bounds (10, 10)-(110, 60) onto (200, 20)-(400, 40) without
// deformation: sx = 2, sy = 2/5, the smaller used; its corners go to (200, 20) and
// (240, 40). 2/5 is typed for sy; a corner is wrong twice.
TEST_F(Practica, UnaTransformacionConUnaFraccionHastaLaNota) {
    p.escribeArchivo("lazo.txt", "5\n10 10\n110 60\n110 10\n10 60\n10 10\n");
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--practica", "--alumno", "Ana"}));
    ASSERT_NO_FATAL_FAILURE(abreVision("lazo.txt"));
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437));
    const std::vector<std::string> v{"200", "20", "400", "40"};
    for (std::size_t i = 0; i < v.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), v[i]));
    pulsa(CX, SIN_DEFORMACION_Y);
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes de la transformación"_437));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 1 de 4"));
    for (const char* nada : {"abc\n", "\n", "1e999\n", "2/0\n"}) {
        SCOPED_TRACE(nada);
        ASSERT_NO_FATAL_FAILURE(responde("Pregunta 1 de 5", nada));
        EXPECT_TRUE(esperaEstado(s, "Aciertos: 0 de 0")) << "lo que no es respuesta cuenta";
    }
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 1 de 5", "2\n"));
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 2 de 5", "2/5\n"));
    EXPECT_TRUE(esperaLinea("Correcto: 0.4.")) << "2/5 no vale 0.4";
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 3 de 5", "sy en los dos"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 2 de 4"));
    EXPECT_TRUE(esperaLinea("tras toda la")) << "no se dice tras qué etapa";
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 4 de 5", "200\n20\n"));
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 5 de 5", "abc\n40\n"));
    EXPECT_TRUE(esperaLinea("Escribe un número o una fracción"_437));
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 5 de 5", "400\n220\n"));
    EXPECT_TRUE(esperaLinea("Tu respuesta, (400, 220), no es correcta."_437));  // "Prueba otra vez." may wrap
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 5 de 5", "400\n40\n"));
    EXPECT_TRUE(esperaLinea("Tu respuesta, (400, 40), no es correcta: es (240, 40)."_437));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 3 de 4"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 4 de 4"));
    ASSERT_TRUE(esperaPanel("Repaso 1 de 1"));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    ASSERT_TRUE(esperaPanel("Fin de la práctica"_437));
    EXPECT_TRUE(esperaLinea("Aciertos: 4 de 5."));
    // Another case: the drawing asked for again, then its form.
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Otro caso"));
    ASSERT_TRUE(esperaTitulo(PIDE_X, PIDE_Y, PIDE_W, "Cargar"_437)) << "no se pide otro dibujo";
    ASSERT_TRUE(esperaCursor(PIDE_CAMPO_X, PIDE_CAMPO_Y));
    s.escribe("lazo.txt\n");
    EXPECT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437));
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

// A results file that cannot be written: the end of the practice says so, and so
// does standard error; the score is still given.
TEST_F(Practica, UnArchivoQueNoSePuedeEscribirSeDice) {
    std::filesystem::create_directory(p.carpeta() / "practica.csv");
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--practica", "--alumno", "Ana"}));
    ASSERT_NO_FATAL_FAILURE(recorteDentro());
    ASSERT_TRUE(esperaPanel("Fin de la práctica"_437));
    EXPECT_TRUE(esperaLinea("Aciertos: 3 de 3."));
    const std::string motivo = std::string("No se pudo guardar practica.csv: ") + std::strerror(EISDIR);
    EXPECT_TRUE(esperaLinea(motivo.substr(0, motivo.find(' ', 30)))) << "el panel no dice que no se guarda";
    EXPECT_TRUE(esperaQue([&] { return p.errores().find("prac5: " + motivo + "\n") != std::string::npos; }, PLAZO_MS))
        << p.errores();
    EXPECT_TRUE(std::filesystem::is_directory(p.carpeta() / "practica.csv"));
    // The result, and the menu back.
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Ver el resultado"));
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
    EXPECT_TRUE(esperaEstado(s, "Resultado del recorte."_437));
}

// "Al azar" fills the form with a case; the same seed gives the same cases, another
// seed others. Outside the practice the form has no such button.
TEST_F(Practica, AlAzarLaMismaSemillaDaLosMismosCasos) {
    const Rect form{FORM_X, FORM_Y, FORM_W + 1, FORM_H + 1};
    const auto hoja = [&](Programa& prog, const std::vector<std::string>& argumentos) {
        std::vector<Imagen> r;
        aPantallaPrincipal(prog, argumentos);
        abreRecorte();
        const Imagen vacio = s.pantalla(form);
        for (int i = 0; i < 2; ++i) {
            const Imagen antes = s.pantalla(form);
            pulsa(CX + 100, ACEPTAR_Y);
            EXPECT_TRUE(esperaCambio(s, FORM_X, FORM_Y, antes, PLAZO_MS)) << "«Al azar» no cambia el formulario";
            EXPECT_TRUE(esperaReposo(prog, PLAZO_MS));
            r.push_back(s.pantalla(form));
        }
        EXPECT_GT(diferencias(vacio, r[0]), 0);
        salidaDeEmergencia();
        EXPECT_EQ(prog.esperaFin(PLAZO_MS), 0);
        return r;
    };
    std::vector<Imagen> a, b, c;
    {
        Programa uno(&s);
        a = hoja(uno, {"--practica", "--alumno", "Ana", "--semilla", "7"});
    }
    {
        Programa dos(&s);
        b = hoja(dos, {"--practica", "--alumno=Ana", "--semilla=7"});
    }
    c = hoja(p, {"--practica", "--alumno", "Ana", "--semilla", "8"});
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_TRUE(mismaImagen(a[0], b[0]));
    EXPECT_TRUE(mismaImagen(a[1], b[1]));
    EXPECT_GT(diferencias(a[0], a[1]), 0);
    EXPECT_GT(diferencias(a[0], c[0]) + diferencias(a[1], c[1]), 0);
}

// An empty name takes a sample drawing, and "Al azar" gives a window; outside the
// practice an empty name is a file that does not load.
// A random case clipped with Liang-Barsky: its questions start at the first edge.
TEST_F(Practica, AlAzarConLiangBarsky) {
    ASSERT_NO_FATAL_FAILURE(
        aPantallaPrincipal(p, {"--practica", "--alumno", "Ana", "--semilla", "7", "--algoritmo", "liang-barsky"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    const Imagen antes = s.pantalla({FORM_X, FORM_Y, FORM_W + 1, FORM_H + 1});
    pulsa(CX + 100, ACEPTAR_Y);
    ASSERT_TRUE(esperaCambio(s, FORM_X, FORM_Y, antes, PLAZO_MS)) << "«Al azar» no cambia el formulario";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 1 de"));
    ASSERT_TRUE(esperaPanel("Pregunta 1 de"));
    EXPECT_TRUE(esperaLinea("Borde x = xMin")) << vuelca(vista(), "azar");
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

TEST_F(Practica, SinNombreUnDibujoDeMuestra) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--practica", "--alumno", "Ana", "--semilla", "3"}));
    ASSERT_NO_FATAL_FAILURE(abreVision(""));
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437)) << "no se carga ningún dibujo";
    const Imagen antes = s.pantalla({FORM_X, FORM_Y, FORM_W + 1, FORM_H + 1});
    pulsa(CX, ACEPTAR_Y);
    EXPECT_TRUE(esperaCambio(s, FORM_X, FORM_Y, antes, PLAZO_MS)) << "«Al azar» no da una ventana";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    pulsa(CX, CON_DEFORMACION_Y);
    EXPECT_TRUE(esperaPanel("Antes de la transformación"_437));
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);

    Programa pasos(&s);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(pasos, {"--pasos"}));
    ASSERT_NO_FATAL_FAILURE(abreVision(""));
    EXPECT_TRUE(esperaCaja("Error", "No se encuentra el", "archivo."));
}

TEST_F(Practica, SinLaPracticaNoHayAlAzar) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos", "--semilla", "7"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    EXPECT_FALSE(buscaTexto(s.pantalla({FORM_X, FORM_Y, FORM_W + 1, FORM_H + 1}), "Al azar", enPantalla(NEGRO),
                            enPantalla(GRIS_CARA)));
}

// In the step mode nothing is asked and nothing written: the first click after
// "Aceptar" shows the first step.
TEST_F(Practica, ElModoPasoAPasoNoPregunta) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--pasos"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    for (std::size_t i = 0; i < RECORTE.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), RECORTE[i]));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    EXPECT_TRUE(esperaPanel("Paso 1 de 3"));
    EXPECT_FALSE(buscaTexto(vista(), "Pregunta 1 de", enPantalla(NEGRO), enPantalla(BLANCO), FILAS_TITULO));
    EXPECT_FALSE(p.existe("practica.csv"));
}

// ------------------------------------------------------------------ the student and the results

// Cells of a line of the results file, quotes undone.
std::vector<std::string> celdasDe(const std::string& linea) { return csv::registros(linea).at(0); }

class Alumno : public Practica {
   protected:
    // The end panel, and the click back to the menu.
    void fin(const std::string& alumno, const std::string& titulo = "Fin de la práctica"_437,
             const std::string& resultado = "Ver el resultado") {
        ASSERT_TRUE(esperaPanel(titulo));
        EXPECT_TRUE(esperaLinea(alumno)) << "el panel final no nombra al alumno";
        ASSERT_NO_FATAL_FAILURE(eligeBoton(resultado));
        ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
    }
};

// Without --alumno the practice asks the name once, before anything else; a name
// a spreadsheet would take for a formula is written so that it stays text, on
// every line of every exercise.
TEST_F(Alumno, SePideUnaVezYVaEnCadaLinea) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--practica"}));
    ASSERT_TRUE(esperaTitulo(PIDE_X, PIDE_Y, PIDE_W, "Práctica"_437)) << "no se pide el nombre";
    ASSERT_TRUE(esperaTexto(s, PIDE_X + 8, PIDE_Y + 28, "Escribe tu nombre y pulsa Intro:"_437, enPantalla(NEGRO),
                            enPantalla(GRIS_CARA)));
    ASSERT_TRUE(esperaCursor(PIDE_CAMPO_X, PIDE_CAMPO_Y));
    s.escribe("=1+1 Peña\n");
    ASSERT_NO_FATAL_FAILURE(recorteDentro());
    ASSERT_NO_FATAL_FAILURE(fin("Alumno: =1+1 Peña"_437));
    ASSERT_NO_FATAL_FAILURE(recorteDentro());  // no name asked again: the form opens
    ASSERT_NO_FATAL_FAILURE(fin("Alumno: =1+1 Peña"_437));
    const std::vector<std::string> l = lineasDe(p.carpeta() / "practica.csv");
    ASSERT_EQ(l.size(), 7u);
    for (std::size_t i = 1; i < l.size(); ++i) EXPECT_EQ(celdasDe(l[i])[1], "'=1+1 Peña") << l[i];
}

// In English, from a sheet: the sheet's file and the exercise's number in it, the
// same codes as in Spanish, the question in English.
TEST_F(Alumno, EnInglesDesdeUnaHoja) {
    p.escribeArchivo("+1-1.txt", "recorte ventana 100 50 300 200 segmento 150 100 250 150\n");
    tituloSinComparar.push_back({0, 460, 640, 16});  // the English caption under the title
    ASSERT_NO_FATAL_FAILURE(
        aPantallaPrincipal(p, {"--idioma", "en", "--alumno", "Ben", "--hoja", "+1-1.txt", "--practica"}, "Part 1"));
    pulsa(PARTE1_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Segment clipping")) << "no se abre el formulario";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_NO_FATAL_FAILURE(responde("Question 1 of 3", "0000\n"));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Go on"));
    ASSERT_NO_FATAL_FAILURE(responde("Question 2 of 3", "0000\n"));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Go on"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Before clipping"));
    ASSERT_NO_FATAL_FAILURE(eligeEn("Question 3 of 3", "Reject"));
    ASSERT_TRUE(esperaLinea("Your answer, Reject,")) << "no second try";
    ASSERT_NO_FATAL_FAILURE(eligeEn("Question 3 of 3", "Accept"));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Go on"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Step 1 of 1"));
    ASSERT_TRUE(esperaPanel("Review 1 of 1"));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Go on"));
    ASSERT_NO_FATAL_FAILURE(fin("Student: Ben", "End of practice", "See the result"));
    const std::vector<std::string> l = lineasDe(p.carpeta() / "practica.csv");
    ASSERT_EQ(l.size(), 5u) << "three questions, the third tried twice, after the header";
    const std::vector<std::string> c = celdasDe(l[3]);
    ASSERT_EQ(c.size(), 16u) << l[3];
    EXPECT_EQ(std::vector<std::string>(c.begin() + 1, c.begin() + 10),
              (std::vector<std::string>{"Ben", "'+1-1.txt", "1", "1", "", "", "recorte",
                                        "ventana 100 50 300 200 segmento 150 100 250 150", "decision"}));
    EXPECT_EQ(c[10].substr(0, 6), "Pass 1") << "el enunciado, en inglés";
    EXPECT_EQ(std::vector<std::string>(c.begin() + 11, c.end()),
              (std::vector<std::string>{"1", "Reject", "rechazar", "aceptar", "mal"}));
}

// The same segment with both algorithms: Liang-Barsky's questions, a ratio typed
// first as no number and then as a fraction, each edge's effect chosen, the ends
// typed; the results under Liang-Barsky's code with its kinds; at the end, both
// algorithms side by side.
TEST_F(Alumno, LiangBarskyHastaLaComparacion) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--practica", "--alumno", "Ana", "--algoritmo", "ambos"}));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    for (std::size_t i = 0; i < RECORTE.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), RECORTE[i]));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 1 de 7"));
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 1 de 11", "abc\n"));
    EXPECT_TRUE(esperaLinea("Escribe un número o una fracción"_437)) << "no se pide otra vez con la pista";
    EXPECT_TRUE(esperaEstado(s, "Aciertos: 0 de 0")) << "lo que no es respuesta cuenta";
    ASSERT_NO_FATAL_FAILURE(responde("Pregunta 1 de 11", "1/4\n"));
    EXPECT_TRUE(esperaLinea("Correcto: 0.25.")) << vuelca(vista(), "razon");
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
    const struct {
        const char* razon;
        const char* efecto;
        const char* paso;
    } bordes[] = {{nullptr, "sube t-entrada", "Paso 2 de 7"},
                  {"0.75\n", "baja t-salida", "Paso 3 de 7"},
                  {"-1\n", "nada", "Paso 4 de 7"},
                  {"2\n", "nada", "Paso 5 de 7"}};
    int n = 2;
    for (const auto& b : bordes) {
        if (b.razon) ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta " + std::to_string(n++) + " de 11", b.razon));
        ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta " + std::to_string(n++) + " de 11", b.efecto));
        ASSERT_NO_FATAL_FAILURE(siguiente(b.paso));
    }
    ASSERT_NO_FATAL_FAILURE(eligeYSigue("Pregunta 9 de 11", "Aceptar"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 6 de 7"));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 10 de 11", "100\n112.5\n"));
    ASSERT_NO_FATAL_FAILURE(respondeYSigue("Pregunta 11 de 11", "300\n137.5\n"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 7 de 7"));
    ASSERT_TRUE(esperaPanel("Fin de la práctica"_437));
    EXPECT_TRUE(esperaLinea("Aciertos: 11 de 11."));
    ASSERT_NO_FATAL_FAILURE(eligeBoton("Ver el resultado"));
    ASSERT_TRUE(esperaEstado(s, "Comparación de los dos. Clic: seguir."_437));
    ASSERT_TRUE(esperaPanel("Liang-Barsky"));
    ASSERT_TRUE(esperaPanel("Cohen-Sutherland"));
    pulsa(VISTA_X + 460, VISTA_Y + 300);
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));

    const std::vector<std::string> l = lineasDe(p.carpeta() / "practica.csv");
    ASSERT_EQ(l.size(), 12u) << "once preguntas, tras la cabecera; lo que no es respuesta no cuenta";
    std::vector<std::string> tipos;
    for (std::size_t i = 1; i < l.size(); ++i) {
        const std::vector<std::string> c = celdasDe(l[i]);
        ASSERT_EQ(c.size(), 16u) << l[i];
        EXPECT_EQ(c[7], "liang_barsky") << l[i];
        EXPECT_EQ(c[15], "bien") << l[i];
        tipos.push_back(c[9]);
    }
    EXPECT_EQ(tipos, (std::vector<std::string>{"razon", "efecto", "razon", "efecto", "razon", "efecto", "razon",
                                               "efecto", "decision", "punto", "punto"}));
    EXPECT_EQ(celdasDe(l[2])[14], "sube_entrada") << "el efecto, por su código fijo";
}

// The summary needs no display: the table on standard output, the chart in its
// file; a foreign file, an older one, a missing one and a folder are named (their
// control characters escaped) and left out, and the exit status says so.
TEST(ResumenDeClase, SinPantallaSeSaltanLosQueNoSonYLoDice) {
    Programa p(nullptr);
    const std::string cabecera = "fecha,alumno,hoja,hoja_ejercicio,hoja_total,semilla,dibujo,ejercicio,datos,"
                                 "pregunta,enunciado,intento,respuesta,valor,correcta,resultado\n";
    const auto linea = [](const char* alumno, const char* pregunta, const char* intento, const char* resultado) {
        return std::string("2027-01-02 10:00:00,") + alumno + ",,,,,,recorte,d," + pregunta + ",e," + intento +
               ",r,v,c," + resultado + "\n";
    };
    p.escribeArchivo("ana.csv", "\xEF\xBB\xBF" + cabecera + linea("Ana", "codigo", "1", "mal") +
                                    linea("Ana", "codigo", "2", "bien") + linea("Ana", "decision", "1", "bien"));
    p.escribeArchivo("ben.csv", cabecera + linea("'=1+1", "codigo", "1", "bien"));
    p.escribeArchivo("notas\x1b[2J.csv", "nombre,nota\n");
    p.escribeArchivo("viejo.csv", "fecha,ejercicio,datos,pregunta,respuesta,correcta,resultado\n");
    std::filesystem::create_directory(p.carpeta() / "carpeta.csv");
    ASSERT_TRUE(p.arranca({"--resumen", "ben.csv", "notas\x1b[2J.csv", "ana.csv", "viejo.csv", "falta.csv",
                           "carpeta.csv", "--resumen-png", "clase.png"}));
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 1) << p.errores();
    EXPECT_EQ(p.salida(), "\xEF\xBB\xBF"
                          "alumno,fecha,ejercicio,hoja,hoja_ejercicio,preguntas,bien_intento_1,bien_intento_2,porcentaje\n"
                          "'=1+1,2027-01-02 10:00:00,recorte,,,1,1,0,100.0\n"
                          "Ana,2027-01-02 10:00:00,recorte,,,2,1,1,100.0\n"
                          "\n"
                          "pregunta,preguntas,bien_intento_1,bien_intento_2,porcentaje\n"
                          "codigo,2,1,1,100.0\n"
                          "decision,1,1,0,100.0\n");
    const std::string e = p.errores();
    for (const char* dicho : {"«notas\\x1b[2J.csv»: no empieza con la cabecera de practica.csv",
                              "«viejo.csv»: es del formato antiguo de practica.csv", "«falta.csv»: no existe",
                              "«carpeta.csv»: no es un archivo"})
        EXPECT_NE(e.find(dicho), std::string::npos) << e;
    EXPECT_EQ(e.find('\x1b'), std::string::npos) << "un byte de control en la terminal";
    // The chart: a PNG 640 wide, 40 + 24 per kind + 32 high.
    const std::string png = archivos::lee(p.carpeta() / "clase.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const auto palabra = [&](std::size_t i) {
        return (static_cast<unsigned char>(png[i]) << 24) | (static_cast<unsigned char>(png[i + 1]) << 16) |
               (static_cast<unsigned char>(png[i + 2]) << 8) | static_cast<unsigned char>(png[i + 3]);
    };
    EXPECT_EQ(palabra(16), 640u);
    EXPECT_EQ(palabra(20), 40u + 24u * 2u + 32u);
}

}  // namespace
}  // namespace e2e
