// The drawing file loader (count, "%i" pairs, bounds from 5000/0, the 500-point
// cut, failures), the copy, the polyline, and the sample drawings shipped.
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
#include "shell/trazos.h"
#include "sin_pantalla.h"
#include "sistema_prueba.h"

namespace fs = std::filesystem;

namespace {

class Cargador : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        carpeta_ = prueba::carpetaNueva("prac5_dibujos_");
        ASSERT_FALSE(carpeta_.empty());
    }
    static void TearDownTestSuite() { fs::remove_all(carpeta_); }
    // Writes the text to a file of the temporary folder and returns its name.
    static std::string archivo(const std::string& nombre, const std::string& texto) {
        const std::string ruta = carpeta_ + "/" + nombre;
        // Named in UTF-8 on every system, and written byte for byte.
        std::ofstream f(fs::u8path(ruta), std::ios::binary);
        f << texto;
        return ruta;
    }
    static std::string carpeta_;
};
std::string Cargador::carpeta_;

std::string pares(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(i) + " " + std::to_string(2 * i) + "\n";
    return s;
}

struct Punto2 {
    int x, y;
};

struct CasoCarga {
    const char* nombre;
    std::string texto;
    int resultado;
    std::vector<Punto2> puntos;  // all points when loaded
    Limites limites;
};

TEST_F(Cargador, CasosDeArchivo) {
    const CasoCarga casos[] = {
        {"tres puntos", "3\n10 10\n100 10\n100 100\n", 1, {{10, 10}, {100, 10}, {100, 100}}, {10, 10, 100, 100}},
        {"todo en una linea, tabuladores", "3\t10\n10 100\t10   100 100", 1, {{10, 10}, {100, 10}, {100, 100}},
         {10, 10, 100, 100}},
        {"un punto", "1\n30 40\n", 1, {{30, 40}}, {30, 40, 30, 40}},
        {"cuenta cero", "0\n", 1, {}, {5000, 5000, 0, 0}},
        {"cuenta negativa", "-3\n1 2\n", 1, {}, {5000, 5000, 0, 0}},
        {"sobran pares", "2\n1 2\n3 4\n5 6\n7 8\n9 10\n", 1, {{1, 2}, {3, 4}}, {1, 2, 3, 4}},
        {"lo que sigue no se lee", "1 5 7 basura, y mas", 1, {{5, 7}}, {5, 7, 5, 7}},
        {"hexadecimal y octal", "1\n0x0A 012\n", 1, {{10, 10}}, {10, 10, 10, 10}},
        {"signos", "2 +7 -2 0X10 -010", 1, {{7, -2}, {16, -8}}, {7, -8, 16, 0}},
        {"x negativas: maxX se queda en 0", "3 -50 10 -30 20 -10 30", 1, {{-50, 10}, {-30, 20}, {-10, 30}},
         {-50, 10, 0, 30}},
        {"x mayores que 5000: minX se queda en 5000", "2 6000 10 7000 20", 1, {{6000, 10}, {7000, 20}},
         {5000, 10, 7000, 20}},
        {"faltan pares", "4\n1 1\n2 2\n3 3\n", 0, {}, {}},
        {"coma dentro del par", "2\n1,2\n3 4\n", 0, {}, {}},
        {"palabra en lugar de numero", "2\n1 2\n3 x\n", 0, {}, {}},
        {"par a medias", "1\n5\n", 0, {}, {}},
        {"archivo vacio", "", 0, {}, {}},
        {"solo blancos", "  \n\t\n", 0, {}, {}},
        {"primer elemento no entero", "tres\n1 2\n", 0, {}, {}},
        {"signo suelto", "1 - 5", 0, {}, {}},
        {"cifras pegadas y 0x sin cifras", "3 12-5 09 0x 7", 1, {{12, -5}, {0, 9}, {0, 7}}, {0, -5, 12, 9}},
        {"ceros a la izquierda", "1 000000000000000000012 0x000000000000000000001F", 1, {{10, 31}},
         {10, 31, 10, 31}},
        {"los extremos de int", "2\n2147483647 -2147483648\n-0x7fffffff 017777777777\n", 1,
         {{2147483647, -2147483648}, {-2147483647, 2147483647}},
         {-2147483648.0f, -2147483648.0f, 2147483648.0f, 2147483648.0f}},
        {"lo que sigue tampoco se comprueba", "1 5 7 99999999999", 1, {{5, 7}}, {5, 7, 5, 7}},
        // Numbers beyond an int fail the load instead of wrapping round.
        {"cuenta fuera de int", "2147483648\n1 2\n", 0, {}, {}},
        {"cuenta negativa fuera de int", "-2147483649\n", 0, {}, {}},
        {"x fuera de int", "1\n99999999999 5\n", 0, {}, {}},
        {"y fuera de int", "1\n5 -2147483649\n", 0, {}, {}},
        {"hexadecimal fuera de int", "1\n0x80000000 0\n", 0, {}, {}},
        {"octal fuera de int", "1\n0 037777777777\n", 0, {}, {}},
        {"muchisimas cifras", "1\n1 " + std::string(400, '9') + "\n", 0, {}, {}},
    };
    int i = 0;
    for (const CasoCarga& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = archivo("caso" + std::to_string(i++) + ".txt", c.texto);
        const int resultado = GEO_cargaDibujo(ruta.c_str());
        EXPECT_EQ(resultado, c.resultado) << c.nombre;
        // A row that went wrong stops here; the other rows still run.
        if (resultado != c.resultado || !c.resultado) continue;
        const Dibujo d = GEO_copiaDibujo();
        EXPECT_EQ(d.n, static_cast<int>(c.puntos.size())) << c.nombre;
        if (d.n != static_cast<int>(c.puntos.size())) continue;
        for (int k = 0; k < d.n; ++k) {
            EXPECT_EQ(d.x[k], c.puntos[k].x) << c.nombre << " " << k;
            EXPECT_EQ(d.y[k], c.puntos[k].y) << c.nombre << " " << k;
        }
        EXPECT_EQ(limites.minX, c.limites.minX) << c.nombre;
        EXPECT_EQ(limites.minY, c.limites.minY) << c.nombre;
        EXPECT_EQ(limites.maxX, c.limites.maxX) << c.nombre;
        EXPECT_EQ(limites.maxY, c.limites.maxY) << c.nombre;
    }
}

TEST_F(Cargador, SeiscientosPuntosSeQuedanEnQuinientos) {
    const std::string ruta = archivo("seiscientos.txt", "600\n" + pares(600));
    ASSERT_EQ(GEO_cargaDibujo(ruta.c_str()), 1);
    const Dibujo d = GEO_copiaDibujo();
    ASSERT_EQ(d.n, MAX_PUNTOS);
    EXPECT_EQ(d.x[499], 499);
    EXPECT_EQ(d.y[499], 998);
    EXPECT_EQ(limites.maxX, 499);
    EXPECT_EQ(limites.maxY, 998);
}

TEST_F(Cargador, ArchivoQueNoSeAbre) {
    const std::string ruta = archivo("bueno.txt", "2 1 2 3 4");
    ASSERT_EQ(GEO_cargaDibujo(ruta.c_str()), 1);
    for (const std::string& nombre : {carpeta_ + "/no_existe.txt", std::string(), carpeta_}) {
        SCOPED_TRACE("'" + nombre + "'");
        EXPECT_EQ(GEO_cargaDibujo(nombre.c_str()), 0) << nombre;
        // The bounds are reset before the file is opened.
        EXPECT_EQ(limites.minX, 5000);
        EXPECT_EQ(limites.maxY, 0);
    }
}

// A name that is no regular file (a FIFO here, a device, a folder) fails at once
// like a missing file: opening a FIFO for reading would wait for a writer for ever.
// Should the load block, a writer is opened after a while to let it go, so the
// test fails instead of hanging.
TEST_F(Cargador, UnaFifoFallaSinEsperar) {
    const std::string ruta = carpeta_ + "/fifo";
    ASSERT_TRUE(prueba::creaFifo(ruta));
    auto carga = std::async(std::launch::async, [&] { return GEO_cargaDibujo(ruta.c_str()); });
    const bool aTiempo = carga.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!aTiempo) prueba::sueltaFifo(ruta);
    EXPECT_TRUE(aTiempo) << "the load waited for a writer";
    EXPECT_EQ(carga.get(), 0);
    EXPECT_EQ(GEO_cargaDibujo(prueba::dispositivoNulo()), 0);
}

// The name typed in the prompt is CP437 text (0xA4 is ñ); the file on disk is
// named in UTF-8.
TEST_F(Cargador, ElNombreSeAbreEnUtf8) {
    archivo("ni\xC3\xB1o.txt", "2 1 2 3 4");
    const std::string nombre = carpeta_ + "/ni\xA4o.txt";
    EXPECT_EQ(GEO_cargaDibujo(nombre.c_str()), 1);
    EXPECT_EQ(GEO_copiaDibujo().n, 2);
}

TEST(Dibujos, CadaMuestraSeCarga) {
    int muestras = 0;
    for (const auto& e : fs::directory_iterator(PRAC5_DIBUJOS)) {
        if (e.path().extension() != ".txt") continue;
        ++muestras;
        SCOPED_TRACE(e.path().string());
        const int cargado = GEO_cargaDibujo(e.path().string().c_str());
        EXPECT_EQ(cargado, 1) << e.path();
        if (cargado != 1) continue;  // the other samples still run
        const Dibujo d = GEO_copiaDibujo();
        EXPECT_GE(d.n, 2) << e.path();
        // Samples lie on the canvas, so the bounds are their bounding box.
        for (int k = 0; k < d.n; ++k) {
            EXPECT_TRUE(d.x[k] >= 0 && d.x[k] < 2048 && d.y[k] >= 0 && d.y[k] < 2048) << e.path();
            EXPECT_TRUE(d.x[k] >= limites.minX && d.x[k] <= limites.maxX) << e.path();
        }
    }
    EXPECT_GE(muestras, 5);
}

// ------------------------------------------------------------------ polyline

class Poligonal : public prueba::SinPantalla {
   protected:
    void SetUp() override {
        prueba::SinPantalla::SetUp();
        b_ = create_bitmap(128, 128);
        clear_to_color(b_, 0);
    }
    void TearDown() override {
        destroy_bitmap(b_);
        prueba::SinPantalla::TearDown();
    }
    int cuenta() const {
        int n = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) n += getpixel(b_, x, y) != 0;
        return n;
    }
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
    GEO_dibujaPoligonal(dibujo({{10, 10}, {100, 10}, {100, 100}}), 7, b_);
    EXPECT_EQ(getpixel(b_, 10, 10), 7);
    EXPECT_EQ(getpixel(b_, 55, 10), 7);
    EXPECT_EQ(getpixel(b_, 100, 55), 7);
    EXPECT_EQ(getpixel(b_, 100, 100), 7);
    EXPECT_EQ(getpixel(b_, 55, 55), 0);  // not joined back to the first point
    EXPECT_EQ(cuenta(), 91 + 90);
}

TEST_F(Poligonal, UnPuntoONingunoNoDibujanNada) {
    GEO_dibujaPoligonal(dibujo({{10, 10}}), 7, b_);
    GEO_dibujaPoligonal(dibujo({}), 7, b_);
    EXPECT_EQ(cuenta(), 0);
}

// Coordinates may take any value; the library clips what lies outside.
TEST_F(Poligonal, CoordenadasEnormesSeRecortan) {
    GEO_dibujaPoligonal(dibujo({{-2000000000, 60}, {2000000000, 60}, {2000000000, -2000000000}}), 7, b_);
    EXPECT_EQ(getpixel(b_, 0, 60), 7);
    EXPECT_EQ(getpixel(b_, 127, 60), 7);
    EXPECT_EQ(cuenta(), 128);
}

}  // namespace
