// The SDL backend's state: one record, a part for each of its files' jobs. The
// public entry points (sdl_plataforma.cpp) hold the one instance and hand each
// file the part it works on; only the event pump, which drives the others, is
// given the whole.
#pragma once
#include "platform/eco.h"
#include "platform/sdl_eventos.h"
#include "platform/sdl_presenta.h"
#include "platform/sdl_tiempo.h"
#include "platform/sdl_ventana.h"

namespace sdl {

struct Estado {
    Ventana ventana;
    Presentacion presentacion;
    Entrada entrada;
    Tic tic;
    eco::Eco eco;
};

}  // namespace sdl
