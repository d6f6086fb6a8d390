// Sutherland-Hodgman: a polygon clipped against the window one edge at a time,
// every stage kept for the step-by-step display. The vertices are carried as exact
// rationals through the stages and each is shown and returned rounded once to
// float. Computation only.
#pragma once
#include <string>
#include <vector>

#include "geometry/geo.h"
#include "geometry/racional.h"

// ------------------------------------------------------------------ the polygon
// A polygon is a drawing file's points in order, closed by joining the last to the
// first; it needs at least three.
inline constexpr int MIN_VERTICES_POLIGONO = 3;
struct CargaPoligono {
    CargaDibujo carga;  // as the drawing's loader gives it
    bool pocosPuntos;   // it loaded, but with fewer than three points
};
// A drawing's load taken as a polygon's (the exercise's own search for the file,
// such as the shipped samples' folder, gives the load).
CargaPoligono GEO_poligonoDe(const CargaDibujo& carga);
// Loads the file by its UTF-8 name.
CargaPoligono GEO_cargaPoligonoUtf8(const std::string& ruta);
// Why the polygon cannot be used (UTF-8, in the traductor's language); "" when it
// can.
std::string GEO_motivoFalloPoligono(const CargaPoligono& c, const Traductor* t = nullptr);

// ------------------------------------------------------------------ exact values

struct VerticeExacto {
    racional::Racional x, y;
};
struct VerticePoligono {
    float x, y;  // the exact vertex rounded once to float
};

// ------------------------------------------------------------------ the clip
// The stages, in the order clipped: x = xMin, x = xMax, y = yMax, y = yMin (y grows
// downwards: "abajo" is the larger y). "Dentro" includes the edge itself.
enum class LadoVentana { izquierda, derecha, abajo, arriba };
inline constexpr int ETAPAS_POLIGONO = 4;

// An edge from its start to its end, by where each lies against the stage's line.
enum class CasoArista { dentroDentro, dentroFuera, fueraFuera, fueraDentro };

// A stage adds at most half its input's count (every fuera->dentro edge, which adds
// two, follows a dentro->fuera one): the drawing file's 500 points give at most
// 500 * (3/2)^4 < 2532 in any list, under this bound. Past it the clip is refused.
inline constexpr int MAX_VERTICES_LISTA = 4096;

// One edge of the stage's input, from entrada[i] to entrada[(i + 1) % n].
struct AristaEtapa {
    CasoArista caso;
    bool corta;              // dentroFuera and fueraDentro: it crosses the line
    VerticePoligono corte;   // there, rounded once
    int anadidos;            // vertices it adds: 1, 1, 0, 2 by its case
};
struct EtapaPoligono {
    LadoVentana lado;
    float borde;  // the line's value: x = borde or y = borde
    std::vector<VerticePoligono> entrada, salida;
    std::vector<VerticeExacto> entradaExacta, salidaExacta;
    std::vector<AristaEtapa> aristas;
    // Per edge of the output (salida[i] to salida[(i + 1) % n]): it lies along a
    // window line and covers a stretch another edge on that line covers too. This
    // is how a concave polygon clipped into parts keeps them joined: back and forth
    // along the border, enclosing nothing.
    std::vector<bool> degenerada;
};
enum class FinPoligono {
    recortado,     // the last stage's output is the clipped polygon (maybe empty)
    rehusado,      // a NaN in the window
    demasiados,    // a list would pass MAX_VERTICES_LISTA
    pocosPuntos,   // fewer than three vertices
};
struct TrazaPoligono {
    Ventana ventana;  // sorted
    int etapas;       // stages clipped (all four unless refused on the way)
    EtapaPoligono etapa[ETAPAS_POLIGONO];
    FinPoligono fin;
};

// Clips the polygon (x[i], y[i]), i < n, against the window v (sorted), stage by
// stage; the result is the last stage's output, empty when nothing is inside.
TrazaPoligono GEO_recortaPoligono(const std::int32_t* x, const std::int32_t* y, int n, const Ventana& v);
// The stage's line as a window edge's bit name (IZQUIERDA ... ARRIBA).
int GEO_bitLado(LadoVentana lado);
// The clipped polygon: the last stage's output (empty unless recortado).
std::vector<VerticePoligono> GEO_resultadoPoligono(const TrazaPoligono& t);
// Why the clip was refused (UTF-8, the traductor's language); "" when it was not.
std::string GEO_motivoPoligono(const TrazaPoligono& t, const Traductor* traductor = nullptr);
