// The practice's results file: a line per try with the student and where the case
// came from, the same codes in every language, cells that stay text in a
// spreadsheet (LibreOffice itself reads them back), the mark and the header
// whenever the file holds no line, an older format never mixed, and the file read
// back cell by cell.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "exercises/practica.h"
#include "exercises/resultados.h"
#include "geometry/geo.h"
#include "gui/traduce.h"
#include "platform/plataforma.h"
#include "sistema_prueba.h"
#include "casos_practica.h"
#include "tests/comun/archivos.h"
#include "tests/comun/csv.h"

namespace fs = std::filesystem;

namespace {

using Filas = std::vector<std::vector<std::string>>;

ContextoPractica contexto(const char* alumno, const char* hoja = "", int k = 0, int n = 0) {
    ContextoPractica c{};
    std::snprintf(c.alumno, sizeof c.alumno, "%s", alumno);
    std::snprintf(c.hoja, sizeof c.hoja, "%s", hoja);
    c.hojaEjercicio = k;
    c.hojaTotal = n;
    return c;
}

using csv::registros;
using prueba::deRecorte;
using prueba::deVision;

const std::string BOM = "\xEF\xBB\xBF";
const std::string CABECERA = CABECERA_PRACTICA;
const std::string FECHA = "2027-01-02 13:45:07";

class ArchivoPractica : public ::testing::Test {
   protected:
    void SetUp() override {
        carpeta = prueba::carpetaNueva("prac5-resultados.");
        ASSERT_FALSE(carpeta.empty());
        anterior = fs::current_path();
        fs::current_path(carpeta);
        p = conIntentos();
        c = contexto("Ana", "tema3.txt", 2, 5);
        c.conSemilla = true;
        c.semilla = 7;
    }
    void TearDown() override {
        fs::current_path(anterior);
        fs::remove_all(carpeta);
    }
    // (0, 100)-(400, 150): E1's code right, E2's wrong and then right at the second
    // try, the decision, the edge, the new E1 typed with a decimal comma.
    static Practica conIntentos() {
        Practica r = deRecorte({0, 100, 400, 150});
        responde(r, 0, leeCodigo("1000"));
        responde(r, 1, leeCodigo("0101"));
        responde(r, 1, leeCodigo("0100"));
        responde(r, 2, eligeOpcion(r.preguntas[2], 2));
        responde(r, 4, eligeOpcion(r.preguntas[4], 0));
        responde(r, 5, leePunto("100", "112,5"));
        return r;
    }
    std::string carpeta;
    fs::path anterior;
    Practica p;
    ContextoPractica c;
};

// Every column but the question's text, which is the run's language.
std::vector<std::string> sinEnunciado(std::vector<std::string> f) {
    if (f.size() > COL_ENUNCIADO) f.erase(f.begin() + COL_ENUNCIADO);
    return f;
}

TEST_F(ArchivoPractica, UnaLineaPorIntentoCampoACampo) {
    ASSERT_EQ(guardaPractica(p, c, ARCHIVO_PRACTICA, FECHA.c_str()).error, 0);
    const std::string texto = archivos::lee(ARCHIVO_PRACTICA);
    ASSERT_EQ(texto.compare(0, BOM.size() + CABECERA.size(), BOM + CABECERA), 0) << texto;
    const Filas l = registros(texto.substr(BOM.size()));
    ASSERT_EQ(l.size(), 7u);
    const std::string d = "ventana 100 50 300 200 segmento 0 100 400 150";
    const auto fila = [&](const char* pregunta, const char* intento, const char* respuesta, const char* valor,
                          const char* correcta, const char* resultado) {
        return std::vector<std::string>{FECHA, "Ana", "tema3.txt", "2",       "5",      "7",      "",       "recorte",
                                        d,     pregunta, intento,    respuesta, valor, correcta, resultado};
    };
    const Filas esperadas = {
        fila("codigo", "1", "1000", "1000", "1000", "bien"),
        fila("codigo", "1", "0101", "0101", "0100", "mal"),
        fila("codigo", "2", "0100", "0100", "0100", "bien"),
        fila("decision", "1", "Recortar", "recortar", "recortar", "bien"),
        fila("borde", "1", "izquierda", "izquierda", "izquierda", "bien"),
        fila("punto", "1", "(100, 112,5)", "100 112.5", "100 112.5", "bien"),
    };
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(sinEnunciado(l[i + 1]), esperadas[i]) << i;
        EXPECT_EQ(l[i + 1][COL_ENUNCIADO], PLAT_utf8(p.preguntas[p.intentos[i].pregunta].enunciado));
    }
    // A mapping appended under it, without a second header: no sheet, no seed, its
    // drawing named.
    Practica v = deVision({10, 10, 110, 60}, {200, 100, 400, 400}, Deformacion::con);
    responde(v, 2, eligeOpcion(v.preguntas[2], 0));
    ContextoPractica cv = contexto("Ana");
    std::snprintf(cv.dibujo, sizeof cv.dibujo, "%s", "dibujos/casa.txt");
    ASSERT_EQ(guardaPractica(v, cv, ARCHIVO_PRACTICA, "2027-01-02 13:50:00").error, 0);
    const std::string despues = archivos::lee(ARCHIVO_PRACTICA);
    ASSERT_EQ(despues.compare(0, texto.size(), texto), 0) << "lo que había ha cambiado";
    const Filas nuevas = registros(despues.substr(texto.size()));
    ASSERT_EQ(nuevas.size(), 1u);
    EXPECT_EQ(sinEnunciado(nuevas[0]),
              (std::vector<std::string>{"2027-01-02 13:50:00", "Ana", "", "", "", "", "dibujos/casa.txt", "vision",
                                        "ventana 200 100 400 400 limites 10 10 110 60 con", "eleccion", "1",
                                        "sx en los dos", "sx", "cada_eje", "mal"}));
}

// In English the question's text and a chosen button's label are English; every
// other column, the codes above all, is what the Spanish run writes.
TEST_F(ArchivoPractica, EnInglesSoloElEnunciadoYLaEtiquetaCambian) {
    const std::string espanol = lineasPractica(p, c, FECHA.c_str());
    ASSERT_TRUE(GUI_cargaCatalogo(PRAC5_CARPETA "/en.mo"));
    const Practica q = conIntentos();
    const std::string ingles = lineasPractica(q, c, FECHA.c_str());
    GUI_descargaCatalogo();
    const Filas es = registros(espanol), en = registros(ingles);
    ASSERT_EQ(es.size(), en.size());
    for (std::size_t i = 0; i < es.size(); ++i) {
        ASSERT_EQ(en[i].size(), static_cast<std::size_t>(NUM_COLUMNAS_PRACTICA));
        for (int k = 0; k < NUM_COLUMNAS_PRACTICA; ++k) {
            if (k == COL_ENUNCIADO || (k == COL_RESPUESTA && (i == 3 || i == 4))) continue;
            EXPECT_EQ(en[i][k], es[i][k]) << "línea " << i << ", columna " << k;
        }
        EXPECT_NE(en[i][COL_ENUNCIADO], es[i][COL_ENUNCIADO]);
    }
    EXPECT_EQ(en[3][COL_RESPUESTA], "Clip");
    EXPECT_EQ(en[3][COL_VALOR], "recortar");
    EXPECT_EQ(en[4][COL_RESPUESTA], "left");
    EXPECT_EQ(en[4][COL_VALOR], "izquierda");
}

// A text a spreadsheet would take for a formula keeps an apostrophe before it; a
// separator, a quote or a line end is quoted. Each reads back as it was.
TEST_F(ArchivoPractica, LasCeldasQueSeriaFormulasQuedanTexto) {
    const struct {
        const char* texto;
        const char* celda;
    } casos[] = {
        {"=1+1", "'=1+1"},         {"@SUM(A1)", "'@SUM(A1)"}, {"+1-1", "'+1-1"},     {"-3", "'-3"},
        {"\tx", "'\tx"},           {"\rx", "\"'\rx\""},       {"a,b", "\"a,b\""},    {"di \"no\"", "\"di \"\"no\"\"\""},
        {"uno\ndos", "\"uno\ndos\""}, {"1001", "1001"},        {"'x", "'x"},          {"", ""},
        {"'=x", "'=x"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.texto);
        EXPECT_EQ(celdaTexto(k.texto), k.celda);
        ContextoPractica a = contexto(k.texto);
        const LecturaResultados r = leeResultados(BOM + CABECERA + lineasPractica(p, a, FECHA.c_str()));
        ASSERT_TRUE(r.valida) << r.motivo;
        ASSERT_FALSE(r.filas.empty());
        // "'=x" was written as it is: the apostrophe read off is the one written.
        EXPECT_EQ(r.filas[0][COL_ALUMNO], std::string(k.texto) == "'=x" ? "=x" : k.texto);
    }
}

// An existing file that holds no line (empty, or only the mark) gets the mark and
// the header before the lines.
TEST_F(ArchivoPractica, UnArchivoSinLineasRecibeLaMarcaYLaCabecera) {
    for (const std::string& antes : {std::string(), BOM}) {
        { std::ofstream(ARCHIVO_PRACTICA, std::ios::binary) << antes; }
        ASSERT_EQ(guardaPractica(p, c, ARCHIVO_PRACTICA, FECHA.c_str()).error, 0);
        EXPECT_EQ(archivos::lee(ARCHIVO_PRACTICA), antes + (antes.empty() ? BOM : "") + CABECERA +
                                                       lineasPractica(p, c, FECHA.c_str()));
        fs::remove(ARCHIVO_PRACTICA);
    }
}

// A file of another format (an older program's header) is left as it is: the
// lines go to practica-2.csv, and keep going there; then to practica-3.csv.
TEST_F(ArchivoPractica, UnaCabeceraAntiguaNoSeMezcla) {
    const std::string antiguo = "fecha,ejercicio,datos,pregunta,respuesta,correcta,resultado\n\"f\",\"recorte\"\n";
    { std::ofstream(ARCHIVO_PRACTICA, std::ios::binary) << antiguo; }
    const std::string lineas = lineasPractica(p, c, FECHA.c_str());
    GuardadoPractica g = guardaPractica(p, c, ARCHIVO_PRACTICA, FECHA.c_str());
    EXPECT_EQ(g.error, 0);
    EXPECT_TRUE(g.otroArchivo);
    EXPECT_EQ(g.archivo, "practica-2.csv");
    g = guardaPractica(p, c, ARCHIVO_PRACTICA, FECHA.c_str());
    EXPECT_EQ(g.archivo, "practica-2.csv");
    EXPECT_EQ(archivos::lee(ARCHIVO_PRACTICA), antiguo);
    EXPECT_EQ(archivos::lee("practica-2.csv"), BOM + CABECERA + lineas + lineas);

    fs::rename("practica-2.csv", "guardado.csv");
    { std::ofstream("practica-2.csv", std::ios::binary) << "nombre,nota\n"; }
    g = guardaPractica(p, c, ARCHIVO_PRACTICA, FECHA.c_str());
    EXPECT_EQ(g.archivo, "practica-3.csv");
    EXPECT_EQ(archivos::lee("practica-2.csv"), "nombre,nota\n");
    EXPECT_EQ(archivos::lee("practica-3.csv"), BOM + CABECERA + lineas);
}

// A write that fails part way leaves the file as it was; a link, a folder or a
// FIFO under the name is refused, and what the link points to is left alone.
TEST_F(ArchivoPractica, UnFalloNoEstropeaNadaDeLoQueHabia) {
    ASSERT_EQ(guardaPractica(p, c, ARCHIVO_PRACTICA, FECHA.c_str()).error, 0);
    const std::string antes = archivos::lee(ARCHIVO_PRACTICA);
    ASSERT_TRUE(prueba::limitaArchivos(static_cast<long>(antes.size()) + 20));
    const int error = guardaPractica(p, c, ARCHIVO_PRACTICA, "2027-01-02 13:46:00").error;
    prueba::quitaLimiteArchivos();
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(archivos::lee(ARCHIVO_PRACTICA), antes);

    // The link's file holds this format: the link is refused. Another format: the
    // lines go to a file of their own.
    { std::ofstream("otro.txt", std::ios::binary) << BOM + CABECERA; }
    fs::create_symlink("otro.txt", "enlace.csv");
    EXPECT_NE(guardaPractica(p, c, "enlace.csv", "f").error, 0);
    EXPECT_EQ(archivos::lee("otro.txt"), BOM + CABECERA);
    { std::ofstream("ajeno.txt") << "no tocar\n"; }
    fs::create_symlink("ajeno.txt", "ajeno.csv");
    EXPECT_EQ(guardaPractica(p, c, "ajeno.csv", "f").archivo, "ajeno-2.csv");
    EXPECT_EQ(archivos::lee("ajeno.txt"), "no tocar\n");
    fs::create_directory("carpeta.csv");
    EXPECT_EQ(guardaPractica(p, c, "carpeta.csv", "f").error, EISDIR);
    EXPECT_TRUE(fs::is_directory("carpeta.csv"));
    // A FIFO nobody reads is refused at once instead of waiting for a reader.
    if (prueba::creaFifo((fs::path(carpeta) / "fifo.csv").string())) {
        EXPECT_NE(guardaPractica(p, c, "fifo.csv", "f").error, 0);
    }
}

// What the file writes as a number: a point, no exponent, and it reads back as the
// very value (as a float when it is one).
TEST(NumerosDelArchivo, ConPuntoSinExponenteYElMismoValor) {
    const struct {
        double v;
        const char* texto;
    } casos[] = {
        {0.0, "0"},       {-0.0, "0"},         {112.5, "112.5"},     {-12.5, "-12.5"},   {0.4, "0.4"},
        {100.0, "100"},   {0.1f, "0.1"},       {2147483648.0, "2147483648"}, {1e20, "100000000000000000000"},
        {1.0 / 3, "0.3333333333333333"},       {1e-38f, "0.00000000000000000000000000000000000001"},
        {std::numeric_limits<double>::infinity(), ""},                {std::nan(""), ""},
    };
    for (const auto& k : casos) EXPECT_EQ(numeroPlano(k.v), k.texto) << k.v;
    for (const float f : {3.4e38f, -3.4e38f, 1e-38f, 0.1f, 137.49f, 16777217.0f, 1.17549435e-38f}) {
        const std::string t = numeroPlano(f);
        EXPECT_EQ(t.find_first_of("eE,"), std::string::npos) << t;
        EXPECT_EQ(std::strtof(t.c_str(), nullptr), f) << t;
    }
}

// A file as written reads back cell by cell; what is not one is refused with why.
TEST_F(ArchivoPractica, SeLeeComoSeEscribioYLoQueNoEsUnoSeRechaza) {
    ContextoPractica raro = contexto("=1+1, \"Ana\"\n");
    ASSERT_EQ(guardaPractica(p, raro, ARCHIVO_PRACTICA, FECHA.c_str()).error, 0);
    const LecturaResultados r = leeResultados(archivos::lee(ARCHIVO_PRACTICA));
    ASSERT_TRUE(r.valida) << r.motivo;
    ASSERT_EQ(r.filas.size(), 6u);
    EXPECT_EQ(r.filas[0][COL_ALUMNO], "=1+1, \"Ana\"\n");
    EXPECT_EQ(r.filas[5][COL_VALOR], "100 112.5");
    // A spreadsheet's saving: no mark, CR LF line ends.
    std::string crlf;
    for (char ch : CABECERA + lineasPractica(p, c, FECHA.c_str())) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(leeResultados(crlf).filas.size(), 6u);

    const struct {
        std::string texto;
        const char* motivo;
    } malos[] = {
        {"fecha,ejercicio,datos,pregunta,respuesta,correcta,resultado\n", "formato antiguo"},
        {"nombre,nota\nAna,7\n", "no empieza con la cabecera"},
        {BOM + CABECERA + "\"c\xf3" "digo\"\n", "no es texto UTF-8"},
        {"\xff\xfe" "f\0e\0", "no es texto UTF-8"},
        {CABECERA + "a,b,c\n", "línea 2: no tiene las columnas"},
        {CABECERA + "\"sin cerrar\n", "línea 2: comillas sin cerrar"},
        {"", "no empieza con la cabecera"},
    };
    for (const auto& m : malos) {
        const LecturaResultados l = leeResultados(m.texto);
        EXPECT_FALSE(l.valida) << m.texto;
        EXPECT_NE(l.motivo.find(m.motivo), std::string::npos) << l.motivo;
    }
}

TEST(TextoParaLaTerminal, LosControlesYLoQueNoEsUtf8VanEscapados) {
    const struct {
        const char* texto;
        const char* escapado;
    } casos[] = {
        {"a\x1b[2Jb", "a\\x1b[2Jb"}, {"c\xf3" "digo.csv", "c\\xf3digo.csv"}, {"año «bien»", "año «bien»"},
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"}, {"tab\tcr\r", "tab\\x09cr\\x0d"}, {"\x7f", "\\x7f"},
    };
    for (const auto& k : casos) EXPECT_EQ(escapaControl(k.texto), k.escapado);
}

// ------------------------------------------------------------------ LibreOffice

// A folder of the test's own where LibreOffice keeps its profile and the Spanish
// locale is made when the system lacks it.
class EnLibreOffice : public ArchivoPractica {
   protected:
    void SetUp() override {
        ArchivoPractica::SetUp();
        if (std::system("command -v soffice >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "sin LibreOffice (scripts/dependencias.sh --pruebas instala libreoffice-calc-nogui)";
        entorno = "HOME='" + carpeta + "/perfil' LC_ALL=es_ES.UTF-8 ";
        if (std::system("locale -a 2>/dev/null | grep -qix 'es_ES.utf8'") != 0) {
            const std::string locales = carpeta + "/locales";
            ASSERT_EQ(std::system(("mkdir -p '" + locales + "' && localedef -i es_ES -f UTF-8 '" + locales +
                                   "/es_ES.UTF-8'").c_str()),
                      0);
            entorno += "LOCPATH='" + carpeta + "/locales' ";
        }
    }
    // The file converted by LibreOffice, read as CSV (UTF-8, comma, quote) and
    // written again as CSV with the cells as shown, or as a flat document.
    std::string convierte(const std::string& archivo, const std::string& formato) {
        const std::string orden = entorno + "soffice --headless --infilter='CSV:44,34,76,1' --convert-to '" + formato +
                                  "' --outdir '" + carpeta + "/salida' '" + archivo + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(orden.c_str()), 0) << orden;
        const std::string base = fs::path(archivo).stem().string();
        return archivos::lee(fs::path(carpeta) / "salida" / (base + "." + formato.substr(0, formato.find(':'))));
    }
    std::string entorno;
};

// Two students' results in two languages, with formulas typed as answers and as a
// name: LibreOffice under a Spanish locale reads every cell as the text written, in
// the columns written, and evaluates nothing.
TEST_F(EnLibreOffice, LasCeldasSonElTextoEscritoSinFormulas) {
    Practica a = deRecorte({0, 100, 400, 150});
    responde(a, 0, leeCodigo("=1+1"));
    responde(a, 0, leeCodigo("1000"));
    responde(a, 5, leePunto("@SUM(A1)", "+1-1"));
    ASSERT_EQ(guardaPractica(a, contexto("=1+1", "tema3.txt", 1, 2), ARCHIVO_PRACTICA, FECHA.c_str()).error, 0);
    ASSERT_TRUE(GUI_cargaCatalogo(PRAC5_CARPETA "/en.mo"));
    Practica b = deVision({10, 10, 110, 60}, {200, 100, 400, 400}, Deformacion::sin);
    responde(b, 0, leeNumero("+1-1"));
    responde(b, 1, leeNumero("-4"));
    responde(b, 2, eligeOpcion(b.preguntas[2], 1));
    const int error = guardaPractica(b, contexto("@SUM(A1)"), ARCHIVO_PRACTICA, "2027-01-02 14:00:00").error;
    GUI_descargaCatalogo();
    ASSERT_EQ(error, 0);

    const std::string escrito = archivos::lee(ARCHIVO_PRACTICA);
    const Filas esperadas = registros(escrito.substr(BOM.size()));
    const Filas leidas = registros(convierte(ARCHIVO_PRACTICA, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true"));
    ASSERT_EQ(leidas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(leidas[i], esperadas[i]) << "línea " << i + 1;
    EXPECT_EQ(leidas[1][COL_ALUMNO], "'=1+1");
    EXPECT_EQ(leidas[1][COL_RESPUESTA], "'=1+1");  // not four bits: as typed, kept text
    EXPECT_EQ(leidas.back()[COL_ALUMNO], "'@SUM(A1)");
    EXPECT_EQ(convierte(ARCHIVO_PRACTICA, "fods").find("table:formula"), std::string::npos) << "una fórmula";
}

}  // namespace
