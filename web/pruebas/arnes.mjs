// What the page's tests share: a static server of the built page on the loopback,
// Debian's Chromium through puppeteer-core, the screen read back as pixels, and
// the desktop program run under a private Xvfb with the same input for the
// reference pictures.
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { setTimeout as espera } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const aqui = path.dirname(fileURLToPath(import.meta.url));
export const RAIZ = path.resolve(aqui, '../..');
// The built page and the desktop build's ready-to-run folder.
export const PAGINA = process.env.PRAC5_PAGINA || path.join(RAIZ, 'build/web');
export const ESCRITORIO = process.env.PRAC5_ESCRITORIO || path.join(RAIZ, 'build/run');
export const PLAZO_MS = 20000;

// ------------------------------------------------------------------ PNG

// The pixels of a PNG (8 bits per sample, not interlaced; grey, RGB, palette or
// RGBA) as RGB triples.
export function leePng(datos) {
  const firma = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  if (!datos.subarray(0, 8).equals(firma)) throw new Error('no es un PNG');
  let w = 0, h = 0, tipo = 0, paleta = null;
  const idat = [];
  for (let i = 8; i < datos.length;) {
    const n = datos.readUInt32BE(i), clase = datos.toString('latin1', i + 4, i + 8);
    const cuerpo = datos.subarray(i + 8, i + 8 + n);
    if (clase === 'IHDR') {
      w = cuerpo.readUInt32BE(0); h = cuerpo.readUInt32BE(4); tipo = cuerpo[9];
      if (cuerpo[8] !== 8 || cuerpo[12] !== 0) throw new Error('PNG no admitido');
    } else if (clase === 'PLTE') paleta = cuerpo;
    else if (clase === 'IDAT') idat.push(cuerpo);
    i += 12 + n;
  }
  const canales = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[tipo];
  const crudo = zlib.inflateSync(Buffer.concat(idat));
  const paso = w * canales, filas = Buffer.alloc(paso * h);
  for (let y = 0; y < h; ++y) {
    const filtro = crudo[y * (paso + 1)], o = crudo.subarray(y * (paso + 1) + 1, (y + 1) * (paso + 1));
    for (let x = 0; x < paso; ++x) {
      const a = x >= canales ? filas[y * paso + x - canales] : 0;
      const b = y > 0 ? filas[(y - 1) * paso + x] : 0;
      const c = x >= canales && y > 0 ? filas[(y - 1) * paso + x - canales] : 0;
      let v = o[x];
      if (filtro === 1) v += a;
      else if (filtro === 2) v += b;
      else if (filtro === 3) v += (a + b) >> 1;
      else if (filtro === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      filas[y * paso + x] = v & 255;
    }
  }
  const px = Buffer.alloc(w * h * 3);
  for (let i = 0; i < w * h; ++i) {
    const s = filas.subarray(i * canales, (i + 1) * canales);
    const rgb = tipo === 3 ? paleta.subarray(s[0] * 3, s[0] * 3 + 3) : canales < 3 ? [s[0], s[0], s[0]] : s;
    px[i * 3] = rgb[0]; px[i * 3 + 1] = rgb[1]; px[i * 3 + 2] = rgb[2];
  }
  return { w, h, px };
}

// An RGB picture as a PNG file (for looking at a failure).
export function escribePng(im, archivo) {
  const trozo = (clase, cuerpo) => {
    const t = Buffer.concat([Buffer.from(clase, 'latin1'), cuerpo]);
    const n = Buffer.alloc(4), crc = Buffer.alloc(4);
    n.writeUInt32BE(cuerpo.length);
    crc.writeUInt32BE(zlib.crc32 ? zlib.crc32(t) : crc32(t));
    return Buffer.concat([n, t, crc]);
  };
  const cabeza = Buffer.alloc(13);
  cabeza.writeUInt32BE(im.w, 0); cabeza.writeUInt32BE(im.h, 4); cabeza[8] = 8; cabeza[9] = 2;
  const filas = Buffer.alloc((im.w * 3 + 1) * im.h);
  for (let y = 0; y < im.h; ++y) im.px.copy(filas, y * (im.w * 3 + 1) + 1, y * im.w * 3, (y + 1) * im.w * 3);
  fs.writeFileSync(archivo, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), trozo('IHDR', cabeza),
    trozo('IDAT', zlib.deflateSync(filas)), trozo('IEND', Buffer.alloc(0))]));
}

function crc32(datos) {
  let c = ~0;
  for (const b of datos) {
    c ^= b;
    for (let k = 0; k < 8; ++k) c = (c >>> 1) ^ (0xEDB88320 & -(c & 1));
  }
  return ~c >>> 0;
}

export function pixel(im, x, y) {
  const i = (y * im.w + x) * 3;
  return [im.px[i], im.px[i + 1], im.px[i + 2]];
}

// The picture seen through blocks of k x k screen pixels from (x0, y0): null when
// some block is not of one colour (the screen blurred or misplaced the picture).
export function deBloques(im, x0, y0, w, h, k) {
  const px = Buffer.alloc(w * h * 3);
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      const c = pixel(im, x0 + x * k, y0 + y * k);
      for (let dy = 0; dy < k; ++dy)
        for (let dx = 0; dx < k; ++dx) {
          const d = pixel(im, x0 + x * k + dx, y0 + y * k + dy);
          if (d[0] !== c[0] || d[1] !== c[1] || d[2] !== c[2]) return null;
        }
      px.set(c, (y * w + x) * 3);
    }
  }
  return { w, h, px };
}

// Pixels where two pictures differ, with the first few named.
export function diferencias(a, b) {
  if (a.w !== b.w || a.h !== b.h) return { n: Infinity, primeras: [`${a.w}x${a.h} / ${b.w}x${b.h}`] };
  let n = 0;
  const primeras = [];
  for (let i = 0; i < a.w * a.h; ++i) {
    if (a.px[i * 3] === b.px[i * 3] && a.px[i * 3 + 1] === b.px[i * 3 + 1] && a.px[i * 3 + 2] === b.px[i * 3 + 2])
      continue;
    if (++n <= 5) primeras.push(`(${i % a.w}, ${Math.floor(i / a.w)})`);
  }
  return { n, primeras };
}

// ------------------------------------------------------------------ the server

const TIPOS = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// Serves the page's folder on the loopback; the address, and a function that stops it.
// By default nothing is kept by the browser's cache. With `comoAlojamiento`, each
// file is served as a static host does: with a validator, revalidated on every
// use, and a copy the browser still holds costs a 304 without the file's bytes.
// `enviados` (an array) gets each answer: its path, status and the file's bytes.
export async function sirvePagina(carpeta = PAGINA, { comoAlojamiento = false, enviados = null } = {}) {
  const servidor = http.createServer((pide, responde) => {
    const ruta = decodeURIComponent(new URL(pide.url, 'http://x').pathname);
    const archivo = path.join(carpeta, ruta === '/' ? 'index.html' : path.normalize(ruta));
    if (!archivo.startsWith(carpeta) || !fs.existsSync(archivo) || !fs.statSync(archivo).isFile()) {
      enviados?.push({ ruta, estado: 404, bytes: 0 });
      responde.writeHead(404).end();
      return;
    }
    const { size, mtimeMs } = fs.statSync(archivo);
    const validador = `"${size}-${Math.trunc(mtimeMs)}"`;
    if (comoAlojamiento && pide.headers['if-none-match'] === validador) {
      enviados?.push({ ruta, estado: 304, bytes: 0 });
      responde.writeHead(304, { ETag: validador, 'Cache-Control': 'no-cache' }).end();
      return;
    }
    enviados?.push({ ruta, estado: 200, bytes: size });
    responde.writeHead(200, { 'Content-Type': TIPOS[path.extname(archivo)] || 'application/octet-stream',
      ...(comoAlojamiento ? { ETag: validador, 'Cache-Control': 'no-cache' } : { 'Cache-Control': 'no-store' }) });
    fs.createReadStream(archivo).pipe(responde);
  });
  servidor.listen(0, '127.0.0.1');
  await once(servidor, 'listening');
  const { port } = servidor.address();
  return { url: `http://127.0.0.1:${port}/`, para: () => new Promise((r) => servidor.close(r)) };
}

// ------------------------------------------------------------------ the browser

function buscaChromium() {
  if (process.env.PRAC5_CHROMIUM) return process.env.PRAC5_CHROMIUM;
  for (const nombre of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${nombre}`], { encoding: 'utf8' }).trim();
    } catch { /* the next one */ }
  }
  throw new Error('No se encuentra Chromium (paquete chromium, o la variable PRAC5_CHROMIUM)');
}

// A fresh headless Chromium with a profile of its own, removed when it closes.
export async function abreNavegador() {
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'prac5-chromium-'));
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // No sound card here: the browser's audio goes to a fake output, as a muted one would.
    '--disable-audio-output', '--autoplay-policy=user-gesture-required',
    // A Spanish browser, whatever the machine's: the page follows the browser's language.
    '--lang=es-ES', '--accept-lang=es-ES', ...(process.env.PRAC5_VOLCADO ? ['--enable-logging=stderr', '--disable-crash-reporter'] : []), `--user-data-dir=${perfil}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  if (process.env.PRAC5_BANDERAS) args.push(...process.env.PRAC5_BANDERAS.split(' '));
  const navegador = await puppeteer.launch({ executablePath: buscaChromium(), headless: true, args,
    pipe: !process.env.PRAC5_SIN_TUBO, userDataDir: perfil, dumpio: !!process.env.PRAC5_VOLCADO });
  return {
    navegador,
    cierra: async () => {
      await navegador.close();
      fs.rmSync(perfil, { recursive: true, force: true });
    },
  };
}

// A file of tests' server and browser, up before its first test and down after
// its last. `abre(opciones)` opens the page as abrePagina does (its query in
// `opciones.consulta`); `url` is the page's address once the server is up. The
// folder served is `carpeta`, or what a function given there makes just before.
export function paginaDeLasPruebas(carpeta = PAGINA) {
  let servidor, chromium;
  const fijo = {
    url: '',
    abre: (opciones = {}) => abrePagina(chromium.navegador, servidor.url, opciones),
  };
  before(async () => {
    servidor = await sirvePagina(typeof carpeta === 'function' ? carpeta() : carpeta);
    fijo.url = servidor.url;
    chromium = await abreNavegador();
  });
  after(async () => {
    await chromium?.cierra();
    await servidor?.para();
  });
  return fijo;
}

// The device a page is seen on: its window in CSS pixels, its ratio, its screen
// (by default the desktop reference's 1600 x 1200, whatever the window's size: the
// program offers the modes that fit the screen), and for a phone or tablet, touch.
export function metricas({ ratio = 1, ancho = 1400, alto = 1000, pantallaAncho = 1600, pantallaAlto = 1200,
  movil = false } = {}) {
  return { width: ancho, height: alto, deviceScaleFactor: ratio, mobile: movil, screenWidth: pantallaAncho,
    screenHeight: pantallaAlto, ...(movil ? { screenOrientation: ancho > alto
      ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 } } : {}) };
}

// What a page has said (its console and errors) and shown (its status line), and
// whether its program has ended: for a failure's message.
const consolas = new WeakMap();
async function loQueDijo(pagina) {
  let estado = '';
  try {
    estado = await pagina.evaluate(() => `línea de estado: «${document.getElementById('estado')?.textContent ?? ''}»` +
      (document.body.dataset.fin !== undefined ? `; el programa terminó con ${document.body.dataset.fin}` : ''));
  } catch (e) {
    estado = `la página no responde (${e.message})`;
  }
  return `${estado}; consola de la página: «${(consolas.get(pagina) || []).join('\n')}»`;
}

// An error that says what the page has said and shown.
export async function fallaPagina(pagina, motivo) {
  return new Error(`${motivo}; ${await loQueDijo(pagina)}`);
}

// The program has not ended: a step sent to an ended one would be lost unseen.
async function sigueEnMarcha(pagina) {
  if (await pagina.evaluate(() => document.body.dataset.fin !== undefined))
    throw await fallaPagina(pagina, 'el programa de la página terminó antes de tiempo');
}

// The page on the given device, loaded in a browser context of its own (its own
// storage, its own offline cache), with downloads going to a folder of its own
// (`descargas`). `cdp` is its DevTools session, `cierra` closes it all. The
// page's stored choices (`opciones.guardado`, key to value) are in place before it loads.
export async function abrePagina(navegador, url, opciones = {}) {
  const contexto = await navegador.createBrowserContext();
  const pagina = await contexto.newPage();
  if (opciones.guardado) {
    await pagina.evaluateOnNewDocument((g) => {
      for (const [k, v] of Object.entries(g)) if (localStorage.getItem(k) === null) localStorage.setItem(k, v);
    }, opciones.guardado);
  }
  const m = metricas(opciones);
  await pagina.setViewport({ width: m.width, height: m.height, deviceScaleFactor: m.deviceScaleFactor,
    isMobile: m.mobile, hasTouch: m.mobile });
  const descargas = fs.mkdtempSync(path.join(os.tmpdir(), 'prac5-descargas-'));
  const cdp = await pagina.createCDPSession();
  await cdp.send('Emulation.setDeviceMetricsOverride', m);
  if (m.mobile) await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descargas,
    browserContextId: contexto.id, eventsEnabled: true });
  const consola = [];
  consolas.set(pagina, consola);
  pagina.on('console', (c) => consola.push(c.text()));
  pagina.on('pageerror', (e) => consola.push(String(e)));
  // Every wait on the page that runs out says what the page said and showed.
  const esperaEstado = pagina.waitForFunction.bind(pagina);
  pagina.waitForFunction = async (...a) => {
    try {
      return await esperaEstado(...a);
    } catch (e) {
      throw await fallaPagina(pagina, `espera agotada: ${e.message}`);
    }
  };
  await pagina.goto(url + (opciones.consulta || ''), { waitUntil: 'load' });
  await pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: PLAZO_MS });
  return {
    pagina, descargas, consola, cdp,
    cierra: async () => {
      await contexto.close();
      fs.rmSync(descargas, { recursive: true, force: true });
    },
  };
}

// Where the picture is on the page: its CSS rectangle, and its place and factor
// in the screen's pixels.
export async function encaje(pagina) {
  return pagina.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect(), d = window.devicePixelRatio;
    return { x: r.left, y: r.top, w: c.width, h: c.height, k: Number(c.dataset.escala), ratio: d,
      xd: Math.round(r.left * d), yd: Math.round(r.top * d) };
  });
}

// The whole page as the screen shows it, in device pixels.
export async function pantalla(pagina) {
  return leePng(Buffer.from(await pagina.screenshot({ type: 'png', captureBeyondViewport: false })));
}

// The program's picture as the screen shows it (null when a block is not exact).
export async function imagenEnPantalla(pagina) {
  const e = await encaje(pagina);
  return deBloques(await pantalla(pagina), e.xd, e.yd, e.w, e.h, e.k);
}

// The canvas's own pixels, as RGB, to compare with the screen.
export async function imagenDelLienzo(pagina) {
  const { w, h, datos } = await pagina.evaluate(() => {
    const c = document.getElementById('canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let t = '';
    for (let i = 0; i < d.length; i += 4) t += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return { w: c.width, h: c.height, datos: btoa(t) };
  });
  return { w, h, px: Buffer.from(datos, 'base64') };
}

// Waits until the picture stays the same for `calma` ms.
export async function esperaCalmaPagina(pagina, calma = 250) {
  const firma = () => pagina.evaluate(() => {
    const c = document.getElementById('canvas');
    if (!c.width || !c.height) return 'sin imagen';
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] * 7 + d[i + 1] * 3 + d[i + 2]) | 0;
    return `${c.width}x${c.height}:${h}`;
  });
  let antes = await firma(), desde = Date.now();
  for (const fin = Date.now() + PLAZO_MS; Date.now() < fin;) {
    await espera(50);
    const ahora = await firma();
    if (ahora !== antes) { antes = ahora; desde = Date.now(); } else if (Date.now() - desde >= calma) return;
  }
  throw await fallaPagina(pagina, `la imagen de la página no se queda quieta en ${PLAZO_MS} ms`);
}

// The same steps for both programs: a click at a picture pixel, typed text (with
// "\n" for Enter), or the capture keys.
export const clic = (x, y) => ({ clic: [x, y] });
export const escribe = (texto) => ({ escribe: texto });

// Steps for the fingers: a long press and a tap of two fingers (right clicks), and
// a turn of the device (to the given metrics) between two steps.
export const pulsacionLarga = (x, y) => ({ larga: [x, y] });
export const dosDedos = (x, y) => ({ dosDedos: [x, y] });
export const gira = (m) => ({ gira: m });

// A picture pixel's centre in the page's CSS pixels, through the fit.
async function puntoDe(pagina, x, y) {
  return pagina.evaluate((x, y) => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return [r.left + (x + 0.5) * r.width / c.width, r.top + (y + 0.5) * r.height / c.height];
  }, x, y);
}

async function toca(cdp, tipo, puntos) {
  await cdp.send('Input.dispatchTouchEvent', { type: tipo,
    touchPoints: puntos.map(([x, y], id) => ({ x, y, id, radiusX: 2, radiusY: 2, force: 1 })) });
}

// Runs the steps on the page by touch alone, each after the picture has settled:
// a tap for a click, and text through the invisible input that a phone's
// keyboard types into (characters as the keyboard inserts them, Enter as its key).
export async function ejecutaConDedos(pagina, cdp, pasos) {
  for (const p of pasos) {
    await esperaCalmaPagina(pagina);
    await sigueEnMarcha(pagina);
    if (p.clic || p.larga) {
      const [x, y] = await puntoDe(pagina, ...(p.clic || p.larga));
      await toca(cdp, 'touchStart', [[x, y]]);
      // Input: the finger rests on the glass for a tap or a long press.
      await espera(p.larga ? 800 : 60);
      await toca(cdp, 'touchEnd', []);
    } else if (p.dosDedos) {
      const [x, y] = await puntoDe(pagina, ...p.dosDedos);
      await toca(cdp, 'touchStart', [[x, y]]);
      await toca(cdp, 'touchStart', [[x, y], [x + 40, y]]);
      // Input: both fingers rest on the glass.
      await espera(80);
      await toca(cdp, 'touchEnd', []);
    } else if (p.escribe) {
      await pagina.waitForFunction(() => document.body.dataset.campo === '1' &&
        document.activeElement === document.getElementById('teclado'), { timeout: PLAZO_MS });
      for (const trozo of p.escribe.split(/(\n)/)) {
        if (trozo === '\n') await pagina.keyboard.press('Enter');
        else if (trozo) await cdp.send('Input.insertText', { text: trozo });
        // Input: a typist's pace between keys.
        await espera(20);
      }
    } else if (p.gira) {
      await cdp.send('Emulation.setDeviceMetricsOverride', p.gira);
      await pagina.waitForFunction((w, h) => window.innerWidth === w && window.innerHeight === h,
        { timeout: PLAZO_MS }, p.gira.width, p.gira.height);
    }
  }
  await esperaCalmaPagina(pagina);
}

// Runs the steps on the page, each after the picture has settled.
export async function ejecutaEnPagina(pagina, pasos) {
  for (const p of pasos) {
    await esperaCalmaPagina(pagina);
    await sigueEnMarcha(pagina);
    const e = await encaje(pagina);
    if (p.clic) {
      const [x, y] = p.clic, f = e.k / e.ratio;
      await pagina.mouse.move(e.x + (x + 0.5) * f, e.y + (y + 0.5) * f);
      await pagina.mouse.down();
      // Input: the button held down as a hand holds it.
      await espera(60);
      await pagina.mouse.up();
    } else if (p.escribe) {
      for (const c of p.escribe) {
        // Puppeteer's own layout types "/" on the keypad; a user's "/" is the main one.
        if (c === '\n') await pagina.keyboard.press('Enter');
        else if (c === '/') await pagina.keyboard.press('Slash');
        else await pagina.keyboard.type(c);
        // Input: a typist's pace between keys.
        await espera(20);
      }
    }
  }
  await esperaCalmaPagina(pagina);
}

// The page's "Captura" pressed: the PNG it offers as its one download, and the
// PCX twin behind the status line's link.
export async function capturaDePagina(pagina, descargas, { dedo = null } = {}) {
  const antes = await pagina.$eval('#estado', (e) => e.textContent);
  if (dedo) {
    const b = await pagina.$eval('#captura', (e) => { const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; });
    await pagina.touchscreen.tap(b[0], b[1]);
  } else {
    await pagina.click('#captura');
  }
  await pagina.waitForFunction((a) => document.getElementById('enlace-pcx') &&
    document.getElementById('estado').textContent !== a, { timeout: PLAZO_MS }, antes);
  const nombre = await pagina.$eval('#estado', (e) => /capt\d{4}\.png/.exec(e.textContent)?.[0]);
  const png = await esperaDescarga(descargas, nombre);
  const pcx = Buffer.from(await pagina.$eval('#enlace-pcx', async (a) =>
    [...new Uint8Array(await (await fetch(a.href)).arrayBuffer())]));
  return { nombre, png, pcx, archivos: fs.readdirSync(descargas) };
}

// The page's tones, watched from now on: SDL opens an audio context for each
// tone and closes it when the tone ends, and the program reads its keys again.
export async function vigilaTonos(pagina) {
  await pagina.evaluate(() => {
    window.prac5Tonos = [];
    const Original = window.AudioContext;
    window.AudioContext = class extends Original {
      constructor(...a) {
        super(...a);
        window.prac5Tonos.push(this);
      }
    };
  });
}

export async function esperaFinDeTonos(pagina) {
  await pagina.waitForFunction(() => window.prac5Tonos.every((c) => c.state === 'closed'), { timeout: PLAZO_MS });
}

// The captures the page offered as downloads, once both files of a number are whole.
export async function esperaDescarga(carpeta, nombre) {
  // Polled: a download lands as a file of its own, with no event of the page's.
  for (const fin = Date.now() + PLAZO_MS; Date.now() < fin; await espera(100)) {
    const f = path.join(carpeta, nombre);
    if (fs.existsSync(f) && !fs.readdirSync(carpeta).some((n) => n.endsWith('.crdownload'))) {
      const datos = fs.readFileSync(f);
      if (datos.length > 0) return datos;
    }
  }
  throw new Error(`no llega la descarga ${nombre}`);
}

// ------------------------------------------------------------------ the desktop program

// X key names of the characters the tests type.
const TECLAS_X = { '\n': 'Return', ',': 'comma', '.': 'period', '-': 'minus', '/': 'slash', ' ': 'space',
  '_': 'underscore' };

// The desktop program in a folder of its own under a private Xvfb, at 1x; steps
// through xdotool (real X input); the picture read back from its own capture.
export async function abreEscritorio(archivosPropios = {}, argumentos = []) {
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'prac5-escritorio-'));
  for (const r of ['MAC_OS.fnt', 'iconos.pcx', 'prac5.pcx', 'en.mo']) fs.symlinkSync(path.join(ESCRITORIO, r), path.join(carpeta, r));
  fs.cpSync(path.join(ESCRITORIO, 'dibujos'), path.join(carpeta, 'dibujos'), { recursive: true });
  for (const [n, datos] of Object.entries(archivosPropios)) fs.writeFileSync(path.join(carpeta, n), datos);
  // -noreset: the server would reset whenever its last client leaves (each xdotool
  // below is one), and a program connecting just then is refused (it ended with
  // status 127, "no se puede abrir la pantalla X", on a busy machine).
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  let numero = '';
  for await (const trozo of xvfb.stdio[3]) {
    numero += trozo.toString();
    if (numero.includes('\n')) break;
  }
  // In Spanish unless the arguments say otherwise, whatever the machine's language.
  const env = { ...process.env, DISPLAY: `:${numero.trim()}`, SDL_AUDIODRIVER: 'dummy', LANGUAGE: 'es' };
  delete env.WAYLAND_DISPLAY;
  // What the program prints is kept beside its folder, for a failure to show.
  const registro = fs.mkdtempSync(path.join(os.tmpdir(), 'prac5-escritorio-salida-'));
  const fSalida = path.join(registro, 'salida.txt'), fErrores = path.join(registro, 'errores.txt');
  const dSalida = fs.openSync(fSalida, 'w'), dErrores = fs.openSync(fErrores, 'w');
  const programa = spawn(path.join(ESCRITORIO, 'prac5'), ['--escala', '1', ...argumentos],
    { cwd: carpeta, env, stdio: ['ignore', dSalida, dErrores] });
  fs.closeSync(dSalida);
  fs.closeSync(dErrores);
  const lee = (f) => { try { return fs.readFileSync(f, 'utf8'); } catch { return ''; } };
  const impreso = () => `salida del programa de escritorio: «${lee(fSalida)}»; sus errores: «${lee(fErrores)}»`;
  const quitaCarpetas = () => {
    fs.rmSync(carpeta, { recursive: true, force: true });
    fs.rmSync(registro, { recursive: true, force: true });
  };
  const xdotool = (...a) => execFileSync('xdotool', a, { env, encoding: 'utf8' }).trim();
  // A failure says what the program printed, and whether it has ended.
  const falla = (motivo) => {
    const fin = programa.exitCode ?? programa.signalCode;
    return new Error(`${motivo}` + (fin === null ? '' : ` (el programa de escritorio terminó: ${fin})`) +
      `; ${impreso()}`);
  };
  const sigue = () => {
    if ((programa.exitCode ?? programa.signalCode) !== null) throw falla('el programa de escritorio terminó antes de tiempo');
  };
  let ventana = '';
  // Polled: the window is there once xdotool finds it.
  for (const fin = Date.now() + PLAZO_MS; !ventana && Date.now() < fin; await espera(100)) {
    try { ventana = xdotool('search', '--onlyvisible', '--class', 'prac5').split('\n')[0]; } catch { /* not yet */ }
  }
  if (!ventana) {
    // What is left running would keep the test runner from ever ending.
    const fin = programa.exitCode ?? programa.signalCode;
    programa.kill('SIGKILL');
    xvfb.kill('SIGKILL');
    if (fin === null) await once(programa, 'exit').catch(() => {});
    const texto = impreso();
    quitaCarpetas();
    throw new Error('no aparece la ventana del programa de escritorio ' +
      (fin === null ? '(sigue en marcha)' : `(terminó: ${fin})`) + `; ${texto}`);
  }
  const volcado = () => {
    try {
      return execFileSync('xwd', ['-silent', '-id', ventana], { env, maxBuffer: 1 << 26, stdio: ['ignore', 'pipe', 'pipe'] });
    } catch (e) {
      throw falla(`no se puede leer la ventana del programa de escritorio (${e.message})`);
    }
  };
  async function esperaCalma(calma = 250) {
    sigue();
    let antes = volcado(), desde = Date.now();
    for (const fin = Date.now() + PLAZO_MS; Date.now() < fin;) {
      await espera(50);
      sigue();
      const ahora = volcado();
      if (!ahora.equals(antes)) { antes = ahora; desde = Date.now(); } else if (Date.now() - desde >= calma) return;
    }
    throw falla(`la ventana del programa de escritorio no se queda quieta en ${PLAZO_MS} ms`);
  }
  let capturas = 0;
  return {
    carpeta,
    // What the program has printed so far, for a failure's message.
    impreso,
    async ejecuta(pasos) {
      for (const p of pasos) {
        await esperaCalma();
        sigue();
        if (p.clic) {
          // Input: the pointer comes to rest, then the button is held as a hand holds it.
          xdotool('mousemove', '--window', ventana, String(p.clic[0]), String(p.clic[1]));
          await espera(30);
          xdotool('mousedown', '1');
          await espera(60);
          xdotool('mouseup', '1');
        } else if (p.escribe) {
          for (const c of p.escribe) {
            xdotool('key', TECLAS_X[c] || c);
            // Input: a typist's pace between keys.
            await espera(20);
          }
        }
      }
      await esperaCalma();
    },
    // The program's own capture of the screen: its PNG.
    async captura() {
      const nombre = `capt${String(capturas++).padStart(4, '0')}.png`;
      sigue();
      xdotool('keydown', 'Control_L', 'keydown', 'Shift_L', 'key', 't', 'keyup', 'Shift_L', 'keyup', 'Control_L');
      const f = path.join(carpeta, nombre);
      // Polled: the PNG is written after the PCX, and is whole once its last chunk
      // (IEND) is in the file.
      const FIN_PNG = Buffer.from([0, 0, 0, 0, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82]);
      for (const fin = Date.now() + PLAZO_MS; Date.now() < fin; await espera(50)) {
        sigue();
        const datos = fs.existsSync(f) ? fs.readFileSync(f) : Buffer.alloc(0);
        if (datos.length > FIN_PNG.length && datos.subarray(-FIN_PNG.length).equals(FIN_PNG)) return leePng(datos);
      }
      throw falla(`el programa de escritorio no escribe ${nombre} en ${PLAZO_MS} ms`);
    },
    async cierra() {
      // A process that has already ended sends no more 'exit'.
      const fin = (p) => ((p.exitCode ?? p.signalCode) !== null ? Promise.resolve() : once(p, 'exit').catch(() => {}));
      const esperas = [fin(programa), fin(xvfb)];
      programa.kill('SIGTERM');
      xvfb.kill('SIGTERM');
      await Promise.all(esperas);
      quitaCarpetas();
    },
  };
}

// The desktop program's capture after each list of steps, the lists run one after
// another in one session: the reference pictures of a file's tests.
export async function capturasDeEscritorio(...listas) {
  const escritorio = await abreEscritorio();
  try {
    const capturas = [];
    for (const pasos of listas) {
      await escritorio.ejecuta(pasos);
      capturas.push(await escritorio.captura());
    }
    return capturas;
  } finally {
    await escritorio.cierra();
  }
}
