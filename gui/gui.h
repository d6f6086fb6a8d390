// The program's GUI toolkit, one header per widget family, all of them here, for
// the layers above it (the toolkit's own files include the headers they use, never
// this one; so does every header):
//   gui/contexto.h        the toolkit's context, the record its stateful calls take
//   gui/runtime.h         bringing the library up and down, fatal error, keys, tick
//   gui/captura.h         screen captures (PCX and PNG)
//   gui/cadena.h          the text value Cadena
//   gui/fuente.h          the font and texts drawn with it
//   gui/recuadro.h        rectangles
//   gui/pintor.h          the painter: every drawing call on a bitmap
//   gui/bisel.h           the bevel painter
//   gui/botones.h         buttons, clicks and the mouse's waits
//   gui/ventanas.h        windows and their client area
//   gui/mensajes.h        message boxes
//   gui/entrada.h         text entry
//   gui/resolucion.h      the resolution dialog
//   gui/paleta_autores.h  the palette viewer and the authors box
//   gui/colores.h         the colours and fixed metrics
// (gui/panel.h, the titled panel, gui/icono.h, the program's icon, and
// gui/traduce.h, the message catalogue, are included where they are used.)
// Drawing functions of the toolkit take their destination bitmap last and the
// font right before their texts; the painter's take it first. On-screen texts are
// CP437 codes.
//
// Rectangles are inclusive corner pairs (Recuadro); where a call takes a width
// they are inclusive too: a box at x with width w covers columns x to x + w.
#pragma once

#include "gui/bisel.h"
#include "gui/botones.h"
#include "gui/cadena.h"
#include "gui/captura.h"
#include "gui/colores.h"
#include "gui/contexto.h"
#include "gui/entrada.h"
#include "gui/fuente.h"
#include "gui/mensajes.h"
#include "gui/paleta_autores.h"
#include "gui/pintor.h"
#include "gui/recuadro.h"
#include "gui/resolucion.h"
#include "gui/runtime.h"
#include "gui/ventanas.h"
#include "platform/cp437.h"
