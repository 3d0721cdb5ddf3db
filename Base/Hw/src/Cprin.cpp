/*
 * Draws a character screen with framed windows and three LEDs on a terminal, or writes plain lines
 * when the output is a log. One Console object, made on first use, holds the kept screen, the
 * windows and the output state; the public functions lock its mutex and the helpers rely on that
 * lock. Drawing passes through writeCell, which updates the kept screen and then the terminal, so
 * Cprin_redrawTerminal can paint everything again. Cprin_init must come before windows are created
 * or written to; Cprin_leaveScreen gives the terminal back at exit.
 */
#include "Hw/Cprin.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "ZelBasic/DebugInfo.h"

namespace {

const char kCprinSource[] = "Cprin_Nt";

constexpr int kInfoRows = 11;
constexpr int kWidth = 78;
constexpr int kMessageRows = 7;
constexpr int kLineLength = 75;
// The last column inside the frame of a window as wide as the screen: the
// LEDs leave the frame's right edge alone.
constexpr int kLedColumn = 78;

constexpr unsigned char kTopLeft = 218;
constexpr unsigned char kTopRight = 191;
constexpr unsigned char kBottomLeft = 192;
constexpr unsigned char kBottomRight = 217;
constexpr unsigned char kHorizontal = 196;
constexpr unsigned char kVertical = 179;

// Only the top left corner is kept, so text written to a window is not cut at its right or bottom
// edge.
struct Window {
    int left;
    int top;
};

struct Console {
    std::recursive_mutex mutex;
    bool outputOn = false;
    std::FILE* stream = stdout;
    bool terminal = ::isatty(STDOUT_FILENO) != 0;
    bool cursorHidden = false;
    bool cleared = false;
    // Where the terminal's cursor is believed to stand, counted from 0; -1 means unknown and
    // forces a positioning sequence before the next character.
    int cursorRow = -1;
    int cursorColumn = -1;
    // The part of the screen the terminal shows, from its last known size: a
    // cell beyond it is kept, not drawn (the terminal would draw it on its
    // last row or column instead).
    int shownRows = CPRIN_SCREEN_ROWS;
    int shownColumns = CPRIN_SCREEN_COLUMNS;
    Window windows[CPRIN_MAX_WINDOWS] = {};
    int windowCount = 0;
    int plainLine = 0;
    unsigned char leds = 0;
    // Holds the raw codes, not the glyphs drawn for them, and is kept up to date for cells the
    // terminal is too small to show.
    unsigned char screen[CPRIN_SCREEN_ROWS][CPRIN_SCREEN_COLUMNS];

    Console() { std::memset(screen, ' ', sizeof screen); }
};

Console& console()
{
    static Console s_console;
    return s_console;
}

// The text a screen cell is drawn with.
const char* glyph(unsigned char code, char (&single)[2])
{
    switch (code) {
    case kTopLeft:
        return "\u250C";
    case kTopRight:
        return "\u2510";
    case kBottomLeft:
        return "\u2514";
    case kBottomRight:
        return "\u2518";
    case kHorizontal:
        return "\u2500";
    case kVertical:
        return "\u2502";
    default:
        // The result may point into the caller's buffer, so it is valid only as long as that
        // buffer. Codes without a glyph are drawn as '?'.
        single[0] = (code >= 32 && code < 127) ? static_cast<char>(code) : '?';
        single[1] = '\0';
        return single;
    }
}

void hideCursor(Console& c)
{
    static bool s_restoreRegistered = false;
    if (c.terminal) {
        std::fputs("\x1b[?25l", c.stream);
        if (!s_restoreRegistered) {
            s_restoreRegistered = true;
            // Registered once, however often the cursor is hidden. The Console was constructed
            // before this point, so the exit handler runs before its destruction.
            std::atexit(&Cprin_leaveScreen);
        }
    }
    // Also set on a log, where no sequence is sent, so that drawLeds does not call here each time.
    c.cursorHidden = true;
}

// One character at one screen position; whether it changed the screen.
bool writeCell(Console& c, int column, int row, unsigned char code)
{
    // Tells whether the kept screen changed, not whether anything was drawn: a cell beyond the
    // terminal's size can return true, and an unchanged cell is still sent to the terminal.
    bool changed = false;
    if (row >= 0 && row < CPRIN_SCREEN_ROWS && column >= 0 && column < CPRIN_SCREEN_COLUMNS &&
        c.screen[row][column] != code) {
        c.screen[row][column] = code;
        changed = true;
    }
    if (!c.terminal || row < 0 || column < 0 || row >= c.shownRows || column >= c.shownColumns) {
        return changed;
    }
    // Neighbouring cells need no positioning, as the terminal moves on by itself. Sequences count
    // from 1: column 5, row 2 is sent as "3;6".
    if (row != c.cursorRow || column != c.cursorColumn) {
        std::fprintf(c.stream, "\x1b[%d;%dH", row + 1, column + 1);
    }
    char single[2];
    std::fputs(glyph(code, single), c.stream);
    c.cursorRow = row;
    // After the last column terminals differ on where the cursor stands, so the position becomes
    // unknown.
    c.cursorColumn = column + 1 < CPRIN_SCREEN_COLUMNS ? column + 1 : -1;
    return changed;
}

// The text from one screen position on; whether it changed the screen.
bool writeText(Console& c, int column, int row, const char* text)
{
    bool changed = false;
    for (int i = 0; text[i] != '\0'; ++i) {
        // writeCell stands before the "||" so that it runs for every character, even after a
        // change was found.
        changed = writeCell(c, column + i, row, static_cast<unsigned char>(text[i])) || changed;
    }
    return changed;
}

void clearScreen(Console& c)
{
    if (!c.outputOn) {
        return;
    }
    for (int row = 0; row < CPRIN_SCREEN_ROWS; ++row) {
        // Columns from kLineLength (75) on are left as they are, the LED column 78 among them.
        for (int column = 0; column < kLineLength; ++column) {
            writeCell(c, column, row, ' ');
        }
    }
}

// The terminal's size, kept as the part of the screen drawn; false on a log
// or when the terminal does not tell it (the whole screen is drawn then).
bool readTerminalSize(Console& c, int& rows, int& columns)
{
    winsize size{};
    // Reset first, so a failed query leaves the whole screen drawable. rows and columns are not
    // written on failure.
    c.shownRows = CPRIN_SCREEN_ROWS;
    c.shownColumns = CPRIN_SCREEN_COLUMNS;
    if (!c.terminal || ::ioctl(::fileno(c.stream), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        return false;
    }
    rows = size.ws_row;
    columns = size.ws_col;
    c.shownRows = rows;
    c.shownColumns = columns;
    return true;
}

void endUpdate(Console& c)
{
    // A log is not flushed after each update; Cprin_present does that.
    if (c.terminal) {
        std::fflush(c.stream);
    }
}

bool windowOrigin(const Console& c, int window, int& left, int& top)
{
    if (window < 0 || window >= c.windowCount) {
        return false;
    }
    // The frame takes one cell, so column 0, row 0 of a window is the first cell inside it: a
    // window at 0, 5 has its origin at 1, 6.
    left = c.windows[window].left + 1;
    top = c.windows[window].top + 1;
    return true;
}

void drawLeds(Console& c)
{
    if (!c.cursorHidden) {
        hideCursor(c);
    }
    // The bits run upwards on the screen: LED 0 has bit 0x80 and row 3, LED 2 has bit 0x20 and row
    // 1.
    writeCell(c, kLedColumn, 1, (c.leds & 0x20) != 0 ? '@' : ' ');
    writeCell(c, kLedColumn, 2, (c.leds & 0x40) != 0 ? '@' : ' ');
    writeCell(c, kLedColumn, 3, (c.leds & 0x80) != 0 ? '@' : ' ');
    endUpdate(c);
}

unsigned char ledBit(int led)
{
    static const unsigned char bits[3] = {0x80, 0x40, 0x20};
    return led >= 0 && led < 3 ? bits[led] : 0;
}

// The LEDs become change(leds, the LED's bit) and are drawn again; an LED
// that does not exist changes nothing.
template <class Change>
void changeLed(int led, Change change)
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    const unsigned char bit = ledBit(led);
    if (bit == 0) {
        return;
    }
    // The change is computed as int and cut back to eight bits: with LEDs 0xC0, switching off bit
    // 0x40 leaves 0x80.
    c.leds = static_cast<unsigned char>(change(c.leds, bit));
    drawLeds(c);
}

} // namespace

void Cprin_init()
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    // Must be set before clearScreen, which does nothing while output is off.
    c.outputOn = true;
    int rows = 0;
    int columns = 0;
    // The size is read before anything is drawn, so that writeCell knows which cells the terminal
    // shows.
    readTerminalSize(c, rows, columns);
    hideCursor(c);
    if (c.terminal && !c.cleared) {
        // What the terminal showed before the program goes, scrolled-back
        // lines aside.
        std::fputs("\x1b[H\x1b[2J", c.stream);
        c.cursorRow = 0;
        c.cursorColumn = 0;
        // The terminal is wiped once; a repeated Cprin_init only blanks the cells clearScreen
        // covers.
        c.cleared = true;
    }
    clearScreen(c);
    hideCursor(c);
    // Indices start again at 0, so those of earlier windows no longer refer to them.
    c.windowCount = 0;
    endUpdate(c);
}

void Cprin_clearScreen()
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    clearScreen(c);
    endUpdate(c);
}

int Cprin_createWindow(int left, int top, int right, int bottom, const char* title)
{
    Console& c = console();
    std::unique_lock<std::recursive_mutex> lock(c.mutex);
    if (!c.outputOn) {
        return 0;
    }
    if (c.windowCount >= CPRIN_MAX_WINDOWS) {
        // The report's text may come back here through the console.
        lock.unlock();
        DebugInfo::reportAssert(kCprinSource, 106);
        return 0;
    }
    const int index = c.windowCount;
    c.windows[index] = Window{left, top};
    writeCell(c, left, top, kTopLeft);
    writeCell(c, left, bottom, kBottomLeft);
    writeCell(c, right, bottom, kBottomRight);
    writeCell(c, right, top, kTopRight);
    for (int column = left + 1; column < right; ++column) {
        writeCell(c, column, top, kHorizontal);
        writeCell(c, column, bottom, kHorizontal);
    }
    for (int row = top + 1; row < bottom; ++row) {
        writeCell(c, left, row, kVertical);
        writeCell(c, right, row, kVertical);
    }
    // Written after the frame, because the title replaces part of the top edge.
    writeText(c, left + 2, top, title != nullptr ? title : "");
    ++c.windowCount;
    endUpdate(c);
    return index;
}

void Cprin_putChar(int window, int column, int row, char character)
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    if (!c.outputOn) {
        // Before Cprin_init the character goes to stdout at its current place, whatever stream is
        // set; window and position are ignored.
        std::printf("%c", character);
        return;
    }
    int left = 0;
    int top = 0;
    if (windowOrigin(c, window, left, top)) {
        writeCell(c, left + column, top + row, static_cast<unsigned char>(character));
        endUpdate(c);
    }
}

void Cprin_clearArea(int window, int column, int row, int count)
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    int left = 0;
    int top = 0;
    if (!c.outputOn || !windowOrigin(c, window, left, top)) {
        return;
    }
    // A count of zero or less clears nothing, and a large one runs on past the window's right
    // edge.
    for (int i = 0; i < count; ++i) {
        writeCell(c, left + column + i, top + row, ' ');
    }
    endUpdate(c);
}

bool Cprin_writeString(int window, int column, int row, const char* text)
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    int left = 0;
    int top = 0;
    if (!c.outputOn || text == nullptr || !windowOrigin(c, window, left, top)) {
        return false;
    }
    // Writing the same text again returns false, as does a refused call.
    const bool changed = writeText(c, left + column, top + row, text);
    endUpdate(c);
    return changed;
}

void Cprin_printLine(const char* text)
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    const char* line = text != nullptr ? text : "";
    if (!c.terminal) {
        std::fprintf(c.stream, "%s\n", line);
        return;
    }
    // Before Cprin_init this clears nothing, so lines stack up on rows 0, 1, 2. Afterwards each
    // call blanks the cleared columns first, and the new line still goes one row lower.
    clearScreen(c);
    writeText(c, 0, c.plainLine, line);
    ++c.plainLine;
    endUpdate(c);
}

int Cprin_getInfoRows()
{
    return kInfoRows;
}

int Cprin_getWidth()
{
    return kWidth;
}

int Cprin_getMessageRows()
{
    return kMessageRows;
}

int Cprin_getLineLength()
{
    return kLineLength;
}

void Cprin_setLed(int led, bool on)
{
    changeLed(led, [on](unsigned char leds, unsigned char bit) { return on ? (leds | bit) : (leds & ~bit); });
}

void Cprin_toggleLed(int led)
{
    changeLed(led, [](unsigned char leds, unsigned char bit) { return leds ^ bit; });
}

void Cprin_present()
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    // Flushes a log as well, which endUpdate leaves buffered.
    std::fflush(c.stream);
}

void Cprin_leaveScreen()
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    // A second call, such as the one at exit after an explicit one, finds terminal false and does
    // nothing.
    if (c.terminal && c.cursorHidden) {
        // The cursor is put on the row below the screen, so that later output starts under the
        // drawing.
        std::fprintf(c.stream, "\x1b[%d;1H\x1b[?25h", CPRIN_SCREEN_ROWS + 1);
        std::fflush(c.stream);
        c.cursorHidden = false;
        // Nothing is drawn over the lines that follow.
        c.terminal = false;
    }
}

bool Cprin_isTerminal()
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    return c.terminal;
}

bool Cprin_getTerminalSize(int& rows, int& columns)
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    return readTerminalSize(c, rows, columns);
}

void Cprin_redrawTerminal()
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    int rows = 0;
    int columns = 0;
    // The size is read again here, so a resized terminal gets the part of the screen it can now
    // show.
    if (!c.outputOn || !readTerminalSize(c, rows, columns)) {
        return;
    }
    std::fputs("\x1b[?25l\x1b[H\x1b[2J", c.stream);
    // The unknown position makes the first cell drawn send its own positioning sequence.
    c.cursorRow = -1;
    c.cursorColumn = -1;
    for (int row = 0; row < CPRIN_SCREEN_ROWS; ++row) {
        for (int column = 0; column < CPRIN_SCREEN_COLUMNS; ++column) {
            // Passing the kept code back changes nothing in the kept screen; it works because
            // writeCell also draws unchanged cells.
            writeCell(c, column, row, c.screen[row][column]);
        }
    }
    endUpdate(c);
}

void Cprin_setOutput(std::FILE* stream, bool terminal)
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    c.stream = stream != nullptr ? stream : stdout;
    c.terminal = terminal;
    // The new stream's cursor may be anywhere. Nothing is redrawn here, and the former stream is
    // neither flushed nor closed.
    c.cursorRow = -1;
    c.cursorColumn = -1;
}

std::string Cprin_getScreenRow(int row)
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    std::string text;
    if (row < 0 || row >= CPRIN_SCREEN_ROWS) {
        return text;
    }
    int end = CPRIN_SCREEN_COLUMNS;
    // Trailing blanks are cut, so an empty row gives an empty string.
    while (end > 0 && c.screen[row][end - 1] == ' ') {
        --end;
    }
    for (int column = 0; column < end; ++column) {
        char single[2];
        // Frame characters become several bytes each, so the text's length can exceed its number
        // of columns.
        text += glyph(c.screen[row][column], single);
    }
    return text;
}

void Cprin_resetForTesting()
{
    Console& c = console();
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    // The stream, the terminal flag and the cursor position are kept; Cprin_setOutput sets those.
    c.outputOn = false;
    c.cursorHidden = false;
    c.cleared = false;
    c.windowCount = 0;
    c.plainLine = 0;
    c.leds = 0;
    c.shownRows = CPRIN_SCREEN_ROWS;
    c.shownColumns = CPRIN_SCREEN_COLUMNS;
    std::memset(c.screen, ' ', sizeof c.screen);
}
