// "1ª Parte": the segment clipping exercise.
#include <allegro.h>

#include "exercises/azar.h"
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

DisenoFormulario disenoRecorte() {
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
    d.caso.tipo = TipoEjercicio::recorte;
    return d;
}

namespace {

// One case, from the form to its result; whether another is asked for.
bool unRecorte(EstadoVista& vista, Ventana& v, Segmento& s, ModoEjercicio modo, BITMAP* pantalla,
               GeneradorCasos* azar, const ContextoPractica* practica) {
    // The canvas is wiped now; the screen keeps the previous picture behind the
    // form until the result is shown.
    redibujaLienzo(vista);
    DisenoFormulario d = disenoRecorte();
    const int alAzar = d.numAcciones;
    if (modo == ModoEjercicio::practica && azar) d.acciones[d.numAcciones++] = {"Al azar"_tr, 64, 90, 136, 110};
    RespuestaFormulario r{0, valoresDe(v, s)};
    bool alAzarSinTocar = false;  // the case is the one drawn: its seed gives it again
    for (;;) {
        const ValoresFormulario antes = r.valores;
        r = abreFormulario(d, r.valores, &vista.fuente, pantalla);
        alAzarSinTocar = alAzarSinTocar && mismosValores(antes, r.valores);
        if (r.accion != alAzar) break;
        const CasoRecorte c = casoRecorte(*azar);
        r.valores = valoresDe(c.ventana, c.segmento);
        alAzarSinTocar = true;
    }
    v = ventanaDe(r.valores);
    s = segmentoDe(r.valores);
    ContextoPractica contexto = practica ? *practica : ContextoPractica{};
    contexto.conSemilla = alAzarSinTocar;
    contexto.semilla = azar ? azar->semilla : 0;
    return muestraRecorte(vista, s, v, pantalla, modo == ModoEjercicio::pasos ? muestraPasosRecorte : nullptr,
                          modo == ModoEjercicio::practica ? &contexto : nullptr);
}

}  // namespace

void ejercicioRecorte(EstadoVista& vista, Ventana& v, Segmento& s, ModoEjercicio modo, BITMAP* pantalla,
                      GeneradorCasos* azar, const ContextoPractica* practica) {
    while (unRecorte(vista, v, s, modo, pantalla, azar, practica)) {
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

void esperaClicDelResultado() {
    PLAT_pista(GUI_traduceUtf8("Clic en la vista para ver el resultado"));
    GUI_esperaClic();
    PLAT_pista(nullptr);
}

void dibujaEscenaRecorte(const Segmento& s, const Ventana& v, BITMAP* b) {
    dibujaSegmento(s, b);
    dibujaVentana(v, b);
}

// The segment as entered under the window goes on the screen (or, when asked for,
// the steps of the clip); after a click the canvas holds the clipped segment (or
// the window alone) for the menu loop to show. The clip is computed before the
// click: it reads nothing the click could change.
bool muestraRecorte(EstadoVista& vista, Segmento& s, Ventana& v, BITMAP* pantalla, MuestraPasosRecorte pasos,
                    const ContextoPractica* practica) {
    v = GEO_ordenaVentana(v);
    Segmento r = s;
    TrazaRecorte traza;
    const int visible = GEO_recortaSegmento(r.x1, r.y1, r.x2, r.y2, v, pasos || practica ? &traza : nullptr);
    bool otro = false;
    if (practica) {
        otro = muestraPracticaRecorte(vista, s, traza, *practica, pantalla);
    } else if (pasos) {
        otro = pasos(vista, s, traza, pantalla);
    } else {
        redibujaLienzo(vista);
        dibujaEscenaRecorte(s, v, vista.lienzo);
        muestraVista(vista, pantalla);
        esperaClicDelResultado();
    }
    if (visible) s = r;
    redibujaLienzo(vista);
    if (visible) dibujaSegmento(s, vista.lienzo);
    dibujaVentana(v, vista.lienzo);
    return otro;
}
