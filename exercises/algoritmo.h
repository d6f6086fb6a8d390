// The algorithm the segment exercise clips with (--algoritmo, a sheet's
// "algoritmo"): Cohen-Sutherland, Liang-Barsky, or both with their comparison at
// the end. sinElegir: a sheet line that names none, which takes the command line's.
#pragma once

enum class AlgoritmoRecorte { sinElegir, cohenSutherland, liangBarsky, ambos };

// Its fixed name, as the command line, the sheets and the links write it
// ("liang-barsky"); the algorithm of a name, false for none.
const char* nombreAlgoritmo(AlgoritmoRecorte a);
bool algoritmoDe(const char* nombre, AlgoritmoRecorte& a);
