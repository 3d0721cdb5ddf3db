// The program's text console of 25 rows:
//
//     rows  0..12  "Info"     positioned status texts (printAt)
//     rows 13..21  "Message"  the last message lines, scrollable in edit mode
//     rows 22..24  "Command"  the operator's command line
//
// Lines written to the console are posted to the mailbox of the console task,
// which keeps a history of the last 100 lines (a long line takes several) and
// redraws the Message window, so a writer never waits for the screen. While
// the operator scrolls (edit mode), new lines wait in the mailbox. A full
// mailbox drops the line.
//
// On a terminal smaller than the 25 rows of 80 columns the layout stays (its
// last rows or columns do not show): a note on the Info window's top edge
// says so until the terminal is large enough, and a message line at each new
// size. The console made by instance() redraws itself whenever its terminal
// changes its size.
//
// When the output is no terminal (a log), the screen is kept but not
// written: the task writes each line once as a plain line as it stores it.
// The texts of the Info window (a clock, a counter, a status redrawn in
// place) are the screen's, not messages: they reach a terminal only.
#ifndef HW_ZELCONSOLE_H
#define HW_ZELCONSOLE_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Hw/IXYPrinter.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelTextSink.h"

class TerminalResizeWatch;
class ZelConsoleTask;

// Moves rows from the Info to the Message window before the console is
// created: 0 < rows < 18 give that many message rows and 18 - rows info rows;
// other values keep the default 11 info and 7 message rows.
void setConsoleMessageRows(int rows);

class ZelConsole : public ZelTextSink, public IXYPrinter {
public:
    static constexpr int HISTORY_CAPACITY = 100;
    // Longest line posted to the task, terminator not counted.
    static constexpr int MAX_POSTED_LINE = 309;

    // The program's console; the first call creates it with its task.
    static ZelConsole* instance();
    // Before the program ends: waits, at most the given time, until the
    // console task has shown every line posted so far; a task still held
    // (the OS shell not started yet) is released for it. Nothing to wait
    // for when the program has no console.
    static void showPostedLines(std::int32_t maxWaitMs);

    // Draws the layout. With createTask the console task is created (held
    // until the OS shell starts); without, the lines stay in the mailbox
    // until the owner serves them (getTask().serveNextLine()).
    explicit ZelConsole(bool createTask);
    ~ZelConsole() override;
    ZelConsole(const ZelConsole&) = delete;
    ZelConsole& operator=(const ZelConsole&) = delete;

    // Numbers the line ("%ld:%s", 1 to 999 then 1 again) when numbering is
    // on, cuts it to 309 characters and posts it. Always true.
    virtual bool printLine(const char* text);

    // Writing a line is printLine (the newline flag is ignored); single
    // characters do nothing and answer false, as reading and remove do.
    using ZelTextSink::writeLine;
    bool writeLine(const char* text, bool newline) override;
    bool writeChar(char c) override;

    // The text at (column, row) of the Info window (kept on a log, not
    // written there).
    void printAt(int column, int row, const char* text) override;

    // Command window: a character at the cursor (8: backspace).
    void putCommandChar(char c);
    void clearCommandLine();

    // Message window edit mode: scrolling through the history.
    void enterEditMode();
    void leaveEditMode();
    bool isEditMode() const { return m_editMode.load(); }
    void scrollUp();
    void scrollDown();

    void setNumbering(bool on);
    int getLineLength() const { return m_lineLength; }
    int getInfoRows() const { return m_infoRows; }
    int getMessageRows() const { return m_messageRows; }

    ZelConsoleTask& getTask() { return *m_task; }

    // The console task's work for one received line: stores it in the
    // history (as many lines as it needs) and redraws the Message window;
    // on a log, writes it as a line.
    void storeLine(const char* text);
    void redrawMessages();
    // After the terminal changed its size: the whole console drawn anew for
    // the new size, with or without the note.
    void fitTerminal();

    // Fills the line buffer (line length + 1) from the text at position,
    // newlines as blanks, padded with blanks; advances the position. True
    // when the text's end was reached.
    static bool takeLine(char* buffer, int lineLength, const char*& position);

private:
    void redrawLocked();
    void showTerminalNote();

    ZelMutex m_mutex;
    char* m_lineBuffers[HISTORY_CAPACITY];
    ZelList<char*> m_history;
    int m_scrollOffset;
    int m_filledLines;
    int m_commandCursor;
    int m_infoWindow;
    int m_messageWindow;
    int m_commandWindow;
    bool m_numbering;
    int m_lineCounter;
    int m_infoRows;
    int m_width;
    int m_messageRows;
    int m_lineLength;
    std::atomic<bool> m_editMode;
    std::unique_ptr<ZelConsoleTask> m_task;
    std::string m_terminalNote;
    std::unique_ptr<TerminalResizeWatch> m_resizeWatch;
};

#endif
