// The comparison screen's panels: Cohen-Sutherland's and Liang-Barsky's clips of
// the same segment side by side over the view.
#include <algorithm>

#include "canvas/pantalla.h"
#include "exercises/liang.h"
#include "canvas/trazos.h"
#include "exercises/recorte.h"
#include "gui/gui.h"
#include "gui/panel.h"

namespace {

// Draws t's panel at (x, y), w wide; returns its rectangle.
Recuadro panel(const TextoPaso& t, int x, int y, int w, const Fuente* fuente, BITMAP* b) {
    const char* parrafos[MAX_PARRAFOS];
    for (int i = 0; i < t.n; ++i) parrafos[i] = t.parrafos[i];
    const int h = GUI_altoPanel(w, parrafos, t.n);
    GUI_panel(x, y, w, fuente, t.titulo, parrafos, t.n, b);
    return {x, y, x + w, y + h};
}

}  // namespace

Recuadro dibujaComparacionRecorte(const TrazaRecorte& cs, const TrazaLiangBarsky& lb, const Fuente* fuente,
                                  BITMAP* b) {
    const Recuadro v = areaVista();
    const int m = MARGEN_COMPARACION;
    const int w = std::max(GUI_anchoMinimoPanel(), std::min(ANCHO_COMPARACION, (ancho(v) - 3 * m) / 2));
    const int x = v.x1 + (ancho(v) - 2 * w - m) / 2;
    const Recuadro a = panel(textoComparacionCohen(cs), x, v.y1 + m, w, fuente, b);
    const Recuadro d = panel(textoComparacionLiang(lb), x + w + m, v.y1 + m, w, fuente, b);
    return {a.x1, a.y1, d.x2, std::max(a.y2, d.y2)};
}
