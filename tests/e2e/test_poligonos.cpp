// The polygon clipping exercise driven as a student drives it, in 640 x 480: its
// button only with --poligonos (or a sheet that has one), the concave sample
// clipped into two parts joined along the border, its steps through the stage
// that leaves those border edges, a practice with its results lines, and a sheet's
// polygon in English.
#include <filesystem>
#include <fstream>

#include "ayuda_ejercicios.h"

namespace e2e {
namespace {

// The button after "Salir": its centre, a face pixel, and its label's place.
inline constexpr int POLIGONOS_X = 252, CARA_POLIGONOS_X = 214;
// The form's one button, "Aceptar", where the mapping's first one is.
inline constexpr int ACEPTAR_POLIGONO_Y = CY + 24;
// The status line then starts after it.
inline constexpr int TEXTO_ESTADO_TRAS_X = 300;

const std::string CONCAVO = "dibujos/poligono_concavo.txt";

struct PuntoLienzo {
    int x, y;
};

// The status line's text, where it starts after the button.
bool esperaEstadoTras(const Servidor& s, const std::string& texto) {
    return esperaTexto(s, TEXTO_ESTADO_TRAS_X, TEXTO_ESTADO_Y, texto, enPantalla(NEGRO), enPantalla(GRIS_CARA));
}

class Poligonos : public ConEjercicios {
   protected:
    bool hayBoton(const std::string& etiqueta) const {
        const int x = POLIGONOS_X - 4 * static_cast<int>(etiqueta.size());
        return fallosTexto(s, x, 451, etiqueta, enPantalla(NEGRO), enPantalla(GRIS_CARA)) == 0;
    }
    // The button, the prompt, the name typed, and the form with its title.
    void abrePoligono(const std::string& nombre, const std::string& titulo = "Recorte de polígono"_437) {
        pulsa(POLIGONOS_X, MENU_Y);
        ASSERT_TRUE(esperaCursor(PIDE_CAMPO_X, PIDE_CAMPO_Y)) << "no se pide el archivo";
        s.escribe(nombre + "\n");
        ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, titulo)) << "no se abre el formulario";
    }
    void tecleaVentana(const std::vector<std::string>& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), v[i]));
    }
    // A panel with this title is in the view, with this text on one of its lines.
    bool esperaPanel(const std::string& titulo, const std::string& linea = "") {
        return esperaQue(
            [&] {
                const Imagen v = vista();
                return buscaTexto(v, titulo, enPantalla(NEGRO), enPantalla(BLANCO), FILAS_TITULO) &&
                       (linea.empty() || buscaTexto(v, linea, enPantalla(NEGRO), enPantalla(GRIS_CARA)));
            },
            PLAZO_MS);
    }
    void siguiente(const std::string& paso, const std::string& linea = "") {
        ASSERT_TRUE(esperaPanel(paso, linea)) << "no se muestra " << paso << " " << linea << "; la vista en "
                                              << vuelca(vista(), "vista");
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        pulsa(VISTA_X + 500, VISTA_Y + 20);
    }
    // The lowest place of a panel's text (a button's label), clicked.
    void eligeBoton(const std::string& etiqueta) {
        std::optional<std::pair<int, int>> donde;
        ASSERT_TRUE(esperaQue(
            [&] {
                return (donde = buscaTexto(vista(), etiqueta, enPantalla(NEGRO), enPantalla(GRIS_CARA))).has_value();
            },
            PLAZO_MS))
            << "no está el botón " << etiqueta << "; la vista en " << vuelca(vista(), "vista");
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        pulsa(VISTA_X + donde->first + 4 * static_cast<int>(etiqueta.size()), VISTA_Y + donde->second + 8);
    }
};

TEST_F(Poligonos, ElBotonSoloConLaOpcion) {
    Programa sin(&s);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(sin, {}));
    EXPECT_FALSE(hayBoton("Polígonos"_437));
    salidaDeEmergencia();
    ASSERT_EQ(sin.esperaFin(PLAZO_MS), 0);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--poligonos", "--pasos"}));
    EXPECT_TRUE(hayBoton("Polígonos"_437));
    // The status line moves past it.
    EXPECT_TRUE(esperaEstadoTras(s, "Modo paso a paso."_437));
}

// The U-shaped sample against a window that cuts its two arms above the notch's
// bottom: two parts, joined back and forth along y = 300.
TEST_F(Poligonos, ElConcavoQuedaEnDosPartesUnidasPorElBorde) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--poligonos"}));
    ASSERT_NO_FATAL_FAILURE(abrePoligono(CONCAVO));
    ASSERT_NO_FATAL_FAILURE(tecleaVentana({"100", "200", "400", "300"}));
    pulsa(CX, ACEPTAR_POLIGONO_Y);
    // First picture: the polygon whole, closed from its last point to its first.
    ASSERT_TRUE(esperaLienzo(255, 380, ROJO)) << "no aparece el polígono";
    EXPECT_EQ(lienzo(150, 360), enPantalla(ROJO));
    EXPECT_EQ(lienzo(255, 200), enPantalla(VERDE));
    pulsa(VISTA_X + 500, VISTA_Y + 20);
    ASSERT_TRUE(menuLevantado(CARA_POLIGONOS_X)) << "no se vuelve al menú";
    const Imagen v = vista();
    EXPECT_EQ(rojosFuera(v, 150, 200, 360, 300), 0);
    // The arms' sides and tops, red over the window; the notch between them is empty.
    for (PuntoLienzo q : {PuntoLienzo{150, 250}, {220, 250}, {290, 250}, {360, 250}, {185, 200}, {325, 200}})
        EXPECT_EQ(v.en(q.x, q.y), enPantalla(ROJO)) << q.x << "," << q.y;
    EXPECT_EQ(v.en(255, 200), enPantalla(VERDE));
    EXPECT_NE(v.en(255, 250), enPantalla(ROJO));
    // The border edge from one arm to the other lies over the window's bottom.
    EXPECT_EQ(v.en(255, 300), enPantalla(ROJO));
}

// A drawing of two points is no polygon: the box says why, standard error too,
// and the menu is back.
TEST_F(Poligonos, DosPuntosNoSonUnPoligonoYLaCajaLoDice) {
    p.escribeArchivo("dos.txt", "2\n10 10\n200 50\n");
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--poligonos"}));
    pulsa(POLIGONOS_X, MENU_Y);
    ASSERT_TRUE(esperaCursor(PIDE_CAMPO_X, PIDE_CAMPO_Y)) << "no se pide el archivo";
    s.escribe("dos.txt\n");
    const Rgb negro = enPantalla(NEGRO), cara = enPantalla(GRIS_CARA);
    std::optional<std::pair<int, int>> vale;
    ASSERT_TRUE(esperaQue(
        [&] {
            const Imagen todo = s.pantalla({0, 0, 640, 480});
            return buscaTexto(todo, "un polígono necesita al menos 3"_437, negro, cara) &&
                   (vale = buscaTexto(todo, "Vale", negro, cara));
        },
        PLAZO_MS))
        << "no se dice por qué; la pantalla en " << vuelca(s.pantalla({0, 0, 640, 480}), "pantalla");
    EXPECT_NE(p.errores().find("prac5: el dibujo «dos.txt» no se carga: tiene 2 puntos: un polígono necesita al "
                               "menos 3\n"),
              std::string::npos)
        << p.errores();
    pulsa(vale->first + 16, vale->second + 8);
    EXPECT_TRUE(menuLevantado(CARA_POLIGONOS_X));
}

TEST_F(Poligonos, PasoAPasoLaEtapaDeAbajoExplicaLasAristasDelBorde) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--poligonos", "--pasos"}));
    ASSERT_NO_FATAL_FAILURE(abrePoligono(CONCAVO));
    ASSERT_NO_FATAL_FAILURE(tecleaVentana({"100", "200", "400", "300"}));
    pulsa(CX, ACEPTAR_POLIGONO_Y);
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    for (int k = 1; k < 11; ++k) ASSERT_NO_FATAL_FAILURE(siguiente("Paso " + std::to_string(k) + " de 21"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 11 de 21", "Etapa 3 de 4: borde abajo, y = 300"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 12 de 21", "A2, de (220, 340) a (290, 340), fuera->fuera"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 13 de 21"));
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 14 de 21"));
    ASSERT_TRUE(esperaPanel("Paso 15 de 21", "2 aristas van y vuelven por el borde"))
        << "la salida no explica sus aristas del borde; la vista en " << vuelca(vista(), "vista");
    EXPECT_TRUE(esperaEstadoTras(s, "Clic: siguiente"_437));
}

// A triangle inside the window: each stage asks its first edge's case and its
// output's count; a count that is no number is not an answer.
TEST_F(Poligonos, PracticaDeUnTrianguloDentroYSusLineas) {
    p.escribeArchivo("tri.txt", "3\n200 100\n300 100\n250 200\n");
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--poligonos", "--practica", "--alumno", "Ana"}));
    ASSERT_NO_FATAL_FAILURE(abrePoligono("tri.txt"));
    ASSERT_NO_FATAL_FAILURE(tecleaVentana({"100", "50", "400", "300"}));
    pulsa(CX, ACEPTAR_POLIGONO_Y);
    ASSERT_NO_FATAL_FAILURE(siguiente("Antes del recorte"));
    for (int etapa = 0; etapa < 4; ++etapa) {
        SCOPED_TRACE(etapa);
        const int paso = 1 + 3 * etapa, pregunta = 1 + 2 * etapa;
        ASSERT_NO_FATAL_FAILURE(siguiente("Paso " + std::to_string(paso) + " de 13"));
        ASSERT_TRUE(esperaPanel("Pregunta " + std::to_string(pregunta) + " de 8"));
        ASSERT_NO_FATAL_FAILURE(eligeBoton("dentro->dentro"));
        ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
        ASSERT_NO_FATAL_FAILURE(siguiente("Paso " + std::to_string(paso + 1) + " de 13"));
        ASSERT_TRUE(esperaPanel("Pregunta " + std::to_string(pregunta + 1) + " de 8"));
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
        if (etapa == 0) {
            s.escribe("tres\n");
            EXPECT_TRUE(esperaEstadoTras(s, "Aciertos: 1 de 1")) << "lo que no es respuesta cuenta";
        }
        s.escribe("3\n");
        ASSERT_NO_FATAL_FAILURE(eligeBoton("Seguir"));
        ASSERT_NO_FATAL_FAILURE(siguiente("Paso " + std::to_string(paso + 2) + " de 13"));
    }
    ASSERT_NO_FATAL_FAILURE(siguiente("Paso 13 de 13"));
    ASSERT_TRUE(esperaPanel("Fin de la práctica"_437, "Aciertos: 8 de 8."));
    std::ifstream f(p.carpeta() / "practica.csv", std::ios::binary);
    std::string csv((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(csv.find("poligono"), std::string::npos) << csv;
    EXPECT_NE(csv.find("cuenta"), std::string::npos) << csv;
    EXPECT_NE(csv.find("caso"), std::string::npos) << csv;
    // The class summary reads them: one run of eight, and both kinds.
    Programa resumen(nullptr);
    resumen.escribeArchivo("practica.csv", csv);
    ASSERT_TRUE(resumen.arranca({"--resumen", "practica.csv", "--resumen-png", "clase.png"}));
    EXPECT_EQ(resumen.esperaFin(PLAZO_MS), 0) << resumen.errores();
    const std::string r = resumen.salida();
    EXPECT_NE(r.find(",poligono,,,8,8,0,100.0\n"), std::string::npos) << r;
    EXPECT_NE(r.find("\ncaso,4,4,0,100.0\n"), std::string::npos) << r;
    EXPECT_NE(r.find("\ncuenta,4,4,0,100.0\n"), std::string::npos) << r;
}

// In practice an empty name takes a sample polygon, and "Al azar" a window for it.
TEST_F(Poligonos, SinNombreUnPoligonoDeMuestraYAlAzarUnaVentana) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--poligonos", "--practica", "--alumno", "Ana", "--semilla", "3"}));
    ASSERT_NO_FATAL_FAILURE(abrePoligono(""));
    ASSERT_TRUE(esperaValores(std::vector<std::string>(4, "0.00000")));
    const Imagen antes = s.pantalla({FORM_X, FORM_Y, FORM_W + 1, FORM_H + 1});
    pulsa(CX, ACEPTAR_Y);
    EXPECT_TRUE(esperaCambio(s, FORM_X, FORM_Y, antes, PLAZO_MS)) << "«Al azar» no da una ventana";
    ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    pulsa(CX, ACEPTAR_POLIGONO_Y);
    EXPECT_TRUE(esperaPanel("Antes del recorte"));
}

// A sheet's polygon puts the button there without the option, in English too.
TEST_F(Poligonos, UnaHojaConUnPoligonoEnIngles) {
    tituloSinComparar.push_back({0, 460, 640, 16});  // the English caption under the title
    p.escribeArchivo("hoja.txt", "poligono ventana 100 200 400 300 dibujo dibujos/poligono_concavo.txt\n");
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal(p, {"--idioma", "en", "--hoja", "hoja.txt"}, "Part 1"));
    EXPECT_TRUE(hayBoton("Polygons"));
    EXPECT_TRUE(esperaEstadoTras(s, "Exercise 1 of 1: Polygons"));
    pulsa(POLIGONOS_X, MENU_Y);
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Polygon clipping")) << "no se abre el formulario";
    ASSERT_TRUE(esperaValores({"100.00000", "200.00000", "400.00000", "300.00000"}));
    pulsa(CX, ACEPTAR_POLIGONO_Y);
    ASSERT_TRUE(esperaLienzo(255, 380, ROJO)) << "no aparece el polígono";
    pulsa(VISTA_X + 500, VISTA_Y + 20);
    ASSERT_TRUE(menuLevantado(CARA_POLIGONOS_X));
    EXPECT_EQ(lienzo(255, 300), enPantalla(ROJO));
    EXPECT_EQ(rojosFuera(vista(), 150, 200, 360, 300), 0);
}

}  // namespace
}  // namespace e2e
