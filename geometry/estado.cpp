// What the geometry keeps for the whole run.
#include "geometry/geo.h"

EstadoGeometria geometria{LIMITES_INICIALES};
