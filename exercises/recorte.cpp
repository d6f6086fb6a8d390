// "1ª Parte": the segment clipping exercise, its flow and its record.
#include <allegro.h>

#include <cmath>

#include "exercises/azar.h"
#include "exercises/ejercicio.h"
#include "canvas/trazos.h"
#include "exercises/ejercicios.h"
#include "exercises/formulario.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "gui/gui.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "exercises/recorte.h"

DisenoFormulario disenoRecorte(AlgoritmoRecorte algoritmo) {
    DisenoFormulario d{};
    d.titulo = "Recorte de segmento"_tr;
    d.marcoY2 = 74;
    d.divisor = true;
    d.rotulos[0] = rotuloCentrado("Ventana"_tr, -90);
    d.rotulos[1] = rotuloCentrado("Segmento"_tr, -8);
    d.numRotulos = 2;
    d.filas[0] = {"Esquina 1 "_tr, -58, 1};
    d.filas[1] = {"Esquina 2 "_tr, -36, 0};
    d.filas[2] = {"Extremo 1 "_tr, 24, SIN_PAREJA};
    d.filas[3] = {"Extremo 2 "_tr, 46, SIN_PAREJA};
    d.numFilas = 4;
    d.acciones[0] = {"Aceptar"_tr, -32, 90, 32, 110};
    d.numAcciones = 1;
    d.caso.anuncia = true;
    d.caso.ejercicio = &EJERCICIO_RECORTE;
    d.caso.algoritmo = algoritmo;
    return d;
}

namespace {

// One case, from the form to its result; whether another is asked for.
bool unRecorte(EstadoVista& vista, Ventana& v, Segmento& s, ModoEjercicio modo, BITMAP* pantalla,
               GeneradorCasos* azar, const ContextoPractica* practica, AlgoritmoRecorte algoritmo) {
    // The canvas is wiped now; the screen keeps the previous picture behind the
    // form until the result is shown.
    redibujaLienzo(vista);
    // The default algorithm is no part of the case's link.
    DisenoFormulario d = disenoRecorte(algoritmo == AlgoritmoRecorte::cohenSutherland ? AlgoritmoRecorte::sinElegir
                                                                                      : algoritmo);
    const int alAzar = d.numAcciones;
    if (modo == ModoEjercicio::practica && azar) d.acciones[d.numAcciones++] = {"Al azar"_tr, 64, 90, 136, 110};
    bool alAzarSinTocar = false;  // the case is the one drawn: its seed gives it again
    const RespuestaFormulario r = abreFormularioDelCaso(EJERCICIO_RECORTE, d, valoresDe(v, s), alAzar, azar, Limites{},
                                                        &vista.fuente, pantalla, alAzarSinTocar);
    v = ventanaDe(r.valores);
    s = segmentoDe(r.valores);
    ContextoPractica contexto = practica ? *practica : ContextoPractica{};
    contexto.conSemilla = alAzarSinTocar;
    contexto.semilla = azar ? azar->semilla : 0;
    return muestraRecorte(vista, s, v, pantalla, modo, modo == ModoEjercicio::practica ? &contexto : nullptr,
                          algoritmo);
}

}  // namespace

void ejercicioRecorte(EstadoVista& vista, Ventana& v, Segmento& s, ModoEjercicio modo, BITMAP* pantalla,
                      GeneradorCasos* azar, const ContextoPractica* practica, AlgoritmoRecorte algoritmo) {
    while (unRecorte(vista, v, s, modo, pantalla, azar, practica, algoritmo)) {
    }
}

namespace {

void dibujaVentana(const Ventana& v, BITMAP* b) {
    trazaRectangulo(b, v.xMin, v.yMin, v.xMax, v.yMax, GUI_color(VERDE));
}

void dibujaSegmento(const Segmento& s, BITMAP* b) {
    trazaLinea(b, s.x1, s.y1, s.x2, s.y2, GUI_color(ROJO));
}

}  // namespace

void dibujaEscenaRecorte(const Segmento& s, const Ventana& v, BITMAP* b) {
    dibujaSegmento(s, b);
    dibujaVentana(v, b);
}

namespace {

// A clipping as the modes take it: the segment as entered and the clipper's trace
// (which holds the window).
struct PasosDelRecorte {
    const Segmento& entrada;
    const TrazaRecorte& traza;
};
const PasosDelRecorte& pasosDe(const void* caso) { return *static_cast<const PasosDelRecorte*>(caso); }

}  // namespace

// The segment as entered under the window goes on the screen (or, when asked for,
// the steps of the clip); after a click the canvas holds the clipped segment (or
// the window alone) for the menu loop to show. The clip is computed before the
// click: it reads nothing the click could change.
bool muestraRecorte(EstadoVista& vista, Segmento& s, Ventana& v, BITMAP* pantalla, ModoEjercicio modo,
                    const ContextoPractica* practica, AlgoritmoRecorte algoritmo) {
    v = GEO_ordenaVentana(v);
    Segmento r = s;
    TrazaRecorte traza;
    int visible = GEO_recortaSegmento(r.x1, r.y1, r.x2, r.y2, v, &traza);
    bool otro = false;
    if (algoritmo == AlgoritmoRecorte::liangBarsky || algoritmo == AlgoritmoRecorte::ambos) {
        r = s;
        TrazaLiangBarsky lb;
        visible = GEO_recortaLiangBarsky(r.x1, r.y1, r.x2, r.y2, v, &lb);
        const PasosDeLiang caso{s, lb};
        otro = muestraCaso(vista, EJERCICIO_LIANG, &caso, modo, practica, pantalla);
        // The status line as the mode left it: empty, or what the result shows.
        const char* despues = modo == ModoEjercicio::normal ? "" : GUI_traduce(EJERCICIO_LIANG.textoFin);
        if (algoritmo == AlgoritmoRecorte::ambos) muestraComparacionRecorte(vista, s, traza, lb, despues, pantalla);
    } else {
        const PasosDelRecorte caso{s, traza};
        otro = muestraCaso(vista, EJERCICIO_RECORTE, &caso, modo, practica, pantalla);
    }
    if (visible) s = r;
    redibujaLienzo(vista);
    if (visible) dibujaSegmento(s, vista.lienzo);
    dibujaVentana(v, vista.lienzo);
    return otro;
}

CajaLienzo cajaDeSegmento(const Segmento& s) {
    return {std::fmin(s.x1, s.x2), std::fmin(s.y1, s.y2), std::fmax(s.x1, s.x2), std::fmax(s.y1, s.y2)};
}

// ------------------------------------------------------------------ the record
namespace {

// The window with the codes of its regions around it.
CajaLienzo conCodigos(CajaLienzo c) {
    const double x = SEPARACION_CODIGO + LARGO_CODIGO * ANCHO_CARACTER, y = SEPARACION_CODIGO + ALTO_CARACTER;
    return {c.x1 - x, c.y1 - y, c.x2 + x, c.y2 + y};
}

EncuadrePasos encuadre(const void* caso) {
    const PasosDelRecorte& c = pasosDe(caso);
    const CajaLienzo marco = cajaDeVentana(c.traza.ventana), segmento = cajaDeSegmento(c.entrada);
    return {marco, cajaValida(segmento) ? uneCajas(conCodigos(marco), segmento) : conCodigos(marco)};
}

// The menu's visit: a sheet's exercise fills the form first.
void ejecuta(EstadoVista& vista, DatosEjercicios& datos, const VisitaEjercicio& visita, BITMAP* pantalla) {
    if (visita.hoja) {
        datos.ventana = visita.hoja->ventana;
        datos.segmento = visita.hoja->segmento;
    }
    const AlgoritmoRecorte a = visita.hoja && visita.hoja->algoritmo != AlgoritmoRecorte::sinElegir
                                   ? visita.hoja->algoritmo
                                   : visita.algoritmo;
    ejercicioRecorte(vista, datos.ventana, datos.segmento, visita.modo, pantalla, visita.azar, visita.practica, a);
}

const char* const NOMBRES_SEGMENTO[4] = {"la x del extremo 1"_es, "la y del extremo 1"_es,
                                         "la x del extremo 2"_es, "la y del extremo 2"_es};

// The algorithm, last and optional: "algoritmo" and its name.
void leeHoja(LectorHoja& l, const std::string&, EjercicioHoja& e) {
    leeVentanaHoja(l, e.ventana);
    float* s[4] = {&e.segmento.x1, &e.segmento.y1, &e.segmento.x2, &e.segmento.y2};
    leeCuatroHoja(l, "segmento", NOMBRES_SEGMENTO, s);
    // Any other word after the segment is one too many, as it always was.
    if (!l.bien() || l.i == l.p.size() || l.p[l.i] != "algoritmo") return;
    l.espera("algoritmo");
    const std::string nombre = l.palabraLibre("el algoritmo (cohen-sutherland, liang-barsky o ambos)"_es);
    if (l.bien() && !algoritmoDe(nombre.c_str(), e.algoritmo))
        l.rechaza("el algoritmo debe ser «cohen-sutherland», «liang-barsky» o «ambos», y pone «%s»", nombre);
}

std::string escribeHoja(const EjercicioHoja& e) {
    const Segmento& s = e.segmento;
    std::string linea = std::string(EJERCICIO_RECORTE.codigo) + " " + ventanaDeHoja(e.ventana) + " segmento " +
                        cuatroDeHoja(s.x1, s.y1, s.x2, s.y2);
    if (e.algoritmo != AlgoritmoRecorte::sinElegir) linea += std::string(" algoritmo ") + nombreAlgoritmo(e.algoritmo);
    return linea;
}

const char* const ETIQUETA = "1ª Parte"_437;

}  // namespace

const Ejercicio EJERCICIO_RECORTE = {
    /* codigo */ "recorte",
    /* otroCodigo */ nullptr,
    /* etiqueta */ ETIQUETA,
    /* boton */ botonParte1,
    /* opcion */ nullptr,
    /* ejecuta */ ejecuta,
    /* pasos */ [](const void* caso) { return pasosRecorte(pasosDe(caso).traza); },
    // texto
    [](const void* caso, int paso) { return textoPasoRecorte(pasosDe(caso).entrada, pasosDe(caso).traza, paso); },
    // dibujaPaso
    [](const void* caso, int paso, const Fuente* fuente, BITMAP* b) {
        dibujaPasoRecorte(pasosDe(caso).entrada, pasosDe(caso).traza, paso, fuente, b);
    },
    // dibujaPregunta
    [](const void* caso, int paso, const Fuente* fuente, BITMAP* b) {
        dibujaPreguntaRecorte(pasosDe(caso).entrada, pasosDe(caso).traza, paso, fuente, b);
    },
    /* listado */ listadoRecorte,
    /* lineas */ [](const void* caso, int paso) { return lineasPasoRecorte(pasosDe(caso).traza, paso); },
    /* encuadre */ encuadre,
    // dibujaInicio
    [](const void* caso, const Fuente*, BITMAP* b) {
        dibujaEscenaRecorte(pasosDe(caso).entrada, pasosDe(caso).traza.ventana, b);
    },
    /* textoFin */ "Resultado del recorte."_437,
    /* practica */ [](const void* caso) { return practicaRecorte(pasosDe(caso).entrada, pasosDe(caso).traza); },
    /* alAzar */ valoresAlAzarRecorte,
    /* leeHoja */ leeHoja,
    /* escribeHoja */ escribeHoja,
    /* turnoHoja */ [](const EjercicioHoja&) { return GUI_traduce(ETIQUETA); },
};
