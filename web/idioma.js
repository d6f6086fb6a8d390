// The page in the program's language. ?lang=en (or ?lang=es) chooses it, else the
// browser's languages: the first of them the program speaks, Spanish when none.
// The program is told with --idioma; the page's own texts are looked up, by their
// Spanish text, in the program's own catalogue (en.mo, beside the page), as the
// program looks up its texts.
'use strict';
const prac5Idioma = (() => {
  const pedido = new URLSearchParams(location.search).get('lang');
  const delNavegador = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  let idioma = 'es';
  for (const l of pedido ? [pedido] : delNavegador) {
    const codigo = String(l).toLowerCase().split(/[-_]/)[0];
    if (codigo === 'en' || codigo === 'es') { idioma = codigo; break; }
  }
  return idioma;
})();
Module.arguments.push('--idioma', prac5Idioma);
document.documentElement.lang = prac5Idioma;

// The catalogue's texts, Spanish to English (empty in Spanish).
const prac5Catalogo = new Map();

// A text of the page in its language; each %s takes the next value, as it is
// (a function's result is never read as a replacement pattern: "$&" stays "$&").
// A translation with another number of %s than its original is not used.
function tr(texto, ...valores) {
  const huecos = (t) => t.split('%s').length;
  const traducido = prac5Catalogo.get(texto);
  const t = traducido && huecos(traducido) === huecos(texto) ? traducido : texto;
  let i = 0;
  return t.replace(/%s/g, (hueco) => (i < valores.length ? String(valores[i++]) : hueco));
}

// A compiled gettext catalogue: magic, revision, count, the originals' table and
// the translations' table, each a (length, offset) pair per text, in either byte order.
function prac5LeeCatalogo(datos) {
  const d = new DataView(datos);
  const magico = d.getUint32(0, true);
  const le = magico === 0x950412de;
  if (!le && magico !== 0xde120495) return;
  const n = d.getUint32(8, le), originales = d.getUint32(12, le), traducciones = d.getUint32(16, le);
  const texto = (tabla, i) => {
    const largo = d.getUint32(tabla + 8 * i, le), desde = d.getUint32(tabla + 8 * i + 4, le);
    return new TextDecoder().decode(new Uint8Array(datos, desde, largo)).split('\0')[0];
  };
  for (let i = 0; i < n; ++i) {
    const es = texto(originales, i);
    if (es) prac5Catalogo.set(es, texto(traducciones, i));
  }
}

// The page's fixed texts, once the catalogue is read: the buttons' labels and
// hints, looked up by their Spanish text as written in the page.
function prac5TraducePagina() {
  for (const id of ['captura', 'abrir', 'copiar', 'otra-vez', 'completa', 'ajuste', 'salir', 'dibujos', 'teclado', 'entera']) {
    const e = document.getElementById(id);
    if (!e) continue;
    if (e.title) e.title = tr(e.title);
    if (e.getAttribute('aria-label')) e.setAttribute('aria-label', tr(e.getAttribute('aria-label')));
    const rotulo = e.tagName === 'SELECT' ? e.options[0] : e.tagName === 'INPUT' ? null : e;
    if (rotulo) rotulo.textContent = tr(rotulo.textContent);
  }
  document.title = tr(document.title);
  if (typeof prac5Retraduce === 'function') prac5Retraduce();
  document.body.dataset.idioma = prac5Idioma;
}

// The catalogue's bytes, fetched once: the page reads them, and the program is
// given them (index.html). Null in Spanish.
const prac5DatosCatalogo = prac5Idioma !== 'en' ? null
  : fetch('en.mo').then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.status))));
// Settled once the page's texts are in its language.
const prac5CatalogoListo = !prac5DatosCatalogo ? Promise.resolve() : prac5DatosCatalogo
    .then((datos) => { prac5LeeCatalogo(datos); prac5TraducePagina(); })
    .catch((e) => { console.warn('prac5: no se puede leer el catálogo en.mo: ' + e.message); prac5TraducePagina(); });
if (prac5Idioma !== 'en') document.body.dataset.idioma = 'es';
// The page's other scripts look this up to know that tr() can be called: a var,
// so that asking before this line has run is no error wherever the scripts are
// served (one file, or one each).
var prac5IdiomaListo = true;  // eslint-disable-line no-var
