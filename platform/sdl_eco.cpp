// The echo for a driving test (platform/eco.h). The message comes through X alone:
// elsewhere the program never sees one, and the echo stays silent.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

#include "platform/eco.h"

namespace eco {

void inicia(Eco& eco) {
    const char* ruta = std::getenv(ECO_VARIABLE);
    if (eco.respuesta || !ruta || !*ruta) return;
    eco.respuesta = std::fopen(ruta, "a");
    if (eco.respuesta) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void termina(Eco& eco) {
    if (eco.respuesta) std::fclose(eco.respuesta);
    eco.respuesta = nullptr;
    eco.pedido = 0;
}

bool alEvento(Eco& eco, const SDL_Event& e) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!eco.respuesta || e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type != ClientMessage || x.xclient.format != 32 || x.xclient.data.l[0] != ECO_MARCA) return false;
    eco.pedido = x.xclient.data.l[1];
    eco.leida = false;
    return true;
#else
    (void)eco;
    (void)e;
    return false;
#endif
}

void entradaLeida(Eco& eco) {
    if (eco.pedido) eco.leida = true;
}

void enEspera(Eco& eco, bool todoMostrado) {
    if (!eco.pedido || !eco.leida || !todoMostrado || !eco.respuesta) return;
    std::fprintf(eco.respuesta, "%ld\n", eco.pedido);
    std::fflush(eco.respuesta);
    eco.pedido = 0;
}

}  // namespace eco
