// The flows the browser tests play, in picture pixels of the 640 x 480 mode: the
// same clicks and keys for the page and for the desktop program.
import { clic, escribe } from './arnes.mjs';

export const CX = 320, CY = 240;
export const FILA = [-58, -36, 24, 46];     // the form's rows, from the centre
export const COLUMNA = [-54, 54];           // its X and Y buttons
export const MENU_Y = 458, PARTE1_X = 44, PARTE2_X = 120;
export const ACEPTAR = [CX, CY + 100];
export const SIN_DEFORMACION_Y = CY + 24, CON_DEFORMACION_Y = CY + 52;

export const valor = (fila, col, texto) => [clic(CX + COLUMNA[col], CY + FILA[fila] + 10), escribe(`${texto}\n`)];
export const titulo = [];
export const dialogo = [clic(CX, CY)];
export const principal = [...dialogo, clic(CX, 236)];
export const ventanaVision = [...valor(0, 0, '200'), ...valor(0, 1, '100'), ...valor(1, 0, '400'), ...valor(1, 1, '400')];
export const vision = (nombre, botonY) => [...principal, clic(PARTE2_X, MENU_Y), escribe(`${nombre}\n`), ...ventanaVision,
  clic(CX, botonY), clic(540, 60)];

// "1ª Parte" to its clipped result: decimals, one with a comma.
export const recorte = [...principal, clic(PARTE1_X, MENU_Y), ...valor(0, 0, '100'), ...valor(0, 1, '80,5'),
  ...valor(1, 0, '400'), ...valor(1, 1, '300'), ...valor(2, 0, '20'), ...valor(2, 1, '20'),
  ...valor(3, 0, '500'), ...valor(3, 1, '350.25'), clic(...ACEPTAR), clic(500, 400)];
