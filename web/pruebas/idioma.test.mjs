// The page's language: Spanish in a Spanish browser, English with ?lang=en, the
// page's controls and the program alike, the same pixels as the desktop program in
// English.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clic, escribe, paginaDeLasPruebas } from './arnes.mjs';
import { comoEnEscritorio } from './comparacion.mjs';

const CX = 320, CY = 240;
const FILA = [-58, -36, 24, 46], COLUMNA = [-54, 54];
const valor = (fila, col, texto) => [clic(CX + COLUMNA[col], CY + FILA[fila] + 10), escribe(`${texto}\n`)];
const principal = [clic(CX, CY), clic(CX, 236)];
const recorte = [...principal, clic(44, 458), ...valor(0, 0, '100'), ...valor(0, 1, '80,5'),
  ...valor(1, 0, '400'), ...valor(1, 1, '300'), ...valor(2, 0, '20'), ...valor(2, 1, '20'),
  ...valor(3, 0, '500'), ...valor(3, 1, '350.25'), clic(CX, CY + 100)];

const pruebas = paginaDeLasPruebas();

// The bar's controls, their hints, and the status line, where the version shows
// at the start.
const textos = (pagina) => pagina.evaluate(() => ({
  idioma: document.body.dataset.idioma, lang: document.documentElement.lang,
  botones: ['completa', 'captura', 'abrir'].map((i) => document.getElementById(i).textContent),
  dibujos: document.getElementById('dibujos').options[0].textContent,
  pistas: ['completa', 'abrir', 'dibujos', 'salir'].map((i) => document.getElementById(i).title),
  estado: document.getElementById('estado').textContent,
}));

test('en un navegador en español la página y el programa hablan español', async () => {
  const { pagina } = await pruebas.abre();
  try {
    await pagina.waitForFunction(() => document.body.dataset.idioma, { timeout: 20000 });
    const t = await textos(pagina);
    assert.equal(t.idioma, 'es');
    assert.deepEqual(t.botones, ['Completa', 'Captura', 'Abrir…']);
    assert.equal(t.dibujos, 'Dibujos');
    assert.deepEqual(t.pistas, ['Pantalla completa', 'Abrir un dibujo propio', 'Dibujos: un toque escribe su nombre',
      'Salir de pantalla completa']);
    assert.match(t.estado, /^Versión \S/);
  } finally {
    await pagina.close();
  }
});

test('con ?lang=en la página y el programa hablan inglés, con los píxeles del escritorio en inglés', async () => {
  const { pagina } = await pruebas.abre({ consulta: '?lang=en' });
  try {
    await pagina.waitForFunction(() => document.body.dataset.idioma, { timeout: 20000 });
    const t = await textos(pagina);
    assert.equal(t.idioma, 'en');
    assert.equal(t.lang, 'en');
    assert.deepEqual(t.botones, ['Full', 'Capture', 'Open']);
    assert.equal(t.dibujos, 'Drawing');
    assert.deepEqual(t.pistas, ['Full screen', 'Open a drawing of your own', 'Drawings: a tap types its name',
      'Leave full screen']);
    assert.match(t.estado, /^Version \S/);
    assert.deepEqual(await pagina.evaluate(() => Module.arguments), ['--escala', '1', '--idioma', 'en']);
    await comoEnEscritorio(pagina, recorte, {}, ['--idioma', 'en']);
  } finally {
    await pagina.close();
  }
});
