// The program's message catalogue. Spanish is the program's own language: every
// text is written in Spanish in the source and is its own key; a compiled gettext
// catalogue (.mo) gives the text in another language. Looking up a text the
// catalogue does not hold (or with no catalogue loaded) gives the text itself, so
// the Spanish program is exactly the one without a catalogue.
//
// The loaded catalogue is the run's one table, set at start-up (GUI_cargaCatalogo)
// and only read after that; it is the toolkit's only state outside the context
// (gui/contexto.h).
//
// Adding a text: write it as "Aceptar"_tr where it is used (or GUI_traduce of a
// "Aceptar"_437 kept in a table) and add its msgid / msgstr pair to po/en.po.
#pragma once
#include <cstddef>
#include <string>

#include "platform/cp437.h"

// Loads a compiled catalogue (UTF-8 texts), for every later lookup; false when the
// file cannot be read or is no catalogue (the program then stays in Spanish). An
// entry whose translation uses a character the font lacks is left out, and so is
// one whose conversions are not its original's (GUI_mismasConversiones): a
// translation is a printf format wherever its original is one.
bool GUI_cargaCatalogo(const char* archivo);
// Back to Spanish (no catalogue).
void GUI_descargaCatalogo();
// The text in the catalogue's language: a CP437 text for the screen, a UTF-8 text
// for the terminal and the window's title.
const char* GUI_traduce(const char* cp437);
const char* GUI_traduceUtf8(const char* utf8);
// A text that names a count n: the singular for 1, else the plural (both
// Spanish), in the catalogue's language. CP437 for the screen, UTF-8 for the
// terminal.
const char* GUI_traduceN(const char* singular, const char* plural, unsigned long long n);
const char* GUI_traduceUtf8N(const char* singular, const char* plural, unsigned long long n);

// Whether a translation has its original's printf conversions, the same ones as
// written, in the same order ("%%" is none); never when either has %n or a '%'
// that starts no conversion.
bool GUI_mismasConversiones(const char* original, const char* traduccion);

// How many entries the loaded catalogue holds (0: none loaded), and how many it
// left out for characters the font lacks.
int GUI_entradasCatalogo();
int GUI_entradasSinGlifo();

// The language to show, from the command line's choice (null: none) or else the
// user's languages (PLAT_idiomasDelUsuario, "fr:en"): the first of them the program
// speaks, "en" or "es"; Spanish when it speaks none of them.
const char* GUI_eligeIdioma(const char* forzado, const std::string& delUsuario);

// "Aceptar"_tr: the CP437 text of the font, in the catalogue's language.
template <cp437::Texto T>
const char* operator""_tr() {
    return GUI_traduce(T.s);
}
