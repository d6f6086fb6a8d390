// A titled panel of paragraphs: the toolkit's window frame holding texts that are
// word-wrapped with the message boxes' rule, one paragraph after another, each
// starting on a line of its own. It does not wait and keeps nothing.
#pragma once

struct BITMAP;
struct Fuente;

// The height h (for GUI_ventana's x, y, w, h) of a panel w wide holding the n
// paragraphs: the wrapped lines and the frame's margins, and `extra` rows of
// pixels under the last line for what the caller draws there.
int GUI_altoPanel(int w, const char* const* parrafos, int n, int extra = 0);
// Draws the panel at (x, y), w wide and GUI_altoPanel high; returns the first row
// under the paragraphs' last line, where the extra rows start.
int GUI_panel(int x, int y, int w, const Fuente* fuente, const char* titulo,
              const char* const* parrafos, int n, BITMAP* destino, int extra = 0);
// The widest word the wrapping keeps whole; a panel is never narrower than it
// needs to hold one such word inside its frame.
int GUI_anchoMinimoPanel();
