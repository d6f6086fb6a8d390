// The main screen and its menu loop, end to end: the resolution choice, the layout
// in two modes, scrolling with the arrows and the thumbs, the menu buttons, the
// exit paths.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>

#include "arnes.h"
#include "sesion.h"

namespace e2e {
namespace {

Rgb gris(int v) { return rgbColor(v, v, v); }
const Rgb NEGRO{0, 0, 0};

// The resolution dialog's row of a mode.
int filaModo(int ancho) {
    switch (ancho) {
        case 640: return FILA_640;
        case 800: return FILA_800;
        case 1024: return FILA_1024;
        default: return FILA_1280;
    }
}

class Menu : public ConPrograma {
   protected:
    int W = 640, H = 480;

    // Title, the click, the mode's row, and the main screen drawn.
    void hastaPantallaPrincipal(int ancho, int alto) {
        W = ancho;
        H = alto;
        ASSERT_NO_FATAL_FAILURE(arrancaEnModo(p, {}, filaModo(ancho)));
        ASSERT_TRUE(esperaQue(
            [&] {
                auto t = s.tamanoVentana();
                return t && t->first == W && t->second == H;
            },
            PLAZO_MS))
            << "no cambia al modo " << W << " x " << H;
        aparca();
        // The menu's last button drawn: "Salir" raised, its top-left white.
        bool menu = esperaPixel(s, 160, H - 32, gris(255), PLAZO_MS);
        ASSERT_TRUE(menu) << "no aparece el menú; pantalla en " << vuelca(s.pantalla(), "menu");
        asienta();
    }
    // A screen is on the server a moment before the program waits on it; a press
    // that comes before its wait starts is, by design, not a click. So the test
    // waits until the program rests in its wait before it presses.
    void asienta() { EXPECT_TRUE(esperaReposo(p, PLAZO_MS)) << "el programa no queda esperando"; }
    // The press takes its place from the motion X sends before it: no pause between.
    void pulsaEn(int x, int y) {
        s.mueve(x, y);
        s.pulsa(1);
    }
    // A press on the menu button at (x, y), the pointer taken to (fx, fy) while held,
    // released there; each step once the program has taken the one before (the
    // button shows pressed, the program rests with the button held).
    void pulsaYSueltaFuera(int x, int y, int fx, int fy) {
        const Rect barra{0, H - 34, W, 24};
        const Imagen suelto = s.pantalla(barra);
        pulsaEn(x, y);
        EXPECT_TRUE(esperaCambio(s, barra.x, barra.y, suelto, PLAZO_MS)) << "el botón no se ve pulsado";
        s.mueve(fx, fy);
        asienta();
        s.suelta(1);
    }
    // The pointer away from everything that is checked (inside the window frame,
    // right of "Salir").
    void aparca() { s.mueve(W / 2, H - 6); }
    std::vector<Rect> sinPuntero() const { return {zonaPuntero(W / 2, H - 6)}; }

    // A raised button at the rectangle: white top-left, face-grey corners, dark
    // bottom-right.
    void esperaBotonLevantado(int x1, int y1, int x2, int y2) {
        EXPECT_EQ(s.pixel(x1, y1), gris(255)) << x1 << "," << y1;
        EXPECT_EQ(s.pixel(x2, y1), gris(153)) << x2 << "," << y1;
        EXPECT_EQ(s.pixel(x1, y2), gris(153)) << x1 << "," << y2;
        EXPECT_EQ(s.pixel(x2, y2), gris(51)) << x2 << "," << y2;
    }
    // Top of the vertical thumb: the one white pixel down the track's left column.
    int pulgarVertical() {
        Imagen col = s.pantalla({W - 55, 56, 1, H - 128});
        for (int y = 0; y < col.alto; ++y)
            if (col.en(0, y) == gris(255)) return 56 + y;
        return -1;
    }
    int pulgarHorizontal() {
        Imagen fila = s.pantalla({56, H - 55, W - 128, 1});
        for (int x = 0; x < fila.ancho; ++x)
            if (fila.en(x, 0) == gris(255)) return 56 + x;
        return -1;
    }
    bool esperaPulgarVertical(int y, int ms = PLAZO_MS) {
        return esperaQue([&] { return pulgarVertical() == y; }, ms);
    }
    bool esperaPulgarHorizontal(int x, int ms = PLAZO_MS) {
        return esperaQue([&] { return pulgarHorizontal() == x; }, ms);
    }
    bool sigueVivo() {
        return !esperaQue([&] { return !p.vivo(); }, CALMA_MS);
    }
};

// The canvas's grid as the view shows it at offsets (ox, oy): a screen pixel of the
// view lies on a grid line when its canvas coordinate is a multiple of 50.
void esperaRejilla(const Servidor& s, int ox, int oy, int sx, int sy) {
    const int cx = sx - 40 + ox, cy = sy - 40 + oy;
    const bool enLinea = cx % 50 == 0 || cy % 50 == 0;
    EXPECT_EQ(s.pixel(sx, sy), enLinea ? gris(51) : NEGRO) << "vista " << sx << "," << sy;
}

TEST_F(Menu, PantallaPrincipalEn640x480) {
    hastaPantallaPrincipal(640, 480);
    // The window over the whole screen, its white title bar.
    EXPECT_EQ(s.pixel(0, 0), gris(51));
    EXPECT_EQ(s.pixel(100, 15), gris(255));
    EXPECT_EQ(s.pixel(W - 1, H - 1), gris(51));
    EXPECT_EQ(s.pixel(W - 2, H - 2), gris(102));
    // Tracks.
    EXPECT_EQ(s.pixel(W - 48, 300), gris(51));
    EXPECT_EQ(s.pixel(300, H - 48), gris(51));
    EXPECT_EQ(s.pixel(W - 55, 300), NEGRO);
    // The four arrow buttons, the arrow images over them.
    Pcx iconos = leePcx(carpetaRecursos() / "iconos.pcx");
    ASSERT_TRUE(iconos.valido);
    const int origen[4][2] = {{40, H - 55}, {W - 72, H - 55}, {W - 55, 40}, {W - 55, H - 72}};
    for (int i = 0; i < 4; ++i) {
        // The image's set pixels, black on the screen.
        const auto puesto = [&](int x, int y) { return iconos.indices[y * iconos.ancho + 16 * i + x] != 0; };
        const Imagen flecha = s.pantalla({origen[i][0], origen[i][1], 16, 16});
        const comparacion::Resultado r = comparacion::compara(
            16, 16, [&](int x, int y) { return flecha.en(x, y); }, [](int, int) { return NEGRO; }, puesto);
        int puestos = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) puestos += puesto(x, y);
        EXPECT_GT(puestos - r.distintos, 10) << "flecha " << i;
        EXPECT_TRUE(comparacion::comoAsercion(r)) << "flecha " << i;
    }
    EXPECT_EQ(s.pixel(W - 55, H - 72), gris(255));  // down arrow's button corner
    // The menu buttons at their places.
    esperaBotonLevantado(8, H - 32, 80, H - 12);
    esperaBotonLevantado(84, H - 32, 156, H - 12);
    esperaBotonLevantado(160, H - 32, 208, H - 12);
    esperaBotonLevantado(W - 72, H - 32, W - 8, H - 12);
    // The view shows the canvas's top-left corner, framed.
    EXPECT_EQ(s.pixel(39, 39), gris(102));
    EXPECT_EQ(s.pixel(W - 56, H - 56), gris(102));
    // Away from the labels, which run along the top and down the left.
    for (int sy : {95, 139, 140, 300, 423})
        for (int sx : {89, 90, 91, 333, 583}) esperaRejilla(s, 0, 0, sx, sy);
    // Thumbs at their start.
    EXPECT_EQ(pulgarVertical(), 56);
    EXPECT_EQ(pulgarHorizontal(), 56);
}

TEST_F(Menu, PantallaPrincipalEn1280x1024) {
    hastaPantallaPrincipal(1280, 1024);
    EXPECT_EQ(s.pixel(500, 15), gris(255));
    esperaBotonLevantado(8, H - 32, 80, H - 12);
    esperaBotonLevantado(160, H - 32, 208, H - 12);
    esperaBotonLevantado(1208, H - 32, 1272, H - 12);  // "Autores" moves with the width
    EXPECT_EQ(s.pixel(W - 56, H - 56), gris(102));
    for (int sy : {95, 540, 967})
        for (int sx : {89, 540, 1223}) esperaRejilla(s, 0, 0, sx, sy);
    EXPECT_EQ(pulgarVertical(), 56);
    // The largest vertical offset there is 1120: the down arrow goes there and stops.
    pulsaEn(W - 48, H - 64);
    EXPECT_TRUE(esperaPulgarVertical(H - 88)) << "pulgar en " << pulgarVertical();
    s.suelta(1);
    aparca();
    EXPECT_TRUE(esperaQue([&] { return s.pixel(300, 40 + 2000 - 1120) == gris(51); }, PLAZO_MS));
}

TEST_F(Menu, FlechaAbajoMantenidaLlegaAlLimiteYSePara) {
    hastaPantallaPrincipal(640, 480);
    auto inicio = std::chrono::steady_clock::now();
    pulsaEn(W - 48, H - 64);
    bool llega = esperaPulgarVertical(392);
    ASSERT_TRUE(llega) << "pulgar en " << pulgarVertical() << "; pantalla en " << vuelca(s.pantalla(), "flecha")
                       << "; errores: " << p.errores();
    double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    // 208 steps of one retrace each: paced by the display, not by the machine.
    EXPECT_GT(segundos, 208 / 75.0);
    RecordProperty("pasos_por_segundo", static_cast<int>(208 / segundos));
    std::printf("208 pasos en %.3f s: %.1f pasos/s\n", segundos, 208 / segundos);
    // Held on at the limit: nothing moves any more.
    Imagen vista = s.pantalla({40, 40, 544, 384});
    EXPECT_FALSE(esperaCambio(s, 40, 40, vista, CALMA_MS));
    s.suelta(1);
    aparca();
    // vistaY = 1664: canvas row 2000 at view row 336, and the last row is 2047.
    for (int sx : {100, 300})
        for (int sy : {40 + 335, 40 + 336, 40 + 337, 40 + 383}) esperaRejilla(s, 0, 1664, sx, sy);
}

TEST_F(Menu, ArrastreDeLosPulgaresFijaLosDesplazamientos) {
    hastaPantallaPrincipal(640, 480);
    // Vertical: a press at y = 200 gives vistaY = 144 * 1664 / 336 = 713.
    pulsaEn(W - 48, 200);
    EXPECT_TRUE(esperaPulgarVertical(336 * 713 / 1664 + 56));
    // Dragged down past the end of the track: held at the largest offset.
    s.mueve(W - 48, 300);
    s.mueve(W - 48, 420);
    EXPECT_TRUE(esperaPulgarVertical(392)) << "pulgar en " << pulgarVertical();
    s.suelta(1);
    aparca();
    esperaQue([&] { return s.pixel(100, 40 + 336) == gris(51); }, PLAZO_MS);
    for (int sy : {40 + 335, 40 + 336, 40 + 337}) esperaRejilla(s, 0, 1664, 100, sy);
    // The pointer is free again at the next idle pass; motion before that stays in
    // the bar.
    asienta();
    // Horizontal: a press at x = 300 gives vistaX = 244 * 1504 / 496 = 739.
    pulsaEn(300, H - 48);
    EXPECT_TRUE(esperaPulgarHorizontal(496 * 739 / 1504 + 56)) << "pulgar en " << pulgarHorizontal();
    s.suelta(1);
    aparca();
    esperaQue([&] { return s.pixel(40 + 11, 100) == gris(51); }, PLAZO_MS);
    for (int sx : {40 + 10, 40 + 11, 40 + 12}) esperaRejilla(s, 739, 1664, sx, 100);
}

TEST_F(Menu, PulsarEnElPixelCeroCeroTermina) {
    hastaPantallaPrincipal(640, 480);
    s.clic(1, 0);
    EXPECT_TRUE(sigueVivo()) << "(1, 0) no debe terminar";
    s.clic(0, 0);
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

TEST_F(Menu, SalirConNoVuelveAlMenuYConSiTermina) {
    hastaPantallaPrincipal(640, 480);
    const int cx = W / 2, filaSiNo = H / 2 - 30 + 82 - 20;
    s.clic(180, H - 22);
    // The box "Salir": "Sí" left of the centre, "No" right of it.
    ASSERT_TRUE(esperaPixel(s, cx - 72, H / 2 - 30 + 82 - 34, gris(255), PLAZO_MS));
    EXPECT_EQ(s.pixel(160, H - 32), NEGRO);  // "Salir" stays pressed meanwhile
    asienta();
    s.clic(cx + 40, filaSiNo);
    aparca();
    ASSERT_TRUE(esperaPixel(s, 160, H - 32, gris(255), PLAZO_MS)) << "el menú no vuelve";
    esperaBotonLevantado(8, H - 32, 80, H - 12);
    esperaBotonLevantado(160, H - 32, 208, H - 12);
    esperaBotonLevantado(W - 72, H - 32, W - 8, H - 12);
    EXPECT_TRUE(sigueVivo());
    // Pressed on "Salir", released outside it: still chosen at the press.
    asienta();
    pulsaYSueltaFuera(180, H - 22, 400, 200);
    ASSERT_TRUE(esperaPixel(s, cx - 72, H / 2 - 30 + 82 - 34, gris(255), PLAZO_MS));
    asienta();
    s.clic(cx - 40, filaSiNo);
    EXPECT_EQ(p.esperaFin(PLAZO_MS), 0);
}

TEST_F(Menu, AutoresSeAnimaYSeCierraConCualquierBoton) {
    hastaPantallaPrincipal(640, 480);
    const int cx = W / 2, cy = H / 2;
    Imagen antes = s.pantalla({cx - 100, cy - 50, 201, 101});
    // Pressed, then released outside the button: the box opens all the same.
    pulsaYSueltaFuera(W - 40, H - 22, W - 200, H - 22);
    ASSERT_TRUE(esperaPixel(s, cx - 100, cy - 50, gris(51), PLAZO_MS)) << "no se abre";
    Imagen cuadro = s.pantalla({cx - 95, cy - 23, 190, 68});
    EXPECT_TRUE(esperaCambio(s, cx - 95, cy - 23, cuadro, PLAZO_MS)) << "no se anima";
    // The animation moving shows its loop, which takes the presses, has started.
    s.clic(100, 100, 3);  // the right button closes it too
    aparca();
    EXPECT_TRUE(esperaRegion(s, cx - 100, cy - 50, antes, PLAZO_MS, sinPuntero()))
        << "no restaura lo que cubría";
    EXPECT_TRUE(sigueVivo());
}

}  // namespace
}  // namespace e2e
