// The step mode's walk: each step's canvas in the view with its panel over it, one
// step per click, back with a right click; the scroll bars scroll as in the menu
// loop; the view first brought to what the exercise shows.
#include "exercises/pasos.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "exercises/listado.h"
#include "gui/gui.h"
#include "gui/panel.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "canvas/lienzo.h"
#include "canvas/pantalla.h"

namespace {

constexpr int MARGEN_PANEL = 4;    // between the panel and the view's edges
constexpr int ANCHO_PANEL = 520;  // the panel's width where the view has room for it
constexpr int BOTONES_PASO = BOTON_IZQUIERDO | BOTON_DERECHO;
constexpr double LEJOS_PANTALLA = 1e6;  // screen coordinates are held within +-this

// A box on the canvas, in world coordinates.
struct Caja {
    double x1, y1, x2, y2;
};
Caja une(Caja a, Caja b) {
    return {std::fmin(a.x1, b.x1), std::fmin(a.y1, b.y1), std::fmax(a.x2, b.x2), std::fmax(a.y2, b.y2)};
}
Caja deVentana(const Ventana& v) { return {v.xMin, v.yMin, v.xMax, v.yMax}; }
// The window with the codes of its regions around it.
Caja conCodigos(Caja c) {
    const double x = SEPARACION_CODIGO + LARGO_CODIGO * ANCHO_CARACTER, y = SEPARACION_CODIGO + ALTO_CARACTER;
    return {c.x1 - x, c.y1 - y, c.x2 + x, c.y2 + y};
}
Caja deSegmento(const Segmento& s) {
    return {std::fmin(s.x1, s.x2), std::fmin(s.y1, s.y2), std::fmax(s.x1, s.x2), std::fmax(s.y1, s.y2)};
}
// fmin and fmax pass over a NaN: a box with one in it is no box.
bool valida(Caja c) { return !std::isnan(c.x1 + c.y1 + c.x2 + c.y2); }

int aPantalla(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::fmax(-LEJOS_PANTALLA, std::fmin(LEJOS_PANTALLA, v)));
}
Recuadro enPantalla(const EstadoVista& vista, Caja c) {
    const Recuadro v = areaVista();
    return {aPantalla(v.x1 + c.x1 - vista.x), aPantalla(v.y1 + c.y1 - vista.y),
            aPantalla(v.x1 + c.x2 - vista.x), aPantalla(v.y1 + c.y2 - vista.y)};
}

long long solape(Recuadro a, Recuadro b) {
    const long long w = static_cast<long long>(std::min(a.x2, b.x2)) - std::max(a.x1, b.x1) + 1;
    const long long h = static_cast<long long>(std::min(a.y2, b.y2)) - std::max(a.y1, b.y1) + 1;
    return w > 0 && h > 0 ? w * h : 0;
}

// What a step is: its canvas and its texts.
struct Leccion {
    int pasos;
    Caja ventana, contenido;
    void (*dibuja)(const void* datos, int paso, const Fuente* fuente, BITMAP* b);
    void (*dibujaOculto)(const void* datos, int paso, const Fuente* fuente, BITMAP* b);  // under a question
    TextoPaso (*texto)(const void* datos, int paso);
    const void* datos;
    const Listado* listado;
    LineasPaso (*lineas)(const void* datos, int paso);
};

// As wide as it may be, for the fewest lines: a wide, low panel leaves the most of
// the view whole above or below it.
int anchoPanel(Recuadro v) {
    const int w = std::min(ANCHO_PANEL, ancho(v) - 2 * MARGEN_PANEL - 1);
    return std::max(w, GUI_anchoMinimoPanel());
}

// The view at the offsets, the panel over it.
void muestraPaso(const EstadoVista& vista, const Leccion& l, const TextoPaso& t, int paso, BITMAP* pantalla) {
    muestraVista(vista, pantalla);
    const ListadoPaso listado{l.listado, l.lineas(l.datos, paso)};
    dibujaPanelPaso(t, enPantalla(vista, l.ventana), enPantalla(vista, l.contenido), &vista.fuente, pantalla,
                    &listado);
}

enum class Orden { adelante, atras };

// Waits for the click in the view that moves the walk; a press on a scroll bar
// scrolls, one pass of scrolling per retrace while held, as the menu loop does,
// and is never a click; a press anywhere else does nothing.
Orden esperaOrden(EstadoVista& vista, const Leccion& l, const TextoPaso& t, int paso, BITMAP* pantalla) {
    GUI_esperaSoltar(BOTONES_PASO);
    bool desplazando = false;
    for (;;) {
        const int b = PLAT_botones();
        if (!(b & BOTONES_PASO)) {
            desplazando = false;
            liberaConfinamiento(vista);
            PLAT_espera();
            continue;
        }
        const int x = PLAT_ratonX(), y = PLAT_ratonY();
        if (atiendeBarras(vista, x, y, pantalla)) {
            desplazando = true;
            ajustaVista(vista);
            muestraPaso(vista, l, t, paso, pantalla);
            dibujaDeslizadores(vista, pantalla);
            PLAT_ritmo();
        } else if (!desplazando && dentro(areaVista(), x, y)) {
            return (b & BOTON_IZQUIERDO) ? Orden::adelante : Orden::atras;
        } else {
            PLAT_espera();  // held elsewhere: nothing to draw until it changes
        }
    }
}

// The step a question is asked over, on the view's canvas.
struct Bajo {
    EstadoVista& vista;
    const Leccion& l;
    int paso;
};
void dibujaBajo(const void* datos, bool oculta) {
    const Bajo& b = *static_cast<const Bajo*>(datos);
    redibujaLienzo(b.vista);
    (oculta ? b.l.dibujaOculto : b.l.dibuja)(b.l.datos, b.paso, &b.vista.fuente, b.vista.lienzo);
}

// Before a step is first shown, its questions, over the step before.
void examina(EstadoVista& vista, const Leccion& l, const Examen& e, int paso, BITMAP* pantalla) {
    const Bajo bajo{vista, l, paso > 0 ? paso - 1 : 0};
    dibujaBajo(&bajo, true);
    muestraVista(vista, pantalla);
    e.pregunta(e.datos, paso, {enPantalla(vista, l.ventana), enPantalla(vista, l.contenido), dibujaBajo, &bajo});
}

void recorre(EstadoVista& vista, const Leccion& l, const Examen* examen, BITMAP* pantalla) {
    encuadraVista(vista, l.contenido.x1, l.contenido.y1, l.contenido.x2, l.contenido.y2, pantalla);
    dibujaLineaEstado(&vista.fuente, GUI_traduce(TEXTO_CLIC_PASO), pantalla);
    int paso = 0, examinado = -1;
    for (;;) {
        if (examen && paso > examinado) examina(vista, l, *examen, examinado = paso, pantalla);
        redibujaLienzo(vista);
        l.dibuja(l.datos, paso, &vista.fuente, vista.lienzo);
        const TextoPaso t = l.texto(l.datos, paso);
        muestraPaso(vista, l, t, paso, pantalla);
        if (esperaOrden(vista, l, t, paso, pantalla) == Orden::adelante) {
            if (++paso < l.pasos) continue;
            if (examen)
                examen->fin(examen->datos, enPantalla(vista, l.ventana), enPantalla(vista, l.contenido));
            return;
        } else if (paso > 0) {
            --paso;
        }
    }
}

struct DatosRecorte {
    const Segmento& entrada;
    const TrazaRecorte& traza;
};
struct DatosVision {
    const Dibujo& dibujo;
    const TrazaVision& traza;
};

}  // namespace

// How much a place covers: the window first, then all the step shows (the window
// counted again); the lesser is better.
struct Cubre {
    int tapados;  // of what the caller keeps in sight
    bool ventana;
    long long area;
    bool operator<(const Cubre& o) const {
        if (tapados != o.tapados) return tapados < o.tapados;
        return ventana != o.ventana ? !ventana : area < o.area;
    }
};
Cubre cubre(Recuadro r, Recuadro marco, Recuadro contenido) {
    const long long sv = solape(r, marco);
    return {0, sv > 0, sv + solape(r, contenido)};
}

// The widest panel that covers least; narrower ones are taller.
Recuadro lugarPanelPaso(const char* const* parrafos, int n, int extra, int minimo, Recuadro marco,
                        Recuadro contenido) {
    const Recuadro v = areaVista();
    const int ancho0 = std::max(anchoPanel(v), minimo);
    Recuadro r = lugarPanel(v, ancho0, GUI_altoPanel(ancho0, parrafos, n, extra), marco, contenido);
    Cubre mejor = cubre(r, marco, contenido);
    // A listing under the text: the whole width of the view may save it a line.
    const int todo = ancho(v) - 2 * MARGEN_PANEL - 1;
    if (extra > 0 && mejor.area > 0 && todo > ancho0) {
        const Recuadro otro = lugarPanel(v, todo, GUI_altoPanel(todo, parrafos, n, extra), marco, contenido);
        const Cubre c = cubre(otro, marco, contenido);
        if (c < mejor) r = otro, mejor = c;
    }
    for (int w = ancho0 - ancho0 / 4; mejor.area > 0 && w >= minimo; w -= ancho0 / 4) {
        const int h = GUI_altoPanel(w, parrafos, n, extra);
        if (h > alto(v) - 2 * MARGEN_PANEL) break;
        const Recuadro otro = lugarPanel(v, w, h, marco, contenido);
        const Cubre c = cubre(otro, marco, contenido);
        if (c < mejor) r = otro, mejor = c;
    }
    return r;
}

namespace {

bool cabeEnVista(Recuadro r) {
    const Recuadro v = areaVista();
    return r.x1 >= v.x1 && r.y1 >= v.y1 && r.x2 <= v.x2 && r.y2 <= v.y2;
}

}  // namespace

Recuadro dibujaPanelPaso(const TextoPaso& t, Recuadro marco, Recuadro contenido, const Fuente* fuente,
                         BITMAP* destino, const ListadoPaso* listado) {
    const char* parrafos[MAX_PARRAFOS];
    for (int i = 0; i < t.n; ++i) parrafos[i] = t.parrafos[i];
    if (!listado || !listado->listado) {
        const Recuadro r = lugarPanelPaso(parrafos, t.n, 0, GUI_anchoMinimoPanel(), marco, contenido);
        GUI_panel(r.x1, r.y1, r.x2 - r.x1, fuente, t.titulo, parrafos, t.n, destino);
        PLAT_cajaDeTrabajo(CapaCaja::panel, r.x1, r.y1, r.x2, r.y2);
        return r;
    }
    // The fold that covers least, the fuller of equals: the whole listing where it
    // leaves the window and what the step shows as whole as the text alone does.
    const int minimo = std::max(GUI_anchoMinimoPanel(), anchoListado(*listado->listado));
    Pliegue pliegue = Pliegue::solas;
    Recuadro r{};
    Cubre menos{0, true, -1};
    for (Pliegue p : {Pliegue::entero, Pliegue::vecinas, Pliegue::solas}) {
        const Recuadro otro = lugarPanelPaso(parrafos, t.n, altoListado(*listado, p), minimo, marco, contenido);
        const Cubre c = cubre(otro, marco, contenido);
        if (!cabeEnVista(otro) && p != Pliegue::solas) continue;
        if (menos.area < 0 || c < menos) pliegue = p, r = otro, menos = c;
    }
    const int w = r.x2 - r.x1;
    const int y = GUI_panel(r.x1, r.y1, w, fuente, t.titulo, parrafos, t.n, destino,
                            altoListado(*listado, pliegue));
    dibujaListado(r.x1, y, w, *listado, pliegue, fuente, destino);
    PLAT_cajaDeTrabajo(CapaCaja::panel, r.x1, r.y1, r.x2, r.y2);
    return r;
}

Recuadro lugarPanel(Recuadro v, int w, int h, Recuadro marco, Recuadro contenido) {
    return lugarPanelLibre(v, w, h, marco, contenido, nullptr, nullptr);
}

Recuadro lugarPanelLibre(Recuadro v, int w, int h, Recuadro marco, Recuadro contenido, TapaPanel tapa,
                         const void* datos) {
    const int m = MARGEN_PANEL;
    const int izquierda = v.x1 + m, derecha = v.x2 - m - w, centroX = v.x1 + (ancho(v) - w) / 2;
    const int arriba = v.y1 + m, abajo = v.y2 - m - h, centroY = v.y1 + (alto(v) - h) / 2;
    const int xs[] = {derecha, izquierda, derecha, izquierda, centroX, centroX, derecha, izquierda};
    const int ys[] = {arriba, arriba, abajo, abajo, arriba, abajo, centroY, centroY};
    const Recuadro todo{std::min(marco.x1, contenido.x1), std::min(marco.y1, contenido.y1),
                        std::max(marco.x2, contenido.x2), std::max(marco.y2, contenido.y2)};
    const double cx = (todo.x1 + todo.x2) / 2.0, cy = (todo.y1 + todo.y2) / 2.0;
    Recuadro mejor{};
    Cubre menos{0, true, -1};
    double lejos = 0;
    for (std::size_t i = 0; i < sizeof xs / sizeof xs[0]; ++i) {
        const Recuadro r{xs[i], ys[i], xs[i] + w, ys[i] + h};
        Cubre c = cubre(r, marco, contenido);
        if (tapa) c.tapados = tapa(r, datos);
        const double dx = (r.x1 + r.x2) / 2.0 - cx, dy = (r.y1 + r.y2) / 2.0 - cy;
        const double d = dx * dx + dy * dy;
        if (menos.area >= 0 && (menos < c || (!(c < menos) && d <= lejos))) continue;
        mejor = r, menos = c, lejos = d;
    }
    return mejor;
}

bool muestraPasosRecorte(EstadoVista& vista, const Segmento& entrada, const TrazaRecorte& t,
                         BITMAP* pantalla) {
    recorrePasosRecorte(vista, entrada, t, nullptr, pantalla);
    return false;
}

void recorrePasosRecorte(EstadoVista& vista, const Segmento& entrada, const TrazaRecorte& t,
                         const Examen* examen, BITMAP* pantalla) {
    const DatosRecorte datos{entrada, t};
    const Caja marco = deVentana(t.ventana), segmento = deSegmento(entrada);
    const Leccion l{
        pasosRecorte(t), marco, valida(segmento) ? une(conCodigos(marco), segmento) : conCodigos(marco),
        [](const void* d, int paso, const Fuente* fuente, BITMAP* b) {
            const auto& r = *static_cast<const DatosRecorte*>(d);
            dibujaPasoRecorte(r.entrada, r.traza, paso, fuente, b);
        },
        [](const void* d, int paso, const Fuente* fuente, BITMAP* b) {
            const auto& r = *static_cast<const DatosRecorte*>(d);
            dibujaPreguntaRecorte(r.entrada, r.traza, paso, fuente, b);
        },
        [](const void* d, int paso) {
            const auto& r = *static_cast<const DatosRecorte*>(d);
            return textoPasoRecorte(r.entrada, r.traza, paso);
        },
        &datos, &listadoRecorte(),
        [](const void* d, int paso) { return lineasPasoRecorte(static_cast<const DatosRecorte*>(d)->traza, paso); }};
    recorre(vista, l, examen, pantalla);
    PLAT_cierraCaja(CapaCaja::panel);
    dibujaLineaEstado(&vista.fuente, GUI_traduce(TEXTO_FIN_RECORTE), pantalla);
}

bool muestraPasosVision(EstadoVista& vista, const Dibujo& d, const TrazaVision& t, BITMAP* pantalla) {
    recorrePasosVision(vista, d, t, nullptr, pantalla);
    return false;
}

void recorrePasosVision(EstadoVista& vista, const Dibujo& d, const TrazaVision& t, const Examen* examen,
                        BITMAP* pantalla) {
    const DatosVision datos{d, t};
    const Limites& b = t.limites;
    const Caja marco = deVentana(t.ventana), dibujo{b.minX, b.minY, b.maxX, b.maxY};
    const Leccion l{
        PASOS_VISION, marco, valida(dibujo) ? une(marco, dibujo) : marco,
        [](const void* p, int paso, const Fuente* fuente, BITMAP* bm) {
            const auto& v = *static_cast<const DatosVision*>(p);
            dibujaPasoVision(v.dibujo, v.traza, paso, fuente, bm);
        },
        [](const void* p, int paso, const Fuente* fuente, BITMAP* bm) {
            const auto& v = *static_cast<const DatosVision*>(p);
            dibujaPreguntaVision(v.dibujo, v.traza, paso, fuente, bm);
        },
        [](const void* p, int paso) {
            const auto& v = *static_cast<const DatosVision*>(p);
            return textoPasoVision(v.traza, paso);
        },
        &datos, &listadoVision(),
        [](const void* p, int paso) { return lineasPasoVision(static_cast<const DatosVision*>(p)->traza.modo, paso); }};
    recorre(vista, l, examen, pantalla);
    PLAT_cierraCaja(CapaCaja::panel);
    dibujaLineaEstado(&vista.fuente, GUI_traduce(TEXTO_FIN_VISION), pantalla);
}
