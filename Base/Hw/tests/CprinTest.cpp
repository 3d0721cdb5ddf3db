/*
 * Draws windows, text and lamps through the console layer and compares the result with the kept
 * screen rows or with the bytes sent to a temporary stream. The layer's state is global, so the
 * drawing tests first create a ConsoleScreen, which resets that state and redirects the output.
 * Cprin_init has to follow before a window can be made, and the window's number then leads the
 * calls that draw in it.
 */
#include "Hw/Cprin.h"

#include <gtest/gtest.h>

#include <string>

#include "ConsoleScreen.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// In UTF-8 these characters take three bytes each, so a row is compared as a whole string and
// can't be indexed by column.
const std::string kTopLeft = "\u250C";
const std::string kTopRight = "\u2510";
const std::string kBottomLeft = "\u2514";
const std::string kBottomRight = "\u2518";
const std::string kHorizontal = "\u2500";
const std::string kCprinVertical = "\u2502";

std::string repeat(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

TEST(CprinTest, WindowFrameTitleAndInteriorPositions)
{
    ConsoleScreen screen;
    Cprin_init();
    const int window = Cprin_createWindow(0, 0, 79, 12, "T");
    EXPECT_EQ(window, 0);
    Cprin_putChar(window, 0, 0, 'x');
    // Positions count from the first cell inside the frame, column first: column 3, row 10 is
    // screen column 4, row 11.
    Cprin_writeString(window, 3, 10, "abc");
    // The window spans columns 0 to 79, and the 80 cells are a corner, one line, the title, 76
    // lines and a corner.
    EXPECT_EQ(Cprin_getScreenRow(0), kTopLeft + kHorizontal + "T" + repeat(kHorizontal, 76) + kTopRight);
    EXPECT_EQ(Cprin_getScreenRow(1), kCprinVertical + "x" + std::string(77, ' ') + kCprinVertical);
    EXPECT_EQ(Cprin_getScreenRow(11), kCprinVertical + "   abc" + std::string(72, ' ') + kCprinVertical);
    EXPECT_EQ(Cprin_getScreenRow(12), kBottomLeft + repeat(kHorizontal, 78) + kBottomRight);
    // Clears two cells from column 3 on, which takes "ab" and leaves the 'c'.
    Cprin_clearArea(window, 3, 10, 2);
    EXPECT_EQ(Cprin_getScreenRow(11), kCprinVertical + "     c" + std::string(72, ' ') + kCprinVertical);
    EXPECT_EQ(Cprin_createWindow(2, 14, 10, 16, "Second"), 1);
}

TEST(CprinTest, PlainModeKeepsTheScreenAndWritesOnlyLines)
{
    ConsoleScreen screen;
    Cprin_init();
    const int window = Cprin_createWindow(0, 0, 5, 2, "W");
    EXPECT_TRUE(Cprin_writeString(window, 0, 0, "ab"));
    // The same text is already there, so the second write reports that nothing changed.
    EXPECT_FALSE(Cprin_writeString(window, 0, 0, "ab"));
    Cprin_setLed(0, true);
    Cprin_present();
    EXPECT_EQ(Cprin_getScreenRow(0), kTopLeft + kHorizontal + "W" + repeat(kHorizontal, 2) + kTopRight);
    EXPECT_EQ(Cprin_getScreenRow(1), kCprinVertical + "ab  " + kCprinVertical);
    EXPECT_FALSE(Cprin_isTerminal());
    EXPECT_EQ(screen.output(), "");
    Cprin_printLine("a line");
    EXPECT_EQ(screen.output(), "a line\n");
}

TEST(CprinTest, TerminalModeDrawsEachCellWithCursorPositioning)
{
    ConsoleScreen screen(true);
    Cprin_init();
    const int window = Cprin_createWindow(0, 0, 3, 2, "");
    Cprin_putChar(window, 0, 0, 'x');
    Cprin_putChar(window, 1, 0, 'y');
    const std::string output = screen.output();
    // The terminal's whole screen is cleared first.
    EXPECT_EQ(output.rfind("\x1b[?25l\x1b[H\x1b[2J", 0), 0u);
    EXPECT_NE(output.find("\x1b[1;1H" + kTopLeft), std::string::npos);
    // Terminal positions count from 1 with the row first, so the first inner cell is 2;2. The 'y'
    // follows without a new position because the cursor is already there.
    EXPECT_NE(output.find("\x1b[2;2Hxy"), std::string::npos);
}

TEST(CprinTest, BeforeInitCharactersGoToStandardOutputAndStringsNowhere)
{
    ConsoleScreen screen;
    ::testing::internal::CaptureStdout();
    Cprin_putChar(0, 5, 5, 'q');
    Cprin_writeString(0, 5, 5, "lost");
    // 0 would also be the number of a first window, so the empty rows below are what show that
    // none was made.
    EXPECT_EQ(Cprin_createWindow(0, 0, 5, 5, "W"), 0);
    std::fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "q");
    EXPECT_EQ(Cprin_getScreenRow(0), "");
    EXPECT_EQ(Cprin_getScreenRow(6), "");
}

TEST(CprinTest, EleventhWindowIsRefused)
{
    ConsoleScreen screen;
    FailedChecks asserts;
    Cprin_init();
    for (int i = 0; i < CPRIN_MAX_WINDOWS; ++i) {
        EXPECT_EQ(Cprin_createWindow(0, i, 3, i + 1, ""), i);
    }
    // Refusal returns 0, which is a valid window number too; the failed check is what tells the
    // two apart.
    EXPECT_EQ(Cprin_createWindow(0, 20, 3, 21, ""), 0);
    EXPECT_TRUE(asserts.hasExactly("Cprin_Nt", 106));
    // Initialising again forgets the old windows, so numbering restarts at 0.
    Cprin_init();
    EXPECT_EQ(Cprin_createWindow(0, 0, 3, 1, ""), 0);
}

TEST(CprinTest, LedsInsideTheRightEdgeOfTheFrame)
{
    ConsoleScreen screen;
    Cprin_init();
    Cprin_createWindow(0, 0, 79, 12, "Info");
    Cprin_setLed(1, true);
    // Lamp n is drawn in screen row n + 1, in the last of the 78 inner columns, hence 77 spaces
    // before it.
    EXPECT_EQ(Cprin_getScreenRow(2), kCprinVertical + std::string(77, ' ') + "@" + kCprinVertical);
    Cprin_setLed(0, true);
    Cprin_setLed(2, true);
    EXPECT_EQ(Cprin_getScreenRow(1), kCprinVertical + std::string(77, ' ') + "@" + kCprinVertical);
    EXPECT_EQ(Cprin_getScreenRow(3), kCprinVertical + std::string(77, ' ') + "@" + kCprinVertical);
    Cprin_toggleLed(1);
    EXPECT_EQ(Cprin_getScreenRow(2), kCprinVertical + std::string(78, ' ') + kCprinVertical);
    // Lamp numbers 3 and -1 are out of range and must leave the row of lamp 1 unlit.
    Cprin_setLed(3, true);
    Cprin_toggleLed(-1);
    EXPECT_EQ(Cprin_getScreenRow(2), kCprinVertical + std::string(78, ' ') + kCprinVertical);
}

TEST(CprinTest, LayoutFigures)
{
    EXPECT_EQ(Cprin_getInfoRows(), 11);
    EXPECT_EQ(Cprin_getWidth(), 78);
    EXPECT_EQ(Cprin_getMessageRows(), 7);
    EXPECT_EQ(Cprin_getLineLength(), 75);
}

} // namespace
