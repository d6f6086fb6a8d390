// The two exercises driven as a student drives them, in 640 x 480: the coordinate
// form with its values and refusals, the clipped segment, the drawing file prompt
// and its failures, the mapping without and with deformation, the window shared by
// both exercises, and the hot keys while a form or a field waits.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "ayuda_ejercicios.h"

namespace e2e {
namespace {

struct PuntoLienzo {
    int x, y;
};

int rojos(const Imagen& vista) {
    return static_cast<int>(std::count(vista.px.begin(), vista.px.end(), enPantalla(ROJO)));
}

// Whether column x of the view has a red pixel between rows y1 and y2: where a line
// crosses a column off the pixel grid, the row the library picks is its own.
bool rojoEnColumna(const Imagen& vista, int x, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
        if (vista.en(x, y) == enPantalla(ROJO)) return true;
    return false;
}

// ------------------------------------------------------------------ "1ª Parte"

class Recorte : public ConEjercicios {
   protected:
    // "Aceptar", then the first picture is in the view (the given canvas pixel
    // shows the colour).
    void acepta(PuntoLienzo p, ColorRGB c) {
        pulsa(ACEPTAR_X, ACEPTAR_Y);
        ASSERT_TRUE(esperaLienzo(p.x, p.y, c)) << "no aparece el dibujo del segmento";
    }
    // The click that clips, then the menu is back with the result in the view.
    void sigue() {
        pulsa(VISTA_X + 460, VISTA_Y + 360);
        ASSERT_TRUE(menuLevantado(CARA_PARTE1_X)) << "no se vuelve al menú";
    }
};

TEST_F(Recorte, LaPrimeraVisitaMuestraCerosYAceptarDibujaElPuntoEnElOrigen) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_TRUE(esperaValores(std::vector<std::string>(8, "0.00000")));
    // The frame's outer corners, the captions and the row labels.
    EXPECT_EQ(s.pixel(FORM_X, FORM_Y), enPantalla(GRIS_OSCURO));
    EXPECT_EQ(s.pixel(FORM_X + FORM_W, FORM_Y + FORM_H), enPantalla(GRIS_OSCURO));
    const Rgb negro = enPantalla(NEGRO), cara = enPantalla(GRIS_CARA);
    EXPECT_EQ(fallosTexto(s, CX - 28, CY - 90, "Ventana"_437, negro, cara), 0);
    EXPECT_EQ(fallosTexto(s, CX - 32, CY - 8, "Segmento"_437, negro, cara), 0);
    const char* const etiquetas[4] = {"Esquina 1 "_437, "Esquina 2 "_437, "Extremo 1 "_437,
                                      "Extremo 2 "_437};
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(fallosTexto(s, CX - 144, CY + FILA_ARRIBA[f] + 2, etiquetas[f], negro, cara), 0) << f;
    EXPECT_EQ(fallosTexto(s, CX - 28, ACEPTAR_Y - 7, "Aceptar"_437, negro, cara), 0);

    ASSERT_NO_FATAL_FAILURE(acepta({0, 0}, VERDE));
    // The form is covered by the picture; the window lies over the segment.
    EXPECT_EQ(lienzo(1, 0), enPantalla(GRIS_OSCURO));
    EXPECT_EQ(lienzo(0, 1), enPantalla(GRIS_OSCURO));
    EXPECT_EQ(lienzo(290, 190), enPantalla(NEGRO));
    EXPECT_EQ(rojos(vista()), 0);
    // The menu button stays pressed while the picture waits for its click.
    EXPECT_EQ(s.pixel(CARA_PARTE1_X, MENU_Y), enPantalla(GRIS_MEDIO));

    ASSERT_NO_FATAL_FAILURE(sigue());
    EXPECT_EQ(lienzo(0, 0), enPantalla(VERDE));
    EXPECT_EQ(lienzo(1, 0), enPantalla(GRIS_OSCURO));
    EXPECT_EQ(rojos(vista()), 0);

    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    EXPECT_TRUE(esperaValores(std::vector<std::string>(8, "0.00000")));
}

// While the form waits, only its X/Y buttons and "Aceptar" take clicks: the gaps
// between rows, the value boxes, the menu buttons and the scroll arrows do nothing.
TEST_F(Recorte, LosClicsFueraDeSusBotonesNoHacenNada) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_TRUE(esperaValores(std::vector<std::string>(8, "0.00000")));
    const PuntoLienzo nada[] = {
        {CX - 54, CY - 37},          // between rows 1 and 2
        {CX + 54, CY + 45},          // between rows 3 and 4
        {CX, CY + FILA_ARRIBA[0] + 10},  // the X value box of row 1
        {ACEPTAR_X, ACEPTAR_Y + 11},  // just below "Aceptar"
        {184, MENU_Y},                // "Salir"
        {PARTE2_X, MENU_Y},           // "2ª Parte"
        {592, 48},                    // the up arrow
    };
    EXPECT_TRUE(nadaCambiaCon([&] {
        for (PuntoLienzo q : nada) s.clic(q.x, q.y);
    })) << "un clic fuera de los botones del formulario hizo algo";
    // The right button opens a field like the left one.
    pulsa(CX + BOTON_CENTRO_X[COL_Y], CY + FILA_ARRIBA[3] + 10, 3);
    ASSERT_TRUE(esperaCursor(CX + CAMPO_X[COL_Y], CY + FILA_ARRIBA[3] + 2)) << "el botón derecho no abre el campo";
    s.escribe("-12.5\n");
    EXPECT_TRUE(esperaValores({"0.00000", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000",
                               "0.00000", "-12.50000"}));
}

TEST_F(Recorte, UnSegmentoEnParteDentroQuedaRecortadoYElFormularioLoMuestra) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    // The corners in reverse order, then the segment.
    const std::vector<std::string> tecleados{"300", "200", "100", "50", "20", "20", "400", "300"};
    for (std::size_t i = 0; i < tecleados.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), tecleados[i]));
    ASSERT_TRUE(esperaValores({"300.00000", "200.00000", "100.00000", "50.00000", "20.00000",
                               "20.00000", "400.00000", "300.00000"}));

    // The whole segment, under the window (100, 50)-(300, 200).
    ASSERT_NO_FATAL_FAILURE(acepta({200, 50}, VERDE));
    Imagen antes = vista();
    EXPECT_TRUE(rojoEnColumna(antes, 60, 48, 51)) << "el tramo a la izquierda de la ventana";
    EXPECT_TRUE(rojoEnColumna(antes, 350, 262, 265)) << "el tramo a la derecha de la ventana";
    EXPECT_EQ(antes.en(20, 20), enPantalla(ROJO)) << "el extremo 1";
    EXPECT_EQ(antes.en(400, 300), enPantalla(ROJO)) << "el extremo 2";
    EXPECT_EQ(antes.en(100, 78), enPantalla(VERDE)) << "la ventana se dibuja sobre el segmento";
    EXPECT_TRUE(rojoEnColumna(antes, 200, 151, 154));

    ASSERT_NO_FATAL_FAILURE(sigue());
    Imagen despues = vista();
    EXPECT_EQ(rojosFuera(despues, 100, 50, 300, 200), 0) << "queda segmento fuera de la ventana";
    EXPECT_TRUE(rojoEnColumna(despues, 200, 151, 154));
    EXPECT_TRUE(rojoEnColumna(despues, 101, 77, 80)) << "el extremo 1 recortado";
    EXPECT_EQ(despues.en(264, 200), enPantalla(VERDE));

    // Sorted corners; the clipped ends with their fractions (as the clipper stores
    // them: each intersection rounded to a float once, when it is stored).
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    EXPECT_TRUE(esperaValores({"100.00000", "50.00000", "300.00000", "200.00000", "100.00000",
                               "78.94736", "264.28571", "200.00000"}));
}

// 1e39 is beyond the floats: the form keeps +inf, shows "inf", and the clip still
// finds the visible part, cut at the right edge.
TEST_F(Recorte, UnExtremoInfinitoSeRecortaComoLosDemas) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    const std::vector<std::string> tecleados{"100", "50", "300", "200", "150", "100", "1e39", "150"};
    for (std::size_t i = 0; i < tecleados.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), tecleados[i]));
    ASSERT_TRUE(esperaValores({"100.00000", "50.00000", "300.00000", "200.00000", "150.00000",
                               "100.00000", "inf", "150.00000"}));
    ASSERT_NO_FATAL_FAILURE(acepta({200, 50}, VERDE));
    ASSERT_NO_FATAL_FAILURE(sigue());
    const Imagen despues = vista();
    EXPECT_EQ(rojosFuera(despues, 100, 50, 300, 200), 0);
    for (int x : {151, 200, 299}) EXPECT_EQ(despues.en(x, 100), enPantalla(ROJO)) << x;
    EXPECT_EQ(despues.en(149, 100), enPantalla(GRIS_OSCURO)) << "la rejilla, antes del extremo 1";
    EXPECT_EQ(despues.en(300, 100), enPantalla(VERDE));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    EXPECT_TRUE(esperaValores({"100.00000", "50.00000", "300.00000", "200.00000", "150.00000",
                               "100.00000", "300.00000", "100.00000"}));
}

TEST_F(Recorte, EsquinasIgualesSeRechazanHastaQueDifieranYLosValoresSeMuestranCortados) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    const int filaY = CY + FILA_ARRIBA[0] + 2;
    const int campoX = CX + CAMPO_X[COL_X];
    ASSERT_NO_FATAL_FAILURE(abreCampo(0, COL_X));
    // An empty field and -0 both give a value equal to "Esquina 2 " X (0.0). "Vale"
    // is pressed once at each end of the rows that take the press.
    struct Rechazo {
        const char* tecleado;
        int valeX, valeY;
    };
    for (Rechazo r : {Rechazo{"", CX - 40, CAJA_Y + 68}, Rechazo{"-0", CX + 40, CAJA_Y + 88}}) {
        SCOPED_TRACE(std::string("tecleado: '") + r.tecleado + "'");
        s.escribe(std::string(r.tecleado) + "\n");
        ASSERT_TRUE(esperaCaja("Datos Incorrectos"_437, "Las esquinas deben ser"_437, "opuestas."_437))
            << "no se rechazan esquinas iguales";
        // The field's button stays pressed under the box.
        EXPECT_EQ(s.pixel(CX + BOTON_CENTRO_X[COL_X] - 8, CY + FILA_ARRIBA[0] + 4),
                  enPantalla(GRIS_MEDIO));
        // A press on the top rows of "Vale" does not count.
        pulsa(VALE_X, CAJA_Y + 67);
        EXPECT_FALSE(esperaQue([&] { return s.pixel(CAJA_X + 20, CAJA_Y + 10) != enPantalla(BLANCO); },
                               CALMA_MS))
            << "la caja se cerró con un clic fuera de su zona";
        pulsa(r.valeX, r.valeY);
        // The box is gone and the same field is open again.
        ASSERT_TRUE(esperaPixel(s, CAJA_X + 20, CAJA_Y + 10, enPantalla(GRIS_CARA), PLAZO_MS));
        ASSERT_TRUE(esperaCursor(campoX, filaY)) << "el campo no se vuelve a abrir";
    }
    s.escribe("1e3\n");
    ASSERT_NO_FATAL_FAILURE(editaValor(0, COL_Y, "  7abc"));
    ASSERT_NO_FATAL_FAILURE(editaValor(1, COL_X, "123456789"));
    ASSERT_NO_FATAL_FAILURE(editaValor(1, COL_Y, "1234.5"));
    EXPECT_TRUE(esperaValores({"1000.0000", "7.00000", "123456792", "1234.5000"}));
}

// Only decimal numbers are read: "nan" holds none, so it is 0.0 like its partner
// corner and is refused; a comma stands for the point; infinities and hexadecimal
// give 0.0 ("0x10" its leading 0).
TEST_F(Recorte, SoloSeLeenNumerosDecimalesYLaComaValeComoPunto) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(abreCampo(0, COL_X));
    s.escribe("nan\n");
    ASSERT_TRUE(esperaCaja("Datos Incorrectos"_437, "Las esquinas deben ser"_437, "opuestas."_437))
        << "nan llega a la esquina";
    pulsa(VALE_X, VALE_Y);
    ASSERT_TRUE(esperaPixel(s, CAJA_X + 20, CAJA_Y + 10, enPantalla(GRIS_CARA), PLAZO_MS));
    ASSERT_TRUE(esperaCursor(CX + CAMPO_X[COL_X], CY + FILA_ARRIBA[0] + 2)) << "el campo no se vuelve a abrir";
    s.escribe("12,5\n");
    ASSERT_TRUE(esperaPixel(s, CX + CAMPO_X[COL_X] - 2, CY + FILA_ARRIBA[0], enPantalla(NEGRO), PLAZO_MS))
        << "12,5 no se acepta";
    ASSERT_NO_FATAL_FAILURE(editaValor(1, COL_Y, "1,5e2"));
    ASSERT_NO_FATAL_FAILURE(editaValor(2, COL_X, "inf"));
    ASSERT_NO_FATAL_FAILURE(editaValor(2, COL_Y, "-infinity"));
    ASSERT_NO_FATAL_FAILURE(editaValor(3, COL_X, "0x10"));
    ASSERT_NO_FATAL_FAILURE(editaValor(3, COL_Y, "0x1p3"));
    EXPECT_TRUE(esperaValores({"12.50000", "0.00000", "0.00000", "150.00000", "0.00000", "0.00000",
                               "0.00000", "0.00000"}));
}

// ------------------------------------------------------------------ "2ª Parte"

// A bow tie with bounds (10, 10)-(110, 60): two diagonals, the right edge, and the
// left edge back to the start. Mapped, its diagonals lie inside the window, where
// they show; its edges fall on the window's border, which is drawn over them.
const char* const LAZO = "5\n10 10\n110 60\n110 10\n10 60\n10 10\n";

class Vision : public ConEjercicios {
   protected:
    // "2ª Parte" with a drawing file, up to the form with its four window values.
    void cargaHastaFormulario(const std::string& nombre) {
        ASSERT_NO_FATAL_FAILURE(abreVision(nombre));
        ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437))
            << "no se abre el formulario de visión";
        ASSERT_TRUE(esperaTexto(s, CX - 28, CY - 90, "Ventana"_437, enPantalla(NEGRO),
                                enPantalla(GRIS_CARA)));
    }
    // A load that fails: the box, "Vale", and the menu back with the view unchanged.
    void cargaFallida(const std::string& nombre, const Imagen& vistaAntes) {
        SCOPED_TRACE(nombre);
        ASSERT_NO_FATAL_FAILURE(abreVision(nombre));
        ASSERT_TRUE(esperaCaja("Error"_437, "No se encuentra el"_437, "archivo."_437))
            << "no se avisa del archivo que no se carga";
        pulsa(VALE_X, VALE_Y);
        ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));
        EXPECT_TRUE(esperaRegion(s, VISTA_X, VISTA_Y, vistaAntes, PLAZO_MS)) << "el lienzo cambió";
    }
};

struct CasoVision {
    const char* nombre;
    int botonY;
    int abajo;                          // bottom of the mapped drawing
    std::vector<PuntoLienzo> rojos;     // on the mapped diagonals, near the corners too
    std::vector<PuntoLienzo> sinRojo;   // on the other mode's diagonals, and the drawing as loaded
};
void PrintTo(const CasoVision& c, std::ostream* o) { *o << c.nombre; }

class VisionModos : public Vision, public ::testing::WithParamInterface<CasoVision> {};

TEST_P(VisionModos, ElDibujoSeLlevaALaVentana) {
    const CasoVision& c = GetParam();
    p.escribeArchivo("lazo.txt", LAZO);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(cargaHastaFormulario("lazo.txt"));
    ASSERT_TRUE(esperaValores(std::vector<std::string>(4, "0.00000")));
    const std::vector<std::string> ventana{"200", "100", "400", "400"};
    for (std::size_t i = 0; i < ventana.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), ventana[i]));
    ASSERT_TRUE(esperaValores({"200.00000", "100.00000", "400.00000", "400.00000"}));

    // First picture: the drawing at its own place, the window over the form's place.
    pulsa(CX, c.botonY);
    ASSERT_TRUE(esperaLienzo(300, 100, VERDE)) << "no aparece el dibujo cargado";
    EXPECT_EQ(lienzo(60, 35), enPantalla(ROJO));
    EXPECT_EQ(lienzo(30, 20), enPantalla(ROJO));
    EXPECT_EQ(lienzo(110, 30), enPantalla(ROJO));
    EXPECT_EQ(lienzo(200, 100), enPantalla(VERDE));
    EXPECT_EQ(lienzo(200, 300), enPantalla(VERDE));
    EXPECT_EQ(lienzo(400, 300), enPantalla(VERDE));
    EXPECT_EQ(rojosFuera(vista(), 10, 10, 110, 60), 0);

    pulsa(VISTA_X + 500, VISTA_Y + 20);
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X)) << "no se vuelve al menú";
    Imagen despues = vista();
    EXPECT_EQ(rojosFuera(despues, 200, 100, 400, c.abajo), 0);
    for (PuntoLienzo q : c.rojos) EXPECT_EQ(despues.en(q.x, q.y), enPantalla(ROJO)) << q.x << "," << q.y;
    for (PuntoLienzo q : c.sinRojo) EXPECT_NE(despues.en(q.x, q.y), enPantalla(ROJO)) << q.x << "," << q.y;
    // The mapped corners lie on the window's border, drawn over the drawing.
    for (PuntoLienzo q : {PuntoLienzo{200, 100}, PuntoLienzo{400, 100}})
        EXPECT_EQ(despues.en(q.x, q.y), enPantalla(VERDE)) << q.x << "," << q.y;
}

INSTANTIATE_TEST_SUITE_P(
    Modos, VisionModos,
    ::testing::Values(
        // One factor, 2 for both axes: the drawing covers (200, 100)-(400, 200).
        CasoVision{"SinDeformacion", SIN_DEFORMACION_Y, 200,
                   {{250, 125}, {350, 125}, {202, 101}, {398, 199}, {398, 101}, {202, 199}},
                   {{250, 325}, {350, 325}, {60, 35}}},
        // 2 across and 6 down: the drawing covers (200, 100)-(400, 400).
        CasoVision{"ConDeformacion", CON_DEFORMACION_Y, 400,
                   {{250, 325}, {350, 325}, {202, 103}, {398, 103}, {300, 250}},
                   {{250, 125}, {350, 125}, {60, 35}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Vision, LosArchivosQueNoSeCarganSeAvisanYDejanElLienzo) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    // Something of its own on the canvas first: the point of an all-zero "1ª Parte".
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(0, 0, VERDE));
    pulsa(VISTA_X + 460, VISTA_Y + 360);
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));
    const Imagen antes = vista();

    p.escribeArchivo("corto.txt", "4\n10 10\n20 20\n30 30\n");
    p.escribeArchivo("coma.txt", "2\n10,10\n20 20\n");
    // A count beyond an int, and a FIFO (no regular file: nothing may wait for it).
    p.escribeArchivo("enorme.txt", "2147483648\n10 10\n20 20\n");
    ASSERT_EQ(mkfifo((p.carpeta() / "tuberia").c_str(), 0600), 0);
    // A drawing with no points does not load either.
    p.escribeArchivo("cero.txt", "0");
    // Standard error says why each one does not load.
    const std::pair<const char*, const char*> fallidos[] = {
        {"noexiste.txt", "no existe"},
        {"corto.txt", "anuncia 4 puntos y solo tiene 3"},
        {"coma.txt", "la línea 2 tiene algo que no es un número entero"},
        {"enorme.txt", "la línea 1 tiene un número demasiado grande"},
        {"tuberia", "no es un archivo normal"},
        {"cero.txt", "no tiene puntos (anuncia 0)"},
    };
    // One program run: a file that goes wrong leaves it in an unknown state, so the
    // rows after it are not tried.
    for (const auto& [nombre, motivo] : fallidos) {
        SCOPED_TRACE(nombre);
        ASSERT_NO_FATAL_FAILURE(cargaFallida(nombre, antes));
        const std::string linea = std::string("prac5: el dibujo «") + nombre + "» no se carga: " + motivo + "\n";
        EXPECT_NE(p.errores().find(linea), std::string::npos) << p.errores();
    }

    // A name with a Spanish letter, typed as the user types it.
    p.escribeArchivo("año.txt", LAZO);
    ASSERT_NO_FATAL_FAILURE(cargaHastaFormulario("año.txt"));
}

TEST_F(Vision, UnDibujoDeMuestraSeCargaYAbreElFormulario) {
    std::vector<std::string> muestras;
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(p.carpeta() / "dibujos", e))
        if (f.path().extension() == ".txt") muestras.push_back(f.path().filename().string());
    if (muestras.empty()) GTEST_SKIP() << "no hay dibujos de muestra en " << carpetaRecursos();
    std::sort(muestras.begin(), muestras.end());
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(cargaHastaFormulario("dibujos/" + muestras.front()));
    EXPECT_TRUE(esperaValores(std::vector<std::string>(4, "0.00000")));
}

// ------------------------------------------------------------------ both

TEST_F(Vision, LaVentanaDeUnEjercicioEsLaDelOtro) {
    p.escribeArchivo("lazo.txt", LAZO);
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    const std::vector<std::string> ventana{"30", "40", "130", "140"};
    for (std::size_t i = 0; i < ventana.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(editaValor(static_cast<int>(i / 2), Columna(i % 2), ventana[i]));
    ASSERT_TRUE(esperaValores({"30.00000", "40.00000", "130.00000", "140.00000"}));
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_TRUE(esperaLienzo(80, 40, VERDE));
    pulsa(VISTA_X + 460, VISTA_Y + 360);
    ASSERT_TRUE(menuLevantado(CARA_PARTE1_X));

    ASSERT_NO_FATAL_FAILURE(cargaHastaFormulario("lazo.txt"));
    ASSERT_TRUE(esperaValores({"30.00000", "40.00000", "130.00000", "140.00000"}));
    // A larger x in "Esquina 1 " than in "Esquina 2 ": sorted by the mapping.
    ASSERT_NO_FATAL_FAILURE(editaValor(0, COL_X, "500"));
    ASSERT_TRUE(esperaValores({"500.00000", "40.00000", "130.00000", "140.00000"}));
    // Between the two action buttons nothing happens.
    EXPECT_TRUE(nadaCambiaCon([&] { s.clic(CX, CY + 38); })) << "un clic entre los dos botones hizo algo";
    pulsa(CX, CON_DEFORMACION_Y);
    ASSERT_TRUE(esperaLienzo(300, 40, VERDE));
    pulsa(VISTA_X + 500, VISTA_Y + 360);
    ASSERT_TRUE(menuLevantado(CARA_PARTE2_X));

    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    EXPECT_TRUE(esperaValores({"130.00000", "40.00000", "500.00000", "140.00000", "0.00000",
                               "0.00000", "0.00000", "0.00000"}));
}

// ------------------------------------------------------------------ hot keys

TEST_F(Recorte, LaCapturaFuncionaMientrasElFormularioEspera) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_TRUE(esperaValores(std::vector<std::string>(8, "0.00000")));
    s.combinacion({XK_Control_L, XK_Shift_L, XK_t});
    ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS)) << "no se captura";
    Pcx c = leePcx(p.carpeta() / "capt0000.pcx");
    ASSERT_TRUE(c.valido);
    ASSERT_EQ(c.ancho, 640);
    ASSERT_EQ(c.alto, 480);
    EXPECT_TRUE(mismaImagen(c.comoPantalla(), s.pantalla({0, 0, 640, 480}), {zonaPuntero(ESQUINA_X, ESQUINA_Y)}));
    // The form still takes its clicks.
    ASSERT_NO_FATAL_FAILURE(acepta({0, 0}, VERDE));
}

TEST_F(Vision, LaSalidaDeEmergenciaFuncionaConElCampoAbierto) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abrePeticion());
    s.escribe("dibu");
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

}  // namespace
}  // namespace e2e
