/*
 * Runs the blinker's loop against a scripted port that records each LED change, wait and sleep, so
 * the whole pattern can be compared without real time passing. A second test drives the real LED
 * task through the shell and counts the failed checks that calls in the wrong state cause.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/hw/ILed.h"
#include "ZelGeneral/hw/LedBlinker.h"

namespace {

// Records what the blinker does; the mails come from a script (an empty
// entry is a wait without mail) and then the stop.
class ScriptedPort : public LedBlinker::Port {
public:
    explicit ScriptedPort(std::vector<std::string> script) : m_script(std::move(script)) {}

    void setLed(int led, bool on) override { events.push_back(std::to_string(led) + (on ? " on" : " off")); }
    void toggleLed(int led) override { events.push_back(std::to_string(led) + " toggle"); }
    bool waitForMail(std::uint32_t milliseconds, std::int32_t& mail) override
    {
        // Recorded before the script is looked at, so the wait that brings the stop shows up too.
        events.push_back("wait " + std::to_string(milliseconds));
        // A used-up script answers with the stop mail; without it run() would not come back.
        if (m_next >= m_script.size()) {
            mail = LedBlinker::kMailStop;
            return true;
        }
        const std::string& entry = m_script[m_next++];
        if (entry.empty()) {
            return false;
        }
        mail = std::stoi(entry);
        return true;
    }
    void sleep(std::uint32_t milliseconds) override { events.push_back("sleep " + std::to_string(milliseconds)); }

    std::vector<std::string> events;

private:
    std::vector<std::string> m_script;
    std::size_t m_next = 0;
};

} // namespace

TEST(LedBlinkerTest, StartUpPatternThenSlowBlinkUntilStop)
{
    // The first wait ends without mail and starts 16 quick toggles. Mail 1 then switches all three
    // LEDs off, mail 7 switches off LED 2, and the next empty wait gives one slow blink of 1000
    // ms.
    ScriptedPort port({"", "1", "7", ""});
    LedBlinker blinker(port);
    blinker.run();

    std::vector<std::string> expected{"0 off", "1 off", "2 off", "wait 1000", "2 on"};
    for (int i = 0; i < 16; ++i) {
        expected.push_back("sleep 60");
        expected.push_back("2 toggle");
    }
    for (const char* event : {"2 off", "wait 1000", "0 off", "1 off", "2 off", "wait 1000", "2 off", "wait 1000",
                              "2 on", "sleep 1000", "2 off", "wait 1000"}) {
        expected.push_back(event);
    }
    EXPECT_EQ(expected, port.events);
    EXPECT_EQ(0u, blinker.getToggleInterval());
    EXPECT_EQ(0, blinker.getToggleCount());
}

TEST(ILedTest, TaskRunsOnceAndStopReturnsAfterItEnded)
{
    // The shell is shared by the process, so another test may have set it up already.
    if (!OSH_isInitialised()) {
        OSH_init("LedTest", false);
    }
    OSH_setQuiet(true);
    FailedChecks checks;
    ILed::stop();
    ILed::setRunning();
    // Without a task, stop() and setRunning() report one failed check each.
    EXPECT_EQ(2u, checks.count());

    ILed::create();
    OSH_start();
    checks.clear();
    ILed::create();
    EXPECT_EQ(1u, checks.count());
    ILed::setRunning();
    ILed::stop();
    checks.clear();
    ILed::stop();
    // The first stop() ended the task, so this one finds none and is reported.
    EXPECT_EQ(1u, checks.count());
}
