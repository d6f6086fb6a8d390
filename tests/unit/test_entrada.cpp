// Text field and prompt dialog, driven headless with scripted keys.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "nombres.h"
#include "sin_pantalla.h"

namespace {

using prueba::indice;
using prueba::mismosPixeles;

using prueba::FONDO;
constexpr int ENTER = 13, BORRAR = 8;
constexpr int CX = 100, CY = 100, L = 9;  // the coordinate forms' field
// Cells are 8 pixels wide, so nine of them fill columns 100 to 171 and the border falls on 172.
constexpr int BORDE = CX + 8 * L;        // right border column of that field

class Entrada : public prueba::ConFondo {
   protected:
    // Adds the closing Enter itself, so a test lists only the keys before it. Without an Enter the
    // field would have no key to end on.
    static void teclas(const std::vector<int>& codigos) {
        for (int c : codigos) PLAT_guionTecla(c);
        PLAT_guionTecla(ENTER);
    }
    // The keys are queued first because GUI_editaCadena returns only once it has consumed its
    // Enter.
    Cadena edita(const std::vector<int>& codigos, int limite = L) {
        teclas(codigos);
        return GUI_editaCadena(CX, CY, limite, f, screen);
    }
    static void esColor(int x, int y, ColorRGB c) {
        EXPECT_EQ(getpixel(screen, x, y), indice(c)) << "at (" << x << ", " << y << ")";
    }
    // Except for the blank, the glyphs these tests probe fill their whole 8 x 16 cell, so a corner
    // pixel tells whether a character is there.
    const Fuente* f = &prueba::fuenteBloques();
};

// Exactly as many characters as the field of L cells holds, which leaves it full.
std::vector<int> nueve() { return {'1', '2', '3', '4', '5', '6', '7', '8', '9'}; }

std::vector<int> mas(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sends what GUI_error prints on standard output to the death test's stderr.
void salidaAError() {
    // Text already buffered must leave through the old descriptor, or it would come out on stderr
    // with the message under test.
    std::fflush(stdout);
    // EXPECT_EXIT matches its pattern against stderr alone.
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

// ------------------------------------------------------------------ typed values

struct Caso {
    const char* que;
    std::vector<int> teclas;
    std::string texto;
    std::vector<int> antes = {};  // typed before the field opened
    friend void PrintTo(const Caso& c, std::ostream* os) {
        *os << c.que << ": ";
        // The expected text may hold CP437 bytes above 127, which are not valid UTF-8 on their
        // own.
        prueba::imprimeBytes(c.texto, os);
    }
};

class Teclas : public Entrada, public ::testing::WithParamInterface<Caso> {};

TEST_P(Teclas, GiveTheValueShown) {
    const Caso& c = GetParam();
    // These go in ahead of the field's own keys and must leave no trace in the value, not even
    // when one of them is an Enter.
    for (int t : c.antes) PLAT_guionTeclaPrevia(t);
    Cadena r = edita(c.teclas);
    EXPECT_EQ(std::string(r.texto), c.texto);
    EXPECT_EQ(r.longitud, c.texto.size());
    EXPECT_EQ(r.cursor, 0);
    EXPECT_TRUE(PLAT_guionAgotado()) << "keys left after Enter";
}

// Codes below 32 are dropped, while 32 to 255 are taken as characters. In the full-field rows the
// tenth key is ignored, yet a backspace frees a cell again: nine digits, one erased, then Z gives
// "12345678Z".
INSTANTIATE_TEST_SUITE_P(
    Entrada, Teclas,
    ::testing::Values(
        Caso{"empty", {}, ""},
        Caso{"one, backspace, two", {'1', BORRAR, '2'}, "2"},
        Caso{"enye of cp437", {164}, "\xA4"},
        Caso{"codes above 127 and the blank", {128, 255, ' '}, "\x80\xFF "},
        Caso{"keys without a character", {27, 9, 0, 31, 1, 'a'}, "a"},
        Caso{"backspace on empty", {BORRAR, BORRAR, 'a'}, "a"},
        Caso{"tenth key into nine cells", mas(nueve(), {'X'}), "123456789"},
        Caso{"backspace on a full field", mas(nueve(), {BORRAR, 'Z'}), "12345678Z"},
        // Keys typed before the field opened, where nothing read them, are not its.
        Caso{"digits typed before", {'1'}, "1", {'7', '7'}},
        Caso{"enter typed before", {'2'}, "2", {'9', ENTER}}),
    [](const auto& info) { return prueba::nombreCaso(info.param.que); });

// ------------------------------------------------------------------ drawing

TEST_F(Entrada, EmptyFieldWithItsFrameAndCaret) {
    edita({});
    // Two nested frames surround the cells: the inner one touches them at CX - 1 and BORDE, the
    // outer one lies a pixel further out.
    esColor(CX - 1, CY - 1, GRIS_OSCURO);
    esColor(BORDE, CY + 16, GRIS_OSCURO);
    esColor(CX - 2, CY - 2, GRIS_MEDIO);
    esColor(BORDE + 1, CY + 17, GRIS_MEDIO);
    esColor(BORDE - 1, CY + 15, NEGRO);
    // caret: columns x..x+8, rows y+2..y+14
    esColor(CX, CY + 2, GRIS_CLARO);
    // The caret is nine columns wide, one more than a cell, so it spills into the first column of
    // whatever follows. Several tests below depend on that extra column.
    esColor(CX + 8, CY + 14, GRIS_CLARO);
    esColor(CX + 9, CY + 2, NEGRO);
    esColor(CX, CY + 1, NEGRO);
    esColor(CX, CY + 15, NEGRO);
}

TEST_F(Entrada, TypedTextIsWhiteAndTheCaretMovesOn) {
    // One character remains, so the caret covers the second cell plus a column: CX + 8 to CX + 16.
    edita({'1', BORRAR, '2'});
    esColor(CX, CY, BLANCO);
    esColor(CX + 7, CY + 15, BLANCO);
    esColor(CX + 8, CY + 1, NEGRO);
    esColor(CX + 8, CY + 2, GRIS_CLARO);
    esColor(CX + 16, CY + 14, GRIS_CLARO);
    esColor(CX + 17, CY + 2, NEGRO);
}

TEST_F(Entrada, BackspaceErasesTheCharacterAndTheCaretAfterIt) {
    edita({'1', '2', BORRAR});
    esColor(CX, CY, BLANCO);
    esColor(CX + 8, CY, NEGRO);
    esColor(CX + 8, CY + 2, GRIS_CLARO);  // caret back in the second cell
    // This column belonged to both carets, the old one at CX + 16 to CX + 24 and the new one at CX
    // + 8 to CX + 16, so the erasure is probed from CX + 17 on.
    esColor(CX + 16, CY + 14, GRIS_CLARO);
    esColor(CX + 17, CY + 2, NEGRO);      // the old caret is gone
    esColor(CX + 24, CY + 14, NEGRO);
}

TEST_F(Entrada, FullFieldHasNoCaretAndItsErasedCaretBlackensTheBorder) {
    edita(nueve());
    esColor(BORDE - 8, CY, BLANCO);  // ninth character
    esColor(BORDE - 1, CY + 15, BLANCO);
    esColor(BORDE, CY + 1, GRIS_OSCURO);
    // Before the ninth key the caret stood at BORDE - 8 to BORDE, its last column over the border.
    // Erasing it paints rows 2 to 14 black there, while rows 1 and 15 keep the frame's grey.
    esColor(BORDE, CY + 2, NEGRO);
    esColor(BORDE, CY + 14, NEGRO);
    esColor(BORDE, CY + 15, GRIS_OSCURO);
}

TEST_F(Entrada, BackspaceOnAFullFieldBringsTheCaretBackIntoTheLastCell) {
    edita(mas(nueve(), {BORRAR}));
    esColor(BORDE - 9, CY, BLANCO);  // eighth character kept
    esColor(BORDE - 8, CY, NEGRO);
    esColor(BORDE - 8, CY + 2, GRIS_CLARO);
    // The returning caret covers the border column again, so it shows light grey rather than the
    // frame's colour.
    esColor(BORDE, CY + 14, GRIS_CLARO);
    esColor(BORDE - 1, CY + 15, NEGRO);
}

// The field is drawn on the bitmap it is given, and the screen shows that bitmap.
TEST_F(Entrada, FieldIsDrawnOnItsBitmapAndShownOnTheScreen) {
    teclas({'a'});
    GUI_editaCadena(CX, CY, L, f, fondo);
    EXPECT_EQ(getpixel(screen, 0, 0), FONDO);
    EXPECT_EQ(getpixel(screen, CX - 3, CY), FONDO);
    esColor(CX, CY, BLANCO);
    EXPECT_EQ(getpixel(fondo, CX, CY), indice(BLANCO));
    EXPECT_TRUE(mismosPixeles(screen, fondo));
}

TEST_F(Entrada, NinetyNineCellsHoldNinetyEightCharacters) {
    // A value built key by key keeps 98 characters, so the field is full there:
    // the 99th cell gets neither a character nor the caret.
    prueba::iniciaSinPantalla(1024, 768);
    // Two keys more than the value can store, so the last ones must be dropped.
    std::vector<int> cien(100, 'k');
    Cadena r = edita(cien, 99);
    EXPECT_EQ(r.longitud, 98);
    // The 99th cell starts at 100 + 8 * 98 = 884 and the border at 892, which is why a wider
    // screen is set above.
    const int ultima = CX + 8 * 98;
    esColor(ultima - 1, CY, BLANCO);
    esColor(ultima, CY + 2, NEGRO);
    esColor(ultima + 7, CY + 14, NEGRO);
    esColor(CX + 8 * 99, CY + 2, GRIS_OSCURO);  // no caret ever reached the border
}

using EntradaDeathTest = Entrada;

// 99 cells are accepted in the test above, so 100 is the first limit refused. The call ends the
// process, hence the child that EXPECT_EXIT starts.
TEST_F(EntradaDeathTest, LimitAbove99IsAFatalError) {
    EXPECT_EXIT(
        {
            salidaAError();
            GUI_editaCadena(CX, CY, 100, f, screen);
        },
        ::testing::ExitedWithCode(SALIDA_ERROR),
        "\nOcurrió un error: Cadena muy larga\\.\n\n");
}

// The prompt gives its field (w - 20) / 8 cells: 819 makes 99, while 820 makes 100, one too many.
TEST_F(EntradaDeathTest, PromptWiderThan819IsAFatalError) {
    EXPECT_EXIT(
        {
            salidaAError();
            GUI_pideCadena(0, 0, 820, f, "Cargar"_437, "x", screen);
        },
        ::testing::ExitedWithCode(SALIDA_ERROR),
        "\nOcurrió un error: Cadena muy larga\\.\n\n");
}

// ------------------------------------------------------------------ prompt dialog

class Prompt : public Entrada {
   protected:
    void SetUp() override {
        Entrada::SetUp();
        // The base set-up must have run by now, since SCREEN_W and SCREEN_H describe the current
        // mode. Half of the default width of 400 is 200, which centres the dialog.
        x = SCREEN_W / 2 - 200;
        y = SCREEN_H / 2 - 30;
    }
    Cadena pide(BITMAP* destino, const char* texto = "Introduce nombre de archivo:", int w = 400) {
        return GUI_pideCadena(x, y, w, f, "Cargar"_437, texto, destino);
    }
    int x = 0, y = 0;
};

TEST_F(Prompt, ApplicationCallLaysOutOneLineAnd47Cells) {
    teclas({'a', 'b', 'c'});
    Cadena r = pide(fondo);
    EXPECT_STREQ(r.texto, "abc");
    // The canvas is restored; the screen keeps the dialog until the caller redraws.
    EXPECT_EQ(getpixel(fondo, x + 10, y + 48), FONDO);
    esColor(x, y + 82, GRIS_OSCURO);
    EXPECT_EQ(getpixel(screen, x, y + 83), FONDO);
    // Six characters take 48 pixels, so the title starts 24 to the left of x + 200, at x + 176.
    esColor(x + 176, y + 9, NEGRO);    // "Cargar" centred on x + 200
    esColor(x + 175, y + 9, BLANCO);
    esColor(x + 8, y + 28, NEGRO);     // the prompt, on one line
    esColor(x + 8, y + 44, GRIS_CARA);
    // field at (x + 10, y + 48), 47 cells: right border at x + 10 + 376
    esColor(x + 10, y + 48, BLANCO);
    esColor(x + 9, y + 47, GRIS_OSCURO);
    esColor(x + 8, y + 46, GRIS_MEDIO);
    // Three characters fill 24 pixels from x + 10, and the caret starts two rows below the top of
    // the cell.
    esColor(x + 34, y + 50, GRIS_CLARO);  // caret in the fourth cell
    esColor(x + 385, y + 63, NEGRO);
    esColor(x + 386, y + 64, GRIS_OSCURO);
    esColor(x + 387, y + 65, GRIS_MEDIO);
    esColor(x + 388, y + 48, GRIS_CARA);
}

TEST_F(Prompt, LongPromptWrapsAndTheFieldFollowsItsLastLine) {
    teclas({});
    // The 32 characters need 256 pixels and do not fit in 200, so they take two lines. The field
    // and the bottom edge move down by one 16-pixel line, from y + 82 to y + 98.
    pide(fondo, "Las esquinas deben ser opuestas.", 200);
    esColor(x + 8, y + 44, NEGRO);
    esColor(x + 9, y + 63, GRIS_OSCURO);
    esColor(x + 10, y + 66, GRIS_CLARO);
    esColor(x + 10 + 8 * 22, y + 80, GRIS_OSCURO);  // (200 - 20) / 8 = 22 cells
    esColor(x, y + 98, GRIS_OSCURO);
    EXPECT_EQ(getpixel(screen, x, y + 99), FONDO);
}

TEST_F(Prompt, LineBreakMarkIsAnOrdinaryCharacterOfThePrompt) {
    teclas({});
    pide(fondo, "ab¬cd ef"_437);
    esColor(x + 24, y + 28, NEGRO);      // the mark's glyph, inside the word
    esColor(x + 48, y + 28, GRIS_CARA);  // the blank
    esColor(x + 56, y + 28, NEGRO);
    // The same bottom edge as with a one-line prompt, so the mark started no new line.
    esColor(x, y + 82, GRIS_OSCURO);
}

TEST_F(Prompt, ClosedDialogPutsTheScreenBack) {
    for (int j = 0; j < SCREEN_H; ++j)
        for (int i = 0; i < SCREEN_W; ++i) putpixel(screen, i, j, (i * 7 + j * 13) & 0xFF);
    BITMAP* antes = create_bitmap(SCREEN_W, SCREEN_H);
    blit(screen, antes, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    teclas({'f', 'i', 'g', BORRAR});
    Cadena r = pide(screen);
    EXPECT_STREQ(r.texto, "fi");
    EXPECT_TRUE(mismosPixeles(screen, antes));
    destroy_bitmap(antes);
}

}  // namespace
