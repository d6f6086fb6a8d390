// The class summary: its numbers from hand-written results files (two students,
// two languages, a repeated run, a file given twice), its shares in exact tenths,
// and its chart's pixels rendered in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/resultados.h"
#include "exercises/resumen.h"
#include "sin_pantalla.h"

namespace {

// One line of a results file: the cells the summary reads, the others plain.
std::string linea(const char* alumno, const char* fecha, const char* ejercicio, const char* pregunta,
                  const char* intento, const char* resultado, const char* enunciado = "¿Código de E1?") {
    return std::string(fecha) + "," + alumno + ",,,,,," + ejercicio + ",ventana 0 0 1 1," + pregunta + "," +
           enunciado + "," + intento + ",1,1,1," + resultado + "\n";
}

const std::string ANA = std::string(BOM_UTF8) + CABECERA_PRACTICA +
                        linea("Ana", "2027-01-02 10:00:00", "recorte", "codigo", "1", "bien") +
                        linea("Ana", "2027-01-02 10:00:00", "recorte", "codigo", "1", "mal") +
                        linea("Ana", "2027-01-02 10:00:00", "recorte", "codigo", "2", "bien") +
                        linea("Ana", "2027-01-02 10:00:00", "recorte", "decision", "1", "bien") +
                        // The same exercise again, later.
                        linea("Ana", "2027-01-02 11:00:00", "recorte", "codigo", "1", "mal") +
                        linea("Ana", "2027-01-02 11:00:00", "recorte", "codigo", "2", "mal") +
                        linea("Ana", "2027-01-02 11:00:00", "recorte", "decision", "1", "bien");
// An English run, saved again by a spreadsheet (no mark), and a kind this summary
// does not know.
const std::string BEN = std::string(CABECERA_PRACTICA) +
                        linea("Ben", "2027-01-02 10:30:00", "vision", "factor", "1", "bien", "\"What is sx?\"") +
                        linea("Ben", "2027-01-02 10:30:00", "vision", "factor", "1", "mal", "What is sy?") +
                        linea("Ben", "2027-01-02 10:30:00", "vision", "factor", "2", "bien", "What is sy?") +
                        linea("Ben", "2027-01-02 10:30:00", "vision", "eleccion", "1", "bien") +
                        linea("Ben", "2027-01-02 10:30:00", "vision", "punto", "1", "mal") +
                        linea("Ben", "2027-01-02 10:30:00", "vision", "nuevo", "1", "bien");

Resumen deArchivos(const std::vector<std::string>& textos) {
    std::vector<std::vector<std::string>> filas;
    for (const std::string& t : textos) {
        const LecturaResultados l = leeResultados(t);
        EXPECT_TRUE(l.valida) << l.motivo;
        filas.insert(filas.end(), l.filas.begin(), l.filas.end());
    }
    return resume(filas);
}

// Ben's file first, Ana's twice: the runs by student and date, each line once.
TEST(Resumen, PorAlumnoYPorTipoDePregunta) {
    const Resumen r = deArchivos({BEN, ANA, ANA});
    const struct {
        const char *alumno, *fecha, *ejercicio;
        int preguntas, bien1, bien2;
    } vez[] = {
        {"Ana", "2027-01-02 10:00:00", "recorte", 3, 2, 1},
        {"Ana", "2027-01-02 11:00:00", "recorte", 2, 1, 0},
        {"Ben", "2027-01-02 10:30:00", "vision", 5, 3, 1},
    };
    ASSERT_EQ(r.ejercicios.size(), std::size(vez));
    for (std::size_t i = 0; i < std::size(vez); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.ejercicios[i].alumno, vez[i].alumno);
        EXPECT_EQ(r.ejercicios[i].fecha, vez[i].fecha);
        EXPECT_EQ(r.ejercicios[i].ejercicio, vez[i].ejercicio);
        EXPECT_EQ(r.ejercicios[i].preguntas, vez[i].preguntas);
        EXPECT_EQ(r.ejercicios[i].bien1, vez[i].bien1);
        EXPECT_EQ(r.ejercicios[i].bien2, vez[i].bien2);
    }
    const struct {
        const char* pregunta;
        int preguntas, bien1, bien2;
    } tipos[] = {
        {"codigo", 3, 1, 1}, {"decision", 2, 2, 0}, {"punto", 1, 0, 0},
        {"factor", 2, 1, 1}, {"eleccion", 1, 1, 0}, {"nuevo", 1, 1, 0},
    };
    ASSERT_EQ(r.tipos.size(), std::size(tipos));
    for (std::size_t i = 0; i < std::size(tipos); ++i) {
        SCOPED_TRACE(tipos[i].pregunta);
        EXPECT_EQ(r.tipos[i].pregunta, tipos[i].pregunta);
        EXPECT_EQ(r.tipos[i].preguntas, tipos[i].preguntas);
        EXPECT_EQ(r.tipos[i].bien1, tipos[i].bien1);
        EXPECT_EQ(r.tipos[i].bien2, tipos[i].bien2);
    }
    const std::string csv = csvResumen(r);
    EXPECT_EQ(csv,
              std::string(BOM_UTF8) +
                  "alumno,fecha,ejercicio,hoja,hoja_ejercicio,preguntas,bien_intento_1,bien_intento_2,porcentaje\n"
                  "Ana,2027-01-02 10:00:00,recorte,,,3,2,1,100.0\n"
                  "Ana,2027-01-02 11:00:00,recorte,,,2,1,0,50.0\n"
                  "Ben,2027-01-02 10:30:00,vision,,,5,3,1,80.0\n"
                  "\n"
                  "pregunta,preguntas,bien_intento_1,bien_intento_2,porcentaje\n"
                  "codigo,3,1,1,66.7\n"
                  "decision,2,2,0,100.0\n"
                  "punto,1,0,0,0.0\n"
                  "factor,2,1,1,100.0\n"
                  "eleccion,1,1,0,100.0\n"
                  "nuevo,1,1,0,100.0\n");
}

// A Liang-Barsky run counts under its own code, its kinds after the others'.
TEST(Resumen, LiangBarskyCuentaConSuCodigoYSusTipos) {
    const char* const f = "2027-01-02 12:00:00";
    const std::string carol = std::string(CABECERA_PRACTICA) + linea("Carol", f, "liang_barsky", "razon", "1", "mal") +
                              linea("Carol", f, "liang_barsky", "razon", "2", "bien") +
                              linea("Carol", f, "liang_barsky", "efecto", "1", "bien") +
                              linea("Carol", f, "liang_barsky", "decision", "1", "bien");
    EXPECT_EQ(csvResumen(deArchivos({carol, ANA})),
              std::string(BOM_UTF8) +
                  "alumno,fecha,ejercicio,hoja,hoja_ejercicio,preguntas,bien_intento_1,bien_intento_2,porcentaje\n"
                  "Ana,2027-01-02 10:00:00,recorte,,,3,2,1,100.0\n"
                  "Ana,2027-01-02 11:00:00,recorte,,,2,1,0,50.0\n"
                  "Carol,2027-01-02 12:00:00,liang_barsky,,,3,2,1,100.0\n"
                  "\n"
                  "pregunta,preguntas,bien_intento_1,bien_intento_2,porcentaje\n"
                  "codigo,3,1,1,66.7\n"
                  "decision,3,3,0,100.0\n"
                  "razon,1,0,1,100.0\n"
                  "efecto,1,1,0,100.0\n");
}

// Tenths of a percent, the half rounded up, from whole numbers.
TEST(Resumen, PorcentajesExactos) {
    const struct {
        int bien, total;
        const char* texto;
    } casos[] = {{2, 3, "66.7"}, {1, 3, "33.3"}, {1, 6, "16.7"}, {1, 16, "6.3"}, {1, 8, "12.5"},
                 {2, 7, "28.6"}, {0, 5, "0.0"},  {5, 5, "100.0"}, {0, 0, ""},      {119, 120, "99.2"}};
    for (const auto& c : casos) EXPECT_EQ(porcentaje(c.bien, c.total), c.texto) << c.bien << "/" << c.total;
}

class GraficoResumen : public prueba::SinPantalla {};

// Each kind's bar, from x = 112, 400 pixels for 100 %: the first try's share in its
// colour, the second's after it, the rest white inside a grey frame.
TEST_F(GraficoResumen, CadaBarraMideSuParte) {
    const Resumen r = deArchivos({ANA, BEN});
    const int alto = altoGrafico(r);
    EXPECT_EQ(alto, 40 + 24 * 6 + 32);
    BITMAP* b = create_bitmap(ANCHO_GRAFICO, alto);
    ASSERT_TRUE(b);
    dibujaGrafico(r, &prueba::fuentePrograma(), b);
    const int blanco = prueba::indice(BLANCO), gris = prueba::indice(GRIS_MEDIO);
    const int primero = prueba::indice(BARRA_PRIMER_INTENTO), segundo = prueba::indice(BARRA_SEGUNDO_INTENTO);
    ASSERT_NE(primero, segundo);
    // codigo: 1 and 1 of 3 -> 133 and 266 pixels; decision: all at the first try;
    // punto: none.
    const struct {
        int fila, x, color;
    } puntos[] = {
        {0, 111, gris},    {0, 112, primero}, {0, 244, primero}, {0, 245, segundo}, {0, 377, segundo},
        {0, 378, blanco},  {0, 511, blanco},  {0, 512, gris},    {1, 511, primero}, {1, 512, gris},
        {2, 112, blanco},  {3, 311, primero}, {3, 312, segundo}, {3, 511, segundo},
    };
    for (const auto& p : puntos) {
        const int y = 40 + 24 * p.fila + 8;
        EXPECT_EQ(getpixel(b, p.x, y), p.color) << "fila " << p.fila << ", x = " << p.x;
    }
    EXPECT_EQ(getpixel(b, 0, 0), blanco);
    EXPECT_EQ(getpixel(b, ANCHO_GRAFICO - 1, alto - 1), blanco);
    // The title and each kind's code are written in black.
    const auto hayNegro = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (getpixel(b, x, y) == prueba::indice(NEGRO)) return true;
        return false;
    };
    EXPECT_TRUE(hayNegro(8, 8, 300, 23));
    for (int f = 0; f < 6; ++f) EXPECT_TRUE(hayNegro(8, 40 + 24 * f, 100, 55 + 24 * f)) << f;
    destroy_bitmap(b);
}

}  // namespace
