// What the page keeps across visits in the browser's storage: the fit chosen,
// and how many captures were taken (their numbers go on across visits).
// Its pure part is node's too (module.exports).
'use strict';
const prac5Guarda = (() => {
  // Reading and writing through `almacen()` (localStorage), which in private
  // mode may refuse: then nothing is kept, and a read gives the default.
  function con(almacen) {
    return {
      lee: (k, d) => { try { return almacen().getItem(k) ?? d; } catch { return d; } },
      pon: (k, v) => { try { almacen().setItem(k, v); } catch { /* private mode: not kept */ } },
    };
  }
  // How many captures earlier visits took, from what was kept (0 to 9999).
  const capturasHechas = (texto) => Math.min(9999, Math.max(0, parseInt(texto, 10) || 0));
  const nombreCaptura = (i) => 'capt' + String(i).padStart(4, '0') + '.pcx';
  // The count to keep after the program wrote a file of that name, or null.
  function cuentaTras(nombre) {
    const numero = /^capt(\d{4})\./.exec(nombre);
    return numero ? String(Number(numero[1]) + 1) : null;
  }
  return { con, capturasHechas, nombreCaptura, cuentaTras };
})();

const guarda = prac5Guarda.con(() => localStorage);
const CAPTURAS = 'prac5.capturas';

// The numbers used before are taken in the program's folder by empty files,
// which it skips as it skips any name in use.
function reservaCapturas() {
  const n = prac5Guarda.capturasHechas(guarda.lee(CAPTURAS, '0'));
  for (let i = 0; i < n; ++i) Module.FS.writeFile(prac5Guarda.nombreCaptura(i), '');
}
function cuentaCaptura(nombre) {
  const cuenta = prac5Guarda.cuentaTras(nombre);
  if (cuenta) guarda.pon(CAPTURAS, cuenta);
}

if (typeof module === 'object' && module.exports) module.exports = prac5Guarda;
