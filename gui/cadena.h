// The text value: a record of up to 99 characters with its cursor and length,
// passed and returned by value; every call returns a new value and changes
// none it is given.
#pragma once
#include <cstdint>

struct Cadena {
    char texto[100];
    std::uint8_t cursor;
    std::uint8_t longitud;
};

Cadena GUI_cadenaVacia();
Cadena GUI_cadena(const char* texto);
Cadena GUI_copiaCadena(Cadena c);
std::int16_t GUI_cadenasIguales(Cadena a, Cadena b);
Cadena GUI_anadeCaracter(Cadena c, char caracter);
Cadena GUI_borraCaracter(Cadena c);
Cadena GUI_enteroACadena(std::int32_t n);
