// What the two backends of the platform share: the window backend (SDL) for the
// program, the scripted one for the toolkit's tests. Not for the layers above.
#pragma once

#include <string>

struct BITMAP;

namespace plataforma {

// A new 8-bit picture of w x h cleared to 0, or null when there is no memory.
BITMAP* nuevaPantalla(int w, int h);
// Makes `b` the screen (destroying the one before; null leaves none) and gives
// SCREEN_W and SCREEN_H its size.
void ponPantalla(BITMAP* b);
// A message of the platform in the run's language (PLAT_fijaTraductor), formatted:
// the catalogue keeps only translations with their original's conversions.
std::string dice(const char* es, ...);

// Runs the function set with PLAT_fijaServicio, first thing in every wait; not
// again from inside itself (the service may wait too).
void atiende();

}  // namespace plataforma
