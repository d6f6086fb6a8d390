// The drawing file loader (count, "%i" pairs, the points' bounds, the 500-point
// cut, each refusal and its reason), the polyline, and the sample drawings shipped.
#include <allegro.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "geometry/geo.h"
#include "canvas/trazos.h"
#include "sin_pantalla.h"
#include "sistema_prueba.h"

namespace fs = std::filesystem;

namespace {

// The tests share one temporary folder, made before the first of them runs and removed after the
// last. A file written by one test is still there for the next, and writing the same name again
// replaces its text.
class Cargador : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        carpeta_ = prueba::carpetaNueva("prac5_dibujos_");
        // With an empty name, carpeta_ + "/" + nombre would point into the root directory.
        ASSERT_FALSE(carpeta_.empty());
    }
    static void TearDownTestSuite() { fs::remove_all(carpeta_); }
    // Writes the text to a file of the temporary folder and returns its name.
    static std::string archivo(const std::string& nombre, const std::string& texto) {
        const std::string ruta = carpeta_ + "/" + nombre;
        // Named in UTF-8 on every system, and written byte for byte.
        std::ofstream f(fs::u8path(ruta), std::ios::binary);
        f << texto;
        // The stream goes out of scope on return, which flushes and closes the file, so a loader
        // given this name finds the whole text.
        return ruta;
    }
    // Static because the suite's set-up and tear-down run without a fixture object.
    static std::string carpeta_;
};
std::string Cargador::carpeta_;

// Point i is (i, 2 * i), one pair to a line, so an index alone tells both coordinates expected
// there: pares(3) gives "0 0", "1 2" and "2 4".
std::string pares(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(i) + " " + std::to_string(2 * i) + "\n";
    return s;
}

// An aggregate, so that points can be written as bare {x, y} both in the case table and in the
// polyline tests.
struct Punto2 {
    int x, y;
};

// Rows for refusals leave puntos and limites empty, since compruebaCarga returns before it would
// read them.
struct CasoCarga {
    const char* nombre;
    std::string texto;
    FalloCarga fallo;
    std::vector<Punto2> puntos;  // all points when loaded
    Limites limites;             // when loaded
    int linea = 0;               // where a refusal stopped reading
};

// The loaded drawing's points and bounds, or the reason and line of the refusal.
void compruebaCarga(const CasoCarga& c, const CargaDibujo& r) {
    EXPECT_EQ(r.fallo, c.fallo) << c.nombre << ": " << GEO_motivoFallo(r);
    // With the wrong outcome, the checks below would compare values of another kind of result and
    // bury the real failure.
    if (r.fallo != c.fallo) return;
    if (c.fallo != FalloCarga::ninguno) {
        // A refused load must hand back an empty drawing even when some pairs were read: a count
        // of 4 followed by three good pairs gives n = 0, not 3.
        EXPECT_EQ(r.dibujo.n, 0) << c.nombre;
        // A row that leaves linea at 0, such as those with too few pairs, makes no claim about the
        // line.
        if (c.linea) {
            EXPECT_EQ(r.linea, c.linea) << c.nombre;
        }
        return;
    }
    const Dibujo& d = r.dibujo;
    // Fatal, because the loop indexes c.puntos up to d.n and would run past its end if the loader
    // returned more points than expected.
    ASSERT_EQ(d.n, static_cast<int>(c.puntos.size())) << c.nombre;
    for (int k = 0; k < d.n; ++k) {
        EXPECT_EQ(d.x[k], c.puntos[k].x) << c.nombre << " " << k;
        EXPECT_EQ(d.y[k], c.puntos[k].y) << c.nombre << " " << k;
    }
    // The bounds are floating point and compared without tolerance. An int that a float cannot
    // hold is expected rounded, so a largest x of 2147483647 is written 2147483648.0f in the
    // table.
    EXPECT_EQ(r.limites.minX, c.limites.minX) << c.nombre;
    EXPECT_EQ(r.limites.minY, c.limites.minY) << c.nombre;
    EXPECT_EQ(r.limites.maxX, c.limites.maxX) << c.nombre;
    EXPECT_EQ(r.limites.maxY, c.limites.maxY) << c.nombre;
}

// Numbers follow "%i", where the prefix picks the base and a number ends at the first character
// that cannot belong to it. In "3 12-5 09 0x 7" the first pair is 12 and -5; "09" starts as octal,
// so it splits into 0 and 9; "0x" without digits counts as 0 and pairs with the 7. The bounds of
// those three points are x 0 to 12 and y -5 to 9.
TEST_F(Cargador, CasosDeArchivo) {
    using F = FalloCarga;
    const CasoCarga casos[] = {
        {"tres puntos", "3\n10 10\n100 10\n100 100\n", F::ninguno, {{10, 10}, {100, 10}, {100, 100}},
         {10, 10, 100, 100}},
        {"todo en una linea, tabuladores", "3\t10\n10 100\t10   100 100", F::ninguno,
         {{10, 10}, {100, 10}, {100, 100}}, {10, 10, 100, 100}},
        {"un punto", "1\n30 40\n", F::ninguno, {{30, 40}}, {30, 40, 30, 40}},
        {"sobran pares", "2\n1 2\n3 4\n5 6\n7 8\n9 10\n", F::ninguno, {{1, 2}, {3, 4}}, {1, 2, 3, 4}},
        {"lo que sigue no se lee", "1 5 7 basura, y mas", F::ninguno, {{5, 7}}, {5, 7, 5, 7}},
        {"hexadecimal y octal", "1\n0x0A 012\n", F::ninguno, {{10, 10}}, {10, 10, 10, 10}},
        {"signos", "2 +7 -2 0X10 -010", F::ninguno, {{7, -2}, {16, -8}}, {7, -8, 16, -2}},
        // The bounds are the points' own, wherever they lie.
        {"x negativas", "3 -50 10 -30 20 -10 30", F::ninguno, {{-50, 10}, {-30, 20}, {-10, 30}},
         {-50, 10, -10, 30}},
        {"todo negativo", "2\n-100 -50\n-20 -10\n", F::ninguno, {{-100, -50}, {-20, -10}},
         {-100, -50, -20, -10}},
        {"x mayores que 5000", "2 6000 10 7000 20", F::ninguno, {{6000, 10}, {7000, 20}},
         {6000, 10, 7000, 20}},
        {"un punto lejano", "1 9000 -9000", F::ninguno, {{9000, -9000}}, {9000, -9000, 9000, -9000}},
        {"cifras pegadas y 0x sin cifras", "3 12-5 09 0x 7", F::ninguno, {{12, -5}, {0, 9}, {0, 7}},
         {0, -5, 12, 9}},
        {"ceros a la izquierda", "1 000000000000000000012 0x000000000000000000001F", F::ninguno,
         {{10, 31}}, {10, 31, 10, 31}},
        {"los extremos de int", "2\n2147483647 -2147483648\n-0x7fffffff 017777777777\n", F::ninguno,
         {{2147483647, -2147483648}, {-2147483647, 2147483647}},
         {-2147483648.0f, -2147483648.0f, 2147483648.0f, 2147483648.0f}},
        {"lo que sigue tampoco se comprueba", "1 5 7 99999999999", F::ninguno, {{5, 7}}, {5, 7, 5, 7}},
        // A drawing with no points does not load.
        {"cuenta cero", "0\n", F::sinPuntos, {}, {}, 1},
        {"solo un cero", "0", F::sinPuntos, {}, {}, 1},
        {"cuenta negativa", "-3\n1 2\n", F::sinPuntos, {}, {}, 1},
        {"archivo vacio", "", F::sinCuenta, {}, {}},
        {"solo blancos", "  \n\t\n", F::sinCuenta, {}, {}},
        {"faltan pares", "4\n1 1\n2 2\n3 3\n", F::faltanPuntos, {}, {}},
        {"par a medias", "1\n5\n", F::faltanPuntos, {}, {}},
        {"coma dentro del par", "2\n1,2\n3 4\n", F::noEsNumero, {}, {}, 2},
        {"palabra en lugar de numero", "2\n1 2\n\n3 x\n", F::noEsNumero, {}, {}, 4},
        {"primer elemento no entero", "tres\n1 2\n", F::noEsNumero, {}, {}, 1},
        {"signo suelto", "1\n - 5", F::noEsNumero, {}, {}, 2},
        // Numbers beyond an int fail the load instead of wrapping round.
        {"cuenta fuera de int", "2147483648\n1 2\n", F::fueraDeRango, {}, {}, 1},
        {"cuenta negativa fuera de int", "-2147483649\n", F::fueraDeRango, {}, {}, 1},
        {"x fuera de int", "1\n99999999999 5\n", F::fueraDeRango, {}, {}, 2},
        {"y fuera de int", "1\n5\n\n-2147483649\n", F::fueraDeRango, {}, {}, 4},
        {"hexadecimal fuera de int", "1\n0x80000000 0\n", F::fueraDeRango, {}, {}, 2},
        {"octal fuera de int", "1\n0 037777777777\n", F::fueraDeRango, {}, {}, 2},
        {"muchisimas cifras", "1\n1 " + std::string(400, '9') + "\n", F::fueraDeRango, {}, {}, 2},
    };
    int i = 0;
    for (const CasoCarga& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The running number gives each row its own file, so a failing row can be matched to its
        // text.
        const std::string ruta = archivo("caso" + std::to_string(i++) + ".txt", c.texto);
        // A fatal check inside compruebaCarga ends just that call, so the remaining rows still
        // run.
        compruebaCarga(c, GEO_cargaDibujo(ruta.c_str()));
    }
}

// The bounds must cover the points kept, not the points announced: the last one kept is (499,
// 998), so maxX is 499 rather than 599 and maxY is 998 rather than 1198.
TEST_F(Cargador, SeiscientosPuntosSeQuedanEnQuinientos) {
    const std::string ruta = archivo("seiscientos.txt", "600\n" + pares(600));
    const CargaDibujo c = GEO_cargaDibujo(ruta.c_str());
    ASSERT_EQ(c.fallo, FalloCarga::ninguno);
    // Fatal, as the next lines read index 499, which means something only if all 500 points were
    // stored.
    ASSERT_EQ(c.dibujo.n, MAX_PUNTOS);
    EXPECT_EQ(c.dibujo.x[499], 499);
    EXPECT_EQ(c.dibujo.y[499], 998);
    EXPECT_EQ(c.limites.minX, 0);
    EXPECT_EQ(c.limites.maxX, 499);
    EXPECT_EQ(c.limites.maxY, 998);
}

// What standard error says for each refusal: the line, the counts, singular and plural.
TEST_F(Cargador, CadaFalloDiceSuMotivo) {
    struct Caso {
        std::string ruta;
        FalloCarga fallo;
        const char* motivo;
    };
    // The text would load if it could be read, so a refusal of this file can come only from its
    // permissions.
    const std::string sinPermiso = archivo("sin_permiso.txt", "1 2 3");
    // The files are written while the table is being built. The path under hoja.txt uses a regular
    // file as if it were a folder, which must read as a missing file. In the "1\n7" row the lone x
    // does not count as a point, hence 0.
    const Caso casos[] = {
        {carpeta_ + "/no_existe.txt", FalloCarga::noExiste, "no existe"},
        {"", FalloCarga::noExiste, "no existe"},
        {carpeta_ + "/no_existe/casa.txt", FalloCarga::noExiste, "no existe"},
        {archivo("hoja.txt", "1 2 3") + "/casa.txt", FalloCarga::noExiste, "no existe"},
        {carpeta_, FalloCarga::noEsArchivo, "no es un archivo normal"},
        {prueba::dispositivoNulo(), FalloCarga::noEsArchivo, "no es un archivo normal"},
        {archivo("vacio.txt", "\n\n"), FalloCarga::sinCuenta, "está vacío: le falta el número de puntos"},
        {archivo("cero.txt", "0"), FalloCarga::sinPuntos, "no tiene puntos (anuncia 0)"},
        {archivo("menos.txt", "-2 1 1"), FalloCarga::sinPuntos, "no tiene puntos (anuncia -2)"},
        {archivo("tres.txt", "3\n1 1\n2 2\n"), FalloCarga::faltanPuntos, "anuncia 3 puntos y solo tiene 2"},
        {archivo("uno.txt", "1\n7"), FalloCarga::faltanPuntos, "anuncia 1 punto y solo tiene 0"},
        {archivo("letra.txt", "2\n1 1\n2 dos\n"), FalloCarga::noEsNumero,
         "la línea 3 tiene algo que no es un número entero"},
        {archivo("grande.txt", "1\n\n5 99999999999\n"), FalloCarga::fueraDeRango,
         "la línea 3 tiene un número demasiado grande"},
    };
    std::vector<Caso> todos(std::begin(casos), std::end(casos));
    // This row joins the table only when quitaLectura returns true; otherwise the permission
    // refusal goes unchecked in that run.
    if (prueba::quitaLectura(sinPermiso))
        todos.push_back({sinPermiso, FalloCarga::sinPermiso, "no hay permiso para leerlo"});
    for (const Caso& c : todos) {
        // The quotes keep the row with the empty name visible in a failure message.
        SCOPED_TRACE("'" + c.ruta + "'");
        const CargaDibujo r = GEO_cargaDibujo(c.ruta.c_str());
        EXPECT_EQ(r.fallo, c.fallo);
        EXPECT_EQ(GEO_motivoFallo(r), c.motivo);
        EXPECT_EQ(r.dibujo.n, 0);
    }
    // A load that succeeds has an empty reason, so callers can ask for it without looking at fallo
    // first.
    const std::string bueno = archivo("bueno.txt", "2 1 2 3 4");
    EXPECT_EQ(GEO_motivoFallo(GEO_cargaDibujo(bueno.c_str())), "");
}

// A name that is no regular file (a FIFO here, a device, a folder) fails at once
// like a missing file: opening a FIFO for reading would wait for a writer for ever.
// Should the load block, a writer is opened after a while to let it go, so the
// test fails instead of hanging.
TEST_F(Cargador, UnaFifoFallaSinEsperar) {
    const std::string ruta = carpeta_ + "/fifo";
    // Without the FIFO the load would report a missing file, and the test would no longer be about
    // waiting.
    ASSERT_TRUE(prueba::creaFifo(ruta));
    // The load runs on another thread so that this one can time it. The lambda borrows ruta, which
    // is declared earlier and so outlives the future, whose destructor waits for that thread.
    auto carga = std::async(std::launch::async, [&] { return GEO_cargaDibujo(ruta.c_str()).fallo; });
    const bool aTiempo = carga.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // This has to come before carga.get(), which would otherwise block on the same stuck load.
    if (!aTiempo) prueba::sueltaFifo(ruta);
    EXPECT_TRUE(aTiempo) << "the load waited for a writer";
    EXPECT_EQ(carga.get(), FalloCarga::noEsArchivo);
}

// The name typed in the prompt is CP437 text (0xA4 is ñ); the file on disk is
// named in UTF-8.
TEST_F(Cargador, ElNombreSeAbreEnUtf8) {
    archivo("ni\xC3\xB1o.txt", "2 1 2 3 4");
    // The two names differ in the ñ alone: one byte, A4, here and two bytes, C3 B1, on disk. The
    // load can succeed only if the name is converted before the file is opened.
    const std::string nombre = carpeta_ + "/ni\xA4o.txt";
    const CargaDibujo c = GEO_cargaDibujo(nombre.c_str());
    EXPECT_EQ(c.fallo, FalloCarga::ninguno);
    EXPECT_EQ(c.dibujo.n, 2);
}

TEST(Dibujos, CadaMuestraSeCarga) {
    int muestras = 0;
    for (const auto& e : fs::directory_iterator(PRAC5_DIBUJOS)) {
        // The extension is compared exactly, and subfolders are not entered.
        if (e.path().extension() != ".txt") continue;
        ++muestras;
        SCOPED_TRACE(e.path().string());
        const CargaDibujo c = GEO_cargaDibujo(e.path().string().c_str());
        EXPECT_EQ(c.fallo, FalloCarga::ninguno) << e.path() << ": " << GEO_motivoFallo(c);
        if (c.fallo != FalloCarga::ninguno) continue;  // the other samples still run
        const Dibujo& d = c.dibujo;
        // Two is the fewest points that give a visible line, as dibujaPoligonal draws nothing for
        // one.
        EXPECT_GE(d.n, 2) << e.path();
        // Samples lie on the canvas, within their bounds.
        for (int k = 0; k < d.n; ++k) {
            EXPECT_TRUE(d.x[k] >= 0 && d.x[k] < 2048 && d.y[k] >= 0 && d.y[k] < 2048) << e.path();
            EXPECT_TRUE(d.x[k] >= c.limites.minX && d.x[k] <= c.limites.maxX) << e.path();
            EXPECT_TRUE(d.y[k] >= c.limites.minY && d.y[k] <= c.limites.maxY) << e.path();
        }
    }
    // Keeps the test from passing on an empty folder, where the loop above would check nothing.
    EXPECT_GE(muestras, 5);
}

// ------------------------------------------------------------------ polyline

class Poligonal : public prueba::SinPantalla {
   protected:
    void SetUp() override {
        // The base set-up goes first because create_bitmap depends on the library being ready.
        prueba::SinPantalla::SetUp();
        b_ = create_bitmap(128, 128);
        // create_bitmap leaves the pixels undefined, and cuenta needs every untouched one to be 0.
        clear_to_color(b_, 0);
    }
    void TearDown() override {
        // Tear-down mirrors the set-up: the bitmap goes while the library is still up.
        destroy_bitmap(b_);
        prueba::SinPantalla::TearDown();
    }
    // Counts the pixels that differ from the cleared background, which catches stray drawing that
    // single-pixel probes would miss.
    int cuenta() const {
        int n = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) n += getpixel(b_, x, y) != 0;
        return n;
    }
    // The braces zero the drawing, so n serves as both the next free index and the final count.
    // Nothing checks the capacity, so the list must not exceed MAX_PUNTOS.
    static Dibujo dibujo(std::initializer_list<Punto2> puntos) {
        Dibujo d{};
        for (const Punto2& p : puntos) {
            d.x[d.n] = p.x;
            d.y[d.n] = p.y;
            ++d.n;
        }
        return d;
    }
    BITMAP* b_ = nullptr;
};

TEST_F(Poligonal, UneLosPuntosSeguidosSinCerrar) {
    dibujaPoligonal(dibujo({{10, 10}, {100, 10}, {100, 100}}), 7, b_);
    EXPECT_EQ(getpixel(b_, 10, 10), 7);
    EXPECT_EQ(getpixel(b_, 55, 10), 7);
    EXPECT_EQ(getpixel(b_, 100, 55), 7);
    EXPECT_EQ(getpixel(b_, 100, 100), 7);
    EXPECT_EQ(getpixel(b_, 55, 55), 0);  // not joined back to the first point
    // Columns 10 to 100 make 91 pixels; the vertical side has 91 too but shares the corner (100,
    // 10), which leaves 90 new ones.
    EXPECT_EQ(cuenta(), 91 + 90);
}

TEST_F(Poligonal, UnPuntoONingunoNoDibujanNada) {
    dibujaPoligonal(dibujo({{10, 10}}), 7, b_);
    dibujaPoligonal(dibujo({}), 7, b_);
    EXPECT_EQ(cuenta(), 0);
}

// Coordinates may take any value; the library clips what lies outside.
TEST_F(Poligonal, CoordenadasEnormesSeRecortan) {
    // The first segment spans 4000000000 columns, more than an int can hold, so this also
    // exercises the arithmetic on differences. The second lies wholly to the right of the bitmap.
    dibujaPoligonal(dibujo({{-2000000000, 60}, {2000000000, 60}, {2000000000, -2000000000}}), 7, b_);
    EXPECT_EQ(getpixel(b_, 0, 60), 7);
    EXPECT_EQ(getpixel(b_, 127, 60), 7);
    // Exactly one full row of the 128-pixel bitmap: the second segment must add nothing.
    EXPECT_EQ(cuenta(), 128);
}

}  // namespace
