// What the page's scripts decide, without a browser: the phone's keyboard kept in
// step with the program's field, what is kept across visits, the program's
// arguments from the page's address, the offline worker's registration, the
// capture's keys and the box framed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { carga } from './guion.mjs';

const Teclado = carga('teclado.js'), Guarda = carga('guarda.js'), Programa = carga('programa.js');
const SinRed = carga('sinred.js'), Controles = carga('controles.js'), Vista = carga('vista.js'), Estado = carga('estado.js');

test('cada cambio del campo invisible llega al programa como retrocesos y caracteres', () => {
  for (const [antes, ahora, borra, escribe] of [
    ['', 'casa', 0, 'casa'],
    ['casa', 'casa.txt', 0, '.txt'],
    ['casa', 'cas', 1, ''],
    ['cada', 'casa', 2, 'sa'],          // a word corrected by the phone
    ['1,5', '', 3, ''],
    ['a😀', 'a😀b', 0, 'b'],            // a character beyond 16 bits is one
    ['a😀b', 'a', 2, ''],
  ]) assert.deepEqual(Teclado.cambio(antes, ahora), { borra, escribe }, `${antes} → ${ahora}`);
  for (const [key, vacio, codigo] of [['Enter', false, 40], ['Escape', true, 41], ['Backspace', true, 42],
    ['Backspace', false, 0], ['a', true, 0]]) assert.equal(Teclado.codigoDe(key, vacio), codigo, `${key} ${vacio}`);
});

test('lo guardado se lee aunque el navegador no guarde, y las capturas siguen su cuenta', () => {
  const datos = new Map();
  const guarda = Guarda.con(() => ({ getItem: (k) => datos.get(k) ?? null, setItem: (k, v) => datos.set(k, v) }));
  guarda.pon('prac5.ajuste', 'exacto');
  assert.equal(guarda.lee('prac5.ajuste', ''), 'exacto');
  assert.equal(guarda.lee('otra', 'd'), 'd');
  const privado = Guarda.con(() => { throw new Error('SecurityError'); });
  privado.pon('prac5.ajuste', 'exacto');
  assert.equal(privado.lee('prac5.ajuste', 'ajustar'), 'ajustar');
  for (const [texto, n] of [['0', 0], ['12', 12], ['', 0], ['x', 0], ['-3', 0], ['99999', 9999]])
    assert.equal(Guarda.capturasHechas(texto), n, texto);
  assert.equal(Guarda.nombreCaptura(7), 'capt0007.pcx');
  for (const [nombre, cuenta] of [['capt0007.png', '8'], ['capt0007.pcx', '8'], ['capt9999.pcx', '10000'],
    ['practica.csv', null], ['capt12.pcx', null]]) assert.equal(Guarda.cuentaTras(nombre), cuenta, nombre);
});

test('la dirección de la página da los argumentos del programa', () => {
  for (const [consulta, argumentos] of [
    ['', []],
    ['?pasos', ['--pasos']],
    ['?practica&alumno=Ana%20Pérez', ['--practica', '--alumno', 'Ana Pérez']],
    ['?alumno=&practica&pasos', ['--pasos', '--practica', '--alumno', '']],
    ['?lang=en&recorte=1,2,3,4,5,6,7,8', []],
    ['?recorte=1,2,3,4,5,6,7,8&algoritmo=liang-barsky&pasos', ['--pasos', '--algoritmo', 'liang-barsky']],
    ['?algoritmo=&alumno=Ana', ['--alumno', 'Ana', '--algoritmo', '']],
    ['?poligonos&pasos', ['--pasos', '--poligonos']],
  ]) assert.deepEqual(Programa.argumentos(consulta), ['--escala', '1', ...argumentos], consulta);
});

test('la lista de dibujos da los polígonos de muestra solo con su ejercicio', () => {
  const nombres = ['casa.txt', 'poligono_concavo.txt', 'zolt.txt', 'notas.md'];
  for (const [consulta, lista] of [
    ['', ['casa.txt', 'zolt.txt']],
    ['?pasos', ['casa.txt', 'zolt.txt']],
    ['?poligonos', ['casa.txt', 'poligono_concavo.txt', 'zolt.txt']],
    ['?poligono=1,2,3,4,dibujos%2Fpoligono_concavo.txt', ['casa.txt', 'poligono_concavo.txt', 'zolt.txt']],
  ]) assert.deepEqual(Programa.dibujosDeLaLista(nombres, consulta), lista, consulta);
});

test('el trabajador sin red se registra en su idioma cuando el navegador está libre, nunca desde un archivo', () => {
  const ventana = ({ protocolo = 'https:', trabajador = true, libre = true } = {}) => {
    const hecho = { registrado: [], esperas: [] };
    const v = {
      location: { protocol: protocolo },
      navigator: trabajador ? { serviceWorker: { register: (d) => { hecho.registrado.push(d); return Promise.resolve(); } } } : {},
      setTimeout: (f, ms) => hecho.esperas.push(['setTimeout', ms, f]),
    };
    if (libre) v.requestIdleCallback = (f, o) => hecho.esperas.push(['requestIdleCallback', o.timeout, f]);
    return [v, hecho];
  };
  for (const [opciones, idioma, espera, direccion] of [
    [{}, 'es', ['requestIdleCallback', 3000], 'sw.js'],
    [{}, 'en', ['requestIdleCallback', 3000], 'sw.js?idioma=en'],
    [{ libre: false }, 'es', ['setTimeout', 0], 'sw.js'],
    [{ protocolo: 'file:' }, 'es', null, null],
    [{ trabajador: false }, 'es', null, null],
  ]) {
    const [v, hecho] = ventana(opciones), que = `${JSON.stringify(opciones)} ${idioma}`;
    SinRed.registra(v, idioma);
    assert.deepEqual(hecho.registrado, [], `${que}: registrado antes de tiempo`);
    assert.deepEqual(hecho.esperas.map(([q, t]) => [q, t]), espera ? [espera] : [], que);
    for (const [, , f] of hecho.esperas) f();
    assert.deepEqual(hecho.registrado, direccion ? [direccion] : [], que);
  }
});

test('la captura se pide pulsando Control, Mayúsculas y T y soltándolas al revés', () => {
  assert.deepEqual(Controles.teclasCaptura().map(([tipo, code]) => `${tipo} ${code}`), ['keydown ControlLeft',
    'keydown ShiftLeft', 'keydown KeyT', 'keyup KeyT', 'keyup ShiftLeft', 'keyup ControlLeft']);
  for (const [nombre, enCarpeta] of [['casa.txt', 'casa.txt'], ['a/b\\c.txt', 'a_b_c.txt'], ['../x.txt', '.._x.txt']])
    assert.equal(Controles.nombreDeDibujo(nombre), enCarpeta, nombre);
});

test('se enmarca la caja de la capa más alta abierta', () => {
  const a = { x1: 0, y1: 0, x2: 9, y2: 9 }, b = { x1: 5, y1: 5, x2: 20, y2: 20 };
  for (const [cajas, arriba] of [[[], null], [[a], a], [[a, b], b], [[a, b, null], b], [[null, null], null], [[, b], b]])
    assert.equal(Vista.cajaArriba(cajas), arriba, JSON.stringify(cajas));
});

test('antes del catálogo un texto es él mismo, con sus %s en orden y un valor tal cual', () => {
  for (const [t, v, dicho] of [['Versión %s', ['1.0'], 'Versión 1.0'], ['%s y %s', ['$&', 'b'], '$& y b'],
    ['%s y %s', ['a'], 'a y %s'], ['sin huecos', ['x'], 'sin huecos']]) assert.equal(Estado.rellena(t, ...v), dicho, t);
  for (const [linea, dicho] of [['prac5: no se puede leer x', 'no se puede leer x'], ['  \n', null], ['otra', 'otra']])
    assert.equal(Estado.deLaSalida(linea), dicho, linea);
});
