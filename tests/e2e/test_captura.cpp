// Screen captures taken with left Control + left Shift + T: names, format and
// content.
#include <fstream>

#include "sesion.h"

namespace e2e {
namespace {

class Captura : public ConPrograma {
   protected:
    void captura() { s.combinacion({XK_Control_L, XK_Shift_L, XK_t}); }
    // The capture as the server would show it equals the screen, pointer aside.
    void compruebaArchivo(const std::string& nombre) {
        SCOPED_TRACE(nombre);
        ASSERT_TRUE(esperaArchivoCompleto(p.carpeta() / nombre, PLAZO_MS));
        Pcx c = leePcx(p.carpeta() / nombre);
        ASSERT_TRUE(c.valido);
        EXPECT_EQ(c.version, 5);
        EXPECT_EQ(c.bitsPorPixel, 8);
        EXPECT_EQ(c.planos, 1);
        ASSERT_EQ(c.ancho, 640);
        ASSERT_EQ(c.alto, 480);
        std::vector<Rect> puntero{zonaPuntero(ESQUINA_X, ESQUINA_Y)};
        EXPECT_EQ(diferencias(c.comoPantalla(), s.pantalla({0, 0, 640, 480}), puntero), 0);
        EXPECT_EQ(c.paleta, leePcx(carpetaRecursos() / "prac5.pcx").paleta) << "no es la paleta del título";
    }
};

TEST_F(Captura, SaltaLosNombresQueYaExistenYGuardaLaPantallaConSuPaleta) {
    p.escribeArchivo("capt0000.pcx", "ocupado");
    p.escribeArchivo("capt0002.pcx", "ocupado");
    arrancaHastaTitulo();

    captura();
    compruebaArchivo("capt0001.pcx");
    captura();
    compruebaArchivo("capt0003.pcx");

    EXPECT_EQ(diferencias(leePcx(p.carpeta() / "capt0003.pcx").comoPantalla(), imagenTitulo(),
                          {zonaPuntero(ESQUINA_X, ESQUINA_Y)}),
              0);
    std::ifstream f(p.carpeta() / "capt0002.pcx");
    std::string contenido((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(contenido, "ocupado");
    EXPECT_FALSE(p.existe("capt0004.pcx"));
    EXPECT_TRUE(p.vivo());
}

// The resolution dialog still runs in 640 x 480 under the title's palette, and so
// does its capture.
TEST_F(Captura, EnElDialogoDeResolucionEsDe640x480ConLaPaletaDelTitulo) {
    arrancaHastaTitulo();
    ASSERT_NO_FATAL_FAILURE(pasaTitulo());
    captura();
    compruebaArchivo("capt0000.pcx");
    EXPECT_GT(diferencias(leePcx(p.carpeta() / "capt0000.pcx").comoPantalla(), imagenTitulo()), 1000)
        << "la captura no muestra el diálogo";
}

}  // namespace
}  // namespace e2e
