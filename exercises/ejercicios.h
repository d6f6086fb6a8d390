// The two exercises, run from the menu loop.
#pragma once

// "1ª Parte": the coordinate form, then the segment clipped against the window.
void ejercicioRecorte();
// "2ª Parte": file prompt, load, form, then the drawing mapped onto the window.
// Returns 0 when the drawing file could not be loaded, 1 otherwise.
int ejercicioVision();
