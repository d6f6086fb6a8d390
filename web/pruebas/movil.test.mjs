// The page on a phone or tablet, before any gesture: the rule a first visit starts
// with and the control that says what a tap does, the hint to turn the device,
// fullscreen with the whole screen, the compact bar, a status line that moves
// nothing, and the steps' gestures said.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clic, ejecutaConDedos, escribe, esperaCalmaPagina, paginaDeLasPruebas, PLAZO_MS } from './arnes.mjs';
import * as F from './flujos.mjs';

const pruebas = paginaDeLasPruebas();
const telefono = (ancho, alto, ratio) => ({ ancho, alto, ratio, movil: true, pantallaAncho: ancho, pantallaAlto: alto });
const P360 = telefono(360, 640, 3), P390 = telefono(390, 844, 3), P412 = telefono(412, 915, 2.625);
const A412 = telefono(915, 412, 2.625), T768 = telefono(768, 1024, 2), T1280 = telefono(1280, 800, 2);

// The picture's size and place, the fit's rule and the controls' labels.
const estadoDe = (pagina) => pagina.evaluate(() => {
  const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
  return { x: r.x, y: r.y, w: r.width, h: r.height, css: r.width / c.width, exacto: c.dataset.exacto === '1',
    k: Number(c.dataset.escala), ajuste: document.getElementById('ajuste').textContent,
    giro: document.getElementById('giro').textContent, vh: innerHeight, vw: innerWidth };
});
const toca = async (pagina, selector) => {
  const [x, y] = await pagina.$eval(selector, (e) => { const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; });
  await pagina.touchscreen.tap(x, y);
};

for (const [nombre, m, exacto, rotulo] of [
  ['un teléfono 360 x 640 a 3', P360, false, 'Píxeles exactos'],
  ['un teléfono 390 x 844 a 3', P390, false, 'Píxeles exactos'],
  ['un teléfono 412 x 915 a 2,625', P412, false, 'Píxeles exactos'],
  ['una tableta 768 x 1024 a 2', T768, true, 'Ajustar'],
  ['una tableta 1280 x 800 a 2', T1280, true, 'Ajustar'],
]) {
  test(`la primera visita en ${nombre} elige la regla que se lee, y el botón dice lo que hará un toque`, async () => {
    const web = await pruebas.abre(m);
    try {
      const s = await estadoDe(web.pagina);
      assert.equal(s.exacto, exacto, JSON.stringify(s));
      assert.equal(s.ajuste, rotulo);
      // "Ajustar" takes the whole width upright.
      if (!exacto) assert.ok(Math.abs(s.w - s.vw) < 1, `${s.w} de ${s.vw}`);
      // A tap changes the rule, says the other action, and is remembered.
      await toca(web.pagina, '#ajuste');
      await web.pagina.waitForFunction((a) => document.getElementById('ajuste').textContent !== a, { timeout: PLAZO_MS }, rotulo);
      await web.pagina.reload({ waitUntil: 'load' });
      await web.pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: PLAZO_MS });
      const t = await estadoDe(web.pagina);
      assert.equal(t.exacto, !exacto || t.k === s.k, JSON.stringify(t));
      assert.equal(t.ajuste, exacto ? 'Píxeles exactos' : 'Ajustar');
    } finally {
      await web.cierra();
    }
  });
}

test('el aviso de girar sale cuando girado se vería más grande, y nombra la clase de aparato', async () => {
  for (const [m, guardado, aviso] of [
    [P412, {}, 'Gira el teléfono para ver la imagen más grande.'],
    [P412, { 'prac5.ajuste': 'exacto' }, ''],   // 1x either way, with the bar turned
    [P390, {}, 'Gira el teléfono para ver la imagen más grande.'],
    [P360, { 'prac5.ajuste': 'exacto' }, ''],
    [T768, {}, 'Gira la tableta para ver la imagen más grande.'],
    [A412, {}, ''],
    [{ ancho: 600, alto: 900, ratio: 1 }, {}, ''],
  ]) {
    const web = await pruebas.abre({ ...m, guardado });
    try {
      assert.equal((await estadoDe(web.pagina)).giro, aviso, JSON.stringify(m));
    } finally {
      await web.cierra();
    }
  }
});

test('a pantalla completa la imagen usa toda la pantalla: apaisado en 915 x 412, casi toda su altura', async () => {
  for (const [guardado, minimo, k] of [[{ 'prac5.ajuste': 'ajustar' }, 0.95, null], [{ 'prac5.ajuste': 'exacto' }, 0, 2]]) {
    const web = await pruebas.abre({ ...A412, guardado });
    try {
      await toca(web.pagina, '#completa');
      await web.pagina.waitForFunction(() => document.fullscreenElement, { timeout: PLAZO_MS });
      await esperaCalmaPagina(web.pagina);
      const s = await estadoDe(web.pagina);
      assert.ok(s.h >= minimo * s.vh, `${s.h} de ${s.vh}`);
      if (k) assert.equal(s.k, k, JSON.stringify(s));
      const salir = await web.pagina.$eval('#salir', (b) => { const r = b.getBoundingClientRect(); return [r.width, r.height]; });
      assert.ok(salir[0] >= 44 && salir[1] >= 44, `✕: ${salir}`);
    } finally {
      await web.cierra();
    }
  }
});

test('en un teléfono vertical los controles van en una fila, el resto tras «⋯», y la línea de estado no mueve nada', async () => {
  for (const m of [P360, P412]) {
    const web = await pruebas.abre(m);
    try {
      const controles = await web.pagina.$$eval('#barra button, #barra select', (l) => l.map((c) => {
        const r = c.getBoundingClientRect();
        return { id: c.id, y: r.y, w: r.width, h: r.height, x: r.x };
      }));
      assert.deepEqual(controles.map((c) => c.id), ['completa', 'captura', 'ajuste', 'mas']);
      for (const c of controles) {
        assert.ok(c.w >= 44 && c.h >= 44 && c.x + c.w <= m.ancho, JSON.stringify(c));
        assert.equal(c.y, controles[0].y, `${c.id} en otra fila`);
      }
      // The rest, one tap away: the menu opens with them, each large enough.
      await toca(web.pagina, '#mas');
      const enMenu = await web.pagina.$$eval('#menu > *', (l) => l.map((c) => {
        const r = c.getBoundingClientRect();
        return { id: c.id, w: r.width, h: r.height, y: r.y, b: r.bottom };
      }));
      assert.deepEqual(enMenu.map((c) => c.id), ['abrir', 'dibujos', 'copiar']);
      for (const c of enMenu) assert.ok(c.w >= 44 && c.h >= 44 && c.b <= m.alto, JSON.stringify(c));
      await toca(web.pagina, '#canvas');
      await web.pagina.waitForFunction(() => !document.getElementById('menu').classList.contains('abierto'), { timeout: PLAZO_MS });

      const antes = await estadoDe(web.pagina);
      for (const texto of ['', 'Captura guardada: capt0000.png, en Descargas · capt0000.pcx y algo más largo que una línea', 'x']) {
        await web.pagina.evaluate((t) => { document.getElementById('estado').textContent = t; }, texto);
        await esperaCalmaPagina(web.pagina);
        const s = await estadoDe(web.pagina);
        assert.deepEqual([s.x, s.y, s.w], [antes.x, antes.y, antes.w], `con «${texto}» en la línea de estado`);
      }
    } finally {
      await web.cierra();
    }
  }
});

test('con ?pasos en una pantalla táctil la línea de estado dice los gestos', async () => {
  const web = await pruebas.abre({ ...P360, consulta: '?pasos' });
  try {
    const estado = await web.pagina.$eval('#estado', (e) => e.textContent);
    assert.equal(estado, 'En los pasos, un toque: siguiente · pulsación larga o toque de dos dedos: anterior');
  } finally {
    await web.cierra();
  }
});

test('el teclado del teléfono es el de números en un campo de número y el de letras en el de un nombre', async () => {
  const web = await pruebas.abre(P360);
  try {
    const modo = () => web.pagina.evaluate(() => [document.body.dataset.campo, document.getElementById('teclado').inputMode]);
    await ejecutaConDedos(web.pagina, web.cdp, [...F.principal, clic(F.PARTE1_X, F.MENU_Y), F.valor(0, 0, '1')[0]]);
    await web.pagina.waitForFunction(() => document.body.dataset.campo === '1', { timeout: PLAZO_MS });
    assert.deepEqual(await modo(), ['1', 'decimal'], 'un valor del formulario');
    await ejecutaConDedos(web.pagina, web.cdp, [escribe('1\n')]);
    const web2 = await pruebas.abre(P360);
    try {
      await ejecutaConDedos(web2.pagina, web2.cdp, [...F.principal, clic(F.PARTE2_X, F.MENU_Y)]);
      await web2.pagina.waitForFunction(() => document.body.dataset.campo === '1', { timeout: PLAZO_MS });
      assert.deepEqual(await web2.pagina.evaluate(() => document.getElementById('teclado').inputMode), 'text', 'el nombre de un dibujo');
    } finally {
      await web2.cierra();
    }
  } finally {
    await web.cierra();
  }
});

test('instalable como una aplicación: cualquier orientación, un icono enmascarable y el de Apple, del icono del programa', async () => {
  const web = await pruebas.abre(P360);
  try {
    const datos = await web.pagina.evaluate(async () => {
      const m = await (await fetch('manifest.webmanifest')).json();
      const lado = async (url) => {
        const i = await createImageBitmap(await (await fetch(url)).blob());
        return [i.width, i.height];
      };
      const mascara = m.icons.find((i) => i.purpose === 'maskable');
      const apple = document.querySelector('link[rel="apple-touch-icon"]').getAttribute('href');
      return { orientacion: m.orientation, mascara: mascara && [mascara.sizes, await lado(mascara.src)], apple: await lado(apple) };
    });
    assert.deepEqual(datos, { orientacion: 'any', mascara: ['512x512', [512, 512]], apple: [180, 180] });
  } finally {
    await web.cierra();
  }
});

test('una captura en un teléfono: la línea de estado dice adónde fue, y el enlace al PCX se ve entero a 360 px', async () => {
  for (const comparte of [false, true]) {
    const web = await pruebas.abre(P360);
    try {
      if (comparte) {
        // A browser that shares files: the PNG goes to the share sheet, not to the downloads.
        await web.pagina.evaluate(() => {
          window.prac5Compartidos = [];
          navigator.canShare = (d) => !!d?.files?.length;
          navigator.share = async (d) => { window.prac5Compartidos.push(...d.files.map((f) => f.name)); };
        });
      }
      await ejecutaConDedos(web.pagina, web.cdp, F.principal);
      await toca(web.pagina, '#captura');
      await web.pagina.waitForFunction(() => document.getElementById('enlace-pcx') &&
        /compartida|descargada/.test(document.getElementById('estado').textContent), { timeout: PLAZO_MS });
      const d = await web.pagina.evaluate(() => {
        const e = document.getElementById('estado'), a = document.getElementById('enlace-pcx');
        const re = e.getBoundingClientRect(), ra = a.getBoundingClientRect();
        return { texto: e.textContent, dentro: ra.left >= 0 && ra.right <= innerWidth && ra.top >= re.top && ra.bottom <= re.bottom + 0.5,
          compartidos: window.prac5Compartidos ?? null };
      });
      assert.equal(d.texto, `Captura ${comparte ? 'compartida' : 'descargada'}: capt0000.png · capt0000.pcx`);
      assert.ok(d.dentro, 'el enlace al PCX no se ve entero');
      assert.deepEqual(d.compartidos, comparte ? ['capt0000.png'] : null);
    } finally {
      await web.cierra();
    }
  }
});
