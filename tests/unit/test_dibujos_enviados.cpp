// A drawing named without a folder, as a course sheet names it ("casa.txt"): the
// working folder first, then the shipped drawings in dibujos/.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "exercises/ejercicios.h"
#include "sistema_prueba.h"
#include "exercises/recorte.h"
#include "exercises/vision.h"

namespace {

void escribe(const std::string& ruta, const char* texto) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr) << ruta;
    std::fputs(texto, f);
    std::fclose(f);
}

class DibujosEnviados : public ::testing::Test {
   protected:
    void SetUp() override {
        anterior = std::filesystem::current_path();
        carpeta = prueba::carpetaNueva("prac5-dibujos-");
        std::filesystem::current_path(carpeta);
        std::filesystem::create_directory("dibujos");
        // The shipped house: three points; a local one would have two.
        escribe("dibujos/casa.txt", "3\n1 1\n5 1\n5 9\n");
        escribe("dibujos/roto.txt", "2\n1 1\n");
    }
    void TearDown() override {
        std::filesystem::current_path(anterior);
        std::error_code e;
        std::filesystem::remove_all(carpeta, e);
    }
    std::filesystem::path anterior;
    std::string carpeta;
};

TEST_F(DibujosEnviados, BareNameFindsTheShippedDrawing) {
    const CargaDibujo c = cargaDibujoDelUsuario("casa.txt");
    ASSERT_EQ(c.fallo, FalloCarga::ninguno);
    EXPECT_EQ(c.dibujo.n, 3);
    EXPECT_EQ(c.limites.maxY, 9);
}

TEST_F(DibujosEnviados, TheWorkingFolderComesFirst) {
    escribe("casa.txt", "2\n0 0\n7 7\n");
    const CargaDibujo c = cargaDibujoDelUsuario("casa.txt");
    ASSERT_EQ(c.fallo, FalloCarga::ninguno);
    EXPECT_EQ(c.dibujo.n, 2);
}

// Only a missing file sends the search on: a bad local drawing keeps its reason,
// and a shipped one that does not load gives its own.
TEST_F(DibujosEnviados, FailuresKeepTheirReasons) {
    escribe("mal.txt", "2\n1 x\n");
    EXPECT_EQ(cargaDibujoDelUsuario("mal.txt").fallo, FalloCarga::noEsNumero);
    EXPECT_EQ(cargaDibujoDelUsuario("roto.txt").fallo, FalloCarga::faltanPuntos);
    EXPECT_EQ(cargaDibujoDelUsuario("nada.txt").fallo, FalloCarga::noExiste);
    EXPECT_EQ(cargaDibujoDelUsuario("").fallo, FalloCarga::noExiste);
    // A name with a folder is taken as it stands.
    EXPECT_EQ(cargaDibujoDelUsuario("./casa.txt").fallo, FalloCarga::noExiste);
    EXPECT_EQ(cargaDibujoDelUsuario("dibujos/casa.txt").fallo, FalloCarga::ninguno);
}

// The file read is told, for a link to the same case.
TEST_F(DibujosEnviados, SayWhichFileWasRead) {
    escribe("propio.txt", "2\n0 0\n7 7\n");
    const struct {
        const char* nombre;
        const char* leido;
    } casos[] = {
        {"casa.txt", "dibujos/casa.txt"},  {"propio.txt", "propio.txt"}, {"nada.txt", "nada.txt"},
        {"roto.txt", "dibujos/roto.txt"},  {"dibujos/casa.txt", "dibujos/casa.txt"},
    };
    for (const auto& c : casos) {
        std::string leido = "?";
        cargaDibujoDelUsuario(c.nombre, &leido);
        EXPECT_EQ(leido, c.leido) << c.nombre;
    }
}

}  // namespace
