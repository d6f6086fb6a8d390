// What the check of shared mutable objects must find (the lines marked mutable)
// and leave (the others).
#pragma once
extern int contador;               // mutable
extern const char* nombre;         // mutable pointer
extern const char* const fijo;     // fine
extern int const cuenta;           // fine
extern void (*gancho)(int);        // mutable
extern void (* const ganchoFijo)(int);  // fine
extern int funcion(int a);         // function
extern "C" int otra(void);         // function
extern "C" int ccuenta;            // mutable
extern "C" {
int f();
}
extern template class std::vector<int>;
inline int compartido = 0;         // mutable
inline constexpr int K = 3;        // fine
inline const int K2{4};            // fine
inline int g(int x) { return (*&x); }
extern std::string tabla[4];       // mutable
extern const std::string nombres[3]; // fine
extern int& ref;                   // mutable
extern const int& cref;            // fine
/* extern int comentado; */
extern Estado
    estado;                        // mutable, line 24
inline constexpr const char* archivo = "a.csv";  // fine: constexpr makes the pointer const
