#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Hw/OsShell.h"
#include "ZelGeneral/can/IConsoleKeySink.h"
#include "ZelGeneral/can/KeyboardProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

// A console with a fixed list of key events, whose input ends after them.
class ScriptedConsole : public zel::hw::OsShell {
public:
    explicit ScriptedConsole(std::vector<OSH_ConsoleKey> keys) : m_keys(std::move(keys)) {}

    bool OSH_readConsoleKey(OSH_ConsoleKey& key) override
    {
        const std::size_t index = m_reads.fetch_add(1);
        if (index >= m_keys.size()) {
            return false;
        }
        key = m_keys[index];
        return true;
    }
    std::size_t reads() const { return m_reads.load(); }

private:
    const std::vector<OSH_ConsoleKey> m_keys;
    std::atomic<std::size_t> m_reads{0};
};

class RecordingSink : public IConsoleKeySink {
public:
    void onCharacter(std::uint16_t code, bool released) override { add("char " + text(code, released)); }
    void onKey(std::uint16_t virtualKeyCode, bool released) override { add("key " + text(virtualKeyCode, released)); }

    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    static std::string text(std::uint16_t code, bool released)
    {
        return std::to_string(code) + (released ? " up" : " down");
    }
    void add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// Tells when the process's work has returned: nothing is read after that.
class WatchedKeyboardProcess : public KeyboardProcess {
public:
    using KeyboardProcess::KeyboardProcess;
    void run() override
    {
        KeyboardProcess::run();
        returned.store(true);
    }

    std::atomic<bool> returned{false};
};

} // namespace

TEST(KeyboardProcessTest, CharactersAndOtherKeysGoToTheirSinkOperationsUntilTheInputEnds)
{
    proctest::ensureShell();
    // Process, console and sink stay for the whole program, like processes.
    static ScriptedConsole* const console =
        new ScriptedConsole({{0, 0, 'a'}, {1, 1, 38}, {2, 0, 5}, {0, 1, 13}, {1, 0, 112}});
    static RecordingSink* const sink = new RecordingSink();
    static WatchedKeyboardProcess* const process = new WatchedKeyboardProcess(*sink, *console);
    EXPECT_EQ("KeyboardProcess", std::string(process->getName().c_str()));
    EXPECT_EQ(27, OSH_getTaskPriority(process->getTaskIndex()));
    process->resume();

    ASSERT_TRUE(proctest::waitFor([&] { return process->returned.load(); }));
    EXPECT_EQ((std::vector<std::string>{"char 97 down", "key 38 up", "char 13 up", "key 112 down"}), sink->calls());
    EXPECT_EQ(6u, console->reads()) << "the ended input is read once";
}
