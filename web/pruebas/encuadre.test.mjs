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
