// Fingers on the picture. One finger is the program's mouse: while it is down the
// pointer follows it and, under a finger's coarse pointer, a magnifier beside it
// shows what is under it, with a mark on the pixel a lift would click; the click
// is where it lifts, so a finger that lands beside the control meant slides onto it
// first. Held still for LARGA_MS it holds the right button (a right click when it
// lifts; a held arrow goes on repeating). Two fingers that stay still make a right
// click where the first went down; two that move zoom and pan the page's view of
// the picture (encuadre.js), which the control ⤢ returns to the whole picture.
// Its pure part is node's too (module.exports).
'use strict';
const prac5Tactil = (() => {
  const LUPA_CSS = 132, AUMENTO = 3;  // the magnifier's side, and CSS px per picture pixel in it
  // What the magnifier of `lado` device pixels shows for the picture pixel (px, py):
  // the picture's square [sx, sx + n) x [sy, sy + n) drawn over the whole of it,
  // k device pixels per picture pixel, and the mark at (c, c), k on a side, which
  // frames exactly that pixel.
  function marcoLupa(px, py, lado) {
    const n = LUPA_CSS / AUMENTO, k = lado / n;
    return { sx: px + 0.5 - n / 2, sy: py + 0.5 - n / 2, n, k, c: (lado - k) / 2 };
  }
  return { LUPA_CSS, marcoLupa };
})();

if (typeof module === 'object' && module.exports) module.exports = prac5Tactil;
else (() => {
  const LARGA_MS = 500, MOVIDO_PX = 10;
  const { LUPA_CSS } = prac5Tactil;
  const lupa = document.getElementById('lupa');
  let toque = null;

  const enEscena = (x, y) => {
    const r = escena.getBoundingClientRect();
    return [x - r.left, y - r.top];
  };
  const lados = () => ({ ancho: escena.clientWidth, alto: escena.clientHeight });

  // ------------------------------------------------------------------ the magnifier

  let dibujando = 0;
  function pintaLupa() {
    dibujando = 0;
    if (!toque || !toque.lupa) return;
    const r = window.devicePixelRatio || 1, lado = Math.round(LUPA_CSS * r);
    if (lupa.width !== lado) lupa.width = lupa.height = lado;
    const { sx, sy, n, k, c } = prac5Tactil.marcoLupa(...enImagen(toque.cx, toque.cy), lado);
    const g = lupa.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.fillStyle = '#000';
    g.fillRect(0, 0, lado, lado);
    g.drawImage(lienzo, sx, sy, n, n, 0, 0, lado, lado);
    // The mark: the pixel a lift would click, framed.
    const grueso = Math.max(1, Math.round(r));
    g.lineWidth = grueso;
    g.strokeStyle = '#ff00ff';
    g.strokeRect(c - grueso / 2, c - grueso / 2, k + grueso, k + grueso);
    const sitio = prac5Encuadre.sitioLupa(enEscena(toque.cx, toque.cy), LUPA_CSS + 4, lados());
    lupa.style.left = sitio.left + 'px';
    lupa.style.top = sitio.top + 'px';
    lupa.classList.add('visible');
    // Redrawn while the finger is down: the program answers the pointer (a lit control).
    dibujando = requestAnimationFrame(pintaLupa);
  }
  function conLupa(si) {
    toque.lupa = si && matchMedia('(pointer: coarse)').matches;
    if (toque.lupa && !dibujando) pintaLupa();
    if (!toque.lupa) quitaLupa();
  }
  function quitaLupa() {
    if (dibujando) cancelAnimationFrame(dibujando);
    dibujando = 0;
    lupa.classList.remove('visible');
  }

  // ------------------------------------------------------------------ the gestures

  function sinToque() {
    if (toque?.reloj) clearTimeout(toque.reloj);
    quitaLupa();
    toque = null;
  }
  const dedo = (lista, id) => [...lista].find((c) => c.identifier === id);
  const punto = (t) => enEscena(t.clientX, t.clientY);

  function empieza(e) {
    if (!toque && e.touches.length === 1) {
      const t = e.changedTouches[0];
      toque = { id: t.identifier, x: t.clientX, y: t.clientY, cx: t.clientX, cy: t.clientY, estado: 'espera' };
      puntero(0, enImagen(t.clientX, t.clientY));
      conLupa(true);
      toque.reloj = setTimeout(() => {
        if (toque?.estado !== 'espera') return;
        toque.estado = 'derecho';
        conLupa(false);
        const p = enImagen(toque.cx, toque.cy);
        puntero(0, p);
        puntero(1, p, DERECHO);
      }, LARGA_MS);
    } else if (e.touches.length >= 2 && (!toque || toque.estado === 'espera' || toque.estado === 'desliza')) {
      // Two fingers, one after the other or both at once.
      if (!toque) {
        const t = e.touches[0];
        toque = { id: t.identifier, x: t.clientX, y: t.clientY, cx: t.clientX, cy: t.clientY };
      }
      clearTimeout(toque.reloj);
      conLupa(false);
      const [a, b] = e.touches;
      toque.estado = 'dos';
      toque.ids = [a.identifier, b.identifier];
      toque.desde = [punto(a), punto(b)];
      toque.vista = vista;
    }
  }

  function mueve(e) {
    if (toque.estado === 'dos' || toque.estado === 'pellizco') {
      const a = dedo(e.touches, toque.ids[0]), b = dedo(e.touches, toque.ids[1]);
      if (!a || !b) return;
      const ahora = [punto(a), punto(b)];
      const lejos = ahora.some((p, i) => Math.hypot(p[0] - toque.desde[i][0], p[1] - toque.desde[i][1]) > MOVIDO_PX);
      if (toque.estado === 'dos' && lejos) toque.estado = 'pellizco';
      if (toque.estado === 'pellizco') {
        mira(prac5Encuadre.pellizca(toque.vista, toque.desde, ahora, base, lados(), lienzo.width, lienzo.height));
      }
      return;
    }
    const t = dedo(e.changedTouches, toque.id);
    if (!t) return;
    toque.cx = t.clientX;
    toque.cy = t.clientY;
    if (toque.estado === 'espera' && Math.hypot(t.clientX - toque.x, t.clientY - toque.y) > MOVIDO_PX) {
      toque.estado = 'desliza';
      clearTimeout(toque.reloj);
    }
    puntero(0, enImagen(t.clientX, t.clientY));
  }

  // Acts when the last finger lifts.
  function acaba(e) {
    if (e.touches.length > 0) return;
    const fin = dedo(e.changedTouches, toque.id) || e.changedTouches[0];
    const p = enImagen(fin.clientX, fin.clientY);
    if (toque.estado === 'derecho') {
      puntero(0, p);
      puntero(2, p, DERECHO);
    } else if (e.type === 'touchend' && (toque.estado === 'espera' || toque.estado === 'desliza')) {
      clicEn(p, IZQUIERDO);
    } else if (e.type === 'touchend' && toque.estado === 'dos') {
      clicEn(enImagen(toque.x, toque.y), DERECHO);
    }
    sinToque();
    enfoca();
  }

  function alTocar(e) {
    e.preventDefault();
    e.stopPropagation();
    ultimoFueDedo = true;
    lienzo.style.cursor = 'none';
    if (e.type === 'touchstart') empieza(e);
    else if (!toque) return;
    else if (e.type === 'touchmove') mueve(e);
    else acaba(e);
  }
  // Caught on the way down, before SDL's own handlers on the canvas see a touch.
  for (const t of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
    escena.addEventListener(t, (e) => { if (e.target === lienzo) alTocar(e); }, { capture: true, passive: false });

  document.getElementById('entera').addEventListener('click', () => {
    mira(prac5Encuadre.TODA);
    enfoca();
  });
})();
