// What the geometry keeps for the whole run.
#include "geometry/geo.h"

EstadoGeometria geometria{{0.0f, 0.0f, 0.0f, 0.0f}};
