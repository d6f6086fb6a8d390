// The program's start: the Module Emscripten's glue (prac5.js) reads, with the
// program's arguments from the page's address, what the program tells the page
// (its output, downloads, hints, the field, the boxes) and its end.
// Its pure part is node's too (module.exports).
'use strict';
const prac5Programa = (() => {
  // The program's arguments for the page's query: "?pasos" the step-by-step
  // mode, as `prac5 --pasos`; "?practica" the practice mode, as `prac5
  // --practica`; "?alumno=Ana" the practice's student, as `prac5 --alumno Ana`;
  // "?algoritmo=liang-barsky" the segment's algorithm, as `prac5 --algoritmo
  // liang-barsky` (the program refuses a bad one, and says why).
  // "?poligonos" the polygon clipping on the menu, as `prac5 --poligonos`.
  // The language and a link's case are added by idioma.js and enlace.js.
  function argumentos(consulta) {
    const c = new URLSearchParams(consulta);
    return ['--escala', '1', ...['pasos', 'practica', 'poligonos'].filter((m) => c.has(m)).map((m) => '--' + m),
      ...['alumno', 'algoritmo'].filter((o) => c.has(o)).flatMap((o) => ['--' + o, c.get(o)])];
  }
  // The shipped drawings the page's list offers: the polygon samples only where the
  // polygon clipping is on (?poligonos, or a link's polygon), the list as before
  // otherwise.
  function dibujosDeLaLista(nombres, consulta) {
    const c = new URLSearchParams(consulta);
    const poligonos = c.has('poligonos') || c.has('poligono');
    return nombres.filter((n) => n.endsWith('.txt') && (poligonos || !n.startsWith('poligono_')));
  }
  return { argumentos, dibujosDeLaLista };
})();

const salida = [];
let terminado = false;

function alTerminar() {
  ofreceAlFinal();
  terminado = true;
  for (const id of ['captura', 'abrir', 'dibujos']) $(id).disabled = true;
  campo(false);
}

// The program's English catalogue is the one beside the page, which the page
// reads for its own texts as well: in English it is put in the program's folder
// before the program starts (if it cannot be read, the program says so and goes
// on in Spanish).
function daCatalogo() {
  if (prac5Idioma !== 'en') return;
  Module.addRunDependency('prac5-catalogo');
  prac5DatosCatalogo.then((datos) => Module.FS.writeFile('en.mo', new Uint8Array(datos)))
    .catch(() => {})
    .finally(() => Module.removeRunDependency('prac5-catalogo'));
}

// The labels that change, and the version in the status line, in the page's
// language once its catalogue is read (idioma.js calls it).
function prac5Retraduce() {
  rotulaCompleta();
  fijaAjuste(ajuste);
  if (estado.textContent === 'Versión ' + VERSION_TEXTO) avisaEstado(version());
}

// Under node's tests there is no program to start.
var Module = typeof module === 'object' ? null : {
  canvas: lienzo,
  arguments: prac5Programa.argumentos(location.search),
  // The keyboard is the canvas's alone: the page's own controls keep theirs.
  preRun: [() => { Module.ENV.SDL_EMSCRIPTEN_KEYBOARD_ELEMENT = '#canvas'; reservaCapturas(); daCatalogo(); }],
  print: (t) => { salida.push(t); if (salida.length > 50) salida.shift(); console.log(t); },
  printErr: deError,
  prac5Descarga: descarga,
  prac5AlFinal: (nombre) => { alFinal = nombre; },
  prac5Aviso: (t) => avisa(tr('El programa ha terminado'), t),
  prac5Pista: pista,
  prac5Campo: campo,
  prac5Caja: alCambiarCaja,
  onRuntimeInitialized: () => {
    try {
      for (const n of prac5Programa.dibujosDeLaLista(Module.FS.readdir('dibujos').sort(), location.search)) listaDibujo(n);
    } catch { /* none */ }
    document.body.dataset.listo = '1';
    prac5SinRed.registra(window, prac5Idioma);
    // The steps' own line says what the mouse does; a finger's gestures are said here.
    if (conDedo() && new URLSearchParams(location.search).has('pasos'))
      avisaEstado(tr('En los pasos, un toque: siguiente · pulsación larga o toque de dos dedos: anterior'));
    enfoca();
  },
  onExit: (codigo) => {
    alTerminar();
    document.body.dataset.fin = String(codigo);
    avisaEstado(tr('El programa ha terminado.'));
    if ($('aviso').classList.contains('visible')) return;
    avisa(tr('El programa ha terminado'), codigo === 0 ? '' : salida.join('\n').trim());
  },
  onAbort: (motivo) => { alTerminar(); avisa(tr('El programa ha terminado'), tr('Ocurrió un error: %s', String(motivo))); },
};

if (typeof module === 'object' && module.exports) module.exports = prac5Programa;
else ajusta();
