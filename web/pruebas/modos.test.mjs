// The page's modes in its address: "?pasos" and "?practica" start the program as
// `--pasos` and `--practica` start the desktop's, to the same pixels; the practice's
// answers, when the program offers them, are downloaded and said in the status line.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clic, paginaDeLasPruebas, PLAZO_MS } from './arnes.mjs';
import { comoEnEscritorio } from './comparacion.mjs';

const pruebas = paginaDeLasPruebas();

// Past the title and the resolution dialog, to the main screen with its status line.
const principal = [clic(320, 240), clic(320, 236)];

for (const modo of ['pasos', 'practica']) {
  test(`?${modo} abre la pantalla principal como --${modo}`, async () => {
    const { pagina } = await pruebas.abre({ consulta: `?${modo}` });
    try {
      await comoEnEscritorio(pagina, principal, {}, [`--${modo}`]);
    } finally {
      await pagina.close();
    }
  });
}

test('las respuestas de la práctica se descargan y la línea de estado lo dice', async () => {
  const { pagina } = await pruebas.abre({ consulta: '?practica' });
  try {
    await pagina.evaluate(() => Module.prac5Descarga('practica.csv', new TextEncoder().encode('fecha;ejercicio\n')));
    await pagina.waitForFunction(() => document.getElementById('estado').textContent.includes('practica.csv'),
      { timeout: PLAZO_MS });
    assert.equal(await pagina.evaluate(() => document.getElementById('estado').textContent),
      'Respuestas guardadas: practica.csv');
  } finally {
    await pagina.close();
  }
});
