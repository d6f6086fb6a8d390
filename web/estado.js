// The status line and the page's hints: what the page says, in the page's
// language, and the panel that says the program has ended.
// Its pure part is node's too (module.exports); the rest works on the page's
// elements, which index.html names.
'use strict';
const prac5Estado = (() => {
  // A text with its %s given their values, as idioma.js's `tr` gives them; until
  // the catalogue's lookup is in, a text is itself.
  function rellena(t, ...v) {
    let i = 0;
    return t.replace(/%s/g, (hueco) => (i < v.length ? String(v[i++]) : hueco));
  }
  // A line of the program's error output as the status line says it.
  const deLaSalida = (t) => (t.trim() ? t.replace(/^prac5: /, '') : null);
  // The hint to turn the device, by its kind, or none (in the language of `tr`).
  const textoGiro = (gira, clase, tr) => (!gira ? '' : clase === 'telefono'
    ? tr('Gira el teléfono para ver la imagen más grande.') : tr('Gira la tableta para ver la imagen más grande.'));
  return { rellena, deLaSalida, textoGiro };
})();

// Before the language's script has run (prac5IdiomaListo, set at its end) the
// texts are filled in as they are written.
const paginaTr = (t, ...v) => (typeof prac5IdiomaListo === 'boolean' ? tr(t, ...v) : prac5Estado.rellena(t, ...v));
const version = () => paginaTr('Versión %s', VERSION_TEXTO);

function avisaEstado(texto, enlace) {
  estado.textContent = texto;
  if (enlace) {
    estado.append(' · ');
    estado.append(enlace);
  }
}

function avisa(texto, detalle) {
  $('aviso-texto').textContent = texto;
  $('aviso-detalle').textContent = detalle || '';
  $('aviso').classList.add('visible');
  $('otra-vez').focus();
}

// What the program says on its error output goes to the status line, in its words.
function deError(t) {
  console.warn(t);
  const dicho = prac5Estado.deLaSalida(t);
  if (dicho !== null) avisaEstado(dicho);
}

// The program's hint for what the pointer is over: said while it holds, taken
// away when it ends if nothing else was said meanwhile.
let pistaVista = '';
function pista(t) {
  if (t) avisaEstado(t);
  else if (pistaVista && estado.textContent === pistaVista) avisaEstado('');
  pistaVista = t;
  document.body.dataset.pista = t;
}

if (typeof module === 'object' && module.exports) {
  module.exports = prac5Estado;
} else {
  avisaEstado(version());
  $('otra-vez').addEventListener('click', () => location.reload());
}
