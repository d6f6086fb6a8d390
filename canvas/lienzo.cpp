// World canvas and scrolled view. All layout follows the current mode's size; the
// integer arithmetic multiplies before it divides and truncates.
#include "canvas/lienzo.h"

#include <allegro.h>

#include <cmath>

#include "gui/gui.h"
#include "platform/plataforma.h"

namespace {

// Painting goes in two stages: the grid and a scene's drawing are put on an off-screen canvas,
// then each show copies the part at the view's offsets to the screen and lets the scene draw over
// it. Scrolling moves the offsets in EstadoVista and leaves the canvas alone, so a pass repeats
// the copy and not the drawing. In sirveVista a press goes through atiendeBarras to a step or a
// drag, after which the offsets are clamped, the view copied and the thumbs drawn, in that order.
// A drag also confines the pointer, which ratonConfinado records until the buttons are up.
constexpr int PASO_REJILLA = 50;
constexpr int PASO_ETIQUETAS = 500;
constexpr int PASO_FLECHA = 8;
constexpr int MARGEN_ENCUADRE = 8;  // a box brought into view, this far below its top

// The offset at which the view ends on the canvas's last column: 640 wide, 2144 - 640 = 1504, and
// the view's 544 columns from there end at 2047.
int maximoX() { return LIMITE_VISTA - SCREEN_W; }
int maximoY() { return LIMITE_VISTA - SCREEN_H; }

// One direction of scrolling: its offset, and the thumb that shows it on its track.
struct Eje {
    int desplazamiento;
    int maximo;
    BarraDesplazamiento barra;
    int inicio;     // the thumb's position at offset 0: its lane's start
    int recorrido;  // the thumb's travel along its lane from there
};
Eje eje(const EstadoVista& vista, Barra b) {
    if (b == Barra::vertical) {
        const BarraDesplazamiento v = barraVertical();
        // The position is the thumb's first line, so its own side comes off the travel: 480 high,
        // the lane is 56..407, the travel 352 - 16 = 336, and the last position 392 fills
        // 392..407.
        return {vista.y, maximoY(), v, v.carril.y1, alto(v.carril) - LADO_PULGAR};
    }
    const BarraDesplazamiento h = barraHorizontal();
    return {vista.x, maximoX(), h, h.carril.x1, ancho(h.carril) - LADO_PULGAR};
}
// With travel 336 and maximum 1664, offset 832 gives 336 * 832 / 1664 + 56 = 224; dividing first
// would leave the thumb at its start for every offset below the maximum.
int posicionPulgar(const Eje& e) { return e.recorrido * e.desplazamiento / e.maximo + e.inicio; }

void dibujaPulgar(const Fuente* fuente, Recuadro r, BITMAP* pantalla) {
    GUI_boton(r, 0, fuente, "", pantalla);
}

}  // namespace

// On false vista.lienzo is null, and the drawing functions here do not check it, so the caller
// must stop there.
bool creaLienzo(EstadoVista& vista) {
    vista.lienzo = create_bitmap(TAMANO_LIENZO, TAMANO_LIENZO);
    return vista.lienzo != nullptr;
}

void redibujaLienzo(EstadoVista& vista) {
    const int rejilla = GUI_color(GRIS_OSCURO);
    PIN_limpia(vista.lienzo, 0);
    for (int i = 0; i < TAMANO_LIENZO; i += PASO_REJILLA) {
        PIN_fila(vista.lienzo, 0, i, TAMANO_LIENZO - 1, rejilla);
        PIN_columna(vista.lienzo, i, 0, TAMANO_LIENZO - 1, rejilla);
        if (i % PASO_ETIQUETAS != 0) continue;
        // Where two labelled lines cross only the x label is drawn.
        for (int j = 0; j < TAMANO_LIENZO; j += PASO_REJILLA) {
            Cadena texto = GUI_enteroACadena(j);
            if (j % PASO_ETIQUETAS != 0)
                GUI_texto(i, j, rejilla, &vista.fuente, texto.texto, vista.lienzo);
            GUI_texto(j, i, rejilla, &vista.fuente, texto.texto, vista.lienzo);
        }
    }
}

void muestraVista(const EstadoVista& vista, BITMAP* pantalla) {
    const Recuadro v = areaVista(), m = marcoVista();
    // Source and destination have the same size, so nothing is scaled. The offsets must already be
    // within their limits for the source to lie on the canvas.
    PIN_copia(pantalla, v.x1, v.y1, vista.lienzo,
              Recuadro{vista.x, vista.y, vista.x + ancho(v) - 1, vista.y + alto(v) - 1});
    PIN_marco(pantalla, m, GUI_color(GRIS_MEDIO));
}

void dibujaDeslizadores(const EstadoVista& vista, BITMAP* pantalla) {
    dibujaPulgar(&vista.fuente, pulgarVertical(posicionPulgar(eje(vista, Barra::vertical))), pantalla);
    dibujaPulgar(&vista.fuente, pulgarHorizontal(posicionPulgar(eje(vista, Barra::horizontal))), pantalla);
}

// The limit is tested before the step, so the offset may pass it by up to 7: from 1660, with a
// maximum of 1664, it goes to 1668. The caller clamps it with ajustaVista before showing the view,
// and draws the thumb again, since the lane is left empty.
void desplazaVista(EstadoVista& vista, Direccion d, BITMAP* pantalla) {
    int* desplazamiento = nullptr;
    int paso = 0;
    switch (d) {
        case Direccion::arriba:
            if (vista.y > 0) desplazamiento = &vista.y, paso = -PASO_FLECHA;
            break;
        case Direccion::abajo:
            if (vista.y < maximoY()) desplazamiento = &vista.y, paso = PASO_FLECHA;
            break;
        case Direccion::izquierda:
            if (vista.x > 0) desplazamiento = &vista.x, paso = -PASO_FLECHA;
            break;
        case Direccion::derecha:
            if (vista.x < maximoX()) desplazamiento = &vista.x, paso = PASO_FLECHA;
            break;
    }
    if (!desplazamiento) return;  // at a limit: no step and no wait
    *desplazamiento += paso;
    PLAT_retrazo();
    bool vertical = d == Direccion::arriba || d == Direccion::abajo;
    redibujaCarril(vertical ? Barra::vertical : Barra::horizontal, pantalla);
}

void arrastraDeslizador(EstadoVista& vista, Barra b, int coordenada, BITMAP* pantalla) {
    const Eje e = eje(vista, b);
    // The pointer's coordinate, held at the thumb's far end, is the thumb's position.
    const int fin = e.inicio + e.recorrido;
    // Only the far end is held here, because atiendeBarras passes on presses at or past the lane's
    // start. With start 56, travel 336 and maximum 1664, y = 100 gives 44 * 1664 / 336 = 217.
    const int p = coordenada < fin ? coordenada : fin;
    (b == Barra::vertical ? vista.y : vista.x) = (p - e.inicio) * e.maximo / e.recorrido;
    PLAT_retrazo();
    redibujaCarril(b, pantalla);
    const Recuadro a = e.barra.arrastre;
    PLAT_confinaRaton(a.x1, a.y1, a.x2, a.y2);
    vista.ratonConfinado = 1;
}

// The fill wipes the thumb along with the lane, so dibujaDeslizadores has to follow. The arrows
// lie outside the lane and keep their pixels.
void redibujaCarril(Barra b, BITMAP* pantalla) {
    const int fondo = GUI_color(GRIS_OSCURO), borde = GUI_color(NEGRO);
    if (b == Barra::vertical) {
        const Recuadro c = barraVertical().carril;
        PIN_caja(pantalla, Recuadro{c.x1 + 1, c.y1, c.x2 - 1, c.y2}, fondo);
        PIN_columna(pantalla, c.x1, c.y1, c.y2, borde);
        PIN_columna(pantalla, c.x2, c.y1, c.y2, borde);
    } else {
        const Recuadro c = barraHorizontal().carril;
        PIN_caja(pantalla, Recuadro{c.x1, c.y1 + 1, c.x2, c.y2 - 1}, fondo);
        PIN_fila(pantalla, c.x1, c.y1, c.x2, borde);
        PIN_fila(pantalla, c.x1, c.y2, c.x2, borde);
    }
}

// A drag can leave an offset that is no multiple of the arrow's step: 217 steps down to 1, then to
// -7, which becomes 0 here.
void ajustaVista(EstadoVista& vista) {
    if (vista.x < 0) vista.x = 0;
    if (vista.x > maximoX()) vista.x = maximoX();
    if (vista.y < 0) vista.y = 0;
    if (vista.y > maximoY()) vista.y = maximoY();
}

// The rectangles tested do not overlap. An arrow already at its limit still answers true, so the
// press counts as the bar's though nothing moved.
bool atiendeBarras(EstadoVista& vista, int x, int y, BITMAP* pantalla) {
    const BarraDesplazamiento v = barraVertical(), h = barraHorizontal();
    if (dentro(v.toqueMenos, x, y)) desplazaVista(vista, Direccion::arriba, pantalla);
    else if (dentro(v.toqueMas, x, y)) desplazaVista(vista, Direccion::abajo, pantalla);
    else if (dentro(v.toqueCarril, x, y)) arrastraDeslizador(vista, Barra::vertical, y, pantalla);
    else if (dentro(h.toqueMenos, x, y)) desplazaVista(vista, Direccion::izquierda, pantalla);
    else if (dentro(h.toqueMas, x, y)) desplazaVista(vista, Direccion::derecha, pantalla);
    else if (dentro(h.toqueCarril, x, y)) arrastraDeslizador(vista, Barra::horizontal, x, pantalla);
    else return false;
    return true;
}

void liberaConfinamiento(EstadoVista& vista) {
    if (!vista.ratonConfinado) return;
    PLAT_liberaRaton();
    vista.ratonConfinado = 0;
}

namespace {

// The offset along one axis that shows a..b: nothing to do when it is already in
// view; when it fits, from `antes` before a; when it does not, its start near the
// view's start, unless that is in view already. Held within 0..maximo.
int encuadra(double a, double b, int desplazamiento, int tamano, int antes, int maximo) {
    // Both ends are pixels of the box, hence the + 1: 0..543 just fits a view of 544.
    const bool cabe = b - a + 1 <= tamano;
    if (a >= desplazamiento && (cabe ? b < desplazamiento + tamano : a < desplazamiento + tamano))
        return desplazamiento;
    const double inicio = a - (cabe ? antes : MARGEN_ENCUADRE);
    // Clamped while still a double, so the conversion to int is always within range.
    return inicio < 0 ? 0 : (inicio > maximo ? maximo : static_cast<int>(inicio));
}

}  // namespace

bool encuadraVista(EstadoVista& vista, CajaLienzo caja, BITMAP* pantalla) {
    const Recuadro v = areaVista();
    const auto alLienzo = [](double c) {
        return c < 0 ? 0.0 : (c > TAMANO_LIENZO - 1 ? TAMANO_LIENZO - 1.0 : c);
    };
    double x1 = caja.x1, y1 = caja.y1, x2 = caja.x2, y2 = caja.y2;
    // This must come first: a NaN fails every comparison, so it would pass the next test and the
    // clamp and reach a conversion to int.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
    if (x2 < 0 || y2 < 0 || x1 > TAMANO_LIENZO - 1 || y1 > TAMANO_LIENZO - 1) return false;
    // Only the part on the canvas counts from here on: a box from -100 to 50 is treated as 0..50.
    x1 = alLienzo(x1), y1 = alLienzo(y1), x2 = alLienzo(x2), y2 = alLienzo(y2);
    // Across, the box in the middle; down, near the top, leaving the view's lower
    // part whole for what goes with it.
    const int medio = static_cast<int>(ancho(v) - (x2 - x1)) / 2;
    vista.x = encuadra(x1, x2, vista.x, ancho(v), medio, maximoX());
    vista.y = encuadra(y1, y2, vista.y, alto(v), MARGEN_ENCUADRE, maximoY());
    // Lanes before thumbs, since the lane's fill would cover them. The view itself is not copied
    // here; that is left to the caller.
    redibujaCarril(Barra::vertical, pantalla);
    redibujaCarril(Barra::horizontal, pantalla);
    dibujaDeslizadores(vista, pantalla);
    return x2 - x1 + 1 <= ancho(v) && y2 - y1 + 1 <= alto(v);
}

void pintaLienzo(EstadoVista& vista, const EscenaVista& escena) {
    redibujaLienzo(vista);
    if (escena.lienzo) escena.lienzo(escena.datos, &vista.fuente, vista.lienzo);
}

namespace {

// The copy overwrites whatever lay over the view, so the overlay is drawn again after each one.
void muestraConEncima(const EstadoVista& vista, const EscenaVista& escena, BITMAP* pantalla) {
    muestraVista(vista, pantalla);
    if (escena.encima) escena.encima(escena.datos, vista, pantalla);
}

constexpr int BOTONES_VISTA = BOTON_IZQUIERDO | BOTON_DERECHO;

}  // namespace

void muestraEscena(EstadoVista& vista, const EscenaVista& escena, BITMAP* pantalla) {
    pintaLienzo(vista, escena);
    muestraConEncima(vista, escena, pantalla);
}

Clic sirveVista(EstadoVista& vista, const EscenaVista& escena, BITMAP* pantalla) {
    muestraEscena(vista, escena, pantalla);
    // The press that led here may still be down; without this wait it would be taken for a click
    // in the view.
    GUI_esperaSoltar(BOTONES_VISTA);
    // Set once a held press has scrolled, so that sliding off the bar onto the view is not a
    // click; cleared when both buttons are up.
    bool desplazando = false;
    for (;;) {
        const int b = PLAT_botones();
        if (!(b & BOTONES_VISTA)) {
            desplazando = false;
            liberaConfinamiento(vista);
            PLAT_espera();
            continue;
        }
        const int x = PLAT_ratonX(), y = PLAT_ratonY();
        if (atiendeBarras(vista, x, y, pantalla)) {
            desplazando = true;
            ajustaVista(vista);
            muestraConEncima(vista, escena, pantalla);
            dibujaDeslizadores(vista, pantalla);
            PLAT_ritmo();
        } else if (!desplazando && dentro(areaVista(), x, y)) {
            // Returns with the button still down; with both down, the left one wins.
            return (b & BOTON_IZQUIERDO) ? Clic::izquierdo : Clic::derecho;
        } else {
            PLAT_espera();  // held elsewhere: nothing to draw until it changes
        }
    }
}
