// The console drawing layer: framed windows with a title, characters and
// strings written at positions relative to a window's interior, the fixed
// layout figures of the 25-row console, plain lines for the default printer
// and three LED indicators in the right-hand column.
//
// Every write goes to one cell of a screen of 25 rows x 80 columns. When the
// output is a terminal, each cell is drawn at once with ANSI cursor
// positioning (a cell beyond a smaller terminal's size is not); otherwise
// the screen is only kept in memory (a log is no screen: the console writes
// its lines there as plain lines, see ZelConsole). The code-page line-drawing characters 179, 191, 192, 196,
// 217 and 218 are drawn as the Unicode box characters.
#ifndef HW_CPRIN_H
#define HW_CPRIN_H

#include <cstdio>
#include <string>

constexpr int CPRIN_SCREEN_ROWS = 25;
constexpr int CPRIN_SCREEN_COLUMNS = 80;
constexpr int CPRIN_MAX_WINDOWS = 10;

// Output on (for the rest of the process); hides the cursor and clears the
// screen (a terminal's whole screen, the first time); forgets the windows.
void Cprin_init();
// Blanks the 25 x 75 positions of the screen (only while output is on).
void Cprin_clearScreen();
// Draws the frame and the title (from left + 2 on the top edge); the window
// index, 0 while output is off or when 10 windows exist (a failed check).
int Cprin_createWindow(int left, int top, int right, int bottom, const char* title);
// Writes at (column, row) of the window's interior: (0, 0) is the first cell
// inside the frame, row -1 its top edge. While output is off the character goes to the standard
// output instead.
void Cprin_putChar(int window, int column, int row, char character);
// count blanks from (column, row) to the right.
void Cprin_clearArea(int window, int column, int row, int count);
// The characters at consecutive columns; nothing while output is off.
// Whether any cell changed.
bool Cprin_writeString(int window, int column, int row, const char* text);
// The default printer: on a terminal, clears the screen and writes the text
// at column 0 of the next plain-line row; otherwise writes it as a line.
void Cprin_printLine(const char* text);

int Cprin_getInfoRows();
int Cprin_getWidth();
int Cprin_getMessageRows();
int Cprin_getLineLength();

// LED 0 to 2 (others change nothing), drawn at column 78 on rows 3, 2 and 1
// as '@' when on: inside the right edge of the Info window's frame, right
// of its 75-character lines.
void Cprin_setLed(int led, bool on);
void Cprin_toggleLed(int led);

// Ends an update: flushes the output.
void Cprin_present();
// At the end of the program (also at exit): a terminal that shows the
// console gets its cursor back, on the line below the screen, so that what
// follows is written under it.
void Cprin_leaveScreen();
// Whether the output is a terminal (a full-screen console) or a log.
bool Cprin_isTerminal();
// The size of the terminal that the output is (rows and columns); false
// on a log, or when the terminal does not tell its size. Cells beyond the
// size last read are kept but not drawn.
bool Cprin_getTerminalSize(int& rows, int& columns);
// After the terminal changed its size: reads it and draws the screen kept
// anew on the cleared terminal (nothing on a log or while output is off).
void Cprin_redrawTerminal();

// The output: a stream and whether it is a terminal. Default: the standard
// output, a terminal when it is one.
void Cprin_setOutput(std::FILE* stream, bool terminal);
// The row of the screen as text (UTF-8), trailing blanks removed.
std::string Cprin_getScreenRow(int row);

// For tests only: output off, no windows, a blank screen, LEDs off.
void Cprin_resetForTesting();

#endif
