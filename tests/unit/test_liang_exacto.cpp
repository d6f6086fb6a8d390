// Liang-Barsky against a reference of its own, in GMP's rationals: the visible
// part as the t where each coordinate lies within its edges, the ends rounded to
// float by the significand's integer part and remainder. Also the rounding of a
// rational to float on its halfway and overflow cases.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "geometry/geo.h"
#include "geometry/liang.h"
#include "geometry/racional.h"

namespace {

constexpr Ventana VENTANA{100.0f, 50.0f, 300.0f, 200.0f};
// From -M to M, x2 - x1 is twice the largest float: an infinity in float arithmetic, an ordinary
// number in the rationals.
constexpr float M = FLT_MAX;

// A float widens to double and then to a rational with nothing lost, so the reference starts from
// the very values given to the clipper. The rationals hold no infinity or NaN: v must be finite.
mpq_class q(double v) { return mpq_class(v); }

// The 32-bit digits are stored lowest first, so the sum runs from the top one down: {5, 1} gives 1
// * 2^32 + 5. No digits at all gives 0.
mpz_class natural(const racional::Natural& n) {
    mpz_class r = 0;
    for (std::size_t i = n.d.size(); i-- > 0;) r = (r << 32) + n.d[i];
    return r;
}
mpq_class deRacional(const racional::Racional& r) {
    mpq_class v(natural(r.num), natural(r.den));
    // GMP compares rationals correctly only in lowest terms, so that 50/300 equals 1/6. The
    // denominator must not be zero.
    v.canonicalize();
    // -v is an expression template, not a number; the explicit mpq_class gives both branches one
    // type.
    return r.negativo ? mpq_class(-v) : v;
}

// v rounded to the nearest float, a tie to the even significand: v = m 2^e with
// 2^23 <= |m| < 2^24 (e at least -149, where the subnormals are).
float redondea(mpq_class v) {
    if (v == 0) return 0.0f;
    const bool negativo = v < 0;
    if (negativo) v = -v;
    int e = -149;
    // Scaled to units of 2^-149, the smallest subnormal, then halved until it is below 2^24. For v
    // = 1, m = 2^149 is halved 126 times to 2^23 and e ends at -23. Below 2^-125 the loop never
    // runs, and e stays where the subnormals need it.
    mpq_class m = v * (mpq_class(1) << 149);
    while (m >= mpq_class(1 << 24)) m /= 2, ++e;
    mpz_class entero = m.get_num() / m.get_den();
    const mpq_class resto = m - mpq_class(entero);
    // This is the only rounding. 2^-150 gives m = 1/2, a tie over the even 0, and stays 0;
    // anything above it goes up to 1. The increment may reach 2^24, which a float still holds
    // exactly, so the conversion and ldexp add no second rounding.
    if (resto > mpq_class(1, 2) || (resto == mpq_class(1, 2) && entero % 2 != 0)) ++entero;
    const float f = std::ldexp(static_cast<float>(entero.get_si()), e);  // an infinity past the range
    return negativo ? -f : f;
}

// The visible part of a segment: the t of [0, 1] at which a <= a1 + t da <= b for
// each axis.
struct Intervalo {
    mpq_class desde{0}, hasta{1};
    // Set only for a segment parallel to an axis and outside it. In the other cases an empty
    // interval shows as desde > hasta, so both have to be tested.
    bool vacio = false;
};
// Narrows i to the t at which one coordinate lies in [a, b], which needs a <= b. It only ever
// raises desde or lowers hasta, so the axes can come in either order.
void acota(Intervalo& i, const mpq_class& a1, const mpq_class& da, const mpq_class& a, const mpq_class& b) {
    // With no movement along the axis the coordinate is the same at every t: all of the interval
    // stays or none does. Returning here also avoids dividing by zero.
    if (da == 0) {
        if (a1 < a || a1 > b) i.vacio = true;
        return;
    }
    mpq_class t1 = (a - a1) / da, t2 = (b - a1) / da;
    // A negative da crosses b first. From 350 to 50 against [100, 300], t1 = 5/6 and t2 = 1/6, and
    // they have to change places.
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > i.desde) i.desde = t1;
    if (t2 < i.hasta) i.hasta = t2;
}
struct Referencia {
    bool visible;
    Intervalo t;
    // Filled in for a rejected segment too, where it means nothing: read it only if visible is
    // true.
    Segmento ends;
};
Referencia referencia(const Segmento& s, const Ventana& v) {
    const mpq_class x1 = q(s.x1), y1 = q(s.y1), dx = q(s.x2) - x1, dy = q(s.y2) - y1;
    Referencia r{};
    acota(r.t, x1, dx, q(v.xMin), q(v.xMax));
    acota(r.t, y1, dy, q(v.yMin), q(v.yMax));
    // Equality counts as visible: (50, 100)-(150, 0) touches the window only at its corner (100,
    // 50), where desde = hasta = 1/2.
    r.visible = !r.t.vacio && r.t.desde <= r.t.hasta;
    // Each coordinate is computed whole as a rational and rounded once, at the end.
    r.ends = {redondea(x1 + r.t.desde * dx), redondea(y1 + r.t.desde * dy), redondea(x1 + r.t.hasta * dx),
              redondea(y1 + r.t.hasta * dy)};
    return r;
}

// ------------------------------------------------------------------ the table

struct Caso {
    const char* nombre;
    Segmento s;
    Ventana v;
    bool comoCohenSutherland;  // Cohen-Sutherland's result is exact here, so the same
};
// Here y grows downwards, so "arriba" means y below yMin. In "fuera junto a una esquina" neither
// axis alone rejects: x asks for t >= 1/2 and y for t <= 2/5, and only the two together leave
// nothing.
const Caso CASOS[] = {
    {"dentro", {150, 100, 250, 150}, VENTANA, true},
    {"fuera a la izquierda", {10, 60, 50, 190}, VENTANA, true},
    {"fuera a la derecha", {350, 60, 400, 190}, VENTANA, true},
    {"fuera arriba", {150, 10, 250, 40}, VENTANA, true},
    {"fuera abajo", {150, 210, 250, 400}, VENTANA, true},
    {"fuera junto a una esquina", {50, 100, 150, 0}, {100, 60, 300, 200}, true},
    {"cruza un borde", {50, 100, 200, 120}, VENTANA, true},
    {"cruza dos bordes", {50, 100, 350, 150}, VENTANA, true},
    {"cruza dos bordes con cortes no enteros", {0, 0, 300, 199}, VENTANA, false},
    {"cruza arriba y abajo, de abajo arriba", {170, 260, 230, -10}, VENTANA, false},
    {"por una esquina", {50, 0, 150, 100}, VENTANA, true},
    {"toca solo una esquina", {50, 100, 150, 0}, VENTANA, true},
    {"sobre un borde", {120, 50, 280, 50}, VENTANA, true},
    {"a lo largo de un borde, más largo", {50, 200, 350, 200}, VENTANA, true},
    {"vertical de lado a lado", {200, 0, 200, 300}, VENTANA, true},
    {"un punto dentro", {150, 150, 150, 150}, VENTANA, true},
    {"un punto fuera", {50, 50, 50, 50}, VENTANA, true},
    {"un punto en un borde", {300, 120, 300, 120}, VENTANA, true},
    {"de un extremo del rango al otro", {-M, 100, M, 150}, VENTANA, true},
    // Measured from an end 3.4e38 away, the float intersection loses the window's
    // digits: Cohen-Sutherland clips to another part of the line.
    {"diagonal del rango entero", {-M, -M, M, M}, VENTANA, false},
    {"fuera, en el extremo del rango", {M, M, M, -M}, VENTANA, true},
    {"ventana del rango entero", {-M, 0, M, 0}, {-M, -M, M, M}, true},
    {"decimales de float", {100.1f, 49.9f, 299.7f, 200.3f}, VENTANA, false},
};

TEST(LiangBarskyExacto, LosExtremosYLaDecisionSonLosDeLaReferencia) {
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nombre);
        const Referencia r = referencia(c.s, c.v);
        // The clipper writes the new ends over its arguments, so it gets a copy; c.s is still
        // needed below.
        Segmento s = c.s;
        TrazaLiangBarsky t;
        const int hecho = GEO_recortaLiangBarsky(s.x1, s.y1, s.x2, s.y2, c.v, &t);
        ASSERT_EQ(hecho, r.visible ? 1 : 0);
        // A rejected segment must keep the ends it came with.
        const Segmento esperado = r.visible ? r.ends : c.s;
        EXPECT_EQ(s.x1, esperado.x1);
        EXPECT_EQ(s.y1, esperado.y1);
        EXPECT_EQ(s.x2, esperado.x2);
        EXPECT_EQ(s.y2, esperado.y2);
        if (!r.visible) continue;
        // Each traced edge carries the interval as it stood after it, so the last one holds the
        // final t-entrada and t-salida.
        const BordeLiang& ultimo = t.bordes[t.n - 1];
        EXPECT_EQ(deRacional(ultimo.tEntrada), r.t.desde);
        EXPECT_EQ(deRacional(ultimo.tSalida), r.t.hasta);
        // One cut for each end that moved. The segment touching just a corner has 2, though both
        // ends land on the same point.
        EXPECT_EQ(t.cortes, (r.t.desde > 0) + (r.t.hasta < 1));
    }
}

TEST(LiangBarskyExacto, AceptaYRechazaComoCohenSutherlandYDaSusExtremosDondeSonExactos) {
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nombre);
        Segmento lb = c.s, cs = c.s;
        const int a = GEO_recortaLiangBarsky(lb.x1, lb.y1, lb.x2, lb.y2, c.v);
        const int b = GEO_recortaSegmento(cs.x1, cs.y1, cs.x2, cs.y2, c.v);
        EXPECT_EQ(a, b);
        // The decision has to agree in every case, the ends only where the float intersections of
        // Cohen-Sutherland are exact.
        if (!c.comoCohenSutherland) continue;
        EXPECT_EQ(lb.x1, cs.x1);
        EXPECT_EQ(lb.y1, cs.y1);
        EXPECT_EQ(lb.x2, cs.x2);
        EXPECT_EQ(lb.y2, cs.y2);
    }
}

// Random segments against random windows, of integers, of floats with fractions
// and of far magnitudes: the ends and the decision are the reference's.
TEST(LiangBarskyExacto, AlAzarComoLaReferencia) {
    // The fixed seed repeats the run with the same library and compiler; the standard leaves the
    // distributions' algorithms open, so another library may draw other cases.
    std::mt19937 azar(37);
    std::uniform_int_distribution<int> entero(-400, 400), clase(0, 3);
    std::uniform_real_distribution<float> real(-500.0f, 500.0f);
    std::uniform_int_distribution<int> exponente(-40, 40);
    const auto valor = [&]() -> float {
        switch (clase(azar)) {
            case 0: return static_cast<float>(entero(azar));
            case 1: return real(azar);
            // The exponent runs from -130 to 110, so subnormals turn up as well.
            case 2: return std::ldexp(real(azar), exponente(azar) * 3 - 10);  // below 2^119
            default: return entero(azar) % 2 ? M : -M;
        }
    };
    int visibles = 0;
    for (int i = 0; i < 3000; ++i) {
        // The edges are drawn in no order, and with a > b the parallel test in acota would reject
        // every a1.
        const Ventana v = GEO_ordenaVentana({valor(), valor(), valor(), valor()});
        const Segmento e{valor(), valor(), valor(), valor()};
        const Referencia r = referencia(e, v);
        Segmento s = e;
        ASSERT_EQ(GEO_recortaLiangBarsky(s.x1, s.y1, s.x2, s.y2, v), r.visible ? 1 : 0) << i;
        if (!r.visible) continue;
        ++visibles;
        ASSERT_EQ(s.x1, r.ends.x1) << i;
        ASSERT_EQ(s.y1, r.ends.y1) << i;
        ASSERT_EQ(s.x2, r.ends.x2) << i;
        ASSERT_EQ(s.y2, r.ends.y2) << i;
    }
    EXPECT_GT(visibles, 500);  // the clipped ends are well tried, not only rejections
}

TEST(LiangBarskyExacto, CadaBordeSuPQYSuEfecto) {
    // From (50, 100) to (350, 150): dx = 300, dy = 50.
    Segmento s{50, 100, 350, 150};
    TrazaLiangBarsky t;
    ASSERT_EQ(GEO_recortaLiangBarsky(s.x1, s.y1, s.x2, s.y2, VENTANA, &t), 1);
    // Staying inside an edge means p t <= q. Left: p = -dx = -300, q = 50 - 100 = -50, r = 1/6.
    // Right: r = 250/300 = 5/6. Top and bottom give r = -1 and r = 2, outside the interval already
    // found, so they change nothing.
    struct Esperado {
        int borde;
        mpq_class p, q;
        EfectoBorde efecto;
    } e[] = {
        {IZQUIERDA, -300, -50, EfectoBorde::subeEntrada},
        {DERECHA, 300, 250, EfectoBorde::bajaSalida},
        {ARRIBA, -50, 50, EfectoBorde::nada},
        {ABAJO, 50, 100, EfectoBorde::nada},
    };
    ASSERT_EQ(t.n, 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.bordes[i].borde, e[i].borde);
        EXPECT_EQ(deRacional(t.bordes[i].p), e[i].p);
        EXPECT_EQ(deRacional(t.bordes[i].q), e[i].q);
        // No p is zero in this case, so the division is defined.
        EXPECT_EQ(deRacional(t.bordes[i].r), mpq_class(e[i].q / e[i].p));
        EXPECT_EQ(t.bordes[i].efecto, e[i].efecto);
    }
    EXPECT_EQ(t.cortes, 2);
}

TEST(LiangBarskyExacto, ParaleloFueraRechazaEnSeguidaYSinNumerosNoSeRecorta) {
    // Vertical at x = 50, left of the window: the first edge has p = 0 and q = -50, and the other
    // three are never reached.
    Segmento s{50, 60, 50, 190};
    TrazaLiangBarsky t;
    EXPECT_EQ(GEO_recortaLiangBarsky(s.x1, s.y1, s.x2, s.y2, VENTANA, &t), 0);
    EXPECT_EQ(t.n, 1);
    EXPECT_EQ(t.bordes[0].efecto, EfectoBorde::rechaza);
    EXPECT_EQ(t.fin, FinRecorte::rechazado);
    // The same t serves every call, so fin must be written anew: the first turn finds rechazado
    // left in it.
    for (float malo : {INFINITY, -INFINITY, NAN}) {
        Segmento m{malo, 60, 150, 100};
        EXPECT_EQ(GEO_recortaLiangBarsky(m.x1, m.y1, m.x2, m.y2, VENTANA, &t), 0);
        EXPECT_EQ(t.fin, FinRecorte::rehusado);
        // NaN differs from itself, so x1 could not be compared this way; y2 shows the ends were
        // left alone.
        EXPECT_EQ(m.y2, 100.0f);
    }
}

// ------------------------------------------------------------------ rounding

racional::Racional uno() { return racional::deEntero(1); }
// A power of two is exact in a double over the exponents used here, -200 to 200.
racional::Racional potencia(int e) { return racional::deDouble(std::ldexp(1.0, e)); }

TEST(RedondeoFloat, LosEmpatesVanAlParYLoQueLosPasaNo) {
    using namespace racional;
    // 1 + 2^-23 and 1 + 2^-22. The last bit of the significand is even in 1, odd in siguiente and
    // even in otro, so the tie on either side of siguiente goes away from it.
    const float siguiente = std::nextafter(1.0f, 2.0f), otro = std::nextafter(siguiente, 2.0f);
    struct Caso {
        const char* nombre;
        Racional v;
        float esperado;
    } casos[] = {
        {"1 + 2^-24: empate, al par", suma(uno(), potencia(-24)), 1.0f},
        {"1 + 3 2^-24: empate, al par de arriba", suma(uno(), producto(deEntero(3), potencia(-24))), otro},
        // Its nearest double is the tie itself: rounded twice it would give 1.
        {"1 + 2^-24 + 2^-60", suma(suma(uno(), potencia(-24)), potencia(-60)), siguiente},
        {"-(1 + 2^-24 + 2^-60)", resta(deEntero(0), suma(suma(uno(), potencia(-24)), potencia(-60))), -siguiente},
        {"1/3", cociente(uno(), deEntero(3)), 1.0f / 3.0f},
        {"medio subnormal mínimo: al cero", potencia(-150), 0.0f},
        {"algo más que medio subnormal mínimo", suma(potencia(-150), potencia(-200)), FLT_TRUE_MIN},
        {"FLT_MAX + medio ulp - un poco", resta(potencia(128), suma(potencia(103), potencia(50))), FLT_MAX},
        {"FLT_MAX + medio ulp: infinito", resta(potencia(128), potencia(103)), INFINITY},
        {"-2^200: menos infinito", resta(deEntero(0), potencia(200)), -INFINITY},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(GEO_redondeaFloat(c.v), c.esperado);
        // Checking the reference's own rounding on these values keeps an error shared by both from
        // passing unseen in the tests above.
        EXPECT_EQ(redondea(deRacional(c.v)), c.esperado);  // the reference agrees
    }
}

}  // namespace
