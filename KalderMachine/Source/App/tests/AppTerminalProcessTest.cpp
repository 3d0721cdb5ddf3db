// App on a terminal (a pseudo-terminal of the test): its full-screen console
// as the terminal shows it, rebuilt from the output's cursor positioning,
// and the terminal as App leaves it.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppAgainstTheMaster.h"
#include "AppTestFolder.h"

namespace {

// The cells of a terminal of 30 rows x 100 columns, each a UTF-8 character,
// fed with the sequences the console writes: cursor positioning, home,
// erase display and the cursor's visibility.
class TerminalScreen {
public:
    TerminalScreen() : m_cells(kRows, std::vector<std::string>(kColumns, " ")) {}

    void feed(const std::string& bytes)
    {
        m_pending += bytes;
        std::size_t at = 0;
        while (at < m_pending.size()) {
            const unsigned char c = static_cast<unsigned char>(m_pending[at]);
            if (c == 0x1b) {
                const std::size_t end = m_pending.find_first_of("HJhlm", at + 1);
                if (end == std::string::npos) {
                    break;
                }
                apply(m_pending.substr(at + 2, end - at - 2), m_pending[end]);
                at = end + 1;
                continue;
            }
            const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (at + length > m_pending.size()) {
                break;
            }
            if (c == '\n' || c == '\r') {
                m_column = c == '\r' ? 0 : m_column;
                m_row += c == '\n' ? 1 : 0;
            } else if (m_row >= 0 && m_row < kRows && m_column >= 0 && m_column < kColumns) {
                m_cells[m_row][m_column++] = m_pending.substr(at, length);
            }
            at += length;
        }
        m_pending.erase(0, at);
    }
    const std::string& cell(int row, int column) const { return m_cells[row][column]; }
    std::string row(int row) const
    {
        std::string text;
        for (const std::string& cell : m_cells[row]) {
            text += cell;
        }
        return text;
    }
    int cursorRow() const { return m_row; }
    bool cursorShown() const { return m_cursorShown; }

private:
    static constexpr int kRows = 30;
    static constexpr int kColumns = 100;

    void apply(const std::string& parameters, char command)
    {
        if (command == 'H') {
            const std::size_t semicolon = parameters.find(';');
            m_row = parameters.empty() ? 0 : std::atoi(parameters.c_str()) - 1;
            m_column = semicolon == std::string::npos ? 0 : std::atoi(parameters.c_str() + semicolon + 1) - 1;
        } else if (command == 'J' && parameters == "2") {
            m_cells.assign(kRows, std::vector<std::string>(kColumns, " "));
        } else if ((command == 'h' || command == 'l') && parameters == "?25") {
            m_cursorShown = command == 'h';
        }
    }

    std::vector<std::vector<std::string>> m_cells;
    std::string m_pending;
    int m_row = 0;
    int m_column = 0;
    bool m_cursorShown = true;
};

// App as module 0 on a terminal of 30 x 100, in the folder, on the bus.
pid_t startAppOnTerminal(const std::string& folder, const std::string& space, int& terminal)
{
    const std::string evrBind = appEvrBindArgument();
    winsize size{};
    size.ws_row = 30;
    size.ws_col = 100;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) {
            ::_exit(126);
        }
        ::setenv("TREVO_NAMESPACE", space.c_str(), 1);
        ::execl(KALDER_APP_PROGRAM, KALDER_APP_PROGRAM, "0", evrBind.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Feeds what the terminal shows until done() says so, the output ends or a
// minute has passed.
template <class Done>
void readTerminal(int terminal, TerminalScreen& screen, Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{terminal, POLLIN, 0};
        if (::poll(&fd, 1, 100) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        screen.feed(std::string(buffer, static_cast<std::size_t>(n)));
    }
}

bool showsNetSlave(const TerminalScreen& screen)
{
    return screen.row(20).find("I'm a net slave") != std::string::npos ||
           screen.row(19).find("I'm a net slave") != std::string::npos;
}

TEST(AppTerminalProcessTest, TheConsoleClearsTheTerminalAndTheLedsKeepTheFrame)
{
    const AppTestFolder folder("appterminal");
    ASSERT_FALSE(folder.path.empty());
    const std::string space = folder.bus();
    int terminal = -1;
    const pid_t pid = startAppOnTerminal(folder.path, space, terminal);
    ASSERT_GE(pid, 0);
    // What the terminal had shown before, below the console's 25 rows: the
    // console must clear it away.
    TerminalScreen screen;
    screen.feed("\x1b[28;1Hold shell output\r\n");
    // Read until the console shows its first line and a LED has been lit.
    const std::string vertical = "\u2502";
    bool lit = false;
    bool started = false;
    readTerminal(terminal, screen, [&] {
        started = started || showsNetSlave(screen);
        for (int row = 1; row <= 3; ++row) {
            lit = lit || screen.row(row).find('@') != std::string::npos;
        }
        return lit && started;
    });
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);

    EXPECT_TRUE(started);
    EXPECT_TRUE(lit);
    EXPECT_EQ(std::string::npos, screen.row(27).find("old shell output"));
    // The Info window's frame, its right edge included, on every row.
    EXPECT_EQ("\u250C", screen.cell(0, 0));
    EXPECT_EQ("\u2510", screen.cell(0, 79));
    for (int row = 1; row <= 11; ++row) {
        EXPECT_EQ(vertical, screen.cell(row, 0)) << row;
        EXPECT_EQ(vertical, screen.cell(row, 79)) << row << ": " << screen.row(row);
    }
}

// Ended by a signal (Ctrl-C) once its console reads keys, App gives the
// terminal back as it found it: line editing and echo on again, the cursor
// shown, on the line below the console's screen, where the shell writes on.
TEST(AppTerminalProcessTest, EndedByASignalItGivesTheTerminalBack)
{
    AppAgainstTheMaster system;
    system.startMaster();
    int terminal = -1;
    const pid_t pid = startAppOnTerminal(system.appFolder.path, system.bus.bus(), terminal);
    ASSERT_GE(pid, 0);
    const auto lineEditing = [terminal] {
        termios settings{};
        return ::tcgetattr(terminal, &settings) == 0 ? settings.c_lflag & static_cast<tcflag_t>(ICANON | ECHO) : 0;
    };
    TerminalScreen screen;
    readTerminal(terminal, screen, [&] { return lineEditing() == 0; });
    ASSERT_EQ(0u, lineEditing());
    EXPECT_FALSE(screen.cursorShown());

    ::kill(pid, SIGINT);
    readTerminal(terminal, screen, [] { return false; });
    int status = 0;
    ::waitpid(pid, &status, 0);
    const tcflag_t after = lineEditing();
    ::close(terminal);
    system.master->signal(SIGINT);
    EXPECT_EQ(0, system.master->waitForExit());

    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ(static_cast<tcflag_t>(ICANON | ECHO), after);
    EXPECT_TRUE(screen.cursorShown());
    EXPECT_EQ(25, screen.cursorRow());
}

} // namespace
