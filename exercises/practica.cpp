// The practice mode's answers, read and graded exactly, and the score; what every
// exercise's questions share. The questions themselves are each exercise's
// (recorte_practica.cpp, vision_practica.cpp).
#include "exercises/practica.h"
#include "exercises/preguntas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "exercises/numero.h"
#include "exercises/pasos.h"
#include "exercises/resultados.h"
#include "geometry/racional.h"
#include "gui/gui.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "platform/sistema.h"

namespace {

// A point's coordinate is right within 1 / 2; a factor within 1 / 200 of it (of 1,
// for factors below 1). Beyond 2^24 single precision cannot tell halves apart.
constexpr int TOLERANCIA_PUNTO_DIVISOR = 2;
// The tolerances are kept as whole divisors so that 1/2 and 1/200 can be built as exact rationals;
// 0.005 has no exact double.
constexpr int TOLERANCIA_FACTOR_DIVISOR = 200;
constexpr double SIN_MEDIOS = 16777216.0;

// The choices' codes in the results file, by their values above.
const char* const CODIGOS_DECISION[] = {"aceptar", "rechazar", "recortar"};
// codigoOpcion uses the choice's value directly as an index into this table and the ones for
// decisions, effects and cases, so a reordering here changes the code written for each value.
const char* const CODIGOS_ELECCION[] = {"sx", "sy", "cada_eje"};
// By EfectoBorde's order.
const char* const CODIGOS_EFECTO[] = {"sube_entrada", "baja_salida", "nada", "rechaza"};
// By CasoArista's order.
const char* const CODIGOS_CASO[] = {"dentro_dentro", "dentro_fuera", "fuera_fuera", "fuera_dentro"};
// Edge values are single bits of the region code rather than consecutive numbers, so this table
// pairs each bit with its code and is searched, not indexed.
const struct {
    int bit;
    const char* codigo;
} CODIGOS_BORDE[] = {{IZQUIERDA, "izquierda"}, {DERECHA, "derecha"}, {ARRIBA, "arriba"}, {ABAJO, "abajo"}};
// ------------------------------------------------------------------ conventions

// Said once, with the first question of each kind that follows one.
const char* convencionDe(TipoPregunta t) {
    // Kinds that reach the default (decision, eleccion and efecto) have no convention to state and
    // give an empty text.
    switch (t) {
        case TipoPregunta::codigo:
            return "Los cuatro bits van en el orden 8 4 2 1: izquierda (x < xMin), derecha (x > xMax), arriba (y < yMin) y abajo (y > yMax)."_tr;
        case TipoPregunta::extremo:
            return "Se mueve un extremo que esté fuera; si lo están los dos, vale cualquiera, y el programa mueve E1."_tr;
        case TipoPregunta::borde:
            return "Vale cualquier borde cuyo bit esté en el código; el programa corta por el primero en el orden 8 4 2 1."_tr;
        case TipoPregunta::punto:
            return "Cada coordenada vale a 0.5 o menos de la exacta; se puede escribir una fracción, como 2/5."_tr;
        case TipoPregunta::razon:
            return "r vale a 0.005 o menos de la exacta (por cada unidad, si pasa de 1); se puede escribir una fracción, como 2/5."_tr;
        case TipoPregunta::factor:
            return "Un factor vale a 0.005 o menos del exacto (por cada unidad, si pasa de 1); se puede escribir una fracción, como 2/5."_tr;
        case TipoPregunta::caso:
            return "Dentro quiere decir del lado de la ventana o sobre el mismo borde."_tr;
        case TipoPregunta::cuenta:
            return "Se cuentan todos los vértices de la lista, también los repetidos y los que quedan sobre el borde."_tr;
        default:
            return "";
    }
}

}  // namespace

// Walks the questions in the order they were added, so it has to run after the last one is in; a
// question added later would miss its convention or take it out of turn.
void preguntas::ponConvenciones(Practica& p) {
    // One flag per kind, sized from cuenta as the last enumerator: a kind added after cuenta would
    // index past the end unless this size follows it.
    bool dicha[static_cast<int>(TipoPregunta::cuenta) + 1] = {};
    for (int i = 0; i < p.n; ++i) {
        Pregunta& q = p.preguntas[i];
        bool& ya = dicha[static_cast<int>(q.tipo)];
        if (!ya) escribe(q.convencion, "%s", convencionDe(q.tipo));
        ya = true;
    }
}

namespace {

// ------------------------------------------------------------------ exact answers

using racional::Racional;
using namespace preguntas;

// The range from tab to carriage return also takes in newline, vertical tab and form feed.
// Comparing directly keeps the test free of the locale, and accented CP437 characters, negative
// where char is signed, simply fail it.
bool esBlanco(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// Trims both ends and leaves inner blanks alone. For an all-blank text a reaches b, and the result
// is empty.
std::string sinBlancos(const std::string& t) {
    std::size_t a = 0, b = t.size();
    while (a < b && esBlanco(t[a])) ++a;
    while (b > a && esBlanco(t[b - 1])) --b;
    return t.substr(a, b - a);
}

// Within what a float holds: 0, or a magnitude from the least float to the
// greatest.
bool enRango(const Racional& v) {
    const Racional a = racional::absoluto(v);
    // Zero needs its own test, since its magnitude lies below the least float and the lower bound
    // would refuse it.
    return racional::esCero(v) || (racional::compara(a, racional::deDouble(FLT_MAX)) <= 0 &&
                                   racional::compara(a, racional::deDouble(FLT_TRUE_MIN)) >= 0);
}

// A number of the form's grammar in parts: its sign, its digits without leading
// zeros (none for 0) and the power of ten they are multiplied by (held far beyond
// any float's).
struct Decimal {
    bool negativo;
    std::string cifras;
    long exponente;
};
// Large enough that a clamped exponent still falls far outside the accepted orders once the few
// digits of a typed number are added, yet small enough for long arithmetic.
constexpr long EXPONENTE_LEJOS = 100000;
// Splits a text that decimalExacto has already checked against the grammar; it does no checking of
// its own. "-12,5e3" gives negativo, cifras "125" and exponente 2: -1 for the one decimal, +3 from
// the exponent, so -125 x 10^2.
Decimal partes(const std::string& t) {
    Decimal d{!t.empty() && t[0] == '-', "", 0};
    std::size_t i = !t.empty() && (t[0] == '+' || t[0] == '-');
    for (bool decimales = false; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
        // Point and comma both open the decimals. From there each digit lowers the exponent by
        // one, because it is appended to cifras as if it were a whole digit.
        if (t[i] == '.' || t[i] == ',') decimales = true;
        else d.cifras += t[i], d.exponente -= decimales;
    }
    // Clamping at every digit keeps 10 * e + 9 within about a million, however many digits the
    // exponent has. Without an exponent, i is already at the end, the loop does not run and e
    // stays 0.
    long e = 0;
    const bool menos = i + 1 < t.size() && t[i + 1] == '-';
    for (std::size_t k = i + 1; k < t.size(); ++k)
        if (t[k] >= '0' && t[k] <= '9') e = std::min(10 * e + (t[k] - '0'), EXPONENTE_LEJOS);
    d.exponente += menos ? -e : e;
    // Leading zeros can go without touching the exponent, which counts from the last digit:
    // "0.005" is "0005" with -3, then "5" with -3. If all are zeros the search gives npos, the
    // minimum becomes the whole length and cifras ends up empty, the mark of zero.
    d.cifras.erase(0, std::min(d.cifras.find_first_not_of('0'), d.cifras.size()));
    return d;
}

// The orders of magnitude beyond which no float lies, whatever the digits: 3.4e38
// and 1.4e-45 are the floats' ends.
constexpr long ORDEN_MAXIMO = 38, ORDEN_MINIMO = -45;

// The exact value of a number of the form's grammar, whole in t.
Lectura decimalExacto(const std::string& t, Racional& v) {
    // The float only receives the result of the grammar check and is then dropped; using it would
    // bring in the rounding that the exact reading avoids.
    float comprobado;
    if (!numeroCompleto(t.c_str(), &comprobado)) return Lectura::noNumero;
    const Decimal d = partes(t);
    // Zero leaves here because the order of magnitude below is taken from the first significant
    // digit, and it has none. So "0e999" reads as 0 instead of being out of range.
    if (d.cifras.empty()) return v = racional::deEntero(0), Lectura::valida;
    // The power of ten of the first digit: "12.5e3" has 3 digits and exponent 2, so 3 + 2 - 1 = 4,
    // as in 1.25e4.
    const long orden = static_cast<long>(d.cifras.size()) + d.exponente - 1;
    // Refusing by order first keeps an input such as 1e99999 from being expanded into an enormous
    // integer, and leaves an exponent that fits the int taken below.
    if (orden > ORDEN_MAXIMO || orden < ORDEN_MINIMO) return Lectura::fueraDeRango;
    v = racional::deDecimal(d.cifras, static_cast<int>(d.exponente), d.negativo);
    // The order test is coarse: 9e38 has order 38 and passes it, but is greater than FLT_MAX and
    // is refused here.
    return enRango(v) ? Lectura::valida : Lectura::fueraDeRango;
}

// A number or a fraction a/b of two, exactly.
Lectura numeroExacto(const char* texto, Racional& v) {
    const std::string t = sinBlancos(texto);
    const std::size_t barra = t.find('/');
    if (barra == std::string::npos) return decimalExacto(t, v);
    // A second bar is refused outright, so "1/2/3" is not read as either grouping.
    if (t.find('/', barra + 1) != std::string::npos) return Lectura::noNumero;
    Racional a, b;
    // Each half is trimmed again, which lets "2 / 5" through, and each may have decimals or an
    // exponent of its own.
    const Lectura la = decimalExacto(sinBlancos(t.substr(0, barra)), a);
    const Lectura lb = decimalExacto(sinBlancos(t.substr(barra + 1)), b);
    // With both halves at fault, the numerator's fault is the one reported.
    if (la != Lectura::valida || lb != Lectura::valida) return la != Lectura::valida ? la : lb;
    if (racional::esCero(b)) return Lectura::denominadorCero;
    v = racional::cociente(a, b);
    // Two halves in range can still give a quotient out of it: 1e30/1e-30 is 1e60.
    return enRango(v) ? Lectura::valida : Lectura::fueraDeRango;
}

// Reads the number typed into slot k of the answer, keeping its text.
Lectura leeNumeroEn(const char* texto, Respuesta& r, int k) {
    // The text must fit its slot with the terminator, so at most 23 characters. A longer one is
    // refused rather than cut, since a cut number would be graded as a different one.
    if (std::strlen(texto) >= LARGO_NUMERO) return Lectura::noNumero;
    escribe(r.numeros[k], "%s", texto);
    Racional v;
    // The value is dropped on purpose: the slot's text is what is kept, and exactoDe reads it
    // again when the exact value is needed.
    return numeroExacto(texto, v);
}

// The exact value of slot k: its text read again, or the double given.
Racional exactoDe(const Respuesta& r, int k, double valor) {
    Racional v;
    // An empty slot marks an answer given as a double. Text that does not read also falls back to
    // valor.
    if (r.numeros[k][0] && numeroExacto(r.numeros[k], v) == Lectura::valida) return v;
    return racional::deDouble(valor);
}
double valorExacto(const Respuesta& r, int k, double valor) { return racional::aproximado(exactoDe(r, k, valor)); }

// Floats convert to double without loss, so the key is worked out with no rounding at all. With w
// = 10, x = 50, m = 0, a = 300, b = 100, c = 200 and d = 0 the ratio is 200/200 and the key is 60.
Racional exactoDeClave(const ClaveExacta& k) {
    using namespace racional;
    const Racional den = resta(deDouble(k.c), deDouble(k.d));
    // With c equal to d the ratio is set to 0 before any division, and the key is just w.
    const Racional razon = esCero(den) ? deEntero(0) : cociente(resta(deDouble(k.a), deDouble(k.b)), den);
    return suma(deDouble(k.w), producto(resta(deDouble(k.x), deDouble(k.m)), razon));
}

// |a - k| <= tolerancia, exactly.
bool dentro(const Racional& a, const Racional& k, const Racional& tolerancia) {
    return racional::compara(racional::absoluto(racional::resta(a, k)), tolerancia) <= 0;
}

// i chooses both the text slot and the double, 0 for x and 1 for y, and the caller passes the key
// for the same axis. The bound is inclusive: for a key of 10.25, 10.75 is right and 10.76 is not.
bool coordenadaCerca(const Respuesta& r, int i, const ClaveExacta& clave) {
    const Racional a = exactoDe(r, i, i == 0 ? r.x : r.y), k = exactoDeClave(clave);
    if (dentro(a, k, racional::cociente(racional::deEntero(1), racional::deEntero(TOLERANCIA_PUNTO_DIVISOR))))
        return true;
    const double vk = racional::aproximado(k);
    // Just above 2^24 floats are 2 apart, so the half-unit test alone would refuse answers that
    // are the same float as the key. For a key of 16777218, 16777218.9 is 0.9 away but rounds to
    // that float and is right.
    return std::fabs(vk) > SIN_MEDIOS && static_cast<float>(racional::aproximado(a)) == static_cast<float>(vk);
}

bool factorCerca(const Respuesta& r, const ClaveExacta& clave) {
    const Racional a = exactoDe(r, 0, r.x), k = exactoDeClave(clave);
    const Racional uno = racional::deEntero(1), ka = racional::absoluto(k);
    // The margin grows with the key's magnitude once it passes 1: a key of 4 allows 4/200 = 0.02,
    // while 0.5 keeps the plain 0.005. Taking the absolute value makes negative keys work alike.
    const Racional escala = racional::compara(ka, uno) > 0 ? ka : uno;
    return dentro(a, k, racional::cociente(escala, racional::deEntero(TOLERANCIA_FACTOR_DIVISOR)));
}


}  // namespace

// ------------------------------------------------------------------ what the questions share

void preguntas::escribe(char* destino, std::size_t n, const char* formato, ...) {
    std::va_list a;
    va_start(a, formato);
    // Text that does not fit in n bytes is cut, and the terminator is still written.
    std::vsnprintf(destino, n, formato, a);
    va_end(a);
}

ValorPaso preguntas::c(double v) { return valorPaso(v, true); }

// x and m are 0, so the product vanishes and v is left; c = 1 and d = 0 keep the ratio's
// denominator from being zero.
ClaveExacta preguntas::valorSimple(float v) { return {v, 0, 0, 1, 0, 1, 0}; }

// Takes the next slot of p.preguntas, so p.n must still be below MAX_PREGUNTAS. The reference
// points into p itself, and the caller fills in the rest of the question through it.
Pregunta& preguntas::nueva(Practica& p, TipoPregunta tipo, int paso) {
    Pregunta& q = p.preguntas[p.n++];
    q = Pregunta{};
    q.tipo = tipo;
    q.paso = paso;
    // Zero can be a real choice's value, as in CODIGOS_CASO, so the cleared field would not say
    // "none"; acierta counts it only from 0 up.
    q.otraCorrecta = -1;
    return q;
}

// Gives the first paragraph with that prefix, as a copy of its own, or an empty string if none has
// it.
std::string preguntas::parrafoQueEmpieza(const TextoPaso& t, const char* inicio) {
    for (int i = 0; i < t.n; ++i)
        if (std::strncmp(t.parrafos[i], inicio, std::strlen(inicio)) == 0) return t.parrafos[i];
    return "";
}

std::string preguntas::cuatro(const char* palabra, float a, float b, float c, float d) {
    return std::string(palabra) + " " + numeroPlano(a) + " " + numeroPlano(b) + " " + numeroPlano(c) + " " +
           numeroPlano(d);
}

const char* codigoPregunta(TipoPregunta t) {
    switch (t) {
        case TipoPregunta::codigo: return "codigo";
        case TipoPregunta::decision: return "decision";
        case TipoPregunta::extremo: return "extremo";
        case TipoPregunta::borde: return "borde";
        case TipoPregunta::punto: return "punto";
        case TipoPregunta::factor: return "factor";
        case TipoPregunta::eleccion: return "eleccion";
        case TipoPregunta::razon: return "razon";
        case TipoPregunta::efecto: return "efecto";
        case TipoPregunta::caso: return "caso";
        case TipoPregunta::cuenta: return "cuenta";
    }
    return "";
}

// Kinds answered by typing, and values outside a kind's choices, give an empty text, so the result
// can be printed without a null check.
const char* codigoOpcion(TipoPregunta t, int valor) {
    switch (t) {
        case TipoPregunta::decision:
            return valor >= preguntas::ACEPTAR && valor <= preguntas::RECORTAR ? CODIGOS_DECISION[valor] : "";
        case TipoPregunta::eleccion:
            return valor >= preguntas::SX && valor <= preguntas::CADA_EJE ? CODIGOS_ELECCION[valor] : "";
        case TipoPregunta::extremo:
            return valor == 1 ? "e1" : valor == 2 ? "e2" : "";
        case TipoPregunta::caso:
            return valor >= 0 && valor < 4 ? CODIGOS_CASO[valor] : "";
        case TipoPregunta::borde:
            for (const auto& b : CODIGOS_BORDE)
                if (b.bit == valor) return b.codigo;
            return "";
        case TipoPregunta::efecto:
            return valor >= 0 && valor < 4 ? CODIGOS_EFECTO[valor] : "";
        default:
            return "";
    }
}


// An unreadable answer is refused before its fields are looked at, since its x, y and opcion are
// then just placeholders that could coincide with a key of 0.
bool acierta(const Pregunta& p, const Respuesta& r) {
    if (r.lectura != Lectura::valida) return false;
    switch (p.tipo) {
        case TipoPregunta::punto:
            return coordenadaCerca(r, 0, p.exacta[0]) && coordenadaCerca(r, 1, p.exacta[1]);
        case TipoPregunta::factor:
        case TipoPregunta::razon:
            return factorCerca(r, p.exacta[0]);
        case TipoPregunta::cuenta:
            // A count has no tolerance, but it is compared by value and not by spelling: for 6
            // vertices, "6.0" and "12/2" are right as well.
            return racional::compara(exactoDe(r, 0, r.x), racional::deEntero(p.correcta.opcion)) == 0;
        default:
            // Codes and all the choices are settled here by value; the test for 0 or more keeps
            // the -1 of "none" from matching an answer.
            return r.opcion == p.correcta.opcion || (p.otraCorrecta >= 0 && r.opcion == p.otraCorrecta);
    }
}

// An answer that does not read would be stored here as a wrong try, so it has to be screened out
// beforehand, which is what pistaRespuesta tells.
bool responde(Practica& p, int i, const Respuesta& r) {
    // Taken before the try is appended, because intentosDe counts the tries already stored: the
    // first gets 1, the second 2.
    const int numero = intentosDe(p, i) + 1;
    p.dadas[i] = r;
    p.respondida[i] = true;
    p.aciertos[i] = acierta(p.preguntas[i], r);
    // A try past the limit still replaces the latest answer and its verdict, but is not added to
    // intentos, so the score does not move.
    if (p.numIntentos < MAX_INTENTOS && numero <= MAX_INTENTOS_PREGUNTA)
        p.intentos[p.numIntentos++] = {i, numero, r, p.aciertos[i]};
    return p.aciertos[i];
}

int intentosDe(const Practica& p, int i) {
    int n = 0;
    for (int k = 0; k < p.numIntentos; ++k) n += p.intentos[k].pregunta == i;
    return n;
}

namespace {

// How many questions have a try of this number that is right.
int aciertosAl(const Practica& p, int numero) {
    int n = 0;
    for (int k = 0; k < p.numIntentos; ++k) n += p.intentos[k].numero == numero && p.intentos[k].acierto;
    return n;
}

}  // namespace

// Both scores come from intentos and not from p.aciertos, which a second try overwrites; a
// question missed and then put right counts only in the second.
int aciertos(const Practica& p) { return aciertosAl(p, 1); }
int aciertosSegundo(const Practica& p) { return aciertosAl(p, 2); }

int respondidas(const Practica& p) {
    int n = 0;
    for (int i = 0; i < p.n; ++i) n += p.respondida[i];
    return n;
}

// Stays true after a right second try, since it looks through every stored try.
bool fallada(const Practica& p, int i) {
    for (int k = 0; k < p.numIntentos; ++k)
        if (p.intentos[k].pregunta == i && !p.intentos[k].acierto) return true;
    return false;
}

// Reads the bits from the left, the first worth 8: "1001" gives 9. Spaces are skipped wherever
// they are, so "10 01" is the same answer.
Respuesta leeCodigo(const char* texto) {
    Respuesta r{};
    escribe(r.escrito, "%s", texto);
    int v = 0, cifras = 0;
    for (const char* s = texto; *s; ++s) {
        if (*s == ' ') continue;
        // The digit is counted only when it is a bit, thanks to the short circuit, and a fifth one
        // ends the reading.
        if ((*s != '0' && *s != '1') || ++cifras > 4) {
            r.opcion = -1;
            r.lectura = Lectura::noCodigo;
            return r;
        }
        v = 2 * v + (*s - '0');
    }
    // Too few bits, an empty text included, get the same -1 and noCodigo as a wrong character.
    r.opcion = cifras == 4 ? v : -1;
    if (cifras != 4) r.lectura = Lectura::noCodigo;
    return r;
}

Respuesta leeNumero(const char* texto) {
    Respuesta r{};
    escribe(r.escrito, "%s", texto);
    r.lectura = leeNumeroEn(texto, r, 0);
    // Follows leeNumeroEn because valorExacto reads the text it left in slot 0; the r.x passed in
    // is still 0 and serves merely as the fallback.
    r.x = r.lectura == Lectura::valida ? valorExacto(r, 0, r.x) : 0.0;
    return r;
}

Respuesta leePunto(const char* x, const char* y) {
    Respuesta r{};
    escribe(r.escrito, "(%s, %s)", x, y);
    // Both coordinates are read even if the first fails, but r.lectura carries x's fault before
    // y's.
    const Lectura lx = leeNumeroEn(x, r, 0), ly = leeNumeroEn(y, r, 1);
    r.lectura = lx != Lectura::valida ? lx : ly;
    if (r.lectura == Lectura::valida) r.x = valorExacto(r, 0, 0), r.y = valorExacto(r, 1, 0);
    return r;
}

// i is the position in p.opciones, while the answer keeps that option's valor, the one compared
// and written out. lectura is left at its zero value, valida.
Respuesta eligeOpcion(const Pregunta& p, int i) {
    Respuesta r{};
    r.opcion = p.opciones[i].valor;
    escribe(r.escrito, "%s", p.opciones[i].nombre);
    return r;
}

const char* pistaRespuesta(const Respuesta& r) {
    switch (r.lectura) {
        case Lectura::noCodigo: return "Escribe cuatro bits, como 1001"_tr;
        case Lectura::noNumero: return "Escribe un número o una fracción"_tr;
        case Lectura::fueraDeRango: return "Ese número se sale del rango, de -3.4e38 a 3.4e38"_tr;
        case Lectura::denominadorCero: return "Una fracción no puede tener 0 por denominador"_tr;
        default: return nullptr;
    }
}

// Expects an answer already graded right: an end or edge other than the program's is then the
// other one allowed, and the text names both.
std::string textoCorrecto(const Pregunta& p, const Respuesta& r) {
    char t[LARGO_PRACTICA];
    const std::string buena = textoRespuesta(p, p.correcta);
    if (p.tipo == TipoPregunta::extremo && r.opcion != p.correcta.opcion)
        escribe(t, "Correcto: los dos están fuera y vale mover %s; el programa mueve %s, el primero por su orden."_tr,
                textoRespuesta(p, r).c_str(), buena.c_str());
    else if (p.tipo == TipoPregunta::borde && r.opcion != p.correcta.opcion)
        escribe(t, "Correcto: su bit está en el código y vale %s; el programa corta por %s, el primero en el orden 8 4 2 1."_tr,
                textoRespuesta(p, r).c_str(), buena.c_str());
    else
        escribe(t, "Correcto: %s."_tr, (p.tipo == TipoPregunta::eleccion ? textoRespuesta(p, r) : buena).c_str());
    return t;
}

double valorClave(const ClaveExacta& k) { return racional::aproximado(exactoDeClave(k)); }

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
        case TipoPregunta::razon:
        case TipoPregunta::cuenta:
            return c(r.x).t;
        default:
            for (int i = 0; i < p.numOpciones; ++i)
                if (p.opciones[i].valor == r.opcion) return p.opciones[i].nombre;
            return "?";
    }
}

std::string textoAciertos(const Practica& p) {
    char t[LARGO_PRACTICA];
    // The total is the number of questions answered so far, not all of them, so the line also
    // holds midway through the practice.
    const int segundo = aciertosSegundo(p);
    if (segundo == 0) escribe(t, "Aciertos: %d de %d."_tr, aciertos(p), respondidas(p));
    else escribe(t, "Aciertos: %d de %d, y %d más al segundo intento."_tr, aciertos(p), respondidas(p), segundo);
    return t;
}
