// The program's pointer from the page: the picture pixel under a point of the
// page, through the fit and the view, handed to the program (prac5_puntero); a
// mouse on a reduced picture mapped here, finer than the browser's whole CSS
// pixels that SDL would see. The fingers' gestures are tactil.js's.
// Its pure part is node's too (module.exports).
'use strict';
const prac5Puntero = (() => {
  // The pixel of a w x h picture under the page's point (x, y), the picture shown
  // in the page's rectangle r (the canvas's bounding box, its transform applied):
  // one at the edge for a point beyond it.
  function pixelBajo(r, w, h, x, y) {
    const px = Math.floor((x - r.left) * w / r.width), py = Math.floor((y - r.top) * h / r.height);
    return [Math.min(w - 1, Math.max(0, px)), Math.min(h - 1, Math.max(0, py))];
  }
  // The program's button for a mouse's (left, middle, right), or none.
  const botonDe = (b) => ({ 0: 1, 1: 2, 2: 3 })[b];
  return { pixelBajo, botonDe };
})();

const IZQUIERDO = 1, DERECHO = 3;
let ultimoFueDedo = false;  // the last input was a finger: no pointer drawn, the phone's keyboard for a field

function enImagen(cx, cy) {
  return prac5Puntero.pixelBajo(lienzo.getBoundingClientRect(), lienzo.width, lienzo.height, cx, cy);
}
function puntero(tipo, [x, y], boton = 0) {
  if (!terminado && Module._prac5_puntero) Module._prac5_puntero(tipo, x, y, boton);
}
function clicEn(p, boton) {
  puntero(0, p);
  puntero(1, p, boton);
  puntero(2, p, boton);
}

// A mouse draws its pointer again.
function reducida() { return lienzo.dataset.exacto !== '1'; }
function alRaton(e) {
  if (e.pointerType && e.pointerType !== 'mouse') return;
  ultimoFueDedo = false;
  lienzo.style.cursor = '';
  if (!reducida() || terminado) return;
  e.stopPropagation();
  const p = enImagen(e.clientX, e.clientY), boton = prac5Puntero.botonDe(e.button);
  if (e.type === 'mousemove') puntero(0, p);
  else if (boton && e.type === 'mousedown') { puntero(0, p); puntero(1, p, boton); lienzo.focus({ preventScroll: true }); }
  else if (boton && e.type === 'mouseup') { puntero(0, p); puntero(2, p, boton); }
}

if (typeof module === 'object' && module.exports) {
  module.exports = prac5Puntero;
} else {
  let ratonAbajo = false;
  for (const t of ['mousemove', 'mousedown']) {
    escena.addEventListener(t, (e) => {
      if (e.target !== lienzo) return;
      if (t === 'mousedown') ratonAbajo = true;
      alRaton(e);
    }, true);
  }
  window.addEventListener('mouseup', (e) => {
    if (!ratonAbajo) return;
    ratonAbajo = false;
    alRaton(e);
  }, true);
  lienzo.addEventListener('pointerdown', () => { if (!campoAbierto || !ultimoFueDedo) lienzo.focus({ preventScroll: true }); });
}
