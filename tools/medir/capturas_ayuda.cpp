// The two things capturas_iguales.sh cannot do with xdotool and the shell: ask the
// program for its echo (an X client message to its window; the program answers
// with a line in the file PRAC5_ECO names once it has handled all input before it
// and waits again), and say where two PCX captures first differ.
//   capturas_ayuda eco FILE N            sends echo N and waits (up to 20 s) for its
//                                        answer in FILE; exit 1 if none comes
//   capturas_ayuda compara A.pcx B.pcx   exit 0 when the files are byte for byte
//                                        the same; else prints the first differing
//                                        pixel (or the header's difference), exit 1
// Built by the script itself (c++ ... -lX11); no part of the program's build.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr long MARCA_ECO = 0x50354543;  // "P5EC", the program's own mark
constexpr int PLAZO_ECO_MS = 20000;
constexpr int REENVIO_ECO_MS = 1000;    // a message to a window being replaced is lost

struct Ventana {
    Window id = 0;
    long area = -1;
};

// The program's window: the largest viewable window that carries a class.
void busca(Display* x, Window w, int nivel, Ventana& mejor) {
    Window raiz, padre, *hijos = nullptr;
    unsigned n = 0;
    if (!XQueryTree(x, w, &raiz, &padre, &hijos, &n)) return;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, hijos[i], &a) || a.map_state != IsViewable) continue;
        XClassHint clase{};
        if (XGetClassHint(x, hijos[i], &clase)) {
            XFree(clase.res_name);
            XFree(clase.res_class);
            if (long(a.width) * a.height > mejor.area) mejor = {hijos[i], long(a.width) * a.height};
        } else if (nivel < 3) {
            busca(x, hijos[i], nivel + 1, mejor);
        }
    }
    if (hijos) XFree(hijos);
}

bool pideEco(Display* x, long n) {
    Ventana v;
    busca(x, DefaultRootWindow(x), 0, v);
    if (!v.id) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = v.id;
    e.xclient.message_type = XInternAtom(x, "PRAC5_ECO", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = MARCA_ECO;
    e.xclient.data.l[1] = n;
    XSendEvent(x, v.id, False, NoEventMask, &e);
    XSync(x, False);
    return true;
}

long mayorAtendido(const char* archivo) {
    std::ifstream f(archivo);
    long mayor = 0;
    for (std::string linea; std::getline(f, linea);) mayor = std::max(mayor, std::atol(linea.c_str()));
    return mayor;
}

// A message lost (sent to a window being replaced) goes again with the same
// number: any answer to N comes after all the input sent before it.
int eco(const char* archivo, long n) {
    Display* x = XOpenDisplay(nullptr);
    if (!x) return 2;
    using reloj = std::chrono::steady_clock;
    const auto inicio = reloj::now();
    auto ultimo = inicio;
    bool ido = pideEco(x, n);
    while (mayorAtendido(archivo) < n) {
        const auto ahora = reloj::now();
        if (ahora - inicio > std::chrono::milliseconds(PLAZO_ECO_MS)) {
            XCloseDisplay(x);
            return 1;
        }
        if (!ido || ahora - ultimo > std::chrono::milliseconds(REENVIO_ECO_MS)) {
            ido = pideEco(x, n);
            ultimo = ahora;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    XCloseDisplay(x);
    return 0;
}

std::vector<unsigned char> lee(const char* ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Pcx {
    int ancho = 0, alto = 0;
    std::vector<unsigned char> px;   // one index per pixel
    std::vector<unsigned char> pal;  // 768 bytes
};

// An 8-bit, one-plane PCX, as the program writes its captures.
bool decodifica(const std::vector<unsigned char>& b, Pcx& p) {
    if (b.size() < 128 + 769 || b[0] != 10 || b[3] != 8 || b[65] != 1) return false;
    auto u16 = [&](int i) { return int(b[i]) | int(b[i + 1]) << 8; };
    p.ancho = u16(8) - u16(4) + 1;
    p.alto = u16(10) - u16(6) + 1;
    const int porLinea = u16(66);
    if (p.ancho <= 0 || p.alto <= 0 || porLinea < p.ancho) return false;
    std::size_t i = 128;
    const std::size_t fin = b.size() - 769;
    for (int y = 0; y < p.alto; ++y) {
        std::vector<unsigned char> linea;
        while (int(linea.size()) < porLinea && i < fin) {
            int c = b[i++], n = 1;
            if ((c & 0xC0) == 0xC0 && i < fin) n = c & 0x3F, c = b[i++];
            linea.insert(linea.end(), std::size_t(n), static_cast<unsigned char>(c));
        }
        linea.resize(std::size_t(porLinea));
        p.px.insert(p.px.end(), linea.begin(), linea.begin() + p.ancho);
    }
    p.pal.assign(b.end() - 768, b.end());
    return true;
}

int compara(const char* a, const char* b) {
    const auto ba = lee(a), bb = lee(b);
    if (ba == bb && !ba.empty()) return 0;
    Pcx pa, pb;
    if (!decodifica(ba, pa) || !decodifica(bb, pb)) {
        std::printf("no es un PCX de 8 bits (%zu y %zu bytes)\n", ba.size(), bb.size());
        return 1;
    }
    if (pa.ancho != pb.ancho || pa.alto != pb.alto) {
        std::printf("tamaños distintos: %d x %d y %d x %d\n", pa.ancho, pa.alto, pb.ancho, pb.alto);
        return 1;
    }
    auto rgb = [](const Pcx& p, int i) {
        const unsigned char* c = &p.pal[std::size_t(3 * p.px[std::size_t(i)])];
        return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
    };
    for (int i = 0; i < pa.ancho * pa.alto; ++i)
        if (rgb(pa, i) != rgb(pb, i)) {
            int distintos = 0;
            for (int j = i; j < pa.ancho * pa.alto; ++j) distintos += rgb(pa, j) != rgb(pb, j);
            std::printf("primer píxel distinto en (%d, %d): %s frente a %s; %d píxeles distintos\n", i % pa.ancho,
                        i / pa.ancho, rgb(pa, i).c_str(), rgb(pb, i).c_str(), distintos);
            return 1;
        }
    std::printf("los mismos píxeles, otros bytes (paleta o codificación)\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string orden = argc > 1 ? argv[1] : "";
    if (orden == "eco" && argc == 4) return eco(argv[2], std::atol(argv[3]));
    if (orden == "compara" && argc == 4) return compara(argv[2], argv[3]);
    std::fprintf(stderr, "uso: %s eco ARCHIVO N | compara A.pcx B.pcx\n", argv[0]);
    return 2;
}
