// Geometry: Cohen-Sutherland clipping against the shared window, 3 x 3 homogeneous
// matrices, the drawing file and its loader, the window-to-viewport mapping.
// Computation only: nothing here draws or knows the canvas.
#pragma once
#include <cstdint>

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
    int n;
    PasoRecorte pasos[MAX_PASOS_TRAZA];
    FinRecorte fin;
    Ventana ventana;  // the window clipped against
};

void GEO_ordenaVentana();
int GEO_codigoRegion(float x, float y);
// The first bit of a code in the order 8, 4, 2, 1 (the edge it chooses); 0 for 0.
int GEO_primerBit(int codigo);
// 1 with the visible part stored in the four values, 0 with them untouched. When
// traza is given it receives every pass the loop took.
int GEO_recortaSegmento(float& x1, float& y1, float& x2, float& y2, TrazaRecorte* traza = nullptr);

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
// The bounds start here on every load, so for drawings within 0..5000 on both axes
// they are the bounding box, and otherwise they still take in these values.
inline constexpr Limites LIMITES_INICIALES{5000.0f, 5000.0f, 0.0f, 0.0f};
// Loads the drawing file named (CP437 text, opened by its UTF-8 name). 1 or 0.
int GEO_cargaDibujo(const char* nombre);
Dibujo GEO_copiaDibujo();

// ------------------------------------------------------------------ viewing mapping
enum class Deformacion { sin, con };

// The numbers the mapping is built from, for the step-by-step display.
struct TrazaVision {
    Limites limites;
    Deformacion modo;
    float sx, sy;          // the two factors as computed
    float usadoX, usadoY;  // the factors the mode uses
    float tx, ty;          // the translation
    float px, py;          // the point the scaling is made about: the window's minimum corner
    Ventana ventana;       // the window mapped onto
};

Matriz GEO_matrizVision(float minX, float minY, float maxX, float maxY, const Ventana& v,
                        Deformacion modo, TrazaVision* traza = nullptr);
void GEO_transformaDibujo(Dibujo& d, const Matriz& M);

// ------------------------------------------------------------------ state
// What the geometry keeps for the whole run.
struct EstadoGeometria {
    Ventana ventana;  // the one window, shared by both exercises; 0.0 at start
    Limites limites;  // the bounds of the last drawing loaded
};
extern EstadoGeometria geometria;
// The names the program uses for them.
inline Ventana& ventana = geometria.ventana;
inline Limites& limites = geometria.limites;
