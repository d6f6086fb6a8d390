// The keyboard: the program's keys and characters from the page (prac5_tecla,
// prac5_caracter), and the phone's keyboard for the program's text field. While
// the field is open, an invisible input takes the keys, and a phone shows its
// keyboard for it; what it holds is kept in step with the field, each change
// handed on as the field's own keys (Backspace, characters).
// Its pure part is node's too (module.exports).
'use strict';
const prac5Teclado = (() => {
  // SDL's scancodes the field answers to.
  const ENTER = 40, ESCAPE = 41, RETROCESO = 42;
  // From the text `antes` to `ahora`: how many characters to rub out from the end,
  // and what to type after.
  function cambio(antes, ahora) {
    const a = [...antes], b = [...ahora];
    let comun = 0;
    while (comun < a.length && comun < b.length && a[comun] === b[comun]) ++comun;
    return { borra: a.length - comun, escribe: b.slice(comun).join('') };
  }
  // The program's key for a key of the invisible input (Backspace only when it
  // is empty: else its change says it), or 0.
  const codigoDe = (key, vacio) => ({ Enter: ENTER, Escape: ESCAPE }[key] ?? (key === 'Backspace' && vacio ? RETROCESO : 0));
  return { RETROCESO, cambio, codigoDe };
})();

let campoAbierto = false, enCampo = '';
function campo(abierto, numero) {
  campoAbierto = abierto;
  teclado.inputMode = numero ? 'decimal' : 'text';
  enCampo = '';
  teclado.value = '';
  document.body.dataset.campo = abierto ? '1' : '0';
  if (abierto && ultimoFueDedo) teclado.focus({ preventScroll: true });
  else if (!abierto && document.activeElement === teclado) { teclado.blur(); lienzo.focus({ preventScroll: true }); }
}
function tecla(scancode) { if (!terminado && Module._prac5_tecla) Module._prac5_tecla(scancode); }
function caracteres(texto) {
  for (const c of texto) if (!terminado && Module._prac5_caracter) Module._prac5_caracter(c.codePointAt(0));
}
// Text typed into the field from the page (a drawing's name).
function escribeEnCampo(texto) {
  caracteres(texto);
  enCampo += texto;
  teclado.value = enCampo;
}

// The keys back to the picture, or to the phone's keyboard while a finger uses the field.
function enfoca() {
  if (campoAbierto && ultimoFueDedo) teclado.focus({ preventScroll: true });
  else lienzo.focus({ preventScroll: true });
}

if (typeof module === 'object' && module.exports) {
  module.exports = prac5Teclado;
} else {
  teclado.addEventListener('input', () => {
    const { borra, escribe } = prac5Teclado.cambio(enCampo, teclado.value);
    for (let i = 0; i < borra; ++i) tecla(prac5Teclado.RETROCESO);
    caracteres(escribe);
    enCampo = teclado.value;
  });
  teclado.addEventListener('keydown', (e) => {
    const codigo = prac5Teclado.codigoDe(e.key, !teclado.value);
    if (!codigo) return;
    e.preventDefault();
    tecla(codigo);
  });
  teclado.addEventListener('blur', (e) => {
    // A tap on the picture keeps the keyboard for the field; one on the page's own
    // controls (the list of drawings) leaves them theirs.
    if (e.relatedTarget && e.relatedTarget !== lienzo) return;
    if (campoAbierto && ultimoFueDedo) setTimeout(() => { if (campoAbierto && ultimoFueDedo) enfoca(); }, 0);
  });
}
