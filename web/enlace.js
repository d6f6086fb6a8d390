// Cases in a link: ?recorte=X1,Y1,X2,Y2,X1,Y1,X2,Y2 (the window's corners, then the
// segment's ends), ?vision=X1,Y1,X2,Y2,DRAWING,sin|con, or ?hoja=ADDRESS of a sheet
// on this same site. The case becomes an exercise sheet the program is given with
// --caso: the program reads it as it reads any sheet, and a bad one is said in the
// page's bar while the program starts without it. "Copiar enlace" copies a link to
// the case on the form, which the program tells the page of (prac5Caso).
'use strict';
(() => {
  const ARCHIVO = 'enlace';
  const consulta = new URLSearchParams(location.search);
  const barra = document.getElementById('barra');
  const estado = document.getElementById('estado');
  const dice = (t) => { estado.textContent = t; document.body.dataset.aviso = t; };
  const hoja = consulta.get('hoja');
  const tipo = ['recorte', 'vision'].find((t) => consulta.has(t));
  // The link's parameter a fault is in, and the fault said with it.
  const parametro = hoja !== null ? '?hoja=' : `?${tipo}=`;
  const fallo = (motivo) => tr('El enlace no vale: %s, %s', parametro, motivo);
  // Said as soon as the page's texts are in its language.
  const diceFallo = (...t) => prac5CatalogoListo.then(() => dice(fallo(tr(...t))));

  // The line of a sheet for ?recorte= or ?vision=, or null.
  function lineaDe(tipo, valor) {
    const p = valor.split(',');
    if (tipo === 'recorte' && p.length === 8)
      return `recorte ventana ${p.slice(0, 4).join(' ')} segmento ${p.slice(4).join(' ')}`;
    if (tipo === 'vision' && p.length === 6)
      return `vision ventana ${p.slice(0, 4).join(' ')} dibujo ${p[4]} ${p[5]}`;
    return null;
  }

  // The link's query for a sheet line the program gives.
  function consultaDe(linea) {
    const w = linea.trim().split(/\s+/);
    if (w[0] === 'recorte') return 'recorte=' + [...w.slice(2, 6), ...w.slice(7, 11)].join(',');
    return 'vision=' + [...w.slice(2, 6), encodeURIComponent(w[7]), w[8]].join(',');
  }

  function daCaso(texto) {
    Module.preRun.push(() => Module.FS.writeFile(ARCHIVO, texto + '\n'));
    Module.arguments.push('--caso', ARCHIVO);
  }

  if (hoja !== null) {
    let url = null;
    try { url = new URL(hoja, location.href); } catch { /* refused below */ }
    if (!url || url.origin !== location.origin) {
      diceFallo('debe ser una dirección de este mismo sitio');
    } else {
      // The program waits for the sheet: it runs only once every dependency is in.
      Module.preRun.push(() => {
        Module.addRunDependency('prac5-hoja');
        fetch(url).then((r) => (r.ok ? r.text() : Promise.reject(new Error(String(r.status)))))
          .then((t) => { Module.FS.writeFile(ARCHIVO, t); Module.arguments.push('--caso', ARCHIVO); })
          .catch(() => diceFallo('no se puede leer la hoja «%s»', hoja))
          .finally(() => Module.removeRunDependency('prac5-hoja'));
      });
    }
  } else if (tipo) {
    const linea = lineaDe(tipo, consulta.get(tipo));
    if (linea) daCaso(linea);
    else if (tipo === 'recorte') diceFallo('lleva ocho números, separados por comas');
    else diceFallo('lleva cuatro números, un dibujo y sin o con, separados por comas');
  }

  // What the program says of the case (a bad number, a drawing that does not load,
  // a sheet too large) goes in the bar, in the program's words (the page's language)
  // after the name of the file the page gave it, which the user never wrote.
  const printErr = Module.printErr;
  const nombrado = `«${ARCHIVO}»`;
  Module.printErr = (t) => {
    const i = t.indexOf(nombrado);
    if (i < 0) {
      printErr(t);
      return;
    }
    console.warn(t);
    const motivo = t.slice(i + nombrado.length).replace(/^[\s,:]+/, '');
    prac5CatalogoListo.then(() => dice(fallo(motivo)));
  };

  // The copy control.
  let caso = null;
  Module.prac5Caso = (linea) => { caso = linea; };
  const boton = document.createElement('button');
  boton.id = 'copiar';
  boton.type = 'button';
  boton.textContent = 'Copiar enlace';
  // Before the status lines, which the bar holds in a box of their own.
  barra.insertBefore(boton, estado.closest('#barra > *'));
  boton.addEventListener('click', async () => {
    if (!caso) {
      dice(tr('Aún no hay ningún caso en el formulario.'));
      return;
    }
    const idioma = consulta.get('lang');
    const enlace = location.origin + location.pathname + '?' + consultaDe(caso) + (idioma ? '&lang=' + idioma : '');
    document.body.dataset.enlace = enlace;
    try {
      await navigator.clipboard.writeText(enlace);
      dice(tr('Enlace al caso copiado: %s', enlace));
    } catch {
      dice(tr('Enlace al caso: %s', enlace));
    }
    document.getElementById('canvas').focus({ preventScroll: true });
  });
})();
