// The platform's own CPU floor: what a program costs that brings SDL up with a
// 640 x 480 window and then only waits for events. The measurements compare the
// real program's idle cost with this.
#include <SDL.h>

#include <cstdio>

int main() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("suelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    if (!w) return 2;
    std::printf("listo\n");
    std::fflush(stdout);
    for (;;) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100) && e.type == SDL_QUIT) break;
    }
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
