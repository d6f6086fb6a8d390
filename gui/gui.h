// The program's GUI toolkit, one header per widget family, all of them here:
//   gui/runtime.h         bringing the library up and down, fatal error, keys, tick
//   gui/captura.h         screen captures (PCX and PNG)
//   gui/cadena.h          the text value Cadena
//   gui/fuente.h          the font and texts drawn with it
//   gui/bisel.h           rectangles and the bevel painter
//   gui/botones.h         buttons, clicks and the mouse's waits
//   gui/ventanas.h        windows and their client area
//   gui/mensajes.h        message boxes
//   gui/entrada.h         text entry
//   gui/resolucion.h      the resolution dialog
//   gui/paleta_autores.h  the palette viewer and the authors box
//   gui/colores.h         the colours and fixed metrics
// (gui/panel.h, the titled panel, and gui/icono.h, the program's icon, are
// included where they are used.)
// Drawing functions take their destination bitmap last and the font right
// before their texts. On-screen texts are CP437 codes.
//
// Rectangles are inclusive corner pairs; where a call takes a width and a height
// they are inclusive too: a box at x with width w covers columns x to x + w.
#pragma once

#include "gui/bisel.h"
#include "gui/botones.h"
#include "gui/cadena.h"
#include "gui/captura.h"
#include "gui/colores.h"
#include "gui/entrada.h"
#include "gui/fuente.h"
#include "gui/mensajes.h"
#include "gui/paleta_autores.h"
#include "gui/resolucion.h"
#include "gui/runtime.h"
#include "gui/ventanas.h"
#include "platform/cp437.h"
