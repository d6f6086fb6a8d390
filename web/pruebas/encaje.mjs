// Where the page's picture is against its window, for the tests of the page on
// every screen.
import assert from 'node:assert/strict';

// Where the picture is against the window, in CSS and device pixels.
export async function sitio(pagina) {
  return pagina.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect(), e = document.getElementById('escena');
    const d = window.devicePixelRatio, er = e.getBoundingClientRect();
    return { r: { x: r.left, y: r.top, w: r.width, h: r.height }, vw: window.innerWidth, vh: window.innerHeight,
      entero: Math.min(Math.floor(er.width * d / c.width), Math.floor(er.height * d / c.height)),
      exacto: c.dataset.exacto === '1', aviso: getComputedStyle(document.getElementById('aviso')).display !== 'none',
      completa: !!document.fullscreenElement };
  });
}

export function todaDentro(s, que) {
  const dentro = s.r.x >= -0.01 && s.r.y >= -0.01 && s.r.x + s.r.w <= s.vw + 0.01 && s.r.y + s.r.h <= s.vh + 0.01;
  assert.ok(dentro, `${que}: la imagen no cabe entera en la ventana: ${JSON.stringify(s)}`);
}
