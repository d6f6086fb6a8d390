// A sheet's bytes read as text. A sheet is UTF-8; what a refusal echoes of it goes
// to a terminal, where a control character would steer the terminal itself.
#pragma once

#include <string>

// A text of the sheet as the terminal may show it: control characters (C0, DEL,
// C1) and bytes that are no UTF-8 written as \x1b.
std::string visible(const std::string& s);
// The characters of a text, or -1 when it is no well-formed UTF-8.
long caracteresUtf8(const std::string& s);
// Whether a text looks like UTF-16, as some editors save "Unicode".
bool pareceUtf16(const std::string& texto);
