// The tone the program signals with (once the PC speaker's): a square wave through
// SDL's audio. The device is open only while a tone sounds, so an idle program keeps
// no audio thread running. No device at all: silence, and nothing printed.
#pragma once

namespace sonido {

void inicia();
void termina();
void tono(int hz);
void silencio();

}  // namespace sonido
