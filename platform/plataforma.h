// The layer between the toolkit and the machine: Allegro 4 under X11 standing in
// for what the program once had from MS-DOS (VESA modes, the mouse driver, the
// retrace, the PC speaker). Everything the toolkit waits on goes through here.
#pragma once
#include <string>

struct BITMAP;

// Start-up. PLAT_hayPantalla tells whether an X display can be opened at all:
// without one the library cannot even start.
bool PLAT_hayPantalla();
// Hooks the library's input callbacks (after install_keyboard and install_mouse)
// and brings up the digital sound, quietly. Called once by GUI_inicializa.
void PLAT_enganchaEntrada();
void PLAT_iniciaSonido();
// Releases what PLAT_iniciaSonido brought up (before allegro_exit).
void PLAT_terminaSonido();

// The function that carries out what the periodic tick asked for (a capture, the
// emergency exit). Every wait below runs it first, on the main flow.
void PLAT_fijaServicio(void (*servicio)());
// Wakes a wait at once (used by the tick when it records a request).
void PLAT_despierta();

// Sets an 8-bit windowed mode of w x h, titled with the program's title. Returns 0
// on success, non-zero when refused; a mode larger than the X screen is refused,
// as a monitor refuses a mode it cannot show.
int PLAT_modoGrafico(int w, int h);

// One poll of a wait loop: services pending requests, then gives the CPU back until
// an input event arrives or a few milliseconds pass.
void PLAT_espera();
// Waits for the next display retrace (60 Hz): at most one display period.
void PLAT_retrazo();
// Paces a loop that redraws on every pass: waits for a retrace unless one was
// already waited for since the previous call.
void PLAT_ritmo();

// Mouse buttons (bit 0 left, 1 right, 2 middle). A press is latched when it happens,
// so a click shorter than a poll is still reported down exactly once.
int PLAT_botones();
// Pointer position; after PLAT_botones reported a latched click that is already
// released, the position of that press.
int PLAT_ratonX();
int PLAT_ratonY();

// Keyboard buffer: PLAT_hayTecla tells whether a key is waiting; PLAT_leeTecla
// takes it and gives its CP437 code (0 for keys without one).
bool PLAT_hayTecla();
int PLAT_leeTecla();

// Hot keys: left Control + left Shift with T (capture) or Esc (end). A combination
// is latched when its last key goes down, so a short press is seen exactly once;
// each call also reports one while the three keys are held.
bool PLAT_comboCaptura();
bool PLAT_comboSalida();

// The window's close button: reported once per press.
bool PLAT_cierrePedido();

// Sound: a steady tone of the given frequency, or silence.
void PLAT_tono(int hz);
void PLAT_silencio();

// Texts: CP437 to UTF-8 for the terminal and for file names.
std::string PLAT_utf8(const char* cp437);

// Scripted input, for driving the toolkit's loops without a display (tests only;
// the program never turns it on). While it is on, the mouse reads give the current
// scripted state, each PLAT_espera or PLAT_retrazo moves to the next one (retrace
// waits do not sleep), keys come from the scripted queue. A wait that outlives its script
// ends the process with a message rather than hang.
void PLAT_guionActiva(bool activo);
void PLAT_guionRaton(int x, int y, int botones);
void PLAT_guionTecla(int cp437);
void PLAT_guionClic(int x, int y, int botones = 1);  // press, then release
bool PLAT_guionAgotado();
