// The user's languages as the environment gives them, read as gettext reads them.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sistema.h"

namespace {

// "en_GB.UTF-8@euro" is "en".
std::string codigoIdioma(const std::string& l) { return l.substr(0, l.find_first_of("_.@-")); }

bool esC(const std::string& l) { return l == "C" || l == "POSIX" || l.compare(0, 2, "C.") == 0; }

}  // namespace

// LANGUAGE counts only when the locale is not "C".
bool PLAT_idiomasDelEntorno(std::string& idiomas) {
    idiomas.clear();
    std::string local;
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* s = std::getenv(v);
        if (s && *s) {
            local = s;
            break;
        }
    }
    const char* lista = std::getenv("LANGUAGE");
    if (local.empty() && !(lista && *lista)) return false;
    if (esC(local)) return true;
    if (!lista || !*lista) {
        idiomas = codigoIdioma(local);
        return true;
    }
    const std::string l = lista;
    std::size_t i = 0;
    while (i <= l.size()) {
        const std::size_t j = std::min(l.find(':', i), l.size());
        const std::string c = codigoIdioma(l.substr(i, j - i));
        if (!c.empty()) idiomas += (idiomas.empty() ? "" : ":") + c;
        i = j + 1;
    }
    return true;
}
