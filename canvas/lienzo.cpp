// World canvas and scrolled view. All layout follows the current mode's size; the
// integer arithmetic multiplies before it divides and truncates.
#include "canvas/lienzo.h"

#include <allegro.h>

#include "platform/plataforma.h"

EstadoVista vista{{}, nullptr, 0, 0, 0};

namespace {

constexpr int PASO_REJILLA = 50;
constexpr int PASO_ETIQUETAS = 500;
constexpr int PASO_FLECHA = 8;

int maximoX() { return LIMITE_VISTA - SCREEN_W; }
int maximoY() { return LIMITE_VISTA - SCREEN_H; }

// One direction of scrolling: its offset, and the thumb that shows it on its track.
struct Eje {
    int& desplazamiento;
    int maximo;
    BarraDesplazamiento barra;
    int inicio;     // the thumb's position at offset 0: its lane's start
    int recorrido;  // the thumb's travel along its lane from there
};
Eje eje(Barra b) {
    if (b == Barra::vertical) {
        const BarraDesplazamiento v = barraVertical();
        return {vista.y, maximoY(), v, v.carril.y1, alto(v.carril) - LADO_PULGAR};
    }
    const BarraDesplazamiento h = barraHorizontal();
    return {vista.x, maximoX(), h, h.carril.x1, ancho(h.carril) - LADO_PULGAR};
}
int posicionPulgar(const Eje& e) { return e.recorrido * e.desplazamiento / e.maximo + e.inicio; }

void dibujaPulgar(Recuadro r) { GUI_boton(r.x1, r.y1, r.x2, r.y2, 0, &vista.fuente, "", screen); }

}  // namespace

bool creaLienzo() {
    vista.lienzo = create_bitmap(TAMANO_LIENZO, TAMANO_LIENZO);
    return vista.lienzo != nullptr;
}

void redibujaLienzo() {
    const int rejilla = GUI_color(GRIS_OSCURO);
    clear_to_color(vista.lienzo, 0);
    for (int i = 0; i < TAMANO_LIENZO; i += PASO_REJILLA) {
        hline(vista.lienzo, 0, i, TAMANO_LIENZO - 1, rejilla);
        vline(vista.lienzo, i, 0, TAMANO_LIENZO - 1, rejilla);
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

void muestraVista() {
    const Recuadro v = areaVista(), m = marcoVista();
    blit(vista.lienzo, screen, vista.x, vista.y, v.x1, v.y1, ancho(v), alto(v));
    rect(screen, m.x1, m.y1, m.x2, m.y2, GUI_color(GRIS_MEDIO));
}

void dibujaDeslizadores() {
    dibujaPulgar(pulgarVertical(posicionPulgar(eje(Barra::vertical))));
    dibujaPulgar(pulgarHorizontal(posicionPulgar(eje(Barra::horizontal))));
}

void desplazaVista(Direccion d) {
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
    redibujaCarril(vertical ? Barra::vertical : Barra::horizontal);
}

void arrastraDeslizador(Barra b, int coordenada) {
    const Eje e = eje(b);
    // The pointer's coordinate, held at the thumb's far end, is the thumb's position.
    const int fin = e.inicio + e.recorrido;
    const int p = coordenada < fin ? coordenada : fin;
    e.desplazamiento = (p - e.inicio) * e.maximo / e.recorrido;
    PLAT_retrazo();
    redibujaCarril(b);
    const Recuadro a = e.barra.arrastre;
    PLAT_confinaRaton(a.x1, a.y1, a.x2, a.y2);
    vista.ratonConfinado = 1;
}

void redibujaCarril(Barra b) {
    const int fondo = GUI_color(GRIS_OSCURO), borde = GUI_color(NEGRO);
    if (b == Barra::vertical) {
        const Recuadro c = barraVertical().carril;
        rectfill(screen, c.x1 + 1, c.y1, c.x2 - 1, c.y2, fondo);
        vline(screen, c.x1, c.y1, c.y2, borde);
        vline(screen, c.x2, c.y1, c.y2, borde);
    } else {
        const Recuadro c = barraHorizontal().carril;
        rectfill(screen, c.x1, c.y1 + 1, c.x2, c.y2 - 1, fondo);
        hline(screen, c.x1, c.y1, c.x2, borde);
        hline(screen, c.x1, c.y2, c.x2, borde);
    }
}

void ajustaVista() {
    if (vista.x < 0) vista.x = 0;
    if (vista.x > maximoX()) vista.x = maximoX();
    if (vista.y < 0) vista.y = 0;
    if (vista.y > maximoY()) vista.y = maximoY();
}
