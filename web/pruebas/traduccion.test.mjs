// The page's texts (tr() in idioma.js), without a browser: each value goes in as
// it is, whatever it holds, and a translation is used only with the same holes.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

const aqui = path.dirname(fileURLToPath(import.meta.url));

// idioma.js in a page of Spanish, with the catalogue given.
function idioma(catalogo = {}) {
  const contexto = {
    location: { search: '' }, navigator: { languages: ['es-ES'] }, Module: { arguments: [] }, console,
    document: { documentElement: {}, body: { dataset: {} }, getElementById: () => null },
    URLSearchParams, Map, Promise, TextDecoder, DataView, Uint8Array,
  };
  vm.runInNewContext(fs.readFileSync(path.join(aqui, '../idioma.js'), 'utf8'), contexto);
  vm.runInNewContext(`for (const [es, en] of Object.entries(${JSON.stringify(catalogo)})) prac5Catalogo.set(es, en);`, contexto);
  return contexto.tr;
}

test('un valor entra tal cual, con sus $ y sus %s', () => {
  const tr = idioma();
  for (const v of ["$'", '$`', '$&', '$1', '$$', '%s', 'a$&b%sc']) {
    assert.equal(tr('El enlace no vale: %s, %s', '?hoja=', v), `El enlace no vale: ?hoja=, ${v}`, v);
    assert.equal(tr('Captura guardada: %s', v), `Captura guardada: ${v}`, v);
  }
  assert.equal(tr('%s y %s', 'uno'), 'uno y %s', 'un hueco sin valor se queda como está');
});

test('una traducción se usa solo con tantos huecos como su original', () => {
  const tr = idioma({
    'El enlace no vale: %s, %s': 'The link is not valid: %s, %s',
    'Captura guardada: %s': 'Capture saved: %s %s %s',
    'Versión %s': 'Version',
    'Exacto': 'Exact',
  });
  assert.equal(tr('El enlace no vale: %s, %s', '?vision=', '$&'), 'The link is not valid: ?vision=, $&');
  assert.equal(tr('Captura guardada: %s', 'capt0000.png'), 'Captura guardada: capt0000.png');
  assert.equal(tr('Versión %s', '1.0'), 'Versión 1.0');
  assert.equal(tr('Exacto'), 'Exact');
  assert.equal(tr('Sin traducción'), 'Sin traducción');
});
