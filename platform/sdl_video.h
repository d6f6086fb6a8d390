// The SDL backend's choice of video driver.
// What it does: brings up SDL's video on what the desktop session offers, or says
// why none could be had. A system whose one desktop is its own replaces
// sdl_video.cpp alone.
// Who calls it: the window's start-up (sdl_ventana.cpp).
// What it may call: SDL and the system's own driver name (platform/sistema.h).
#pragma once
#include <string>

namespace sdl {

// False when there is no desktop session; the text then says what failed (UTF-8,
// for the program's error message).
bool iniciaVideo(std::string& porQue);

}  // namespace sdl
