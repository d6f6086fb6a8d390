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
        {r.preguntas[3], eligeOpcion(r.preguntas[3], 1), false},
        {r.preguntas[4], eligeOpcion(r.preguntas[4], 0), true},   // izquierda
        {r.preguntas[4], eligeOpcion(r.preguntas[4], 2), false},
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

}  // namespace
