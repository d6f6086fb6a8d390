// The page on phones, tablets and desktops: the program starts on every screen
// with the whole picture in sight, both exercises run by touch alone (the values
// typed through the phone's keyboard path) to the desktop program's own pictures,
// a turn of the phone keeps the state, the fingers' right clicks, and the page
// offline. A newcomer's first minutes are in ventana.test.mjs.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import {
  capturaDePagina, capturasDeEscritorio, clic, dosDedos, ejecutaConDedos, ejecutaEnPagina, escribe, gira,
  imagenEnPantalla, leePng, metricas, paginaDeLasPruebas, PLAZO_MS, pulsacionLarga,
} from './arnes.mjs';
import { mismosPixeles } from './comparacion.mjs';
import { sitio, todaDentro } from './encaje.mjs';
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
  { nombre: 'un teléfono pequeño (360 x 640 a 3)', m: telefono(360, 640, 3) },
  { nombre: 'un teléfono a 1 (360 x 640): la imagen reducida', m: telefono(360, 640, 1) },
  { nombre: 'una tableta (768 x 1024 a 2)', m: telefono(768, 1024, 2) },
  { nombre: 'un escritorio a 1 (1400 x 900)', m: { ancho: 1400, alto: 900, ratio: 1 } },
  { nombre: 'un escritorio a 2 (1400 x 900)', m: { ancho: 1400, alto: 900, ratio: 2, pantallaAncho: 1440,
    pantallaAlto: 900 } },
];

const pruebas = paginaDeLasPruebas();
const referencias = {};
// The desktop program's own captures of both results, once for every device.
before(async () => {
  [referencias.recorte, referencias.vision] = await capturasDeEscritorio(F.recorte, visionTrasRecorte);
});


// ------------------------------------------------------------------ every device

describe('en cada pantalla el programa arranca y los dos ejercicios salen como en el escritorio', () => {
  for (const d of DISPOSITIVOS) {
    test(d.nombre, async () => {
      // In "Exacto", where every picture pixel is a whole block when it fits (a
      // phone's first visit starts in "Ajustar": movil.test.mjs).
      const web = await pruebas.abre({ ...d.m, guardado: { 'prac5.ajuste': 'exacto' } });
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
        // On the screen too where the blocks are whole. The phone turned is left
        // out: after a turn the screenshot keeps the first viewport; its pictures
        // are compared as the program captured them.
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
  const web = await pruebas.abre({ ...VERTICAL, consulta: '?pasos' });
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
  const web = await pruebas.abre(VERTICAL);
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
