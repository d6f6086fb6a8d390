/*
 * Reads the command line first, so help, version or a refusal exits before any graphics are
 * started.
 */
#include <allegro.h>

#include "platform/sistema.h"
#include "shell/opciones.h"
#include "shell/principal.h"

int main(int argc, char** argv) {
    PLAT_salidaALaConsola();
    Opciones opciones;
    const int codigo = leeOpciones(argc, argv, &opciones);
    if (codigo >= 0) return codigo;
    return ejecutaPrograma(opciones);
}
END_OF_MAIN()
