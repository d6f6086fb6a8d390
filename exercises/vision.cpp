// "2ª Parte": the viewing transformation exercise, its flow and its record.
#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <string>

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
#include "exercises/vision.h"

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

// A sheet's exercise asks for one deformation: the form runs that one alone, the
// other button greyed and the status line saying why.
void soloLaDeformacion(DisenoFormulario& d, Deformacion pedida) {
    for (int i = 0; i < NUM_ACCIONES; ++i)
        if (ACCIONES[i].modo != pedida) d.inactiva = i;
    d.porQueInactiva = pedida == Deformacion::sin ? "La hoja pide «Sin Deformación»."_tr
                                                  : "La hoja pide «Con Deformación»."_tr;
}

// The screen says only "No se encuentra el archivo."; standard error says why.
void avisaFallo(const Cadena& nombre, const CargaDibujo& c) {
    char texto[512];
    std::snprintf(texto, sizeof texto, GUI_traduceUtf8("el dibujo «%s» no se carga: %s"),
                  PLAT_utf8(nombre.texto).c_str(), motivoFallo(c).c_str());
    std::fprintf(stderr, "prac5: %s\n", texto);
    std::fflush(stderr);
}

// Where the shipped drawings are, beside the program's resources.
constexpr const char* CARPETA_DIBUJOS = "dibujos/";

bool sinCarpeta(const char* nombre) { return !std::strpbrk(nombre, "/\\:"); }

}  // namespace

CargaDibujo cargaDibujoDelUsuario(const char* nombre, std::string* leido) {
    if (leido) *leido = nombre;
    CargaDibujo carga = GEO_cargaDibujo(nombre);
    if (carga.fallo != FalloCarga::noExiste || !nombre[0] || !sinCarpeta(nombre)) return carga;
    const std::string enDibujos = std::string(CARPETA_DIBUJOS) + nombre;
    CargaDibujo enviado = GEO_cargaDibujo(enDibujos.c_str());
    if (enviado.fallo == FalloCarga::noExiste) return carga;
    if (leido) *leido = enDibujos;
    return enviado;
}

namespace {

// The folder a drawing's relative name starts from: the sheet's own.
std::string carpetaDe(const std::string& nombre) {
    const std::size_t barra = nombre.find_last_of("/\\");
    return barra == std::string::npos ? "" : nombre.substr(0, barra + 1);
}

bool esAbsoluta(const std::string& r) {
    return (!r.empty() && (r[0] == '/' || r[0] == '\\')) || (r.size() > 1 && r[1] == ':');
}

}  // namespace

void leeDibujoHoja(LectorHoja& l, const std::string& hoja, EjercicioHoja& e) {
    l.espera("dibujo");
    e.dibujo = l.palabraLibre("el nombre del dibujo"_es);
    e.ruta = esAbsoluta(e.dibujo) ? e.dibujo : carpetaDe(hoja) + e.dibujo;
}

DisenoFormulario disenoVision() {
    DisenoFormulario d{};
    d.titulo = "Transformación de visión"_tr;
    d.marcoY2 = -9;
    d.divisor = false;
    d.rotulos[0] = rotuloCentrado("Ventana"_tr, -90);
    d.numRotulos = 1;
    d.filas[0] = {"Esquina 1 "_tr, -58, 1};
    d.filas[1] = {"Esquina 2 "_tr, -36, 0};
    d.numFilas = 2;
    for (int i = 0; i < NUM_ACCIONES; ++i) {
        d.acciones[i] = ACCIONES[i].boton;
        d.acciones[i].etiqueta = GUI_traduce(ACCIONES[i].boton.etiqueta);
    }
    d.numAcciones = NUM_ACCIONES;
    return d;
}

CargaDibujo pideDibujo(const Fuente* fuente, std::string& nombreUtf8, std::string& rutaUtf8,
                       GeneradorCasos* azarPractica, bool& alAzar, BITMAP* pantalla,
                       const char* (*muestra)(GeneradorCasos&)) {
    const int cx = SCREEN_W / 2, cy = SCREEN_H / 2;
    Cadena nombre = GUI_pideCadena(cx - ANCHO_PETICION / 2, cy - 30, ANCHO_PETICION, fuente, "Cargar"_tr,
                                   "Introduce nombre de archivo:"_tr, pantalla);
    alAzar = azarPractica && nombre.longitud == 0;
    if (alAzar) nombre = GUI_cadena(muestra(*azarPractica));
    std::string ruta;
    CargaDibujo carga = cargaDibujoDelUsuario(nombre.texto, &ruta);
    if (carga.fallo != FalloCarga::ninguno) avisaFallo(nombre, carga);
    nombreUtf8 = PLAT_utf8(nombre.texto);
    rutaUtf8 = PLAT_utf8(ruta.c_str());
    return carga;
}

namespace {

// One case, from the prompt (or the sheet's drawing) to its result: 0 when the
// drawing could not be loaded, 2 when another case is asked for, 1 otherwise.
int unaVision(EstadoVista& vista, Ventana& v, ModoEjercicio modoEjercicio, BITMAP* pantalla,
              GeneradorCasos* azar, const EjercicioHoja* hoja, const ContextoPractica* contexto) {
    const bool practica = modoEjercicio == ModoEjercicio::practica && azar;
    // The case names the file the drawing was read from: on the page, a link to it
    // finds the same file. The results name the drawing as it was written.
    std::string nombre = hoja ? hoja->dibujo : "";
    std::string ruta = hoja ? hoja->ruta : "";
    bool dibujoSorteado = false;
    CargaDibujo carga = hoja ? hoja->carga
                             : pideDibujo(&vista.fuente, nombre, ruta, practica ? azar : nullptr, dibujoSorteado,
                                          pantalla, dibujoAlAzar);
    if (carga.fallo != FalloCarga::ninguno) return 0;
    redibujaLienzo(vista);
    DisenoFormulario d = disenoVision();
    d.caso.anuncia = true;
    d.caso.ejercicio = &EJERCICIO_VISION;
    d.caso.dibujo = ruta;
    if (hoja) {
        d.caso.modo = hoja->modo;
        soloLaDeformacion(d, hoja->modo);
    }
    const int alAzar = d.numAcciones;
    if (practica) d.acciones[d.numAcciones++] = {"Al azar"_tr, -32, 90, 32, 110};
    bool ventanaAlAzarSinTocar = false;  // the window is the one drawn: the seed gives it again
    const RespuestaFormulario r = abreFormularioDelCaso(EJERCICIO_VISION, d, valoresDe(v), alAzar, azar, carga.limites,
                                                        &vista.fuente, pantalla, ventanaAlAzarSinTocar);
    v = ventanaDe(r.valores);
    const Deformacion modo = ACCIONES[r.accion].modo;
    d.caso.modo = modo;
    anunciaCaso(d.caso, r.valores);
    ContextoPractica c = contexto ? *contexto : ContextoPractica{};
    c.conSemilla = dibujoSorteado || ventanaAlAzarSinTocar;
    c.semilla = azar ? azar->semilla : 0;
    std::snprintf(c.dibujo, sizeof c.dibujo, "%s", nombre.c_str());
    const bool otro = muestraVision(vista, carga.dibujo, carga.limites, v, modo, pantalla, modoEjercicio,
                                    modoEjercicio == ModoEjercicio::practica ? &c : nullptr);
    return otro ? 2 : 1;
}

}  // namespace

int ejercicioVision(EstadoVista& vista, Ventana& v, ModoEjercicio modoEjercicio, BITMAP* pantalla,
                    GeneradorCasos* azar, const EjercicioHoja* hoja, const ContextoPractica* contexto) {
    int r = 2;
    while (r == 2) r = unaVision(vista, v, modoEjercicio, pantalla, azar, hoja, contexto);
    return r;
}

void dibujaEscenaVision(const Dibujo& d, const Ventana& v, BITMAP* b) {
    dibujaPoligonal(d, GUI_color(ROJO), b);
    trazaRectangulo(b, v.xMin, v.yMin, v.xMax, v.yMax, GUI_color(VERDE));
}

namespace {

// A mapping as the modes take it: the drawing as loaded, the window and the
// mapping's numbers.
struct PasosDeLaVision {
    const Dibujo& dibujo;
    const Ventana& ventana;
    const TrazaVision& traza;
};
const PasosDeLaVision& pasosDe(const void* caso) { return *static_cast<const PasosDeLaVision*>(caso); }

}  // namespace

// The drawing as loaded under the window goes on the screen (or, when asked for,
// the stages of the mapping); after a click the canvas holds the mapped drawing
// and the window for the menu loop to show. The mapping's numbers are worked out
// before the click: they read nothing the click could change.
bool muestraVision(EstadoVista& vista, Dibujo& d, Limites l, Ventana& v, Deformacion modo, BITMAP* pantalla,
                   ModoEjercicio modoEjercicio, const ContextoPractica* practica) {
    v = GEO_ordenaVentana(v);
    const TrazaVision numeros = GEO_numerosVision(l.minX, l.minY, l.maxX, l.maxY, v, modo);
    const PasosDeLaVision caso{d, v, numeros};
    const bool otro = muestraCaso(vista, EJERCICIO_VISION, &caso, modoEjercicio, practica, pantalla);
    redibujaLienzo(vista);
    // Exact images, not the matrix's: its single-precision product can put a point a pixel outside the window.
    GEO_transformaVision(d, numeros);
    dibujaEscenaVision(d, v, vista.lienzo);
    return otro;
}

// ------------------------------------------------------------------ the record
namespace {

EncuadrePasos encuadre(const void* caso) {
    const TrazaVision& t = pasosDe(caso).traza;
    const Limites& b = t.limites;
    const CajaLienzo marco = cajaDeVentana(t.ventana), dibujo{b.minX, b.minY, b.maxX, b.maxY};
    return {marco, cajaValida(dibujo) ? uneCajas(marco, dibujo) : marco};
}

// The menu's visit: a sheet's exercise fills the form first. The loop says what
// the exercise reports: a drawing file that could not be loaded.
void ejecuta(EstadoVista& vista, DatosEjercicios& datos, const VisitaEjercicio& visita, BITMAP* pantalla) {
    if (visita.hoja) datos.ventana = visita.hoja->ventana;
    if (!ejercicioVision(vista, datos.ventana, visita.modo, pantalla, visita.azar, visita.hoja, visita.practica))
        GUI_mensajeCentrado(200, &vista.fuente, "Error"_tr, "No se encuentra el archivo."_tr, pantalla);
}

void leeHoja(LectorHoja& l, const std::string& hoja, EjercicioHoja& e) {
    leeVentanaHoja(l, e.ventana);
    leeDibujoHoja(l, hoja, e);
    const std::string modo = l.palabraLibre("«sin» o «con» (la deformación)"_es);
    if (l.bien() && modo != "sin" && modo != "con") l.rechaza("se esperaba «sin» o «con» y pone «%s»", modo);
    e.modo = modo == "con" ? Deformacion::con : Deformacion::sin;
}

std::string escribeHoja(const EjercicioHoja& e) {
    return std::string(EJERCICIO_VISION.codigo) + " " + ventanaDeHoja(e.ventana) + " dibujo " + e.dibujo +
           (e.modo == Deformacion::con ? " con" : " sin");
}

}  // namespace

const Ejercicio EJERCICIO_VISION = {
    /* codigo */ "vision",
    /* otroCodigo */ "visión",
    /* etiqueta */ "2ª Parte"_437,
    /* boton */ botonParte2,
    /* opcion */ nullptr,
    /* ejecuta */ ejecuta,
    /* pasos */ [](const void*) { return PASOS_VISION; },
    /* texto */ [](const void* caso, int paso) { return textoPasoVision(pasosDe(caso).traza, paso); },
    // dibujaPaso
    [](const void* caso, int paso, const Fuente* fuente, BITMAP* b) {
        dibujaPasoVision(pasosDe(caso).dibujo, pasosDe(caso).traza, paso, fuente, b);
    },
    // dibujaPregunta
    [](const void* caso, int paso, const Fuente* fuente, BITMAP* b) {
        dibujaPreguntaVision(pasosDe(caso).dibujo, pasosDe(caso).traza, paso, fuente, b);
    },
    /* listado */ listadoVision,
    /* lineas */ [](const void* caso, int paso) { return lineasPasoVision(pasosDe(caso).traza.modo, paso); },
    /* encuadre */ encuadre,
    // dibujaInicio
    [](const void* caso, const Fuente*, BITMAP* b) {
        dibujaEscenaVision(pasosDe(caso).dibujo, pasosDe(caso).ventana, b);
    },
    /* textoFin */ "Resultado de la transformación."_437,
    /* practica */ [](const void* caso) { return practicaVision(pasosDe(caso).traza); },
    /* alAzar */ [](GeneradorCasos& azar, const Limites& dibujo) { return valoresDe(ventanaAlAzar(azar, dibujo)); },
    /* leeHoja */ leeHoja,
    /* escribeHoja */ escribeHoja,
    // turnoHoja
    [](const EjercicioHoja& e) {
        return e.modo == Deformacion::sin ? "2ª Parte, sin deformar"_tr : "2ª Parte, deformando"_tr;
    },
};
