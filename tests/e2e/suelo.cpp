// The library's own CPU floor: what a program costs that brings Allegro up with
// keyboard, mouse, timer and a 640 x 480 window and then only sleeps. The
// measurements compare the real program's idle cost with this.
#include <allegro.h>
#include <unistd.h>

#include <cstdio>

int main() {
    if (allegro_init() != 0) return 1;
    install_keyboard();
    install_mouse();
    install_timer();
    set_color_depth(8);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) return 2;
    std::printf("listo\n");
    std::fflush(stdout);
    for (;;) sleep(60);
}
END_OF_MAIN()
