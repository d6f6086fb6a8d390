// Recognising the program's screens from one read-back of its window: the title
// picture and the resolution dialog by their own pixels, everything later by the
// titles of the boxes and forms (drawn in the program's font) and by which menu
// button is drawn pressed.
// The e2e helpers bring in GoogleTest, which must come before Xlib's macros.
#include "ayuda_ejercicios.h"
#include "pantallas.h"

#include <algorithm>
#include <chrono>

namespace paseo {

namespace {

using e2e::Imagen;
using e2e::Rgb;

constexpr int PASO_MUESTRA_TITULO = 40;
// Face pixels of the menu buttons, inside the bevel left of their labels.
constexpr int CARA_PARTE1_X = 10, CARA_PARTE2_X = 86, CARA_SALIR_X = 162, CARA_AUTORES_DESDE_W = 70;
constexpr int CARA_DESDE_H = 22;

Rgb color(ColorRGB c) { return e2e::enPantalla(c); }

bool dentro(const Imagen& im, int x, int y) { return x >= 0 && y >= 0 && x < im.ancho && y < im.alto; }
Rgb en(const Imagen& im, int x, int y) { return dentro(im, x, y) ? im.en(x, y) : Rgb{-1, -1, -1}; }

// A CP437 text drawn at (x, y) in the program's font: every glyph bit of rows fila0
// to fila1 shows the ink, every clear one the background.
bool texto(const Imagen& im, int x, int y, const std::string& t, Rgb tinta, Rgb fondo, int fila0 = 0,
           int fila1 = e2e::FILAS_GLIFO - 1) {
    const int n = static_cast<int>(t.size());
    if (!dentro(im, x, y) || !dentro(im, x + e2e::ANCHO_GLIFO * n - 1, y + e2e::FILAS_GLIFO - 1)) return false;
    for (int i = 0; i < n; ++i) {
        const int c = static_cast<unsigned char>(t[static_cast<std::size_t>(i)]);
        for (int r = fila0; r <= fila1; ++r) {
            const std::uint8_t bits = e2e::glifos()[static_cast<std::size_t>(e2e::FILAS_GLIFO * c + r)];
            for (int k = 0; k < e2e::ANCHO_GLIFO; ++k)
                if (im.en(x + e2e::ANCHO_GLIFO * i + k, y + r) != ((bits & (0x80 >> k)) ? tinta : fondo))
                    return false;
        }
    }
    return true;
}

// The title of a frame at (x, y), w wide, centred in its white bar.
bool titulo(const Imagen& im, int x, int y, int w, const std::string& t) {
    return texto(im, e2e::tituloX(x, w, t), y + 9, t, color(NEGRO), color(BLANCO), 0, e2e::FILAS_TITULO);
}

const e2e::Paleta& paletaTitulo() {
    static const e2e::Paleta p = e2e::leePcx(e2e::carpetaRecursos() / "prac5.pcx").paleta;
    return p;
}

bool dialogoResolucion(const Imagen& im) {
    const Rgb blanco = e2e::rgbColor(BLANCO.r, BLANCO.g, BLANCO.b, paletaTitulo());
    const Rgb oscuro = e2e::rgbColor(GRIS_OSCURO.r, GRIS_OSCURO.g, GRIS_OSCURO.b, paletaTitulo());
    // The bevel of the 640 x 480 button, which the dialog always offers (a mode the
    // screen cannot show is greyed, with another bevel).
    return en(im, 180, 155) == blanco && en(im, 210, 227) == blanco && en(im, 210, 246) == oscuro;
}

// The title picture, looked at on a sparse grid.
bool pantallaTitulo(const Imagen& im) {
    const Imagen& t = e2e::imagenTitulo();
    if (t.px.empty() || im.ancho < t.ancho || im.alto < t.alto) return false;
    for (int y = PASO_MUESTRA_TITULO / 2; y < t.alto; y += PASO_MUESTRA_TITULO)
        for (int x = PASO_MUESTRA_TITULO / 2; x < t.ancho; x += PASO_MUESTRA_TITULO)
            if (im.en(x, y) != t.en(x, y)) return false;
    return true;
}

// The full-screen window "Práctica 5 de ZOLT": dark outer frame, white title bar.
bool pantallaPrincipal(const Imagen& im) {
    return en(im, 0, 0) == color(GRIS_OSCURO) && en(im, 20, 15) == color(BLANCO) &&
           titulo(im, 0, 0, im.ancho - 1, "Práctica 5 de ZOLT"_437);
}

// The open field of a form, if any: its grey frame replaces the value box's border.
bool campoAbierto(const Imagen& im, const Modo& m, int filas, Vista& v) {
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < 2; ++c)
            if (en(im, m.cx() + CAJA_VALOR_X[c], m.cy() + FILA_ARRIBA[f]) == color(GRIS_MEDIO)) {
                v.fila = f;
                v.columna = c;
                return true;
            }
    return false;
}

Pantalla cajas(const Imagen& im, const Modo& m) {
    const int cx = m.cx(), cy = m.cy();
    if (titulo(im, cx - 100, cy - 50, 200, "Datos Incorrectos"_437)) return Pantalla::Rechazo;
    if (titulo(im, cx - 100, cy - 50, 200, "Error"_437)) return Pantalla::Error;
    if (titulo(im, cx - 100, cy - 30, 200, "Salir"_437)) return Pantalla::Salir;
    if (titulo(im, cx - 100, cy - 50, 199, "Autores"_437)) return Pantalla::Autores;
    if (titulo(im, cx - 200, cy - 30, 400, "Cargar"_437)) return Pantalla::Pide;
    return Pantalla::Desconocida;
}

}  // namespace

const char* nombre(Pantalla p) {
    switch (p) {
        case Pantalla::Ninguna: return "ninguna";
        case Pantalla::Titulo: return "titulo";
        case Pantalla::Resolucion: return "resolucion";
        case Pantalla::Menu: return "menu";
        case Pantalla::Recorte: return "formulario_recorte";
        case Pantalla::Vision: return "formulario_vision";
        case Pantalla::Campo: return "campo";
        case Pantalla::Rechazo: return "rechazo";
        case Pantalla::Dibujo1: return "dibujo_recorte";
        case Pantalla::Dibujo2: return "dibujo_vision";
        case Pantalla::Pide: return "pide_archivo";
        case Pantalla::Error: return "error_carga";
        case Pantalla::Autores: return "autores";
        case Pantalla::Salir: return "salir";
        case Pantalla::Desconocida: return "desconocida";
        case Pantalla::Cuantas: break;
    }
    return "?";
}

Vista reconoce(const Imagen& im) {
    Vista v;
    v.ancho = im.ancho;
    v.alto = im.alto;
    if (im.px.empty()) return v;
    if (im.ancho == 640 && im.alto == 480) {
        if (dialogoResolucion(im)) return v.p = Pantalla::Resolucion, v;
        if (pantallaTitulo(im)) return v.p = Pantalla::Titulo, v;
    }
    v.p = Pantalla::Desconocida;
    if (!pantallaPrincipal(im)) return v;
    const Modo m{im.ancho, im.alto};
    if (Pantalla c = cajas(im, m); c != Pantalla::Desconocida) return v.p = c, v;
    const Zona f = m.formulario();
    const struct {
        Pantalla p;
        const char* titulo;
        int filas;
    } formularios[] = {{Pantalla::Recorte, "Recorte de segmento"_437, 4},
                       {Pantalla::Vision, "Transformación de visión"_437, 2}};
    for (const auto& fo : formularios)
        if (titulo(im, f.x1, f.y1, f.x2 - f.x1, fo.titulo)) {
            v.p = fo.p;
            if (campoAbierto(im, m, fo.filas, v)) {
                v.formulario = fo.p;
                v.p = Pantalla::Campo;
            }
            return v;
        }
    const int y = im.alto - CARA_DESDE_H;
    const bool p1 = en(im, CARA_PARTE1_X, y) == color(GRIS_MEDIO);
    const bool p2 = en(im, CARA_PARTE2_X, y) == color(GRIS_MEDIO);
    const bool levantados = en(im, CARA_SALIR_X, y) == color(GRIS_CARA) &&
                            en(im, im.ancho - CARA_AUTORES_DESDE_W, y) == color(GRIS_CARA);
    const bool p1Levantado = en(im, CARA_PARTE1_X, y) == color(GRIS_CARA);
    const bool p2Levantado = en(im, CARA_PARTE2_X, y) == color(GRIS_CARA);
    if (!levantados) return v;
    if (p1Levantado && p2Levantado) v.p = Pantalla::Menu;
    else if (p1 && p2Levantado) v.p = Pantalla::Dibujo1;
    else if (p2 && p1Levantado) v.p = Pantalla::Dibujo2;
    return v;
}

Vista reconoce(const e2e::Servidor& s) {
    auto t = s.tamanoVentana();
    if (!t) return Vista{};
    return reconoce(s.pantalla({0, 0, t->first, t->second}));
}

namespace {
int msDesde(std::chrono::steady_clock::time_point t) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count());
}
}  // namespace

Mirada mira(const e2e::Servidor& s, e2e::Programa& p, int ms) {
    const auto inicio = std::chrono::steady_clock::now();
    Mirada anterior;
    anterior.vista.p = Pantalla::Cuantas;
    int msAtendida = -1;
    while (true) {
        Mirada m;
        m.atendida = e2e::esperaAtendido(s, p, std::max(0, ms - msDesde(inicio)));
        if (msAtendida < 0) msAtendida = msDesde(inicio);
        m.msAtendida = msAtendida;
        if (!p.vivo()) return Mirada{};
        auto t = s.tamanoVentana();
        m.imagen = t ? s.pantalla({0, 0, t->first, t->second}) : Imagen{};
        m.vista = reconoce(m.imagen);
        const bool quieta =
            m.vista.p == Pantalla::Autores || e2e::diferencias(m.imagen, anterior.imagen) == 0;
        m.asentada = m.atendida && m.vista == anterior.vista && quieta && m.vista.p != Pantalla::Ninguna;
        if (m.asentada || !m.atendida || msDesde(inicio) > ms) return m;
        anterior = std::move(m);
    }
}

}  // namespace paseo
