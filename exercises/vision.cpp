// "2ª Parte": the viewing transformation exercise.
#include <allegro.h>

#include "exercises/ejercicios.h"
#include "exercises/formulario.h"
#include "exercises/pasos.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"

namespace {

constexpr int ANCHO_PETICION = 400;

// The form's action buttons, in their order, and the mapping each one asks for.
struct AccionVision {
    BotonAccion boton;
    Deformacion modo;
};
const AccionVision ACCIONES[] = {
    {{"Sin Deformación"_437, -64, 14, 64, 34}, Deformacion::sin},
    {{"Con Deformación"_437, -64, 42, 64, 62}, Deformacion::con},
};
constexpr int NUM_ACCIONES = sizeof ACCIONES / sizeof ACCIONES[0];
static_assert(NUM_ACCIONES <= sizeof(DisenoFormulario::acciones) / sizeof(BotonAccion));

}  // namespace

void dibujaEscenaVision(const Dibujo& d, const Ventana& v, BITMAP* b) {
    dibujaPoligonal(d, GUI_color(ROJO), b);
    trazaRectangulo(b, v.xMin, v.yMin, v.xMax, v.yMax, GUI_color(VERDE));
}

DisenoFormulario disenoVision(Ventana& v) {
    DisenoFormulario d{};
    d.titulo = "Transformación de visión"_437;
    d.marcoY2 = -9;
    d.divisor = false;
    d.rotulos[0] = {"Ventana"_437, -28, -90};
    d.numRotulos = 1;
    d.filas[0] = {"Esquina 1 "_437, -58, &v.xMin, &v.yMin, &v.xMax, &v.yMax};
    d.filas[1] = {"Esquina 2 "_437, -36, &v.xMax, &v.yMax, &v.xMin, &v.yMin};
    d.numFilas = 2;
    for (int i = 0; i < NUM_ACCIONES; ++i) d.acciones[i] = ACCIONES[i].boton;
    d.numAcciones = NUM_ACCIONES;
    return d;
}

int ejercicioVision() {
    const int cx = SCREEN_W / 2, cy = SCREEN_H / 2;
    Cadena nombre = GUI_pideCadena(cx - ANCHO_PETICION / 2, cy - 30, ANCHO_PETICION, &fuente,
                                   "Cargar"_437, "Introduce nombre de archivo:"_437, screen);
    if (!GEO_cargaDibujo(nombre.texto)) return 0;
    redibujaLienzo();
    Limites copiaLimites = limites;
    Dibujo copia = GEO_copiaDibujo();
    const Deformacion modo = ACCIONES[abreFormulario(disenoVision(ventana))].modo;
    muestraVision(copia, copiaLimites, modo, modoPasos ? muestraPasosVision : nullptr);
    return 1;
}

// The drawing as loaded under the window goes on the screen (or, when asked for,
// the stages of the mapping); after a click the canvas holds the mapped drawing
// and the window for the menu loop to show. The matrix is built before the click:
// it reads nothing the click could change.
void muestraVision(Dibujo& d, Limites l, Deformacion modo, MuestraPasosVision pasos) {
    GEO_ordenaVentana();
    TrazaVision traza;
    const Matriz M =
        GEO_matrizVision(l.minX, l.minY, l.maxX, l.maxY, ventana, modo, pasos ? &traza : nullptr);
    if (pasos) {
        pasos(d, traza);
    } else {
        redibujaLienzo();
        dibujaEscenaVision(d, ventana, lienzo);
        muestraVista();
        GUI_esperaClicMostrandoRaton();
    }
    redibujaLienzo();
    GEO_transformaDibujo(d, M);
    dibujaEscenaVision(d, ventana, lienzo);
}
