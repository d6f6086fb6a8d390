// The practice mode on the screen: the step mode's walk, each step's questions
// asked in a panel before the step is shown (buttons to choose, a field to type
// in), what does not read asked again with a hint, a second try after a wrong
// answer, the verdict, the score on the status line, and at the end a review of
// the wrong answers, the score, the results file, and the same case again or
// another.
#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdarg>
#include <optional>
#include <utility>
#include <string>

#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "exercises/ejercicio.h"
#include "exercises/ejercicios.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "exercises/resultados.h"
#include "gui/gui.h"
#include "gui/panel.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"

namespace {

constexpr int ALTO_BOTON = 20;
constexpr int HUECO = 8;               // between buttons, and above and below a row of them
constexpr int MARGEN_X = 8;            // the controls' left margin in the panel
constexpr int CIFRAS_NUMERO = 12;      // a typed number's field
constexpr int CIFRAS_CODIGO = 8;       // room for a fifth bit, to be refused rather than dropped
constexpr int ANCHO_MINIMO = 360;      // a question's panel
constexpr int ANCHOS_PROBADOS = 4;     // narrower panels tried, each a quarter less wide
// The widest a question's panel grows: a 360-px phone shows it whole at a size that
// reads (3/4 of a CSS pixel per pixel, with the page's margins).
constexpr int ANCHO_MAXIMO = 456;
constexpr int MARGEN_FOCO = 4;         // kept clear around a point asked about (its mark is 5 wide)
constexpr double LEJOS_PANTALLA = 1e6;  // screen coordinates are held within +-this

// What the student asks for at the end.
enum class Despues { resultado, repetir, otroCaso };

// One practice on the screen: the view the walk shows the steps in and the screen
// it is drawn on; the panel's place for the pass being asked; what comes after.
struct Sesion {
    const EstadoVista& vista;
    BITMAP* pantalla;
    Practica practica;
    Recuadro lugar;
    const EscenaExamen* escena;
    Despues despues;
    const ContextoPractica& contexto;  // who, and where the case came from
    std::string inicio;               // when the practice started, for its results
};

// ------------------------------------------------------------------ buttons

int anchoBoton(const char* etiqueta) { return ANCHO_CARACTER * (GUI_longitud(etiqueta) + 2); }

// The buttons of a choice, left to right from x, on one row.
Recuadro boton(const Opcion* o, int i, int x, int y) {
    for (int k = 0; k < i; ++k) x += anchoBoton(o[k].nombre) + HUECO;
    return {x, y, x + anchoBoton(o[i].nombre), y + ALTO_BOTON};
}

// Waits for a press on one of the buttons; the others do nothing.
int eligeBoton(const Sesion& s, const Opcion* o, int n, int x, int y) {
    for (int i = 0; i < n; ++i) {
        const Recuadro b = boton(o, i, x, y);
        GUI_boton(b, 0, &s.vista.fuente, o[i].nombre, s.pantalla);
    }
    for (;;) {
        GUI_esperaClicIzquierdo();
        for (int i = 0; i < n; ++i) {
            const Recuadro b = boton(o, i, x, y);
            if (!dentro(b, PLAT_ratonX(), PLAT_ratonY())) continue;
            GUI_pulsaBoton(b, &s.vista.fuente, o[i].nombre, s.pantalla);
            return i;
        }
    }
}

constexpr int ALTO_CONTROLES = ALTO_BOTON + 2 * HUECO;

// The panel's width that holds the question's controls: its buttons in a row, or
// the fields of a point.
int anchoControles(const Pregunta& q) {
    int w = ANCHO_CARACTER * (2 * (4 + CIFRAS_NUMERO) + 2);
    if (q.numOpciones > 0) w = boton(q.opciones, q.numOpciones - 1, 0, 0).x2;
    return std::max(ANCHO_MINIMO, w + 2 * MARGEN_X);
}

// The score so far (the first tries', as the end gives it) on the status line;
// with where a click goes when one is awaited.
void estado(const Sesion& s, bool clic) {
    const Practica& p = s.practica;
    char t[64];
    std::snprintf(t, sizeof t, clic ? "Aciertos: %d de %d · clic en la vista"_tr : "Aciertos: %d de %d"_tr,
                  aciertos(p), respondidas(p));
    dibujaLineaEstado(&s.vista.fuente, t, s.pantalla);
}

// ------------------------------------------------------------------ the panel's place

// A canvas point on the screen, held near it.
double coordenadaEnPantalla(double v, int origen, int desplazamiento) {
    if (std::isnan(v)) return 0;
    return std::fmax(-LEJOS_PANTALLA, std::fmin(LEJOS_PANTALLA, origen + v - desplazamiento));
}

// What a pass asks about, on the screen: the questions' segments and points.
struct Focos {
    const Sesion& s;
    int paso;
};

bool tapaPunto(Recuadro r, double x, double y) {
    return x >= r.x1 - MARGEN_FOCO && x <= r.x2 + MARGEN_FOCO && y >= r.y1 - MARGEN_FOCO && y <= r.y2 + MARGEN_FOCO;
}
// Whether the segment crosses the place (the clipper says whether any of it is in).
bool tapaLinea(Recuadro r, double x1, double y1, double x2, double y2) {
    float a = static_cast<float>(x1), b = static_cast<float>(y1), c = static_cast<float>(x2),
          d = static_cast<float>(y2);
    const Ventana v{static_cast<float>(r.x1 - MARGEN_FOCO), static_cast<float>(r.y1 - MARGEN_FOCO),
                    static_cast<float>(r.x2 + MARGEN_FOCO), static_cast<float>(r.y2 + MARGEN_FOCO)};
    return GEO_recortaSegmento(a, b, c, d, v) != 0;
}

int tapados(Recuadro r, const void* datos) {
    const Focos& f = *static_cast<const Focos*>(datos);
    const Recuadro v = areaVista();
    int n = 0;
    std::optional<std::pair<double, double>> codigo;  // the end whose code came before
    for (int i = 0; i < f.s.practica.n; ++i) {
        const Pregunta& q = f.s.practica.preguntas[i];
        if (q.paso != f.paso) continue;
        const int vx = f.s.vista.x, vy = f.s.vista.y;
        const double x1 = coordenadaEnPantalla(q.foco.x1, v.x1, vx), y1 = coordenadaEnPantalla(q.foco.y1, v.y1, vy);
        const double x2 = coordenadaEnPantalla(q.foco.x2, v.x1, vx), y2 = coordenadaEnPantalla(q.foco.y2, v.y1, vy);
        if (q.focoLinea) n += tapaLinea(r, x1, y1, x2, y2);
        else n += tapaPunto(r, x1, y1) + tapaPunto(r, x2, y2);
        // The codes of the two ends are asked with the segment between them in sight.
        if (q.tipo == TipoPregunta::codigo && codigo) {
            n += tapaLinea(r, codigo->first, codigo->second, x1, y1);
        }
        if (q.tipo == TipoPregunta::codigo) codigo = std::make_pair(x1, y1);
    }
    return n;
}

// The texts a question's panel may hold, the longest of each kind, for its height:
// the longest answer a verdict repeats is a point of two full fields.
std::string respuestaLarga() {
    const std::string cifras(CIFRAS_NUMERO, '0');
    return "(" + cifras + ", " + cifras + ")";
}

int altoPregunta(const Pregunta& q, int w) {
    char reintento[LARGO_PRACTICA], mal[LARGO_PRACTICA];
    std::snprintf(reintento, sizeof reintento, "Tu respuesta, %s, no es correcta. Prueba otra vez."_tr,
                  respuestaLarga().c_str());
    std::snprintf(mal, sizeof mal, "Tu respuesta, %s, no es correcta: es %s."_tr, respuestaLarga().c_str(),
                  textoRespuesta(q, q.correcta).c_str());
    const Respuesta sinLeer{0, 0, 0, {}, {}, Lectura::fueraDeRango};
    const char* pedir[] = {q.convencion, reintento, q.enunciado};
    const char* veredicto[] = {q.enunciado, mal, q.razon};
    int h = std::max(GUI_altoPanel(w, pedir, 3, ALTO_CONTROLES), GUI_altoPanel(w, veredicto, 3, ALTO_CONTROLES));
    const char* pista[] = {q.convencion, pistaRespuesta(sinLeer), q.enunciado};
    h = std::max(h, GUI_altoPanel(w, pista, 3, ALTO_CONTROLES));
    for (int i = 0; i < q.numOpciones; ++i) {
        const std::string bien = textoCorrecto(q, eligeOpcion(q, i));
        const char* correcto[] = {q.enunciado, bien.c_str(), q.razon};
        h = std::max(h, GUI_altoPanel(w, correcto, 3, ALTO_CONTROLES));
    }
    return h;
}

// The place of a panel w wide and as high as the tallest question of the pass; n
// gets how many of the pass's asked points and segments it covers.
Recuadro lugarDeAncho(const Sesion& s, int paso, const EscenaExamen& e, const Focos& f, int w, int& n) {
    int h = 0;
    for (int i = 0; i < s.practica.n; ++i)
        if (s.practica.preguntas[i].paso == paso) h = std::max(h, altoPregunta(s.practica.preguntas[i], w));
    const Recuadro r = lugarPanelLibre(areaVista(), w, h, e.ventana, e.contenido, tapados, &f);
    n = tapados(r, &f);
    return r;
}

// One place for all the questions of a pass, as high as the tallest of their
// panels: the widest that covers none of what the pass asks about (or the fewest),
// then as the steps' panels go. Widths a phone shows whole come first; a wider
// panel only where none of those leaves the asked points in sight.
Recuadro lugarPasada(const Sesion& s, int paso, const EscenaExamen& e) {
    const Recuadro v = areaVista();
    int minimo = ANCHO_MINIMO;
    for (int i = 0; i < s.practica.n; ++i)
        if (s.practica.preguntas[i].paso == paso) minimo = std::max(minimo, anchoControles(s.practica.preguntas[i]));
    const int ancho = std::max(minimo, std::min(::ancho(v) - 2 * HUECO, 2 * minimo));
    const int anchos[] = {std::min(ancho, std::max(minimo, ANCHO_MAXIMO)), ancho};
    const Focos f{s, paso};
    Recuadro mejor{};
    int menos = -1;
    for (const int ancho0 : anchos) {
        for (int k = 0; k < ANCHOS_PROBADOS; ++k) {
            int n = 0;
            const Recuadro r = lugarDeAncho(s, paso, e, f, std::max(minimo, ancho0 - k * ancho0 / ANCHOS_PROBADOS), n);
            if (menos < 0 || n < menos) mejor = r, menos = n;
            if (n == 0) return mejor;
        }
    }
    return mejor;
}

// The panel at the pass's place over the view; returns where its controls start.
int dibujaPregunta(const Sesion& s, const char* titulo, const char* const* parrafos, int n) {
    muestraVista(s.vista, s.pantalla);
    const int y = GUI_panel(s.lugar.x1, s.lugar.y1, s.lugar.x2 - s.lugar.x1, &s.vista.fuente, titulo, parrafos, n,
                            s.pantalla, ALTO_CONTROLES);
    PLAT_cajaDeTrabajo(CapaCaja::panel, s.lugar.x1, s.lugar.y1, s.lugar.x2, s.lugar.y2);
    return y;
}

// ------------------------------------------------------------------ one question

// A field after its label, typed into until Enter.
Cadena campo(const Sesion& s, int x, int y, const char* etiqueta, int cifras) {
    GUI_texto(x, y, GUI_color(NEGRO), &s.vista.fuente, etiqueta, s.pantalla);
    return GUI_editaCadena(x + ANCHO_CARACTER * GUI_longitud(etiqueta), y, cifras, &s.vista.fuente, s.pantalla);
}

Respuesta pideRespuesta(const Sesion& s, const Pregunta& q, int x, int y) {
    const int fila = y + HUECO + 2;
    PLAT_vaciaTeclado();  // what was typed before the question is no answer to it
    switch (q.tipo) {
        case TipoPregunta::codigo:
            return leeCodigo(campo(s, x, fila, "Bits: "_tr, CIFRAS_CODIGO).texto);
        case TipoPregunta::factor:
        case TipoPregunta::razon:
        case TipoPregunta::cuenta:
            return leeNumero(campo(s, x, fila, "Valor: "_tr, CIFRAS_NUMERO).texto);
        case TipoPregunta::punto: {
            const Cadena cx = campo(s, x, fila, "x = ", CIFRAS_NUMERO);
            const int x2 = x + ANCHO_CARACTER * (4 + CIFRAS_NUMERO + 2);
            const Cadena cy = campo(s, x2, fila, "y = ", CIFRAS_NUMERO);
            return leePunto(cx.texto, cy.texto);
        }
        default:
            return eligeOpcion(q, eligeBoton(s, q.opciones, q.numOpciones, x, y + HUECO));
    }
}

void titulo(char (&t)[40], const Practica& p, int i) {
    std::snprintf(t, sizeof t, "Pregunta %d de %d"_tr, i + 1, p.n);
}

// Asks until an answer reads: the convention at the first try, then what the last
// text lacked, or that the first try was wrong.
Respuesta pideHastaQueLea(Sesion& s, int i, const char* aviso) {
    const Pregunta& q = s.practica.preguntas[i];
    char t[40];
    titulo(t, s.practica, i);
    for (;;) {
        const char* parrafos[3];
        int n = 0;
        if (q.convencion[0] && intentosDe(s.practica, i) == 0) parrafos[n++] = q.convencion;
        if (aviso) parrafos[n++] = aviso;
        parrafos[n++] = q.enunciado;
        estado(s, false);
        const int y = dibujaPregunta(s, t, parrafos, n);
        const Respuesta r = pideRespuesta(s, q, s.lugar.x1 + MARGEN_X, y);
        aviso = pistaRespuesta(r);
        if (!aviso) return r;
    }
}

const Opcion SEGUIR[] = {{"Seguir"_437, 0}, {"¿Por qué?"_437, 1}};

// The verdict with the step before drawn whole, until "Seguir"; a right answer's
// reason on request.
void veredicto(Sesion& s, int i, const std::string& texto, bool conRazon) {
    const Pregunta& q = s.practica.preguntas[i];
    const Opcion botones[] = {{GUI_traduce(SEGUIR[0].nombre), 0}, {GUI_traduce(SEGUIR[1].nombre), 1}};
    char t[40];
    titulo(t, s.practica, i);
    s.escena->dibuja(s.escena->escena, false);
    estado(s, false);
    for (;;) {
        const char* parrafos[] = {q.enunciado, texto.c_str(), q.razon};
        const int y = dibujaPregunta(s, t, parrafos, conRazon ? 3 : 2);
        if (eligeBoton(s, botones, conRazon ? 1 : 2, s.lugar.x1 + MARGEN_X, y + HUECO) == 0) break;
        conRazon = true;
    }
    s.escena->dibuja(s.escena->escena, true);
}

// One question: asked, answered, checked; after a wrong answer a second try, and
// after the last try the verdict.
void hazPregunta(Sesion& s, int i) {
    const Pregunta& q = s.practica.preguntas[i];
    Respuesta r = pideHastaQueLea(s, i, nullptr);
    if (!responde(s.practica, i, r)) {
        char otra[LARGO_PRACTICA];
        std::snprintf(otra, sizeof otra, "Tu respuesta, %s, no es correcta. Prueba otra vez."_tr,
                      textoRespuesta(q, r).c_str());
        r = pideHastaQueLea(s, i, otra);
        if (!responde(s.practica, i, r)) {
            char mal[LARGO_PRACTICA];
            std::snprintf(mal, sizeof mal, "Tu respuesta, %s, no es correcta: es %s."_tr,
                          textoRespuesta(q, r).c_str(), textoRespuesta(q, q.correcta).c_str());
            veredicto(s, i, mal, true);
            return;
        }
    }
    veredicto(s, i, textoCorrecto(q, r), false);
}

void preguntaPaso(void* datos, int paso, const EscenaExamen& e) {
    Sesion& s = *static_cast<Sesion*>(datos);
    s.escena = &e;
    s.lugar = lugarPasada(s, paso, e);
    for (int i = 0; i < s.practica.n; ++i)
        if (s.practica.preguntas[i].paso == paso && !s.practica.respondida[i]) hazPregunta(s, i);
    s.escena = nullptr;
    if (respondidas(s.practica) > 0) estado(s, true);
}

// A text of the catalogue, formatted (the catalogue keeps only translations with
// their original's conversions), of any length.
std::string rellena(const char* formato, ...) {
    std::va_list a;
    va_start(a, formato);
    std::string t = PLAT_formatea(formato, a);
    va_end(a);
    return t;
}

// The student's name in the font's characters ('?' for one it lacks).
std::string nombreEnPantalla(const char* utf8) {
    std::string r;
    for (std::size_t i = 0; utf8[i];) {
        const int c = cp437::desdeUnicode(cp437::decodificaUtf8(utf8, i));
        r += static_cast<char>(c >= 32 ? c : '?');
    }
    return r;
}

// What became of the results file, for the end panel (CP437); said on standard
// error as well when it is not what the student expects.
std::string guardaResultados(const Sesion& s) {
    const GuardadoPractica g = guardaPractica(s.practica, s.contexto, ARCHIVO_PRACTICA, s.inicio.c_str());
    const std::string archivo = nombreEnPantalla(g.archivo.c_str());
    std::string texto = g.error ? rellena("No se pudo guardar %s: %s"_tr, archivo.c_str(), std::strerror(g.error))
                                : rellena("Las respuestas se han añadido a %s."_tr, archivo.c_str());
    if (g.otroArchivo)
        texto = rellena("%s es de otro formato."_tr, ARCHIVO_PRACTICA) + " " + texto;
    if (g.error || g.otroArchivo) {
        std::fprintf(stderr, "prac5: %s\n", PLAT_utf8(texto.c_str()).c_str());
        std::fflush(stderr);
    }
    // The page offers the file once, when the practice is left.
    if (!g.error) PLAT_ofreceAlFinal(g.archivo.c_str());
    return texto;
}

// ------------------------------------------------------------------ the end

// A panel of the end, at the view's free place, with buttons under its text.
int panelFinal(const Sesion& s, const char* titulo, const char* const* parrafos, int n, Recuadro marco,
               Recuadro contenido, const Opcion* botones, int numBotones) {
    const int minimo = std::max(ANCHO_MINIMO, boton(botones, numBotones - 1, 0, 0).x2 + 2 * MARGEN_X);
    const Recuadro r = lugarPanelPaso(parrafos, n, ALTO_CONTROLES, minimo, marco, contenido);
    muestraVista(s.vista, s.pantalla);
    const int y = GUI_panel(r.x1, r.y1, r.x2 - r.x1, &s.vista.fuente, titulo, parrafos, n, s.pantalla, ALTO_CONTROLES);
    PLAT_cajaDeTrabajo(CapaCaja::panel, r.x1, r.y1, r.x2, r.y2);
    return eligeBoton(s, botones, numBotones, r.x1 + MARGEN_X, y + HUECO);
}

// Each wrong answer again, one panel each: what was answered, the right answer
// and why.
void repaso(const Sesion& s, Recuadro marco, Recuadro contenido) {
    int total = 0, k = 0;
    for (int i = 0; i < s.practica.n; ++i) total += fallada(s.practica, i);
    const Opcion seguir[] = {{GUI_traduce(SEGUIR[0].nombre), 0}};
    for (int i = 0; i < s.practica.n; ++i) {
        if (!fallada(s.practica, i)) continue;
        const Practica& p = s.practica;
        const Pregunta& q = p.preguntas[i];
        std::string dadas;
        for (int j = 0; j < p.numIntentos; ++j) {
            if (p.intentos[j].pregunta != i) continue;
            dadas += (dadas.empty() ? "" : "; ") + textoRespuesta(q, p.intentos[j].dada);
        }
        char respuestas[LARGO_PRACTICA], t[40];
        std::snprintf(respuestas, sizeof respuestas, "Pregunta %d. Respondiste: %s. La respuesta es %s."_tr, i + 1,
                      dadas.c_str(), textoRespuesta(q, q.correcta).c_str());
        std::snprintf(t, sizeof t, "Repaso %d de %d"_tr, ++k, total);
        const char* parrafos[] = {q.enunciado, respuestas, q.razon};
        panelFinal(s, t, parrafos, 3, marco, contenido, seguir, 1);
    }
}

// The review, then the score and what became of the results file, and the choice
// of the same case again or another.
void finPractica(void* datos, Recuadro marco, Recuadro contenido) {
    Sesion& s = *static_cast<Sesion*>(datos);
    const std::string puntos = textoAciertos(s.practica);
    const bool hay = respondidas(s.practica) > 0;
    const std::string archivo = hay ? guardaResultados(s) : "No había nada que preguntar ni que guardar."_tr;
    const std::string alumno = rellena("Alumno: %s"_tr, nombreEnPantalla(s.contexto.alumno).c_str());
    estado(s, false);  // the clicks now go to the panels' buttons
    repaso(s, marco, contenido);
    const Opcion fin[] = {{"Repetir este caso"_tr, static_cast<int>(Despues::repetir)},
                          {"Otro caso"_tr, static_cast<int>(Despues::otroCaso)},
                          {"Ver el resultado"_tr, static_cast<int>(Despues::resultado)}};
    const char* parrafos[] = {puntos.c_str(), alumno.c_str(), archivo.c_str()};
    s.despues = static_cast<Despues>(fin[panelFinal(s, "Fin de la práctica"_tr, parrafos, 3, marco, contenido, fin, 3)].valor);
}

}  // namespace

bool muestraPractica(EstadoVista& vista, const Ejercicio& ejercicio, const void* caso,
                     const ContextoPractica& contexto, BITMAP* pantalla) {
    for (;;) {
        Sesion s{vista, pantalla, ejercicio.practica(caso), {}, nullptr, Despues::resultado, contexto,
                 fechaHoraActual()};
        const Examen e{preguntaPaso, finPractica, &s};
        recorrePasos(vista, ejercicio, caso, &e, pantalla);
        if (s.despues != Despues::repetir) return s.despues == Despues::otroCaso;
    }
}
