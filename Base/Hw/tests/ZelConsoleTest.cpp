/*
 * Checks the console's three windows, its line history, edit mode and command line, and its
 * behaviour on terminals of different sizes. printLine posts a line to the mailbox of the
 * console's task; most tests have no running task and call serveNextLine themselves, then read the
 * result back from the Cprin screen rows. The Cprin screen and the message row setting are shared
 * by the whole process, so fixtures and tests put them back. The resize test runs this same
 * program again as a child, because the size signal needs a controlling terminal.
 */
#include "Hw/ZelConsole.h"

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "ConsoleScreen.h"
#include "Hw/PrintList.h"
#include "Hw/TerminalResizeWatch.h"
#include "Hw/ZelConsoleTask.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ShellTestSupport.h"

namespace {

// Three bytes in UTF-8 but one column on the screen, so sizes and positions within a row string
// are bytes, not columns.
const std::string kConsoleVertical = "\u2502";

// A console without its task: the test serves the posted lines itself.
class ZelConsoleTest : public ::testing::Test {
protected:
    ZelConsoleTest() : console(false) {}
    // The row setting outlives the console, so it is put back to the default for the tests that
    // follow.
    ~ZelConsoleTest() override { setConsoleMessageRows(0); }

    // Prints the line and lets the task store it.
    void show(const std::string& line)
    {
        console.printLine(line.c_str());
        console.getTask().serveNextLine();
    }

    // The interior text of a row of a window whose interior starts at the
    // screen row, trailing blanks removed.
    static std::string interior(int screenRow)
    {
        std::string row = Cprin_getScreenRow(screenRow);
        if (row.compare(0, kConsoleVertical.size(), kConsoleVertical) == 0) {
            row.erase(0, kConsoleVertical.size());
        }
        const std::size_t end = row.find(kConsoleVertical);
        if (end != std::string::npos) {
            row.erase(end);
        }
        // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
        // erased.
        row.erase(row.find_last_not_of(' ') + 1);
        return row;
    }
    // Row k of the Message window.
    std::string message(int k) const { return interior(console.getInfoRows() + 3 + k); }
    // With 11 Info and 7 Message rows, the Info window takes rows 0 to 12 and the Message window
    // 13 to 21. Message text therefore starts at 11 + 3 = 14, and the command line is row 11 + 7 +
    // 5 = 23.
    std::string commandLine() const { return interior(console.getInfoRows() + console.getMessageRows() + 5); }

    // Declared before the console, so that the screen is set up before the console draws and
    // outlives it.
    ConsoleScreen screen;
    ZelConsole console;
};

TEST_F(ZelConsoleTest, LayoutOfTheThreeWindows)
{
    std::vector<std::string> frame;
    for (int row = 0; row < CPRIN_SCREEN_ROWS; ++row) {
        frame.push_back(Cprin_getScreenRow(row));
    }
    EXPECT_EQ(frame[0].find("\u250C\u2500Info\u2500"), 0u);
    EXPECT_EQ(frame[12].find("\u2514\u2500"), 0u);
    EXPECT_EQ(frame[13].find("\u250C\u2500Message : Press 'ctrl' + 'R' to enter\u2500"), 0u);
    EXPECT_EQ(frame[21].find("\u2514"), 0u);
    EXPECT_EQ(frame[22].find("\u250C\u2500Command : Press 'ctrl' + 'Q' to enter, use ESC to cancel\u2500"), 0u);
    EXPECT_EQ(frame[23], kConsoleVertical + std::string(78, ' ') + kConsoleVertical);
    EXPECT_EQ(frame[24].find("\u2514"), 0u);
    // The corner is three bytes long, so a match at size - 3 means that it ends the row.
    EXPECT_EQ(frame[24].rfind("\u2518"), frame[24].size() - 3);

    // Rows and columns count from 0 inside the window: row 1 is screen row 2, and column 2 leaves
    // two blanks.
    console.printAt(2, 1, "status");
    EXPECT_EQ(interior(2), "  status");
}

// On a log the frame is never written: each line once, as it comes. The
// Info window's texts (a clock ticking in place) are the screen's alone.
TEST_F(ZelConsoleTest, OnALogEveryLineIsWrittenOnceAsAPlainLine)
{
    console.setNumbering(true);
    show("first");
    console.printAt(2, 1, "clock 1");
    // The line's own newline must not add a second one to the log.
    show("second\n");
    console.printAt(2, 1, "clock 2");
    EXPECT_EQ(screen.output(), "1:first\n2:second\n");
    EXPECT_EQ(message(6), "2:second");
    EXPECT_EQ(interior(2), "  clock 2");
}

TEST_F(ZelConsoleTest, LinesScrollUpThroughTheMessageWindow)
{
    for (int i = 1; i <= 9; ++i) {
        show("line " + std::to_string(i));
    }
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(message(k), "line " + std::to_string(k + 3)) << k;
    }
    show("");
    EXPECT_EQ(message(6), "");
    EXPECT_EQ(message(5), "line 9");
}

TEST_F(ZelConsoleTest, LongLinesTakeSeveralHistoryLines)
{
    show(std::string(75, 'a'));
    // A row holds 75 characters, so the c starts a second one; the newline inside the text shows
    // as a blank instead of breaking the line.
    show(std::string(75, 'b') + "c\nd");
    EXPECT_EQ(message(4), std::string(75, 'a'));
    EXPECT_EQ(message(5), std::string(75, 'b'));
    EXPECT_EQ(message(6), "c d");

    std::string longLine;
    for (int i = 0; i < 400; ++i) {
        longLine.push_back(static_cast<char>('A' + i % 26));
    }
    show(longLine);
    EXPECT_EQ(message(0), std::string(75, 'b'));
    EXPECT_EQ(message(1), "c d");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(message(2 + k), longLine.substr(static_cast<std::size_t>(75 * k), 75)) << k;
    }
    // Four full rows hold 300 characters and the fifth just 9 more: of the 400 characters, 309 are
    // kept and the rest is dropped.
    EXPECT_EQ(message(6), longLine.substr(300, 9));
}

TEST_F(ZelConsoleTest, NumberingRunsFrom1To999)
{
    console.setNumbering(true);
    for (int i = 1; i < 999; ++i) {
        console.printLine("x");
        char drained[ZelConsoleTask::MAIL_SIZE];
        // The mail is taken out without being shown. The number still advances, since it is given
        // when the line is posted, and the mailbox does not fill up.
        ASSERT_TRUE(OSH_tryReceiveMail(console.getTask().getMailbox(), drained));
    }
    show("last");
    show("first again");
    EXPECT_EQ(message(5), "999:last");
    EXPECT_EQ(message(6), "1:first again");
}

TEST_F(ZelConsoleTest, ScrollingInEditModeAndLinesHeldUntilItEnds)
{
    for (int i = 1; i <= 5; ++i) {
        show("line " + std::to_string(i));
    }
    // Outside edit mode scrolling does nothing, so the newest line stays at the bottom.
    console.scrollUp();
    EXPECT_EQ(message(6), "line 5");
    for (int i = 6; i <= 9; ++i) {
        show("line " + std::to_string(i));
    }
    console.enterEditMode();
    EXPECT_TRUE(console.isEditMode());
    EXPECT_EQ(commandLine(), "Message Window Edit Mode. Use Arrow Up/Down to scroll, leave with Esc");
    console.scrollUp();
    console.scrollUp();
    console.scrollUp();
    EXPECT_EQ(message(0), "line 1");
    EXPECT_EQ(message(6), "line 7");
    console.scrollDown();
    EXPECT_EQ(message(6), "line 8");

    console.printLine("held 1");
    console.printLine("held 2");
    EXPECT_EQ(OSH_getMailCount(console.getTask().getMailbox()), 2);
    console.leaveEditMode();
    EXPECT_EQ(message(6), "line 9");
    EXPECT_EQ(commandLine(), "");
    console.getTask().serveNextLine();
    console.getTask().serveNextLine();
    EXPECT_EQ(message(5), "held 1");
    EXPECT_EQ(message(6), "held 2");
}

TEST_F(ZelConsoleTest, CommandLineEditing)
{
    // 8 is the backspace; on an empty command line it has nothing to delete.
    console.putCommandChar(8);
    EXPECT_EQ(commandLine(), "");
    for (char c : std::string("dir")) {
        console.putCommandChar(c);
    }
    console.putCommandChar(8);
    console.putCommandChar('x');
    EXPECT_EQ(commandLine(), "dix");
    console.clearCommandLine();
    EXPECT_EQ(commandLine(), "");
    console.putCommandChar('y');
    EXPECT_EQ(commandLine(), "y");
}

TEST_F(ZelConsoleTest, TextStreamSideWritesLinesAndReadsNothing)
{
    ZelText& text = console;
    EXPECT_TRUE(text.writeLine("via text", false));
    console.getTask().serveNextLine();
    EXPECT_EQ(message(6), "via text");
    char c = 0;
    char buffer[8];
    EXPECT_FALSE(text.readChar(c));
    EXPECT_FALSE(text.writeChar('c'));
    EXPECT_FALSE(text.readLine(buffer, 8, false));
    EXPECT_FALSE(text.remove());
}

TEST(ZelConsoleTaskTest, TaskShowsPostedLines)
{
    hwtest::ensureShell("HwTests");
    ConsoleScreen screen;
    // The task serves its console for the rest of the process; once the line
    // is shown it waits on its empty mailbox for ever.
    static ZelConsole* console = new ZelConsole(true);
    const std::int32_t task = console->getTask().getTaskIndex();
    ASSERT_NE(task, 0);
    EXPECT_STREQ(OSH_getTaskName(task), "ZelConsoleTask");
    EXPECT_EQ(OSH_getTaskPriority(task), 10);
    console->printLine("from the task");
    OSH_resumeTask(task);
    // The bottom row of the Message window, where a new line appears.
    const int row = console->getInfoRows() + 3 + console->getMessageRows() - 1;
    // The task draws in its own time, so the row is polled; the bound turns a line that does not
    // come into a failure rather than a hang.
    for (int wait = 0; wait < 5000 && Cprin_getScreenRow(row).find("from the task") == std::string::npos; ++wait) {
        OSH_sleep(1);
    }
    EXPECT_NE(Cprin_getScreenRow(row).find("from the task"), std::string::npos);
}

TEST(ZelConsoleLayoutTest, MessageRowOverride)
{
    const struct {
        int rows;
        int infoRows;
        int messageRows;
    } cases[] = {{0, 11, 7}, {18, 11, 7}, {-3, 11, 7}, {3, 15, 3}, {17, 1, 17}};
    for (const auto& c : cases) {
        ConsoleScreen screen;
        // Set before the console is made, so that its layout is built with this value.
        setConsoleMessageRows(c.rows);
        ZelConsole console(false);
        EXPECT_EQ(console.getInfoRows(), c.infoRows) << c.rows;
        EXPECT_EQ(console.getMessageRows(), c.messageRows) << c.rows;
        EXPECT_EQ(Cprin_getScreenRow(24).find("\u2514"), 0u) << c.rows;
    }
    setConsoleMessageRows(0);
}

// Records each printAt call as one string, so that position and text are compared together.
class Positions : public IXYPrinter {
public:
    void printAt(int column, int row, const char* text) override
    {
        texts.push_back(std::to_string(column) + "," + std::to_string(row) + ":" + text);
    }
    std::vector<std::string> texts;
};

TEST_F(ZelConsoleTest, PrintListReachesEveryOutputInOrder)
{
    PrintList list(console);
    hwtest::LineSink collector(hwtest::LineEnds::kKept);
    Positions positions;
    list.addText(&collector);
    list.addPrinter(&positions);
    list.printLine("to all");
    console.getTask().serveNextLine();
    EXPECT_EQ(message(6), "to all");
    ASSERT_EQ(collector.lines.size(), 1u);
    // The sink keeps line ends, which shows that the list passes the line on with a newline.
    EXPECT_EQ(collector.lines[0], "to all\n");
    list.printAt(4, 2, "here");
    EXPECT_EQ(interior(3), "    here");
    ASSERT_EQ(positions.texts.size(), 1u);
    EXPECT_EQ(positions.texts[0], "4,2:here");
    EXPECT_EQ(list.getLineLength(), 75);
}

// A pseudo-terminal of the given size as the console's output; what is
// drawn on it is read and dropped (the drawing would otherwise fill the
// terminal's buffer and wait).
class ConsoleTerminal {
public:
    ConsoleTerminal(unsigned short rows, unsigned short columns)
    {
        winsize size{};
        size.ws_row = rows;
        size.ws_col = columns;
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, &size) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        // The stream takes over the slave descriptor, so fclose closes it and no separate close is
        // needed. A null stream also marks a terminal that could not be set up.
        m_stream = ::fdopen(m_slave, "w");
        m_reader = std::thread([this] {
            char bytes[4096];
            while (::read(m_master, bytes, sizeof bytes) > 0) {
            }
        });
        Cprin_resetForTesting();
        Cprin_setOutput(m_stream, true);
    }
    ~ConsoleTerminal()
    {
        // The output goes back to stdout before the stream is closed, so nothing draws on a closed
        // stream. Closing the slave makes the reader's read fail, which ends its loop; the join
        // would otherwise wait for ever. The master is closed last because the reader is using it
        // until then.
        Cprin_resetForTesting();
        Cprin_setOutput(stdout, false);
        if (m_stream != nullptr) {
            std::fclose(m_stream);
            m_reader.join();
            ::close(m_master);
        }
    }
    ConsoleTerminal(const ConsoleTerminal&) = delete;
    ConsoleTerminal& operator=(const ConsoleTerminal&) = delete;

    bool ok() const { return m_stream != nullptr; }
    // The terminal's new size, as a window system sets it.
    bool resize(unsigned short rows, unsigned short columns)
    {
        winsize size{};
        size.ws_row = rows;
        size.ws_col = columns;
        // Setting the size on the master changes it for the slave too. The tests using this class
        // then call fitTerminal themselves.
        return ::ioctl(m_master, TIOCSWINSZ, &size) == 0;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    std::FILE* m_stream = nullptr;
    std::thread m_reader;
};

// Lets the task show every line posted so far.
void serveAllLines(ZelConsole& console)
{
    // The count is checked before each call because serving an empty mailbox would wait.
    while (OSH_getMailCount(console.getTask().getMailbox()) > 0) {
        console.getTask().serveNextLine();
    }
}

// The rows of the Message window of a console drawn on a terminal of the
// given size, once it has shown the lines it posted at its start.
std::vector<std::string> messagesOnATerminalOf(unsigned short rows, unsigned short columns)
{
    ConsoleTerminal terminal(rows, columns);
    if (!terminal.ok()) {
        // An empty result stands for a missing terminal; the caller asserts against it.
        return {};
    }
    ZelConsole console(false);
    serveAllLines(console);
    std::vector<std::string> messages;
    for (int k = 0; k < console.getMessageRows(); ++k) {
        // The rows are copied out here, before the terminal's destructor resets the screen.
        messages.push_back(Cprin_getScreenRow(console.getInfoRows() + 3 + k));
    }
    return messages;
}

long rowsHolding(const std::vector<std::string>& rows, const std::string& text)
{
    return std::count_if(rows.begin(), rows.end(),
                         [&text](const std::string& row) { return row.find(text) != std::string::npos; });
}

// The 25 rows stay; a smaller terminal is said once, in the first line.
TEST(ZelConsoleTerminalTest, ATerminalSmallerThanTheConsoleIsSaidInOneLine)
{
    // One row short, one column short, an exact fit and ample room: a shortage in either direction
    // is enough for the note.
    const struct {
        unsigned short rows;
        unsigned short columns;
        const char* said;
    } cases[] = {
        {24, 80, "Terminal of 24 rows x 80 columns, the console needs 25 x 80: enlarge it"},
        {40, 79, "Terminal of 40 rows x 79 columns, the console needs 25 x 80: enlarge it"},
        {25, 80, nullptr},
        {50, 200, nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> messages = messagesOnATerminalOf(c.rows, c.columns);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(c.said != nullptr ? 1 : 0, rowsHolding(messages, "Terminal of")) << c.rows << "x" << c.columns;
        if (c.said != nullptr) {
            // The note has 71 characters and so fits in one row of 75, the bottom one.
            EXPECT_NE(std::string::npos, messages.back().find(c.said)) << c.rows << "x" << c.columns;
        }
    }
}

// The note stands on the Info window's top edge, the row that every
// terminal shows, with the edge's line after it.
TEST(ZelConsoleTerminalTest, TheNoteStaysOnTheTopEdgeWhileTheTerminalIsSmall)
{
    ConsoleTerminal terminal(24, 80);
    ASSERT_TRUE(terminal.ok());
    ZelConsole console(false);
    const std::string note = "Terminal of 24 rows x 80 columns, the console needs 25 x 80: enlarge it";
    // The note fills the edge exactly: two characters of frame, five of title with its blank, 71
    // of note and two of frame make 80 columns.
    EXPECT_EQ(Cprin_getScreenRow(0), "\u250C\u2500Info " + note + "\u2500\u2510");
    // Twenty messages push the posted note out of the seven message rows, so what is left of it is
    // the one on the edge.
    for (int i = 0; i < 20; ++i) {
        console.printLine("a message");
    }
    serveAllLines(console);
    EXPECT_NE(std::string::npos, Cprin_getScreenRow(0).find(note));

    // Enough rows now but one column too few, so the note must change to the new size rather than
    // go.
    ASSERT_TRUE(terminal.resize(30, 79));
    console.fitTerminal();
    EXPECT_NE(std::string::npos, Cprin_getScreenRow(0).find("Terminal of 30 rows x 79 columns"));

    ASSERT_TRUE(terminal.resize(25, 80));
    console.fitTerminal();
    std::string edge;
    // Corner, line and title take columns 0 to 5 and the right corner column 79, which leaves 73
    // line characters.
    for (int column = 6; column < 79; ++column) {
        edge += "\u2500";
    }
    EXPECT_EQ(Cprin_getScreenRow(0), "\u250C\u2500Info" + edge + "\u2510");
}

// Run by the test below in a program of its own, on a pseudo-terminal
// that becomes its controlling terminal: its size change (the kernel's
// SIGWINCH) redraws the console without the note.
TEST(ZelConsoleResizeTest, DISABLED_ASizeChangeRedrawsTheConsole)
{
    // As a program starts: the signals blocked before any other thread.
    OSH_blockTerminationSignals();
    // Works because the parent starts this process as the leader of a new session that has no
    // controlling terminal yet.
    ASSERT_EQ(0, ::ioctl(STDOUT_FILENO, TIOCSCTTY, 0));
    Cprin_resetForTesting();
    Cprin_setOutput(stdout, true);
    ZelConsole console(false);
    ASSERT_NE(std::string::npos, Cprin_getScreenRow(0).find("Terminal of 24 rows"));
    std::promise<void> resized;
    std::atomic<bool> once{false};
    // The callback may run more than once, and setting a promise twice throws, hence the flag. The
    // redraw comes before the promise is set, so the screen is ready when the wait below ends.
    // Being declared last, the watch is also destroyed before the things its callback uses.
    TerminalResizeWatch watch([&] {
        console.fitTerminal();
        if (!once.exchange(true)) {
            resized.set_value();
        }
    });
    // Tells the parent that the watch is in place; a size change made earlier could be missed. It
    // goes to standard error because standard output is the terminal being drawn on.
    std::fputs("watching\n", stderr);
    ASSERT_EQ(std::future_status::ready, resized.get_future().wait_for(std::chrono::seconds(60)));
    EXPECT_EQ(std::string::npos, Cprin_getScreenRow(0).find("Terminal of"));
    EXPECT_EQ(0u, Cprin_getScreenRow(0).find("\u250C\u2500Info\u2500\u2500"));
}

TEST(ZelConsoleResizeTest, EnlargingTheTerminalRedrawsTheConsole)
{
    int master = -1;
    int slave = -1;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    ASSERT_EQ(0, ::openpty(&master, &slave, nullptr, nullptr, &size));
    int said[2] = {-1, -1};
    ASSERT_EQ(0, ::pipe(said));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, slave, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, slave, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, said[1], STDERR_FILENO);
    // The child gives up the parent's ends: the master belongs to this test, and so does the
    // reading end of the pipe.
    posix_spawn_file_actions_addclose(&actions, master);
    posix_spawn_file_actions_addclose(&actions, said[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A new session lets the child take the slave as its controlling terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    // The link leads to the running test program, so the child is the same binary, narrowed by the
    // filter to the one disabled test.
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=ZelConsoleResizeTest.DISABLED_ASizeChangeRedrawsTheConsole";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* arguments[] = {program.data(), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(slave);
    ::close(said[1]);
    ASSERT_EQ(0, spawned);
    // Drains what the child draws; a full terminal buffer would block it before it could finish.
    std::thread reader([master] {
        char bytes[4096];
        while (::read(master, bytes, sizeof bytes) > 0) {
        }
    });
    // The child's standard error: its "watching" line, then whatever its
    // test says.
    std::string errors;
    char byte = 0;
    // Reads byte by byte up to the line that reports the watch. If the child ends before that,
    // read returns 0 and the loop stops, so the test fails on the exit status instead of hanging.
    while (errors.find("watching\n") == std::string::npos && ::read(said[0], &byte, 1) == 1) {
        errors += byte;
    }
    // One row more makes the terminal fit, 25 x 80, and the kernel signals the change to the
    // child.
    size.ws_row = 25;
    ASSERT_EQ(0, ::ioctl(master, TIOCSWINSZ, &size));
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // Reaches the end of the pipe because the parent closed its own writing end and the child has
    // exited.
    while (::read(said[0], &byte, 1) == 1) {
        errors += byte;
    }
    ::close(said[0]);
    // With the child gone and the parent's slave closed, the reader's read fails and its thread
    // ends, after which the master can be closed.
    reader.join();
    ::close(master);
    // The child's exit status carries its test result; its error output is shown if it failed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errors;
}

} // namespace
