// The echo that tells a driving test when the program has handled its input.
// What it does: the test sets PRAC5_ECO to a file and, after its input, sends the
// program's window an X client message carrying ECO_MARCA and a number; the
// program appends that number as a line to the file once it has taken in every
// event that came before the message, looked at its input since, shown what it
// drew and waits again. Without the variable nothing of this runs.
// Who calls it: the SDL backend's event pump (sdl_eventos.cpp) with each event,
// each look at the input and each wait, and its start and end (sdl_plataforma.cpp);
// the tests read the two names below.
// What it may call: SDL's event state and the file it writes, nothing else.
#pragma once
#include <cstdio>

union SDL_Event;

inline constexpr const char* ECO_VARIABLE = "PRAC5_ECO";
inline constexpr long ECO_MARCA = 0x50354543;  // "P5EC"

namespace eco {

struct Eco {
    std::FILE* respuesta = nullptr;
    long pedido = 0;     // the number of a message taken in and not answered yet
    bool leida = false;  // input looked at since that message
};

// Reads the variable and, when it names a file it can open, starts listening.
void inicia(Eco& eco);
void termina(Eco& eco);
// An event as it is handled, in order: true when it is the test's message.
bool alEvento(Eco& eco, const SDL_Event& e);
// The program looked at its mouse or keyboard.
void entradaLeida(Eco& eco);
// A wait about to sleep, with everything drawn shown (todoMostrado): answers the
// message taken in, if the program has looked at its input since.
void enEspera(Eco& eco, bool todoMostrado);

}  // namespace eco
