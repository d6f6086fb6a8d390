// The fit's arithmetic (encuadre.js), without a browser: where the picture goes
// and how large, the rule a first visit starts with, and the hint to turn.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

const aqui = path.dirname(fileURLToPath(import.meta.url));
const E = vm.runInNewContext(`${fs.readFileSync(path.join(aqui, '../encuadre.js'), 'utf8')}\nprac5Encuadre;`);

test('el paso exacto es el menor número de píxeles CSS que da píxeles enteros del dispositivo', () => {
  for (const [r, n] of [[1, 1], [1.5, 2], [2, 1], [2.625, 8], [3, 1], [3.5, 2], [1.25, 4]]) assert.equal(E.pasoExacto(r), n, `a ${r}`);
});

// Each case: rule, box (CSS), ratio; the device pixels per picture pixel, and
// whether the blocks are whole.
const CASOS = [
  ['exacto', { ancho: 360, alto: 596 }, 3, 1, true],
  ['exacto', { ancho: 412, alto: 871 }, 2.625, 1, true],
  ['exacto', { ancho: 915, alto: 412 }, 2.625, 2, true],
  ['exacto', { ancho: 1400, alto: 1000 }, 1, 2, true],
  ['exacto', { ancho: 1400, alto: 1000 }, 2, 4, true],
  ['exacto', { ancho: 320, alto: 400 }, 1, 0.5, false],
  ['ajustar', { ancho: 360, alto: 596 }, 3, 1080 / 640, false],
  ['ajustar', { ancho: 915, alto: 412 }, 2.625, Math.floor(412 * 2.625) / 480, false],
  ['ajustar', { ancho: 1280, alto: 960 }, 1, 2, true],
];

test('cada regla da el tamaño y el sitio: centrado, entero o no, en píxeles enteros del dispositivo', () => {
  for (const [regla, caja, r, k, exacto] of CASOS) {
    // A box whose top is on whole device pixels holds the picture at the factor
    // given; one whose top is not, as much as is left below the next whole one.
    for (const arriba of [0, 48, 44, 47.5]) {
      const e = E.encaja(regla, { ...caja, arriba }, r, 640, 480), que = `${regla} ${JSON.stringify(caja)} a ${r}, arriba ${arriba}`;
      if (arriba % E.pasoExacto(r) === 0) assert.equal(e.k, k, que);
      if (arriba % E.pasoExacto(r) === 0) assert.equal(e.exacto, exacto, que);
      assert.equal(e.css, e.k / r, que);
      for (const v of [e.x * r, (arriba + e.y) * r]) assert.ok(Math.abs(v - Math.round(v)) < 1e-9, `${que}: ${v}`);
      assert.ok(e.x >= 0 && e.x + 640 * e.css <= caja.ancho + 1e-9, `${que}: no cabe a lo ancho`);
      assert.ok(e.y >= 0 && e.y + 480 * e.css <= caja.alto + 1e-9, `${que}: no cabe a lo alto`);
      // Centred to within one step of whole device pixels.
      const n = E.pasoExacto(r);
      assert.ok(Math.abs(caja.ancho - 640 * e.css - 2 * e.x) <= 2 * n, `${que}: no está centrada`);
    }
  }
});

test('la primera visita empieza en «Ajustar» solo donde un dedo vería «Exacto» ilegible', () => {
  for (const [dedo, caja, r, regla] of [
    [true, { ancho: 360, alto: 596 }, 3, 'ajustar'],          // 0.33 CSS px per pixel
    [true, { ancho: 412, alto: 871 }, 2.625, 'ajustar'],      // 0.38
    [true, { ancho: 915, alto: 368 }, 2.625, 'exacto'],       // 2 / 2.625 = 0.76
    [true, { ancho: 768, alto: 980 }, 2, 'exacto'],           // 1
    [false, { ancho: 360, alto: 596 }, 3, 'exacto'],          // a mouse: as always
  ]) assert.equal(E.reglaInicial(dedo, caja, r, 640, 480), regla, JSON.stringify(caja));
});

test('el aviso de girar sale cuando girado se ve más grande con la misma regla, y nombra la clase', () => {
  for (const [regla, vw, vh, r, gira] of [
    ['exacto', 412, 915, 2.625, true],     // 1x upright, 2x turned
    ['ajustar', 412, 915, 2.625, true],
    ['exacto', 360, 640, 3, false],        // 1x either way
    ['ajustar', 360, 640, 3, true],
    ['exacto', 768, 1024, 2, true],        // 2x upright, 3x turned
    ['exacto', 800, 1280, 1, false],       // 1x either way
    ['ajustar', 915, 412, 2.625, false],   // already turned
  ]) assert.equal(E.girarAgranda(regla, vw, vh, 44, 44, r, 640, 480), gira, `${regla} ${vw} x ${vh} a ${r}`);
  assert.equal(E.clase(360, 640), 'telefono');
  assert.equal(E.clase(915, 412), 'telefono');
  assert.equal(E.clase(768, 1024), 'tableta');
  assert.equal(E.clase(1280, 800), 'tableta');
});

// The fit of a 360 x 596 box at 3 (Ajustar): 0.5625 CSS px per pixel, from (0, 163).
const CAJA = { ancho: 360, alto: 596 }, BASE = E.encaja('ajustar', CAJA, 3, 640, 480);
const enPantalla = (v, [u, w]) => [BASE.x + v.tx + u * BASE.css * v.z, BASE.y + v.ty + w * BASE.css * v.z];

test('dos dedos que se separan agrandan la vista y el punto bajo ellos sigue bajo ellos', () => {
  for (const [a0, b0, a, b] of [
    [[150, 300], [210, 300], [100, 300], [260, 300]],      // apart, about the same midpoint
    [[150, 300], [210, 300], [120, 250], [300, 250]],      // apart and up
    [[100, 200], [100, 260], [100, 150], [100, 310]],      // upright
  ]) {
    const v = E.pellizca(E.TODA, [a0, b0], [a, b], BASE, CAJA, 640, 480);
    const que = JSON.stringify([a0, b0, a, b]);
    assert.ok(Math.abs(v.z - Math.hypot(a[0] - b[0], a[1] - b[1]) / Math.hypot(a0[0] - b0[0], a0[1] - b0[1])) < 1e-9, que);
    // The picture point under the first midpoint is under the last one (unless held by an edge).
    const m0 = [(a0[0] + b0[0]) / 2, (a0[1] + b0[1]) / 2], m = [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
    const u = [(m0[0] - BASE.x) / BASE.css, (m0[1] - BASE.y) / BASE.css];
    const p = enPantalla(v, u);
    const libre = [m[0] - u[0] * BASE.css * v.z - BASE.x, m[1] - u[1] * BASE.css * v.z - BASE.y];
    const sujeta = Math.abs(libre[0] - v.tx) > 1e-9 || Math.abs(libre[1] - v.ty) > 1e-9;
    assert.ok(sujeta || Math.hypot(p[0] - m[0], p[1] - m[1]) < 1e-9, que);
  }
});

test('la vista no pasa de la imagen entera ni de 6 px CSS por píxel, ni deja negro más allá del borde', () => {
  const cerrar = E.pellizca(E.TODA, [[100, 300], [260, 300]], [[170, 300], [190, 300]], BASE, CAJA, 640, 480);
  assert.deepEqual(cerrar, E.TODA);
  const mucho = E.pellizca(E.TODA, [[175, 300], [185, 300]], [[0, 300], [360, 300]], BASE, CAJA, 640, 480);
  assert.equal(mucho.z * BASE.css, 6);
  for (const [tx, ty] of [[5000, 5000], [-5000, -5000], [0, 0]]) {
    const v = E.limita({ z: 4, tx, ty }, BASE, CAJA, 640, 480);
    const [x0, y0] = enPantalla(v, [0, 0]), [x1, y1] = enPantalla(v, [640, 480]);
    assert.ok(x0 <= 1e-9 && x1 >= CAJA.ancho - 1e-9 && y0 <= 1e-9 && y1 >= CAJA.alto - 1e-9, `${tx}, ${ty}: ${[x0, y0, x1, y1]}`);
  }
  // Smaller than the box along a side: centred along it.
  const baja = E.limita({ z: 1.5, tx: 0, ty: 900 }, BASE, CAJA, 640, 480);
  const [, y0] = enPantalla(baja, [0, 0]), [, y1] = enPantalla(baja, [640, 480]);
  assert.ok(Math.abs(y0 - (CAJA.alto - y1)) < 1e-9, `${y0} / ${y1}`);
});

test('la lupa va junto al dedo, nunca bajo él, y dentro de la caja', () => {
  for (const p of [[180, 300], [5, 300], [355, 300], [180, 20], [180, 590]]) {
    const s = E.sitioLupa(p, 136, CAJA);
    const bajo = p[0] >= s.left && p[0] <= s.left + 136 && p[1] >= s.top && p[1] <= s.top + 136;
    assert.ok(!bajo, `${p}: ${JSON.stringify(s)}`);
    assert.ok(s.left >= 0 && s.left + 136 <= CAJA.ancho && s.top >= 0 && s.top + 136 <= CAJA.alto, `${p}: ${JSON.stringify(s)}`);
  }
});
