// The page in a desktop browser's window, for a newcomer: why a drawing does not
// load, the click the result waits for, every mode the dialog offers, «Ajustar»,
// and a cancelled choice of a drawing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import {
  capturaDePagina, capturasDeEscritorio, clic, ejecutaEnPagina, escribe, leePng, paginaDeLasPruebas, PLAZO_MS,
} from './arnes.mjs';
import { mismosPixeles } from './comparacion.mjs';
import { sitio, todaDentro } from './encaje.mjs';
import * as F from './flujos.mjs';

const pruebas = paginaDeLasPruebas();
const referencias = {};
// The desktop program's own capture of the clipped segment.
before(async () => {
  [referencias.recorte] = await capturasDeEscritorio(F.recorte);
});

// ------------------------------------------------------------------ a newcomer

test('la página dice por qué no se carga un dibujo y pide el clic del resultado', async () => {
  const web = await pruebas.abre({ ancho: 1000, alto: 700 });
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'prac5-malo-'));
  try {
    const malo = path.join(carpeta, 'malo.txt');
    fs.writeFileSync(malo, '2\n1 x\n');
    const [eleccion] = await Promise.all([web.pagina.waitForFileChooser(), web.pagina.click('#abrir')]);
    await eleccion.accept([malo]);
    await web.pagina.waitForFunction(() => document.getElementById('estado').textContent.includes('malo.txt'),
      { timeout: PLAZO_MS });
    assert.ok(await web.pagina.$$eval('#dibujos option', (o) => o.map((x) => x.value).includes('malo.txt')));
    await ejecutaEnPagina(web.pagina, [...F.principal, clic(F.PARTE2_X, F.MENU_Y), escribe('malo.txt\n')]);
    const estado = await web.pagina.$eval('#estado', (e) => e.textContent);
    assert.match(estado, /el dibujo «malo\.txt» no se carga: la línea 2/);

    // Another visit: the shipped house, picked from the page's list into the prompt.
    await web.pagina.reload({ waitUntil: 'load' });
    await web.pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: PLAZO_MS });
    await ejecutaEnPagina(web.pagina, [...F.principal, clic(F.PARTE2_X, F.MENU_Y)]);
    await web.pagina.select('#dibujos', 'casa.txt');
    await ejecutaEnPagina(web.pagina, [escribe('\n'), ...F.ventanaVision, clic(F.CX, F.SIN_DEFORMACION_Y)]);
    const PISTA = 'Clic en la vista para ver el resultado';
    await web.pagina.waitForFunction((p) => document.body.dataset.pista === p, { timeout: PLAZO_MS }, PISTA);
    assert.equal(await web.pagina.$eval('#estado', (e) => e.textContent), PISTA);
    await ejecutaEnPagina(web.pagina, [clic(540, 60)]);
    await web.pagina.waitForFunction(() => document.body.dataset.pista === '', { timeout: PLAZO_MS });
    assert.notEqual(await web.pagina.$eval('#estado', (e) => e.textContent), PISTA);
  } finally {
    fs.rmSync(carpeta, { recursive: true, force: true });
    await web.cierra();
  }
});

// The dialog's rows, from 640 x 480: a row offered has an unstippled white top edge.
const MODOS = [[640, 480], [800, 600], [1024, 768], [1280, 1024]];
const filaY = (r) => 177 + 25 * (r + 2);

describe('cada modo que ofrece el diálogo se abre, entero en la ventana y sin pantalla completa', () => {
  for (const v of [{ ancho: 1400, alto: 900, ratio: 1 }, { ancho: 1400, alto: 900, ratio: 2, pantallaAncho: 1440, pantallaAlto: 900 },
    { ancho: 800, alto: 600, ratio: 1 }]) {
    test(`${v.ancho} x ${v.alto} a ${v.ratio}`, async () => {
      const web = await pruebas.abre(v);
      try {
        let ofrecidos = 0;
        for (let r = 0; r < MODOS.length; ++r) {
          await ejecutaEnPagina(web.pagina, F.dialogo);
          const ofrecido = await web.pagina.evaluate((y) => {
            const d = document.getElementById('canvas').getContext('2d').getImageData(201, y, 1, 1).data;
            return d[0] === 255 && d[1] === 255 && d[2] === 255;
          }, filaY(r));
          if (!ofrecido) continue;
          ++ofrecidos;
          await ejecutaEnPagina(web.pagina, [clic(300, filaY(r) + 5)]);
          const [w, h] = MODOS[r];
          await web.pagina.waitForFunction((w) => document.getElementById('canvas').width === w,
            { timeout: PLAZO_MS }, w);
          assert.equal(await web.pagina.$eval('#canvas', (c) => c.height), h);
          await ejecutaEnPagina(web.pagina, [clic(w / 2, h / 2)]);
          const s = await sitio(web.pagina);
          assert.ok(!s.completa, 'la página pasó a pantalla completa sin pedirlo');
          todaDentro(s, `${w} x ${h}`);
          await web.pagina.reload({ waitUntil: 'load' });
          await web.pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: PLAZO_MS });
        }
        assert.ok(ofrecidos >= 1, 'el diálogo no ofrece ningún modo');
      } finally {
        await web.cierra();
      }
    });
  }
});

// ------------------------------------------------------------------ "ajustar"

test('«Ajustar» agranda la imagen lo que cabe, suavizada, se recuerda, y el ratón acierta igual', async () => {
  const web = await pruebas.abre({ ancho: 1000, alto: 700 });
  try {
    assert.equal((await sitio(web.pagina)).r.w, 640, 'exacto: 640 x 480 a 1');
    await web.pagina.click('#ajuste');
    await web.pagina.reload({ waitUntil: 'load' });
    await web.pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: PLAZO_MS });
    const s = await sitio(web.pagina);
    assert.equal(await web.pagina.$eval('#ajuste', (b) => b.textContent), 'Ajustar');
    assert.ok(!s.exacto && s.r.w > 640 && s.r.w < 1280, JSON.stringify(s));
    todaDentro(s, 'ajustada');
    await ejecutaEnPagina(web.pagina, F.recorte);
    const c = await capturaDePagina(web.pagina, web.descargas);
    mismosPixeles(leePng(c.png), referencias.recorte, '«1ª Parte» con la imagen ajustada');
  } finally {
    await web.cierra();
  }
});

test('cancelar la elección de un dibujo devuelve las teclas a la imagen', async () => {
  const web = await pruebas.abre({ ancho: 1000, alto: 700 });
  try {
    const [eleccion] = await Promise.all([web.pagina.waitForFileChooser(), web.pagina.click('#abrir')]);
    await eleccion.cancel();
    await web.pagina.waitForFunction(() => document.activeElement === document.getElementById('canvas'),
      { timeout: PLAZO_MS });
  } finally {
    await web.cierra();
  }
});
