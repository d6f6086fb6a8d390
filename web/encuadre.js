// The picture's fit to the page, as numbers only: index.html applies them. The
// canvas keeps its CSS size equal to the picture's and is scaled by a transform,
// which the compositor applies exactly: a CSS width of 640 / 3 px would be kept
// by the layout as 213.328125 px (it counts in 64ths), and one column of the
// picture would be lost on the screen at ratio 3. Node's tests read it too
// (module.exports).
'use strict';
const prac5Encuadre = (() => {
  // The least CSS px per picture pixel that a text of the program's font can be
  // read at, and tapped on, on a phone.
  const LEGIBLE = 0.75;

  // The fewest CSS pixels that make a whole number of device pixels (8 at 2.625).
  function pasoExacto(r) {
    for (let n = 1; n <= 64; ++n) if (Math.abs(n * r - Math.round(n * r)) < 1e-6) return n;
    return 1;
  }

  // The fit of a w x h picture in a box of `ancho` x `alto` CSS pixels whose top is
  // `arriba` CSS pixels from the page's top, at device ratio r. "exacto": the largest
  // whole number of device pixels per picture pixel, a smaller picture reduced
  // smoothly; "ajustar": the largest fit, smoothed where it is not whole. Returns
  // the picture's top-left in the box (CSS pixels on whole device pixels), the
  // device pixels per picture pixel (k) and the CSS pixels per picture pixel (css).
  function encaja(regla, { ancho, alto, arriba = 0 }, r, w, h) {
    const n = pasoExacto(r);
    const baja = Math.ceil(arriba / n - 1e-9) * n - arriba;
    const anchoD = Math.floor(ancho * r + 1e-6), altoD = Math.floor((alto - baja) * r + 1e-6);
    const entero = Math.min(Math.floor(anchoD / w), Math.floor(altoD / h));
    const libre = Math.min(anchoD / w, altoD / h);
    const exacto = entero >= 1 && (regla === 'exacto' || libre === entero);
    const k = exacto ? entero : Math.max(libre, 0.01);
    const x = Math.max(0, Math.floor((anchoD - w * k) / 2 / r / n) * n);
    const y = Math.max(0, Math.floor((altoD - h * k) / 2 / r / n) * n) + baja;
    return { x, y, k, css: k / r, exacto };
  }

  // The rule a first visit starts with: "ajustar" on a finger's screen where
  // "exacto" would show the picture too small to read.
  function reglaInicial(dedo, caja, r, w, h) {
    return dedo && encaja('exacto', caja, r, w, h).css < LEGIBLE ? 'ajustar' : 'exacto';
  }

  // The device's kind for the hint to turn it: a phone's shorter side is under 600
  // CSS pixels.
  function clase(pantallaAncho, pantallaAlto) {
    return Math.min(pantallaAncho, pantallaAlto) < 600 ? 'telefono' : 'tableta';
  }

  // Whether the device turned would show the picture larger under the same rule:
  // the page's own controls take `barra` CSS pixels of height in portrait and
  // `barraGirada` in landscape.
  function girarAgranda(regla, vw, vh, barra, barraGirada, r, w, h) {
    const ahora = encaja(regla, { ancho: vw, alto: vh - barra }, r, w, h).k;
    const girada = encaja(regla, { ancho: vh, alto: vw - barraGirada }, r, w, h).k;
    return girada > ahora * 1.05;
  }

  // ------------------------------------------------------------------ the view

  // The page's view of the fitted picture: z times the fit, its top-left moved by
  // (tx, ty) CSS pixels from the fit's. z = 1 with no move is the whole picture.
  const TODA = { z: 1, tx: 0, ty: 0 };
  // Fingers zoom up to 6 CSS px per picture pixel (more where the fit is already larger).
  const zoomMaximo = (base) => Math.max(1, 6 / base.css);

  // The view kept within its bounds: zoomed in, the picture covers the box along
  // each side it is larger than the box (no black beyond its edge), else it is centred.
  function limita(v, base, caja, w, h) {
    const z = Math.min(Math.max(v.z, 1), zoomMaximo(base));
    if (z === 1) return TODA;
    const lado = (desde, mueve, largo, espacio) => {
      const o = desde + mueve;
      const dentro = largo >= espacio ? Math.min(0, Math.max(espacio - largo, o)) : (espacio - largo) / 2;
      return dentro - desde;
    };
    return { z, tx: lado(base.x, v.tx, w * base.css * z, caja.ancho), ty: lado(base.y, v.ty, h * base.css * z, caja.alto) };
  }

  // The view after two fingers went from (a0, b0) to (a, b), from the view v0: the
  // picture's point under their first midpoint stays under their midpoint, and the
  // zoom follows their distance.
  function pellizca(v0, [a0, b0], [a, b], base, caja, w, h) {
    const medio = (p, q) => [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
    const lejos = (p, q) => Math.max(1, Math.hypot(p[0] - q[0], p[1] - q[1]));
    const m0 = medio(a0, b0), m = medio(a, b);
    const z = Math.min(Math.max(v0.z * lejos(a, b) / lejos(a0, b0), 1), zoomMaximo(base));
    const e0 = base.css * v0.z, e = base.css * z;
    const u = [(m0[0] - base.x - v0.tx) / e0, (m0[1] - base.y - v0.ty) / e0];
    return limita({ z, tx: m[0] - u[0] * e - base.x, ty: m[1] - u[1] * e - base.y }, base, caja, w, h);
  }

  // Where the magnifier of `lado` CSS px goes for a finger at p in the box: beside
  // the finger, never under it (above, or below near the top), within the box.
  function sitioLupa([x, y], lado, caja) {
    const separa = 40;
    const arriba = y - separa - lado, abajo = y + separa;
    const top = arriba >= 0 || abajo + lado > caja.alto ? Math.max(0, arriba) : abajo;
    const left = Math.min(Math.max(0, x - lado / 2), Math.max(0, caja.ancho - lado));
    return { left, top };
  }

  // The view that shows the box c (picture pixels, inclusive corners) large: as
  // large as it fits with a margin, and no smaller than LEGIBLE where the fit is
  // smaller (a box wider or taller than the screen at that size shows from its
  // left or top edge); never smaller than the whole picture.
  function enmarca(c, base, caja, w, h) {
    const MARGEN = 8;
    const bw = c.x2 - c.x1 + 1, bh = c.y2 - c.y1 + 1;
    const cabe = Math.min((caja.ancho - 2 * MARGEN) / bw, (caja.alto - 2 * MARGEN) / bh) / base.css;
    const z = Math.min(Math.max(cabe, LEGIBLE / base.css, 1), zoomMaximo(base)), e = base.css * z;
    const lado = (desde, largo, espacio) => (largo * e <= espacio - 2 * MARGEN
      ? (espacio - largo * e) / 2 - desde * e : MARGEN - desde * e);
    return limita({ z, tx: lado(c.x1, bw, caja.ancho) - base.x, ty: lado(c.y1, bh, caja.alto) - base.y }, base, caja, w, h);
  }

  return { LEGIBLE, pasoExacto, encaja, reglaInicial, clase, girarAgranda, TODA, zoomMaximo, limita, pellizca,
    sitioLupa, enmarca };
})();

if (typeof module === 'object' && module.exports) module.exports = prac5Encuadre;
