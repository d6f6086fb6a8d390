#include <allegro.h>

#include "principal.h"

int main() { return ejecutaPrograma(); }
END_OF_MAIN()
