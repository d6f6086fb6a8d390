// The number grammar of the coordinate form, which a practice's answers and a
// sheet's numbers are read with as well.
#pragma once

// A typed text as a value: leading blanks, sign, digits, point (or comma) and
// decimals, exponent, the rest ignored; no number gives 0. Converted exactly to the
// nearest double, then rounded to a 32-bit float. No infinity, NaN or hexadecimal.
float valorDeTexto(const char* texto);
// Whether the whole text (no blanks around it) is one number of that form; if so,
// *valor is what the form would store for it.
bool numeroCompleto(const char* texto, float* valor);
