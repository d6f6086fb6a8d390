// The echo for a driving test (platform/eco.h). The message comes through X alone:
// elsewhere the program never sees one, and the echo stays silent.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

#include "platform/eco.h"

namespace {

std::FILE* respuesta = nullptr;
long pedido = 0;     // the number of a message taken in and not answered yet
bool leida = false;  // input looked at since that message

}  // namespace

namespace eco {

void inicia() {
    const char* ruta = std::getenv(ECO_VARIABLE);
    if (respuesta || !ruta || !*ruta) return;
    respuesta = std::fopen(ruta, "a");
    if (respuesta) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void termina() {
    if (respuesta) std::fclose(respuesta);
    respuesta = nullptr;
    pedido = 0;
}

bool alEvento(const SDL_Event& e) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!respuesta || e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type != ClientMessage || x.xclient.format != 32 || x.xclient.data.l[0] != ECO_MARCA) return false;
    pedido = x.xclient.data.l[1];
    leida = false;
    return true;
#else
    (void)e;
    return false;
#endif
}

void entradaLeida() {
    if (pedido) leida = true;
}

void enEspera(bool todoMostrado) {
    if (!pedido || !leida || !todoMostrado || !respuesta) return;
    std::fprintf(respuesta, "%ld\n", pedido);
    std::fflush(respuesta);
    pedido = 0;
}

}  // namespace eco
