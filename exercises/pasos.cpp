// The step mode's walk: each step's canvas in the view with its panel over it, one
// step per click, back with a right click; the scroll bars scroll as in the menu
// loop; the view first brought to what the exercise shows.
#include "exercises/pasos.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "exercises/ejercicio.h"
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
constexpr double LEJOS_PANTALLA = 1e6;  // screen coordinates are held within +-this

int aPantalla(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::fmax(-LEJOS_PANTALLA, std::fmin(LEJOS_PANTALLA, v)));
}
Recuadro enPantalla(const EstadoVista& vista, CajaLienzo c) {
    const Recuadro v = areaVista();
    return {aPantalla(v.x1 + c.x1 - vista.x), aPantalla(v.y1 + c.y1 - vista.y),
            aPantalla(v.x1 + c.x2 - vista.x), aPantalla(v.y1 + c.y2 - vista.y)};
}

long long solape(Recuadro a, Recuadro b) {
    const long long w = static_cast<long long>(std::min(a.x2, b.x2)) - std::max(a.x1, b.x1) + 1;
    const long long h = static_cast<long long>(std::min(a.y2, b.y2)) - std::max(a.y1, b.y1) + 1;
    return w > 0 && h > 0 ? w * h : 0;
}

// As wide as it may be, for the fewest lines: a wide, low panel leaves the most of
// the view whole above or below it.
int anchoPanel(Recuadro v) {
    const int w = std::min(ANCHO_PANEL, ancho(v) - 2 * MARGEN_PANEL - 1);
    return std::max(w, GUI_anchoMinimoPanel());
}

// A case of an exercise in the walk, and the encuadre its steps take place in.
struct Leccion {
    const Ejercicio& ejercicio;
    const void* caso;
    EncuadrePasos encuadre;
};

// One step in the view: its canvas, its panel over the view.
struct Paso {
    const Leccion& l;
    const TextoPaso& texto;
    int paso;
};
void dibujaPaso(const void* datos, const Fuente* fuente, BITMAP* lienzo) {
    const Paso& p = *static_cast<const Paso*>(datos);
    p.l.ejercicio.dibujaPaso(p.l.caso, p.paso, fuente, lienzo);
}
void panelPaso(const void* datos, const EstadoVista& vista, BITMAP* pantalla) {
    const Paso& p = *static_cast<const Paso*>(datos);
    const Ejercicio& e = p.l.ejercicio;
    const ListadoPaso listado{&e.listado(), e.lineas(p.l.caso, p.paso)};
    dibujaPanelPaso(p.texto, enPantalla(vista, p.l.encuadre.ventana), enPantalla(vista, p.l.encuadre.contenido),
                    &vista.fuente, pantalla, &listado);
}

// The step a question is asked over, on the view's canvas.
struct Bajo {
    EstadoVista& vista;
    const Leccion& l;
    int paso;
    bool oculta;
};
void dibujaBajoEn(const void* datos, const Fuente* fuente, BITMAP* lienzo) {
    const Bajo& b = *static_cast<const Bajo*>(datos);
    const Ejercicio& e = b.l.ejercicio;
    (b.oculta ? e.dibujaPregunta : e.dibujaPaso)(b.l.caso, b.paso, fuente, lienzo);
}
void dibujaBajo(const void* datos, bool oculta) {
    Bajo b = *static_cast<const Bajo*>(datos);
    b.oculta = oculta;
    pintaLienzo(b.vista, {dibujaBajoEn, nullptr, &b});
}

// Before a step is first shown, its questions, over the step before.
void examina(EstadoVista& vista, const Leccion& l, const Examen& e, int paso, BITMAP* pantalla) {
    const Bajo bajo{vista, l, paso > 0 ? paso - 1 : 0, true};
    muestraEscena(vista, {dibujaBajoEn, nullptr, &bajo}, pantalla);
    const Recuadro ventana = enPantalla(vista, l.encuadre.ventana), contenido = enPantalla(vista, l.encuadre.contenido);
    e.pregunta(e.datos, paso, {ventana, contenido, dibujaBajo, &bajo});
}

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

void recorrePasos(EstadoVista& vista, const Ejercicio& ejercicio, const void* caso, const Examen* examen,
                  BITMAP* pantalla) {
    const Leccion l{ejercicio, caso, ejercicio.encuadre(caso)};
    encuadraVista(vista, l.encuadre.contenido, pantalla);
    dibujaLineaEstado(&vista.fuente, GUI_traduce(TEXTO_CLIC_PASO), pantalla);
    const int pasos = ejercicio.pasos(caso);
    int paso = 0, examinado = -1;
    for (;;) {
        if (examen && paso > examinado) examina(vista, l, *examen, examinado = paso, pantalla);
        const TextoPaso t = ejercicio.texto(caso, paso);
        const Paso p{l, t, paso};
        if (sirveVista(vista, {dibujaPaso, panelPaso, &p}, pantalla) == Clic::izquierdo) {
            if (++paso < pasos) continue;
            if (examen)
                examen->fin(examen->datos, enPantalla(vista, l.encuadre.ventana),
                            enPantalla(vista, l.encuadre.contenido));
            break;
        } else if (paso > 0) {
            --paso;
        }
    }
    PLAT_cierraCaja(CapaCaja::panel);
    dibujaLineaEstado(&vista.fuente, GUI_traduce(ejercicio.textoFin), pantalla);
}

bool muestraPasos(EstadoVista& vista, const Ejercicio& ejercicio, const void* caso, BITMAP* pantalla) {
    recorrePasos(vista, ejercicio, caso, nullptr, pantalla);
    return false;
}
