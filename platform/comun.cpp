// The parts of the platform that do not depend on how the picture is shown.
#include <allegro.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/interno.h"
#include "platform/plataforma.h"

namespace {

// `screen` is a memory bitmap; the library takes SCREEN_W and SCREEN_H from the
// graphics driver, so a driver record that only carries the size stands for it.
GFX_DRIVER controlador{};

void alCambiarPaleta(AL_CONST RGB*, int, int, int) {}

void (*servicio)(void*) = nullptr;
void* datosServicio = nullptr;
bool sirviendo = false;
const char* (*traductor)(const char*) = nullptr;

}  // namespace

namespace plataforma {

BITMAP* nuevaPantalla(int w, int h) {
    BITMAP* b = create_bitmap_ex(8, w, h);
    if (b) clear_to_color(b, 0);
    return b;
}

void ponPantalla(BITMAP* b) {
    if (screen) destroy_bitmap(screen);
    screen = b;
    std::memset(&controlador, 0, sizeof controlador);
    controlador.name = "SDL";
    controlador.desc = "SDL";
    controlador.ascii_name = "SDL";
    controlador.w = b ? b->w : 0;
    controlador.h = b ? b->h : 0;
    controlador.linear = TRUE;
    controlador.set_palette = alCambiarPaleta;
    gfx_driver = b ? &controlador : nullptr;
}

std::string dice(const char* es, ...) {
    std::va_list a;
    va_start(a, es);
    std::string t = PLAT_formatea(traductor ? traductor(es) : es, a);
    va_end(a);
    return t;
}

void atiende() {
    if (!servicio || sirviendo) return;
    // Cleared on the way out however the service leaves (a test's script may run
    // out inside it).
    struct Sirviendo {
        Sirviendo() { sirviendo = true; }
        ~Sirviendo() { sirviendo = false; }
    } mientras;
    servicio(datosServicio);
}

}  // namespace plataforma

BITMAP* PLAT_pantalla() { return screen; }

void PLAT_fijaServicio(void (*s)(void*), void* datos) {
    servicio = s;
    datosServicio = datos;
}

void PLAT_fijaTraductor(const char* (*traduce)(const char*)) { traductor = traduce; }

std::string PLAT_formatea(const char* formato, std::va_list argumentos) {
    std::va_list copia;
    va_copy(copia, argumentos);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    std::string t(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(t.data(), t.size() + 1, formato, argumentos);
    return t;
}

std::string PLAT_utf8(const char* texto) {
    std::string s;
    if (!texto) return s;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(texto); *c; ++c) {
        char buf[4];
        int n = cp437::codificaUtf8(*c < 0x80 ? *c : cp437::UNICODE_DE[*c], buf);
        s.append(buf, static_cast<std::size_t>(n));
    }
    return s;
}
