// The picture on the screen, read back, is the canvas pixel for pixel at every
// device ratio a phone, tablet or desktop has: no column or row lost or doubled.
import { test } from 'node:test';
import { esperaCalmaPagina, imagenDelLienzo, imagenEnPantalla, paginaDeLasPruebas } from './arnes.mjs';
import { mismosPixeles } from './comparacion.mjs';

const pruebas = paginaDeLasPruebas();
const EXACTO = { 'prac5.ajuste': 'exacto' };
const telefono = (ancho, alto, ratio) => ({ ancho, alto, ratio, movil: true, pantallaAncho: ancho, pantallaAlto: alto });
const EQUIPOS = [
  ['un escritorio a 1', { ancho: 1000, alto: 700, ratio: 1 }],
  ['un escritorio a 1,5', { ancho: 1000, alto: 700, ratio: 1.5 }],
  ['un escritorio a 2', { ancho: 1000, alto: 700, ratio: 2 }],
  ['un teléfono 412 x 915 a 2,625', telefono(412, 915, 2.625)],
  ['el mismo apaisado', telefono(915, 412, 2.625)],
  ['un teléfono 360 x 640 a 3', telefono(360, 640, 3)],
  ['un teléfono 390 x 844 a 3', telefono(390, 844, 3)],
  ['un teléfono 360 x 780 a 3,5', telefono(360, 780, 3.5)],
  ['una tableta 768 x 1024 a 2', telefono(768, 1024, 2)],
];

for (const [nombre, m] of EQUIPOS) {
  test(`en «Exacto», ${nombre}: la pantalla es el lienzo`, async () => {
    const web = await pruebas.abre({ ...m, guardado: EXACTO });
    try {
      await esperaCalmaPagina(web.pagina);
      const enPantalla = await imagenEnPantalla(web.pagina);
      if (!enPantalla) throw new Error(`${nombre}: un bloque de la pantalla no es de un color`);
      mismosPixeles(enPantalla, await imagenDelLienzo(web.pagina), nombre);
    } finally {
      await web.cierra();
    }
  });
}
