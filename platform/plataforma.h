// The layer between the toolkit and the machine. The program draws an exact 8-bit
// picture into `screen` (a memory bitmap of the current mode's size, owned here);
// this layer shows it in a window through the current palette, scaled by a whole
// factor, and gives the program its mouse, keyboard, tick, retrace and tone. It
// stands in for what the program once had from MS-DOS: VESA modes, the mouse
// driver, the keyboard buffer, the retrace and the PC speaker.
#pragma once
#include <cstdarg>
#include <string>

struct BITMAP;
struct RGB;

// ------------------------------------------------------------------ start-up and end

// How the picture is shown, set before the first mode: the whole scale factor (0:
// the largest at which the window fits the desktop) and whether to start in
// fullscreen.
void PLAT_fijaPresentacion(int escala, bool pantallaCompleta);
// Brings up the window system, input, timer and, quietly, sound. False when there
// is no display to open (nothing else has been touched then); PLAT_sinPantalla then
// says what failed (UTF-8: the driver asked for, the display that would not open).
bool PLAT_inicia();
const char* PLAT_sinPantalla();
// Ends the platform of a process that ends right after: the sound stops and
// `screen` is released; the window goes with the process. Nothing when the window
// was never opened (drawing in memory only).
void PLAT_termina();

// The tick: `tic` runs at every wait and whenever a hot key goes down or up, and
// every PERIODO_TIC_MS while a whole hot combination stays held. It only records
// requests (and wakes the main flow with PLAT_despierta), so it may run on any
// thread. Nothing else wakes the program while it waits. `datos` is handed to
// every call of `tic`: the caller's own record, where it keeps the requests.
inline constexpr int PERIODO_TIC_MS = 16;
void PLAT_iniciaTic(void (*tic)(void* datos), void* datos);
// The function that carries out what the tick asked for (a capture, the emergency
// exit), handed `datos` at every call. Every wait below runs it first, on the
// main flow.
void PLAT_fijaServicio(void (*servicio)(void* datos), void* datos);
// Wakes a wait at once. Safe from any thread.
void PLAT_despierta();

// A fatal message for a user without a terminal: when the program was started from
// the desktop (the launcher says so with PRAC5_AVISOS=ventana), it is also shown in
// a message box. Texts in UTF-8.
void PLAT_avisaError(const char* utf8);
// The message catalogue's lookup of a UTF-8 text, handed down by the toolkit that
// reads it, for the platform's own messages; until then each text is itself.
void PLAT_fijaTraductor(const char* (*traduce)(const char* utf8));

// A file the program has just written for the user (a capture): on the desktop
// it is already in the user's folder; a web page offers it as a download.
void PLAT_ofreceArchivo(const char* nombre);
// A file the program adds to while it runs (the practice's results): a web page
// offers it once, as it stands when the program ends or the page is left, instead
// of once per change. Nothing on the desktop.
void PLAT_ofreceAlFinal(const char* nombre);

// The window's icon: a picture through its palette.
void PLAT_fijaIcono(BITMAP* imagen, const RGB* paleta);
// The window's title (UTF-8), in the program's language; "Práctica 5 de ZOLT"
// unless set before the window opens.
void PLAT_fijaTitulo(const char* utf8);
// A short notice in the window's title (UTF-8) for AVISO_TITULO_MS, then the title
// again; the picture is not touched. A later notice replaces an earlier one.
inline constexpr int AVISO_TITULO_MS = 3000;
void PLAT_avisoEnTitulo(const char* utf8);
// What the program waits for, said outside the picture until it is said again
// (nullptr: nothing): in the window's title on the desktop, in the page's status
// line in a browser. A title notice shows over it for its while.
void PLAT_pista(const char* utf8);
// A text field opens (true) or closes (false), for a number or for a name: a web
// page brings up the phone's own keyboard for it (one for numbers, or letters),
// and takes it away again.
void PLAT_campoDeTexto(bool abierto, bool numero);
// The box the user now reads or answers in, by its layer (a higher one opens over
// a lower), corners in the picture's pixels, inclusive: a web page on a small
// screen shows the highest open box large. A layer's new rectangle replaces its
// last; an empty one (x2 < x1) closes the layer. Nothing happens on the desktop.
enum class CapaCaja { formulario, panel, dialogo, aviso };
void PLAT_cajaDeTrabajo(CapaCaja capa, int x1, int y1, int x2, int y2);
inline void PLAT_cierraCaja(CapaCaja capa) { PLAT_cajaDeTrabajo(capa, 0, 0, -1, -1); }

// ------------------------------------------------------------------ modes

// Sets an 8-bit mode of w x h: `screen` becomes a new memory bitmap of that size,
// cleared to 0, and the window takes the scale rule for it. Returns 0 on success,
// non-zero when refused; a mode whose 1x size does not fit the desktop is refused,
// as a monitor refuses a mode it cannot show, and leaves everything as it was. A
// mode that fits the screen but not its usable area with the window's frame is
// shown fullscreen; a scale asked for that does not fit is lowered to the largest
// that does, said on standard error.
// Before PLAT_inicia (drawing in memory only) it just makes the bitmap.
int PLAT_modoGrafico(int w, int h);
// The screen of the moment: the picture shown, which each mode change replaces
// (null when a change left none).
BITMAP* PLAT_pantalla();
// Whether a mode of w x h would open here now: the resolution dialog offers only
// those, so that a mode it offers never fails. On the desktop, a mode whose 1x
// size fits the screen; in a web page, one that fits the screen's own pixels in
// either orientation (shown reduced where the window is smaller), and 640 x 480
// always. Before PLAT_inicia, every mode.
bool PLAT_modoDisponible(int w, int h);

// ------------------------------------------------------------------ waits

// One poll of a wait loop: services pending requests, shows what was drawn, then
// sleeps until an input event arrives or a while passes.
void PLAT_espera();
// Waits for the next display retrace (60 Hz): at most one display period. What was
// drawn before it is what it shows.
void PLAT_retrazo();
// Paces a loop that redraws on every pass: waits for a retrace unless one was
// already waited for since the previous call.
void PLAT_ritmo();

// ------------------------------------------------------------------ mouse

// Buttons (bit 0 left, 1 right, 2 middle). A press is latched when it happens, so
// a click shorter than a poll is still reported down exactly once.
int PLAT_botones();
// Pointer position in the picture's pixels; after PLAT_botones reported a latched
// click that is already released, the position of that press.
int PLAT_ratonX();
int PLAT_ratonY();
// Keeps the pointer inside x1..x2, y1..y2 (inclusive, picture pixels) until
// PLAT_liberaRaton; the desktop's own pointer is held there where the desktop
// allows it.
void PLAT_confinaRaton(int x1, int y1, int x2, int y2);
void PLAT_liberaRaton();
// ------------------------------------------------------------------ keyboard

// Keyboard buffer: PLAT_hayTecla tells whether a key is waiting; PLAT_leeTecla
// takes it and gives its CP437 code (0 for keys without one).
bool PLAT_hayTecla();
int PLAT_leeTecla();
// Empties the buffer of every key typed so far, those still on their way included:
// what was typed where nothing read it is not for whatever reads next.
void PLAT_vaciaTeclado();

// Hot keys: left Control + left Shift with T (capture) or Esc (end). A combination
// is latched when its last key goes down, so a short press is seen exactly once;
// each call also reports one while the three keys are held. Safe from the tick.
bool PLAT_comboCaptura();
bool PLAT_comboSalida();
// Whether the capture's three keys are held now; a strike latched is left for
// PLAT_comboCaptura.
bool PLAT_teclasCapturaPulsadas();

// The window's close button: reported once per press.
bool PLAT_cierrePedido();

// ------------------------------------------------------------------ sound

// A tone of the given frequency for ms milliseconds. It sounds on by itself: the
// call returns at once, and a new tone takes the place of one still sounding. No
// sound device: silence.
void PLAT_pitido(int hz, int ms);

// ------------------------------------------------------------------ texts

// CP437 to UTF-8, for the terminal and for file names.
std::string PLAT_utf8(const char* cp437);
// A printf format with its arguments, as a text of whatever length it takes.
std::string PLAT_formatea(const char* formato, std::va_list argumentos);
