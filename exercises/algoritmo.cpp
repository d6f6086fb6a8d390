// The names of the segment exercise's algorithms.
#include "exercises/algoritmo.h"

#include <cstring>

namespace {

// One table pairs each algorithm with its fixed name and both lookups scan it, so a name given by
// one is read back by the other.
struct NombreAlgoritmo {
    AlgoritmoRecorte algoritmo;
    const char* nombre;
};
const NombreAlgoritmo ALGORITMOS[] = {{AlgoritmoRecorte::cohenSutherland, "cohen-sutherland"},
                                      {AlgoritmoRecorte::liangBarsky, "liang-barsky"},
                                      {AlgoritmoRecorte::ambos, "ambos"}};

}  // namespace

const char* nombreAlgoritmo(AlgoritmoRecorte a) {
    for (const NombreAlgoritmo& n : ALGORITMOS)
        if (n.algoritmo == a) return n.nombre;
    // sinElegir has no row and ends here; the result is never null.
    return "";
}

// The match is exact, case included; on false `a` is untouched.
bool algoritmoDe(const char* nombre, AlgoritmoRecorte& a) {
    for (const NombreAlgoritmo& n : ALGORITMOS)
        if (std::strcmp(nombre, n.nombre) == 0) {
            a = n.algoritmo;
            return true;
        }
    return false;
}
