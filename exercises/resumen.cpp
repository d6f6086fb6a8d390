// The class summary: the results files' lines gathered by run and by question
// kind, written as CSV and drawn as a bar chart.
#include "exercises/resumen.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "exercises/resultados.h"
#include "gui/captura.h"
#include "gui/colores.h"
#include "gui/fuente.h"
#include "gui/pintor.h"
#include "gui/runtime.h"
#include "gui/traduce.h"
#include "platform/sistema.h"

namespace {

// The kinds the practice asks, in the order it asks them.
const char* const TIPOS_CONOCIDOS[] = {"codigo", "decision", "extremo", "borde", "punto",
                                       "factor", "eleccion", "razon",   "efecto"};

// The place of a kind in TIPOS_CONOCIDOS, such as 1 for "decision". A kind not in the list gets 9,
// the place after the last one, so resume puts it behind the known kinds.
int ordenTipo(const std::string& t) {
    for (int i = 0; i < static_cast<int>(std::size(TIPOS_CONOCIDOS)); ++i)
        if (t == TIPOS_CONOCIDOS[i]) return i;
    return static_cast<int>(std::size(TIPOS_CONOCIDOS));
}

// A whole number of a cell (0 when none; a huge one is the largest).
long entero(const std::string& celda) { return std::strtol(celda.c_str(), nullptr, 10); }

// Any try from 2 up counts as a second one. An empty cell or one that is no number reads as 0 and
// so counts as a first try.
bool esSegundo(const std::string& intento) { return entero(intento) >= 2; }

// Adds one line to a set of counts. Only a first try raises preguntas, so a question missed and
// then answered right is two lines but one question: preguntas 1, bien1 0, bien2 1. The cells are
// indexed unchecked, so l must hold NUM_COLUMNAS_PRACTICA of them.
void cuenta(int& preguntas, int& bien1, int& bien2, const std::vector<std::string>& l) {
    const bool bien = l[COL_RESULTADO] == "bien";
    if (esSegundo(l[COL_INTENTO])) {
        bien2 += bien;
    } else {
        ++preguntas;
        bien1 += bien;
    }
}

// ------------------------------------------------------------------ the chart

constexpr int MARGEN = 8;
constexpr int ARRIBA_FILAS = 40;  // the title above them
constexpr int ALTO_FILA = 24;
constexpr int BARRA_X = 112;      // after the kind's code
// With BARRA_X 112, the bar ends at x 512 and the percentage starts at 520, which leaves it 120 of
// the chart's 640 pixels.
constexpr int LARGO_BARRA = 400;  // a share of 100 %
constexpr int ALTO_LEYENDA = 32;

void dibujaFila(const TipoResumen& t, int y, const Fuente* f, BITMAP* b) {
    GUI_texto(MARGEN, y, GUI_color(NEGRO), f, t.pregunta.c_str(), b);
    // A kind seen only in second tries has no questions; dividing by 1 instead of 0 keeps the
    // widths below defined.
    const int total = std::max(t.preguntas, 1);
    // Both widths are measured from the bar's start, and the second part is their difference, so
    // the rounding down happens once. With 7 questions, 2 right at first and 5 at second, w1 is
    // 114 and w is 400, a full bar; the parts rounded separately would add up to 399.
    const int w1 = LARGO_BARRA * t.bien1 / total, w = LARGO_BARRA * (t.bien1 + t.bien2) / total;
    PIN_marco(b, Recuadro{BARRA_X - 1, y - 1, BARRA_X + LARGO_BARRA, y + ALTO_CARACTER}, GUI_color(GRIS_MEDIO));
    // A width of 0 would put the box's right edge to the left of its left edge, so an empty part
    // is not drawn.
    if (w1 > 0) PIN_caja(b, Recuadro{BARRA_X, y, BARRA_X + w1 - 1, y + ALTO_CARACTER - 1}, GUI_color(BARRA_PRIMER_INTENTO));
    if (w > w1) PIN_caja(b, Recuadro{BARRA_X + w1, y, BARRA_X + w - 1, y + ALTO_CARACTER - 1}, GUI_color(BARRA_SEGUNDO_INTENTO));
    const std::string p = porcentaje(t.bien1 + t.bien2, t.preguntas) + " %";
    GUI_texto(BARRA_X + LARGO_BARRA + MARGEN, y, GUI_color(NEGRO), f, p.c_str(), b);
}

void dibujaLeyenda(int y, const Fuente* f, BITMAP* b) {
    const struct {
        ColorRGB color;
        const char* texto;
    } claves[] = {{BARRA_PRIMER_INTENTO, "bien al primer intento"_tr}, {BARRA_SEGUNDO_INTENTO, "al segundo"_tr}};
    int x = BARRA_X;
    for (const auto& c : claves) {
        PIN_caja(b, Recuadro{x, y + 4, x + 7, y + 11}, GUI_color(c.color));
        GUI_texto(x + 2 * ANCHO_CARACTER, y, GUI_color(NEGRO), f, c.texto, b);
        // The text starts two characters after x, so advancing by its length plus four leaves a
        // gap of two before the next key.
        x += (GUI_longitud(c.texto) + 4) * ANCHO_CARACTER;
    }
}

// ------------------------------------------------------------------ the command

void avisa(const std::string& utf8) {
    // Messages go to standard error because standard output carries the CSV, which may be
    // redirected to a file.
    std::fprintf(stderr, "prac5: %s\n", utf8.c_str());
    std::fflush(stderr);
}

std::string porQueNoAbre(FalloApertura f) {
    switch (f) {
        case FalloApertura::noExiste: return GUI_traduceUtf8("no existe");
        case FalloApertura::sinPermiso: return GUI_traduceUtf8("no hay permiso para leerlo");
        case FalloApertura::noEsArchivo: return GUI_traduceUtf8("no es un archivo (una carpeta, un dispositivo)");
        default: return GUI_traduceUtf8("no se puede leer");
    }
}

constexpr long MAX_BYTES_RESULTADOS = 64L << 20;

// A file's lines, or why it is left out.
LecturaResultados leeArchivo(const std::string& nombre) {
    FalloApertura fallo;
    std::FILE* f = PLAT_abreRegular(nombre.c_str(), fallo);
    if (!f) return {false, porQueNoAbre(fallo), {}};
    std::string texto;
    char bloque[65536];
    std::size_t n;
    // Reading stops once the text passes the limit, so a huge file costs at most one block more
    // than MAX_BYTES_RESULTADOS in memory. The size test after the loop then tells it from a file
    // that ended within the limit.
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0 && texto.size() <= MAX_BYTES_RESULTADOS)
        texto.append(bloque, n);
    // The stream's error state has to be read before fclose. A read that failed midway returns
    // fewer bytes just as the end of the file does, and without this test a cut text would be
    // parsed as a whole one.
    const bool error = std::ferror(f) != 0;
    std::fclose(f);
    if (error) return {false, porQueNoAbre(FalloApertura::noSeLee), {}};
    if (texto.size() > MAX_BYTES_RESULTADOS) return {false, GUI_traduceUtf8("es demasiado grande"), {}};
    return leeResultados(texto);
}

// The program's font, from the working folder or the installed resources' (the
// launcher names them when the summary runs in the teacher's own folder).
bool cargaFuente(Fuente& f) {
    std::string archivo = "MAC_OS.fnt";
    const char* recursos = std::getenv("PRAC5_RECURSOS");
    // The working folder's font wins; PRAC5_RECURSOS is used only when that one is not found and
    // the variable is not empty.
    if (PLAT_existe(archivo.c_str()) != 1 && recursos && *recursos) archivo = std::string(recursos) + "/" + archivo;
    if (PLAT_existe(archivo.c_str()) != 1) return false;
    GUI_cargaFuente(archivo.c_str(), &f);
    return true;
}

bool escribeGrafico(const Resumen& r, const char* png) {
    Fuente fuente;
    if (!cargaFuente(fuente)) {
        avisa(GUI_traduceUtf8("no se encuentra la fuente MAC_OS.fnt: no hay gráfico"));
        return false;
    }
    // This comes before the palette, the colours and create_bitmap, which depend on the graphics
    // library being set up.
    GUI_inicializaSinPantalla();
    PALETTE paleta;
    GUI_paletaTrabajo(paleta);
    set_palette(paleta);
    BITMAP* b = create_bitmap(ANCHO_GRAFICO, altoGrafico(r));
    // A summary made again replaces the chart; a link under its name is removed, never
    // written through.
    if (b) PLAT_borra(png);
    // With no bitmap, the file is neither removed nor created, so an earlier chart stays as it
    // was.
    std::FILE* f = b ? PLAT_creaArchivoNuevo(png) : nullptr;
    bool bien = false;
    if (f) {
        dibujaGrafico(r, &fuente, b);
        bien = GUI_escribePng(f, b, paleta);
        // fclose stands first so that the file is closed even when writing the PNG failed, and its
        // result counts because buffered data may fail to reach the disk only then.
        bien = std::fclose(f) == 0 && bien;
    }
    if (b) destroy_bitmap(b);
    if (!bien) avisa(GUI_traduceUtf8("no se pudo escribir el gráfico") + std::string(" «") + escapaControl(png) + "»");
    return bien;
}

}  // namespace

Resumen resume(const std::vector<std::vector<std::string>>& filas) {
    // A line met twice (a file given twice, or copied into another) counts once.
    std::set<std::vector<std::string>> vistas;
    using Clave = std::tuple<std::string, std::string, std::string, std::string, long, std::string>;
    // The map's order is the summary's order: student, then date, which sorts rightly as text
    // because the year comes first. The exercise's number in the sheet is compared as a number
    // before its text, so "2" precedes "10", while cells that read as the same number, such as "2"
    // and "02", remain separate runs.
    std::map<Clave, EjercicioResumen> veces;
    std::map<std::pair<int, std::string>, TipoResumen> tipos;
    for (const std::vector<std::string>& l : filas) {
        // The whole line is compared, so lines that differ in any cell both count.
        if (!vistas.insert(l).second) continue;
        const Clave k{l[COL_ALUMNO], l[COL_FECHA], l[COL_EJERCICIO], l[COL_HOJA],
                      entero(l[COL_HOJA_EJERCICIO]), l[COL_HOJA_EJERCICIO]};
        EjercicioResumen& r = veces[k];
        r.alumno = l[COL_ALUMNO];
        r.fecha = l[COL_FECHA];
        r.ejercicio = l[COL_EJERCICIO];
        r.hoja = l[COL_HOJA];
        r.hojaEjercicio = l[COL_HOJA_EJERCICIO];
        cuenta(r.preguntas, r.bien1, r.bien2, l);
        // The kind's place comes first in the key and its name second, so the unknown kinds, which
        // share one place, stay apart and sort by name.
        TipoResumen& t = tipos[{ordenTipo(l[COL_PREGUNTA]), l[COL_PREGUNTA]}];
        t.pregunta = l[COL_PREGUNTA];
        cuenta(t.preguntas, t.bien1, t.bien2, l);
    }
    Resumen r;
    for (const auto& [k, v] : veces) r.ejercicios.push_back(v);
    for (const auto& [k, v] : tipos) r.tipos.push_back(v);
    return r;
}

std::string porcentaje(int bien, int total) {
    if (total <= 0) return "";
    // Tenths of a percent, in whole numbers: no rounding drift.
    const long long decimas = (2000LL * bien + total) / (2LL * total);
    return std::to_string(decimas / 10) + "." + std::to_string(decimas % 10);
}

std::string csvResumen(const Resumen& r) {
    std::string s = std::string(BOM_UTF8) +
                    "alumno,fecha,ejercicio,hoja,hoja_ejercicio,preguntas,bien_intento_1,bien_intento_2,porcentaje\n";
    // The cells that came from the files pass through celdaTexto again, since leeResultados gave
    // them unescaped; the counts need no quoting.
    for (const EjercicioResumen& e : r.ejercicios)
        s += celdaTexto(e.alumno) + "," + celdaTexto(e.fecha) + "," + celdaTexto(e.ejercicio) + "," +
             celdaTexto(e.hoja) + "," + celdaTexto(e.hojaEjercicio) + "," + std::to_string(e.preguntas) + "," +
             std::to_string(e.bien1) + "," + std::to_string(e.bien2) + "," +
             porcentaje(e.bien1 + e.bien2, e.preguntas) + "\n";
    s += "\npregunta,preguntas,bien_intento_1,bien_intento_2,porcentaje\n";
    for (const TipoResumen& t : r.tipos)
        s += celdaTexto(t.pregunta) + "," + std::to_string(t.preguntas) + "," + std::to_string(t.bien1) + "," +
             std::to_string(t.bien2) + "," + porcentaje(t.bien1 + t.bien2, t.preguntas) + "\n";
    return s;
}

// Must agree with the steps of dibujaGrafico: 3 kinds give 40 + 72 + 32 = 144 pixels, with the
// legend drawn at y 120. With no kinds, the title and the legend still take 72.
int altoGrafico(const Resumen& r) {
    return ARRIBA_FILAS + ALTO_FILA * static_cast<int>(r.tipos.size()) + ALTO_LEYENDA;
}

void dibujaGrafico(const Resumen& r, const Fuente* fuente, BITMAP* b) {
    PIN_limpia(b, GUI_color(BLANCO));
    GUI_texto(MARGEN, MARGEN, GUI_color(NEGRO), fuente, "Aciertos por tipo de pregunta"_tr, b);
    int y = ARRIBA_FILAS;
    for (const TipoResumen& t : r.tipos) {
        dibujaFila(t, y, fuente, b);
        y += ALTO_FILA;
    }
    dibujaLeyenda(y + MARGEN, fuente, b);
}

// A file that cannot be used is reported and passed over, and the rest are summed together, so
// that a line repeated across files is seen by resume. With no lines at all, the table's headers
// and a chart without bars are still produced.
int ejecutaResumen(const std::vector<std::string>& archivos, const char* png) {
    std::vector<std::vector<std::string>> filas;
    bool saltado = false;
    for (const std::string& a : archivos) {
        const LecturaResultados l = leeArchivo(a);
        if (!l.valida) {
            avisa(GUI_traduceUtf8("se deja fuera") + std::string(" «") + escapaControl(a) + "»: " + l.motivo);
            saltado = true;
            continue;
        }
        filas.insert(filas.end(), l.filas.begin(), l.filas.end());
    }
    const Resumen r = resume(filas);
    const std::string csv = csvResumen(r);
    // fwrite may only fill the buffer, so the flush is checked too: a full disk can show up there
    // first.
    const bool escrito = std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size() && std::fflush(stdout) == 0;
    if (!escrito) avisa(GUI_traduceUtf8("no se puede escribir en la salida estándar"));
    // escribeGrafico is called first so that the chart is tried even when the table failed. An
    // output not written outranks a skipped file in the exit code.
    if (!escribeGrafico(r, png) || !escrito) return SALIDA_RESUMEN_INCOMPLETO;
    return saltado ? SALIDA_RESUMEN_SALTADOS : 0;
}
