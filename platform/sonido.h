// The tone the program signals with (once the PC speaker's): a square wave through
// SDL's audio, of a given length, that sounds on by itself while the program goes
// on. The device is opened at the first tone and kept open, sounding silence
// between tones, so that no tone waits on SDL's audio threads. No device at all:
// silence, and nothing printed.
#pragma once

namespace sonido {

void inicia();
void termina();
void pitido(int hz, int ms);

}  // namespace sonido
