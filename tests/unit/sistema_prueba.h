// What the tests ask of the system beyond what the program needs, the same on Linux
// and on Windows; where Windows lacks a thing, its function says so (false or null)
// and the tests that need it are left out of the Windows run by name.
#pragma once
#include <string>

namespace prueba {

// A new empty folder of the caller's own under the system's temporary folder.
std::string carpetaNueva(const std::string& prefijo);
// A FIFO at the path; false where the system has none.
bool creaFifo(const std::string& ruta);
// Opens the FIFO's writing end without waiting and closes it, so a reader blocked
// on it goes on.
void sueltaFifo(const std::string& ruta);
// Limits the size of the files this process writes (a write beyond it fails with
// EFBIG), and puts the limit back; false where the system has no such limit.
bool limitaArchivos(long bytes);
void quitaLimiteArchivos();
// Takes away the right to read the file; false when this process may read it all
// the same (root on Linux; on Windows, where a file's permissions are not those).
bool quitaLectura(const std::string& ruta);
// A file that takes no byte (a full disk), or null where there is none.
const char* archivoLleno();
// A device that is no regular file.
const char* dispositivoNulo();
// Sets an environment variable (null: removes it).
void fijaEntorno(const char* nombre, const char* valor);

}  // namespace prueba
