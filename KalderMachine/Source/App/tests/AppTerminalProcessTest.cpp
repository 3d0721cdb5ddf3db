// App on a terminal (a pseudo-terminal of the test): its full-screen console
// as the terminal shows it, rebuilt from the output's cursor positioning.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
        }
    }

    std::vector<std::vector<std::string>> m_cells;
    std::string m_pending;
    int m_row = 0;
    int m_column = 0;
};

TEST(AppTerminalProcessTest, TheConsoleClearsTheTerminalAndTheLedsKeepTheFrame)
{
    const AppTestFolder folder("appterminal");
    ASSERT_FALSE(folder.path.empty());
    const std::string space = folder.bus();
    const std::string evrBind = appEvrBindArgument();
    int terminal = -1;
    winsize size{};
    size.ws_row = 30;
    size.ws_col = 100;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::chdir(folder.path.c_str()) != 0) {
            ::_exit(126);
        }
        ::setenv("TREVO_NAMESPACE", space.c_str(), 1);
        ::execl(KALDER_APP_PROGRAM, KALDER_APP_PROGRAM, "0", evrBind.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // What the terminal had shown before, below the console's 25 rows: the
    // console must clear it away.
    TerminalScreen screen;
    screen.feed("\x1b[28;1Hold shell output\r\n");
    // Read until the console shows its first line and a LED has been lit.
    const std::string vertical = "\u2502";
    bool lit = false;
    bool started = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(lit && started) && std::chrono::steady_clock::now() < deadline) {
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
        started = started || screen.row(20).find("I'm a net slave") != std::string::npos ||
                  screen.row(19).find("I'm a net slave") != std::string::npos;
        for (int row = 1; row <= 3; ++row) {
            lit = lit || screen.row(row).find('@') != std::string::npos;
        }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);
    removeBusLeftovers(space);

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

} // namespace
