// The practice mode's questions, their right answers and reasons, the score and
// the results file. The right answers are read from the traces the clipper and the
// mapping leave, and the numbers of the reasons written as the step panel writes
// them.
#include "exercises/practica.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "exercises/formulario.h"
#include "exercises/pasos.h"
#include "exercises/resultados.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

constexpr double TOLERANCIA_PUNTO = 0.5;
constexpr double TOLERANCIA_FACTOR = 0.005;

enum Decision { ACEPTAR, RECHAZAR, RECORTAR };
const Opcion DECISIONES[] = {{"Aceptar"_437, ACEPTAR}, {"Rechazar"_437, RECHAZAR}, {"Recortar"_437, RECORTAR}};
const Opcion EXTREMOS[] = {{"E1", 1}, {"E2", 2}};
const Opcion BORDES[] = {{"izquierda"_437, IZQUIERDA}, {"derecha"_437, DERECHA}, {"arriba"_437, ARRIBA},
                         {"abajo"_437, ABAJO}};
enum Eleccion { SX, SY, CADA_EJE };
const Opcion ELECCIONES[] = {{"sx en los dos"_437, SX}, {"sy en los dos"_437, SY}, {"cada eje el suyo"_437, CADA_EJE}};

void escribe(char* destino, std::size_t n, const char* formato, ...) {
    std::va_list a;
    va_start(a, formato);
    std::vsnprintf(destino, n, formato, a);
    va_end(a);
}
template <std::size_t N>
void escribe(char (&destino)[N], const char* formato, ...) {
    std::va_list a;
    va_start(a, formato);
    std::vsnprintf(destino, N, formato, a);
    va_end(a);
}

ValorPaso c(double v) { return valorPaso(v, true); }

// The choices' codes in the results file, by their values above.
const char* const CODIGOS_DECISION[] = {"aceptar", "rechazar", "recortar"};
const char* const CODIGOS_ELECCION[] = {"sx", "sy", "cada_eje"};
const struct {
    int bit;
    const char* codigo;
} CODIGOS_BORDE[] = {{IZQUIERDA, "izquierda"}, {DERECHA, "derecha"}, {ARRIBA, "arriba"}, {ABAJO, "abajo"}};

Pregunta& nueva(Practica& p, TipoPregunta tipo, int paso) {
    Pregunta& q = p.preguntas[p.n++];
    q = Pregunta{};
    q.tipo = tipo;
    q.paso = paso;
    q.otraCorrecta = -1;
    return q;
}

template <std::size_t N>
void ponOpciones(Pregunta& q, const Opcion (&o)[N]) {
    // The buttons' labels in the program's language, as the rest of the question.
    for (std::size_t i = 0; i < N; ++i) q.opciones[i] = {GUI_traduce(o[i].nombre), o[i].valor};
    q.numOpciones = static_cast<int>(N);
}

// The panel's paragraph of a step that starts with the given text ("" if none).
std::string parrafoQueEmpieza(const TextoPaso& t, const char* inicio) {
    for (int i = 0; i < t.n; ++i)
        if (std::strncmp(t.parrafos[i], inicio, std::strlen(inicio)) == 0) return t.parrafos[i];
    return "";
}

// ------------------------------------------------------------------ clipping

// How the end's coordinates stand against the window, read from its code's bits.
void razonCodigo(char* r, std::size_t n, const char* nombre, double x, double y, int codigo, const Ventana& v) {
    char px[80], py[80];
    if (codigo & IZQUIERDA) escribe(px, "x = %s < xMin = %s (izquierda)"_tr, c(x).t, c(v.xMin).t);
    else if (codigo & DERECHA) escribe(px, "x = %s > xMax = %s (derecha)"_tr, c(x).t, c(v.xMax).t);
    else escribe(px, "xMin = %s ≤ x = %s ≤ xMax = %s"_tr, c(v.xMin).t, c(x).t, c(v.xMax).t);
    if (codigo & ARRIBA) escribe(py, "y = %s < yMin = %s (arriba)"_tr, c(y).t, c(v.yMin).t);
    else if (codigo & ABAJO) escribe(py, "y = %s > yMax = %s (abajo)"_tr, c(y).t, c(v.yMax).t);
    else escribe(py, "yMin = %s ≤ y = %s ≤ yMax = %s"_tr, c(v.yMin).t, c(y).t, c(v.yMax).t);
    escribe(r, n, "%s = %s: %s e %s"_tr, nombre, codigoBinario(codigo).t, px, py);
}

void preguntaCodigo(Practica& p, const char* nombre, double x, double y, int codigo, const Ventana& v) {
    Pregunta& q = nueva(p, TipoPregunta::codigo, 0);
    escribe(q.enunciado, "¿Código de %s = (%s, %s)? Escribe sus cuatro bits (8 4 2 1) e Intro."_tr, nombre,
            c(x).t, c(y).t);
    escribe(q.clave, "código de %s"_tr, nombre);
    q.correcta.opcion = codigo;
    razonCodigo(q.razon, sizeof q.razon, nombre, x, y, codigo, v);
}

void preguntasPasada(Practica& p, const Segmento& e, const TrazaRecorte& t, int i) {
    const PasoRecorte& s = t.pasos[i];
    const int paso = i + 1, o = s.c1 | s.c2, y = s.c1 & s.c2;
    Pregunta& d = nueva(p, TipoPregunta::decision, paso);
    escribe(d.enunciado, "Pasada %d: E1 = %s, E2 = %s. ¿Qué se hace?"_tr, paso, codigoBinario(s.c1).t,
            codigoBinario(s.c2).t);
    escribe(d.clave, "pasada %d: qué se hace"_tr, paso);
    ponOpciones(d, DECISIONES);
    if (!s.borde && t.fin == FinRecorte::aceptado) {
        d.correcta.opcion = ACEPTAR;
        escribe(d.razon, "E1 OR E2 = 0000: los dos extremos están dentro; se acepta."_tr);
    } else if (!s.borde) {
        d.correcta.opcion = RECHAZAR;
        const int bit = GEO_primerBit(y);
        escribe(d.razon, "E1 AND E2 = %s, no 0000: los dos quedan fuera por el mismo lado (%s); se rechaza."_tr,
                codigoBinario(y).t, nombreBit(bit));
    } else {
        d.correcta.opcion = RECORTAR;
        escribe(d.razon, "E1 OR E2 = %s, no 0000, y E1 AND E2 = 0000: ni se acepta ni se rechaza; hay que recortar."_tr,
                codigoBinario(o).t);
    }
    if (!s.borde) return;

    const int movido = s.extremo == 1 ? s.c1 : s.c2;
    Pregunta& x = nueva(p, TipoPregunta::extremo, paso);
    escribe(x.enunciado, "Pasada %d: ¿qué extremo se mueve?"_tr, paso);
    escribe(x.clave, "pasada %d: extremo"_tr, paso);
    ponOpciones(x, EXTREMOS);
    x.correcta.opcion = s.extremo;
    if (s.extremo == 1)
        escribe(x.razon, "Se mueve E1: su código, %s, no es 0000."_tr, codigoBinario(s.c1).t);
    else
        escribe(x.razon, "Se mueve E2: E1 ya está dentro (0000) y E2 no (%s)."_tr, codigoBinario(s.c2).t);

    Pregunta& b = nueva(p, TipoPregunta::borde, paso);
    escribe(b.enunciado, "Pasada %d: E%d, código %s. ¿Con qué borde se corta?"_tr, paso, s.extremo,
            codigoBinario(movido).t);
    escribe(b.clave, "pasada %d: borde"_tr, paso);
    ponOpciones(b, BORDES);
    b.correcta.opcion = s.borde;
    const bool vertical = s.borde & (IZQUIERDA | DERECHA);
    escribe(b.razon, "El primer bit de %s, en el orden 8 4 2 1, es %d: %s, el borde %s = %s."_tr,
            codigoBinario(movido).t, s.borde, nombreBit(s.borde), vertical ? "x" : "y",
            c(vertical ? s.x : s.y).t);

    if (std::isnan(s.x) || std::isnan(s.y)) return;  // no point to place
    Pregunta& n = nueva(p, TipoPregunta::punto, paso);
    escribe(n.enunciado, "Pasada %d: ¿dónde queda el nuevo E%d? Escribe x e Intro, y e Intro."_tr, paso,
            s.extremo);
    escribe(n.clave, "pasada %d: nuevo E%d"_tr, paso, s.extremo);
    n.correcta.x = s.x;
    n.correcta.y = s.y;
    const std::string f = parrafoQueEmpieza(textoPasoRecorte(e, t, paso), vertical ? "y = " : "x = ");
    escribe(n.razon, "%s; nuevo E%d = (%s, %s)."_tr, f.c_str(), s.extremo, c(s.x).t, c(s.y).t);
}

// Four numbers as the results file writes them, after their word.
std::string cuatro(const char* palabra, float a, float b, float c, float d) {
    return std::string(palabra) + " " + numeroPlano(a) + " " + numeroPlano(b) + " " + numeroPlano(c) + " " +
           numeroPlano(d);
}

void datosRecorte(Practica& p, const Segmento& e, const Ventana& v) {
    escribe(p.ejercicio, "%s", "recorte");
    escribe(p.datos, "%s %s", cuatro("ventana", v.xMin, v.yMin, v.xMax, v.yMax).c_str(),
            cuatro("segmento", e.x1, e.y1, e.x2, e.y2).c_str());
}

// ------------------------------------------------------------------ mapping

void preguntaFactor(Practica& p, const char* nombre, double valor, const std::string& razon) {
    Pregunta& q = nueva(p, TipoPregunta::factor, 2);
    escribe(q.enunciado, "¿Cuánto vale %s, como se calcula (antes de elegir)? Escríbelo e Intro."_tr, nombre);
    escribe(q.clave, "%s", nombre);
    q.correcta.x = valor;
    escribe(q.razon, "%s", razon.c_str());
}

void preguntaEleccion(Practica& p, const TrazaVision& t) {
    Pregunta& q = nueva(p, TipoPregunta::eleccion, 2);
    const bool sin = t.modo == Deformacion::sin;
    escribe(q.enunciado, "%s: ¿qué factores se usan?"_tr, sin ? "Sin deformación"_tr : "Con deformación"_tr);
    escribe(q.clave, "%s", "factores usados"_tr);
    ponOpciones(q, ELECCIONES);
    if (!sin) {
        q.correcta.opcion = CADA_EJE;
        escribe(q.razon, "Con deformación cada eje usa el suyo: %s en x y %s en y."_tr, c(t.usadoX).t, c(t.usadoY).t);
        return;
    }
    q.correcta.opcion = t.usadoX == t.sx ? SX : SY;
    if (t.sx == t.sy) q.otraCorrecta = SY;
    escribe(q.razon, "Sin deformación se usa el menor de sx = %s y sy = %s: %s en los dos ejes."_tr, c(t.sx).t,
            c(t.sy).t, c(t.usadoX).t);
}

void preguntaEsquina(Practica& p, const TrazaVision& t, const Matriz& M, bool minima) {
    const Limites& l = t.limites;
    const double x = minima ? l.minX : l.maxX, y = minima ? l.minY : l.maxY;
    Punto q;
    GEO_transformaPunto({static_cast<float>(x), static_cast<float>(y), 1.0f}, M, q);
    Pregunta& r = nueva(p, TipoPregunta::punto, 3);
    escribe(r.enunciado, "¿A dónde va la esquina %s del dibujo, (%s, %s)? Escribe x e Intro, y e Intro."_tr,
            minima ? "mínima"_tr : "máxima"_tr, c(x).t, c(y).t);
    escribe(r.clave, "imagen de (%s, %s)"_tr, c(x).t, c(y).t);
    r.correcta.x = q.x;
    r.correcta.y = q.y;
    escribe(r.razon, "(%s, %s) pasa a (%s + (%s - %s) · %s, %s + (%s - %s) · %s) = (%s, %s)."_tr, c(x).t, c(y).t,
            c(t.px).t, c(x).t, c(l.minX).t, c(t.usadoX).t, c(t.py).t, c(y).t, c(l.minY).t, c(t.usadoY).t,
            c(q.x).t, c(q.y).t);
}

}  // namespace

const char* codigoPregunta(TipoPregunta t) {
    switch (t) {
        case TipoPregunta::codigo: return "codigo";
        case TipoPregunta::decision: return "decision";
        case TipoPregunta::extremo: return "extremo";
        case TipoPregunta::borde: return "borde";
        case TipoPregunta::punto: return "punto";
        case TipoPregunta::factor: return "factor";
        case TipoPregunta::eleccion: return "eleccion";
    }
    return "";
}

const char* codigoOpcion(TipoPregunta t, int valor) {
    switch (t) {
        case TipoPregunta::decision:
            return valor >= ACEPTAR && valor <= RECORTAR ? CODIGOS_DECISION[valor] : "";
        case TipoPregunta::eleccion:
            return valor >= SX && valor <= CADA_EJE ? CODIGOS_ELECCION[valor] : "";
        case TipoPregunta::extremo:
            return valor == 1 ? "e1" : valor == 2 ? "e2" : "";
        case TipoPregunta::borde:
            for (const auto& b : CODIGOS_BORDE)
                if (b.bit == valor) return b.codigo;
            return "";
        default:
            return "";
    }
}

Practica practicaRecorte(const Segmento& e, const TrazaRecorte& t) {
    Practica p{};
    datosRecorte(p, e, t.ventana);
    if (t.n == 0) return p;  // no number to reason with
    const PasoRecorte& primera = t.pasos[0];
    preguntaCodigo(p, "E1", e.x1, e.y1, primera.c1, t.ventana);
    preguntaCodigo(p, "E2", e.x2, e.y2, primera.c2, t.ventana);
    for (int i = 0; i < t.n && p.n + 4 <= MAX_PREGUNTAS; ++i) preguntasPasada(p, e, t, i);
    return p;
}

Practica practicaVision(const TrazaVision& t, const Matriz& M) {
    Practica p{};
    const Limites& l = t.limites;
    const Ventana& v = t.ventana;
    escribe(p.ejercicio, "%s", "vision");
    escribe(p.datos, "%s %s %s", cuatro("ventana", v.xMin, v.yMin, v.xMax, v.yMax).c_str(),
            cuatro("limites", l.minX, l.minY, l.maxX, l.maxY).c_str(), t.modo == Deformacion::sin ? "sin" : "con");
    const TextoPaso f = textoPasoVision(t, 2);
    const std::string rx = parrafoQueEmpieza(f, "sx = "), ry = parrafoQueEmpieza(f, "sy = ");
    const bool planoX = l.maxX - l.minX == 0.0f, planoY = l.maxY - l.minY == 0.0f;
    // A drawing without width or height has its factor lent by the other axis; the
    // panel says so, and it is no sum to ask for.
    if (!planoX) preguntaFactor(p, "sx", t.sx, rx);
    if (!planoY) preguntaFactor(p, "sy", t.sy, ry);
    preguntaEleccion(p, t);
    preguntaEsquina(p, t, M, true);
    preguntaEsquina(p, t, M, false);
    return p;
}

bool acierta(const Pregunta& p, const Respuesta& r) {
    switch (p.tipo) {
        case TipoPregunta::punto:
            return std::fabs(r.x - p.correcta.x) <= TOLERANCIA_PUNTO && std::fabs(r.y - p.correcta.y) <= TOLERANCIA_PUNTO;
        case TipoPregunta::factor:
            return std::fabs(r.x - p.correcta.x) <= TOLERANCIA_FACTOR * std::fmax(1.0, std::fabs(p.correcta.x));
        default:
            return r.opcion == p.correcta.opcion || (p.otraCorrecta >= 0 && r.opcion == p.otraCorrecta);
    }
}

bool responde(Practica& p, int i, const Respuesta& r) {
    int numero = 1;
    for (int k = 0; k < p.numIntentos; ++k) numero += p.intentos[k].pregunta == i;
    p.dadas[i] = r;
    p.respondida[i] = true;
    p.aciertos[i] = acierta(p.preguntas[i], r);
    if (p.numIntentos < MAX_INTENTOS && numero <= MAX_INTENTOS_PREGUNTA)
        p.intentos[p.numIntentos++] = {i, numero, r, p.aciertos[i]};
    return p.aciertos[i];
}

int aciertos(const Practica& p) {
    int n = 0;
    for (int i = 0; i < p.n; ++i) n += p.respondida[i] && p.aciertos[i];
    return n;
}
int respondidas(const Practica& p) {
    int n = 0;
    for (int i = 0; i < p.n; ++i) n += p.respondida[i];
    return n;
}

Respuesta leeCodigo(const char* texto) {
    Respuesta r{};
    escribe(r.escrito, "%s", texto);
    int v = 0, cifras = 0;
    for (const char* s = texto; *s; ++s) {
        if (*s == ' ') continue;
        if ((*s != '0' && *s != '1') || ++cifras > 4) {
            r.opcion = -1;
            return r;
        }
        v = 2 * v + (*s - '0');
    }
    r.opcion = cifras == 4 ? v : -1;
    return r;
}

Respuesta leeNumero(const char* texto) {
    Respuesta r{};
    escribe(r.escrito, "%s", texto);
    r.x = valorDeTexto(texto);
    return r;
}

Respuesta leePunto(const char* x, const char* y) {
    Respuesta r{};
    escribe(r.escrito, "(%s, %s)", x, y);
    r.x = valorDeTexto(x);
    r.y = valorDeTexto(y);
    return r;
}

Respuesta eligeOpcion(const Pregunta& p, int i) {
    Respuesta r{};
    r.opcion = p.opciones[i].valor;
    escribe(r.escrito, "%s", p.opciones[i].nombre);
    return r;
}

std::string textoRespuesta(const Pregunta& p, const Respuesta& r) {
    char t[96];
    // A typed answer as it was typed; a right answer in the panel's numbers.
    if (r.escrito[0] && p.numOpciones == 0) return r.escrito;
    switch (p.tipo) {
        case TipoPregunta::codigo:
            return r.opcion < 0 ? "?" : codigoBinario(r.opcion).t;
        case TipoPregunta::punto:
            escribe(t, "(%s, %s)", c(r.x).t, c(r.y).t);
            return t;
        case TipoPregunta::factor:
            return c(r.x).t;
        default:
            for (int i = 0; i < p.numOpciones; ++i)
                if (p.opciones[i].valor == r.opcion) return p.opciones[i].nombre;
            return "?";
    }
}

std::string textoAciertos(const Practica& p) {
    char t[64];
    escribe(t, "Aciertos: %d de %d."_tr, aciertos(p), respondidas(p));
    return t;
}
