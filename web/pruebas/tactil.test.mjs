// The fingers' arithmetic without a browser: the picture pixel under a finger
// through the fit, the zoom and the pan as the canvas's CSS transform applies them,
// the pixel the magnifier frames, and how far two fingers zoom.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { carga } from './guion.mjs';

const E = carga('encuadre.js'), V = carga('vista.js'), P = carga('puntero.js'), T = carga('tactil.js');
const W = 640, H = 480;

// The canvas's box on the page as a browser lays it out: its CSS size W x H at
// the fit's place in the scene, and the transform's string read as CSS reads it
// (origin at the top-left corner: translate, then scale).
function caja(escena, e, v) {
  const t = V.transforma(v, e);
  const m = /^(?:translate\((-?[\d.e-]+)px, (-?[\d.e-]+)px\) )?scale\(([\d.e-]+)\)$/.exec(t);
  assert.ok(m, t);
  const [tx, ty, s] = [Number(m[1] ?? 0), Number(m[2] ?? 0), Number(m[3])];
  return { left: escena.left + e.x + tx, top: escena.top + e.y + ty, width: W * s, height: H * s };
}

// A phone upright (Ajustar, 0.5625 CSS px per pixel) and a desktop (Exacto, 2).
const PANTALLAS = [
  { escena: { left: 0, top: 92, ancho: 360, alto: 596 }, regla: 'ajustar', r: 3 },
  { escena: { left: 0, top: 40, ancho: 1400, alto: 1000 }, regla: 'exacto', r: 1 },
];
const fit = ({ escena, regla, r }) => E.encaja(regla, { ...escena, arriba: escena.top }, r, W, H);
// The views: the whole picture, zoomed in about the middle, zoomed and panned to
// a corner, and held at an edge.
const vistas = (base, lados) => [
  E.TODA,
  E.limita({ z: 3, tx: -(W * base.css), ty: -(H * base.css) }, base, lados, W, H),
  E.limita({ z: 5, tx: -1e6, ty: -1e6 }, base, lados, W, H),
  E.limita({ z: 2, tx: 1e6, ty: 0 }, base, lados, W, H),
];

test('un dedo sobre un píxel de la imagen da ese píxel, con la vista entera, ampliada o movida', () => {
  for (const pantalla of PANTALLAS) {
    const base = fit(pantalla), lados = { ancho: pantalla.escena.ancho, alto: pantalla.escena.alto };
    for (const v of vistas(base, lados)) {
      const r = caja(pantalla.escena, base, v), s = base.css * v.z;
      for (const [px, py] of [[0, 0], [1, 0], [319, 240], [638, 479], [639, 479]]) {
        for (const [fx, fy] of [[0.1, 0.1], [0.5, 0.5], [0.9, 0.2]]) {
          const x = r.left + (px + fx) * s, y = r.top + (py + fy) * s;
          assert.deepEqual(P.pixelBajo(r, W, H, x, y), [px, py], `${pantalla.regla} ${JSON.stringify(v)} en ${x}, ${y}`);
        }
      }
    }
  }
});

test('un dedo más allá del borde de la imagen da el píxel del borde', () => {
  const r = { left: 10, top: 50, width: 360, height: 270 };
  for (const [x, y, p] of [[0, 0, [0, 0]], [400, 60, [639, 17]], [100, 900, [160, 479]], [-5, 200, [0, 266]]])
    assert.deepEqual(P.pixelBajo(r, W, H, x, y), p, `${x}, ${y}`);
});

test('la marca de la lupa enmarca exactamente el píxel bajo el dedo, en su centro', () => {
  for (const lado of [132, 264, 347, 396]) {  // at device ratio 1, 2, 2.625 and 3
    for (const [px, py] of [[0, 0], [100, 37], [639, 479]]) {
      const m = T.marcoLupa(px, py, lado), que = `${lado}: ${px}, ${py}`;
      assert.equal(m.n * m.k, lado, que);
      // The magnifier's device pixel d shows the picture's point sx + d / k.
      for (const [origen, p] of [[m.sx, px], [m.sy, py]]) {
        assert.ok(Math.abs(origen + m.c / m.k - p) < 1e-9, `${que}: la marca empieza en ${origen + m.c / m.k}`);
        assert.ok(Math.abs(origen + (m.c + m.k) / m.k - (p + 1)) < 1e-9, `${que}: la marca acaba en otro píxel`);
      }
      assert.ok(Math.abs(m.c + m.k / 2 - lado / 2) < 1e-9, que);
    }
  }
});

test('dos dedos amplían hasta 6 px CSS por píxel (nada si el encaje ya pasa de ellos) y no por debajo de la imagen entera', () => {
  // Each case: the scene (ratio 1), the fingers' start and end; the CSS px per
  // picture pixel after, as a finger moving over the picture counts it.
  const lejos = [[[500, 400], [520, 400]], [[0, 400], [1400, 400]]], cerca = [[[300, 400], [700, 400]], [[490, 400], [510, 400]]];
  for (const [ancho, alto, [desde, hasta], css] of [
    [1400, 1000, lejos, 6],
    [1400, 1000, cerca, 2],
    [5200, 4000, lejos, 8],
  ]) {
    const escena = { left: 0, top: 0, ancho, alto }, base = fit({ escena, regla: 'exacto', r: 1 });
    const v = E.pellizca(E.TODA, desde, hasta, base, { ancho, alto }, W, H);
    const r = caja(escena, base, v);
    // One picture pixel to the right is `css` CSS pixels further on.
    const [px, py] = P.pixelBajo(r, W, H, r.left + r.width / 2 + 0.01, r.top + r.height / 2);
    assert.deepEqual(P.pixelBajo(r, W, H, r.left + r.width / 2 + 0.01 + css, r.top + r.height / 2), [px + 1, py], `${ancho}`);
    assert.equal(r.width / W, css, `${ancho} x ${alto}`);
  }
});
