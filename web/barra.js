// The page's bar on a phone held upright: its controls in one row, the less used
// ones (a drawing of one's own, the list of drawings, the link's copy) behind a
// menu of their own; anywhere else they stay in the bar, as on a desktop.
'use strict';
(() => {
  const barra = document.getElementById('barra');
  const lineas = document.getElementById('lineas');
  const menu = document.getElementById('menu');
  const MENOS_USADOS = ['abrir', 'dibujos', 'copiar'];
  const compacta = matchMedia('(pointer: coarse) and (orientation: portrait) and (max-width: 599px)');
  // The menu's control is in the bar only while the bar is compact.
  const mas = document.createElement('button');
  mas.id = 'mas';
  mas.type = 'button';
  mas.textContent = '⋯';
  prac5CatalogoListo.then(() => { mas.title = tr('Más'); });
  mas.setAttribute('aria-controls', 'menu');

  function coloca() {
    const enMenu = compacta.matches;
    for (const id of MENOS_USADOS) {
      const c = document.getElementById(id);
      if (!c) continue;
      if (enMenu) menu.append(c);
      else barra.insertBefore(c, lineas);
    }
    if (enMenu) barra.insertBefore(mas, lineas);
    else mas.remove();
    document.body.classList.toggle('compacta', enMenu);
    if (!enMenu) abre(false);
  }

  function abre(si) {
    menu.classList.toggle('abierto', si);
    mas.setAttribute('aria-expanded', String(si));
  }

  mas.addEventListener('click', () => abre(!menu.classList.contains('abierto')));
  // A choice made in the menu closes it; so does a touch anywhere else.
  menu.addEventListener('click', (e) => { if (e.target.tagName === 'BUTTON') abre(false); });
  menu.addEventListener('change', () => abre(false));
  document.addEventListener('pointerdown', (e) => {
    if (!menu.contains(e.target) && e.target !== mas) abre(false);
  }, true);
  compacta.addEventListener('change', coloca);
  // The link's copy control is put in the bar by enlace.js, read before this.
  coloca();
})();
