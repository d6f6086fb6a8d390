// The page on phones, tablets and desktops, and a newcomer's first minutes: the
// program starts on every screen with the whole picture in sight, both exercises
// run by touch alone (the values typed through the phone's keyboard path) to the
// desktop program's own pictures, a turn of the phone keeps the state, the
// fingers' right clicks, the page offline, and the page's help for a first visit.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  abreEscritorio, abreNavegador, abrePagina, capturaDePagina, clic, dosDedos, ejecutaConDedos,
  ejecutaEnPagina, escribe, gira, imagenEnPantalla, leePng, metricas, PLAZO_MS, pulsacionLarga,
  sirvePagina,
} from './arnes.mjs';
import { mismosPixeles } from './comparacion.mjs';
import * as F from './flujos.mjs';

// "2ª Parte" after "1ª Parte", from the main screen: the shipped house by its bare
// name, as a course sheet gives it.
const visionTrasRecorte = [clic(F.PARTE2_X, F.MENU_Y), escribe('casa.txt\n'), ...F.ventanaVision,
  clic(F.CX, F.SIN_DEFORMACION_Y), clic(540, 60)];

const telefono = (ancho, alto, ratio) => ({ ancho, alto, ratio, movil: true, pantallaAncho: ancho, pantallaAlto: alto });
const VERTICAL = telefono(412, 915, 2.625), APAISADO = telefono(915, 412, 2.625);
const DISPOSITIVOS = [
  { nombre: 'un teléfono vertical (412 x 915 a 2,625), girado a mitad', m: VERTICAL, giro: APAISADO,
    pantallaExacta: false },
  { nombre: 'el mismo teléfono apaisado', m: APAISADO },
  { nombre: 'un teléfono pequeño (360 x 640 a 3)', m: telefono(360, 640, 3), pantallaExacta: false },
  { nombre: 'un teléfono a 1 (360 x 640): la imagen reducida', m: telefono(360, 640, 1) },
  { nombre: 'una tableta (768 x 1024 a 2)', m: telefono(768, 1024, 2) },
  { nombre: 'un escritorio a 1 (1400 x 900)', m: { ancho: 1400, alto: 900, ratio: 1 } },
  { nombre: 'un escritorio a 2 (1400 x 900)', m: { ancho: 1400, alto: 900, ratio: 2, pantallaAncho: 1440,
    pantallaAlto: 900 } },
];

let servidor, chromium;
const referencias = {};
before(async () => {
  servidor = await sirvePagina();
  chromium = await abreNavegador();
  // The desktop program's own captures of both results, once for every device.
  const escritorio = await abreEscritorio();
  try {
    await escritorio.ejecuta(F.recorte);
    referencias.recorte = await escritorio.captura();
    await escritorio.ejecuta(visionTrasRecorte);
    referencias.vision = await escritorio.captura();
  } finally {
    await escritorio.cierra();
  }
});
after(async () => {
  await chromium?.cierra();
  await servidor?.para();
});


// Where the picture is against the window, in CSS and device pixels.
async function sitio(pagina) {
  return pagina.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect(), e = document.getElementById('escena');
    const d = window.devicePixelRatio, er = e.getBoundingClientRect();
    return { r: { x: r.left, y: r.top, w: r.width, h: r.height }, vw: window.innerWidth, vh: window.innerHeight,
      entero: Math.min(Math.floor(er.width * d / c.width), Math.floor(er.height * d / c.height)),
      exacto: c.dataset.exacto === '1', aviso: getComputedStyle(document.getElementById('aviso')).display !== 'none',
      completa: !!document.fullscreenElement };
  });
}

function todaDentro(s, que) {
  const dentro = s.r.x >= -0.01 && s.r.y >= -0.01 && s.r.x + s.r.w <= s.vw + 0.01 && s.r.y + s.r.h <= s.vh + 0.01;
  assert.ok(dentro, `${que}: la imagen no cabe entera en la ventana: ${JSON.stringify(s)}`);
}

// ------------------------------------------------------------------ every device

describe('en cada pantalla el programa arranca y los dos ejercicios salen como en el escritorio', () => {
  for (const d of DISPOSITIVOS) {
    test(d.nombre, async () => {
      const web = await abrePagina(chromium.navegador, servidor.url, d.m);
      try {
        const inicio = await sitio(web.pagina);
        assert.ok(!inicio.aviso, 'la página muestra el aviso de fin');
        todaDentro(inicio, 'la portada');
        assert.equal(inicio.exacto, inicio.entero >= 1, `factor entero ${inicio.entero}, exacto ${inicio.exacto}`);
        if (d.m.movil) {
          // Every control of the bar fits a finger and the screen, and none covers the picture.
          const controles = await web.pagina.$$eval('#barra button, #barra select', (l) => l.map((c) => {
            const r = c.getBoundingClientRect();
            return { id: c.id, x: r.x, y: r.y, w: r.width, h: r.height };
          }));
          for (const c of controles) {
            assert.ok(c.w >= 44 && c.h >= 44, `${c.id}: ${c.w} x ${c.h}`);
            assert.ok(c.x >= 0 && c.x + c.w <= inicio.vw, `${c.id} fuera de la pantalla`);
            assert.ok(c.y + c.h <= inicio.r.y, `${c.id} tapa la imagen`);
          }
        }

        const corre = (pasos) => d.m.movil ? ejecutaConDedos(web.pagina, web.cdp, pasos) : ejecutaEnPagina(web.pagina, pasos);
        const pasos = d.giro ? [...F.recorte.slice(0, 8), gira(metricas(d.giro)), ...F.recorte.slice(8)] : F.recorte;
        await corre(pasos);
        const recorte = await capturaDePagina(web.pagina, web.descargas, { dedo: d.m.movil });
        mismosPixeles(leePng(recorte.png), referencias.recorte, `${d.nombre}: «1ª Parte»`);
        assert.deepEqual(recorte.archivos, [recorte.nombre], 'una captura, una descarga');
        const despues = await sitio(web.pagina);
        todaDentro(despues, 'el resultado');
        // On the screen too where the blocks are whole. Two emulated phones are left
        // out: after a turn the screenshot keeps the first viewport, and at ratio 3
        // it came out one device pixel off the canvas's place; their pictures are
        // compared as the program captured them.
        if (despues.exacto && d.pantallaExacta !== false) mismosPixeles(await imagenEnPantalla(web.pagina), referencias.recorte, `${d.nombre}: en pantalla`);

        await corre(visionTrasRecorte);
        const vision = await capturaDePagina(web.pagina, web.descargas, { dedo: d.m.movil });
        mismosPixeles(leePng(vision.png), referencias.vision, `${d.nombre}: «2ª Parte» con casa.txt`);
      } finally {
        await web.cierra();
      }
    });
  }
});

// ------------------------------------------------------------------ right clicks by finger

async function firma(pagina) {
  return pagina.evaluate(() => {
    const c = document.getElementById('canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] * 7 + d[i + 1] * 3 + d[i + 2]) | 0;
    return h;
  });
}

test('una pulsación larga y un toque de dos dedos son clics derechos: vuelven al paso anterior', async () => {
  const web = await abrePagina(chromium.navegador, servidor.url, { ...VERTICAL, consulta: '?pasos' });
  try {
    const hastaPasos = F.recorte.slice(0, -1);  // up to "Aceptar": the first step
    await ejecutaConDedos(web.pagina, web.cdp, hastaPasos);
    const primero = await firma(web.pagina);
    for (const atras of [pulsacionLarga(500, 300), dosDedos(500, 300)]) {
      await ejecutaConDedos(web.pagina, web.cdp, [clic(500, 300)]);
      assert.notEqual(await firma(web.pagina), primero, 'un toque no pasa al paso siguiente');
      await ejecutaConDedos(web.pagina, web.cdp, [atras]);
      assert.equal(await firma(web.pagina), primero, `${Object.keys(atras)[0]} no vuelve al primer paso`);
    }
    // No pointer is drawn over the picture while the fingers are at work.
    assert.equal(await web.pagina.$eval('#canvas', (c) => c.style.cursor), 'none');
  } finally {
    await web.cierra();
  }
});

// ------------------------------------------------------------------ offline

test('tras la primera visita la página arranca sin red', async () => {
  const web = await abrePagina(chromium.navegador, servidor.url, VERTICAL);
  try {
    await web.pagina.waitForFunction(() => navigator.serviceWorker?.controller, { timeout: PLAZO_MS });
    await web.pagina.setOfflineMode(true);
    await web.pagina.reload({ waitUntil: 'load' });
    await web.pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: PLAZO_MS });
    await ejecutaConDedos(web.pagina, web.cdp, F.principal);
    assert.equal(await web.pagina.$eval('#canvas', (c) => c.width), 640);
    const manifiesto = await web.pagina.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifiesto.display, 'standalone');
  } finally {
    await web.cierra();
  }
});

// ------------------------------------------------------------------ a newcomer

test('la página dice por qué no se carga un dibujo y pide el clic del resultado', async () => {
  const web = await abrePagina(chromium.navegador, servidor.url, { ancho: 1000, alto: 700 });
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
      const web = await abrePagina(chromium.navegador, servidor.url, v);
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
  const web = await abrePagina(chromium.navegador, servidor.url, { ancho: 1000, alto: 700 });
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
  const web = await abrePagina(chromium.navegador, servidor.url, { ancho: 1000, alto: 700 });
  try {
    const [eleccion] = await Promise.all([web.pagina.waitForFileChooser(), web.pagina.click('#abrir')]);
    await eleccion.cancel();
    await web.pagina.waitForFunction(() => document.activeElement === document.getElementById('canvas'),
      { timeout: PLAZO_MS });
  } finally {
    await web.cierra();
  }
});
