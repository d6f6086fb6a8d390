// The page's controls: full screen, the capture (the program's own, asked for
// with its keys), a drawing of one's own, the list of drawings; and the sound,
// which browsers allow only after the page has had a click or a key.
// Its pure part is node's too (module.exports).
'use strict';
const prac5Controles = (() => {
  // The capture's keys, left Control + left Shift + T (browsers keep that
  // combination for themselves when it is typed): each [type, code, key], pressed
  // in order and released the other way round.
  function teclasCaptura() {
    const teclas = [['ControlLeft', 'Control'], ['ShiftLeft', 'Shift'], ['KeyT', 't']];
    return [...teclas.map((t) => ['keydown', ...t]), ...teclas.reverse().map((t) => ['keyup', ...t])];
  }
  // A drawing of one's own goes into the program's folder under its own name, no folder in it.
  const nombreDeDibujo = (n) => n.replace(/[\/\\]/g, '_');
  return { teclasCaptura, nombreDeDibujo };
})();

function rotulaCompleta() {
  $('completa').textContent = document.fullscreenElement ? paginaTr('Salir') : paginaTr('Completa');
}
const completa = () => {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else escena.requestFullscreen().catch(() => {});
  enfoca();
};

function desbloqueaSonido() {
  const sdl = Module.SDL2;
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
}

// The shipped drawings (and those opened here): a tap on one types its name into
// the prompt when it is open.
function listaDibujo(nombre) {
  const lista = $('dibujos');
  if ([...lista.options].some((o) => o.value === nombre)) return;
  const o = document.createElement('option');
  o.value = o.textContent = nombre;
  lista.append(o);
}

if (typeof module === 'object' && module.exports) {
  module.exports = prac5Controles;
} else {
  document.addEventListener('fullscreenchange', () => {
    rotulaCompleta();
    ajusta();
  });
  for (const t of ['pointerdown', 'keydown', 'touchend']) window.addEventListener(t, desbloqueaSonido, true);
  $('completa').addEventListener('click', completa);
  $('salir').addEventListener('click', completa);

  $('dibujos').addEventListener('change', (e) => {
    const nombre = e.target.value;
    e.target.value = '';
    if (!nombre) return;
    if (campoAbierto) escribeEnCampo(nombre);
    else avisaEstado(tr('Pulsa «2ª Parte» y toca el dibujo para escribir su nombre: %s', nombre));
    enfoca();
  });

  $('captura').addEventListener('click', () => {
    for (const [tipo, code, key] of prac5Controles.teclasCaptura()) {
      lienzo.dispatchEvent(new KeyboardEvent(tipo, { code, key, location: code.endsWith('Left') ? 1 : 0,
        ctrlKey: true, shiftKey: true, bubbles: true, cancelable: true }));
    }
    enfoca();
  });

  // It goes where "2ª Parte" finds it.
  $('abrir').addEventListener('click', () => $('archivo').click());
  $('archivo').addEventListener('cancel', enfoca);
  $('archivo').addEventListener('change', async (e) => {
    const f = e.target.files[0];
    e.target.value = '';
    if (!f) { enfoca(); return; }
    const nombre = prac5Controles.nombreDeDibujo(f.name);
    try {
      Module.FS.writeFile(nombre, new Uint8Array(await f.arrayBuffer()));
      listaDibujo(nombre);
      avisaEstado(tr('Dibujo «%s» listo: escribe su nombre en «2ª Parte».', nombre));
    } catch (err) {
      avisaEstado(tr('No se pudo abrir «%s».', nombre));
    }
    enfoca();
  });
}
