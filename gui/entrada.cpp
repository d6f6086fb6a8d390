// Text entry: a one-line field of fixed character cells, typed into until Enter,
// and the prompt dialog that wraps it in a titled window.
//
// The field never offers a cell whose character could not be kept: a Cadena built
// key by key holds at most 98 characters, so a field of 99 cells counts as full at
// 98 (no caret, further keys ignored) and its 99th cell stays empty. What is shown
// is therefore always exactly the value returned.
#include "gui/entrada.h"

#include "gui/ajuste.h"
#include "gui/area.h"
#include "gui/bisel.h"
#include "gui/colores.h"
#include "gui/fuente.h"
#include "gui/pintor.h"
#include "gui/runtime.h"
#include "gui/traduce.h"
#include "gui/ventanas.h"
#include "platform/plataforma.h"

namespace {

// ------------------------------------------------------------------ metrics
constexpr int LIMITE_MAXIMO = 99;
constexpr int TECLA_ENTER = 13;
constexpr int TECLA_BORRAR = 8;
constexpr int PRIMER_CARACTER = 32;  // codes below are keys, not characters
constexpr int ULTIMO_CARACTER = 255;
// The caret: rows 2 to 14 of its cell, one column wider than the cell.
constexpr int CURSOR_ARRIBA = 2;
constexpr int CURSOR_ABAJO = 14;
constexpr int ANCHO_CURSOR = ANCHO_CARACTER + 1;
// Prompt dialog: the field's left margin, its row below the prompt's last line,
// and the bottom edge below that line.
constexpr int MARGEN_CAMPO = 10;
constexpr int CAMPO_BAJO_TEXTO = 20;
constexpr int PIE_CON_CAMPO = 54;

// ------------------------------------------------------------------ the field

struct Campo {
    int x, y, limite;
    Cadena texto;
    int cuenta;  // characters typed, always texto.longitud
};

void compruebaLimite(int limite) {
    if (limite > LIMITE_MAXIMO) GUI_error(GUI_traduceUtf8("Cadena muy larga."));
}

int cursorX(const Campo& c) { return c.x + ANCHO_CARACTER * c.cuenta; }

// Full when every cell is used or the value cannot take one more character.
bool lleno(const Campo& c) {
    return c.cuenta >= c.limite || GUI_anadeCaracter(c.texto, ' ').longitud == c.texto.longitud;
}

// Black cells inside two flat outlines, dark grey within mid grey.
void dibujaMarco(const Campo& c, BITMAP* destino) {
    const int x2 = c.x + ANCHO_CARACTER * c.limite;
    const int y2 = c.y + ALTO_CARACTER;
    const int medio = GUI_color(GRIS_MEDIO), oscuro = GUI_color(GRIS_OSCURO);
    const Anillo anillos[2] = {{medio, medio}, {oscuro, oscuro}};
    if (c.limite > 0) PIN_caja(destino, Recuadro{c.x, c.y, x2 - 1, y2 - 1}, GUI_color(NEGRO));
    GUI_bisel(Recuadro{c.x - 2, c.y - 2, x2 + 1, y2 + 1}, anillos, 2, SIN_CORTE, destino);
}

void pintaCursor(const Campo& c, ColorRGB color, BITMAP* destino) {
    const int cx = cursorX(c);
    PIN_caja(destino, Recuadro{cx, c.y + CURSOR_ARRIBA, cx + ANCHO_CURSOR - 1, c.y + CURSOR_ABAJO}, GUI_color(color));
}

// Backspace: clears the last character, and the caret after it when there was one.
void borraUltimo(Campo& c, BITMAP* destino) {
    if (c.cuenta == 0) return;
    const bool habiaCursor = !lleno(c);
    const int cx = cursorX(c) - ANCHO_CARACTER;
    const int ancho = habiaCursor ? 2 * ANCHO_CARACTER : ANCHO_CARACTER;
    PIN_caja(destino, Recuadro{cx, c.y, cx + ancho, c.y + ALTO_CARACTER - 1}, GUI_color(NEGRO));
    c.texto = GUI_borraCaracter(c.texto);
    --c.cuenta;
}

void escribe(Campo& c, int codigo, const Fuente* fuente, BITMAP* destino) {
    if (lleno(c)) return;
    pintaCursor(c, NEGRO, destino);
    c.texto = GUI_anadeCaracter(c.texto, static_cast<char>(codigo));
    GUI_texto(c.x, c.y, GUI_color(BLANCO), fuente, c.texto.texto, destino);
    ++c.cuenta;
}

// The field is typed into on the bitmap it is given, which is shown on the screen
// first and after every change. The prompt's field takes a name, the others take
// numbers: a phone's keyboard is chosen by it.
Cadena editaCampo(int x, int y, int limite, bool pideNombre, const Fuente* fuente, BITMAP* destino) {
    compruebaLimite(limite);
    GUI_presentaDestino(destino);
    // Keys typed before the field opened, where nothing read them, are not its.
    PLAT_vaciaTeclado();
    Campo c{x, y, limite < 0 ? 0 : limite, GUI_cadenaVacia(), 0};
    dibujaMarco(c, destino);
    PLAT_campoDeTexto(true, !pideNombre);
    for (;;) {
        if (!lleno(c)) pintaCursor(c, GRIS_CLARO, destino);
        GUI_presentaDestino(destino);
        const int tecla = GUI_leeTecla();
        if (tecla == TECLA_ENTER) break;
        if (tecla == TECLA_BORRAR) borraUltimo(c, destino);
        else if (tecla >= PRIMER_CARACTER && tecla <= ULTIMO_CARACTER)
            escribe(c, tecla, fuente, destino);
    }
    PLAT_campoDeTexto(false, !pideNombre);
    return c.texto;
}

}  // namespace

// ------------------------------------------------------------------ operations

Cadena GUI_editaCadena(int x, int y, int limite, const Fuente* fuente, BITMAP* destino) {
    return editaCampo(x, y, limite, false, fuente, destino);
}

// When the covered area cannot be kept, the dialog is drawn on the screen instead
// of the destination bitmap (see GUI_guardaArea): the input is taken all the same,
// the destination is left untouched, and the caller's next redraw of the screen
// clears the box.
Cadena GUI_pideCadena(int x, int y, int w, const Fuente* fuente, const char* titulo,
                      const char* texto, BITMAP* destino) {
    const int limite = (w - 2 * MARGEN_CAMPO) / ANCHO_CARACTER;
    compruebaLimite(limite);  // before anything is drawn or kept
    const int ultima = GUI_ajustaTexto(x, y, w, texto, MarcaSalto::ORDINARIA, nullptr, nullptr);
    const int Y2 = ultima + PIE_CON_CAMPO;
    AreaGuardada area = GUI_guardaArea(Recuadro{x, y, x + w, Y2}, destino);
    GUI_ventana(Recuadro{x, y, x + w, Y2}, fuente, titulo, area.dibujo);
    GUI_ajustaTexto(x, y, w, texto, MarcaSalto::ORDINARIA, fuente, area.dibujo);
    PLAT_cajaDeTrabajo(CapaCaja::dialogo, x, y, x + w, Y2);
    Cadena leida = editaCampo(x + MARGEN_CAMPO, ultima + CAMPO_BAJO_TEXTO, limite, true, fuente, area.dibujo);
    PLAT_cierraCaja(CapaCaja::dialogo);
    GUI_restauraArea(area);
    return leida;
}
