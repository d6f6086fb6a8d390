// What the program asks of the system, the same on Linux and on Windows: the random
// sequence of a seed, and files made and opened in binary and safely.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sistema.h"
#include "tests/comun/archivos.h"

namespace fs = std::filesystem;

namespace {

// The C library's random() on Linux after srandom(seed): the first four numbers and
// the thousandth. Seed 0 is taken as 1; a seed beyond 2^31 wraps as on Linux.
struct Secuencia {
    unsigned semilla;
    long primeros[4];
    long milesimo;
};
constexpr Secuencia SECUENCIAS[] = {
    {0u, {1804289383, 846930886, 1681692777, 1714636915}, 1143565421},
    {1u, {1804289383, 846930886, 1681692777, 1714636915}, 1143565421},
    {7u, {1045618677, 1863967299, 1272579899, 461085871}, 1850767143},
    {2024u, {742133555, 1180362363, 1165600424, 1892020700}, 194304947},
    {3000000000u, {2058147116, 854483408, 922419988, 286396165}, 973692164},
};

TEST(Sistema, UnaSemillaDaLaSecuenciaDeLinux) {
    for (const Secuencia& c : SECUENCIAS) {
        SCOPED_TRACE(c.semilla);
        PLAT_siembraAzar(c.semilla);
        for (long esperado : c.primeros) EXPECT_EQ(PLAT_azar(), esperado);
        long v = 0;
        for (int i = 4; i < 1000; ++i) v = PLAT_azar();
        EXPECT_EQ(v, c.milesimo);
    }
}

// The retrace's sleep: never back before its time, for a time already past, within
// a millisecond, or a frame and more away.
TEST(Sistema, ElSuenoNoAcabaAntesDeSuHora) {
    for (long long dentroNs : {-5'000'000LL, 0LL, 300'000LL, 1'200'000LL, 5'000'000LL, 20'000'000LL}) {
        SCOPED_TRACE(dentroNs);
        const long long fin = PLAT_relojNs() + dentroNs;
        PLAT_duermeHasta(fin);
        EXPECT_GE(PLAT_relojNs(), fin);
    }
}

class Archivos : public ::testing::Test {
   protected:
    void SetUp() override {
        carpeta = fs::temp_directory_path() /
                  ("prac5-sistema-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(carpeta);
        ASSERT_TRUE(fs::create_directory(carpeta));
    }
    void TearDown() override { fs::remove_all(carpeta); }
    std::string ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }
    fs::path carpeta;
};

// Every byte as written: a line feed stays one byte, a carriage return and a zero
// too (a file opened as text on Windows would write 0x0A as 0x0D 0x0A).
const std::string BYTES("a\nb\r\n\x00\x1a\xff\n", 10);

TEST_F(Archivos, UnArchivoNuevoSeEscribeTalCualYNuncaEncimaDeOtro) {
    const std::string r = ruta("nuevo.bin");
    EXPECT_EQ(PLAT_existe(r.c_str()), 0);
    std::FILE* f = PLAT_creaArchivoNuevo(r.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fwrite(BYTES.data(), 1, BYTES.size(), f), BYTES.size());
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(archivos::lee(r), BYTES);
    EXPECT_EQ(PLAT_existe(r.c_str()), 1);
    EXPECT_EQ(PLAT_creaArchivoNuevo(r.c_str()), nullptr) << "an existing file was opened again";
    EXPECT_EQ(archivos::lee(r), BYTES);
    fs::create_directory(carpeta / "carpeta");
    EXPECT_EQ(PLAT_existe(ruta("carpeta").c_str()), 1);
    EXPECT_EQ(PLAT_creaArchivoNuevo(ruta("carpeta").c_str()), nullptr);
    PLAT_borra(r.c_str());
    EXPECT_EQ(PLAT_existe(r.c_str()), 0);
}

TEST_F(Archivos, UnArchivoSeLeeTalCualYUnaCarpetaNo) {
    const std::string r = ruta("lee\xC3\xB1o.bin");  // UTF-8 name with ñ
    {
        std::ofstream f(fs::u8path(r), std::ios::binary);
        f << BYTES;
    }
    FalloApertura fallo = FalloApertura::noSeLee;
    std::FILE* f = PLAT_abreRegular(r.c_str(), fallo);
    ASSERT_NE(f, nullptr) << "a name with ñ does not open";
    EXPECT_EQ(fallo, FalloApertura::ninguno);
    std::string leido;
    for (int c; (c = std::getc(f)) != EOF;) leido.push_back(static_cast<char>(c));
    std::fclose(f);
    EXPECT_EQ(leido, BYTES);
    EXPECT_EQ(PLAT_abreRegular(carpeta.string().c_str(), fallo), nullptr);
    EXPECT_EQ(fallo, FalloApertura::noEsArchivo);
    EXPECT_EQ(PLAT_abreRegular(ruta("no-existe").c_str(), fallo), nullptr);
    EXPECT_EQ(fallo, FalloApertura::noExiste);
}

}  // namespace
