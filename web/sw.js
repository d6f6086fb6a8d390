// The page's files, kept for a visit with no network. The key changes with every
// build that changes them, and a new key's worker replaces the old cache.
// The page registers the worker once its program runs, so the files a first visit
// has just fetched are in the browser's cache and the worker's copies cost only
// a revalidation, not their bytes again: the page itself is kept from the address
// it was opened at (with its ?lang or ?pasos), and serves every visit to the
// page's folder, whatever its query. The worker keeps what every visit in the
// page's language fetches (its address says which: sw.js?idioma=en); the rest of
// the page's files (the home screen's icons, the other language's catalogue) is
// kept when first asked for.
'use strict';
const CLAVE = 'prac5-@PRAC5_CLAVE_PAGINA@';
const PAGINA = './';
const SIEMPRE = ['prac5.js', 'prac5.wasm', 'prac5.data', 'manifest.webmanifest', 'icono-256.png',
  ...'@PRAC5_GUIONES_PAGINA@'.split(',')];
const CUANDO_SE_PIDAN = ['icono-enmascarable-512.png', 'icono-apple-180.png', 'en.mo'];
const EN_INGLES = new URL(location).searchParams.get('idioma') === 'en';
const ARCHIVOS = EN_INGLES ? [...SIEMPRE, 'en.mo'] : SIEMPRE;
const DE_LA_PAGINA = new Set([...SIEMPRE, ...CUANDO_SE_PIDAN].map((a) => new URL(a, location).pathname));

const SUS_DIRECCIONES = new Set([PAGINA, 'index.html'].map((a) => new URL(a, location).pathname));

// The address the page was opened at, if it is this folder's page.
async function direccionDeLaPagina() {
  const ventanas = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const ventana = ventanas.find((v) => SUS_DIRECCIONES.has(new URL(v.url).pathname));
  return ventana ? ventana.url : PAGINA;
}

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CLAVE).then(async (c) => {
    const respuesta = await fetch(await direccionDeLaPagina());
    if (!respuesta.ok) throw new Error(respuesta.status);
    await c.put(PAGINA, respuesta);
    await c.addAll(ARCHIVOS);
  }).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((claves) => Promise.all(claves.filter((k) => k.startsWith('prac5-') && k !== CLAVE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache (one not there yet is kept as it comes),
// anything else from the network.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== location.origin) return;
  const laPagina = e.request.mode === 'navigate' && SUS_DIRECCIONES.has(new URL(e.request.url).pathname);
  const pedido = laPagina ? PAGINA : e.request;
  e.respondWith(caches.open(CLAVE).then((c) => c.match(pedido, { ignoreSearch: true }).then((r) => r || fetch(e.request)
    .then((respuesta) => {
      if (respuesta.ok && DE_LA_PAGINA.has(new URL(e.request.url).pathname)) c.put(e.request, respuesta.clone());
      return respuesta;
    }))));
});
