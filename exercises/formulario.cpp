// The coordinate entry form.
//
// The fixed part (frame, group frame, captions, row labels) is drawn once per
// opening; every cycle of the click loop repaints the live part (buttons, value
// boxes and values), which also wipes whatever a text field or message drew.
#include "exercises/formulario.h"

#include <allegro.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "canvas/pantalla.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"
#include "gui/gui.h"
#include "gui/traduce.h"

namespace {

// Geometry relative to the centre (cx, cy) and to a row's top edge T.
constexpr int VENTANA_X = -160, VENTANA_Y = -120, VENTANA_W = 319, VENTANA_H = 239;
constexpr int GRUPO_X1 = -152, GRUPO_Y1 = -91, GRUPO_X2 = 151;
constexpr int DIVISOR_Y = -9;
constexpr int ETIQUETA_X = -144;
constexpr int ALTO_BOTON = 20, ALTO_CAJA = 19;
struct Columna {
    int botonX1, botonX2, cajaX1, cajaX2, textoX, campoX;
    const char* nombre;
};
const Columna COLUMNAS[2] = {
    {-64, -44, -39, 36, -38, -37, "X"},
    {44, 64, 69, 144, 70, 71, "Y"},
};
constexpr int LIMITE_CAMPO = 9;
constexpr int CARACTERES_VALOR = 9;
constexpr int TAMANO_TEXTO_VALOR = 80;
constexpr int ANCHO_AVISO = 200;  // the box for corners that are not opposite

// Where the form is drawn, and in what font.
struct Superficie {
    const Fuente* fuente;
    BITMAP* pantalla;
};

int cx() { return SCREEN_W / 2; }
int cy() { return SCREEN_H / 2; }

void dibujaParteFija(const Superficie& s, const DisenoFormulario& d) {
    const int x = cx(), y = cy(), gris = GUI_color(GRIS_MEDIO), negro = GUI_color(NEGRO);
    GUI_ventana(Recuadro{x + VENTANA_X, y + VENTANA_Y, x + VENTANA_X + VENTANA_W, y + VENTANA_Y + VENTANA_H}, s.fuente,
                d.titulo, s.pantalla);
    PIN_marco(s.pantalla, Recuadro{x + GRUPO_X1, y + GRUPO_Y1, x + GRUPO_X2, y + d.marcoY2}, gris);
    if (d.divisor) PIN_fila(s.pantalla, x + GRUPO_X1, y + DIVISOR_Y, x + GRUPO_X2, gris);
    for (int i = 0; i < d.numRotulos; ++i)
        GUI_texto(x + d.rotulos[i].x, y + d.rotulos[i].y, negro, s.fuente, d.rotulos[i].texto,
                  s.pantalla);
    for (int i = 0; i < d.numFilas; ++i)
        GUI_texto(x + ETIQUETA_X, y + d.filas[i].arriba + 2, negro, s.fuente,
                  d.filas[i].etiqueta, s.pantalla);
    if (d.porQueInactiva) dibujaLineaEstado(s.fuente, d.porQueInactiva, s.pantalla);
}

float& valorDe(ValoresFormulario& v, int fila, int columna) {
    return columna == 0 ? v.x[fila] : v.y[fila];
}
float valorDe(const ValoresFormulario& v, int fila, int columna) {
    return columna == 0 ? v.x[fila] : v.y[fila];
}

// A form button on the screen: its corners and its label.
struct BotonPantalla {
    Recuadro r;
    const char* etiqueta;
};

BotonPantalla botonCampo(const FilaFormulario& f, int columna) {
    const Columna& c = COLUMNAS[columna];
    const int T = cy() + f.arriba;
    return {{cx() + c.botonX1, T, cx() + c.botonX2, T + ALTO_BOTON}, c.nombre};
}

BotonPantalla botonAccion(const BotonAccion& b) {
    return {{cx() + b.x1, cy() + b.y1, cx() + b.x2, cy() + b.y2}, b.etiqueta};
}

void dibuja(const Superficie& s, const BotonPantalla& b) {
    GUI_boton(b.r, 0, s.fuente, b.etiqueta, s.pantalla);
}

// The press answered: the button pressed until the release.
void pulsa(const Superficie& s, const BotonPantalla& b) {
    GUI_pulsaBoton(b.r, s.fuente, b.etiqueta, s.pantalla);
}

void dibujaParteViva(const Superficie& s, const DisenoFormulario& d, const ValoresFormulario& v) {
    const int x = cx(), y = cy();
    for (int i = 0; i < d.numFilas; ++i)
        for (int c = 0; c < 2; ++c) dibuja(s, botonCampo(d.filas[i], c));
    for (int i = 0; i < d.numAcciones; ++i) {
        const BotonPantalla b = botonAccion(d.acciones[i]);
        dibuja(s, b);
        if (i == d.inactiva) GUI_desactivaBoton(b.r, s.pantalla);
    }
    for (int i = 0; i < d.numFilas; ++i)
        for (const Columna& c : COLUMNAS) {
            const int T = y + d.filas[i].arriba;
            PIN_caja(s.pantalla, Recuadro{x + c.cajaX1, T, x + c.cajaX2, T + ALTO_CAJA}, GUI_color(GRIS_CARA));
        }
    for (int i = 0; i < d.numFilas; ++i)
        for (const Columna& c : COLUMNAS) {
            const int T = y + d.filas[i].arriba;
            PIN_marco(s.pantalla, Recuadro{x + c.cajaX1, T, x + c.cajaX2, T + ALTO_CAJA}, GUI_color(NEGRO));
        }
    char texto[TAMANO_TEXTO_VALOR];
    for (int i = 0; i < d.numFilas; ++i)
        for (int c = 0; c < 2; ++c) {
            textoValor(valorDe(v, i, c), texto, sizeof texto);
            GUI_textoN(x + COLUMNAS[c].textoX, y + d.filas[i].arriba + 2, GUI_color(NEGRO),
                       s.fuente, texto, CARACTERES_VALOR, s.pantalla);
        }
}

// Opens the text field over a value until the value is acceptable: a window corner
// must differ from its partner, exactly, as 32-bit floats.
void editaCampo(const Superficie& s, const DisenoFormulario& d, int fila, int columna, ValoresFormulario& v) {
    const FilaFormulario& f = d.filas[fila];
    pulsa(s, botonCampo(f, columna));
    const int T = cy() + f.arriba;
    float& valor = valorDe(v, fila, columna);
    for (;;) {
        Cadena c = GUI_editaCadena(cx() + COLUMNAS[columna].campoX, T + 2, LIMITE_CAMPO,
                                   s.fuente, s.pantalla);
        valor = valorDeTexto(c.texto);
        if (f.pareja == SIN_PAREJA || valor != valorDe(v, f.pareja, columna)) return;
        GUI_mensajeCentrado(ANCHO_AVISO, s.fuente, "Datos Incorrectos"_tr,
                            "Las esquinas deben ser opuestas."_tr, s.pantalla);
    }
}

bool enBanda(int v, int desde, int hasta) { return v >= desde && v <= hasta; }

// Rows first, in order, then the action buttons; the first band that holds the
// click decides. Returns the action index, or -1 when no action was chosen.
int atiendeClic(const Superficie& s, const DisenoFormulario& d, int mx, int my, ValoresFormulario& v) {
    const int x = cx(), y = cy();
    for (int i = 0; i < d.numFilas; ++i) {
        const int T = y + d.filas[i].arriba;
        if (!enBanda(my, T, T + ALTO_BOTON)) continue;
        for (int c = 0; c < 2; ++c)
            if (enBanda(mx, x + COLUMNAS[c].botonX1, x + COLUMNAS[c].botonX2)) {
                editaCampo(s, d, i, c, v);
                return -1;
            }
        return -1;
    }
    for (int i = 0; i < d.numAcciones; ++i) {
        const BotonAccion& b = d.acciones[i];
        if (i == d.inactiva) continue;
        if (enBanda(mx, x + b.x1, x + b.x2) && enBanda(my, y + b.y1, y + b.y2)) {
            pulsa(s, botonAccion(b));
            return i;
        }
    }
    return -1;
}

// ------------------------------------------------------------------ the value shown
// A box holds nine characters, and what it shows must read back as the number it
// holds: "%3.5f" of the value read back is the value's own, and where "%3.5f"
// cut to nine cells cannot say that, a text that reads back as the same float.

constexpr int MAX_DECIMALES = CARACTERES_VALOR - 1;
constexpr int TAMANO_CANDIDATO = 64;  // "%.8f" of the largest float: 48 characters

bool seLeeComo(const char* t, float v) { return valorDeTexto(t) == v; }

// Whether "%3.5f" cut to nine cells reads back as a value whose "%3.5f" is v's:
// the cut took decimals only, and a value that is not zero does not read back
// as zero.
bool muestraLoMismo(const char* cortado, float v) {
    const float leido = valorDeTexto(cortado);
    if (leido == 0 && v != 0) return false;
    char a[TAMANO_TEXTO_VALOR], b[TAMANO_TEXTO_VALOR];
    std::snprintf(a, sizeof a, "%3.5f", static_cast<double>(leido));
    std::snprintf(b, sizeof b, "%3.5f", static_cast<double>(v));
    return std::strcmp(a, b) == 0;
}

// The exponent form, shortened as a hand writes it: "1e-38", "-3.4e38".
void exponenteCorto(char* t, int decimales, double x) {
    char largo[TAMANO_CANDIDATO];
    std::snprintf(largo, sizeof largo, "%.*e", decimales, x);
    char* e = std::strchr(largo, 'e');
    const char* cifras = e + 1;
    const bool negativo = *cifras == '-';
    if (*cifras == '+' || *cifras == '-') ++cifras;
    while (*cifras == '0' && cifras[1] != 0) ++cifras;
    *e = 0;
    const std::string corto = std::string(largo) + (negativo ? "e-" : "e") + cifras;
    std::snprintf(t, TAMANO_CANDIDATO, "%s", corto.c_str());
}

// How far the text reads back from the value (infinite when it reads back as an
// infinity).
double distancia(const char* t, float v) {
    const float leido = valorDeTexto(t);
    if (std::isinf(leido)) return INFINITY;
    return std::fabs(static_cast<double>(leido) - static_cast<double>(v));
}

// The shortest text of at most nine characters, fixed or in exponent form, that
// reads back as v; where none does (a float may need nine significant digits, and
// a sign, a point or an exponent besides), the one that reads back nearest.
void textoMasCorto(float v, char* destino, std::size_t tamano) {
    const double x = static_cast<double>(v);
    char mejor[TAMANO_CANDIDATO] = "";
    bool exacto = false;
    double lejos = INFINITY;
    for (int forma = 0; forma < 2; ++forma)
        for (int d = 0; d <= MAX_DECIMALES; ++d) {
            char t[TAMANO_CANDIDATO];
            if (forma == 0) std::snprintf(t, sizeof t, "%.*f", d, x);
            else exponenteCorto(t, d, x);
            const std::size_t n = std::strlen(t);
            if (n > static_cast<std::size_t>(CARACTERES_VALOR)) continue;
            const bool es = seLeeComo(t, v);
            const double dist = distancia(t, v);
            const bool mas = exacto ? es && n < std::strlen(mejor)
                                    : es || dist < lejos || (dist == lejos && n < std::strlen(mejor));
            if (!mas) continue;
            std::snprintf(mejor, sizeof mejor, "%s", t);
            exacto = es;
            lejos = dist;
        }
    std::snprintf(destino, tamano, "%s", mejor);
}

}  // namespace

void textoValor(float v, char* destino, int tamano) {
    const auto n = static_cast<std::size_t>(tamano);
    if (v == 0 && std::signbit(v)) {
        std::snprintf(destino, n, "0");  // zero has no sign
        return;
    }
    char formato[TAMANO_TEXTO_VALOR];
    std::snprintf(formato, sizeof formato, "%3.5f", static_cast<double>(v));
    formato[CARACTERES_VALOR] = 0;
    // Infinities keep their "inf": no number typed reads back as one but a too
    // large one.
    if (!std::isfinite(v) || muestraLoMismo(formato, v)) std::snprintf(destino, n, "%s", formato);
    else textoMasCorto(v, destino, n);
}

Rotulo rotuloCentrado(const char* texto, int y) {
    return {texto, GUI_inicioCentrado(0, GUI_longitud(texto)), y};
}

ValoresFormulario valoresDe(const Ventana& v, const Segmento& s) {
    return {{v.xMin, v.xMax, s.x1, s.x2}, {v.yMin, v.yMax, s.y1, s.y2}};
}
Ventana ventanaDe(const ValoresFormulario& f) { return {f.x[0], f.y[0], f.x[1], f.y[1]}; }
Segmento segmentoDe(const ValoresFormulario& f) { return {f.x[2], f.y[2], f.x[3], f.y[3]}; }
bool mismosValores(const ValoresFormulario& a, const ValoresFormulario& b) {
    for (int i = 0; i < MAX_FILAS; ++i)
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i]) return false;
    return true;
}

void anunciaCaso(const CasoFormulario& c, const ValoresFormulario& v) {
    if (!c.anuncia) return;
    EjercicioHoja e{};
    e.ejercicio = c.ejercicio;
    e.ventana = ventanaDe(v);
    e.segmento = segmentoDe(v);
    e.dibujo = c.dibujo;
    e.modo = c.modo;
    e.algoritmo = c.algoritmo;
    PLAT_anunciaCaso(lineaDeHoja(e).c_str());
}

RespuestaFormulario abreFormulario(const DisenoFormulario& d, ValoresFormulario valores, const Fuente* fuente,
                                   BITMAP* pantalla) {
    const Superficie s{fuente, pantalla};
    dibujaParteFija(s, d);
    PLAT_cajaDeTrabajo(CapaCaja::formulario, cx() + VENTANA_X, cy() + VENTANA_Y, cx() + VENTANA_X + VENTANA_W,
                       cy() + VENTANA_Y + VENTANA_H);
    for (;;) {
        dibujaParteViva(s, d, valores);
        anunciaCaso(d.caso, valores);
        GUI_esperaClic();
        const int accion = atiendeClic(s, d, PLAT_ratonX(), PLAT_ratonY(), valores);
        if (accion >= 0) PLAT_cierraCaja(CapaCaja::formulario);
        if (accion >= 0) return {accion, valores};
    }
}
