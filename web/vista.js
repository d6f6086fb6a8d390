// The picture on the page: its fit (the rule "exacto" or "ajustar", encuadre.js's
// arithmetic), the part zoomed into by two fingers, and the box the program works
// in framed large on a small screen under a finger. Applied to the canvas as its
// CSS size, place and transform.
// Its pure part is node's too (module.exports).
'use strict';
const prac5Vista = (() => {
  // The highest open box of the program's layers (platform/plataforma.h), or null.
  function cajaArriba(cajas) {
    for (let i = cajas.length - 1; i >= 0; --i) if (cajas[i]) return cajas[i];
    return null;
  }
  // The canvas's transform for the view v of the fit e.
  const transforma = (v, e) => (v.z === 1 ? `scale(${e.css})` : `translate(${v.tx}px, ${v.ty}px) scale(${e.css * v.z})`);
  // The fit control names the rule in use on a desktop; under a finger, what a
  // tap on it will do (in the language of `tr`).
  const rotuloAjuste = (dedo, a, tr) => (dedo ? (a === 'exacto' ? tr('Ajustar') : tr('Píxeles exactos'))
    : (a === 'exacto' ? tr('Exacto') : tr('Ajustar')));
  return { cajaArriba, transforma, rotuloAjuste };
})();

const conDedo = () => matchMedia('(pointer: coarse)').matches;
// The page's view of the fitted picture (`base`): the whole of it, or a part
// zoomed into (by two fingers).
let ajuste = '', vista = null, base = null;
function mira(v) {
  vista = v;
  enmarcada = false;
  ajusta();
}

// The boxes the program works in, one per layer: on a small screen under a finger
// the highest open one is framed large, as a phone zooms into a field; with none
// open, the whole picture again.
const cajas = [];
let enmarcada = false;
function alCambiarCaja(capa, x1, y1, x2, y2) {
  cajas[capa] = x2 >= x1 ? { x1, y1, x2, y2 } : null;
  const abierta = cajas.some((c) => c);
  if (!abierta && !enmarcada) {
    document.body.dataset.caja = '';
    return;
  }
  enmarcada = abierta;
  if (!abierta) vista = prac5Encuadre.TODA;
  const c = prac5Vista.cajaArriba(cajas);
  document.body.dataset.caja = c ? [c.x1, c.y1, c.x2, c.y2].join(',') : '';
  ajusta();
}

function ajusta() {
  const r = window.devicePixelRatio || 1, caja = escena.getBoundingClientRect();
  const w = lienzo.width || 1, h = lienzo.height || 1, lados = { ancho: escena.clientWidth, alto: escena.clientHeight };
  const e = prac5Encuadre.encaja(ajuste, { ...lados, arriba: caja.top }, r, w, h);
  base = e;
  const enCaja = enmarcada && conDedo() && e.css < prac5Encuadre.LEGIBLE ? prac5Vista.cajaArriba(cajas) : null;
  vista = enCaja ? prac5Encuadre.enmarca(enCaja, e, lados, w, h) : prac5Encuadre.limita(vista, e, lados, w, h);
  lienzo.style.width = w + 'px';
  lienzo.style.height = h + 'px';
  lienzo.style.left = e.x + 'px';
  lienzo.style.top = e.y + 'px';
  lienzo.style.transform = prac5Vista.transforma(vista, e);
  document.body.dataset.zoom = vista.z === 1 ? '0' : '1';
  lienzo.classList.toggle('exacto', e.exacto);
  lienzo.dataset.escala = e.exacto ? String(e.k) : e.k.toFixed(4);
  lienzo.dataset.exacto = e.exacto ? '1' : '0';
  sugiereGiro(w, h);
}

// A hint when the device turned would show the picture larger under the rule in
// use (the bar of a phone turned takes one row).
function sugiereGiro(w, h) {
  const vw = window.innerWidth, vh = window.innerHeight, barra = $('barra').offsetHeight;
  const otra = vh > vw && document.body.classList.contains('compacta') ? 48 : barra;
  const gira = conDedo() && !document.fullscreenElement &&
    prac5Encuadre.girarAgranda(ajuste, vw, vh, barra, otra, window.devicePixelRatio || 1, w, h);
  $('giro').textContent = prac5Estado.textoGiro(gira, prac5Encuadre.clase(screen.width, screen.height), paginaTr);
}

function fijaAjuste(a) {
  ajuste = a;
  $('ajuste').textContent = prac5Vista.rotuloAjuste(conDedo(), a, paginaTr);
  ajusta();
}

if (typeof module === 'object' && module.exports) {
  module.exports = prac5Vista;
} else {
  // "exacto" or "ajustar", as the user chose it last; on a first visit, the one
  // that suits the screen.
  ajuste = guarda.lee('prac5.ajuste', '');
  if (ajuste !== 'exacto' && ajuste !== 'ajustar') {
    ajuste = prac5Encuadre.reglaInicial(conDedo(), { ancho: escena.clientWidth, alto: escena.clientHeight,
      arriba: escena.getBoundingClientRect().top }, window.devicePixelRatio || 1, 640, 480);
  }
  vista = prac5Encuadre.TODA;
  for (const t of ['resize', 'orientationchange']) window.addEventListener(t, ajusta);
  window.visualViewport?.addEventListener('resize', ajusta);
  new ResizeObserver(ajusta).observe(escena);
  new MutationObserver(ajusta).observe(lienzo, { attributes: true, attributeFilter: ['width', 'height'] });
  // The browser's own zoom changes the device ratio without always resizing.
  (function sigueRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      ajusta();
      sigueRatio();
    }, { once: true });
  })();
  $('ajuste').addEventListener('click', () => {
    fijaAjuste(ajuste === 'exacto' ? 'ajustar' : 'exacto');
    guarda.pon('prac5.ajuste', ajuste);
    enfoca();
  });
  fijaAjuste(ajuste);
}
