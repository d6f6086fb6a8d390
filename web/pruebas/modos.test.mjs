// The page's modes in its address: "?pasos" and "?practica" start the program as
// `--pasos` and `--practica` start the desktop's, to the same pixels; the practice's
// answers, when the program offers them, are downloaded and said in the status line.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clic, esperaDescarga, paginaDeLasPruebas, PLAZO_MS } from './arnes.mjs';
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

// "?alumno=" gives the program its student; the practice's file, named by the
// program as it adds to it, is downloaded once, as it stands when the page is left.
test('?alumno= da el nombre y las respuestas se descargan una vez, al dejar la página', async () => {
  const { pagina, descargas } = await pruebas.abre({ consulta: '?practica&alumno=Ana%20Pe%C3%B1a' });
  try {
    assert.deepEqual(await pagina.evaluate(() => Module.arguments.slice(Module.arguments.indexOf('--alumno'))
      .slice(0, 2)), ['--alumno', 'Ana Peña']);
    const clics = await pagina.evaluate(() => {
      let n = 0;
      const clic = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function () { if (this.download) ++n; clic.call(this); };
      Module.FS.writeFile('practica.csv', 'uno\n');
      Module.prac5AlFinal('practica.csv');
      Module.FS.writeFile('practica.csv', 'uno\ndos\n');
      Module.prac5AlFinal('practica.csv');
      const antes = n;
      dispatchEvent(new Event('pagehide'));
      dispatchEvent(new Event('pagehide'));
      return [antes, n];
    });
    assert.deepEqual(clics, [0, 1], 'ninguna descarga antes de dejar la página, y luego una');
    await pagina.waitForFunction(() => document.getElementById('estado').textContent === 'Respuestas guardadas: practica.csv',
      { timeout: PLAZO_MS });
    assert.equal(Buffer.from(await esperaDescarga(descargas, 'practica.csv')).toString('utf8'), 'uno\ndos\n');
  } finally {
    await pagina.close();
  }
});
