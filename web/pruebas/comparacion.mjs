// The page and the desktop program through the same steps: the same pixels.
import assert from 'node:assert/strict';
import { abreEscritorio, diferencias, ejecutaEnPagina, imagenEnPantalla } from './arnes.mjs';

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
