// An exercise as one unit: the record of what it is and does, and the one list of
// the exercises that the menu, the sheets, the links, the step mode and the
// practice go through. Each exercise fills its record in its own files
// (recorte.h and recorte*.cpp, vision.h and vision*.cpp); the modes are written
// once, over any record.
//
// To add an exercise: write its unit (its flow and form, its steps, its listing,
// its practice questions and random case, its sheet line, and its record, as
// recorte*.cpp do), declare its record below and add one line to the list in
// ejercicio.cpp. Its menu button: see `boton`. A second algorithm of an exercise
// (the segment's Liang-Barsky) is a record of its own outside the list, with its
// own steps, listing and practice, that the exercise's flow hands to the modes.
#pragma once

#include <string>

#include "exercises/listado.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "canvas/lienzo.h"
#include "exercises/algoritmo.h"

struct GeneradorCasos;
struct ValoresFormulario;
struct EjercicioHoja;
struct LectorHoja;
struct DatosEjercicios;
enum class ModoEjercicio;

struct BITMAP;

// A run of an exercise from the menu: the mode, the practice's random cases, the
// sheet's exercise whose turn it is (or none) and who does the practice.
struct VisitaEjercicio {
    ModoEjercicio modo;
    GeneradorCasos* azar;
    const EjercicioHoja* hoja;
    const ContextoPractica* practica;
    AlgoritmoRecorte algoritmo;  // the command line's (--algoritmo); a sheet's line may name another
};

// Where a case's steps take place on the canvas (world coordinates): the window,
// and all the steps show (the window included), which the view is brought to.
struct EncuadrePasos {
    CajaLienzo ventana, contenido;
};

// An exercise. `caso` is the exercise's own case (the input and the trace its
// result was computed with), as its result display hands it to the modes.
struct Ejercicio {
    // Its fixed code, the same in every language: the sheet's keyword, the link's
    // and the results file's name of it ("recorte", "vision").
    const char* codigo;
    const char* otroCodigo;  // a sheet's other spelling of the keyword, or null
    const char* etiqueta;    // the menu button's label, CP437
    // The menu button's place on the main screen. The two Parts' are the bottom
    // row's first two; another exercise's goes in that row after "Salir", where
    // the status line starts, so that neither they nor "Salir" and "Autores" move.
    Recuadro (*boton)();
    // Null: always on the menu; else the command-line option (as written) that
    // puts it there, which the shell answers.
    const char* opcion;

    // From the menu: the form, the case run in the visit's mode, the result left on
    // the canvas for the menu loop to show; what the exercises keep between visits
    // in `datos`.
    void (*ejecuta)(EstadoVista& vista, DatosEjercicios& datos, const VisitaEjercicio& visita, BITMAP* pantalla);

    // The steps of a case, for the step mode and the practice: how many, each one's
    // texts, its canvas, its canvas under a question (without what would answer
    // it), the listing beside it with the lines it lights, where they take place.
    int (*pasos)(const void* caso);
    TextoPaso (*texto)(const void* caso, int paso);
    void (*dibujaPaso)(const void* caso, int paso, const Fuente* fuente, BITMAP* lienzo);
    void (*dibujaPregunta)(const void* caso, int paso, const Fuente* fuente, BITMAP* lienzo);
    const Listado& (*listado)();
    LineasPaso (*lineas)(const void* caso, int paso);
    EncuadrePasos (*encuadre)(const void* caso);
    // The first picture of a case, before the click that shows its result.
    void (*dibujaInicio)(const void* caso, const Fuente* fuente, BITMAP* lienzo);
    const char* textoFin;  // the status line over the result after the steps, CP437

    // The practice's questions on a case, with the results line's data (the
    // exercise's code and its inputs, Practica::ejercicio and ::datos).
    Practica (*practica)(const void* caso);
    // The form's values of a random case; a drawing's exercise gets the bounds of
    // the drawing drawn for it.
    ValoresFormulario (*alAzar)(GeneradorCasos& azar, const Limites& dibujo);

    // Its sheet line: the words after the keyword read into e (the first fault in
    // l), and the line written back; `hoja` is the sheet's file, which a drawing's
    // name is relative to. The status line's word for the sheet's exercise, CP437
    // translated.
    void (*leeHoja)(LectorHoja& l, const std::string& hoja, EjercicioHoja& e);
    std::string (*escribeHoja)(const EjercicioHoja& e);
    const char* (*turnoHoja)(const EjercicioHoja& e);
};

// Boxes of an encuadre: a window's; the least holding both; whether it is one (a
// NaN in it makes none).
CajaLienzo cajaDeVentana(const Ventana& v);
CajaLienzo uneCajas(CajaLienzo a, CajaLienzo b);
bool cajaValida(CajaLienzo c);

// A case of the exercise shown in the mode asked for, in place of its result:
// given a practice, its questions (muestraPractica); in the step mode, its steps
// (muestraPasos); else its first picture and the click after it. Returns whether
// another case is asked for.
bool muestraCaso(EstadoVista& vista, const Ejercicio& ejercicio, const void* caso, ModoEjercicio modo,
                 const ContextoPractica* practica, BITMAP* pantalla);

// The form of a case, over the values given, until an action is chosen that is not
// `alAzar` (the "Al azar" button's action; none when it is beyond the layout's
// actions); "Al azar" fills it with a random case of the exercise (for the
// drawing of those bounds). `sorteado` then says whether the values are still
// the ones drawn.
struct DisenoFormulario;
struct RespuestaFormulario;
RespuestaFormulario abreFormularioDelCaso(const Ejercicio& ejercicio, const DisenoFormulario& d,
                                          const ValoresFormulario& valores, int alAzar, GeneradorCasos* azar,
                                          const Limites& dibujo, const Fuente* fuente, BITMAP* pantalla,
                                          bool& sorteado);

// The exercises, in the menu's order; null-terminated.
const Ejercicio* const* ejercicios();
// The exercise of a sheet keyword, or null.
const Ejercicio* ejercicioDe(const std::string& codigo);

// The two exercises' records, in their own files.
extern const Ejercicio EJERCICIO_RECORTE;
extern const Ejercicio EJERCICIO_VISION;
// The segment exercise clipped with Liang-Barsky (recorte_liang.cpp): its steps,
// listing and practice; its sheet line and form are the segment exercise's.
extern const Ejercicio EJERCICIO_LIANG;
// The polygon clipping, on the menu with --poligonos (poligono*.cpp).
extern const Ejercicio EJERCICIO_POLIGONO;
