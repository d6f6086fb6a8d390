// The coordinate entry form of both exercises: X/Y buttons with their value boxes,
// one row per point, and the action buttons. One form; each exercise gives its
// layout as data.
#pragma once

#include <string>

#include "exercises/algoritmo.h"
#include "exercises/hoja.h"
#include "exercises/numero.h"
#include "geometry/geo.h"

struct BITMAP;
struct Fuente;

inline constexpr int MAX_FILAS = 4;
// What a form edits: one point (x, y) per row.
struct ValoresFormulario {
    float x[MAX_FILAS], y[MAX_FILAS];
};
// Both exercises' rows: the window's corners first, then the segment's ends.
ValoresFormulario valoresDe(const Ventana& v, const Segmento& s = {});
Ventana ventanaDe(const ValoresFormulario& f);
Segmento segmentoDe(const ValoresFormulario& f);
bool mismosValores(const ValoresFormulario& a, const ValoresFormulario& b);

// A row of the form and, for a window corner, the row whose values it must
// differ from (SIN_PAREJA: any value goes).
inline constexpr int SIN_PAREJA = -1;
struct FilaFormulario {
    const char* etiqueta;
    int arriba;  // top edge T, relative to the screen centre
    int pareja;
};

struct BotonAccion {
    const char* etiqueta;
    int x1, y1, x2, y2;  // relative to the screen centre
};

struct Rotulo {
    const char* texto;
    int x, y;  // relative to the screen centre
};
// A caption centred over the form, its top y below the centre.
Rotulo rotuloCentrado(const char* texto, int y);

// What the form's values are a case of, for the link to it that the web page
// copies: a clipping, or a mapping of the drawing named with the deformation the
// case asks for (until a button chooses one); none when `anuncia` is false.
struct CasoFormulario {
    bool anuncia = false;
    const Ejercicio* ejercicio = nullptr;
    std::string dibujo;  // UTF-8
    Deformacion modo = Deformacion::sin;
    AlgoritmoRecorte algoritmo = AlgoritmoRecorte::sinElegir;  // a clipping's, when the link names it
};

inline constexpr int SIN_INACTIVA = -1;
struct DisenoFormulario {
    const char* titulo;
    int marcoY2;       // bottom of the group frame, relative to the centre
    bool divisor;      // line between the window group and the segment group
    Rotulo rotulos[2];
    int numRotulos;
    FilaFormulario filas[MAX_FILAS];
    int numFilas;
    BotonAccion acciones[3];
    int numAcciones;
    CasoFormulario caso;
    // An action the case does not allow (SIN_INACTIVA: none): drawn greyed, it
    // takes no click, and the status line says why (a CP437 text).
    int inactiva = SIN_INACTIVA;
    const char* porQueInactiva = nullptr;
};


// What the form gives back: the action button chosen (0 or 1) and the values.
struct RespuestaFormulario {
    int accion;
    ValoresFormulario valores;
};
// Tells the platform the case the values make (PLAT_anunciaCaso).
void anunciaCaso(const CasoFormulario& c, const ValoresFormulario& v);

// Runs the form over the given values, drawn on pantalla in the font given, until
// an action button is chosen; returns after it has been drawn pressed and every
// mouse button released.
RespuestaFormulario abreFormulario(const DisenoFormulario& d, ValoresFormulario valores, const Fuente* fuente,
                                   BITMAP* pantalla);


// The value text of a field, at most 9 characters: "%3.5f" cut to 9 where it reads
// back as a value whose "%3.5f" is the same (never zero for a value that is not),
// else the shortest text that reads back as the same float, fixed or in exponent
// form ("1e-38"), or the nearest where no 9 characters can; -0 as "0", infinities
// as "%3.5f" writes them.
void textoValor(float v, char* destino, int tamano);
