// What the page computes for cases in a link, under node alone: which numbers a
// link carries, where a sheet's drawings are fetched from and kept, and the link
// «Copiar enlace» gives for the program's line in each mode and language.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

// The page's script as the page reads it (not a module of node's): what it computes
// comes out through `module`.
const E = (() => {
  const modulo = { exports: {} };
  new Function('module', fs.readFileSync(new URL('../enlace.js', import.meta.url), 'utf8'))(modulo);
  return modulo.exports;
})();
// The texts as the page would translate them, their values put in.
const tr = (t, ...v) => v.reduce((r, x) => r.replace('%s', x), t);
const ORIGEN = 'http://sitio.example';

test('un número se lleva en un enlace si la hoja lo lee y cabe en un float', () => {
  for (const [t, vale] of [
    ['12.5', true], ['12,5', true], ['-0', true], ['1e3', true], ['.5', true], ['5.', true], ['+3', true],
    ['3.4028234e38', true], ['3.5e38', false], ['1e999', false], ['inf', false], ['nan', false],
    ['0x10', false], ['', false], ['1,2,3', false], ['abc', false], ['1e', false], [' 1', false],
  ]) assert.equal(E.esNumero(t), vale, t);
});

test('una ruta sin «.» ni «..», nunca por encima de su raíz; el camino de una carpeta a otra', () => {
  for (const [r, n] of [['/a/./b//c', '/a/b/c'], ['/a/b/../c', '/a/c'], ['/a/..', '/'], ['/..', null], ['/a/../../b', null]])
    assert.equal(E.normaliza(r), n, r);
  for (const [desde, ruta, rel] of [
    ['/prac5/', '/prac5/curso/mi.txt', 'curso/mi.txt'], ['/prac5/', '/curso/mi.txt', '../curso/mi.txt'],
    ['/', '/mi.txt', 'mi.txt'], ['/a/b/', '/a/c/d.txt', '../c/d.txt'], ['/a/', '/a', '../a'],
  ]) assert.equal(E.relativa(desde, ruta), rel, `${desde} → ${ruta}`);
});

// A sheet at /prac5/curso/tema3.txt: its drawings beside it, kept under /hoja/ as the
// site's path names them, each with the page's own drawing of that name behind it.
const HOJA = '/hoja/prac5/curso/tema3.txt';
const BASE = new URL(`${ORIGEN}/prac5/curso/tema3.txt`);
const plan = (texto) => E.planDeDibujos(texto, HOJA, BASE, ORIGEN, tr);

test('los dibujos de una hoja se traen de junto a ella, una vez cada uno', () => {
  const texto = '\uFEFF# una hoja\r\n' +
    'recorte ventana 1 2 3 4 segmento 1 2 3 4\r\n' +
    'vision ventana 1 2 3 4 dibujo mi.txt con  # el de la profesora\r\n' +
    'visión\tventana 1 2 3 4 dibujo dibujos/casa.txt sin\n' +
    'vision ventana 1 2 3 4 dibujo ../comun/año.txt sin\n' +
    'vision ventana 1 2 3 4 dibujo ./mi.txt sin\n' +
    'poligono ventana 1 2 3 4 dibujo u.txt\n' +
    'polígono ventana 1 2 3 4 dibujo mi.txt\n' +
    '# vision ventana 1 2 3 4 dibujo comentado.txt sin\n';
  assert.deepEqual(plan(texto), { plan: [
    { ruta: '/hoja/prac5/curso/mi.txt', url: `${ORIGEN}/prac5/curso/mi.txt`, propio: '/mi.txt' },
    { ruta: '/hoja/prac5/curso/dibujos/casa.txt', url: `${ORIGEN}/prac5/curso/dibujos/casa.txt`, propio: '/dibujos/casa.txt' },
    { ruta: '/hoja/prac5/comun/año.txt', url: `${ORIGEN}/prac5/comun/a%C3%B1o.txt`, propio: null },
    { ruta: '/hoja/prac5/curso/u.txt', url: `${ORIGEN}/prac5/curso/u.txt`, propio: '/u.txt' },
  ] });
});

test('un dibujo de otro sitio, o nombrado fuera de la carpeta de la hoja, rechaza la hoja', () => {
  for (const [nombre, dicho] of [
    ['http://otro.example/x.txt', 'el dibujo «http://otro.example/x.txt» no es de este mismo sitio'],
    ['//otro.example/x.txt', 'el dibujo «//otro.example/x.txt» no es de este mismo sitio'],
    ['C:\\x.txt', 'el dibujo «C:\\x.txt» no es de este mismo sitio'],
    ['/prac5/x.txt', 'el dibujo «/prac5/x.txt» se nombra desde la carpeta de la hoja, dentro del sitio'],
    ['../../../x.txt', 'el dibujo «../../../x.txt» se nombra desde la carpeta de la hoja, dentro del sitio'],
  ]) {
    const texto = `vision ventana 1 2 3 4 dibujo bien.txt sin\nvision ventana 1 2 3 4 dibujo ${nombre} con\n`;
    assert.deepEqual(plan(texto), { falta: dicho }, nombre);
  }
});

// The page at /prac5/, in a mode and a language; the drawings fetched for a sheet.
const traidos = new Map([['/hoja/prac5/curso/mi.txt', 'curso/mi.txt'], ['/hoja/prac5/curso/dibujos/casa.txt', 'dibujos/casa.txt'],
  ['/hoja/otra/x.txt', '../otra/x.txt']]);
const enlace = (linea, consulta = '') => E.enlaceDe(linea, new URL(`${ORIGEN}/prac5/index.html${consulta}`), traidos, tr);
const RECORTE = 'recorte ventana 100 80.5 400 300 segmento 20 20 500 350.25';

test('«Copiar enlace» guarda el modo y el idioma de la página', () => {
  for (const [consulta, cola] of [
    ['', ''], ['?pasos', '&pasos'], ['?practica', '&practica'], ['?lang=en', '&lang=en'],
    ['?recorte=1,2,3,4,5,6,7,8&practica&lang=es', '&practica&lang=es'], ['?hoja=t.txt&pasos&lang=en', '&pasos&lang=en'],
  ]) assert.deepEqual(enlace(RECORTE, consulta),
    { enlace: `${ORIGEN}/prac5/index.html?recorte=100,80.5,400,300,20,20,500,350.25${cola}` }, consulta);
});

test('el dibujo del enlace es el que el programa leyó, nombrado desde la página', () => {
  for (const [dibujo, nombre] of [
    ['/hoja/prac5/curso/mi.txt', 'curso%2Fmi.txt'], ['/hoja/prac5/curso/dibujos/casa.txt', 'dibujos%2Fcasa.txt'],
    ['/hoja/otra/x.txt', '..%2Fotra%2Fx.txt'], ['dibujos/casa.txt', 'dibujos%2Fcasa.txt'],
    ['/dibujos/estrella.txt', 'dibujos%2Festrella.txt'],
  ]) {
    assert.deepEqual(enlace(`vision ventana 1 2 3 4 dibujo ${dibujo} con`, '?pasos'),
      { enlace: `${ORIGEN}/prac5/index.html?vision=1,2,3,4,${nombre},con&pasos` }, dibujo);
    assert.deepEqual(enlace(`poligono ventana 1 2 3,5 4 dibujo ${dibujo}`, '?poligonos&pasos'),
      { enlace: `${ORIGEN}/prac5/index.html?poligono=1,2,3.5,4,${nombre}&pasos&poligonos` }, dibujo);
  }
});

test('un caso que la página no tomaría no da enlace', () => {
  for (const [linea, dicho] of [
    ['recorte ventana 0 0 0 0 segmento 0 0 0 0', 'la ventana tiene dos esquinas que no son opuestas'],
    ['recorte ventana 1 2 3 2 segmento 0 0 0 0', 'la ventana tiene dos esquinas que no son opuestas'],
    // The same float, written two ways.
    ['recorte ventana 100 1 100.000001 2 segmento 0 0 0 0', 'la ventana tiene dos esquinas que no son opuestas'],
    ['recorte ventana inf 1 2 3 segmento 0 0 0 0', 'el número «inf» no se puede escribir en un enlace'],
    ['recorte ventana 1 2 3 4 segmento 0 nan 0 0', 'el número «nan» no se puede escribir en un enlace'],
    ['vision ventana 1 2 3 4 dibujo mio.txt sin', 'el dibujo «mio.txt» no es de la página ni de una hoja'],
    ['vision ventana 1 2 3 4 dibujo ../dibujos/casa.txt sin', 'el dibujo «../dibujos/casa.txt» no es de la página ni de una hoja'],
    ['poligono ventana 1 2 3 4 dibujo mio.txt', 'el dibujo «mio.txt» no es de la página ni de una hoja'],
    ['poligono ventana 1 2 1 4 dibujo dibujos/casa.txt', 'la ventana tiene dos esquinas que no son opuestas'],
  ]) assert.deepEqual(enlace(linea), { falta: dicho }, linea);
});

test('el algoritmo que nombra la línea del programa va en el enlace', () => {
  for (const [algoritmo, cola] of [['liang-barsky', '&algoritmo=liang-barsky'], ['ambos', '&algoritmo=ambos']])
    assert.deepEqual(enlace(`${RECORTE} algoritmo ${algoritmo}`, '?pasos&lang=en'),
      { enlace: `${ORIGEN}/prac5/index.html?recorte=100,80.5,400,300,20,20,500,350.25${cola}&pasos&lang=en` }, algoritmo);
});

test('el enlace copiado da, leído, la misma línea de la hoja', () => {
  for (const [linea, leida = linea] of [[RECORTE], ['vision ventana 1 2 3 4 dibujo dibujos/casa.txt sin'],
    ['recorte ventana -1e3 2,5 3 4 segmento 0 0 -0 7', 'recorte ventana -1e3 2.5 3 4 segmento 0 0 -0 7'],
    ['poligono ventana 1 2 3 4 dibujo dibujos/poligono_concavo.txt']]) {
    const q = new URL(enlace(linea, '?practica').enlace).searchParams;
    const tipo = ['recorte', 'vision', 'poligono'].find((t) => q.has(t));
    assert.equal(E.lineaDe(tipo, q.get(tipo)), leida);
    assert.ok(q.has('practica'));
  }
});
