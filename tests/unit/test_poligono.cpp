// Sutherland-Hodgman against an independent exact reference: fractions reduced
// over 128-bit integers (every operation checked for overflow), the textbook
// stage run on the previous stage's vertices, and each vertex's float found by
// long division. The clipper's exact vertices are read digit by digit, not
// through its own arithmetic.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "geometry/poligono.h"
#include "sistema_prueba.h"

namespace {

using I = __int128;

// ------------------------------------------------------------------ the reference
struct Q {
    I n, d;  // d > 0, reduced
    bool ok;
};

I mcd(I a, I b) {
    if (a < 0) a = -a;
    while (b) {
        const I r = a % b;
        a = b;
        b = r;
    }
    return a;
}
Q hazQ(I n, I d, bool ok = true) {
    if (!ok || d == 0) return {0, 1, false};
    if (d < 0) n = -n, d = -d;
    const I g = mcd(n, d);
    return g ? Q{n / g, d / g, true} : Q{0, 1, true};
}
Q mas(Q a, Q b) {
    I x = 0, y = 0, z = 0, w = 0;
    const bool ok = a.ok && b.ok && !__builtin_mul_overflow(a.n, b.d, &x) && !__builtin_mul_overflow(b.n, a.d, &y) &&
                    !__builtin_add_overflow(x, y, &z) && !__builtin_mul_overflow(a.d, b.d, &w);
    return hazQ(z, w, ok);
}
Q menos(Q a, Q b) { return mas(a, {-b.n, b.d, b.ok}); }
Q por(Q a, Q b) {
    I x = 0, y = 0;
    const bool ok = a.ok && b.ok && !__builtin_mul_overflow(a.n, b.n, &x) && !__builtin_mul_overflow(a.d, b.d, &y);
    return hazQ(x, y, ok);
}
Q entre(Q a, Q b) { return por(a, hazQ(b.d, b.n, b.ok && b.n != 0)); }
int cmp(Q a, Q b) {
    const Q r = menos(a, b);
    return (r.n > 0) - (r.n < 0);
}
// A float of the tables' windows (a few binary digits) as a fraction.
Q deFloat(float f) {
    I d = 1;
    double v = f;
    while (v != std::floor(v)) v *= 2, d *= 2;
    return hazQ(static_cast<I>(v), d);
}

struct PQ {
    Q x, y;
};

// The textbook stage: for each edge S -> E of the input, E inside adds the
// crossing first when S is outside, then E; E outside adds the crossing when S is
// inside. The crossing from S and E themselves.
std::vector<PQ> etapaReferencia(const std::vector<PQ>& in, int lado, Q b) {
    auto dentro = [&](const PQ& p) {
        switch (lado) {
            case 0: return cmp(p.x, b) >= 0;
            case 1: return cmp(p.x, b) <= 0;
            case 2: return cmp(p.y, b) <= 0;
            default: return cmp(p.y, b) >= 0;
        }
    };
    auto corte = [&](const PQ& s, const PQ& e) {
        if (lado < 2) return PQ{b, mas(s.y, entre(por(menos(b, s.x), menos(e.y, s.y)), menos(e.x, s.x)))};
        return PQ{mas(s.x, entre(por(menos(b, s.y), menos(e.x, s.x)), menos(e.y, s.y))), b};
    };
    std::vector<PQ> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const PQ &s = in[i], &e = in[(i + 1) % in.size()];
        if (dentro(s) != dentro(e)) out.push_back(corte(s, e));
        if (dentro(e)) out.push_back(e);
    }
    return out;
}

// The float nearest p/q (q > 0), ties to even, by long division on the scaled
// magnitude: the tables' values lie far inside the normal range.
float flotante(Q v) {
    using U = unsigned __int128;
    if (v.n == 0) return 0.0f;
    U a = v.n < 0 ? -v.n : v.n, q = v.d;
    int e = 0;
    while (a / q >= (U(1) << 24)) q <<= 1, ++e;
    while (a / q < (U(1) << 23)) a <<= 1, --e;
    U m = a / q;
    const U r2 = (a % q) * 2;
    if (r2 > q || (r2 == q && (m & 1))) ++m;
    const float f = std::ldexp(static_cast<float>(m), e);
    return v.n < 0 ? -f : f;
}

// ------------------------------------------------------------------ reading the clipper's values
// The number of trailing zero bits.
int ceros(const racional::Natural& n) {
    int z = 0;
    for (std::uint32_t d : n.d) {
        if (d) return z + __builtin_ctz(d);
        z += 32;
    }
    return z;
}
// n shifted right by b bits.
racional::Natural bajaBits(const racional::Natural& n, int b) {
    racional::Natural r;
    const std::size_t salto = b / 32;
    const int resto = b % 32;
    for (std::size_t i = salto; i < n.d.size(); ++i) {
        std::uint64_t v = n.d[i] >> resto;
        if (resto && i + 1 < n.d.size()) v |= static_cast<std::uint64_t>(n.d[i + 1]) << (32 - resto);
        r.d.push_back(static_cast<std::uint32_t>(v));
    }
    while (!r.d.empty() && r.d.back() == 0) r.d.pop_back();
    return r;
}

// The clipper keeps its rationals unreduced: the powers of two the floats bring are
// taken out of both parts first.
Q leeRacional(const racional::Racional& r) {
    if (r.num.d.empty()) return hazQ(0, 1);
    const int z = std::min(ceros(r.num), ceros(r.den));
    auto natural = [z](const racional::Natural& entero, bool& ok) {
        const racional::Natural n = bajaBits(entero, z);
        I v = 0;
        ok = ok && n.d.size() <= 3;  // below 2^96: the cross products fit
        for (std::size_t i = n.d.size(); ok && i-- > 0;) v = (v << 32) | n.d[i];
        return v;
    };
    bool ok = true;
    const I n = natural(r.num, ok), d = natural(r.den, ok);
    return hazQ(r.negativo ? -n : n, d, ok);
}

struct Caso {
    const char* nombre;
    Ventana ventana;
    std::vector<std::pair<int, int>> puntos;
    int finales;      // the result's vertex count
    int degeneradas;  // the result's edges flagged along the border
};

const Ventana W{0, 0, 100, 80};
const Ventana FRACCION{0.5f, 0.25f, 99.75f, 80.5f};

const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {"convexo", W, {{-20, 40}, {50, -30}, {130, 40}, {50, 110}}, 8, 0},
        // Two prongs up into the window from a base below it: two parts joined along
        // y = 80, the joining edges back and forth over x 40 to 60.
        {"concavo", W, {{10, 120}, {10, 40}, {40, 40}, {40, 90}, {60, 90}, {60, 40}, {90, 40}, {90, 120}}, 8, 2},
        {"esquina", W, {{-30, 40}, {40, -30}, {-30, -30}}, 3, 0},
        {"dentro", W, {{10, 10}, {90, 20}, {50, 70}}, 3, 0},
        {"fuera", W, {{110, 10}, {190, 20}, {150, 70}}, 0, 0},
        {"envuelve", W, {{-50, -50}, {150, -50}, {150, 150}, {-50, 150}}, 4, 0},
        {"en el borde", W, {{0, 0}, {100, 0}, {50, 80}, {0, 40}}, 4, 0},
        {"repetidos", W, {{-20, 20}, {-20, 20}, {60, 20}, {60, 20}, {60, 100}, {-20, 100}}, 5, 0},
        {"fraccion", FRACCION, {{-7, 3}, {31, -11}, {113, 37}, {41, 97}, {2, 90}}, 7, 0},
    };
    return c;
}

TEST(Poligono, CadaEtapaComoLaReferencia) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::int32_t> x, y;
        std::vector<PQ> ref;
        for (auto [a, b] : c.puntos) {
            x.push_back(a), y.push_back(b);
            ref.push_back({hazQ(a, 1), hazQ(b, 1)});
        }
        const TrazaPoligono t = GEO_recortaPoligono(x.data(), y.data(), static_cast<int>(x.size()), c.ventana);
        ASSERT_EQ(t.fin, FinPoligono::recortado);
        ASSERT_EQ(t.etapas, ETAPAS_POLIGONO);
        const float bordes[] = {c.ventana.xMin, c.ventana.xMax, c.ventana.yMax, c.ventana.yMin};
        for (int k = 0; k < ETAPAS_POLIGONO; ++k) {
            SCOPED_TRACE("etapa " + std::to_string(k));
            const EtapaPoligono& e = t.etapa[k];
            EXPECT_EQ(e.lado, static_cast<LadoVentana>(k));
            ref = etapaReferencia(ref, k, deFloat(bordes[k]));
            ASSERT_EQ(e.salida.size(), ref.size());
            ASSERT_EQ(e.salidaExacta.size(), ref.size());
            for (std::size_t i = 0; i < ref.size(); ++i) {
                const Q qx = leeRacional(e.salidaExacta[i].x), qy = leeRacional(e.salidaExacta[i].y);
                ASSERT_TRUE(ref[i].x.ok && ref[i].y.ok && qx.ok && qy.ok);
                EXPECT_EQ(cmp(qx, ref[i].x), 0) << i;
                EXPECT_EQ(cmp(qy, ref[i].y), 0) << i;
                EXPECT_EQ(e.salida[i].x, flotante(ref[i].x)) << i;
                EXPECT_EQ(e.salida[i].y, flotante(ref[i].y)) << i;
            }
            int anadidos = 0;
            for (const AristaEtapa& a : e.aristas) anadidos += a.anadidos;
            EXPECT_EQ(anadidos, static_cast<int>(e.salida.size()));
            EXPECT_EQ(e.aristas.size(), e.entrada.size());
        }
        const EtapaPoligono& ultima = t.etapa[ETAPAS_POLIGONO - 1];
        EXPECT_EQ(static_cast<int>(GEO_resultadoPoligono(t).size()), c.finales);
        int degeneradas = 0;
        for (bool d : ultima.degenerada) degeneradas += d;
        EXPECT_EQ(degeneradas, c.degeneradas);
    }
}

// Random polygons of small integers about the window, some of their points on its
// lines: every stage as the reference has it, and no list past the bound a stage
// keeps (half its input more).
TEST(Poligono, AlAzarComoLaReferencia) {
    std::mt19937 g(37u);
    std::uniform_int_distribution<int> coord(-40, 140), cuantos(3, 12);
    const Ventana w{0, 0, 100, 80};
    const float bordes[] = {w.xMin, w.xMax, w.yMax, w.yMin};
    for (int caso = 0; caso < 300; ++caso) {
        std::vector<std::int32_t> x, y;
        std::vector<PQ> ref;
        for (int i = 0, n = cuantos(g); i < n; ++i) {
            x.push_back(coord(g) / 10 * 10), y.push_back(coord(g));  // x often on x = 0 or 100
            ref.push_back({hazQ(x.back(), 1), hazQ(y.back(), 1)});
        }
        SCOPED_TRACE(caso);
        const TrazaPoligono t = GEO_recortaPoligono(x.data(), y.data(), static_cast<int>(x.size()), w);
        ASSERT_EQ(t.fin, FinPoligono::recortado);
        for (int k = 0; k < ETAPAS_POLIGONO; ++k) {
            const EtapaPoligono& e = t.etapa[k];
            ref = etapaReferencia(ref, k, deFloat(bordes[k]));
            ASSERT_EQ(e.salida.size(), ref.size()) << "etapa " << k;
            EXPECT_LE(2 * e.salida.size(), 3 * e.entrada.size());
            for (std::size_t i = 0; i < ref.size(); ++i) {
                ASSERT_TRUE(ref[i].x.ok && ref[i].y.ok);
                EXPECT_EQ(e.salida[i].x, flotante(ref[i].x));
                EXPECT_EQ(e.salida[i].y, flotante(ref[i].y));
            }
        }
    }
}

// A hand-worked case, so that the reference itself is anchored: the left stage of
// a square half out of the window's left edge.
TEST(Poligono, EtapaIzquierdaAMano) {
    const std::int32_t x[] = {-10, 30, 30, -10}, y[] = {10, 10, 50, 50};
    const TrazaPoligono t = GEO_recortaPoligono(x, y, 4, W);
    const EtapaPoligono& e = t.etapa[0];
    ASSERT_EQ(e.salida.size(), 4u);
    const float esperado[4][2] = {{0, 10}, {30, 10}, {30, 50}, {0, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e.salida[i].x, esperado[i][0]);
        EXPECT_EQ(e.salida[i].y, esperado[i][1]);
    }
    const CasoArista casos[] = {CasoArista::fueraDentro, CasoArista::dentroDentro, CasoArista::dentroFuera,
                                CasoArista::fueraFuera};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e.aristas[i].caso, casos[i]) << i;
}

TEST(Poligono, LoQueNoSeRecorta) {
    const std::int32_t x[] = {1, 2, 3}, y[] = {1, 5, 2};
    EXPECT_EQ(GEO_recortaPoligono(x, y, 2, W).fin, FinPoligono::pocosPuntos);
    EXPECT_EQ(GEO_recortaPoligono(x, y, 3, {0, NAN, 10, 10}).fin, FinPoligono::rehusado);
    const std::vector<std::int32_t> muchos(MAX_VERTICES_LISTA + 1, 0);
    const TrazaPoligono t = GEO_recortaPoligono(muchos.data(), muchos.data(), MAX_VERTICES_LISTA + 1, W);
    EXPECT_EQ(t.fin, FinPoligono::demasiados);
    EXPECT_NE(GEO_motivoPoligono(t).find("4096"), std::string::npos);
    EXPECT_TRUE(GEO_resultadoPoligono(t).empty());
    // An infinite window edge keeps everything on its side.
    const TrazaPoligono abierta = GEO_recortaPoligono(x, y, 3, {-INFINITY, 0, INFINITY, 4});
    EXPECT_EQ(GEO_resultadoPoligono(abierta).size(), 4u);
}

// A polygon file is a drawing file: its loader's faults, and fewer than three
// points said as such. The shipped polygons are polygons.
TEST(Poligono, ElArchivoDelPoligono) {
    const std::filesystem::path carpeta = prueba::carpetaNueva("prac5-poligono-");
    const auto escribe = [&](const char* nombre, const char* texto) {
        std::ofstream(carpeta / nombre) << texto;
        return (carpeta / nombre).string();
    };
    const CargaPoligono dos = GEO_cargaPoligonoUtf8(escribe("dos.txt", "2\n1 1\n5 5\n"));
    EXPECT_TRUE(dos.pocosPuntos);
    EXPECT_EQ(GEO_motivoFalloPoligono(dos), "tiene 2 puntos: un polígono necesita al menos 3");
    const CargaPoligono roto = GEO_cargaPoligonoUtf8(escribe("roto.txt", "3\n1 1\n5 x\n"));
    EXPECT_FALSE(roto.pocosPuntos);
    EXPECT_EQ(GEO_motivoFalloPoligono(roto), "la línea 3 tiene algo que no es un número entero");
    const CargaPoligono tres = GEO_cargaPoligonoUtf8(escribe("tres.txt", "3 1 1 5 1 5 9"));
    EXPECT_EQ(GEO_motivoFalloPoligono(tres), "");
    std::filesystem::remove_all(carpeta);
    for (const char* nombre : {"poligono_convexo.txt", "poligono_concavo.txt", "poligono_esquina.txt"}) {
        const CargaPoligono c = GEO_cargaPoligonoUtf8(std::string(PRAC5_DIBUJOS) + "/" + nombre);
        EXPECT_EQ(GEO_motivoFalloPoligono(c), "") << nombre;
    }
}

// ------------------------------------------------------------------ rounding once
racional::Racional potencia(int e) { return racional::deDouble(std::ldexp(1.0, e)); }
racional::Racional mas(const racional::Racional& a, const racional::Racional& b) { return racional::suma(a, b); }
racional::Racional menos(const racional::Racional& a, const racional::Racional& b) { return racional::resta(a, b); }

// Halfway cases and values just off them, where a double rounded again to float
// would go the wrong way (1 + 2^-24 + 2^-80 is the double 1 + 2^-24, which rounds
// to 1), at the subnormals and past the largest float.
TEST(Poligono, RedondeoUnaVez) {
    using racional::deDouble;
    const racional::Racional uno = deDouble(1), medio = mas(uno, potencia(-24));
    struct {
        racional::Racional v;
        float f;
    } const tabla[] = {
        {medio, 1.0f},
        {mas(medio, potencia(-80)), 1.0f + 0x1p-23f},
        {menos(medio, potencia(-80)), 1.0f},
        {mas(uno, deDouble(3 * 0x1p-24)), 1.0f + 0x1p-22f},
        {racional::cociente(uno, deDouble(3)), 0x1.555556p-2f},
        {potencia(-150), 0.0f},
        {mas(potencia(-150), potencia(-200)), 0x1p-149f},
        {deDouble(3 * 0x1p-150), 0x1p-148f},
        {mas(deDouble(FLT_MAX), potencia(103)), INFINITY},
        {menos(mas(deDouble(FLT_MAX), potencia(103)), potencia(40)), FLT_MAX},
        {deDouble(0), 0.0f},
    };
    for (const auto& c : tabla) {
        EXPECT_EQ(GEO_redondeaFloat(c.v), c.f);
        EXPECT_EQ(GEO_redondeaFloat(racional::resta(deDouble(0), c.v)), -c.f);
    }
}

}  // namespace
