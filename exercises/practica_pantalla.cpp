// The practice mode on the screen: the step mode's walk, each step's questions
// asked in a panel before the step is shown (buttons to choose, a field to type
// in), the verdict, the score on the status line and at the end, and the answers
// appended to the results file.
#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "canvas/lienzo.h"
#include "canvas/pantalla.h"
#include "exercises/ejercicios.h"
#include "exercises/pasos.h"
#include "exercises/practica.h"
#include "exercises/resultados.h"
#include "gui/panel.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"

namespace {

constexpr int ALTO_BOTON = 20;
constexpr int HUECO = 8;               // between buttons, and above and below a row of them
constexpr int MARGEN_X = 8;            // the controls' left margin in the panel
constexpr int CIFRAS_NUMERO = 12;      // a typed number's field
constexpr int CIFRAS_CODIGO = 4;
constexpr int ANCHO_MINIMO = 360;      // a question's panel

// One practice on the screen: the view the walk shows the steps in (read only
// here, to show it under a panel) and the screen it is drawn on.
struct Sesion {
    const EstadoVista& vista;
    BITMAP* pantalla;
    Practica practica;
    char previo[LARGO_PRACTICA];  // the last verdict, when right, for the next panel
    const ContextoPractica& contexto;  // who, and where the case came from
    std::string inicio;               // when the practice started, for its results
};

int anchoBoton(const char* etiqueta) { return ANCHO_CARACTER * (GUI_longitud(etiqueta) + 2); }

// The buttons of a choice, left to right from x, on one row.
Recuadro boton(const Pregunta& q, int i, int x, int y) {
    for (int k = 0; k < i; ++k) x += anchoBoton(q.opciones[k].nombre) + HUECO;
    return {x, y, x + anchoBoton(q.opciones[i].nombre), y + ALTO_BOTON};
}

int altoControles(const Pregunta&) { return ALTO_BOTON + 2 * HUECO; }
// The panel's width that holds the question's controls: its buttons in a row, or
// the fields of a point.
int anchoControles(const Pregunta& q) {
    int w = ANCHO_CARACTER * (2 * (4 + CIFRAS_NUMERO) + 2);
    if (q.numOpciones > 0) w = boton(q, q.numOpciones - 1, 0, 0).x2;
    return std::max(ANCHO_MINIMO, w + 2 * MARGEN_X);
}

// The score so far on the status line; with what a click does when one is awaited.
void estado(const Sesion& s, bool clic) {
    const Practica& p = s.practica;
    char t[64];
    std::snprintf(t, sizeof t, clic ? "Aciertos: %d de %d · clic: siguiente"_tr : "Aciertos: %d de %d"_tr,
                  aciertos(p), respondidas(p));
    dibujaLineaEstado(&s.vista.fuente, t, s.pantalla);
}

// The panel of a question, its controls under its text; returns where they start.
struct PanelPregunta {
    Recuadro r;
    int y;
};
PanelPregunta dibujaPregunta(const Sesion& s, const char* titulo, const char* const* parrafos, int n, int extra,
                             int minimo, Recuadro marco, Recuadro contenido) {
    PanelPregunta p;
    p.r = lugarPanelPaso(parrafos, n, extra, minimo, marco, contenido);
    muestraVista(s.vista, s.pantalla);
    p.y = GUI_panel(p.r.x1, p.r.y1, p.r.x2 - p.r.x1, &s.vista.fuente, titulo, parrafos, n, s.pantalla, extra);
    PLAT_cajaDeTrabajo(CapaCaja::panel, p.r.x1, p.r.y1, p.r.x2, p.r.y2);
    return p;
}

// Waits for a press on one of the choice's buttons; the others do nothing.
int eligeBoton(const Sesion& s, const Pregunta& q, int x, int y) {
    for (int i = 0; i < q.numOpciones; ++i) {
        const Recuadro b = boton(q, i, x, y);
        GUI_boton(b.x1, b.y1, b.x2, b.y2, 0, &s.vista.fuente, q.opciones[i].nombre, s.pantalla);
    }
    for (;;) {
        GUI_esperaClicIzquierdo();
        for (int i = 0; i < q.numOpciones; ++i) {
            const Recuadro b = boton(q, i, x, y);
            if (!dentro(b, PLAT_ratonX(), PLAT_ratonY())) continue;
            GUI_pulsaBoton(b.x1, b.y1, b.x2, b.y2, &s.vista.fuente, q.opciones[i].nombre, s.pantalla);
            return i;
        }
    }
}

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
            return leeNumero(campo(s, x, fila, "Valor: "_tr, CIFRAS_NUMERO).texto);
        case TipoPregunta::punto: {
            const Cadena cx = campo(s, x, fila, "x = ", CIFRAS_NUMERO);
            const int x2 = x + ANCHO_CARACTER * (4 + CIFRAS_NUMERO + 2);
            const Cadena cy = campo(s, x2, fila, "y = ", CIFRAS_NUMERO);
            return leePunto(cx.texto, cy.texto);
        }
        default:
            return eligeOpcion(q, eligeBoton(s, q, x, y + HUECO));
    }
}

void titulo(char (&t)[40], int i) { std::snprintf(t, sizeof t, "Pregunta %d"_tr, i + 1); }

// One question: asked, answered, checked; a wrong answer is told with its reason
// until a click.
void hazPregunta(Sesion& s, int i, Recuadro marco, Recuadro contenido) {
    const Pregunta& q = s.practica.preguntas[i];
    char t[40];
    titulo(t, i);
    const char* parrafos[3];
    int n = 0;
    if (s.previo[0]) parrafos[n++] = s.previo;
    parrafos[n++] = q.enunciado;
    estado(s, false);
    const PanelPregunta p = dibujaPregunta(s, t, parrafos, n, altoControles(q), anchoControles(q), marco, contenido);
    const Respuesta r = pideRespuesta(s, q, p.r.x1 + MARGEN_X, p.y);
    const bool bien = responde(s.practica, i, r);
    estado(s, !bien);
    const std::string dada = textoRespuesta(q, r), buena = textoRespuesta(q, q.correcta);
    if (bien) {
        std::snprintf(s.previo, sizeof s.previo, "Correcto: %s."_tr, buena.c_str());
        return;
    }
    s.previo[0] = 0;
    char veredicto[LARGO_PRACTICA];
    std::snprintf(veredicto, sizeof veredicto, "Tu respuesta, %s, no es correcta: es %s."_tr, dada.c_str(),
                  buena.c_str());
    const char* fallo[] = {q.enunciado, veredicto, q.razon, "Clic para seguir."_tr};
    dibujaPregunta(s, t, fallo, 4, 0, ANCHO_MINIMO, marco, contenido);
    GUI_esperaClic();
    GUI_esperaSoltar();
}

void preguntaPaso(void* datos, int paso, Recuadro marco, Recuadro contenido) {
    Sesion& s = *static_cast<Sesion*>(datos);
    for (int i = 0; i < s.practica.n; ++i)
        if (s.practica.preguntas[i].paso == paso && !s.practica.respondida[i]) hazPregunta(s, i, marco, contenido);
    s.previo[0] = 0;
    if (respondidas(s.practica) > 0) estado(s, true);
}

// A text of the catalogue with its "%s" replaced by the value, in order: the
// translation is only text, never a format.
std::string rellena(const char* plantilla, std::initializer_list<std::string> valores) {
    std::string r = plantilla;
    std::size_t desde = 0;
    for (const std::string& v : valores) {
        const std::size_t en = r.find("%s", desde);
        if (en == std::string::npos) break;
        r.replace(en, 2, v);
        desde = en + v.size();
    }
    return r;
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
    std::string texto = g.error ? rellena("No se pudo guardar %s: %s"_tr, {archivo, std::strerror(g.error)})
                                : rellena("Las respuestas se han añadido a %s."_tr, {archivo});
    if (g.otroArchivo)
        texto = rellena("%s es de otro formato."_tr, {ARCHIVO_PRACTICA}) + " " + texto;
    if (g.error || g.otroArchivo) {
        std::fprintf(stderr, "prac5: %s\n", PLAT_utf8(texto.c_str()).c_str());
        std::fflush(stderr);
    }
    // The page offers the file once, when the practice is left.
    if (!g.error) PLAT_ofreceAlFinal(g.archivo.c_str());
    return texto;
}

// The score, who did it and what became of the results file, until a click.
void finPractica(void* datos, Recuadro marco, Recuadro contenido) {
    Sesion& s = *static_cast<Sesion*>(datos);
    const std::string puntos = textoAciertos(s.practica);
    const bool hay = respondidas(s.practica) > 0;
    const std::string archivo = hay ? guardaResultados(s) : "No había nada que preguntar ni que guardar."_tr;
    const std::string alumno = rellena("Alumno: %s"_tr, {nombreEnPantalla(s.contexto.alumno)});
    const char* parrafos[] = {puntos.c_str(), alumno.c_str(), archivo.c_str(), "Clic: el resultado."_tr};
    TextoPaso t{};
    std::snprintf(t.titulo, sizeof t.titulo, "%s", "Fin de la práctica"_tr);
    for (const char* p : parrafos) std::snprintf(t.parrafos[t.n++], LARGO_PARRAFO, "%s", p);
    muestraVista(s.vista, s.pantalla);
    dibujaPanelPaso(t, marco, contenido, &s.vista.fuente, s.pantalla);
    GUI_esperaClic();
}

}  // namespace

void muestraPracticaRecorte(EstadoVista& vista, const Segmento& entrada, const TrazaRecorte& t,
                            const ContextoPractica& contexto, BITMAP* pantalla) {
    Sesion s{vista, pantalla, practicaRecorte(entrada, t), {}, contexto, fechaHoraActual()};
    const Examen e{preguntaPaso, finPractica, &s};
    recorrePasosRecorte(vista, entrada, t, &e, pantalla);
}

void muestraPracticaVision(EstadoVista& vista, const Dibujo& d, const TrazaVision& t,
                           const ContextoPractica& contexto, BITMAP* pantalla) {
    const Limites& l = t.limites;
    Sesion s{vista,    pantalla, practicaVision(t, GEO_matrizVision(l.minX, l.minY, l.maxX, l.maxY, t.ventana, t.modo)),
             {},       contexto, fechaHoraActual()};
    const Examen e{preguntaPaso, finPractica, &s};
    recorrePasosVision(vista, d, t, &e, pantalla);
}
