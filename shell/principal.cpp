// Entry point: start-up, the main screen and the menu loop.
#include "shell/principal.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>

#include "exercises/azar.h"
#include "exercises/ejercicio.h"
#include "exercises/ejercicios.h"
#include "exercises/hoja.h"
#include "exercises/practica.h"
#include "gui/gui.h"
#include "platform/plataforma.h"
#include "canvas/lienzo.h"
#include "gui/icono.h"
#include "gui/traduce.h"
#include "platform/sistema.h"
#include "shell/opciones.h"
#include "canvas/pantalla.h"

namespace {

enum Icono { FLECHA_IZQUIERDA, FLECHA_DERECHA, FLECHA_ARRIBA, FLECHA_ABAJO, NUM_ICONOS };
struct Programa;
// A menu button: its place, its label (CP437), and the exercise it visits or else
// what it does.
struct BotonMenu {
    Recuadro (*rect)();
    const char* etiqueta;
    void (*accion)(Programa& p, BITMAP* pantalla);
    const Ejercicio* ejercicio;
};
constexpr int MAX_BOTONES_EJERCICIO = 8;
// What the menu loop keeps for the whole run.
struct EstadoMenu {
    DatosEjercicios ejercicios;
    ModoEjercicio modo;  // --pasos, --practica: the exercises' steps, explained or asked
    AlgoritmoRecorte algoritmo;  // --algoritmo: the segment exercise's
    GeneradorCasos azar;  // the practice's random cases
    bool salir;
    const Hoja* hoja;        // the exercise sheet (--hoja), or none
    std::size_t siguiente;  // the sheet's exercise the next visit of its Part fills in
    ContextoPractica practica;  // the practice's student and sheet, for its results
    BotonMenu botones[MAX_BOTONES_EJERCICIO];  // the exercises' buttons, those on the menu
    int numBotones;
};

// The run: everything the program keeps from start-up to the end, made by
// ejecutaPrograma and handed by reference to what reads or changes a part of it.
struct Programa {
    EstadoVista vista;  // the view onto the canvas, and the font every text is written in
    PALETTE paleta;     // the title picture's, then the working palette
    BITMAP* iconos[NUM_ICONOS];  // the scroll arrows' images
    BITMAP* imagenTitulo;
    EstadoMenu menu;
    ContextoGui gui;  // the toolkit's context, for the calls that keep state
};

constexpr int ANCHO_INICIAL = 640;
constexpr int ALTO_INICIAL = 480;
constexpr int LADO_ICONO = 16;
constexpr int ANCHO_PIDE_ALUMNO = 400;

// ------------------------------------------------------------------ menu buttons
const char* const ETIQUETA_SALIR = "Salir"_437;
const char* const ETIQUETA_AUTORES = "Autores"_437;

void dibujaBoton(const Fuente* fuente, Recuadro r, std::int16_t pulsado, const char* etiqueta, BITMAP* pantalla) {
    GUI_boton(r, pulsado, fuente, etiqueta, pantalla);
}

// An arrow's image, in the top-left corner of its button.
void dibujaIconoEn(const Programa& p, Icono i, Recuadro boton, BITMAP* pantalla) {
    PIN_sprite(pantalla, p.iconos[i], boton.x1, boton.y1);
}

// ------------------------------------------------------------------ start-up
BITMAP* cargaImagen(const char* archivo, RGB* paleta) {
    BITMAP* b = load_pcx(archivo, paleta);
    if (!b) {
        char mensaje[96];
        std::snprintf(mensaje, sizeof mensaje, GUI_traduceUtf8("Error cargando archivo de imagen %s"), archivo);
        GUI_error(mensaje);
    }
    return b;
}

void cargaIconos(Programa& p) {
    BITMAP* hoja = cargaImagen("iconos.pcx", p.paleta);
    BITMAP** iconos = p.iconos;
    for (int i = 0; i < NUM_ICONOS; ++i) {
        iconos[i] = create_bitmap(LADO_ICONO, LADO_ICONO);
        if (!iconos[i]) GUI_error(GUI_traduceUtf8("No hay memoria para las imágenes de las flechas"));
        PIN_limpia(iconos[i], 0);
        PIN_copia(iconos[i], 0, 0, hoja, Recuadro{LADO_ICONO * i, 0, LADO_ICONO * i + LADO_ICONO - 1, LADO_ICONO - 1});
    }
    destroy_bitmap(hoja);
}

// The window's icon, in the title's palette (which holds the toolkit's exact greys).
void ponIcono(const RGB* paleta) {
    BITMAP* icono = create_bitmap(LADO_ICONO_VENTANA, LADO_ICONO_VENTANA);
    if (!icono) return;  // the window simply keeps the desktop's default icon
    GUI_dibujaIcono(LADO_ICONO_VENTANA, icono);
    PLAT_fijaIcono(icono, paleta);
    destroy_bitmap(icono);
}

// The title picture keeps its Spanish words; in another language one line under
// them says what they say.
constexpr int LEYENDA_Y = 460;
const char* const LEYENDA_TITULO =
    "Recorte de segmentos y transformación ventana-vista. Haz clic para continuar."_437;

void rotulaTitulo(const Fuente* fuente, BITMAP* pantalla) {
    const char* leyenda = GUI_traduce(LEYENDA_TITULO);
    if (leyenda == LEYENDA_TITULO) return;
    GUI_texto(GUI_inicioCentrado(ANCHO_INICIAL / 2, GUI_longitud(leyenda)), LEYENDA_Y,
              GUI_color(BLANCO), fuente, leyenda, pantalla);
}

void muestraTitulo(Programa& p, BITMAP* pantalla) {
    p.imagenTitulo = cargaImagen("prac5.pcx", p.paleta);
    set_palette(p.paleta);
    ponIcono(p.paleta);
    PIN_copia(pantalla, 0, 0, p.imagenTitulo, Recuadro{0, 0, ANCHO_INICIAL - 1, ALTO_INICIAL - 1});
    rotulaTitulo(&p.vista.fuente, pantalla);
}

void limpiaPantalla(BITMAP* pantalla) {
    PIN_limpia(pantalla, 0);
}

void preparaPaletaTrabajo(RGB* paleta) {
    GUI_paletaTrabajo(paleta);
    set_palette(paleta);
}

// ------------------------------------------------------------------ exercise sheet
// The sheet's exercise that a visit of the exercise fills the form with, if it
// is that exercise's turn.
const EjercicioHoja* turnoDeLaHoja(const EstadoMenu& menu, const Ejercicio& ejercicio) {
    if (!menu.hoja || menu.siguiente >= menu.hoja->ejercicios.size()) return nullptr;
    const EjercicioHoja& e = menu.hoja->ejercicios[menu.siguiente];
    return e.ejercicio == &ejercicio ? &e : nullptr;
}

// The status line says which exercise of the sheet comes, and the button for it.
void dibujaEstadoHoja(const EstadoMenu& menu, const Fuente* fuente, BITMAP* pantalla) {
    if (!menu.hoja) return;
    const std::size_t n = menu.hoja->ejercicios.size();
    char texto[96];
    if (menu.siguiente >= n) {
        std::snprintf(texto, sizeof texto,
                      GUI_traduceN("Hoja terminada: %zu ejercicio."_437, "Hoja terminada: %zu ejercicios."_437, n), n);
    } else {
        const EjercicioHoja& e = menu.hoja->ejercicios[menu.siguiente];
        std::snprintf(texto, sizeof texto, "Ejercicio %zu de %zu: %s"_tr, menu.siguiente + 1, n,
                      e.ejercicio->turnoHoja(e));
    }
    dibujaLineaEstado(fuente, texto, pantalla);
}

void terminaTurno(Programa& p, BITMAP* pantalla) {
    ++p.menu.siguiente;
    dibujaEstadoHoja(p.menu, &p.vista.fuente, pantalla);
}

// The practice's record of an exercise: the student, and the sheet's number of it
// when it is the sheet's.
ContextoPractica contextoDe(const EstadoMenu& menu, const EjercicioHoja* e) {
    ContextoPractica c = menu.practica;
    if (!e) c.hoja[0] = 0;
    c.hojaEjercicio = e ? static_cast<int>(menu.siguiente) + 1 : 0;
    c.hojaTotal = e ? static_cast<int>(menu.hoja->ejercicios.size()) : 0;
    return c;
}

// A click on the status line goes to the sheet's next exercise, a right click back
// to the previous one, as the step mode's clicks go through its steps: an
// exercise can be left for later, or done again. Past the last one is only the
// end of the sheet, which doing the last one reaches.
bool atiendeHoja(Programa& p, int x, int y, BITMAP* pantalla) {
    EstadoMenu& menu = p.menu;
    if (!menu.hoja || !dentro(lineaEstado(), x, y)) return false;
    const std::size_t n = menu.hoja->ejercicios.size();
    if (PLAT_botones() & BOTON_DERECHO) {
        if (menu.siguiente > 0) --menu.siguiente;
    } else if (menu.siguiente + 1 < n) {
        ++menu.siguiente;
    }
    dibujaEstadoHoja(menu, &p.vista.fuente, pantalla);
    GUI_esperaSoltar();
    return true;
}

// ------------------------------------------------------------------ menu actions
// A visit of an exercise from the menu, with the sheet's exercise if it is its turn.
void visita(Programa& p, const Ejercicio& ejercicio, BITMAP* pantalla) {
    EstadoMenu& menu = p.menu;
    const EjercicioHoja* e = turnoDeLaHoja(menu, ejercicio);
    const ContextoPractica c = contextoDe(menu, e);
    ejercicio.ejecuta(p.vista, menu.ejercicios, {menu.modo, &menu.azar, e, &c, menu.algoritmo}, pantalla);
    if (e) terminaTurno(p, pantalla);
}

void confirmaSalida(Programa& p, BITMAP* pantalla) {
    p.menu.salir = GUI_pregunta(SCREEN_W / 2 - 100, SCREEN_H / 2 - 30, 200, &p.vista.fuente, "Salir"_tr,
                                "¿Está seguro?"_tr, pantalla) != 0;
}

void autores(Programa& p, BITMAP* pantalla) {
    GUI_autores(&p.vista.fuente, pantalla);
    GUI_esperaSoltar();
}

// The menu's buttons, in the order they are hit-tested: the exercises' (their
// list's order, each at its record's place), "Salir", "Autores".
const BotonMenu SALIR{botonSalir, ETIQUETA_SALIR, confirmaSalida, nullptr};
const BotonMenu AUTORES{botonAutores, ETIQUETA_AUTORES, autores, nullptr};

// Whether an exercise is on the menu: one with an option of its own only when the
// command line turns that option on, or when the sheet has an exercise of it
// (which could not be done otherwise).
bool enElMenu(const Ejercicio& e, const Opciones& o) {
    if (!e.opcion) return true;
    for (const EjercicioHoja& h : o.hoja.ejercicios)
        if (h.ejercicio == &e) return true;
    return std::strcmp(e.opcion, "--poligonos") == 0 && o.poligonos;
}

// The status line starts after the rightmost button of the row.
void ponBotones(EstadoMenu& menu, const Opciones& opciones) {
    menu.numBotones = 0;
    Recuadro (*ultimo)() = botonSalir;
    for (const Ejercicio* const* e = ejercicios(); *e; ++e) {
        if (!enElMenu(**e, opciones) || menu.numBotones == MAX_BOTONES_EJERCICIO) continue;
        menu.botones[menu.numBotones++] = {(*e)->boton, (*e)->etiqueta, nullptr, *e};
        if ((*e)->boton().x2 > ultimo().x2) ultimo = (*e)->boton;
    }
    fijaUltimoBotonFila(ultimo);
}

void dibujaMenu(const Fuente* fuente, const BotonMenu& m, BITMAP* pantalla) {
    dibujaBoton(fuente, m.rect(), 0, GUI_traduce(m.etiqueta), pantalla);
}

// The press answered: the button pressed until the release, then its action.
bool pulsa(Programa& p, const BotonMenu& m, int x, int y, BITMAP* pantalla) {
    const Recuadro r = m.rect();
    if (!dentro(r, x, y)) return false;
    GUI_pulsaBoton(r, &p.vista.fuente, GUI_traduce(m.etiqueta), pantalla);
    if (m.ejercicio) visita(p, *m.ejercicio, pantalla);
    else m.accion(p, pantalla);
    return true;
}

bool atiendeMenu(Programa& p, int x, int y, BITMAP* pantalla) {
    for (int i = 0; i < p.menu.numBotones; ++i)
        if (pulsa(p, p.menu.botones[i], x, y, pantalla)) return true;
    return pulsa(p, SALIR, x, y, pantalla) || pulsa(p, AUTORES, x, y, pantalla);
}

// Runs what the pass's sample hits, tested in this order: the scroll bars, the
// sheet's status line, the menu.
void atiendeMuestra(Programa& p, int x, int y, BITMAP* pantalla) {
    if (atiendeBarras(p.vista, x, y, pantalla) || atiendeHoja(p, x, y, pantalla)) return;
    atiendeMenu(p, x, y, pantalla);
}

// The main screen; in the step and practice modes with their status line.
void dibujaPantallaPrincipal(const Programa& p, BITMAP* pantalla) {
    const Fuente* fuente = &p.vista.fuente;
    const BarraDesplazamiento v = barraVertical(), h = barraHorizontal();
    GUI_ventana(Recuadro{0, 0, SCREEN_W - 1, SCREEN_H - 1}, fuente, "Práctica 5 de ZOLT"_tr, pantalla);
    const Anillo borde{GUI_color(NEGRO), GUI_color(NEGRO)};
    for (const Recuadro& pista : {v.pista, h.pista}) {
        PIN_caja(pantalla, pista, GUI_color(GRIS_OSCURO));
        GUI_bisel(pista, &borde, 1, SIN_CORTE, pantalla);
    }
    for (const Recuadro& flecha : {v.flechaMenos, v.flechaMas, h.flechaMenos, h.flechaMas})
        dibujaBoton(fuente, flecha, 0, "", pantalla);
    dibujaIconoEn(p, FLECHA_IZQUIERDA, h.flechaMenos, pantalla);
    dibujaIconoEn(p, FLECHA_DERECHA, h.flechaMas, pantalla);
    dibujaIconoEn(p, FLECHA_ARRIBA, v.flechaMenos, pantalla);
    dibujaIconoEn(p, FLECHA_ABAJO, v.flechaMas, pantalla);
    dibujaMenu(fuente, AUTORES, pantalla);
    muestraVista(p.vista, pantalla);
    dibujaDeslizadores(p.vista, pantalla);
    for (int i = 0; i < p.menu.numBotones; ++i) dibujaMenu(fuente, p.menu.botones[i], pantalla);
    dibujaMenu(fuente, SALIR, pantalla);
    const ModoEjercicio modo = p.menu.modo;
    if (modo == ModoEjercicio::pasos) dibujaLineaEstado(fuente, "Modo paso a paso."_tr, pantalla);
    if (modo == ModoEjercicio::practica) dibujaLineaEstado(fuente, "Modo práctica."_tr, pantalla);
}

// After every pass with a button down: the menu's buttons up and the view anew.
void finDePasada(Programa& p, BITMAP* pantalla) {
    for (int i = 0; i < p.menu.numBotones; ++i) dibujaMenu(&p.vista.fuente, p.menu.botones[i], pantalla);
    dibujaMenu(&p.vista.fuente, SALIR, pantalla);
    dibujaMenu(&p.vista.fuente, AUTORES, pantalla);
    ajustaVista(p.vista);
    muestraVista(p.vista, pantalla);
    dibujaDeslizadores(p.vista, pantalla);
}

void bucleMenu(Programa& p, BITMAP* pantalla) {
    for (;;) {
        if (p.menu.salir) return;
        if (!(PLAT_botones() & 7)) {
            liberaConfinamiento(p.vista);
            PLAT_espera();
            continue;
        }
        const int x = PLAT_ratonX(), y = PLAT_ratonY();  // the pass's one sample
        atiendeMuestra(p, x, y, pantalla);
        finDePasada(p, pantalla);
        if (x == 0 && y == 0) p.menu.salir = true;  // the top-left pixel ends at once
        // While a button stays down every pass repaints; one pass per retrace is
        // all that can be seen.
        PLAT_ritmo();
    }
}

// The practice's student: the one given (--alumno), else asked once, over the main
// screen, before any exercise. Kept in UTF-8, cut at a character to its field.
void ponAlumno(Programa& p, const char* dado, BITMAP* pantalla) {
    ContextoPractica& c = p.menu.practica;
    std::string nombre = dado ? dado : "";
    if (!dado) {
        const Cadena escrito = GUI_pideCadena(SCREEN_W / 2 - ANCHO_PIDE_ALUMNO / 2, SCREEN_H / 2 - 30,
                                              ANCHO_PIDE_ALUMNO, &p.vista.fuente, "Práctica"_tr,
                                              "Escribe tu nombre y pulsa Intro:"_tr, pantalla);
        nombre = PLAT_utf8(escrito.texto);
    }
    std::size_t n = std::min(nombre.size(), sizeof c.alumno - 1);
    while (n > 0 && n < nombre.size() && (static_cast<unsigned char>(nombre[n]) & 0xC0) == 0x80) --n;
    nombre.copy(c.alumno, n);
    c.alumno[n] = 0;
}

void terminaPrograma(Programa& p) {
    destroy_bitmap(p.imagenTitulo);
    for (BITMAP* b : p.iconos) destroy_bitmap(b);
    GUI_finaliza(SALIDA_NORMAL);
}

}  // namespace

int ejecutaPrograma(const Opciones& opciones) {
    PLAT_fijaPresentacion(opciones.escala, opciones.pantallaCompleta);
    Programa p{};
    EstadoMenu& menu = p.menu;
    menu.azar = generadorCasos(opciones.conSemilla ? opciones.semilla : static_cast<std::uint32_t>(std::time(nullptr)));
    menu.modo = opciones.practica ? ModoEjercicio::practica
                : opciones.pasos      ? ModoEjercicio::pasos
                                      : ModoEjercicio::normal;
    menu.algoritmo = opciones.algoritmo;
    menu.hoja = opciones.hoja.ejercicios.empty() ? nullptr : &opciones.hoja;
    ponBotones(menu, opciones);
    if (menu.hoja) std::snprintf(menu.practica.hoja, sizeof menu.practica.hoja, "%s", opciones.archivoHoja);
    PLAT_fijaTitulo(GUI_traduceUtf8("Práctica 5 de ZOLT"));
    GUI_inicializa(p.gui);
    // On Windows the working folder, with the catalogue, is chosen as the window opens.
    if (cargaIdioma(opciones.idioma)) PLAT_fijaTitulo(GUI_traduceUtf8("Práctica 5 de ZOLT"));
    PLAT_siembraAzar(static_cast<unsigned>(std::time(nullptr)));
    set_color_depth(8);
    if (PLAT_modoGrafico(ANCHO_INICIAL, ALTO_INICIAL) != 0) {
        const char* mensaje = GUI_traduceUtf8("Necesito al menos SVGA VESA 640x480x256 para funcionar.");
        std::printf("%s\n", mensaje);
        std::fflush(stdout);
        PLAT_avisaError(mensaje);
        std::exit(SALIDA_SIN_MODO);
    }
    cargaIconos(p);
    GUI_cargaFuente("MAC_OS.fnt", &p.vista.fuente);
    muestraTitulo(p, screen);
    GUI_esperaClic();
    GUI_eligeResolucion(p.gui, &p.vista.fuente, screen);
    // The screen of the mode chosen: from here on the program draws on this one.
    BITMAP* pantalla = screen;
    limpiaPantalla(pantalla);
    preparaPaletaTrabajo(p.paleta);
    if (!creaLienzo(p.vista)) GUI_error(GUI_traduceUtf8("No hay memoria para el lienzo de 2048 x 2048"));
    redibujaLienzo(p.vista);
    set_palette(p.paleta);
    limpiaPantalla(pantalla);
    dibujaPantallaPrincipal(p, pantalla);
    dibujaEstadoHoja(menu, &p.vista.fuente, pantalla);
    if (menu.modo == ModoEjercicio::practica) ponAlumno(p, opciones.alumno, pantalla);
    bucleMenu(p, pantalla);
    terminaPrograma(p);
    return 0;
}
