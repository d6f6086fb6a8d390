// The authors box: a small window over the middle of the screen with a moving
// figure and the two name lines, until a press; it puts back what it covered.
#include "gui/autores.h"
#include "gui/paleta_autores.h"

#include <allegro.h>

#include <cstdlib>
#include <string>

#include "gui/area.h"
#include "gui/colores.h"
#include "gui/fuente.h"
#include "gui/pintor.h"
#include "gui/traduce.h"
#include "gui/ventanas.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

// The window, from the centre of the screen; the animation fills its client area
// exactly.
constexpr int AUTORES_IZQ = 100, AUTORES_ARRIBA = 50;
constexpr int AUTORES_W = 199, AUTORES_H = 99;
constexpr int MIN_PUNTOS = 5, VARIEDAD_PUNTOS = 15;
constexpr int MIN_COLOR = 100, VARIEDAD_COLOR = 100;
constexpr int NOMBRE1_Y = 14, NOMBRE2_Y = 38;

const char* const NOMBRE1 = "Equipo de Gráficos ZOLT"_437;
const char* const NOMBRE2 = "Informática Gráfica"_437;
// A name wider than the animation would be cut on both sides.
static_assert(std::char_traits<char>::length("Equipo de Gráficos ZOLT"_437) * ANCHO_CARACTER <=
              ANCHO_ANIMACION);
static_assert(std::char_traits<char>::length("Informática Gráfica"_437) * ANCHO_CARACTER <=
              ANCHO_ANIMACION);

// One random number a direction: even goes forward.
std::int16_t direccionAlAzar() { return (PLAT_azar() % 2 == 0) ? 1 : -1; }

// One coordinate's step; at either edge the direction turns.
void avanza(std::int16_t& v, std::int16_t& dv, int maximo) {
    v = static_cast<std::int16_t>(v + dv);
    if (v == 0 || v == maximo) dv = static_cast<std::int16_t>(-dv);
}

void nombreCentrado(int y, const char* nombre, const Fuente* fuente, BITMAP* lienzo) {
    const int x = (ANCHO_ANIMACION - ANCHO_CARACTER * GUI_longitud(nombre)) / 2;
    GUI_texto(x, y, GUI_color(BLANCO), fuente, nombre, lienzo);
}

}  // namespace

// ------------------------------------------------------------------ the animation

Figura GUI_figuraAlAzar() {
    Figura f{};
    f.n = static_cast<int>(PLAT_azar() % VARIEDAD_PUNTOS) + MIN_PUNTOS;
    f.color = static_cast<int>(PLAT_azar() % VARIEDAD_COLOR) + MIN_COLOR;
    for (int i = 0; i < f.n; ++i) {
        PuntoMovil& p = f.puntos[i];
        // Inside the edges, so that the first step never starts on one.
        p.x = static_cast<std::int16_t>(PLAT_azar() % (ANCHO_ANIMACION - 2) + 1);
        p.y = static_cast<std::int16_t>(PLAT_azar() % (ALTO_ANIMACION - 2) + 1);
        p.dx = direccionAlAzar();
        p.dy = direccionAlAzar();
    }
    return f;
}

void GUI_dibujaFigura(const Figura& f, BITMAP* lienzo) {
    for (int i = 0; i < f.n; ++i)
        for (int j = i + 1; j < f.n; ++j)
            PIN_linea(lienzo, f.puntos[i].x, f.puntos[i].y, f.puntos[j].x, f.puntos[j].y, f.color);
}

void GUI_mueveFigura(Figura& f) {
    for (int i = 0; i < f.n; ++i) {
        PuntoMovil& p = f.puntos[i];
        avanza(p.x, p.dx, ANCHO_ANIMACION - 1);
        avanza(p.y, p.dy, ALTO_ANIMACION - 1);
    }
}

void GUI_dibujaNombres(const Fuente* fuente, BITMAP* lienzo) {
    nombreCentrado(NOMBRE1_Y, GUI_traduce(NOMBRE1), fuente, lienzo);
    nombreCentrado(NOMBRE2_Y, GUI_traduce(NOMBRE2), fuente, lienzo);
}

void GUI_cuadroAutores(AnimacionAutores& a, const Fuente* fuente, BITMAP* lienzo) {
    if (a.cuadro == 0) a.figura = GUI_figuraAlAzar();
    if (++a.cuadro == CUADROS_POR_FIGURA) a.cuadro = 0;
    PIN_limpia(lienzo, 0);
    GUI_dibujaFigura(a.figura, lienzo);
    GUI_mueveFigura(a.figura);
    GUI_dibujaNombres(fuente, lienzo);
}

// ------------------------------------------------------------------ the box

// Without memory for the animation the box still shows its window and closes on a
// press; it only lacks the moving figure.
void GUI_autores(const Fuente* fuente, BITMAP* destino) {
    const int x = destino->w / 2 - AUTORES_IZQ, y = destino->h / 2 - AUTORES_ARRIBA;
    const Recuadro ventana{x, y, x + AUTORES_W, y + AUTORES_H};
    AreaGuardada area = GUI_guardaArea(Recuadro{x, y, x + AUTORES_W + 1, y + AUTORES_H + 1}, destino);
    GUI_ventana(ventana, fuente, "Autores"_tr, area.dibujo);
    GUI_presentaDestino(area.dibujo);
    const Recuadro cliente = GUI_areaCliente(ventana);
    BITMAP* lienzo = create_bitmap(ANCHO_ANIMACION, ALTO_ANIMACION);
    AnimacionAutores a{};
    do {
        if (lienzo) GUI_cuadroAutores(a, fuente, lienzo);
        PLAT_retrazo();
        if (!lienzo) continue;
        PIN_copia(area.dibujo, cliente.x1, cliente.y1, lienzo, Recuadro{0, 0, ANCHO_ANIMACION - 1, ALTO_ANIMACION - 1});
        GUI_presentaDestino(area.dibujo);
    } while (!PLAT_botones());
    if (lienzo) destroy_bitmap(lienzo);
    GUI_restauraArea(area);
}
