// The tests' own reading of a CSV text (RFC 4180): records of cells, quotes
// undone, line ends inside quotes kept; a byte order mark is the caller's.
#pragma once
#include <string>
#include <vector>

namespace csv {

inline std::vector<std::vector<std::string>> registros(const std::string& texto) {
    std::vector<std::vector<std::string>> r;
    std::vector<std::string> fila(1);
    bool entre = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char ch = texto[i];
        if (entre && ch == '"' && i + 1 < texto.size() && texto[i + 1] == '"') fila.back() += '"', ++i;
        else if (ch == '"') entre = !entre;
        else if (ch == ',' && !entre) fila.emplace_back();
        else if (ch == '\n' && !entre) r.push_back(fila), fila.assign(1, "");
        else fila.back() += ch;
    }
    if (fila.size() > 1 || !fila[0].empty()) r.push_back(fila);
    return r;
}

}  // namespace csv
