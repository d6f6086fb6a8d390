// The program's window as the desktop sees it: its title, class and icon, and the
// message box of a fatal error for a user without a terminal.
#include "sesion.h"
#include "escritorio.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace e2e {
namespace {

// The property of the window with that title, as 32-bit items (or nothing).
std::vector<unsigned long> propiedad(Display* x, Window w, const char* nombre) {
    Atom tipo;
    int formato;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    std::vector<unsigned long> r;
    if (XGetWindowProperty(x, w, XInternAtom(x, nombre, False), 0, 1 << 20, False, AnyPropertyType, &tipo,
                           &formato, &n, &resto, &datos) == Success &&
        datos && formato == 32) {
        auto* v = reinterpret_cast<unsigned long*>(datos);
        r.assign(v, v + n);
    }
    if (datos) XFree(datos);
    return r;
}

// The viewable top-level windows with their titles (no window manager here).
std::vector<std::pair<Window, std::string>> ventanas(Display* x) {
    std::vector<std::pair<Window, std::string>> r;
    Window raiz, padre, *hijos = nullptr;
    unsigned n = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &raiz, &padre, &hijos, &n)) return r;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, hijos[i], &a) || a.map_state != IsViewable) continue;
        r.emplace_back(hijos[i], tituloDe(x, hijos[i]));
    }
    if (hijos) XFree(hijos);
    return r;
}

class Ventana : public ConPrograma {};

TEST_F(Ventana, SeLlamaComoElProgramaConSuClaseYSuIcono) {
    arrancaHastaTitulo();
    auto vs = ventanas(s.x());
    ASSERT_EQ(vs.size(), 1u);
    EXPECT_EQ(vs[0].second, "Práctica 5 de ZOLT");
    XClassHint clase{};
    ASSERT_TRUE(XGetClassHint(s.x(), vs[0].first, &clase));
    EXPECT_STREQ(clase.res_class, "prac5");
    XFree(clase.res_name);
    XFree(clase.res_class);
    // _NET_WM_ICON: width, height, then the pixels as ARGB.
    const auto icono = propiedad(s.x(), vs[0].first, "_NET_WM_ICON");
    ASSERT_GE(icono.size(), 2u);
    EXPECT_EQ(icono[0], 32u);
    EXPECT_EQ(icono[1], 32u);
    EXPECT_EQ(icono.size(), 2u + 32 * 32);
}

// Started from the desktop (the launcher says so), a fatal error is also shown in a
// message box; the program ends with its code once the box is closed. So is the
// exit of a desktop smaller than the start-up mode, and a bad sheet's refusal.
struct CasoAviso {
    const char* nombre;
    int ancho, alto;        // the X screen
    const char* quitado;    // a resource file taken away, or none
    const char* salida;     // standard output
    int codigo;
    const char* hoja = nullptr;     // the text of a sheet given with --hoja, or none
    const char* errores = nullptr;  // standard error, when the case says it
};
void PrintTo(const CasoAviso& c, std::ostream* o) { *o << c.nombre; }

class AvisoEnCaja : public ConPrograma, public ::testing::WithParamInterface<CasoAviso> {
   protected:
    AvisoEnCaja() : ConPrograma(GetParam().ancho, GetParam().alto) {}
};

TEST_P(AvisoEnCaja, UnErrorFatalSinTerminalSeMuestraEnUnaCaja) {
    const CasoAviso& c = GetParam();
    if (c.quitado) p.quita(c.quitado);
    p.fijaEntorno("PRAC5_AVISOS=ventana");
    if (c.hoja) p.escribeArchivo("hoja.txt", c.hoja);
    ASSERT_TRUE(p.arranca(c.hoja ? std::vector<std::string>{"--hoja", "hoja.txt"} : std::vector<std::string>{}));
    Window caja = 0;
    ASSERT_TRUE(esperaQue(
        [&] {
            for (auto& [w, titulo] : ventanas(s.x()))
                if (titulo == "Práctica 5 de ZOLT") {
                    XWindowAttributes a;
                    XGetWindowAttributes(s.x(), w, &a);
                    if (a.width < 640) caja = w;  // not the program's own window
                }
            return caja != 0;
        },
        PLAZO_MS))
        << "no aparece la caja; salida: " << p.salida();
    EXPECT_TRUE(p.vivo()) << "el programa no espera a que se cierre la caja";
    EXPECT_EQ(p.salida(), c.salida);
    if (c.errores) {
        EXPECT_EQ(p.errores(), c.errores);
    }
    // Its one button, "OK", sits centred near the bottom of the box. The box reads
    // the pointer from the press itself, and takes input from when it is shown.
    XWindowAttributes a;
    XGetWindowAttributes(s.x(), caja, &a);
    XTestFakeMotionEvent(s.x(), 0, a.x + a.width / 2, a.y + a.height - 42, CurrentTime);
    XSync(s.x(), False);
    s.pulsacion(1);
    EXPECT_EQ(p.esperaFin(PLAZO_MS), c.codigo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AvisoEnCaja,
    ::testing::Values(CasoAviso{"SinFuente", 1600, 1200, "MAC_OS.fnt",
                                "\nOcurrió un error: Error cargando archivo de fuente MAC_OS.fnt\n\n", 127},
                      CasoAviso{"EscritorioPequeno", 600, 400, nullptr,
                                "Necesito al menos SVGA VESA 640x480x256 para funcionar.\n", 255},
                      CasoAviso{"HojaMala", 1600, 1200, nullptr, "", 2, "recortes ventana 1 2 3 4\n",
                                "prac5: hoja «hoja.txt», línea 1: se esperaba «recorte» o «vision» y pone "
                                "«recortes»\n"}),
    [](const ::testing::TestParamInfo<CasoAviso>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace e2e
