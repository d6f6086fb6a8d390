// The page and the desktop program through the same steps: the same pixels.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { abreEscritorio, diferencias, ejecutaEnPagina, escribePng, imagenEnPantalla } from './arnes.mjs';

// Where the pictures of a failed comparison are left, to be looked at.
const FALLOS = path.join(os.tmpdir(), 'prac5-web-fallos');

// Two pictures equal pixel for pixel; when they are not, both are left as PNG files.
export function mismosPixeles(a, b, que) {
  const d = diferencias(a, b);
  if (d.n > 0 && Number.isFinite(d.n)) {
    fs.mkdirSync(FALLOS, { recursive: true });
    const base = path.join(FALLOS, que.replace(/[^a-z0-9]+/gi, '_'));
    escribePng(a, `${base}-a.png`);
    escribePng(b, `${base}-b.png`);
  }
  assert.equal(d.n, 0, `${que}: ${d.n} píxeles distintos, ${d.primeras.join(' ')}`);
}

// The desktop program gets the files (name to contents) in its folder and the
// arguments; the page is already open on its own terms (a link, a language).
export async function comoEnEscritorio(pagina, pasos, archivos = {}, argumentos = []) {
  const escritorio = await abreEscritorio(archivos, argumentos);
  try {
    await Promise.all([ejecutaEnPagina(pagina, pasos), escritorio.ejecuta(pasos)]);
    const referencia = await escritorio.captura();
    const enPantalla = await imagenEnPantalla(pagina);
    assert.ok(enPantalla, 'la página no muestra cada píxel como un bloque exacto');
    const d = diferencias(enPantalla, referencia);
    assert.equal(d.n, 0, `${d.n} píxeles distintos, ${d.primeras.join(' ')}`);
  } finally {
    await escritorio.cierra();
  }
}
