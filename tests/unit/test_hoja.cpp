// Exercise sheets: every field of a line right and wrong in turn, both ways of
// writing decimals, comments and blank lines, the limits, and the sheet file with
// its drawings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/pantalla.h"
#include "exercises/ejercicio.h"
#include "exercises/hoja.h"
#include "shell/opciones.h"
#include "sistema_prueba.h"
#include "tests/comun/archivos.h"

namespace fs = std::filesystem;

namespace {

// Feeds sheet text to leeHoja and sheet files to cargaHoja, then checks the exercises obtained or
// the exact message of the refusal. leeHoja works on text alone and only derives each drawing's
// path; cargaHoja reads the sheet from disk and also loads the drawings, so its tests need the
// temporary folder of HojaEnDisco. lineaDeHoja goes the other way, from a record to its line, and
// several tests join both directions into a round trip. The last tests reach sheets through the
// command-line options and through the cases quoted in the documentation.
const std::string RECORTE = "recorte ventana 100 100 400 300 segmento 50 420 450 20";
const std::string VISION = "vision ventana 100 100 1900 1500 dibujo casa.txt sin";

TEST(Hoja, UnaLineaDeCadaEjercicioDaSusValores) {
    const LecturaHoja r = leeHoja("clase.txt", "# primera clase\n\n" + RECORTE + "\n   \n" + VISION +
                                                   "  # la casa\n" +
                                                   "visión ventana 1 2 3 4 dibujo /d/x.txt con\n");
    // These two checks are fatal because the code below indexes the exercises.
    ASSERT_TRUE(r.valida) << r.mensaje;
    ASSERT_EQ(r.hoja.ejercicios.size(), 3u);
    const EjercicioHoja& a = r.hoja.ejercicios[0];
    EXPECT_EQ(a.ejercicio, &EJERCICIO_RECORTE);
    EXPECT_EQ(a.linea, 3);
    EXPECT_EQ(a.ventana.xMin, 100.0f);
    EXPECT_EQ(a.ventana.yMin, 100.0f);
    EXPECT_EQ(a.ventana.xMax, 400.0f);
    EXPECT_EQ(a.ventana.yMax, 300.0f);
    EXPECT_EQ(a.segmento.x1, 50.0f);
    EXPECT_EQ(a.segmento.y1, 420.0f);
    EXPECT_EQ(a.segmento.x2, 450.0f);
    EXPECT_EQ(a.segmento.y2, 20.0f);
    const EjercicioHoja& b = r.hoja.ejercicios[1];
    EXPECT_EQ(b.ejercicio, &EJERCICIO_VISION);
    EXPECT_EQ(b.linea, 5);
    EXPECT_EQ(b.ventana.xMax, 1900.0f);
    EXPECT_EQ(b.dibujo, "casa.txt");
    // The sheet name "clase.txt" has no folder, so the path stays equal to the word written.
    EXPECT_EQ(b.ruta, "casa.txt");
    EXPECT_EQ(b.modo, Deformacion::sin);
    const EjercicioHoja& c = r.hoja.ejercicios[2];
    EXPECT_EQ(c.modo, Deformacion::con);
    EXPECT_EQ(c.ruta, "/d/x.txt") << "an absolute name stays as it is";
}

// The numbers are the form's: the stored value is what typing the word stores.
TEST(Hoja, LosNumerosSonLosDelFormulario) {
    struct Caso {
        const char* palabra;
        float valor;
    };
    // The word goes into the first corner's x, against 2000 in the other corner, so no case makes
    // the window flat. At the size of 123456789 floats are 8 apart, and the nearest one is
    // 123456792. The segment of four zeros is accepted: only windows need different corners.
    const Caso casos[] = {
        {"12.5", 12.5f},  {"12,5", 12.5f}, {"-0,25", -0.25f},     {"+7", 7.0f},
        {"1e3", 1000.0f}, {"1E-2", 0.01f}, {"123456789", 123456792.0f}, {".5", 0.5f},
        {"5.", 5.0f},     {"0,1", 0.1f},
    };
    for (const Caso& c : casos) {
        const LecturaHoja r = leeHoja(
            "h", std::string("recorte ventana ") + c.palabra + " 0 2000 1 segmento 0 0 0 0");
        ASSERT_TRUE(r.valida) << c.palabra << ": " << r.mensaje;
        EXPECT_EQ(r.hoja.ejercicios[0].ventana.xMin, c.valor) << c.palabra;
    }
}

TEST(Hoja, LasLineasConWindowsYUnaMarcaDeOrdenTambienSeLeen) {
    // The carriage return must not stay glued to the last word, or "20" would not be a number and
    // "sin" would not be recognised. The byte order mark must likewise not become part of the
    // first word.
    const LecturaHoja r = leeHoja("h", "\xEF\xBB\xBF" + RECORTE + "\r\n" + VISION + "\r\n");
    ASSERT_TRUE(r.valida) << r.mensaje;
    EXPECT_EQ(r.hoja.ejercicios.size(), 2u);
    EXPECT_EQ(r.hoja.ejercicios[1].modo, Deformacion::sin);
}

TEST(Hoja, ElNombreDelDibujoEsDesdeLaCarpetaDeLaHoja) {
    const LecturaHoja r = leeHoja("/curso/tema3/hoja.txt", VISION);
    ASSERT_TRUE(r.valida) << r.mensaje;
    // The path joins the sheet's folder and the word, while dibujo keeps the word alone, which is
    // what lineaDeHoja writes back.
    EXPECT_EQ(r.hoja.ejercicios[0].ruta, "/curso/tema3/casa.txt");
    EXPECT_EQ(r.hoja.ejercicios[0].dibujo, "casa.txt");
}

// Each bad line with the whole message: the file, the line and what is wrong.
TEST(Hoja, CadaLineaMalaDiceSuLineaYQueFalla) {
    struct Caso {
        std::string linea;
        std::string mensaje;
    };
    const std::string p = "hoja «h.txt», línea 2: ";
    // Corners are compared as floats, not as text: "7" equals "7,0", and "0,1" equals
    // "0.100000001" because both round to the same float. "1e999" has the form of a number, so it
    // gets its own message instead of "no es un número". In the long line the 40 characters of the
    // exercise plus 161 blanks already make 201, so trailing blanks count towards the limit. The
    // line with a null character gives its length, 41, because a string built from the literal
    // alone would end at the null and be a good line.
    const Caso casos[] = {
        {"recortes ventana 1 2 3 4 segmento 1 2 3 4",
         p + "se esperaba «recorte» o «vision» y pone «recortes»"},
        {"recorte ventanas 1 2 3 4 segmento 1 2 3 4", p + "se esperaba «ventana» y pone «ventanas»"},
        {"recorte", p + "falta «ventana»"},
        {"recorte ventana x 2 3 4 segmento 1 2 3 4",
         p + "«x» no es un número (la x de la esquina 1)"},
        {"recorte ventana 1 2y 3 4 segmento 1 2 3 4",
         p + "«2y» no es un número (la y de la esquina 1)"},
        {"recorte ventana 1 2 3.3.3 4 segmento 1 2 3 4",
         p + "«3.3.3» no es un número (la x de la esquina 2)"},
        {"recorte ventana 1 2 3 0x10 segmento 1 2 3 4",
         p + "«0x10» no es un número (la y de la esquina 2)"},
        {"recorte ventana 1 2 3 4 segment 1 2 3 4", p + "se esperaba «segmento» y pone «segment»"},
        {"recorte ventana 1 2 3 4 segmento inf 2 3 4",
         p + "«inf» no es un número (la x del extremo 1)"},
        {"recorte ventana 1 2 3 4 segmento 1 1e999 3 4",
         p + "«1e999» es demasiado grande (la y del extremo 1)"},
        {"recorte ventana 1 2 3 4 segmento 1 2 3,5,",
         p + "«3,5,» no es un número (la x del extremo 2)"},
        {"recorte ventana 1 2 3 4 segmento 1 2 3,5", p + "falta la y del extremo 2"},
        {"recorte ventana 1 2 3 4 segmento 1 2 3 4 5", p + "sobra «5» al final de la línea"},
        {"recorte ventana 1 2 3 4", p + "falta «segmento»"},
        {"recorte ventana 1 2 3 4 segmento 1 2 3 4 algoritmo",
         p + "falta el algoritmo (cohen-sutherland, liang-barsky o ambos)"},
        {"recorte ventana 1 2 3 4 segmento 1 2 3 4 algoritmo Liang-Barsky",
         p + "el algoritmo debe ser «cohen-sutherland», «liang-barsky» o «ambos», y pone «Liang-Barsky»"},
        {"recorte ventana 1 2 3 4 segmento 1 2 3 4 algoritmo ambos ambos", p + "sobra «ambos» al final de la línea"},
        {"recorte ventana 1 2 3 4 algoritmo ambos", p + "se esperaba «segmento» y pone «algoritmo»"},
        {"recorte ventana 7 2 7,0 4 segmento 1 2 3 4",
         p + "las esquinas de la ventana deben ser opuestas: tienen la misma x"},
        {"recorte ventana 1 0,1 3 0.100000001 segmento 1 2 3 4",
         p + "las esquinas de la ventana deben ser opuestas: tienen la misma y"},
        {"vision ventana 1 2 3 4 imagen casa.txt sin", p + "se esperaba «dibujo» y pone «imagen»"},
        {"vision ventana 1 2 3 4 dibujo", p + "falta el nombre del dibujo"},
        {"vision ventana 1 2 3 4 dibujo casa.txt", p + "falta «sin» o «con» (la deformación)"},
        {"vision ventana 1 2 3 4 dibujo casa.txt sín", p + "se esperaba «sin» o «con» y pone «sín»"},
        {"vision ventana 1 2 3 4 dibujo casa.txt con de", p + "sobra «de» al final de la línea"},
        {"vision ventana 1 2 1 5 dibujo casa.txt con",
         p + "las esquinas de la ventana deben ser opuestas: tienen la misma x"},
        {"recorte ventana 1 2 3 4 segmento 1 2 3 4" + std::string(161, ' ') + "#",
         p + "la línea tiene más de 200 caracteres"},
        {std::string("recorte ventana 1 2 3 4 segmento 1 2 3 4\0", 41),
         p + "la línea tiene un carácter nulo"},
    };
    for (const Caso& c : casos) {
        const LecturaHoja r = leeHoja("h.txt", "# uno\n" + c.linea + "\n" + RECORTE + "\n");
        EXPECT_FALSE(r.valida) << c.linea;
        EXPECT_EQ(r.mensaje, c.mensaje) << c.linea;
        EXPECT_TRUE(r.hoja.ejercicios.empty()) << "nothing of a bad sheet is kept";
    }
    // A line of exactly 200 characters is still read.
    const std::string justa = RECORTE + std::string(200 - RECORTE.size(), ' ');
    EXPECT_TRUE(leeHoja("h.txt", justa).valida);
}

TEST(Hoja, UnaHojaSinEjerciciosOConDemasiadosSeRechaza) {
    EXPECT_EQ(leeHoja("v.txt", "# nada\n\n").mensaje, "hoja «v.txt»: no tiene ningún ejercicio");
    EXPECT_FALSE(leeHoja("v.txt", "").valida);
    std::string muchas;
    for (int i = 0; i < MAX_EJERCICIOS_HOJA; ++i) muchas += RECORTE + "\n";
    EXPECT_TRUE(leeHoja("m.txt", muchas).valida);
    EXPECT_EQ(leeHoja("m.txt", muchas + RECORTE).mensaje,
              "hoja «m.txt», línea 100: la hoja tiene más de 99 ejercicios");
}

// Every exercise of the list writes its sheet line starting with its code, and
// the sheet reads that line back as the same exercise and the same line; the
// record has what the menu and the modes call.
TEST(Hoja, CadaEjercicioDeLaListaLeeLaLineaQueEscribe) {
    // The list is an array of pointers closed by a null one.
    for (const Ejercicio* const* p = ejercicios(); *p; ++p) {
        const Ejercicio& ej = **p;
        SCOPED_TRACE(ej.codigo);
        // The casts give members of different types one common type, so that a single loop can
        // check them all for null.
        for (const auto* f : {(const void*)ej.boton, (const void*)ej.ejecuta, (const void*)ej.pasos,
                              (const void*)ej.texto, (const void*)ej.dibujaPaso, (const void*)ej.dibujaPregunta,
                              (const void*)ej.listado, (const void*)ej.lineas, (const void*)ej.encuadre,
                              (const void*)ej.dibujaInicio, (const void*)ej.practica, (const void*)ej.alAzar,
                              (const void*)ej.leeHoja, (const void*)ej.escribeHoja, (const void*)ej.turnoHoja})
            EXPECT_NE(f, nullptr);
        // Finding the same record by its code also means that no earlier entry of the list answers
        // to that code.
        EXPECT_EQ(ejercicioDe(ej.codigo), &ej);
        // The record is filled with what any of the exercises may write; each takes the fields it
        // needs. The two corners differ in x and in y, or the line would be refused when read
        // back.
        EjercicioHoja e{};
        e.ejercicio = &ej;
        e.ventana = {10, 20, 300.5f, 400};
        e.segmento = {1, 2, 3, 4};
        e.dibujo = "d.txt";
        e.modo = Deformacion::con;
        const std::string linea = lineaDeHoja(e);
        // rfind from position 0 can only match at the start, so this asks whether the line begins
        // with the code and a space.
        EXPECT_EQ(linea.rfind(std::string(ej.codigo) + " ", 0), 0u) << linea;
        const LecturaHoja l = leeHoja("h", linea);
        ASSERT_TRUE(l.valida) << l.mensaje;
        EXPECT_EQ(l.hoja.ejercicios[0].ejercicio, &ej);
        // The lines are compared, not the records: fields the exercise does not write, such as the
        // drawing of a segment, cannot come back.
        EXPECT_EQ(lineaDeHoja(l.hoja.ejercicios[0]), linea);
    }
}

// A segment's line names its algorithm last, or none (the command line's then);
// the line written back says the same.
TEST(Hoja, ElAlgoritmoDelRecorteSeLeeYSeEscribe) {
    const struct {
        const char* fin;
        AlgoritmoRecorte algoritmo;
    } casos[] = {{"", AlgoritmoRecorte::sinElegir},
                 {" algoritmo cohen-sutherland", AlgoritmoRecorte::cohenSutherland},
                 {" algoritmo liang-barsky", AlgoritmoRecorte::liangBarsky},
                 {" algoritmo ambos", AlgoritmoRecorte::ambos}};
    for (const auto& c : casos) {
        const std::string linea = RECORTE + c.fin;
        // The comment after the algorithm must be cut before the words are read, or it would count
        // as words left over at the end of the line.
        const LecturaHoja l = leeHoja("h", linea + "  # comentario\n");
        ASSERT_TRUE(l.valida) << l.mensaje;
        EXPECT_EQ(l.hoja.ejercicios[0].algoritmo, c.algoritmo) << linea;
        EXPECT_EQ(lineaDeHoja(l.hoja.ejercicios[0]), linea);
    }
}

// A case on the form written as a sheet's line reads back as the same floats.
TEST(Hoja, LaLineaDeUnCasoSeLeeIgual) {
    EjercicioHoja r{};
    r.ejercicio = &EJERCICIO_RECORTE;
    // The values are chosen to be hard to write: 0.1 has no exact binary form, -0 has a sign that
    // is easily lost, and 123456792 comes back from the eight digits of 1.2345679e+08 because it
    // is the float nearest to 123456790.
    r.ventana = {100.5f, -0.1f, 1e-3f, 123456792.0f};
    r.segmento = {0.1f, -0.0f, 78.94736f, 1e30f};
    EjercicioHoja v{};
    v.ejercicio = &EJERCICIO_VISION;
    v.ventana = {200, 100, 400, 400};
    v.dibujo = "dibujos/casa.txt";
    v.modo = Deformacion::con;
    EXPECT_EQ(lineaDeHoja(r), "recorte ventana 100.5 -0.1 0.001 1.2345679e+08 segmento 0.1 -0 78.94736 1e+30");
    EXPECT_EQ(lineaDeHoja(v), "vision ventana 200 100 400 400 dibujo dibujos/casa.txt con");
    for (const EjercicioHoja& e : {r, v}) {
        const LecturaHoja l = leeHoja("h", lineaDeHoja(e));
        ASSERT_TRUE(l.valida) << l.mensaje;
        const EjercicioHoja& a = l.hoja.ejercicios[0];
        EXPECT_EQ(a.ejercicio, e.ejercicio);
        // Bytes are compared because == takes -0 and 0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&a.ventana, &e.ventana, sizeof a.ventana), 0) << lineaDeHoja(e);
        if (e.ejercicio == &EJERCICIO_RECORTE) {
            EXPECT_EQ(std::memcmp(&a.segmento, &e.segmento, sizeof a.segmento), 0) << lineaDeHoja(e);
        } else {
            EXPECT_EQ(a.dibujo, e.dibujo);
            EXPECT_EQ(a.modo, e.modo);
        }
    }
}

class HojaEnDisco : public ::testing::Test {
   protected:
    void SetUp() override {
        carpeta = prueba::carpetaNueva("prac5_hoja_");
        ASSERT_FALSE(carpeta.empty());
        // The first line of a drawing announces how many points follow. Here the fourth repeats
        // the first, so a closed triangle counts as 4 points.
        escribe("casa.txt", "4\n0 0\n10 0\n10 10\n0 0\n");
    }
    void TearDown() override { fs::remove_all(carpeta); }
    std::string escribe(const std::string& nombre, const std::string& texto) {
        const std::string ruta = carpeta + "/" + nombre;
        // The temporary stream is destroyed at the end of this statement, so the file is written
        // and closed before its path is returned. An existing file of the same name is replaced.
        std::ofstream(ruta, std::ios::binary) << texto;
        return ruta;
    }
    std::string carpeta;
};

TEST_F(HojaEnDisco, LaHojaCargaLosDibujosDesdeSuCarpeta) {
    const std::string hoja = escribe("hoja.txt", RECORTE + "\n" + VISION + "\n");
    const LecturaHoja r = cargaHoja(hoja);
    ASSERT_TRUE(r.valida) << r.mensaje;
    // The sheet's second exercise is the one with a drawing. Its points and limits are already in
    // the record, so whoever uses the sheet has no file left to read.
    const CargaDibujo& d = r.hoja.ejercicios[1].carga;
    EXPECT_EQ(d.fallo, FalloCarga::ninguno);
    EXPECT_EQ(d.dibujo.n, 4);
    EXPECT_EQ(d.limites.maxX, 10.0f);
}

TEST_F(HojaEnDisco, UnDibujoQueNoSeCargaRechazaLaHojaConSuLinea) {
    const std::string hoja =
        escribe("hoja.txt", RECORTE + "\n\nvision ventana 1 2 3 4 dibujo falta.txt sin\n");
    const LecturaHoja r = cargaHoja(hoja);
    EXPECT_FALSE(r.valida);
    EXPECT_EQ(r.mensaje, "hoja «" + hoja + "», línea 3: el dibujo «falta.txt» no se carga: no existe");
    // This drawing exists but announces one point more than it has; the reason given by the loader
    // is carried into the sheet's message.
    escribe("mal.txt", "3\n0 0\n1 1\n");
    const LecturaHoja m =
        cargaHoja(escribe("otra.txt", "vision ventana 1 2 3 4 dibujo mal.txt con\n"));
    EXPECT_EQ(m.mensaje, "hoja «" + carpeta + "/otra.txt», línea 1: el dibujo «mal.txt» no se carga: "
                             "anuncia 3 puntos y solo tiene 2");
}

// A polygon's line: its window and its drawing from the sheet's folder, loaded
// with the sheet; a drawing missing or of fewer than three points refuses it.
TEST_F(HojaEnDisco, UnPoligonoCargaSuDibujoOSeRechazaConSuLinea) {
    escribe("tri.txt", "3\n0 0\n10 0\n5 5\n");
    escribe("dos.txt", "2\n0 0\n10 0\n");
    struct Caso {
        std::string linea, mensaje;  // "" when it is read
    };
    // Each expected message starts at the closing quote because the loop puts the opening words
    // and the sheet's path, known only at run time, in front of it.
    const std::string l1 = "», línea 1: ";
    const Caso casos[] = {
        {"poligono ventana 1 2 30 40 dibujo tri.txt", ""},
        {"polígono ventana 1 2 30 40 dibujo tri.txt", ""},
        {"poligono ventana 1 2 30 40 dibujo tri.txt sin", l1 + "sobra «sin» al final de la línea"},
        {"poligono ventana 1 2 30 40", l1 + "falta «dibujo»"},
        {"poligono ventana 1 2 30 40 dibujo", l1 + "falta el nombre del dibujo"},
        {"poligono ventana 1 2 1 40 dibujo tri.txt", l1 + "las esquinas de la ventana deben ser opuestas: tienen la misma x"},
        {"poligono ventana 1 2 30 40 dibujo falta.txt", l1 + "el dibujo «falta.txt» no se carga: no existe"},
        {"poligono ventana 1 2 30 40 dibujo dos.txt",
         l1 + "el dibujo «dos.txt» no se carga: tiene 2 puntos: un polígono necesita al menos 3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        const std::string hoja = escribe("p.txt", c.linea + "\n");
        const LecturaHoja r = cargaHoja(hoja);
        EXPECT_EQ(r.valida, c.mensaje.empty());
        EXPECT_EQ(r.mensaje, c.mensaje.empty() ? "" : "hoja «" + hoja + c.mensaje);
        // A refused sheet has no exercises, so the checks below would index an empty vector.
        if (!r.valida) continue;
        const EjercicioHoja& e = r.hoja.ejercicios[0];
        EXPECT_EQ(e.ejercicio, &EJERCICIO_POLIGONO);
        EXPECT_EQ(e.ruta, carpeta + "/tri.txt");
        EXPECT_EQ(e.carga.dibujo.n, 3);
        // The line is written with the unaccented code, also when it was read as "polígono".
        EXPECT_EQ(lineaDeHoja(e), "poligono ventana 1 2 30 40 dibujo tri.txt");
    }
    // Two points are a drawing the mapping takes.
    EXPECT_TRUE(cargaHoja(escribe("v.txt", "vision ventana 1 2 30 40 dibujo dos.txt sin\n")).valida);
}

// --hoja refuses a bad sheet; --caso (a link's) only says so and goes on without it.
TEST_F(HojaEnDisco, HojaRechazaYCasoSigueSinElla) {
    const std::string mala = escribe("mala.txt", "recorte ventana 1 2 3\n");
    const std::string buena = escribe("buena.txt", RECORTE + "\n");
    Opciones o;
    const char* const conHoja[] = {"prac5", "--hoja", mala.c_str()};
    // leeOpciones gives an exit code when the program must stop and -1 when it can go on. The same
    // bad sheet leads to one or the other depending on the option that names it.
    EXPECT_EQ(leeOpciones(3, conHoja, &o), SALIDA_USO);
    const char* const conCaso[] = {"prac5", "--caso", mala.c_str()};
    EXPECT_EQ(leeOpciones(3, conCaso, &o), -1);
    // The bad case leaves no half-read exercise behind.
    EXPECT_TRUE(o.hoja.ejercicios.empty());
    // The joined text needs a variable of its own: the argument array keeps only a pointer into
    // it, which a temporary would leave dangling. This is also the form with an equals sign, where
    // option and value are a single argument.
    const std::string igual = "--caso=" + buena;
    const char* const bien[] = {"prac5", igual.c_str()};
    EXPECT_EQ(leeOpciones(2, bien, &o), -1);
    EXPECT_EQ(o.hoja.ejercicios.size(), 1u);
}

TEST_F(HojaEnDisco, HojaYCasoDicenLoQueFallaEnLaSalidaDeErrores) {
    const std::string mala = escribe("mala.txt", "recorte ventana 1 2 3\n");
    Opciones o;
    const char* const conHoja[] = {"prac5", "--hoja", mala.c_str()};
    const char* const conCaso[] = {"prac5", "--caso", mala.c_str()};
    testing::internal::CaptureStderr();
    leeOpciones(3, conHoja, &o);
    leeOpciones(3, conCaso, &o);
    const std::string mensaje = "prac5: hoja «" + mala + "», línea 1: falta la y de la esquina 2\n";
    // The whole error output is compared, so each option must print this line exactly once and
    // nothing else.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), mensaje + mensaje);
}

TEST_F(HojaEnDisco, UnaHojaQueNoSeLeeLoDice) {
    EXPECT_EQ(cargaHoja(carpeta + "/no.txt").mensaje,
              "no se puede leer la hoja «" + carpeta + "/no.txt»: no existe");
    // A folder exists but is no sheet, so it gets a different reason from a missing file.
    EXPECT_EQ(cargaHoja(carpeta).mensaje,
              "no se puede leer la hoja «" + carpeta + "»: no es un archivo");
    // One byte over the limit. The content is only newlines, so without the size check the message
    // would be that the sheet has no exercises.
    const std::string grande = escribe("grande.txt", std::string(MAX_BYTES_HOJA + 1, '\n'));
    EXPECT_EQ(cargaHoja(grande).mensaje,
              "la hoja «" + grande + "» es demasiado grande (más de 1 MiB)");
}

// The cases the documentation gives, as sheet lines and as links to the page, in
// the sheet's own words.
std::vector<std::string> casosDe(const std::string& texto) {
    std::vector<std::string> casos;
    std::size_t i = 0;
    // The search for the newline starts at i, and i then moves one past it. A last line without a
    // newline ends at the text's size, which leaves i beyond it and stops the loop.
    for (std::size_t j; i < texto.size(); i = j + 1) {
        j = texto.find('\n', i);
        if (j == std::string::npos) j = texto.size();
        const std::string l = texto.substr(i, j - i);
        // Only lines that begin with an exercise count, so a sentence that mentions one halfway is
        // not taken as a case.
        if (l.rfind("recorte ventana ", 0) == 0 || l.rfind("vision ventana ", 0) == 0 ||
            l.rfind("poligono ventana ", 0) == 0)
            casos.push_back(l);
    }
    // A link's case starts with a number (a message quoting "?recorte=," is no case).
    const std::regex enlace(R"(\?(recorte|vision|poligono)=([-+.0-9][^`\s&)]*))");
    // The iterator keeps references to the text and to the expression, so both must outlive the
    // loop.
    for (std::sregex_iterator m(texto.begin(), texto.end(), enlace), fin; m != fin; ++m) {
        std::string v = (*m)[2];
        // Commas separate the values of a link, so its decimals need a point: a decimal comma
        // would split one number into two words.
        for (char& c : v)
            if (c == ',') c = ' ';
        std::istringstream w(v);
        std::vector<std::string> p{std::istream_iterator<std::string>(w), {}};
        // Padding to eight words makes p[0] to p[7] valid for a link with fewer values. The
        // missing ones become empty, so the line built from them lacks words and leeHoja refuses
        // it instead of the test reading past the end. Words after the eighth are dropped.
        p.resize(8);
        // The link value "0,0,4,3,casa.txt,sin" of a vision case becomes "vision ventana 0 0 4 3
        // dibujo casa.txt sin".
        const std::string ventana = " ventana " + p[0] + " " + p[1] + " " + p[2] + " " + p[3];
        if ((*m)[1] == "recorte")
            casos.push_back("recorte" + ventana + " segmento " + p[4] + " " + p[5] + " " + p[6] + " " + p[7]);
        else if ((*m)[1] == "vision")
            casos.push_back("vision" + ventana + " dibujo " + p[4] + " " + p[5]);
        else
            casos.push_back("poligono" + ventana + " dibujo " + p[4]);
    }
    return casos;
}

// What a student trying a documented case first sees is the 640 x 480 view at
// offsets 0: every window of those cases lies whole in it.
TEST(Hoja, LosCasosDeLaDocumentacionSeVenEnterosEn640x480) {
    // The margin is taken off both sizes, and the comparison below is strict, so a corner exactly
    // at the reduced width or height fails.
    const float ancho = 640 - MARGEN_VISTA, alto = 480 - MARGEN_VISTA;
    for (const char* documento : {"README.md", "docs/manual.md", "resources/paquete/prac5.h2m"}) {
        const std::vector<std::string> casos = casosDe(archivos::lee(fs::path(PRAC5_FUENTES) / documento));
        // Without this check a document whose cases were no longer recognised would pass with
        // nothing tested.
        EXPECT_FALSE(casos.empty()) << documento;
        for (const std::string& caso : casos) {
            // The document's name is passed as the sheet's, so a refusal names the document to
            // correct. The drawings are not loaded, so links may name ones that are not on disk.
            const LecturaHoja r = leeHoja(documento, caso);
            ASSERT_TRUE(r.valida) << r.mensaje;
            const Ventana& v = r.hoja.ejercicios[0].ventana;
            // A window may be given by any two opposite corners, so xMin can be greater than xMax,
            // and the lower and upper ends have to be worked out here.
            EXPECT_TRUE(std::min(v.xMin, v.xMax) >= 0 && std::max(v.xMin, v.xMax) < ancho &&
                        std::min(v.yMin, v.yMax) >= 0 && std::max(v.yMin, v.yMax) < alto)
                << documento << ": " << caso;
        }
    }
}

}  // namespace
