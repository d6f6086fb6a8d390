// The page's first visit in each language, served as a static host serves it:
// every byte the server sends until the offline worker holds the page (the page's
// own requests, en.mo too in English, and the worker's), each file's weight
// gzipped as a host would send it. Each file's bytes come once, and the whole is
// at most 300 KB in either language (English fetches its catalogue too).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { abreNavegador, PAGINA, PLAZO_MS, sirvePagina } from './arnes.mjs';

const LIMITE = 300 * 1024;

for (const [idioma, consulta] of [['español', ''], ['inglés', '?lang=en']]) {
  test(`la primera visita en ${idioma} trae cada archivo una vez y pesa a lo sumo 300 KB`, async (t) => {
    const enviados = [];
    const servidor = await sirvePagina(PAGINA, { comoAlojamiento: true, enviados });
    const chromium = await abreNavegador();
    try {
      const contexto = await chromium.navegador.createBrowserContext();
      const pagina = await contexto.newPage();
      await pagina.goto(servidor.url + consulta, { waitUntil: 'load' });
      await pagina.waitForFunction(() => document.body.dataset.listo === '1' && document.body.dataset.idioma, { timeout: PLAZO_MS });
      // The worker holds the page once it controls it (its install has kept every file).
      await pagina.waitForFunction(() => navigator.serviceWorker?.controller, { timeout: PLAZO_MS });
      const traidos = enviados.filter((e) => e.estado === 200).map((e) => e.ruta);
      const veces = {};
      for (const p of traidos) veces[p] = (veces[p] || 0) + 1;
      const lista = enviados.map((e) => `${e.ruta} ${e.estado}`).join(', ');
      for (const [p, n] of Object.entries(veces)) assert.equal(n, 1, `${p} traído ${n} veces (${lista})`);
      let total = 0;
      const partes = [];
      for (const p of Object.keys(veces).sort()) {
        const n = zlib.gzipSync(fs.readFileSync(path.join(PAGINA, p === '/' ? 'index.html' : p)), { level: 9 }).length;
        total += n;
        partes.push(`${p} ${(n / 1024).toFixed(1)}`);
      }
      const cifras = `${idioma}: ${(total / 1024).toFixed(1)} KB gzip -9 (${partes.join(', ')})`;
      t.diagnostic(cifras);
      assert.equal(veces['/en.mo'], idioma === 'inglés' ? 1 : undefined, lista);
      assert.ok(total <= LIMITE, cifras);
      await contexto.close();
    } finally {
      await chromium.cierra();
      await servidor.para();
    }
  });
}
