// Cases in a link: ?recorte=X1,Y1,X2,Y2,X1,Y1,X2,Y2 (the window's corners, then the
// segment's ends; &algoritmo=liang-barsky or ambos, the algorithm, which programa.js
// gives the program), ?vision=X1,Y1,X2,Y2,DRAWING,sin|con, ?poligono=X1,Y1,X2,Y2,DRAWING
// (the polygon clipping, whose button a sheet's line puts on the menu), or ?hoja=ADDRESS of a sheet
// on this same site. The case becomes an exercise sheet the program is given with
// --caso: the program reads it as it reads any sheet, and a bad one is said in the
// page's bar while the program starts without it. "Copiar enlace" copies a link to
// the case on the form, which the program tells the page of (prac5Caso), in the
// page's mode (&pasos, &practica, &poligonos) and language (&lang=).
//
// A sheet's drawings are fetched from beside it (a link's, from beside the page),
// from this same site only; one that is not there is the page's own drawing of that
// name (dibujos/casa.txt). In the program's folder a sheet goes under /hoja/ as the
// site's path names it, its drawings beside it, so that the program finds each one
// where the sheet names it and nothing of the program's own is written over.
//
// The first part only computes, and node's tests load it (module.exports); its
// texts come back as [text, values...] from `tr`, for the page to translate when
// its catalogue is in.
'use strict';
const prac5Enlace = (() => {
  const HOJAS = '/hoja';

  // A number as the form and the sheets write it, which a 32-bit float holds.
  function esNumero(t) {
    if (!/^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$/.test(t)) return false;
    return Number.isFinite(Math.fround(Number(t.replace(',', '.'))));
  }
  const valor = (t) => Math.fround(Number(t.replace(',', '.')));

  // The line of a sheet for ?recorte=, ?vision= or ?poligono=, or null.
  function lineaDe(tipo, texto) {
    const p = texto.split(',');
    if (tipo === 'recorte' && p.length === 8)
      return `recorte ventana ${p.slice(0, 4).join(' ')} segmento ${p.slice(4).join(' ')}`;
    if (tipo === 'vision' && p.length === 6)
      return `vision ventana ${p.slice(0, 4).join(' ')} dibujo ${p[4]} ${p[5]}`;
    if (tipo === 'poligono' && p.length === 5) return `poligono ventana ${p.slice(0, 4).join(' ')} dibujo ${p[4]}`;
    return null;
  }

  // An absolute path with its "." and ".." taken out, or null when it climbs above
  // its root. Empty names between slashes count for nothing, as in a path.
  function normaliza(ruta) {
    const fuera = [];
    for (const s of ruta.split('/')) {
      if (s === '' || s === '.') continue;
      if (s !== '..') fuera.push(s);
      else if (!fuera.pop()) return null;
    }
    return '/' + fuera.join('/');
  }
  const carpetaDe = (ruta) => ruta.slice(0, ruta.lastIndexOf('/') + 1);
  // As the program takes a sheet's drawing name: absolute from its first character.
  const esAbsoluta = (n) => n[0] === '/' || n[0] === '\\' || n[1] === ':';

  // The path from the folder `desde` (ending in /) to `ruta`, both absolute.
  function relativa(desde, ruta) {
    const a = desde.split('/').slice(1, -1), b = ruta.split('/').slice(1);
    let i = 0;
    while (i < a.length && i < b.length - 1 && a[i] === b[i]) ++i;
    return [...a.slice(i).map(() => '..'), ...b.slice(i)].join('/');
  }

  // Where the program's folder keeps a file of the site: the site's path decoded.
  const enCarpeta = (url) => HOJAS + decodeURIComponent(url.pathname);
  const delSitio = (ruta, origen) => origen + ruta.slice(HOJAS.length).split('/').map(encodeURIComponent).join('/');

  // The exercises whose lines name a drawing, the word after "dibujo".
  const conDibujo = (w) => ['vision', 'visión', 'poligono', 'polígono'].includes(w);

  // The drawings of a sheet's "vision" and "poligono" lines, as the sheet writes them.
  function dibujosDe(texto) {
    const nombres = [];
    for (const l of texto.replace(/^\uFEFF/, '').split('\n')) {
      const w = [];
      for (const p of l.replace(/\r$/, '').split(/[ \t]+/)) {
        if (p.startsWith('#')) break;
        if (p) w.push(p);
      }
      if (conDibujo(w[0]) && w[6] === 'dibujo' && w[7] && !nombres.includes(w[7]))
        nombres.push(w[7]);
    }
    return nombres;
  }

  // What the page fetches for a sheet kept at `hoja` (its path in the program's
  // folder) from the address `base`: each drawing's path there, its address, and
  // the page's own drawing of that name (null when it names none); or the fault.
  function planDeDibujos(texto, hoja, base, origen, tr) {
    const plan = [];
    for (const nombre of dibujosDe(texto)) {
      let url = null;
      try { url = new URL(nombre, base); } catch { /* refused below */ }
      if (!url || url.origin !== origen) return { falta: tr('el dibujo «%s» no es de este mismo sitio', nombre) };
      const ruta = esAbsoluta(nombre) ? null : normaliza(carpetaDe(hoja) + nombre);
      if (!ruta || !ruta.startsWith(HOJAS + '/'))
        return { falta: tr('el dibujo «%s» se nombra desde la carpeta de la hoja, dentro del sitio', nombre) };
      if (!plan.some((d) => d.ruta === ruta)) plan.push({ ruta, url: delSitio(ruta, origen), propio: normaliza('/' + nombre) });
    }
    return { plan };
  }

  // Why the program's line of a case would not make a link the page takes, or null.
  function faltaDe(linea, dibujo, tr) {
    const w = linea.trim().split(/\s+/);
    const numeros = [...w.slice(2, 6), ...(w[0] === 'recorte' ? w.slice(7, 11) : [])];
    const malo = numeros.find((n) => !esNumero(n));
    if (malo !== undefined) return tr('el número «%s» no se puede escribir en un enlace', malo);
    if (valor(w[2]) === valor(w[4]) || valor(w[3]) === valor(w[5]))
      return tr('la ventana tiene dos esquinas que no son opuestas');
    if (conDibujo(w[0]) && !dibujo) return tr('el dibujo «%s» no es de la página ni de una hoja', w[7]);
    return null;
  }

  // The link's query for a sheet line the program gives, the drawing by its name
  // from the page's folder.
  function consultaDe(linea, dibujo) {
    const w = linea.trim().split(/\s+/);
    // In a link the comma separates the values: a decimal comma goes as a point.
    const n = (v) => v.map((t) => t.replace(',', '.'));
    // The algorithm the line names, after the segment's ends.
    const algoritmo = w[11] === 'algoritmo' && w[12] ? '&algoritmo=' + encodeURIComponent(w[12]) : '';
    if (w[0] === 'recorte') return 'recorte=' + n([...w.slice(2, 6), ...w.slice(7, 11)]).join(',') + algoritmo;
    if (w[0] === 'poligono') return 'poligono=' + [...n(w.slice(2, 6)), encodeURIComponent(dibujo)].join(',');
    return 'vision=' + [...n(w.slice(2, 6)), encodeURIComponent(dibujo), w[8]].join(',');
  }

  // The name a link gives the drawing the program read from `ruta`: one fetched for
  // a sheet or a link (`traidos`: path in the program's folder to that name), or
  // one of the page's own; null for a file of this computer's (opened here) or a
  // name no link can carry (a comma or a blank in it).
  function dibujoDelEnlace(ruta, traidos) {
    const r = normaliza(ruta[0] === '/' ? ruta : '/' + ruta);
    const n = r && (traidos.get(r) ?? (r.startsWith('/dibujos/') ? r.slice(1) : null));
    return n && !/[,\s]/.test(n) && !n.startsWith('#') ? n : null;
  }

  // The link to the case of the program's line, from the page at `pagina` (a URL)
  // in its mode and language; or why there is none.
  function enlaceDe(linea, pagina, traidos, tr) {
    const w = linea.trim().split(/\s+/);
    const dibujo = conDibujo(w[0]) ? dibujoDelEnlace(w[7] ?? '', traidos) : null;
    const falta = faltaDe(linea, dibujo, tr);
    if (falta) return { falta };
    const q = pagina.searchParams;
    const modo = ['pasos', 'practica', 'poligonos'].filter((m) => q.has(m)).map((m) => '&' + m).join('');
    const idioma = q.get('lang') ? '&lang=' + encodeURIComponent(q.get('lang')) : '';
    return { enlace: pagina.origin + pagina.pathname + '?' + consultaDe(linea, dibujo) + modo + idioma };
  }

  return { HOJAS, esNumero, lineaDe, normaliza, relativa, enCarpeta, dibujosDe, planDeDibujos, enlaceDe };
})();

if (typeof module === 'object' && module.exports) {
  module.exports = prac5Enlace;
} else {
  (() => {
    const E = prac5Enlace;
    const consulta = new URLSearchParams(location.search);
    const barra = document.getElementById('barra');
    const estado = document.getElementById('estado');
    const dice = (t) => { estado.textContent = t; document.body.dataset.aviso = t; };
    const hoja = consulta.get('hoja');
    const tipo = ['recorte', 'vision', 'poligono'].find((t) => consulta.has(t));
    // The link's parameter a fault is in, and the fault said with it.
    const parametro = hoja !== null ? '?hoja=' : `?${tipo}=`;
    const fallo = (motivo) => tr('El enlace no vale: %s, %s', parametro, motivo);
    // Said as soon as the page's texts are in its language.
    const diceFallo = (...t) => prac5CatalogoListo.then(() => dice(fallo(tr(...t))));
    const aplaza = (...t) => t;  // a text for diceFallo
    const paginaUrl = new URL(location.href);
    const carpetaPagina = paginaUrl.pathname.slice(0, paginaUrl.pathname.lastIndexOf('/') + 1);

    // The drawings fetched for the case: path in the program's folder to the name
    // a link gives it.
    const traidos = new Map();
    // The program's messages name the sheet by its path there: the bar, by its own.
    let hojaEnCarpeta = null, hojaDicha = null;

    async function traeDibujo({ ruta, url, propio }) {
      const FS = Module.FS;
      FS.mkdirTree(ruta.slice(0, ruta.lastIndexOf('/')));
      const r = await fetch(url).catch(() => null);
      if (r && r.ok) {
        FS.writeFile(ruta, new Uint8Array(await r.arrayBuffer()));
        traidos.set(ruta, E.relativa(carpetaPagina, decodeURIComponent(new URL(url).pathname)));
      } else if (propio) {
        // Not beside the sheet: the page's own drawing of that name, if there is one
        // (the program says so when there is none).
        FS.symlink(propio, ruta);
        traidos.set(ruta, propio.slice(1));
      }
    }

    // The sheet's text (bytes) kept at `ruta`, its drawings fetched from beside
    // `base`; then the program is given it.
    async function daHoja(bytes, ruta, base, dicha) {
      const texto = new TextDecoder().decode(bytes);
      const { plan, falta } = E.planDeDibujos(texto, ruta, base, location.origin, aplaza);
      if (falta) return diceFallo(...falta);
      for (const d of plan) await traeDibujo(d);
      Module.FS.mkdirTree(ruta.slice(0, ruta.lastIndexOf('/')));
      Module.FS.writeFile(ruta, bytes);
      [hojaEnCarpeta, hojaDicha] = [ruta, dicha];
      Module.arguments.push('--caso', ruta);
      return null;
    }

    // The program waits for the sheet: it runs only once every dependency is in.
    function antesDeEmpezar(trabajo, siFalla) {
      Module.preRun.push(() => {
        Module.addRunDependency('prac5-hoja');
        trabajo().catch(siFalla).finally(() => Module.removeRunDependency('prac5-hoja'));
      });
    }

    if (hoja !== null) {
      let url = null;
      try { url = new URL(hoja, location.href); } catch { /* refused below */ }
      if (!url || url.origin !== location.origin) {
        diceFallo('debe ser una dirección de este mismo sitio');
      } else {
        antesDeEmpezar(async () => {
          const r = await fetch(url);
          if (!r.ok) throw new Error(String(r.status));
          await daHoja(new Uint8Array(await r.arrayBuffer()), E.enCarpeta(url), url, hoja);
        }, () => diceFallo('no se puede leer la hoja «%s»', hoja));
      }
    } else if (tipo) {
      const linea = E.lineaDe(tipo, consulta.get(tipo));
      if (linea) {
        const ruta = E.HOJAS + decodeURIComponent(carpetaPagina) + 'enlace';
        antesDeEmpezar(() => daHoja(new TextEncoder().encode(linea + '\n'), ruta, paginaUrl, 'enlace'),
          () => diceFallo('no se puede leer la hoja «%s»', 'enlace'));
      } else if (tipo === 'recorte') {
        diceFallo('lleva ocho números, separados por comas');
      } else if (tipo === 'poligono') {
        diceFallo('lleva cuatro números y un dibujo, separados por comas');
      } else {
        diceFallo('lleva cuatro números, un dibujo y sin o con, separados por comas');
      }
    }

    // What the program says of the case (a bad number, a drawing that does not load,
    // a sheet too large) goes in the bar, in the program's words (the page's
    // language), after the parameter, without the name of the file the page gave the
    // program, which the user never wrote.
    const printErr = Module.printErr;
    Module.printErr = (t) => {
      const nombre = `«${hojaEnCarpeta}»`;
      const i = hojaEnCarpeta ? t.indexOf(nombre) : -1;
      if (i < 0) {
        printErr(t);
        return;
      }
      console.warn(t);
      const motivo = t.slice(i + nombre.length).replace(/^[\s,:]+/, '');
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
      const { enlace, falta } = caso ? E.enlaceDe(caso, paginaUrl, traidos, aplaza) : {};
      if (!caso) {
        dice(tr('Aún no hay ningún caso en el formulario.'));
      } else if (falta) {
        delete document.body.dataset.enlace;
        dice(tr('El formulario no tiene un caso que un enlace lleve: %s', tr(...falta)));
      } else {
        document.body.dataset.enlace = enlace;
        try {
          await navigator.clipboard.writeText(enlace);
          dice(tr('Enlace al caso copiado: %s', enlace));
        } catch {
          dice(tr('Enlace al caso: %s', enlace));
        }
      }
      document.getElementById('canvas').focus({ preventScroll: true });
    });
  })();
}
