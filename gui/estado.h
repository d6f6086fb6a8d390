// The toolkit's own state, in one record: what its calls keep from one call to
// another for the run (as one context holds an immediate-mode toolkit's state).
// Only the toolkit's files include this header; the layers above see the state
// only through the GUI_ calls that set and read it.
#pragma once

#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

// The message catalogue loaded (GUI_cargaCatalogo): each Spanish text, in CP437
// and in UTF-8, to the other language's; a plural entry's singular to all its
// forms.
struct CatalogoGui {
    std::unordered_map<std::string, std::string> cp437, utf8;
    std::unordered_map<std::string, std::vector<std::string>> formas437, formasUtf8;
    int sinGlifo = 0;  // entries dropped for a glyph the font lacks
};

struct EstadoGui {
    // The runtime: up (with a display, or without one for the tests), and what
    // the hot keys asked for on the tick's thread, served on the main one.
    std::atomic<bool> inicializado{false};
    bool sinPantalla = false;
    std::atomic<bool> pideCaptura{false}, pideSalida{false}, pideErrorCaptura{false};
    std::atomic<bool> capturando{false};
    // GUI_zonaRaton's size, for GUI_ratonEn; GUI_anchoCentrado's width, for
    // GUI_textoCentrado.
    int zonaAncho = 0, zonaAlto = 0;
    int anchoCentrado = 0;
    // The next capture number to try: numbers found taken are not looked at again
    // in the run; a number whose capture failed is tried again, so the numbers a
    // student hands in have no gaps but the names found taken.
    int siguienteCaptura = 0;
    // How the resolution dialog changes the mode (GUI_fijaCambioModo); none: the
    // platform's.
    int (*cambioModo)(int w, int h) = nullptr;
    CatalogoGui catalogo;
};

// The one there is, made on first use.
EstadoGui& estadoGui();
