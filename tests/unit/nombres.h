// Readable names and printouts for the parameterised cases.
#pragma once
#include <cctype>
#include <ostream>
#include <string>

namespace prueba {

// A case's description as a test name: gtest takes letters, digits and '_' only.
inline std::string nombreCaso(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

// A number inside a test name: "menos3" for -3.
inline std::string nombreNumero(long long n) {
    return n < 0 ? "menos" + std::to_string(-n) : std::to_string(n);
}

// A byte string for a failure message: quoted, bytes outside printable ASCII as
// \xNN, a long run of one byte as its count.
inline void imprimeBytes(const std::string& s, std::ostream* os) {
    if (s.size() > 12 && s.find_first_not_of(s[0]) == std::string::npos) {
        *os << s.size() << " x '" << s[0] << "'";
        return;
    }
    static const char* HEX = "0123456789abcdef";
    *os << '"';
    for (unsigned char c : s) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            *os << static_cast<char>(c);
        } else {
            *os << "\\x" << HEX[c >> 4] << HEX[c & 15];
        }
    }
    *os << '"';
}

}  // namespace prueba
