// The web page in a real headless Chromium: each flow is played on the page and,
// with the same clicks and keys through real X input, on the desktop program under
// a private Xvfb; the picture the page shows on the screen, the capture it offers
// as a download and the desktop program's own capture must be the same pixels.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';
import { setTimeout as espera } from 'node:timers/promises';
import {
  abreEscritorio, capturaDePagina, clic, deBloques, ejecutaEnPagina, encaje, esperaDescarga, esperaFinDeTonos,
  imagenEnPantalla, leePng, metricas, paginaDeLasPruebas, pantalla, PLAZO_MS, vigilaTonos,
} from './arnes.mjs';
import { mismosPixeles } from './comparacion.mjs';
import * as F from './flujos.mjs';

// ------------------------------------------------------------------ the flows, in 640 x 480

const { CON_DEFORMACION_Y, SIN_DEFORMACION_Y, dialogo, principal, titulo, vision } = F;

// A drawing of the user's own, opened through "Abrir dibujo…" on the page.
const PROPIO = { nombre: 'triangulo mio.txt', texto: '4\n40 30\n300 60\n120 260\n40 30\n' };

const FLUJOS = [
  { nombre: 'la portada', pasos: titulo },
  { nombre: 'el diálogo de resolución', pasos: dialogo },
  { nombre: 'la pantalla principal', pasos: principal },
  {
    nombre: '«1ª Parte» con decimales, uno con coma, recortado',
    pasos: F.recorte,
  },
  { nombre: '«2ª Parte» sin deformación', pasos: vision('dibujos/casa.txt', SIN_DEFORMACION_Y) },
  { nombre: '«2ª Parte» con deformación', pasos: vision('dibujos/casa.txt', CON_DEFORMACION_Y) },
  { nombre: 'un dibujo abierto con «Abrir dibujo…»', propio: PROPIO, pasos: vision(PROPIO.nombre, CON_DEFORMACION_Y) },
];

// ------------------------------------------------------------------ fixture

const pruebas = paginaDeLasPruebas();

async function nuevaPagina(opciones) {
  return pruebas.abre(opciones);
}

async function abreDibujoPropio(pagina, propio) {
  const archivo = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'prac5-propio-')), propio.nombre);
  fs.writeFileSync(archivo, propio.texto);
  const [eleccion] = await Promise.all([pagina.waitForFileChooser(), pagina.click('#abrir')]);
  await eleccion.accept([archivo]);
  await pagina.waitForFunction((n) => document.getElementById('estado').textContent.includes(n),
    { timeout: PLAZO_MS }, propio.nombre);
  fs.rmSync(path.dirname(archivo), { recursive: true, force: true });
}


// ------------------------------------------------------------------ the flows

describe('la página y el programa de escritorio muestran los mismos píxeles', () => {
  for (const flujo of FLUJOS) {
    test(flujo.nombre, async () => {
      const web = await nuevaPagina();
      let escritorio;
      try {
        escritorio = await abreEscritorio(flujo.propio ? { [flujo.propio.nombre]: flujo.propio.texto } : {});
        if (flujo.propio) await abreDibujoPropio(web.pagina, flujo.propio);
        await Promise.all([ejecutaEnPagina(web.pagina, flujo.pasos), escritorio.ejecuta(flujo.pasos)]);
        const referencia = await escritorio.captura();
        const enPantalla = await imagenEnPantalla(web.pagina);
        assert.ok(enPantalla, 'la página no muestra cada píxel como un bloque exacto');
        mismosPixeles(enPantalla, referencia, 'pantalla de la página / captura del escritorio');

        // "Captura": the program's own capture, one download (the PNG) with the PCX
        // behind a link.
        const c = await capturaDePagina(web.pagina, web.descargas);
        assert.equal(c.nombre, 'capt0000.png');
        assert.deepEqual(c.archivos, ['capt0000.png'], 'una captura, una descarga');
        mismosPixeles(leePng(c.png), referencia, 'captura descargada / captura del escritorio');
        assert.equal(c.pcx[0], 10, 'el .pcx enlazado no es un PCX');
        mismosPixeles(await imagenEnPantalla(web.pagina), referencia, 'la pantalla tras la captura');
      } catch (e) {
        // What the desktop program printed goes with the failure.
        if (escritorio) e.message += `\n${escritorio.impreso()}`;
        throw e;
      } finally {
        await escritorio?.cierra();
        await web.cierra();
      }
    });
  }
});

// ------------------------------------------------------------------ the page itself

test('los números de las capturas siguen como en el escritorio, también tras recargar la página', async () => {
  const web = await nuevaPagina();
  try {
    await vigilaTonos(web.pagina);
    await ejecutaEnPagina(web.pagina, principal);
    const primera = await capturaDePagina(web.pagina, web.descargas);
    // A capture asked for while the first one's tone sounds is not taken.
    await esperaFinDeTonos(web.pagina);
    const segunda = await capturaDePagina(web.pagina, web.descargas);
    assert.equal(segunda.nombre, 'capt0001.png');
    mismosPixeles(leePng(segunda.png), leePng(primera.png), 'capt0001 / capt0000');
    // A browser never renames a download: the next visit goes on from there.
    await web.pagina.reload({ waitUntil: 'load' });
    await web.pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: PLAZO_MS });
    await ejecutaEnPagina(web.pagina, principal);
    const tercera = await capturaDePagina(web.pagina, web.descargas);
    assert.equal(tercera.nombre, 'capt0002.png');
    assert.deepEqual(tercera.archivos.sort(), ['capt0000.png', 'capt0001.png', 'capt0002.png']);
  } finally {
    await web.cierra();
  }
});

test('con 2 píxeles de pantalla por punto, cada píxel es un bloque exacto de 2 x 2 puntos, y se reajusta', async () => {
  // One page at a time: a page behind another is not drawn.
  const base = await nuevaPagina({ ratio: 1 });
  let referencia;
  try {
    await ejecutaEnPagina(base.pagina, principal);
    referencia = await imagenEnPantalla(base.pagina);
  } finally {
    await base.cierra();
  }
  const doble = await nuevaPagina({ ratio: 2 });
  try {
    await ejecutaEnPagina(doble.pagina, principal);
    // 2800 x 1920 screen pixels: each picture pixel a block of 4 x 4, i.e. 2 x 2 of
    // the page's own points.
    const e = await encaje(doble.pagina);
    assert.equal(e.k, 4, `factor ${e.k} en 2800 x 1920 píxeles`);
    const bloques = deBloques(await pantalla(doble.pagina), e.xd, e.yd, e.w, e.h, e.k);
    assert.ok(bloques, 'algún bloque no es de un solo color');
    mismosPixeles(bloques, referencia, 'a 4 x 4 / a 1 x 1');
    // A page made smaller takes the next whole factor that fits.
    await doble.cdp.send('Emulation.setDeviceMetricsOverride', metricas({ ancho: 1000, alto: 800, ratio: 2 }));
    await doble.pagina.waitForFunction(() => document.getElementById('canvas').dataset.escala === '3',
      { timeout: PLAZO_MS });
    let ajustada = null;
    for (const fin = Date.now() + PLAZO_MS; !ajustada && Date.now() < fin; await espera(100))
      ajustada = await imagenEnPantalla(doble.pagina);
    assert.ok(ajustada, 'tras achicar la página algún bloque no es de un solo color');
    mismosPixeles(ajustada, referencia, 'a 3 x 3 tras achicar la página');
  } finally {
    await doble.cierra();
  }
});

test('al terminar el programa la página lo dice y deja empezar otra vez', async () => {
  const web = await nuevaPagina();
  try {
    // A click on the top-left pixel of the main screen ends the program at once.
    await ejecutaEnPagina(web.pagina, [...principal, clic(0, 0)]);
    await web.pagina.waitForFunction(() => document.body.dataset.fin === '0', { timeout: PLAZO_MS });
    const aviso = await web.pagina.$eval('#aviso', (a) => ({ visible: getComputedStyle(a).display !== 'none',
      texto: a.textContent }));
    assert.ok(aviso.visible && aviso.texto.includes('El programa ha terminado'), JSON.stringify(aviso));
    // What needs the program says so by being disabled.
    assert.deepEqual(await web.pagina.$$eval('#captura, #abrir, #dibujos', (l) => l.map((c) => c.disabled)),
      [true, true, true]);
    await Promise.all([web.pagina.waitForNavigation(), web.pagina.click('#otra-vez')]);
    await web.pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: PLAZO_MS });
  } finally {
    await web.cierra();
  }
});

test('el tono de la captura suena por el audio del navegador tras el primer clic', async () => {
  const web = await nuevaPagina();
  try {
    await web.pagina.evaluate(() => {
      window.estadosAudio = [];
      const Original = window.AudioContext;
      window.AudioContext = class extends Original {
        constructor(...a) {
          super(...a);
          const anota = () => window.estadosAudio.push(this.state);
          this.addEventListener('statechange', anota);
          anota();
        }
      };
    });
    await ejecutaEnPagina(web.pagina, principal);
    await web.pagina.click('#captura');
    await esperaDescarga(web.descargas, 'capt0000.png');
    await web.pagina.waitForFunction(() => window.estadosAudio.includes('running'), { timeout: PLAZO_MS });
  } finally {
    await web.cierra();
  }
});
