// Cases in a link: a link with a case opens the form filled as the desktop program
// does with the same sheet; the copy control gives a link that reproduces the case;
// a bad link starts the program without the case and says why.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { clic, ejecutaEnPagina, esperaCalmaPagina, PAGINA, paginaDeLasPruebas, PLAZO_MS } from './arnes.mjs';
import { comoEnEscritorio } from './comparacion.mjs';

const principal = [clic(320, 240), clic(320, 236)];
const PARTE1 = clic(44, 458), PARTE2 = clic(120, 458);
const RECORTE = 'recorte ventana 100 80.5 400 300 segmento 20 20 500 350.25';
const VISION = 'vision ventana 200 100 400 400 dibujo dibujos/casa.txt con';
// A drawing that is not the page's: a triangle.
const PROPIO = '4\n60 300\n300 60\n420 340\n60 300\n';
const PROPIA = 'vision ventana 50 50 500 350 dibujo propio.txt con';

// The page's folder, with a sheet of the site's own beside it.
let carpeta;
const pruebas = paginaDeLasPruebas(() => {
  carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'prac5-sitio-'));
  for (const f of fs.readdirSync(PAGINA)) fs.symlinkSync(path.join(PAGINA, f), path.join(carpeta, f));
  fs.writeFileSync(path.join(carpeta, 'tema3.txt'), `# dos casos\n${RECORTE}\n${VISION}\n`);
  // A teacher's folder: a sheet and a drawing of her own beside it.
  fs.mkdirSync(path.join(carpeta, 'curso'));
  fs.writeFileSync(path.join(carpeta, 'curso', 'tema4.txt'), `${PROPIA}\n`);
  fs.writeFileSync(path.join(carpeta, 'curso', 'propio.txt'), PROPIO);
  fs.writeFileSync(path.join(carpeta, 'ajena.txt'), 'vision ventana 1 2 3 4 dibujo http://example.invalid/x.txt sin\n');
  fs.writeFileSync(path.join(carpeta, 'grande.txt'), `${RECORTE}\n`.repeat(30000));
  return carpeta;
});
after(() => fs.rmSync(carpeta, { recursive: true, force: true }));

// The page at the query and the desktop program with the sheet: the same pixels.
const conHoja = (pagina, hoja, pasos, argumentos = []) =>
  comoEnEscritorio(pagina, pasos, hoja ? { 'h.txt': hoja } : {}, [...(hoja ? ['--hoja', 'h.txt'] : []), ...argumentos]);

const abre = (consulta) => pruebas.abre({ consulta });

test('un enlace con un recorte abre el formulario lleno y la copia da el mismo enlace', async () => {
  const consulta = '?recorte=100,80.5,400,300,20,20,500,350.25';
  const { pagina } = await abre(consulta);
  try {
    await conHoja(pagina, RECORTE, [...principal, PARTE1]);
    await pagina.click('#copiar');
    await pagina.waitForFunction(() => document.body.dataset.enlace, { timeout: PLAZO_MS });
    assert.equal(await pagina.evaluate(() => document.body.dataset.enlace), pruebas.url + consulta);
  } finally {
    await pagina.close();
  }
});

test('un enlace con una visión abre su formulario sin pedir el archivo', async () => {
  const { pagina } = await abre('?vision=200,100,400,400,dibujos%2Fcasa.txt,con');
  try {
    await conHoja(pagina, VISION, [...principal, PARTE2]);
    await pagina.click('#copiar');
    await pagina.waitForFunction(() => document.body.dataset.enlace, { timeout: PLAZO_MS });
    assert.equal(await pagina.evaluate(() => document.body.dataset.enlace),
      `${pruebas.url}?vision=200,100,400,400,dibujos%2Fcasa.txt,con`);
  } finally {
    await pagina.close();
  }
});

// The polygon's button after "Salir", and its form's "Aceptar".
const POLIGONOS = clic(252, 458), ACEPTAR_POLIGONO = clic(320, 264);
const POLIGONO = 'poligono ventana 100 200 400 300 dibujo dibujos/poligono_concavo.txt';

test('un enlace con un polígono pone su botón y da su primer dibujo, y la copia da el mismo enlace', async () => {
  const consulta = '?poligono=100,200,400,300,dibujos%2Fpoligono_concavo.txt';
  const { pagina } = await abre(consulta);
  try {
    await conHoja(pagina, POLIGONO, [...principal, POLIGONOS, ACEPTAR_POLIGONO]);
    // The drawings' list offers the sample polygons with the exercise (without it, not: guiones.test.mjs).
    assert.ok(await pagina.$$eval('#dibujos option', (o) => o.map((x) => x.value).includes('poligono_concavo.txt')));
    await pagina.click('#copiar');
    await pagina.waitForFunction(() => document.body.dataset.enlace, { timeout: PLAZO_MS });
    assert.equal(await pagina.evaluate(() => document.body.dataset.enlace), pruebas.url + consulta);
  } finally {
    await pagina.close();
  }
});

test('un enlace a una hoja del sitio la propone entera', async () => {
  const { pagina } = await abre('?hoja=tema3.txt');
  try {
    await conHoja(pagina, `${RECORTE}\n${VISION}\n`, [...principal, PARTE1]);
  } finally {
    await pagina.close();
  }
});

// The link «Copiar enlace» gives for the form the steps open, from the page at `consulta`.
async function copiaDe(consulta, pasos) {
  const { pagina } = await abre(consulta);
  try {
    await ejecutaEnPagina(pagina, pasos);
    await pagina.click('#copiar');
    await pagina.waitForFunction(() => document.body.dataset.enlace, { timeout: PLAZO_MS });
    return await pagina.evaluate(() => document.body.dataset.enlace);
  } finally {
    await pagina.close();
  }
}

// The link copied opens the same form in the same mode: as the desktop program
// with the case's sheet and that mode.
async function reabre(enlace, hoja, pasos, archivos = {}, argumentos = []) {
  const { pagina } = await abre(enlace.slice(pruebas.url.length));
  try {
    await comoEnEscritorio(pagina, pasos, { 'h.txt': hoja, ...archivos }, ['--hoja', 'h.txt', ...argumentos]);
  } finally {
    await pagina.close();
  }
}

test('una hoja con un dibujo propio junto a ella lo usa, y su enlace lo vuelve a traer', async () => {
  const { pagina } = await abre('?hoja=curso/tema4.txt');
  try {
    await comoEnEscritorio(pagina, [...principal, PARTE2], { 'h.txt': PROPIA, 'propio.txt': PROPIO }, ['--hoja', 'h.txt']);
  } finally {
    await pagina.close();
  }
  const enlace = await copiaDe('?hoja=curso/tema4.txt', [...principal, PARTE2]);
  assert.equal(enlace, `${pruebas.url}?vision=50,50,500,350,curso%2Fpropio.txt,con`);
  await reabre(enlace, PROPIA, [...principal, PARTE2], { 'propio.txt': PROPIO });
});

for (const [modo, consulta, hoja, parte] of [
  ['practica', '?recorte=100,80.5,400,300,20,20,500,350.25', RECORTE, PARTE1],
  ['pasos', '?vision=200,100,400,400,dibujos%2Fcasa.txt,con', VISION, PARTE2],
]) {
  test(`«Copiar enlace» en el modo ${modo} da un enlace al mismo caso en el mismo modo`, async () => {
    // A practice's student is named by the page (?alumno=), never by the copied link.
    const alumno = modo === 'practica' ? ['&alumno=Ana', ['--alumno', 'Ana']] : ['', []];
    const enlace = await copiaDe(`${consulta}&${modo}&lang=es${alumno[0]}`, [...principal, parte]);
    assert.equal(enlace, `${pruebas.url}${consulta}&${modo}&lang=es`);
    await reabre(enlace + alumno[0], hoja, [...principal, parte], {}, [`--${modo}`, ...alumno[1]]);
  });
}

// Liang-Barsky's first step from a link, as the desktop program shows it with the
// option; the copy keeps the algorithm.
test('un enlace con &algoritmo=liang-barsky da sus pasos y su copia lo guarda', async () => {
  const consulta = '?recorte=100,50,300,200,0,100,400,150&algoritmo=liang-barsky&pasos';
  const { pagina } = await abre(consulta);
  try {
    await conHoja(pagina, 'recorte ventana 100 50 300 200 segmento 0 100 400 150',
      [...principal, PARTE1, clic(320, 340), clic(500, 60)], ['--pasos', '--algoritmo', 'liang-barsky']);
    await pagina.click('#copiar');
    await pagina.waitForFunction(() => document.body.dataset.enlace, { timeout: PLAZO_MS });
    assert.equal(await pagina.evaluate(() => document.body.dataset.enlace), pruebas.url + consulta);
  } finally {
    await pagina.close();
  }
});

test('tras un enlace que no vale, «Copiar enlace» no da el formulario vacío', async () => {
  const { pagina } = await abre('?recorte=1,2,3');
  try {
    await ejecutaEnPagina(pagina, [...principal, PARTE1]);
    await pagina.click('#copiar');
    await pagina.waitForFunction(() => document.body.dataset.aviso.startsWith('El formulario no tiene'), { timeout: PLAZO_MS });
    assert.equal(await pagina.evaluate(() => document.body.dataset.aviso),
      'El formulario no tiene un caso que un enlace lleve: la ventana tiene dos esquinas que no son opuestas');
    assert.equal(await pagina.evaluate(() => document.body.dataset.enlace), undefined);
  } finally {
    await pagina.close();
  }
});

for (const [consulta, aviso] of [
  ['?recorte=1,2,x,4,5,6,7,8', 'El enlace no vale: ?recorte=, línea 1: «x» no es un número (la x de la esquina 2)'],
  ['?recorte=1,2,3', 'El enlace no vale: ?recorte=, lleva ocho números, separados por comas'],
  ['?vision=1,2,3', 'El enlace no vale: ?vision=, lleva cuatro números, un dibujo y sin o con, separados por comas'],
  ['?vision=1,2,3,4,no_existe.txt,sin', 'El enlace no vale: ?vision=, línea 1: el dibujo «no_existe.txt» no se carga: no existe'],
  ['?hoja=http://example.invalid/tema3.txt', 'El enlace no vale: ?hoja=, debe ser una dirección de este mismo sitio'],
  ['?hoja=no_esta.txt', 'El enlace no vale: ?hoja=, no se puede leer la hoja «no_esta.txt»'],
  // A value is never read as a pattern of the message: "$&" stays as written.
  ["?hoja=%24%26%24'.txt", "El enlace no vale: ?hoja=, no se puede leer la hoja «$&$'.txt»"],
  ['?hoja=grande.txt', 'El enlace no vale: ?hoja=, es demasiado grande (más de 1 MiB)'],
  ['?lang=en&recorte=1,2,3', 'The link is not valid: ?recorte=, it takes eight numbers, separated by commas'],
  ['?lang=en&hoja=//example.invalid/a.txt', 'The link is not valid: ?hoja=, it must be an address of this same site'],
  ['?hoja=ajena.txt', 'El enlace no vale: ?hoja=, el dibujo «http://example.invalid/x.txt» no es de este mismo sitio'],
  ['?hoja=curso/falta.txt', 'El enlace no vale: ?hoja=, no se puede leer la hoja «curso/falta.txt»'],
]) {
  test(`un enlace que no vale (${consulta}) lo dice y el programa empieza sin caso`, async () => {
    const { pagina } = await abre(consulta);
    try {
      await pagina.waitForFunction(() => document.body.dataset.aviso, { timeout: PLAZO_MS });
      // Said once, and not replaced by what the program printed of its file.
      await esperaCalmaPagina(pagina);
      const dicho = await pagina.evaluate(() => [document.body.dataset.aviso, document.getElementById('estado').textContent]);
      assert.deepEqual(dicho, [aviso, aviso]);
      await conHoja(pagina, null, principal, consulta.includes('lang=en') ? ['--idioma', 'en'] : []);
    } finally {
      await pagina.close();
    }
  });
}

test('en inglés, un enlace con un número malo lo dice con el prefijo inglés y el parámetro', async () => {
  const { pagina } = await abre('?lang=en&recorte=1,2,x,4,5,6,7,8');
  try {
    await pagina.waitForFunction(() => document.body.dataset.aviso, { timeout: PLAZO_MS });
    await esperaCalmaPagina(pagina);
    const dicho = await pagina.evaluate(() => document.getElementById('estado').textContent);
    assert.ok(dicho.startsWith('The link is not valid: ?recorte=, ') && dicho.includes('«x»') && !dicho.includes('enlace'), dicho);
  } finally {
    await pagina.close();
  }
});
