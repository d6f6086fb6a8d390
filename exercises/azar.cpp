// The random cases' numbers: the engine's taken modulo, since the standard
// libraries' distributions differ from one system to the next. Each exercise
// draws its own cases from them.
#include "exercises/azar.h"

namespace {

constexpr int MIN_LADO = 60;

}  // namespace

GeneradorCasos generadorCasos(std::uint32_t semilla) { return {std::mt19937(semilla), 0, semilla}; }

int numeroEntre(GeneradorCasos& g, int desde, int hasta) {
    return desde + static_cast<int>(g.motor() % static_cast<std::uint32_t>(hasta - desde + 1));
}

Ventana ventanaCualquiera(GeneradorCasos& g) {
    const int x = numeroEntre(g, 60, 300), y = numeroEntre(g, 40, 200);
    const int w = numeroEntre(g, MIN_LADO + 20, 200), h = numeroEntre(g, MIN_LADO, 140);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w), static_cast<float>(y + h)};
}
