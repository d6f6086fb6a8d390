// The practice mode: the questions of the worked clips and mappings with their
// right answers and reasons, answers right and wrong of every kind (the results
// file: test_resultados.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "casos_practica.h"
#include "exercises/azar.h"
#include "exercises/practica.h"
#include "geometry/geo.h"
#include "gui/traduce.h"
#include "platform/cp437.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

namespace {

using prueba::deRecorte;
using prueba::deVision;
using prueba::VENTANA;

struct Esperada {
    TipoPregunta tipo;
    int paso;
    const char* correcta;  // CP437
    const char* razon;     // "" when not checked
};

void compruebaPreguntas(const Practica& p, const std::vector<Esperada>& e) {
    ASSERT_EQ(p.n, static_cast<int>(e.size()));
    for (int i = 0; i < p.n; ++i) {
        SCOPED_TRACE("pregunta " + std::to_string(i + 1) + ": " + p.preguntas[i].enunciado);
        const Pregunta& q = p.preguntas[i];
        const Esperada& x = e[static_cast<std::size_t>(i)];
        EXPECT_EQ(q.tipo, x.tipo);
        EXPECT_EQ(q.paso, x.paso);
        EXPECT_EQ(textoRespuesta(q, q.correcta), x.correcta);
        if (*x.razon) {
            EXPECT_EQ(std::string(q.razon), x.razon);
        }
        EXPECT_TRUE(acierta(q, q.correcta));
    }
}

using T = TipoPregunta;

// (0, 100)-(400, 150): E1 moves to the left edge, then E2 to the right one.
TEST(PreguntasPractica, RecorteQueCruzaDosBordes) {
    compruebaPreguntas(
        deRecorte({0, 100, 400, 150}),
        {{T::codigo, 0, "1000", "E1 = 1000: x = 0 < xMin = 100 (izquierda) e yMin = 50 ≤ y = 100 ≤ yMax = 200"_437},
         {T::codigo, 0, "0100", "E2 = 0100: x = 400 > xMax = 300 (derecha) e yMin = 50 ≤ y = 150 ≤ yMax = 200"_437},
         {T::decision, 1, "Recortar",
          "E1 OR E2 = 1100, no 0000, y E1 AND E2 = 0000: ni se acepta ni se rechaza; hay que recortar."_437},
         {T::extremo, 1, "E1", "Se mueve E1: su código, 1000, no es 0000."_437},
         {T::borde, 1, "izquierda", "El primer bit de 1000, en el orden 8 4 2 1, es 8: izquierda, el borde x = 100."_437},
         {T::punto, 1, "(100, 112.5)",
          "y = 100 + (150 - 100) · (100 - 0) / (400 - 0) = 112.50000; nuevo E1 = (100, 112.5)."_437},
         {T::decision, 2, "Recortar", ""},
         {T::extremo, 2, "E2", "Se mueve E2: E1 ya está dentro (0000) y E2 no (0100)."_437},
         {T::borde, 2, "derecha", "El primer bit de 0100, en el orden 8 4 2 1, es 4: derecha, el borde x = 300."_437},
         {T::punto, 2, "(300, 137.5)",
          "y = 112.5 + (150 - 112.5) · (300 - 100) / (400 - 100) = 137.50000; nuevo E2 = (300, 137.5)."_437},
         {T::decision, 3, "Aceptar", "E1 OR E2 = 0000: los dos extremos están dentro; se acepta."_437}});
}

// Beside the top-left corner: one clip, then both ends above the window.
TEST(PreguntasPractica, RecorteRechazadoTrasUnCorte) {
    const Practica p = deRecorte({0, 60, 110, 0});
    ASSERT_EQ(p.n, 7);
    const Pregunta& q = p.preguntas[6];
    EXPECT_EQ(q.tipo, T::decision);
    EXPECT_EQ(textoRespuesta(q, q.correcta), "Rechazar");
    EXPECT_EQ(std::string(q.razon),
              "E1 AND E2 = 0010, no 0000: los dos quedan fuera por el mismo lado (arriba); se rechaza."_437);
}

// The reason of a code with both bits set, and of one with neither.
TEST(PreguntasPractica, LaRazonDeUnCodigoDiceCadaComparacion) {
    const Practica p = deRecorte({50, 420, 200, 100}, {100, 0, 300, 400});
    ASSERT_GE(p.n, 2);
    EXPECT_EQ(std::string(p.preguntas[0].razon),
              "E1 = 1001: x = 50 < xMin = 100 (izquierda) e y = 420 > yMax = 400 (abajo)"_437);
    EXPECT_EQ(std::string(p.preguntas[1].razon),
              "E2 = 0000: xMin = 100 ≤ x = 200 ≤ xMax = 300 e yMin = 0 ≤ y = 100 ≤ yMax = 400"_437);
    // A coordinate that is no number leaves nothing to ask.
    EXPECT_EQ(deRecorte({std::numeric_limits<float>::quiet_NaN(), 1, 2, 3}).n, 0);
}

TEST(PreguntasPractica, TransformacionEnLosDosModos) {
    const Limites l{10, 10, 110, 60};
    const Ventana v{200, 100, 400, 400};
    compruebaPreguntas(
        deVision(l, v, Deformacion::sin),
        {{T::factor, 2, "2", "sx = ancho de la ventana / ancho del dibujo = (400 - 200) / (110 - 10) = 2.00000"_437},
         {T::factor, 2, "6", "sy = alto de la ventana / alto del dibujo = (400 - 100) / (60 - 10) = 6.00000"_437},
         {T::eleccion, 2, "sx en los dos", "Sin deformación se usa el menor de sx = 2 y sy = 6: 2 en los dos ejes."_437},
         {T::punto, 3, "(200, 100)", "(10, 10) pasa a (200 + (10 - 10) · 2, 100 + (10 - 10) · 2) = (200, 100)."_437},
         {T::punto, 3, "(400, 200)", "(110, 60) pasa a (200 + (110 - 10) · 2, 100 + (60 - 10) · 2) = (400, 200)."_437}});
    compruebaPreguntas(
        deVision(l, v, Deformacion::con),
        {{T::factor, 2, "2", ""},
         {T::factor, 2, "6", ""},
         {T::eleccion, 2, "cada eje el suyo", "Con deformación cada eje usa el suyo: 2 en x y 6 en y."_437},
         {T::punto, 3, "(200, 100)", ""},
         {T::punto, 3, "(400, 400)", "(110, 60) pasa a (200 + (110 - 10) · 2, 100 + (60 - 10) · 6) = (400, 400)."_437}});
    // Without width there is no sx to work out: the panel says it is lent.
    const Practica plano = deVision({10, 10, 10, 60}, v, Deformacion::sin);
    ASSERT_EQ(plano.n, 4);
    EXPECT_EQ(std::string(plano.preguntas[0].clave), "sy");
}

// The longest word of a text, as the panel's wrapping walks it (it keeps 19
// characters of a word).
std::size_t palabraMasLarga(const char* t) {
    std::size_t largo = 0, n = 0;
    for (;; ++t) {
        if (*t == ' ' || *t == 0) {
            largo = std::max(largo, n);
            n = 0;
            if (*t == 0) return largo;
        } else {
            ++n;
        }
    }
}

// No question, reason or verdict of a sheet of random cases, nor of odd values,
// holds a word the panel would cut.
TEST(PreguntasPractica, NingunaPalabraSeCorta) {
    GeneradorCasos g = generadorCasos(2027u);
    std::vector<Practica> hojas;
    for (int i = 0; i < 60; ++i) {
        const CasoRecorte c = casoRecorte(g);
        hojas.push_back(deRecorte(c.segmento, c.ventana));
    }
    hojas.push_back(deRecorte({-123449999360.0f, 5, 3.4e38f, -5}, {-1e9f, -1e9f, 1e9f, 1e-30f}));
    hojas.push_back(deVision({10, 10, 110, 60}, {-123449999360.0f, 0, 1e30f, 1e-30f}, Deformacion::sin));
    for (const Practica& p : hojas)
        for (int i = 0; i < p.n; ++i) {
            const Pregunta& q = p.preguntas[i];
            SCOPED_TRACE(q.enunciado);
            EXPECT_LE(palabraMasLarga(q.enunciado), 19u);
            EXPECT_LE(palabraMasLarga(q.razon), 19u) << q.razon;
            EXPECT_LE(palabraMasLarga(textoRespuesta(q, q.correcta).c_str()), 19u);
        }
}

// Every kind of question answered right and wrong, within and beyond its margin.
TEST(RespuestasPractica, BienYMalDeCadaTipo) {
    const Practica r = deRecorte({0, 100, 400, 150});
    const Practica v = deVision({10, 10, 110, 60}, {200, 100, 400, 400}, Deformacion::sin);
    const Practica iguales = deVision({10, 10, 110, 60}, {200, 100, 400, 200}, Deformacion::sin);
    const struct {
        const Pregunta& q;
        Respuesta r;
        bool bien;
    } casos[] = {
        {r.preguntas[0], leeCodigo("1000"), true},
        {r.preguntas[0], leeCodigo("1 0 0 0"), true},
        {r.preguntas[0], leeCodigo("1001"), false},
        {r.preguntas[0], leeCodigo("100"), false},
        {r.preguntas[0], leeCodigo("10000"), false},
        {r.preguntas[0], leeCodigo("10a0"), false},
        {r.preguntas[0], leeCodigo(""), false},
        {r.preguntas[2], eligeOpcion(r.preguntas[2], 2), true},   // recortar
        {r.preguntas[2], eligeOpcion(r.preguntas[2], 0), false},  // aceptar
        {r.preguntas[3], eligeOpcion(r.preguntas[3], 0), true},   // E1
        {r.preguntas[3], eligeOpcion(r.preguntas[3], 1), true},   // E2: both are outside
        {r.preguntas[4], eligeOpcion(r.preguntas[4], 0), true},   // izquierda
        {r.preguntas[4], eligeOpcion(r.preguntas[4], 2), false},
        {r.preguntas[7], eligeOpcion(r.preguntas[7], 0), false},  // E1 is inside by now
        {r.preguntas[7], eligeOpcion(r.preguntas[7], 1), true},
        {r.preguntas[5], leePunto("100", "112.5"), true},
        {r.preguntas[5], leePunto("100,4", "112"), true},         // a comma reads as the point
        {r.preguntas[5], leePunto("99.6", "113"), true},
        {r.preguntas[5], leePunto("100.6", "112.5"), false},
        {r.preguntas[5], leePunto("100", "111.9"), false},
        {r.preguntas[5], leePunto("112.5", "100"), false},
        {r.preguntas[10], eligeOpcion(r.preguntas[10], 0), true},  // aceptar
        {r.preguntas[10], eligeOpcion(r.preguntas[10], 1), false},
        {v.preguntas[0], leeNumero("2"), true},
        {v.preguntas[0], leeNumero("2.009"), true},
        {v.preguntas[0], leeNumero("2.02"), false},
        {v.preguntas[0], leeNumero("6"), false},
        {v.preguntas[1], leeNumero("5.975"), true},  // within 0.005 · 6
        {v.preguntas[1], leeNumero("5.9"), false},
        {v.preguntas[2], eligeOpcion(v.preguntas[2], 0), true},
        {v.preguntas[2], eligeOpcion(v.preguntas[2], 1), false},
        {v.preguntas[2], eligeOpcion(v.preguntas[2], 2), false},
        {iguales.preguntas[2], eligeOpcion(iguales.preguntas[2], 0), true},  // sx = sy = 2
        {iguales.preguntas[2], eligeOpcion(iguales.preguntas[2], 1), true},
        {iguales.preguntas[2], eligeOpcion(iguales.preguntas[2], 2), false},
        {v.preguntas[4], leePunto("400.5", "199.5"), true},
        {v.preguntas[4], leePunto("400", "400"), false},
    };
    int i = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(i++) + ": " + c.q.enunciado + " / " + c.r.escrito);
        EXPECT_EQ(acierta(c.q, c.r), c.bien);
    }
    // The score counts what was answered.
    Practica p = r;
    EXPECT_TRUE(responde(p, 0, leeCodigo("1000")));
    EXPECT_FALSE(responde(p, 1, leeCodigo("0000")));
    EXPECT_TRUE(responde(p, 2, eligeOpcion(p.preguntas[2], 2)));
    EXPECT_EQ(aciertos(p), 2);
    EXPECT_EQ(respondidas(p), 3);
    EXPECT_EQ(textoAciertos(p), "Aciertos: 2 de 3.");
}

// What is typed reads as an answer, or as what it lacks: only an answer is graded.
TEST(RespuestasPractica, SoloSeCalificaLoQueEsUnaRespuesta) {
    const struct {
        const char* texto;
        Lectura codigo, numero;
    } casos[] = {
        {"1001", Lectura::valida, Lectura::valida},
        {" 1001 ", Lectura::valida, Lectura::valida},
        {"abc", Lectura::noCodigo, Lectura::noNumero},
        {"", Lectura::noCodigo, Lectura::noNumero},
        {"  ", Lectura::noCodigo, Lectura::noNumero},
        {"2/5", Lectura::noCodigo, Lectura::valida},
        {"1e999", Lectura::noCodigo, Lectura::fueraDeRango},
        {"-1e999", Lectura::noCodigo, Lectura::fueraDeRango},
        {"1e-999", Lectura::noCodigo, Lectura::fueraDeRango},
        {"3.5e38", Lectura::noCodigo, Lectura::fueraDeRango},
        {"1e30/1e-30", Lectura::noCodigo, Lectura::fueraDeRango},
        {"11111", Lectura::noCodigo, Lectura::valida},
        {"100", Lectura::noCodigo, Lectura::valida},
        {"3/0", Lectura::noCodigo, Lectura::denominadorCero},
        {"1/2/3", Lectura::noCodigo, Lectura::noNumero},
        {"/5", Lectura::noCodigo, Lectura::noNumero},
        {"1e", Lectura::noCodigo, Lectura::noNumero},
        {"inf", Lectura::noCodigo, Lectura::noNumero},
        {"nan", Lectura::noCodigo, Lectura::noNumero},
        {"0x10", Lectura::noCodigo, Lectura::noNumero},
        {"12abc", Lectura::noCodigo, Lectura::noNumero},
        {"0e999", Lectura::noCodigo, Lectura::valida},
        {"3.4e38", Lectura::noCodigo, Lectura::valida},
        {"340282346638528859811704183484516925440", Lectura::noCodigo, Lectura::noNumero},  // no field holds it
        {"1.5e-45", Lectura::noCodigo, Lectura::valida},  // the least float is 1.4e-45
        {"1e-45", Lectura::noCodigo, Lectura::fueraDeRango},
        {"000000000000000000001", Lectura::noCodigo, Lectura::valida},
        {"-4,5", Lectura::noCodigo, Lectura::valida},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("«") + c.texto + "»");
        EXPECT_EQ(leeCodigo(c.texto).lectura, c.codigo);
        EXPECT_EQ(leeNumero(c.texto).lectura, c.numero);
        EXPECT_EQ(pistaRespuesta(leeNumero(c.texto)) == nullptr, c.numero == Lectura::valida);
        EXPECT_EQ(leePunto("1", c.texto).lectura, c.numero);
        EXPECT_EQ(leePunto(c.texto, "1").lectura, c.numero);
    }
    EXPECT_EQ(std::string(pistaRespuesta(leeCodigo("abc"))), "Escribe cuatro bits, como 1001");
    EXPECT_EQ(std::string(pistaRespuesta(leeNumero("abc"))), "Escribe un número o una fracción"_437);
    // What does not read is never right, even where 0 would be.
    const Practica r = deRecorte({-100, 100, 100, 100}, {0, 0, 300, 200});
    ASSERT_EQ(r.preguntas[5].tipo, T::punto);
    EXPECT_EQ(textoRespuesta(r.preguntas[5], r.preguntas[5].correcta), "(0, 100)");
    EXPECT_TRUE(acierta(r.preguntas[5], leePunto("0", "100")));
    EXPECT_FALSE(acierta(r.preguntas[5], leePunto("abc", "100")));
    EXPECT_FALSE(acierta(r.preguntas[0], leeCodigo("")));
}

// Fractions and decimals are taken as their exact values against the exact keys:
// 2/5 is 0.4, and the margins hold to the last digit on both sides.
TEST(RespuestasPractica, ElValorExactoContraLaClaveExacta) {
    // sy = (2 - 0) / (5 - 0) = 2/5, which no double holds; sx = 3.
    const Practica v = deVision({0, 0, 1, 5}, {0, 0, 3, 2}, Deformacion::con);
    const Pregunta& sy = v.preguntas[1];
    ASSERT_EQ(std::string(sy.clave), "sy");
    const Practica r = deRecorte({0, 100, 400, 150});  // the new E1 is (100, 112.5)
    const Pregunta& e1 = r.preguntas[5];
    const struct {
        const Pregunta& q;
        const char *x, *y;
        bool bien;
    } casos[] = {
        {sy, "2/5", "", true},
        {sy, "0.4", "", true},
        {sy, "0,4", "", true},
        {sy, "4e-1", "", true},
        {sy, "0.405", "", true},  // 0.4 + 0.005, exactly
        {sy, "81/200", "", true},
        {sy, "0.395", "", true},
        {sy, "0.40500000001", "", false},
        {sy, "0.39499999999", "", false},
        {sy, "-2/-5", "", true},
        {sy, "2/-5", "", false},
        {v.preguntas[0], "3.015", "", true},  // 3 + 0.005 · 3
        {v.preguntas[0], "3.01500001", "", false},
        {e1, "100", "112", true},
        {e1, "100", "113", true},
        {e1, "200/2", "225/2", true},
        {e1, "99.5", "112.5", true},
        {e1, "100", "111.99999999", false},
        {e1, "100", "113.00000001", false},
        {e1, "99.49999999", "112.5", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.q.enunciado) + " / " + c.x + " " + c.y);
        EXPECT_EQ(acierta(c.q, c.q.tipo == T::factor ? leeNumero(c.x) : leePunto(c.x, c.y)), c.bien);
    }
    EXPECT_DOUBLE_EQ(leeNumero("2/5").x, 0.4);
    EXPECT_EQ(textoRespuesta(sy, sy.correcta), "0.4");
}

// Moving either end that is outside, and cutting by any edge of the moving end's
// code, is right; the verdict says which the program takes.
TEST(RespuestasPractica, CualquierEleccionQueElAlgoritmoPermite) {
    // E1 = (50, 420) is 1001 against (100, 0)-(300, 400); E2 = (350, 200) is 0100.
    const Practica p = deRecorte({50, 420, 350, 200}, {100, 0, 300, 400});
    const Pregunta& extremo = p.preguntas[3];
    const Pregunta& borde = p.preguntas[4];
    ASSERT_EQ(extremo.tipo, T::extremo);
    ASSERT_EQ(borde.tipo, T::borde);
    ASSERT_EQ(textoRespuesta(borde, borde.correcta), "izquierda");
    const bool bienBorde[] = {true, false, false, true};  // izquierda, derecha, arriba, abajo
    for (int i = 0; i < borde.numOpciones; ++i) {
        SCOPED_TRACE(borde.opciones[i].nombre);
        EXPECT_EQ(acierta(borde, eligeOpcion(borde, i)), bienBorde[i]);
    }
    EXPECT_TRUE(acierta(extremo, eligeOpcion(extremo, 1)));
    EXPECT_EQ(textoCorrecto(extremo, eligeOpcion(extremo, 1)),
              "Correcto: los dos están fuera y vale mover E2; el programa mueve E1, el primero por su orden."_437);
    EXPECT_EQ(textoCorrecto(borde, eligeOpcion(borde, 3)),
              "Correcto: su bit está en el código y vale abajo; el programa corta por izquierda, el primero en el "
              "orden 8 4 2 1."_437);
    EXPECT_EQ(textoCorrecto(borde, eligeOpcion(borde, 0)), "Correcto: izquierda.");
}

// Each convention is said once, with the first question of its kind.
TEST(PreguntasPractica, CadaConvencionUnaVezAntesDeSuPrimeraPregunta) {
    for (const Practica& p : {deRecorte({0, 100, 400, 150}), deVision({10, 10, 110, 60}, {200, 100, 400, 400},
                                                                       Deformacion::sin)}) {
        std::vector<TipoPregunta> vistos;
        for (int i = 0; i < p.n; ++i) {
            const Pregunta& q = p.preguntas[i];
            const bool primera = std::find(vistos.begin(), vistos.end(), q.tipo) == vistos.end();
            vistos.push_back(q.tipo);
            const bool tiene = q.tipo != T::decision && q.tipo != T::eleccion;
            SCOPED_TRACE(q.enunciado);
            EXPECT_EQ(q.convencion[0] != 0, primera && tiene) << q.convencion;
        }
    }
    const Practica p = deRecorte({0, 100, 400, 150});
    EXPECT_EQ(std::string(p.preguntas[0].convencion),
              "Los cuatro bits van en el orden 8 4 2 1: izquierda (x < xMin), derecha (x > xMax), arriba (y < yMin) "
              "y abajo (y > yMax).");
}

// A wrong answer, then a right one: a second try, recorded and scored as such.
TEST(RespuestasPractica, ElSegundoIntentoSeCuentaAparte) {
    Practica p = deRecorte({0, 100, 400, 150});
    EXPECT_FALSE(responde(p, 0, leeCodigo("0101")));
    EXPECT_TRUE(responde(p, 0, leeCodigo("1000")));
    EXPECT_TRUE(responde(p, 1, leeCodigo("0100")));
    EXPECT_EQ(aciertos(p), 1);
    EXPECT_EQ(aciertosSegundo(p), 1);
    EXPECT_EQ(respondidas(p), 2);
    EXPECT_TRUE(fallada(p, 0));
    EXPECT_FALSE(fallada(p, 1));
    ASSERT_EQ(p.numIntentos, 3);
    EXPECT_EQ(p.intentos[0].numero, 1);
    EXPECT_FALSE(p.intentos[0].acierto);
    EXPECT_EQ(p.intentos[1].numero, 2);
    EXPECT_TRUE(p.intentos[1].acierto);
    EXPECT_EQ(textoAciertos(p), "Aciertos: 1 de 2, y 1 más al segundo intento."_437);
}

// The corners' keys are the exact values of the mapping the picture is drawn with:
// finite over a window as wide as floats go, and truncated, the picture's pixels.
TEST(PreguntasPractica, LasEsquinasSonLaTransformacionDelDibujo) {
    const Limites l{10, 10, 110, 60};
    const Ventana ancha{-3.4e38f, 100, 3.4e38f, 500};
    for (Deformacion modo : {Deformacion::con, Deformacion::sin}) {
        const TrazaVision t = GEO_numerosVision(l.minX, l.minY, l.maxX, l.maxY, ancha, modo);
        const Practica p = practicaVision(t);
        const Pregunta& minima = p.preguntas[p.n - 2];
        const Pregunta& maxima = p.preguntas[p.n - 1];
        SCOPED_TRACE(modo == Deformacion::con ? "con" : "sin");
        // Exactly: (xMin, yMin), and xMin + 100 · sx, 60 · ... as each mode takes them.
        EXPECT_EQ(minima.correcta.x, static_cast<double>(-3.4e38f));
        EXPECT_EQ(minima.correcta.y, 100.0);
        const double maxX = modo == Deformacion::con ? static_cast<double>(3.4e38f) : -3.4e38f + 800.0;
        const double maxY = modo == Deformacion::con ? 500.0 : 100.0 + 50 * 8.0;
        EXPECT_EQ(maxima.correcta.x, maxX);
        EXPECT_EQ(maxima.correcta.y, maxY);
        // The picture draws the same values, x held at the end of its 32-bit range.
        const PuntoEntero q = GEO_imagenVision(t, l.maxX, l.maxY), o = GEO_imagenVision(t, l.minX, l.minY);
        EXPECT_EQ(q.y, static_cast<std::int32_t>(maxY));
        EXPECT_EQ(o.y, 100);
        EXPECT_EQ(o.x, INT32_MIN);
        EXPECT_EQ(q.x, maxX > 0 ? INT32_MAX : INT32_MIN);
        EXPECT_TRUE(acierta(minima, leePunto("-3.4e38", "100")));
        EXPECT_TRUE(acierta(maxima, leePunto(modo == Deformacion::con ? "3.4e38" : "-3.4e38", "500")));
        EXPECT_FALSE(acierta(maxima, leePunto("0", "500")));
    }
    // Without deformation the maximum corner of (0, 0)-(3, 1) goes to (1, 1/3), which
    // no double holds: the margin of 1/2 ends at -1/6 exactly.
    const Practica p = deVision({0, 0, 3, 1}, {0, 0, 1, 1}, Deformacion::sin);
    const Pregunta& tercio = p.preguntas[p.n - 1];
    EXPECT_TRUE(acierta(tercio, leePunto("1", "1/3")));
    EXPECT_TRUE(acierta(tercio, leePunto("1", "-1/6")));
    EXPECT_TRUE(acierta(tercio, leePunto("1.5", "5/6")));
    EXPECT_FALSE(acierta(tercio, leePunto("1", "-0.16666667")));
    EXPECT_FALSE(acierta(tercio, leePunto("1", "0.83333334")));
    // Cases at random: each key, truncated, is the pixel the picture draws.
    GeneradorCasos g = generadorCasos(35u);
    for (int i = 0; i < 40; ++i) {
        const Limites b{static_cast<float>(i), 3, static_cast<float>(37 + 11 * i), 29};
        const Ventana v = ventanaAlAzar(g, b);
        for (Deformacion modo : {Deformacion::con, Deformacion::sin}) {
            const TrazaVision tv = GEO_numerosVision(b.minX, b.minY, b.maxX, b.maxY, v, modo);
            const Practica pv = practicaVision(tv);
            const Pregunta& q = pv.preguntas[pv.n - 1];
            const PuntoEntero e = GEO_imagenVision(tv, b.maxX, b.maxY);
            EXPECT_EQ(static_cast<std::int32_t>(q.correcta.x), e.x) << i;
            EXPECT_EQ(static_cast<std::int32_t>(q.correcta.y), e.y) << i;
        }
    }
}

}  // namespace
