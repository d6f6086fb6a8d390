// Internal to the toolkit: a dialog's destination bitmap, the area the dialog
// covers kept and put back when it closes, and the bitmap shown on the screen.
#pragma once

#include "gui/recuadro.h"

struct BITMAP;

// The area r of a dialog's destination bitmap, kept while the
// dialog is open. If the copy cannot be made the dialog is drawn on the screen
// instead (after the destination has been shown there), so the destination is
// never left with the dialog in it; nothing is restored then.
struct AreaGuardada {
    BITMAP* copia;    // nullptr when the copy could not be made
    BITMAP* destino;  // where the area is put back
    BITMAP* dibujo;   // where the dialog is to be drawn
    int x, y;
};

AreaGuardada GUI_guardaArea(Recuadro r, BITMAP* destino);
// Puts the area back (when it was kept) and releases the copy.
void GUI_restauraArea(AreaGuardada area);

// Shows a dialog's destination on the screen: copies it, from its top-left corner
// and as large as the screen, onto the screen; nothing when it is the screen.
void GUI_presentaDestino(BITMAP* destino);
