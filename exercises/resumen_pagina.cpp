// The class summary in the web page. A page has no command line and no folder of
// a class's results files to read, so the summary is the desktop program's
// (prac5 --resumen); the page's program, linked with this file in place of
// resumen.cpp (the build chooses), says so if it is ever asked, and the page
// fetches 6 KB less.
#include <cstdio>

#include "exercises/resumen.h"
#include "gui/traduce.h"

int ejecutaResumen(const std::vector<std::string>&, const char*) {
    std::fputs(GUI_traduceUtf8("prac5: el resumen de una clase lo hace el programa de escritorio (prac5 --resumen).\n"),
               stderr);
    return 2;
}
