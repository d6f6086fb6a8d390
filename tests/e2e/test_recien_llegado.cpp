// A newcomer's first minutes on the desktop: a shipped drawing by its bare name,
// and the window's title saying that the result waits for a click on the view.
#include <string>

#include "ayuda_ejercicios.h"
#include "escritorio.h"

namespace e2e {
namespace {

constexpr const char* PISTA = "Clic en la vista para ver el resultado";
constexpr const char* TITULO = "Práctica 5 de ZOLT";

class RecienLlegado : public ConEjercicios {
   protected:
    std::string titulo() { return tituloDe(s.x(), ventanaCliente(s.x())); }
    bool tituloEs(const std::string& t) { return esperaQue([&] { return titulo() == t; }, PLAZO_MS); }
    // The hint is in the title while the first picture waits, and goes with the click.
    void pistaHastaElClic(int caraMenuX) {
        ASSERT_TRUE(tituloEs(PISTA)) << titulo();
        pulsa(VISTA_X + 460, VISTA_Y + 360);
        ASSERT_TRUE(menuLevantado(caraMenuX)) << "no se vuelve al menú";
        EXPECT_TRUE(tituloEs(TITULO)) << titulo();
    }
};

TEST_F(RecienLlegado, CasaTxtCargaLaCasaDeMuestraYElTituloPideElClic) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    EXPECT_EQ(titulo(), TITULO);
    ASSERT_NO_FATAL_FAILURE(abreVision("casa.txt"));
    ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Transformación de visión"_437))
        << "casa.txt no carga la casa de dibujos/; errores: " << p.errores();
    EXPECT_EQ(titulo(), TITULO) << "la pista llega antes del primer dibujo";
    pulsa(CX, SIN_DEFORMACION_Y);
    ASSERT_NO_FATAL_FAILURE(pistaHastaElClic(CARA_PARTE2_X));
}

TEST_F(RecienLlegado, LaPrimeraParteTambienPideElClic) {
    ASSERT_NO_FATAL_FAILURE(aPantallaPrincipal());
    ASSERT_NO_FATAL_FAILURE(abreRecorte());
    pulsa(ACEPTAR_X, ACEPTAR_Y);
    ASSERT_NO_FATAL_FAILURE(pistaHastaElClic(CARA_PARTE1_X));
}

}  // namespace
}  // namespace e2e
