// The toolkit's one state record, on its own: every unit of the toolkit reads it,
// and it reads none of them.
#include "gui/estado.h"

EstadoGui& estadoGui() {
    // Never destroyed: the tick's thread may still look at it while the program ends.
    static EstadoGui* const estado = new EstadoGui;
    return *estado;
}
