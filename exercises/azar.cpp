// Random cases: the engine's numbers taken modulo, since the standard libraries'
// distributions differ from one system to the next.
#include "exercises/azar.h"

#include <cmath>

namespace {

constexpr int INTENTOS = 10000;
// Where the cases lie: what the view of 640 x 480 shows at its first place.
constexpr int ANCHO_ZONA = 520, ALTO_ZONA = 360;
constexpr int MIN_LADO = 60;
constexpr double DIFERENCIA_FORMA = 0.25;

int entre(GeneradorCasos& g, int desde, int hasta) {
    return desde + static_cast<int>(g.motor() % static_cast<std::uint32_t>(hasta - desde + 1));
}

Ventana ventanaCualquiera(GeneradorCasos& g) {
    const int x = entre(g, 60, 300), y = entre(g, 40, 200);
    const int w = entre(g, MIN_LADO + 20, 200), h = entre(g, MIN_LADO, 140);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w), static_cast<float>(y + h)};
}

TipoCaso tipoDe(const Segmento& s, const Ventana& v) {
    Segmento r = s;
    TrazaRecorte t;
    GEO_recortaSegmento(r.x1, r.y1, r.x2, r.y2, v, &t);
    if (t.n > 1) return TipoCaso::recortar;
    return t.fin == FinRecorte::aceptado ? TipoCaso::aceptar : TipoCaso::rechazar;
}

}  // namespace

const char* const DIBUJOS_AZAR[NUM_DIBUJOS_AZAR] = {
    "dibujos/casa.txt",    "dibujos/estrella.txt", "dibujos/cuadrado.txt", "dibujos/espiral.txt",
    "dibujos/circulo.txt", "dibujos/hexagono.txt", "dibujos/zolt.txt",
};

GeneradorCasos generadorCasos(std::uint32_t semilla) { return {std::mt19937(semilla), 0, semilla}; }

CasoRecorte casoRecorte(GeneradorCasos& g) {
    const TipoCaso quiero = static_cast<TipoCaso>(g.turno);
    g.turno = (g.turno + 1) % 3;
    CasoRecorte c{quiero, {}, {}};
    for (int i = 0; i < INTENTOS; ++i) {
        c.ventana = ventanaCualquiera(g);
        c.segmento = {static_cast<float>(entre(g, 0, ANCHO_ZONA)), static_cast<float>(entre(g, 0, ALTO_ZONA)),
                      static_cast<float>(entre(g, 0, ANCHO_ZONA)), static_cast<float>(entre(g, 0, ALTO_ZONA))};
        if (tipoDe(c.segmento, c.ventana) == quiero) return c;
    }
    // Never reached with these ranges; a case worked by hand of the kind asked.
    c.ventana = {100, 50, 300, 200};
    c.segmento = quiero == TipoCaso::recortar ? Segmento{0, 100, 400, 150}
                 : quiero == TipoCaso::aceptar ? Segmento{150, 100, 250, 150}
                                               : Segmento{0, 20, 400, 30};
    return c;
}

const char* dibujoAlAzar(GeneradorCasos& g) { return DIBUJOS_AZAR[entre(g, 0, NUM_DIBUJOS_AZAR - 1)]; }

Ventana ventanaAlAzar(GeneradorCasos& g, const Limites& l) {
    const double bw = l.maxX - l.minX, bh = l.maxY - l.minY;
    Ventana v{};
    for (int i = 0; i < INTENTOS; ++i) {
        v = ventanaCualquiera(g);
        if (bw <= 0 || bh <= 0) return v;  // no shape to differ from
        const double forma = bw / bh, otra = (v.xMax - v.xMin) / static_cast<double>(v.yMax - v.yMin);
        if (std::fabs(otra - forma) >= DIFERENCIA_FORMA * forma) return v;
    }
    return v;
}
