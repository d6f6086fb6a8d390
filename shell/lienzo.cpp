// World canvas and scrolled view. All layout follows the current mode's size; the
// integer arithmetic multiplies before it divides and truncates.
#include "shell/lienzo.h"

#include <allegro.h>

#include "platform/plataforma.h"

EstadoVista vista{{}, nullptr, 0, 0, 0};

namespace {

constexpr int PASO_REJILLA = 50;
constexpr int PASO_ETIQUETAS = 500;
constexpr int PASO_FLECHA = 8;
constexpr int ORIGEN_VISTA = 40;
constexpr int MARGEN_VISTA = 96;   // the view is this much smaller than the screen
constexpr int INICIO_PULGAR = 56;  // thumb position at offset 0
constexpr int LADO_PULGAR = 16;

// Largest offset that still fills the view: at 640 wide the view is 544 columns, and 2144 - 640 =
// 1504 = 2048 - 544.
int maximoX() { return LIMITE_VISTA - SCREEN_W; }
int maximoY() { return LIMITE_VISTA - SCREEN_H; }
// Travel of each thumb between the two arrows, fixed for the run.
int recorridoX() { return SCREEN_W - 144; }
int recorridoY() { return SCREEN_H - 144; }

void esperaRetrazo() {
    PLAT_muestraRaton();
    PLAT_retrazo();
    PLAT_escondeRaton();
}

}  // namespace

// redibujaLienzo and muestraVista use the bitmap unchecked, so this must succeed before either
// runs.
bool creaLienzo() {
    lienzo = create_bitmap(TAMANO_LIENZO, TAMANO_LIENZO);
    return lienzo != nullptr;
}

void redibujaLienzo() {
    const int rejilla = GUI_color(GRIS_OSCURO);
    clear_to_color(lienzo, 0);
    for (int i = 0; i < TAMANO_LIENZO; i += PASO_REJILLA) {
        hline(lienzo, 0, i, TAMANO_LIENZO - 1, rejilla);
        vline(lienzo, i, 0, TAMANO_LIENZO - 1, rejilla);
        if (i % PASO_ETIQUETAS != 0) continue;
        // Where two labelled lines cross only the x label is drawn.
        for (int j = 0; j < TAMANO_LIENZO; j += PASO_REJILLA) {
            Cadena texto = GUI_enteroACadena(j);
            if (j % PASO_ETIQUETAS != 0) GUI_texto(i, j, rejilla, &fuente, texto.texto, lienzo);
            GUI_texto(j, i, rejilla, &fuente, texto.texto, lienzo);
        }
    }
}

// Needs offsets already in range: blit clips at the canvas edge and would leave old pixels in the
// view.
void muestraVista() {
    blit(lienzo, screen, vistaX, vistaY, ORIGEN_VISTA, ORIGEN_VISTA, SCREEN_W - MARGEN_VISTA,
         SCREEN_H - MARGEN_VISTA);
    rect(screen, ORIGEN_VISTA - 1, ORIGEN_VISTA - 1, SCREEN_W - 56, SCREEN_H - 56,
         GUI_color(GRIS_MEDIO));
}

void dibujaDeslizadores() {
    // At 480 high, offset 832 gives 336 * 832 / 1664 + 56 = 224; the largest, 1664, gives 392, so
    // the thumb ends on row 407, the lane's last.
    const int ty = recorridoY() * vistaY / maximoY() + INICIO_PULGAR;
    GUI_boton(SCREEN_W - 55, ty, SCREEN_W - 40, ty + LADO_PULGAR - 1, 0, &fuente, "", screen);
    const int tx = recorridoX() * vistaX / maximoX() + INICIO_PULGAR;
    GUI_boton(tx, SCREEN_H - 55, tx + LADO_PULGAR - 1, SCREEN_H - 40, 0, &fuente, "", screen);
}

void desplazaVista(Direccion d) {
    int* desplazamiento = nullptr;
    int paso = 0;
    switch (d) {
        case Direccion::arriba:
            // A drag can leave an offset that is no multiple of 8, so a step may overshoot: 4
            // becomes -4 until ajustaVista clamps it.
            if (vistaY > 0) desplazamiento = &vistaY, paso = -PASO_FLECHA;
            break;
        case Direccion::abajo:
            if (vistaY < maximoY()) desplazamiento = &vistaY, paso = PASO_FLECHA;
            break;
        case Direccion::izquierda:
            if (vistaX > 0) desplazamiento = &vistaX, paso = -PASO_FLECHA;
            break;
        case Direccion::derecha:
            if (vistaX < maximoX()) desplazamiento = &vistaX, paso = PASO_FLECHA;
            break;
    }
    if (!desplazamiento) return;  // at a limit: no step and no wait
    *desplazamiento += paso;
    esperaRetrazo();
    bool vertical = d == Direccion::arriba || d == Direccion::abajo;
    // Erases the old thumb; the view and the thumbs still have to be repainted afterwards.
    redibujaCarril(vertical ? Barra::vertical : Barra::horizontal);
}

// Inverse of the thumb placement in dibujaDeslizadores, with the pointer as the thumb's top or
// left edge: at 480 high, row 224 gives (224 - 56) * 1664 / 336 = 832.
void arrastraDeslizador(Barra b, int coordenada) {
    if (b == Barra::vertical) {
        // The cap is the thumb's last position, which maps to the largest offset; the low side is
        // left to ajustaVista.
        int p = coordenada < SCREEN_H - 88 ? coordenada : SCREEN_H - 88;
        vistaY = (p - INICIO_PULGAR) * maximoY() / recorridoY();
        esperaRetrazo();
        redibujaCarril(Barra::vertical);
        PLAT_confinaRaton(SCREEN_W - 55, 56, SCREEN_W - 40, SCREEN_H - 72);
    } else {
        int p = coordenada < SCREEN_W - 88 ? coordenada : SCREEN_W - 88;
        vistaX = (p - INICIO_PULGAR) * maximoX() / recorridoX();
        esperaRetrazo();
        redibujaCarril(Barra::horizontal);
        // The left bound lets x reach 55, where the offset comes out as -3 at 640 wide until
        // ajustaVista makes it 0.
        PLAT_confinaRaton(55, SCREEN_H - 55, SCREEN_W - 72, SCREEN_H - 40);
    }
    ratonConfinado = 1;
}

// Covers only the lane between the arrows. The edge lines are redrawn too, because the thumb is as
// wide as the lane and paints over them.
void redibujaCarril(Barra b) {
    const int fondo = GUI_color(GRIS_OSCURO), borde = GUI_color(NEGRO);
    if (b == Barra::vertical) {
        rectfill(screen, SCREEN_W - 54, 56, SCREEN_W - 41, SCREEN_H - 73, fondo);
        vline(screen, SCREEN_W - 55, 56, SCREEN_H - 73, borde);
        vline(screen, SCREEN_W - 40, 56, SCREEN_H - 73, borde);
    } else {
        rectfill(screen, 56, SCREEN_H - 54, SCREEN_W - 73, SCREEN_H - 41, fondo);
        hline(screen, 56, SCREEN_H - 55, SCREEN_W - 73, borde);
        hline(screen, 56, SCREEN_H - 40, SCREEN_W - 73, borde);
    }
}

// Must run after a step or drag and before muestraVista and dibujaDeslizadores, which use the
// offsets as they are.
void ajustaVista() {
    if (vistaX < 0) vistaX = 0;
    if (vistaX > maximoX()) vistaX = maximoX();
    if (vistaY < 0) vistaY = 0;
    if (vistaY > maximoY()) vistaY = maximoY();
}
