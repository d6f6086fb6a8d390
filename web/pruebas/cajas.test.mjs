// The box the user works in, large on a phone: with the form, a message box, the
// step panel or a practice question open, a picture pixel in it is at least 0.75
// CSS px on the screen without any gesture, and the whole picture shows again when
// it closes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clic, ejecutaConDedos, escribe, esperaCalmaPagina, paginaDeLasPruebas, PLAZO_MS } from './arnes.mjs';
import * as F from './flujos.mjs';

const pruebas = paginaDeLasPruebas();
const telefono = (ancho, alto, ratio) => ({ ancho, alto, ratio, movil: true, pantallaAncho: ancho, pantallaAlto: alto });
const TELEFONOS = [['360 x 640 a 3', telefono(360, 640, 3)], ['412 x 915 a 2,625', telefono(412, 915, 2.625)]];

// The picture's CSS px per pixel, the open box (picture pixels) and where it is on the screen.
const vista = (pagina) => pagina.evaluate(() => {
  const c = document.getElementById('canvas'), r = c.getBoundingClientRect(), k = r.width / c.width;
  const b = document.body.dataset.caja ? document.body.dataset.caja.split(',').map(Number) : null;
  const e = document.getElementById('escena').getBoundingClientRect();
  return { css: k, caja: b, entera: r.x >= e.x - 0.01 && r.right <= e.right + 0.01 && r.y >= e.y - 0.01 && r.bottom <= e.bottom + 0.01,
    enPantalla: b && r.x + b[0] * k >= e.x - 0.01 && r.x + (b[2] + 1) * k <= e.right + 0.01 && r.y + b[1] * k >= e.y - 0.01,
    scroll: document.scrollingElement.scrollTop };
});

function grande(v, que) {
  assert.ok(v.caja, `${que}: no hay caja abierta`);
  assert.ok(v.css >= 0.75, `${que}: ${v.css} px CSS por píxel`);
  assert.ok(v.enPantalla, `${que}: la caja no empieza en la pantalla: ${JSON.stringify(v)}`);
}
function entera(v, que) {
  assert.ok(!v.caja && v.entera, `${que}: no se ve la imagen entera: ${JSON.stringify(v)}`);
}

for (const [nombre, m] of TELEFONOS) {
  test(`en un teléfono ${nombre} el formulario y un aviso se ven grandes, y al cerrarse la imagen entera`, async () => {
    const web = await pruebas.abre(m);
    try {
      await ejecutaConDedos(web.pagina, web.cdp, F.principal);
      entera(await vista(web.pagina), 'la pantalla principal');
      await ejecutaConDedos(web.pagina, web.cdp, [clic(F.PARTE1_X, F.MENU_Y)]);
      grande(await vista(web.pagina), 'el formulario');
      // Corners that are not opposite: a message box over the form.
      await ejecutaConDedos(web.pagina, web.cdp, [...F.valor(0, 0, '100'), ...F.valor(1, 0, '100')]);
      const aviso = await vista(web.pagina);
      grande(aviso, 'el aviso');
      const [x1, , x2, y2] = aviso.caja;
      await ejecutaConDedos(web.pagina, web.cdp, [clic((x1 + x2) >> 1, y2 - 22)]);
      grande(await vista(web.pagina), 'el formulario tras el aviso');
      await ejecutaConDedos(web.pagina, web.cdp, [escribe('400\n'), ...F.valor(0, 1, '80,5'), ...F.valor(1, 1, '300'),
        ...F.valor(2, 0, '20'), ...F.valor(2, 1, '20'), ...F.valor(3, 0, '500'), ...F.valor(3, 1, '350.25'), clic(...F.ACEPTAR)]);
      entera(await vista(web.pagina), 'el resultado');
      assert.equal((await vista(web.pagina)).scroll, 0);
    } finally {
      await web.cierra();
    }
  });

  test(`en un teléfono ${nombre} el panel de los pasos se ve grande en cada paso, y al acabar la imagen entera`, async () => {
    const web = await pruebas.abre({ ...m, consulta: '?pasos' });
    try {
      await ejecutaConDedos(web.pagina, web.cdp, F.recorte.slice(0, -1));
      for (let paso = 0; (await vista(web.pagina)).caja; ++paso) {
        assert.ok(paso < 40, 'los pasos no acaban');
        grande(await vista(web.pagina), `el paso ${paso + 1}`);
        // A tap on the panel, in the view: the next step.
        const [x1, y1, x2, y2] = (await vista(web.pagina)).caja;
        await ejecutaConDedos(web.pagina, web.cdp, [clic((x1 + x2) >> 1, (y1 + y2) >> 1)]);
      }
      entera(await vista(web.pagina), 'tras los pasos');
    } finally {
      await web.cierra();
    }
  });

  test(`en un teléfono ${nombre} una pregunta de la práctica se ve grande`, async () => {
    // The student named by the link: the practice's questions come at once.
    const web = await pruebas.abre({ ...m, consulta: '?practica&alumno=Ana' });
    try {
      await ejecutaConDedos(web.pagina, web.cdp, F.recorte.slice(0, -1));
      await web.pagina.waitForFunction(() => document.body.dataset.caja, { timeout: PLAZO_MS });
      await esperaCalmaPagina(web.pagina);
      grande(await vista(web.pagina), 'la primera pregunta');
    } finally {
      await web.cierra();
    }
  });
}
