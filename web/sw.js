// The page's files, kept for a visit with no network. The key changes with every
// build that changes them, and a new key's worker replaces the old cache.
'use strict';
const CLAVE = 'prac5-@PRAC5_CLAVE_PAGINA@';
const ARCHIVOS = ['./', 'index.html', 'prac5.js', 'prac5.wasm', 'prac5.data', 'manifest.webmanifest',
  'icono-256.png', 'icono-enmascarable-512.png', 'icono-apple-180.png', 'idioma.js', 'enlace.js', 'encuadre.js', 'barra.js', 'tactil.js',
  'en.mo'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CLAVE).then((c) => c.addAll(ARCHIVOS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((claves) => Promise.all(claves.filter((k) => k.startsWith('prac5-') && k !== CLAVE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache, anything else from the network.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== location.origin) return;
  e.respondWith(caches.open(CLAVE).then((c) => c.match(e.request, { ignoreSearch: true }))
    .then((r) => r || fetch(e.request)));
});
