// What the program writes for the user to keep, offered by the page. One
// capture, one file offered: the PNG, which every device opens, to the phone's
// share sheet where the browser shares files, else downloaded; the status line
// says which, and the PCX twin is a link after it. The practice's answers
// (practica.csv, every run of the visit) are downloaded once, at the practice's
// end or when the page is left.
// Its pure part is node's too (module.exports).
'use strict';
const prac5Descargas = (() => {
  const tipoDe = (nombre) => (nombre.endsWith('.png') ? 'image/png' : nombre.endsWith('.csv') ? 'text/csv' : 'image/x-pcx');
  // A capture's other file: the PCX of a PNG, the PNG of a PCX.
  const gemela = (nombre) => (nombre.endsWith('.png') ? nombre.replace(/\.png$/, '.pcx') : nombre.replace(/\.pcx$/, '.png'));
  return { tipoDe, gemela };
})();

let capturaDicha = '';
// Said with the PCX twin's link when it came first.
function diceCaptura(texto, nombre) {
  capturaDicha = texto;
  const enlace = $('enlace-pcx');
  avisaEstado(texto, enlace && enlace.textContent === prac5Descargas.gemela(nombre) ? enlace : null);
}
function baja(a) {
  document.body.appendChild(a);
  a.click();
  a.remove();
}
function ofreceCaptura(nombre, datos, tipo, a) {
  const archivo = typeof File === 'function' ? new File([datos], nombre, { type: tipo }) : null;
  if (!archivo || !navigator.canShare?.({ files: [archivo] })) {
    baja(a);
    diceCaptura(tr('Captura descargada: %s', nombre), nombre);
    return;
  }
  diceCaptura(tr('Captura guardada: %s', nombre), nombre);
  navigator.share({ files: [archivo] }).then(() => diceCaptura(tr('Captura compartida: %s', nombre), nombre), (e) => {
    // Declined by the user: nothing more; refused by the browser: downloaded.
    if (e?.name === 'AbortError') return;
    baja(a);
    diceCaptura(tr('Captura descargada: %s', nombre), nombre);
  });
}
function descarga(nombre, datos) {
  const tipo = prac5Descargas.tipoDe(nombre);
  const url = URL.createObjectURL(new Blob([datos], { type: tipo }));
  setTimeout(() => URL.revokeObjectURL(url), 600000);
  const a = document.createElement('a');
  a.href = url;
  a.download = nombre;
  cuentaCaptura(nombre);
  if (tipo === 'text/csv') {
    baja(a);
    avisaEstado(tr('Respuestas guardadas: %s', nombre));
  } else if (tipo === 'image/png') {
    ofreceCaptura(nombre, datos, tipo, a);
  } else {
    a.textContent = nombre;
    a.id = 'enlace-pcx';
    if (capturaDicha.includes(prac5Descargas.gemela(nombre)) && estado.textContent === capturaDicha) avisaEstado(capturaDicha, a);
    else avisaEstado(tr('Captura guardada'), a);
  }
}

// The practice's results file, offered once, as it stands when the program ends or
// the page is left (the program names it as it adds to it).
let alFinal = '';
function ofreceAlFinal() {
  const nombre = alFinal;
  alFinal = '';
  if (nombre) try { descarga(nombre, Module.FS.readFile(nombre)); } catch { /* no longer there */ }
}

if (typeof module === 'object' && module.exports) module.exports = prac5Descargas;
else addEventListener('pagehide', ofreceAlFinal);
