// Figures of the web page, measured (never asserted): the transfer size gzipped,
// the time from navigation to the title on the screen (median of several loads),
// the renderer's CPU on the main screen at rest, the time from a press to the
// pressed button on the canvas, and the steps per second of a held scroll arrow.
//   node web/medidas.mjs        (after scripts/web.sh)
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as espera } from 'node:timers/promises';
import zlib from 'node:zlib';
import { abreNavegador, abrePagina, clic, ejecutaEnPagina, encaje, metricas, PAGINA, sirvePagina } from './pruebas/arnes.mjs';

const CARGAS = 9;
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// The colour of one canvas pixel, read in the page.
const colorEn = (x, y) => {
  const d = document.getElementById('canvas').getContext('2d').getImageData(x, y, 1, 1).data;
  return `${d[0]},${d[1]},${d[2]}`;
};

const servidor = await sirvePagina();
const chromium = await abreNavegador();
try {
  let total = 0;
  const partes = [];
  for (const f of fs.readdirSync(PAGINA).sort()) {
    const n = zlib.gzipSync(fs.readFileSync(path.join(PAGINA, f)), { level: 9 }).length;
    total += n;
    partes.push(`${f} ${(n / 1024).toFixed(1)}`);
  }
  console.log(`Tamaño transferido (gzip -9): ${(total / 1024).toFixed(0)} KB (${partes.join(', ')})`);

  // Navigation to the title: the first frame whose canvas is the title picture's size
  // and no longer blank, seen from the page's own clock; each load in a context of
  // its own (no offline cache), on a desktop at ratio 1 and on an emulated phone.
  const EQUIPOS = [['escritorio a 1, 1000 x 700', { ancho: 1000, alto: 700 }],
    ['teléfono 412 x 915 a 2,625', { ancho: 412, alto: 915, ratio: 2.625, movil: true, pantallaAncho: 412, pantallaAlto: 915 }]];
  for (const [nombre, equipo] of EQUIPOS) {
    const tiempos = [];
    for (let i = 0; i < CARGAS; ++i) {
      const contexto = await chromium.navegador.createBrowserContext();
      const p = await contexto.newPage();
      const cdp = await p.createCDPSession();
      await cdp.send('Emulation.setDeviceMetricsOverride', metricas(equipo));
      if (equipo.movil) await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
      await p.evaluateOnNewDocument(() => {
        const mira = () => {
          const c = document.getElementById('canvas');
          if (c && c.width === 640 && c.getContext('2d').getImageData(320, 240, 1, 1).data[3] === 255) {
            window.prac5Titulo = performance.now();
            return;
          }
          requestAnimationFrame(mira);
        };
        requestAnimationFrame(mira);
      });
      await p.goto(servidor.url, { waitUntil: 'load' });
      await p.waitForFunction(() => window.prac5Titulo !== undefined, { timeout: 20000 });
      tiempos.push(await p.evaluate(() => window.prac5Titulo));
      await contexto.close();
    }
    console.log(`Hasta la portada (${nombre}): mediana ${mediana(tiempos).toFixed(0)} ms (${tiempos.map((t) => t.toFixed(0)).join(' ')})`);
  }

  const { pagina } = await abrePagina(chromium.navegador, servidor.url, { ancho: 1000, alto: 700 });
  await ejecutaEnPagina(pagina, [clic(320, 240), clic(320, 236)]);
  await pagina.mouse.move(5, 5);  // off the canvas, as a user reading the screen
  const cdp = await pagina.createCDPSession();
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const tareas = async () => (await cdp.send('Performance.getMetrics')).metrics
    .filter((m) => ['TaskDuration'].includes(m.name)).reduce((a, m) => a + m.value, 0);
  await espera(1000);
  const t0 = await tareas(), r0 = Date.now();
  await espera(10000);
  const cpu = (await tareas() - t0) / ((Date.now() - r0) / 1000);
  console.log(`CPU del renderizador en reposo (pantalla principal): ${(cpu * 100).toFixed(2)} % de un núcleo`);

  // A press on "1ª Parte" to its face drawn pressed, seen on the canvas.
  const e = await encaje(pagina);
  const f = e.k / e.ratio;
  const retrasos = [];
  for (let i = 0; i < 5; ++i) {
    await pagina.mouse.move(e.x + 44.5 * f, e.y + 458.5 * f);
    const antes = await pagina.evaluate(colorEn, 10, 458);
    await pagina.evaluate(() => { window.prac5Pulsado = undefined; });
    await pagina.evaluate((x, y, antes, fuente) => {
      const mira = eval(`(${fuente})`);
      const t0 = performance.now();
      const sigue = () => {
        if (mira(x, y) !== antes) window.prac5Pulsado = performance.now() - t0;
        else requestAnimationFrame(sigue);
      };
      document.getElementById('canvas').addEventListener('mousedown', () => requestAnimationFrame(sigue), { once: true });
    }, 10, 458, antes, colorEn.toString());
    await pagina.mouse.down();
    await pagina.waitForFunction(() => window.prac5Pulsado !== undefined, { timeout: 5000 });
    retrasos.push(await pagina.evaluate(() => window.prac5Pulsado));
    await pagina.mouse.up();
    // The form that opens is left at once by "Aceptar" and the click that follows.
    await ejecutaEnPagina(pagina, [clic(320, 340), clic(500, 400)]);
  }
  console.log(`Pulsación a botón pulsado: mediana ${mediana(retrasos).toFixed(1)} ms (${retrasos.map((t) => t.toFixed(1)).join(' ')})`);

  // A held right scroll arrow: each step moves the view, so each new view is a step.
  await pagina.mouse.move(e.x + 576.5 * f, e.y + 432.5 * f);
  await pagina.evaluate(() => {
    window.prac5Pasos = [];
    const c = document.getElementById('canvas').getContext('2d', { willReadFrequently: true });
    let antes = 0;
    const mira = () => {
      const d = c.getImageData(40, 40, 544, 384).data;
      let h = 0;
      for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] + 7 * d[i + 2]) | 0;
      if (h !== antes) window.prac5Pasos.push(performance.now());
      antes = h;
      if (window.prac5Pasos.length < 400) requestAnimationFrame(mira);
    };
    requestAnimationFrame(mira);
  });
  await pagina.mouse.down();
  await espera(3000);
  await pagina.mouse.up();
  const pasos = await pagina.evaluate(() => window.prac5Pasos);
  const enMedio = pasos.slice(5, -5);
  const porSegundo = (enMedio.length - 1) / ((enMedio.at(-1) - enMedio[0]) / 1000);
  console.log(`Flecha de desplazamiento mantenida: ${porSegundo.toFixed(1)} pasos por segundo (vistas nuevas en pantalla)`);
} finally {
  await chromium.cierra();
  await servidor.para();
}
