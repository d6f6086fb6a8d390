// What the end-to-end tests of the two exercises share: the way from start-up to
// the main screen in 640 x 480, reading texts drawn with the program's own font off
// the screen, and the layout of the coordinate form, the prompt and the boxes as a
// user sees them in that mode.
#pragma once
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sesion.h"
#include "gui/colores.h"
#include "platform/cp437.h"

namespace e2e {

// ------------------------------------------------------------------ colours

// What the screen shows for one of the program's colours in the working palette.
inline Rgb enPantalla(ColorRGB c) { return rgbColor(c.r, c.g, c.b); }

// ------------------------------------------------------------------ texts

inline constexpr int BYTES_FUENTE = 4096;
inline constexpr int FILAS_GLIFO = 16;
inline constexpr int ANCHO_GLIFO = 8;

// The glyphs of the font file the program loads, read as the program reads them:
// rows past the end of a short file are solid.
inline const std::array<std::uint8_t, BYTES_FUENTE>& glifos() {
    static const std::array<std::uint8_t, BYTES_FUENTE> g = [] {
        std::array<std::uint8_t, BYTES_FUENTE> t;
        t.fill(0xFF);
        std::ifstream f(carpetaRecursos() / "MAC_OS.fnt", std::ios::binary);
        f.read(reinterpret_cast<char*>(t.data()), BYTES_FUENTE);
        return t;
    }();
    return g;
}

// The pixels of a CP437 text drawn at (x, y) that the screen does not show as
// drawn: a set glyph bit must be the ink colour, a clear one the background (when
// one is given). Only glyph rows fila0 to fila1 are looked at, for texts that sit
// on shading.
inline int fallosTexto(const Servidor& s, int x, int y, const std::string& texto, Rgb tinta,
                       std::optional<Rgb> fondo, int fila0 = 0, int fila1 = FILAS_GLIFO - 1) {
    const int n = static_cast<int>(texto.size());
    if (n == 0) return 0;
    Imagen im = s.pantalla({x, y, ANCHO_GLIFO * n, FILAS_GLIFO});
    if (im.px.empty()) return ANCHO_GLIFO * n * FILAS_GLIFO;
    int fallos = 0;
    for (int i = 0; i < n; ++i) {
        const int c = static_cast<unsigned char>(texto[static_cast<std::size_t>(i)]);
        for (int r = fila0; r <= fila1; ++r) {
            const std::uint8_t fila = glifos()[static_cast<std::size_t>(FILAS_GLIFO * c + r)];
            for (int k = 0; k < ANCHO_GLIFO; ++k) {
                const bool tinte = fila & (0x80 >> k);
                const Rgb visto = im.en(ANCHO_GLIFO * i + k, r);
                if (tinte ? visto != tinta : (fondo && visto != *fondo)) ++fallos;
            }
        }
    }
    return fallos;
}

inline bool esperaTexto(const Servidor& s, int x, int y, const std::string& texto, Rgb tinta,
                        std::optional<Rgb> fondo, int ms = PLAZO_MS, int fila0 = 0,
                        int fila1 = FILAS_GLIFO - 1) {
    return esperaQue([&] { return fallosTexto(s, x, y, texto, tinta, fondo, fila0, fila1) == 0; },
                     ms);
}

// A text as the form shows a value: blanks after it up to the 9 cells of the box,
// so that a longer text, or a tenth character, is caught too.
inline std::string celdasValor(const std::string& valor) {
    std::string t = valor;
    t.resize(9, ' ');
    return t;
}

// ------------------------------------------------------------------ layout in 640 x 480

inline constexpr int CX = 320, CY = 240;

// The view shows canvas (0, 0) at this screen point while the offsets are 0.
inline constexpr int VISTA_X = 40, VISTA_Y = 40, VISTA_W = 544, VISTA_H = 384;

// Menu buttons: centres of "1ª Parte" and "2ª Parte", and a face pixel of each
// (inside the bevel, left of the label) that tells raised (face grey) from pressed
// (mid grey).
inline constexpr int MENU_Y = 458;
inline constexpr int PARTE1_X = 44, PARTE2_X = 120;
inline constexpr int CARA_PARTE1_X = 10, CARA_PARTE2_X = 86, CARA_SALIR_X = 162;

// The coordinate form: the window frame and the rows, relative to the centre.
inline constexpr int FORM_X = CX - 160, FORM_Y = CY - 120, FORM_W = 319, FORM_H = 239;
inline constexpr int FILA_ARRIBA[4] = {-58, -36, 24, 46};
enum Columna { COL_X = 0, COL_Y = 1 };
inline constexpr int BOTON_CENTRO_X[2] = {-54, 54};
inline constexpr int VALOR_X[2] = {-38, 70};
inline constexpr int CAMPO_X[2] = {-37, 71};
inline constexpr int ACEPTAR_X = CX, ACEPTAR_Y = CY + 100;
inline constexpr int SIN_DEFORMACION_Y = CY + 24, CON_DEFORMACION_Y = CY + 52;

// The boxes "Datos Incorrectos" and "Error": at (cx-100, cy-50), 200 wide, two
// lines of message; "Vale" takes a press on its lower rows.
inline constexpr int CAJA_X = CX - 100, CAJA_Y = CY - 50, CAJA_W = 200;
inline constexpr int VALE_X = CX, VALE_Y = CAJA_Y + 80;

// The prompt "Cargar": at (cx-200, cy-30), 400 wide; its field at (x+10, y+48).
inline constexpr int PIDE_X = CX - 200, PIDE_Y = CY - 30, PIDE_W = 400;
inline constexpr int PIDE_CAMPO_X = PIDE_X + 10, PIDE_CAMPO_Y = PIDE_Y + 48;

// A title centred in the title bar of a frame at (x, y) of width w (covering x to
// x + w); only the glyph rows on the plain white of the bar are looked at.
inline constexpr int FILAS_TITULO = 13;
inline int tituloX(int x, int w, const std::string& t) {
    return x + w / 2 - 4 * static_cast<int>(t.size());
}

// The status line in 640 x 480: the bar from x 212 to 564, y 448 to 468; its text
// at (216, 450), room for 43 characters.
inline constexpr Rect LINEA_ESTADO{212, 448, 353, 21};
inline constexpr int TEXTO_ESTADO_X = 216, TEXTO_ESTADO_Y = 450;
inline constexpr int CABEN_ESTADO = 43;

// The status line shows the text (cut to its room) and nothing else.
inline bool esperaEstado(const Servidor& s, const std::string& texto) {
    std::string t = texto.substr(0, CABEN_ESTADO);
    t.resize(CABEN_ESTADO, ' ');
    return esperaTexto(s, TEXTO_ESTADO_X, TEXTO_ESTADO_Y, t, enPantalla(NEGRO), enPantalla(GRIS_CARA));
}
// Every pixel of the status line's place is the bar's face grey.
inline bool estadoVacio(const Servidor& s) {
    const Imagen im = s.pantalla(LINEA_ESTADO);
    for (const Rgb& c : im.px)
        if (c != enPantalla(GRIS_CARA)) return false;
    return !im.px.empty();
}

// Red pixels of a view picture outside the rectangle (x1, y1)-(x2, y2) of its own
// coordinates.
inline int rojosFuera(const Imagen& vista, int x1, int y1, int x2, int y2) {
    const Rgb rojo = enPantalla(ROJO);
    int n = 0;
    for (int y = 0; y < vista.alto; ++y)
        for (int x = 0; x < vista.ancho; ++x)
            if (vista.en(x, y) == rojo && (x < x1 || x > x2 || y < y1 || y > y2)) ++n;
    return n;
}

// Where a text drawn with the program's font lies in a picture, its glyph rows
// 0 to filas - 1 matched: ink on set bits, the background on clear ones.
// Without a background, a clear bit is anything but the ink (a text over the grid).
inline std::optional<std::pair<int, int>> buscaTexto(const Imagen& im, const std::string& t, Rgb tinta,
                                                     std::optional<Rgb> fondo, int filas = FILAS_GLIFO) {
    const int n = static_cast<int>(t.size());
    const auto coincide = [&](int x, int y) {
        for (int i = 0; i < n; ++i) {
            const int c = static_cast<unsigned char>(t[static_cast<std::size_t>(i)]);
            for (int r = 0; r < filas; ++r) {
                const std::uint8_t fila = glifos()[static_cast<std::size_t>(FILAS_GLIFO * c + r)];
                for (int k = 0; k < ANCHO_GLIFO; ++k) {
                    const Rgb visto = im.en(x + ANCHO_GLIFO * i + k, y + r);
                    if ((fila & (0x80 >> k)) ? visto != tinta : (fondo ? visto != *fondo : visto == tinta))
                        return false;
                }
            }
        }
        return true;
    };
    for (int y = 0; y + filas <= im.alto; ++y)
        for (int x = 0; x + ANCHO_GLIFO * n <= im.ancho; ++x)
            if (coincide(x, y)) return std::make_pair(x, y);
    return std::nullopt;
}

// ------------------------------------------------------------------ the fixture

class ConEjercicios : public ConPrograma {
   protected:
    using ConPrograma::ConPrograma;
    // Start-up, the click on the title, "640 x 480" in the resolution dialog, and
    // the finished main screen, pointer parked.
    void aPantallaPrincipal() { aPantallaPrincipal(p, {}); }
    // parte1: the first menu button's label, as the program's language writes it.
    void aPantallaPrincipal(Programa& prog, const std::vector<std::string>& argumentos,
                            const std::string& parte1 = "1ª Parte"_437) {
        ASSERT_NO_FATAL_FAILURE(arrancaEnModo(prog, argumentos, FILA_640));
        ASSERT_TRUE(esperaQue(
            [&] {
                return s.pixel(20, 15) == enPantalla(BLANCO) &&
                       s.pixel(CARA_PARTE1_X, MENU_Y) == enPantalla(GRIS_CARA) &&
                       s.pixel(CARA_SALIR_X, MENU_Y) == enPantalla(GRIS_CARA) &&
                       s.pixel(VISTA_X, VISTA_Y) == enPantalla(GRIS_OSCURO);
            },
            PLAZO_MS))
            << "no aparece la pantalla principal";
        ASSERT_TRUE(esperaTexto(s, PARTE1_X - 4 * static_cast<int>(parte1.size()), 451, parte1,
                                enPantalla(NEGRO), enPantalla(GRIS_CARA)));
    }

    // A click held as a user holds it, then the pointer out of the way.
    void pulsa(int x, int y, int boton = 1) {
        s.clic(x, y, boton);
        aparcaPuntero(s);
    }

    // Clicks that must do nothing: the screen, as it was before them, stays so
    // while they are made and for a while after.
    bool nadaCambiaCon(const std::function<void()>& clics) {
        const Imagen antes = s.pantalla({0, 0, 640, 480});
        clics();
        aparcaPuntero(s);
        return !esperaCambio(s, 0, 0, antes, CALMA_MS);
    }

    bool menuLevantado(int caraX) {
        return esperaPixel(s, caraX, MENU_Y, enPantalla(GRIS_CARA), PLAZO_MS);
    }

    // Opens "1ª Parte" and waits for the form with its title.
    void abreRecorte() {
        pulsa(PARTE1_X, MENU_Y);
        ASSERT_TRUE(esperaTitulo(FORM_X, FORM_Y, FORM_W, "Recorte de segmento"_437))
            << "no se abre el formulario de recorte";
    }

    // Opens "2ª Parte" and waits for the prompt "Cargar" with its field open.
    void abrePeticion() {
        pulsa(PARTE2_X, MENU_Y);
        ASSERT_TRUE(esperaTitulo(PIDE_X, PIDE_Y, PIDE_W, "Cargar"_437)) << "no se pide el archivo";
        ASSERT_TRUE(esperaTexto(s, PIDE_X + 8, PIDE_Y + 28, "Introduce nombre de archivo:"_437,
                                enPantalla(NEGRO), enPantalla(GRIS_CARA)));
        ASSERT_TRUE(esperaCursor(PIDE_CAMPO_X, PIDE_CAMPO_Y)) << "el campo del nombre no se abre";
    }
    // The same, and the name typed (UTF-8) with Enter.
    void abreVision(const std::string& nombre) {
        ASSERT_NO_FATAL_FAILURE(abrePeticion());
        s.escribe(nombre + "\n");
    }

    bool esperaTitulo(int x, int y, int w, const std::string& t, int ms = PLAZO_MS) {
        return esperaTexto(s, tituloX(x, w, t), y + 9, t, enPantalla(NEGRO), enPantalla(BLANCO), ms, 0,
                           FILAS_TITULO);
    }

    // The caret of an empty text field at (x, y): the field is open and reading keys.
    bool esperaCursor(int x, int y) { return esperaPixel(s, x + 4, y + 8, enPantalla(GRIS_CLARO), PLAZO_MS); }

    // The values of the form's rows, row by row, X before Y.
    bool esperaValores(const std::vector<std::string>& valores) {
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const int fila = static_cast<int>(i / 2), col = static_cast<int>(i % 2);
            if (!esperaTexto(s, CX + VALOR_X[col], CY + FILA_ARRIBA[fila] + 2, celdasValor(valores[i]),
                             enPantalla(NEGRO), enPantalla(GRIS_CARA))) {
                ADD_FAILURE() << "fila " << fila + 1 << (col ? " Y" : " X") << " no muestra "
                              << valores[i];
                return false;
            }
        }
        return true;
    }

    // Opens the text field of a value and types into it; Enter is the caller's.
    void abreCampo(int fila, Columna col) {
        pulsa(CX + BOTON_CENTRO_X[col], CY + FILA_ARRIBA[fila] + 10);
        ASSERT_TRUE(esperaCursor(CX + CAMPO_X[col], CY + FILA_ARRIBA[fila] + 2))
            << "no se abre el campo de la fila " << fila + 1;
    }
    // Types an acceptable value and waits for the form to take clicks again: the
    // value box's black border replaces the field's grey frame.
    void editaValor(int fila, Columna col, const std::string& texto) {
        ASSERT_NO_FATAL_FAILURE(abreCampo(fila, col));
        s.escribe(texto + "\n");
        ASSERT_TRUE(esperaPixel(s, CX + CAMPO_X[col] - 2, CY + FILA_ARRIBA[fila], enPantalla(NEGRO),
                                PLAZO_MS))
            << "el campo de la fila " << fila + 1 << " no se cierra con " << texto;
    }

    // A box of two message lines at (cx-100, cy-50), as the exercises show them.
    bool esperaCaja(const std::string& titulo, const std::string& linea1, const std::string& linea2) {
        const Rgb negro = enPantalla(NEGRO), cara = enPantalla(GRIS_CARA);
        return esperaTitulo(CAJA_X, CAJA_Y, CAJA_W, titulo) &&
               esperaTexto(s, CAJA_X + 8, CAJA_Y + 28, linea1, negro, cara) &&
               esperaTexto(s, CAJA_X + 8, CAJA_Y + 44, linea2, negro, cara);
    }

    // Canvas pixels as the view shows them at offsets 0.
    Rgb lienzo(int x, int y) const { return s.pixel(VISTA_X + x, VISTA_Y + y); }
    bool esperaLienzo(int x, int y, ColorRGB c) {
        return esperaPixel(s, VISTA_X + x, VISTA_Y + y, enPantalla(c), PLAZO_MS);
    }
    Imagen vista() const { return s.pantalla({VISTA_X, VISTA_Y, VISTA_W, VISTA_H}); }
};

}  // namespace e2e
