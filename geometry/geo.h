// Geometry: Cohen-Sutherland clipping against a window, 3 x 3 homogeneous
// matrices, the drawing file and its loader, the window-to-viewport mapping.
// Computation only: nothing here draws or knows the canvas.
#pragma once
#include <cstdint>
#include <string>

// ------------------------------------------------------------------ clipping
struct Ventana {
    float xMin, yMin, xMax, yMax;
};

struct Segmento {
    float x1, y1, x2, y2;
};

inline constexpr int IZQUIERDA = 8;
inline constexpr int DERECHA = 4;
inline constexpr int ARRIBA = 2;
inline constexpr int ABAJO = 1;

// What one pass of the clipping loop saw and did: the ends it worked on with their
// codes, and, unless the pass ended the loop, the edge it chose (a code bit) and
// where the moved end went.
struct PasoRecorte {
    Segmento actual;
    int c1, c2;
    int borde;    // 0 on the pass that ends the loop
    int extremo;  // 1 or 2: the end moved
    float x, y;   // its new place
};
enum class FinRecorte {
    aceptado,   // both codes 0
    rechazado,  // a bit common to both codes
    rehusado,   // a computed value would be NaN, or the loop would not end
};
// Every pass of the loop, in order, for the step-by-step display.
inline constexpr int MAX_PASOS_TRAZA = 9;
struct TrazaRecorte {
    Ventana ventana;  // the window clipped against
    int n;
    PasoRecorte pasos[MAX_PASOS_TRAZA];
    FinRecorte fin;
};

// The window with each pair of edges in order, minimum first.
Ventana GEO_ordenaVentana(const Ventana& v);
// Where (x, y) lies against the window v (sorted): a sum of the four edge bits.
int GEO_codigoRegion(float x, float y, const Ventana& v);
// The first bit of a code in the order 8, 4, 2, 1 (the edge it chooses); 0 for 0.
int GEO_primerBit(int codigo);
// Clips against the window v (sorted): 1 with the visible part stored in the four
// values, 0 with them untouched. When traza is given it receives every pass the
// loop took.
int GEO_recortaSegmento(float& x1, float& y1, float& x2, float& y2, const Ventana& v,
                        TrazaRecorte* traza = nullptr);

// v held between a and b, in either order. The clipper keeps each computed
// intersection between the two ends it was computed from with it.
double GEO_acotaEntre(double v, double a, double b);

// ------------------------------------------------------------------ matrices
struct Matriz {
    float m[9];  // row by row: element (r, c) at 3 * r + c
};
struct Punto {
    float x, y, w;
};

void GEO_identidad(Matriz& M);
void GEO_rellena(float v, Matriz& M);
void GEO_matriz(float a00, float a01, float a02, float a10, float a11, float a12, float a20,
                float a21, float a22, Matriz& M);
void GEO_suma(const Matriz& A, const Matriz& B, Matriz& C);
void GEO_producto(const Matriz& A, const Matriz& B, Matriz& C);
void GEO_traslacion(float tx, float ty, Matriz& M);
void GEO_escalado(float sx, float sy, Matriz& M);
void GEO_rotacion(float grados, Matriz& M);
void GEO_traslada(const Matriz& M, float tx, float ty, Matriz& R);
void GEO_escala(const Matriz& M, float sx, float sy, Matriz& R);
void GEO_rota(const Matriz& M, float grados, Matriz& R);
void GEO_rotaSobrePunto(float grados, float px, float py, Matriz& R);
void GEO_escalaSobrePunto(float sx, float sy, float px, float py, Matriz& R);
void GEO_reflejaEjeX(const Matriz& M, Matriz& R);
void GEO_reflejaEjeY(const Matriz& M, Matriz& R);
void GEO_reflejaDiagonal(const Matriz& M, Matriz& R);
void GEO_reflejaAntidiagonal(const Matriz& M, Matriz& R);
void GEO_reflejaRecta(float m, float b, Matriz& R);
void GEO_transformaPunto(const Punto& p, const Matriz& M, Punto& q);

// ------------------------------------------------------------------ drawing file
inline constexpr int MAX_PUNTOS = 500;
struct Dibujo {
    std::int32_t x[MAX_PUNTOS];
    std::int32_t y[MAX_PUNTOS];
    std::int32_t n;
};
struct Limites {
    float minX, minY, maxX, maxY;
};
// Why a drawing file did not load.
enum class FalloCarga {
    ninguno,       // it loaded
    noExiste,      // no file of that name (an empty name too)
    sinPermiso,    // the file may not be read
    noEsArchivo,   // a folder, a FIFO, a device: nothing a drawing is read from
    noSeLee,       // any other failure to open or read it
    sinCuenta,     // nothing in it, or only blanks: no count of points
    noEsNumero,    // where a number was due, line `linea` holds something else
    fueraDeRango,  // line `linea` holds a number beyond an int
    faltanPuntos,  // the file ends after `leidos` of the `anunciados` points
    sinPuntos,     // the count announces no points (`anunciados` is 0 or less)
};
// What a load gives: the drawing, its bounds and, when it failed, why.
struct CargaDibujo {
    Dibujo dibujo;    // no points unless it loaded
    Limites limites;  // the bounding box of the drawing's points
    FalloCarga fallo;
    int linea;        // where reading stopped, from 1
    int anunciados;   // the count the file gives
    int leidos;       // the points read before it stopped
};
// Loads the drawing file named (CP437 text, opened by its UTF-8 name). A drawing
// loads with at least one point and at most MAX_PUNTOS (the rest is not read).
CargaDibujo GEO_cargaDibujo(const char* nombre);
// The same, by the file's UTF-8 name (an exercise sheet's drawing).
CargaDibujo GEO_cargaDibujoUtf8(const std::string& ruta);
// The message catalogue's lookups, handed down by a layer that has one: a text, and
// a text naming a count (its singular for 1, else its plural). The texts are the
// Spanish ones, UTF-8; without a catalogue each is itself.
struct Traductor {
    const char* (*texto)(const char* es);
    const char* (*plural)(const char* singular, const char* plural, unsigned long long n);
};
// Why the load failed (UTF-8), for standard error, in the traductor's language
// (Spanish when none is given); "" when it loaded.
std::string GEO_motivoFallo(const CargaDibujo& c, const Traductor* t = nullptr);
// The traductor a message falls back on: Spanish, each text itself.
const Traductor& GEO_espanol();
// A message's format with one or two whole numbers (a format from the catalogue,
// whose translations keep their original's conversions).
std::string GEO_formatea(const char* formato, int a, int b = 0);

// ------------------------------------------------------------------ viewing mapping
enum class Deformacion { sin, con };

// Which ratio gives an axis its factor: the window's width over the drawing's
// (ww / bw), the heights' (wh / bh), or none (a single point keeps a factor of 1).
enum class RazonVision { ancho, alto, uno };

// The numbers the mapping is built from, for the step-by-step display and for the
// exact images. The factors are taken in double precision, where no extent and no
// ratio of the floats the form and the loader give can overflow.
struct TrazaVision {
    Limites limites;
    Deformacion modo;
    double sx, sy;               // the two factors as computed
    double usadoX, usadoY;       // the factors the mode uses
    RazonVision razonX, razonY;  // the ratios they are, chosen exactly
    double tx, ty;               // the translation
    float px, py;                // the point the scaling is made about: the window's minimum corner
    Ventana ventana;             // the window mapped onto, an infinite corner as the largest float
};

// The numbers of the mapping of the bounds onto the window v (sorted).
TrazaVision GEO_numerosVision(float minX, float minY, float maxX, float maxY, const Ventana& v,
                              Deformacion modo);
// The mapping as a product of single-precision matrices, built from those numbers.
Matriz GEO_matrizVision(float minX, float minY, float maxX, float maxY, const Ventana& v,
                        Deformacion modo, TrazaVision* traza = nullptr);
// Every point replaced by its image under M, truncated toward zero (NaN gives 0,
// values beyond the 32-bit range are held at its ends).
void GEO_transformaDibujo(Dibujo& d, const Matriz& M);

// Where the mapping puts a point (x, y) of the drawing, or where its first half, the
// translation, puts it: the truncation toward zero of the exact value of
// xMin + (x - minX) * ratio (the ratio 1 for the translation), the same for y,
// held within the 32-bit range; an axis with a NaN in its numbers gives 0.
enum class EtapaVision { trasladado, escalado };
struct PuntoEntero {
    std::int32_t x, y;
};
PuntoEntero GEO_imagenVision(const TrazaVision& t, float x, float y,
                             EtapaVision etapa = EtapaVision::escalado);
// Every point of the drawing, taken as floats, replaced by its image.
void GEO_transformaVision(Dibujo& d, const TrazaVision& t, EtapaVision etapa = EtapaVision::escalado);
