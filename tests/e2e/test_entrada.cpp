// The text field and the prompt dialog typed into with real key events. The driver
// prints the Cadena's length and its bytes (CP437) in hex.
#include "sesion.h"

namespace e2e {
namespace {

struct CasoTecleo {
    const char* nombre;
    const char* teclas;  // UTF-8; \b is Backspace, \n is Enter
    const char* cadena;  // the driver's line
    friend void PrintTo(const CasoTecleo& c, std::ostream* os) { *os << c.nombre << " -> " << c.cadena; }
};

class Edita : public ConBanco, public ::testing::WithParamInterface<CasoTecleo> {};

TEST_P(Edita, DaLaCadenaTecleada) {
    ABRE({"edita", "9"});
    s.escribe(GetParam().teclas);
    EXPECT_TRUE(dice(GetParam().cadena)) << p.salida();
}

// ñ is 0xa4 and Ñ 0xa5 in code page 437.
INSTANTIATE_TEST_SUITE_P(
    Casos, Edita,
    ::testing::Values(CasoTecleo{"EnyeYBorrado", "añ\bÑ1\n", "cadena 3 61a531"},
                      CasoTecleo{"BorraYSigue", "1\b2\n", "cadena 1 32"},
                      CasoTecleo{"BorrarVacioNoHaceNada", "\b\bx\n", "cadena 1 78"},
                      CasoTecleo{"Vacia", "\n", "cadena 0 "},
                      CasoTecleo{"LlenoIgnoraElDecimo", "abcdefghij\n", "cadena 9 616263646566676869"},
                      CasoTecleo{"EspaciosYSignos", "-1.5 e\n", "cadena 6 2d312e352065"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Delete (Supr) is a key without a character: it types nothing, on the main
// keyboard or the keypad's.
TEST_F(Edita, SuprNoEscribeNada) {
    ABRE({"edita", "9"});
    s.escribe("1");
    s.tecla(XK_Delete);
    s.tecla(XK_KP_Delete);
    s.escribe("2\n");
    EXPECT_TRUE(dice("cadena 2 3132")) << p.salida();
}

class Pide : public ConBanco {};

TEST_F(Pide, DevuelveLoTecleadoYReponeLoQueTapaba) {
    ABRE({"pide"});
    s.escribe("dibujo.txt\n");
    EXPECT_TRUE(dice("cadena 10 646962756a6f2e747874")) << p.salida();
    EXPECT_TRUE(restaurada(APARCADO_X, APARCADO_Y));
}

}  // namespace
}  // namespace e2e
