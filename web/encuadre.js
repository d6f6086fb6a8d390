// The picture's fit to the page, as numbers only: index.html applies them. The
// canvas keeps its CSS size equal to the picture's and is scaled by a transform,
// which the compositor applies exactly: a CSS width of 640 / 3 px would be kept
// by the layout as 213.328125 px (it counts in 64ths), and one column of the
// picture would be lost on the screen at ratio 3.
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

  return { LEGIBLE, pasoExacto, encaja, reglaInicial, clase, girarAgranda };
})();
