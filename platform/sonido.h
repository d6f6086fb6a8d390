// The tone the program signals with (once the PC speaker's): a square wave through
// SDL's audio, of a given length, that sounds on by itself while the program goes
// on. The audio is brought up for a tone and taken down by a thread of its own a
// moment after the last one, so that no tone or its end waits on SDL's audio
// threads and an idle program keeps none. No device at all: silence, and nothing
// printed.
#pragma once

union SDL_Event;

namespace sonido {

void inicia();
void termina();
void pitido(int hz, int ms);
// Where the host has no thread for the closer (the page), the main flow's waits
// take the audio down: the nanoseconds until that is due (0 when it is), or -1
// for nothing to do; and the taking down, when due.
long long nsHastaCierre();
void cierraSiToca();
// The event by which a tone asked for while the audio was being taken down comes
// back to the main flow: sounded then. False for any other event.
bool alEvento(const SDL_Event& e);

}  // namespace sonido
