// The polygon clipping exercise: its flow from the menu (a drawing file taken as a
// polygon, the window's form, the polygon under the window, then clipped), its
// random case, its sheet line and its record.
#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "canvas/trazos.h"
#include "exercises/azar.h"
#include "exercises/ejercicio.h"
#include "exercises/ejercicios.h"
#include "exercises/formulario.h"
#include "exercises/hoja.h"
#include "exercises/poligono.h"
#include "exercises/vision.h"
#include "gui/gui.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"

namespace {

const char* const ETIQUETA = "Polígonos"_437;
constexpr int ANCHO_MENSAJE = 400;

// A case as the modes take it: the polygon as loaded and its clip.
struct CasoPoligono {
    const Dibujo& dibujo;
    const TrazaPoligono& traza;
};
const CasoPoligono& casoDe(const void* caso) { return *static_cast<const CasoPoligono*>(caso); }

// The sample polygons a random case takes.
const char* const MUESTRAS[] = {"dibujos/poligono_convexo.txt", "dibujos/poligono_concavo.txt",
                                "dibujos/poligono_esquina.txt"};
constexpr int NUM_MUESTRAS = sizeof MUESTRAS / sizeof MUESTRAS[0];
const char* muestraAlAzar(GeneradorCasos& g) { return MUESTRAS[numeroEntre(g, 0, NUM_MUESTRAS - 1)]; }

// From a to b, one end drawn in the outer quarter of each side: the window keeps
// the middle half and leaves out, on one side at least, the vertex that reaches
// that bound.
void ladoQueCorta(GeneradorCasos& g, float a, float b, float& desde, float& hasta) {
    const int lo = static_cast<int>(a), hi = static_cast<int>(b), cuarto = std::max(1, (hi - lo) / 4);
    desde = static_cast<float>(numeroEntre(g, lo, lo + cuarto));
    hasta = static_cast<float>(numeroEntre(g, hi - cuarto, hi));
    if (hasta <= desde) hasta = desde + 1.0f;
}

}  // namespace

Ventana ventanaQueCorta(GeneradorCasos& g, const Limites& l) {
    Ventana v{};
    for (int i = 0; i < INTENTOS_CASO; ++i) {
        ladoQueCorta(g, l.minX, l.maxX, v.xMin, v.xMax);
        ladoQueCorta(g, l.minY, l.maxY, v.yMin, v.yMax);
        if (v.xMin > l.minX || v.xMax < l.maxX || v.yMin > l.minY || v.yMax < l.maxY) break;
    }
    return v;
}

void dibujaEscenaPoligono(const Dibujo& d, const Ventana& v, BITMAP* b) {
    dibujaPoligonal(d, GUI_color(ROJO), b);
    if (d.n > 2)
        trazaLinea(b, static_cast<float>(d.x[d.n - 1]), static_cast<float>(d.y[d.n - 1]), static_cast<float>(d.x[0]),
                   static_cast<float>(d.y[0]), GUI_color(ROJO));
    trazaRectangulo(b, v.xMin, v.yMin, v.xMax, v.yMax, GUI_color(VERDE));
}

namespace {

// The drawing's failure, or its too few points, in a box (the font's characters,
// '?' for one it lacks) and on standard error.
void avisaPoligono(const std::string& nombre, const CargaPoligono& c, const Fuente* fuente, BITMAP* pantalla) {
    char texto[512];
    std::snprintf(texto, sizeof texto, GUI_traduceUtf8("el dibujo «%s» no se carga: %s"), nombre.c_str(),
                  motivoFalloPoligono(c).c_str());
    std::fprintf(stderr, "prac5: %s\n", texto);
    std::fflush(stderr);
    std::string enPantalla;
    for (std::size_t i = 0; texto[i];) {
        const int k = cp437::desdeUnicode(cp437::decodificaUtf8(texto, i));
        enPantalla += static_cast<char>(k >= 32 ? k : '?');
    }
    GUI_mensajeCentrado(ANCHO_MENSAJE, fuente, "Error"_tr, enPantalla.c_str(), pantalla);
}

// The polygon under the window (or its steps, or its questions), then clipped on
// the canvas for the menu loop to show. Returns whether another case is asked for.
bool muestraPoligono(EstadoVista& vista, const Dibujo& d, const Ventana& w, ModoEjercicio modo,
                     const ContextoPractica* practica, BITMAP* pantalla) {
    const TrazaPoligono t = GEO_recortaPoligono(d.x, d.y, d.n, GEO_ordenaVentana(w));
    const CasoPoligono caso{d, t};
    const bool otro = muestraCaso(vista, EJERCICIO_POLIGONO, &caso, modo, practica, pantalla);
    redibujaLienzo(vista);
    dibujaResultadoPoligono(t, vista.lienzo);
    return otro;
}

// One case, from the prompt (or the sheet's drawing) to its result: 0 when the
// polygon cannot be used, 2 when another case is asked for, 1 otherwise.
int unPoligono(EstadoVista& vista, Ventana& v, const VisitaEjercicio& visita, BITMAP* pantalla) {
    const EjercicioHoja* hoja = visita.hoja;
    GeneradorCasos* azar = visita.modo == ModoEjercicio::practica ? visita.azar : nullptr;
    std::string nombre = hoja ? hoja->dibujo : "", ruta = hoja ? hoja->ruta : "";
    bool dibujoSorteado = false;
    const CargaPoligono carga = GEO_poligonoDe(
        hoja ? hoja->carga
             : pideDibujo(&vista.fuente, nombre, ruta, azar, dibujoSorteado, pantalla, muestraAlAzar));
    if (carga.carga.fallo != FalloCarga::ninguno || carga.pocosPuntos) {
        avisaPoligono(nombre, carga, &vista.fuente, pantalla);
        return 0;
    }
    redibujaLienzo(vista);
    DisenoFormulario d = disenoPoligono();
    d.caso.anuncia = true;
    d.caso.ejercicio = &EJERCICIO_POLIGONO;
    d.caso.dibujo = ruta;
    const int alAzar = d.numAcciones;
    if (azar) d.acciones[d.numAcciones++] = {"Al azar"_tr, -32, 90, 32, 110};
    bool ventanaSorteada = false;
    const RespuestaFormulario r = abreFormularioDelCaso(EJERCICIO_POLIGONO, d, valoresDe(v), alAzar, azar,
                                                        carga.carga.limites, &vista.fuente, pantalla, ventanaSorteada);
    v = ventanaDe(r.valores);
    anunciaCaso(d.caso, r.valores);
    ContextoPractica c = visita.practica ? *visita.practica : ContextoPractica{};
    c.conSemilla = dibujoSorteado || ventanaSorteada;
    c.semilla = azar ? azar->semilla : 0;
    std::snprintf(c.dibujo, sizeof c.dibujo, "%s", nombre.c_str());
    const bool practica = visita.modo == ModoEjercicio::practica;
    return muestraPoligono(vista, carga.carga.dibujo, v, visita.modo, practica ? &c : nullptr, pantalla) ? 2 : 1;
}

void ejecuta(EstadoVista& vista, DatosEjercicios& datos, const VisitaEjercicio& visita, BITMAP* pantalla) {
    if (visita.hoja) datos.ventana = visita.hoja->ventana;
    int r = 2;
    while (r == 2) r = unPoligono(vista, datos.ventana, visita, pantalla);
}

EncuadrePasos encuadre(const void* caso) {
    const CasoPoligono& c = casoDe(caso);
    const CajaLienzo marco = cajaDeVentana(c.traza.ventana);
    CajaLienzo todo = marco;
    for (int i = 0; i < c.dibujo.n; ++i) {
        const float x = static_cast<float>(c.dibujo.x[i]), y = static_cast<float>(c.dibujo.y[i]);
        todo = uneCajas(todo, {x, y, x, y});
    }
    return {marco, todo};
}

void leeHoja(LectorHoja& l, const std::string& hoja, EjercicioHoja& e) {
    leeVentanaHoja(l, e.ventana);
    leeDibujoHoja(l, hoja, e);
}

std::string escribeHoja(const EjercicioHoja& e) {
    return std::string(EJERCICIO_POLIGONO.codigo) + " " + ventanaDeHoja(e.ventana) + " dibujo " + e.dibujo;
}

}  // namespace

const Ejercicio EJERCICIO_POLIGONO = {
    /* codigo */ "poligono",
    /* otroCodigo */ "polígono",
    /* etiqueta */ ETIQUETA,
    /* boton */ botonPoligonos,
    /* opcion */ "--poligonos",
    /* ejecuta */ ejecuta,
    /* pasos */ [](const void* caso) { return pasosPoligono(casoDe(caso).traza); },
    // texto
    [](const void* caso, int paso) { return textoPasoPoligono(casoDe(caso).dibujo, casoDe(caso).traza, paso); },
    // dibujaPaso
    [](const void* caso, int paso, const Fuente* fuente, BITMAP* b) {
        dibujaPasoPoligono(casoDe(caso).dibujo, casoDe(caso).traza, paso, fuente, b);
    },
    // dibujaPregunta
    [](const void* caso, int paso, const Fuente* fuente, BITMAP* b) {
        dibujaPreguntaPoligono(casoDe(caso).dibujo, casoDe(caso).traza, paso, fuente, b);
    },
    /* listado */ listadoPoligono,
    /* lineas */ [](const void* caso, int paso) { return lineasPasoPoligono(casoDe(caso).traza, paso); },
    /* encuadre */ encuadre,
    // dibujaInicio
    [](const void* caso, const Fuente*, BITMAP* b) {
        dibujaEscenaPoligono(casoDe(caso).dibujo, casoDe(caso).traza.ventana, b);
    },
    /* textoFin */ "Polígono recortado."_437,
    /* practica */ [](const void* caso) { return practicaPoligono(casoDe(caso).dibujo, casoDe(caso).traza); },
    /* alAzar */ [](GeneradorCasos& azar, const Limites& dibujo) { return valoresDe(ventanaQueCorta(azar, dibujo)); },
    /* leeHoja */ leeHoja,
    /* escribeHoja */ escribeHoja,
    /* turnoHoja */ [](const EjercicioHoja&) { return GUI_traduce(ETIQUETA); },
};
