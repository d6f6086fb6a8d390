// The page's first visit in each language: every file fetched once by the page
// (en.mo too, which the page reads and hands to the program), and each file's
// weight gzipped, said as the test's figures.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { abreNavegador, PAGINA, PLAZO_MS, sirvePagina } from './arnes.mjs';

for (const [idioma, consulta] of [['español', ''], ['inglés', '?lang=en']]) {
  test(`la primera visita en ${idioma} pide cada archivo una vez`, async (t) => {
    const servidor = await sirvePagina();
    const chromium = await abreNavegador();
    try {
      const contexto = await chromium.navegador.createBrowserContext();
      const pagina = await contexto.newPage();
      const pedidos = [];
      pagina.on('request', (r) => { if (r.url().startsWith(servidor.url)) pedidos.push(new URL(r.url()).pathname); });
      await pagina.goto(servidor.url + consulta, { waitUntil: 'load' });
      await pagina.waitForFunction(() => document.body.dataset.listo === '1' && document.body.dataset.idioma, { timeout: PLAZO_MS });
      const veces = {};
      for (const p of pedidos) veces[p] = (veces[p] || 0) + 1;
      for (const [p, n] of Object.entries(veces)) assert.equal(n, 1, `${p} pedido ${n} veces`);
      let total = 0;
      const partes = [];
      for (const p of Object.keys(veces).sort()) {
        const archivo = path.join(PAGINA, p === '/' ? 'index.html' : p);
        const n = zlib.gzipSync(fs.readFileSync(archivo), { level: 9 }).length;
        total += n;
        partes.push(`${p} ${(n / 1024).toFixed(1)}`);
      }
      t.diagnostic(`${idioma}: ${(total / 1024).toFixed(1)} KB gzip -9 (${partes.join(', ')})`);
      assert.equal(veces['/en.mo'], idioma === 'inglés' ? 1 : undefined);
      await contexto.close();
    } finally {
      await chromium.cierra();
      await servidor.para();
    }
  });
}
