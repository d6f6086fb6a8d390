// Keys typed where nothing reads them (the main screen, a message box) are not
// for the next text field: a field reads only what is typed after it opened.
#include "ayuda_ejercicios.h"

namespace e2e {
namespace {

class Teclado : public ConEjercicios {
   protected:
    // Types where nothing reads keys and waits until the program has taken them.
    void tecleaSinLector(const std::string& teclas) {
        s.escribe(teclas);
        ASSERT_TRUE(esperaReposo(p, PLAZO_MS));
    }
};

TEST_F(Teclado, LoTecleadoEnLaPantallaPrincipalNoLlegaAlCampo) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(tecleaSinLector("77"));
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(editaValor(0, COL_X, "1"));
    EXPECT_TRUE(esperaValores({"1.00000"}));
}

// A digit and Enter on the main screen: the file prompt of "2ª Parte" stays open
// and shows only what is typed into it.
TEST_F(Teclado, UnIntroEnLaPantallaPrincipalNoCierraLaPeticion) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(tecleaSinLector("9\n"));
    ASSERT_NO_FATAL_FAILURE(abrePeticion());
    s.escribe("ab");
    EXPECT_TRUE(esperaTexto(s, PIDE_CAMPO_X, PIDE_CAMPO_Y, "ab", enPantalla(BLANCO), enPantalla(NEGRO)))
        << vuelca(s.pantalla(), "peticion");
    EXPECT_FALSE(esperaTitulo(CAJA_X, CAJA_Y, CAJA_W, "Error"_437, CALMA_MS)) << "la petición se cerró sola";
}

// Digits and Enter typed at "Datos Incorrectos": after "Vale" the field opens again
// empty and takes only what comes after.
TEST_F(Teclado, LoTecleadoEnUnaCajaNoLlegaAlCampoQueLaSigue) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    ASSERT_NO_FATAL_FAILURE(abreCampo(0, COL_X));
    s.escribe("\n");
    ASSERT_TRUE(esperaCaja("Datos Incorrectos"_437, "Las esquinas deben ser"_437, "opuestas."_437));
    ASSERT_NO_FATAL_FAILURE(tecleaSinLector("55\n"));
    pulsa(VALE_X, VALE_Y);
    ASSERT_TRUE(esperaPixel(s, CAJA_X + 20, CAJA_Y + 10, enPantalla(GRIS_CARA), PLAZO_MS));
    ASSERT_TRUE(esperaCursor(CX + CAMPO_X[COL_X], CY + FILA_ARRIBA[0] + 2)) << "el campo no se vuelve a abrir";
    s.escribe("3\n");
    EXPECT_TRUE(esperaValores({"3.00000"}));
}

}  // namespace
}  // namespace e2e
