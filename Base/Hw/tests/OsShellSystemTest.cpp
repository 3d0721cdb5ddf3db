/*
 * Checks the system side of the shell against the running machine: memory figures, console keys
 * read from a prepared input, and a child process that is started and stopped. The key test swaps
 * the standard input before the console is opened and gets it back when the helper leaves scope.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "Hw/os_shell_system.h"
#include "ShellTestSupport.h"

namespace {

TEST(OsShellSystem, MemoryFiguresAreConsistent)
{
    OSH_MemoryStatus status{};
    OSH_getMemoryStatus(status);
    EXPECT_GT(status.totalPhysical, 0u);
    EXPECT_LE(status.availablePhysical, status.totalPhysical);
    // Exact figures differ from machine to machine, so only relations that must hold between them
    // are tested.
    EXPECT_GE(status.totalVirtual, status.totalPhysical);
    EXPECT_LE(status.memoryLoad, 100u);
    EXPECT_EQ(status.totalPhysicalAgain, status.totalPhysical);
    EXPECT_EQ(status.availablePhysicalAgain, status.availablePhysical);
}

// Feeds the bytes to the standard input for the duration of the test.
class FedStandardInput {
public:
    explicit FedStandardInput(const std::string& bytes)
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        // Written before anyone reads, so the bytes must fit into the pipe's buffer or the write
        // would block.
        EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        // Without an open write end the reader sees the end of input after the last byte instead
        // of waiting.
        close(fds[1]);
        m_saved = dup(STDIN_FILENO);
        dup2(fds[0], STDIN_FILENO);
        close(fds[0]);
    }
    ~FedStandardInput()
    {
        // Puts the saved input back and thereby drops the last descriptor of the pipe's read end
        // held here.
        dup2(m_saved, STDIN_FILENO);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

TEST(OsShellSystem, ConsoleKeysAndVirtualKeyCodes)
{
    FedStandardInput input(std::string("a\x1b[A\x1b[6~\r\x7f\x11\x1b[15~\x1b"));
    OSH_openConsoleInput();
    struct Expected {
        std::int32_t kind;
        std::uint16_t code;
    };
    // Plain bytes give kind 0 and escape sequences kind 1: ESC [ A becomes 38 and ESC [ 15 ~
    // becomes 116. Byte 0x7f is turned into 8, and an ESC with nothing after it stays 27.
    const std::vector<Expected> expected = {{0, 'a'}, {1, 38}, {1, 34}, {0, 13}, {0, 8}, {0, 17}, {1, 116}, {0, 27}};
    for (const auto& e : expected) {
        OSH_ConsoleKey key{};
        ASSERT_TRUE(OSH_readConsoleKey(key));
        EXPECT_EQ(key.kind, e.kind);
        EXPECT_EQ(key.code, e.code);
        EXPECT_EQ(key.released, 0);
    }
    OSH_ConsoleKey key{};
    EXPECT_FALSE(OSH_readConsoleKey(key));
}

TEST(OsShellSystem, StartedProgramIsStopped)
{
    FailedChecks recorder;
    OSH_ProcessInfo info{};
    // Sleeps far longer than the test takes, so the process is still running when it is stopped.
    ASSERT_TRUE(OSH_startProcess(info, "/bin/sleep", "30", true));
    EXPECT_GT(info.processId, 0);
    EXPECT_TRUE(OSH_stopProcess(info));
    EXPECT_EQ(info.processId, 0);
    // The successful stop set the id to 0, so there is no process left to stop.
    EXPECT_FALSE(OSH_stopProcess(info));

    EXPECT_FALSE(OSH_startProcess(info, "/nonexistent/program", "\"a b\" c", false));
    EXPECT_EQ(info.processId, 0);
    EXPECT_TRUE(recorder.hasExactly("os_shell_nt_shared", 1203));
}

} // namespace
