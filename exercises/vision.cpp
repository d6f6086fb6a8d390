// "2ª Parte": the viewing transformation exercise.
#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "exercises/azar.h"
#include "exercises/ejercicios.h"
#include "exercises/formulario.h"
#include "exercises/pasos.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"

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

// The screen says only "No se encuentra el archivo."; standard error says why.
void avisaFallo(const Cadena& nombre, const CargaDibujo& c) {
    std::fprintf(stderr, "prac5: el dibujo «%s» no se carga: %s\n", PLAT_utf8(nombre.texto).c_str(),
                 GEO_motivoFallo(c).c_str());
    std::fflush(stderr);
}

// Where the shipped drawings are, beside the program's resources.
constexpr const char* CARPETA_DIBUJOS = "dibujos/";

bool sinCarpeta(const char* nombre) { return !std::strpbrk(nombre, "/\\:"); }

}  // namespace

CargaDibujo cargaDibujoDelUsuario(const char* nombre) {
    CargaDibujo carga = GEO_cargaDibujo(nombre);
    if (carga.fallo != FalloCarga::noExiste || !nombre[0] || !sinCarpeta(nombre)) return carga;
    const std::string enDibujos = std::string(CARPETA_DIBUJOS) + nombre;
    CargaDibujo enviado = GEO_cargaDibujo(enDibujos.c_str());
    return enviado.fallo == FalloCarga::noExiste ? carga : enviado;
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

namespace {

// The drawing named at the prompt; in practice, an empty name takes a sample drawing.
CargaDibujo pideDibujo(const Fuente* fuente, std::string& nombreUtf8, GeneradorCasos* azarPractica,
                       BITMAP* pantalla) {
    const int cx = SCREEN_W / 2, cy = SCREEN_H / 2;
    Cadena nombre = GUI_pideCadena(cx - ANCHO_PETICION / 2, cy - 30, ANCHO_PETICION, fuente, "Cargar"_tr,
                                   "Introduce nombre de archivo:"_tr, pantalla);
    if (azarPractica && nombre.longitud == 0) nombre = GUI_cadena(dibujoAlAzar(*azarPractica));
    CargaDibujo carga = cargaDibujoDelUsuario(nombre.texto);
    if (carga.fallo != FalloCarga::ninguno) avisaFallo(nombre, carga);
    nombreUtf8 = PLAT_utf8(nombre.texto);
    return carga;
}


// One case, from the prompt (or the sheet's drawing) to its result: 0 when the
// drawing could not be loaded, 2 when another case is asked for, 1 otherwise.
int unaVision(EstadoVista& vista, Ventana& v, ModoEjercicio modoEjercicio, BITMAP* pantalla,
              GeneradorCasos* azar, const EjercicioHoja* hoja) {
    const bool practica = modoEjercicio == ModoEjercicio::practica && azar;
    std::string nombre = hoja ? hoja->dibujo : "";
    CargaDibujo carga = hoja ? hoja->carga : pideDibujo(&vista.fuente, nombre, practica ? azar : nullptr, pantalla);
    if (carga.fallo != FalloCarga::ninguno) return 0;
    redibujaLienzo(vista);
    DisenoFormulario d = disenoVision();
    d.caso.anuncia = true;
    d.caso.tipo = TipoEjercicio::vision;
    d.caso.dibujo = nombre;
    if (hoja) d.caso.modo = hoja->modo;
    const int alAzar = d.numAcciones;
    if (practica) d.acciones[d.numAcciones++] = {"Al azar"_tr, -32, 90, 32, 110};
    RespuestaFormulario r{0, valoresDe(v)};
    for (;;) {
        r = abreFormulario(d, r.valores, &vista.fuente, pantalla);
        if (r.accion != alAzar) break;
        r.valores = valoresDe(ventanaAlAzar(*azar, carga.limites));
    }
    v = ventanaDe(r.valores);
    const Deformacion modo = ACCIONES[r.accion].modo;
    d.caso.modo = modo;
    anunciaCaso(d.caso, r.valores);
    const bool otro = muestraVision(vista, carga.dibujo, carga.limites, v, modo, pantalla,
                                    modoEjercicio == ModoEjercicio::practica ? muestraPracticaVision
                                    : modoEjercicio == ModoEjercicio::pasos  ? muestraPasosVision
                                                                             : nullptr);
    return otro ? 2 : 1;
}

}  // namespace

int ejercicioVision(EstadoVista& vista, Ventana& v, ModoEjercicio modoEjercicio, BITMAP* pantalla,
                    GeneradorCasos* azar, const EjercicioHoja* hoja) {
    int r = 2;
    while (r == 2) r = unaVision(vista, v, modoEjercicio, pantalla, azar, hoja);
    return r;
}

void dibujaEscenaVision(const Dibujo& d, const Ventana& v, BITMAP* b) {
    dibujaPoligonal(d, GUI_color(ROJO), b);
    trazaRectangulo(b, v.xMin, v.yMin, v.xMax, v.yMax, GUI_color(VERDE));
}

// The drawing as loaded under the window goes on the screen (or, when asked for,
// the stages of the mapping); after a click the canvas holds the mapped drawing
// and the window for the menu loop to show. The mapping's numbers are worked out
// before the click: they read nothing the click could change.
bool muestraVision(EstadoVista& vista, Dibujo& d, Limites l, Ventana& v, Deformacion modo, BITMAP* pantalla,
                   MuestraPasosVision pasos) {
    v = GEO_ordenaVentana(v);
    const TrazaVision numeros = GEO_numerosVision(l.minX, l.minY, l.maxX, l.maxY, v, modo);
    bool otro = false;
    if (pasos) {
        otro = pasos(vista, d, numeros, pantalla);
    } else {
        redibujaLienzo(vista);
        dibujaEscenaVision(d, v, vista.lienzo);
        muestraVista(vista, pantalla);
        esperaClicDelResultado();
    }
    redibujaLienzo(vista);
    // Exact images, not the matrix's: its single-precision product can put a point a pixel outside the window.
    GEO_transformaVision(d, numeros);
    dibujaEscenaVision(d, v, vista.lienzo);
    return otro;
}
