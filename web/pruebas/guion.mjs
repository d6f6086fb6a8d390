// A page script's pure part under node: the script read as the page reads it (not
// a module of node's), what it computes coming out through `module`.
import fs from 'node:fs';

export function carga(nombre) {
  const modulo = { exports: {} };
  new Function('module', fs.readFileSync(new URL(`../${nombre}`, import.meta.url), 'utf8'))(modulo);
  return modulo.exports;
}
