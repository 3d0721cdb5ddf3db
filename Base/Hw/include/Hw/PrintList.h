// The process-wide print list: every line of program output goes to each
// registered text output, every positioned text to each registered printer.
// Creating the list creates the console and registers it in both lists.
//
// Lock order: the list's mutex "Print", then the console's.
#ifndef HW_PRINTLIST_H
#define HW_PRINTLIST_H

#include "Hw/IXYPrinter.h"
#include "Hw/ZelConsole.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

class PrintList {
public:
    // The program's list with the program's console, created on first use
    // under the singleton lock.
    static PrintList* instance();

    // A list over the console (not owned), registered in both lists.
    explicit PrintList(ZelConsole& console);
    PrintList(const PrintList&) = delete;
    PrintList& operator=(const PrintList&) = delete;

    // Appended at the end; not owned.
    void addText(ZelText* text);
    void addPrinter(IXYPrinter* printer);

    // Each text output in registration order writes the line (newline flag
    // set) and is flushed.
    void printLine(const char* text);
    void printLine(const ZelString& text);
    // Each printer in registration order.
    void printAt(int column, int row, const char* text);

    // Forwarded to the console.
    void setNumbering(bool on);
    void putCommandChar(char c);
    void clearCommandLine();
    void enterEditMode();
    void leaveEditMode();
    void scrollUp();
    void scrollDown();
    int getLineLength();

private:
    ZelList<ZelText*> m_texts;
    ZelConsole& m_console;
    ZelMutex m_mutex;
    ZelList<IXYPrinter*> m_printers;
};

// printf-style front ends over the program's print list (at most 299
// characters): printText prints a line; printTextXY prints at a position of
// the Info window, without trailing newlines.
int printText(const char* format, ...) __attribute__((format(printf, 1, 2)));
int printTextXY(long x, long y, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The start-up of the console output, called once: the message-row count
// (when above 0), line numbering on, and printText and printTextXY installed
// as the print hooks of the failed-check reports.
void startConsoleOutput(int messageRows);

#endif
