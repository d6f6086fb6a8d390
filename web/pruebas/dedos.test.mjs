// Two fingers zoom and pan the page's view of the picture, and one finger lands
// where it lifts: a finger put down beside a control and slid onto it opens that
// control, with the magnifier beside it while it is down.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import {
  capturasDeEscritorio, ejecutaConDedos, esperaCalmaPagina, imagenDelLienzo, paginaDeLasPruebas, PLAZO_MS, escribe,
} from './arnes.mjs';
import { mismosPixeles } from './comparacion.mjs';
import * as F from './flujos.mjs';

const pruebas = paginaDeLasPruebas();
const telefono = (ancho, alto, ratio) => ({ ancho, alto, ratio, movil: true, pantallaAncho: ancho, pantallaAlto: alto });
const P360 = telefono(360, 640, 3), P412 = telefono(412, 915, 2.625);

const toques = (cdp, tipo, puntos) => cdp.send('Input.dispatchTouchEvent', { type: tipo,
  touchPoints: puntos.map(([x, y], id) => ({ x, y, id, radiusX: 2, radiusY: 2, force: 1 })) });
// CSS px per picture pixel on the screen, and whether the page itself has moved.
const vista = (pagina) => pagina.evaluate(() => {
  const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
  return { css: r.width / c.width, x: r.x, y: r.y, scroll: document.scrollingElement.scrollTop + document.scrollingElement.scrollLeft,
    escala: visualViewport.scale, lupa: getComputedStyle(document.getElementById('lupa')).display !== 'none' };
});
// A picture pixel's centre in CSS pixels of the page, as the screen shows it now.
const enPagina = (pagina, x, y) => pagina.evaluate((x, y) => {
  const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
  return [r.left + (x + 0.5) * r.width / c.width, r.top + (y + 0.5) * r.height / c.height];
}, x, y);

// Two fingers from distance d0 to d1 about (x, y), in steps.
async function pellizco(cdp, [x, y], d0, d1) {
  const pasos = 8;
  for (let i = 0; i <= pasos; ++i) {
    const d = (d0 + (d1 - d0) * i / pasos) / 2;
    await toques(cdp, i === 0 ? 'touchStart' : 'touchMove', [[x - d, y], [x + d, y]]);
  }
  await toques(cdp, 'touchEnd', []);
}

for (const [nombre, m] of [['360 x 640 a 3', P360], ['412 x 915 a 2,625', P412]]) {
  test(`en un teléfono ${nombre} dos dedos agrandan la imagen, la mueven, y se vuelve a verla entera`, async () => {
    const web = await pruebas.abre(m);
    try {
      await esperaCalmaPagina(web.pagina);
      const antes = await vista(web.pagina);
      const centro = await enPagina(web.pagina, 320, 240);
      await pellizco(web.cdp, centro, 60, 200);
      const cerca = await vista(web.pagina);
      assert.ok(cerca.css >= 2 * antes.css, `${cerca.css} tras abrir los dedos, ${antes.css} antes`);
      // The picture's point under the fingers stays under them.
      const bajo = await enPagina(web.pagina, 320, 240);
      assert.ok(Math.hypot(bajo[0] - centro[0], bajo[1] - centro[1]) < 2 * cerca.css, `${bajo} / ${centro}`);
      // Up to at least 4 CSS px per picture pixel.
      await pellizco(web.cdp, centro, 40, 300);
      assert.ok((await vista(web.pagina)).css >= 4, 'no llega a 4 px CSS por píxel');
      // Fingers that move together pan it.
      const [x, y] = centro, quieta = await vista(web.pagina);
      for (let i = 0; i <= 6; ++i) await toques(web.cdp, i ? 'touchMove' : 'touchStart', [[x - 30 + 5 * i, y], [x + 30 + 5 * i, y]]);
      await toques(web.cdp, 'touchEnd', []);
      const movida = await vista(web.pagina);
      assert.ok(Math.abs(movida.x - quieta.x - 30) < 0.5 && movida.y === quieta.y && movida.css === quieta.css,
        `${JSON.stringify(quieta)} -> ${JSON.stringify(movida)}`);
      // Fingers closing give the whole picture back; the control ⤢ too.
      await pellizco(web.cdp, centro, 300, 20);
      await pellizco(web.cdp, centro, 300, 20);
      assert.deepEqual(await vista(web.pagina), antes);
      await pellizco(web.cdp, centro, 60, 200);
      const b = await web.pagina.$eval('#entera', (e) => { const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2, r.width, r.height]; });
      assert.ok(b[2] >= 44 && b[3] >= 44, `⤢: ${b[2]} x ${b[3]}`);
      await web.pagina.touchscreen.tap(b[0], b[1]);
      await web.pagina.waitForFunction(() => document.body.dataset.zoom === '0', { timeout: PLAZO_MS });
      const despues = await vista(web.pagina);
      assert.deepEqual(despues, antes);
      assert.equal(despues.scroll, 0, 'la página se ha desplazado');
      assert.equal(despues.escala, 1, 'el navegador ha ampliado la página');
    } finally {
      await web.cierra();
    }
  });
}

let referencia;
before(async () => {
  [referencia] = await capturasDeEscritorio([...F.principal, { clic: [F.PARTE1_X, F.MENU_Y] }, ...F.valor(0, 0, '100')]);
});

test('un dedo puesto 8 px CSS bajo la primera «X» del formulario y llevado a ella abre ese campo, con la lupa a su lado', async () => {
  const web = await pruebas.abre(P360);
  try {
    await ejecutaConDedos(web.pagina, web.cdp, [...F.principal, { clic: [F.PARTE1_X, F.MENU_Y] }]);
    const [x, y] = await enPagina(web.pagina, F.CX + F.COLUMNA[0], F.CY + F.FILA[0] + 10);
    await toques(web.cdp, 'touchStart', [[x, y + 8]]);
    assert.ok((await vista(web.pagina)).lupa, 'no hay lupa con el dedo puesto');
    // Beside the finger, not under it.
    const lupa = await web.pagina.$eval('#lupa', (e) => e.getBoundingClientRect().toJSON());
    assert.ok(!(x >= lupa.left && x <= lupa.right && y + 8 >= lupa.top && y + 8 <= lupa.bottom), 'la lupa está bajo el dedo');
    for (let i = 1; i <= 4; ++i) await toques(web.cdp, 'touchMove', [[x, y + 8 - 2 * i]]);
    assert.notEqual(await web.pagina.evaluate(() => document.body.dataset.campo), '1', 'el campo se abre antes de levantar el dedo');
    await toques(web.cdp, 'touchEnd', []);
    assert.ok(!(await vista(web.pagina)).lupa, 'la lupa sigue tras levantar el dedo');
    await ejecutaConDedos(web.pagina, web.cdp, [escribe('100\n')]);
    mismosPixeles(await imagenDelLienzo(web.pagina), referencia, 'el valor en la primera «X»');
  } finally {
    await web.cierra();
  }
});
