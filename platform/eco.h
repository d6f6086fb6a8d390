// The echo that tells a driving test when the program has handled its input. The
// test sets PRAC5_ECO to a file and, after its input, sends the program's window an
// X client message carrying ECO_MARCA and a number; the program appends that
// number as a line to the file once it has taken in every event that came before
// the message, looked at its input since, shown what it drew and waits again. Without
// the variable nothing of this runs.
#pragma once

union SDL_Event;

inline constexpr const char* ECO_VARIABLE = "PRAC5_ECO";
inline constexpr long ECO_MARCA = 0x50354543;  // "P5EC"

namespace eco {

// Reads the variable and, when it names a file it can open, starts listening.
void inicia();
void termina();
// An event as it is handled, in order: true when it is the test's message.
bool alEvento(const SDL_Event& e);
// The program looked at its mouse or keyboard.
void entradaLeida();
// A wait about to sleep, with everything drawn shown (todoMostrado): answers the
// message taken in, if the program has looked at its input since.
void enEspera(bool todoMostrado);

}  // namespace eco
