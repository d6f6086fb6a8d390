// World canvas and scrolled view.
#include "lienzo.h"

#include <allegro.h>

BITMAP* lienzo = nullptr;
int vistaX = 0, vistaY = 0;
