// The hot keys, which work on every screen: left Control + left Shift + Esc ends
// the program, + T takes a capture; the right-hand keys do nothing.
#include "sesion.h"

namespace e2e {
namespace {

class Teclas : public ConPrograma {};

TEST_F(Teclas, ControlYMayusIzquierdasConEscTerminanCon0MientrasEsperaElTitulo) {
    arrancaHastaTitulo();
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

TEST_F(Teclas, ControlYMayusIzquierdasConEscTerminanCon0EnElDialogoDeResolucion) {
    arrancaHastaTitulo();
    ASSERT_NO_FATAL_FAILURE(aDialogoDeResolucion(p));
    ASSERT_TRUE(p.vivo());
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

TEST_F(Teclas, ControlYMayusDerechasNoHacenNada) {
    arrancaHastaTitulo();
    s.combinacion({XK_Control_R, XK_Shift_R, XK_Escape});
    s.combinacion({XK_Control_R, XK_Shift_R, XK_t});
    s.combinacion({XK_Control_L, XK_Shift_R, XK_Escape});
    s.combinacion({XK_Control_R, XK_Shift_L, XK_Escape});
    EXPECT_FALSE(p.esperaFin(CALMA_MS).has_value()) << "terminó con las teclas derechas";
    EXPECT_FALSE(p.existe("capt0000.pcx"));
    // Still listening: the left-hand keys end it.
    salidaDeEmergencia();
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

TEST_F(Teclas, TYEscJuntasCapturanSinTerminar) {
    arrancaHastaTitulo();
    // Esc joins T once the capture is under way (its file is there), and both stay
    // held until the program has taken the Esc (its echo says so: with T held it
    // goes on capturing, so it never rests).
    s.teclaAbajo(XK_Control_L);
    s.teclaAbajo(XK_Shift_L);
    s.teclaAbajo(XK_t);
    EXPECT_TRUE(esperaArchivo(p.carpeta() / "capt0000.pcx", PLAZO_MS)) << "no empieza la captura";
    s.teclaAbajo(XK_Escape);
    EXPECT_TRUE(esperaAtendido(s, p, PLAZO_MS)) << "el programa no atiende la tecla";
    for (KeySym k : {XK_Escape, XK_t, XK_Shift_L, XK_Control_L}) s.teclaArriba(k);
    EXPECT_TRUE(esperaArchivoCompleto(p.carpeta() / "capt0000.pcx", PLAZO_MS));
    EXPECT_FALSE(p.esperaFin(CALMA_MS).has_value()) << "terminó en vez de solo capturar";
}

// The three keys struck all at once and let go at once, in orders a quick hand
// gives, T first among them: each time a capture.
TEST_F(Teclas, UnaCombinacionDeUnInstanteCapturaEnCualquierOrden) {
    arrancaHastaTitulo();
    const std::vector<std::vector<KeySym>> ordenes{{XK_t, XK_Control_L, XK_Shift_L},
                                                   {XK_Shift_L, XK_t, XK_Control_L},
                                                   {XK_Control_L, XK_Shift_L, XK_t}};
    for (std::size_t i = 0; i < ordenes.size(); ++i) {
        SCOPED_TRACE(i);
        for (KeySym k : ordenes[i]) s.teclaAbajo(k);
        for (KeySym k : ordenes[i]) s.teclaArriba(k);
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "capt%04zu.pcx", i);
        EXPECT_TRUE(esperaArchivoCompleto(p.carpeta() / nombre, PLAZO_MS)) << "no se captura";
        EXPECT_TRUE(esperaReposo(p, PLAZO_MS));
    }
    EXPECT_TRUE(p.vivo());
}

}  // namespace
}  // namespace e2e
