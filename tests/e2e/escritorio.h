// The desktop around the program's window in the end-to-end tests: a window
// manager (openbox) on the private server, the program's own window as X knows it
// (its id, its title, its fullscreen state), and what a desktop does to it (resize,
// minimise, restore).
#pragma once
// The tests' headers first: X's macros (None, Bool...) would break them.
#include "sesion.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace e2e {

// openbox on the server for the life of this object.
class Gestor {
   public:
    explicit Gestor(const Servidor& s) : s_(s) {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("DISPLAY", s.nombre().c_str(), 1);
            const int nulo = open("/dev/null", O_RDWR);
            dup2(nulo, STDOUT_FILENO);
            dup2(nulo, STDERR_FILENO);
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Gestor() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Gestor(const Gestor&) = delete;
    Gestor& operator=(const Gestor&) = delete;
    // openbox has taken the screen and manages windows: a window mapped now gets
    // its frame. (Owning the window manager's selection is not enough: a window
    // mapped while openbox still starts up may be left unmapped for good, so the
    // probe is made again until one is framed.)
    bool listo() const {
        Display* x = s_.x();
        const Atom wm = XInternAtom(x, "WM_S0", False);
        if (pid_ <= 0 || !esperaQue([&] { return XGetSelectionOwner(x, wm) != None; }, PLAZO_MS)) return false;
        return esperaQue([&] { return enmarca(x); }, PLAZO_MS);
    }

   private:
    // Maps a probe window and waits a moment for its frame; the probe and its frame
    // are gone again when this returns, so that no look at the window tree meets
    // one as it goes.
    static bool enmarca(Display* x) {
        const Window raiz = DefaultRootWindow(x);
        const Window prueba = XCreateSimpleWindow(x, raiz, 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(x, prueba);
        XSync(x, False);
        Window marco = 0;
        esperaQue(
            [&] {
                Window r, padre, *hijos = nullptr;
                unsigned n = 0;
                if (!XQueryTree(x, prueba, &r, &padre, &hijos, &n)) return false;
                if (hijos) XFree(hijos);
                if (padre != raiz) marco = padre;
                return marco != 0;
            },
            300);
        XDestroyWindow(x, prueba);
        XSync(x, False);
        esperaQue([&] { return !hijoDeLaRaiz(x, prueba) && (marco == 0 || !hijoDeLaRaiz(x, marco)); }, PLAZO_MS);
        return marco != 0;
    }
    static bool hijoDeLaRaiz(Display* x, Window w) {
        Window r, padre, *hijos = nullptr;
        unsigned n = 0;
        bool esta = false;
        if (XQueryTree(x, DefaultRootWindow(x), &r, &padre, &hijos, &n))
            for (unsigned i = 0; i < n; ++i) esta = esta || hijos[i] == w;
        if (hijos) XFree(hijos);
        return esta;
    }

    const Servidor& s_;
    pid_t pid_ = -1;
};

// A fixture of the program's tests (ConPrograma or one made from it) with openbox
// on its server, for the life of the test.
template <class Base = ConPrograma>
class ConGestorDe : public Base {
   protected:
    using Base::Base;
    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(gestor.listo()) << "openbox no arranca";
    }
    // The program ends before its window manager does.
    void TearDown() override {
        this->p.mata();
        Base::TearDown();
    }
    Gestor gestor{this->s};
};

inline bool visible(Display* x, Window w) {
    XWindowAttributes a;
    return w && XGetWindowAttributes(x, w, &a) && a.map_state == IsViewable;
}

// The window's title as the desktop shows it (_NET_WM_NAME, UTF-8).
inline std::string tituloDe(Display* x, Window w) {
    XTextProperty t{};
    std::string titulo;
    if (w && XGetTextProperty(x, w, &t, XInternAtom(x, "_NET_WM_NAME", False)) && t.value) {
        titulo.assign(reinterpret_cast<char*>(t.value), t.nitems);
        XFree(t.value);
    }
    return titulo;
}

// Whether the window manager shows the window fullscreen (_NET_WM_STATE).
inline bool aPantallaCompleta(Display* x, Window w) {
    Atom tipo;
    int formato;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    bool si = false;
    const Atom completa = XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", False);
    if (XGetWindowProperty(x, w, XInternAtom(x, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &tipo, &formato,
                           &n, &resto, &datos) == Success &&
        datos && formato == 32) {
        auto* a = reinterpret_cast<Atom*>(datos);
        for (unsigned long i = 0; i < n; ++i) si = si || a[i] == completa;
    }
    if (datos) XFree(datos);
    return si;
}

}  // namespace e2e
