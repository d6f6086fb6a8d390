// The platform is read like every other folder.
extern int plataforma;             // mutable
inline constexpr long MARCA = 1;   // fine
extern const char* const NOMBRE;   // fine
