// Offline after the first visit: the worker (sw.js) is registered once the
// program's files have come, so that it finds them in the browser's cache, and
// when the browser is idle, so that keeping them does not delay the first picture.
// It works on the window it is given (node's tests give one of their own).
'use strict';
const prac5SinRed = (() => {
  // The worker keeps the files of the page's language.
  const trabajador = (idioma) => (idioma === 'en' ? 'sw.js?idioma=en' : 'sw.js');
  function registra(ventana, idioma) {
    const { navigator: nav, location: sitio } = ventana;
    if (!('serviceWorker' in nav) || sitio.protocol === 'file:') return;
    const hazlo = () => nav.serviceWorker.register(trabajador(idioma)).catch(() => {});
    if (typeof ventana.requestIdleCallback === 'function') ventana.requestIdleCallback(hazlo, { timeout: 3000 });
    else ventana.setTimeout(hazlo, 0);
  }
  return { trabajador, registra };
})();

if (typeof module === 'object' && module.exports) module.exports = prac5SinRed;
