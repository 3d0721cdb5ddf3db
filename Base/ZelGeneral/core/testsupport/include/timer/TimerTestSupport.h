// Test helpers for the timer scheduler: a manual tick clock and a recorder of
// the timer mails.
#ifndef ZELGENERAL_TESTS_TIMER_TIMERTESTSUPPORT_H
#define ZELGENERAL_TESTS_TIMER_TIMERTESTSUPPORT_H

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "Hw/OsShell.h"
#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/process/ProcessIdent.h"
#include "ZelGeneral/timer/ITimerMailSender.h"

namespace timertest {

inline void ensureShell()
{
    OSH_setQuiet(true);
    if (!OSH_isInitialised()) {
        OSH_init("TimerTests", false);
    }
}

// A member that sets the shell up before the members after it.
struct Shell {
    Shell() { ensureShell(); }
};

// The tick count is whatever the test sets; with stepping on, every read
// moves it one millisecond on.
class ManualClock : public zel::hw::OsShell {
public:
    explicit ManualClock(std::uint32_t start) : m_now(start) {}

    std::uint32_t OSH_getTickCount() override
    {
        return m_stepping.load() ? m_now.fetch_add(1) : m_now.load();
    }
    void set(std::uint32_t now) { m_now.store(now); }
    void advance(std::uint32_t milliseconds) { m_now.fetch_add(milliseconds); }
    void setStepping(bool stepping) { m_stepping.store(stepping); }

private:
    std::atomic<std::uint32_t> m_now;
    std::atomic<bool> m_stepping{false};
};

class RecordingMailSender : public zel::thread::ITimerMailSender {
public:
    void sendTimerMail(const ProcessIdent& receiver, std::int32_t timerId) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mails.emplace_back(receiver, timerId);
    }

    // The timer ids mailed so far, and forgets them.
    std::vector<std::int32_t> takeIds()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::int32_t> ids;
        for (const auto& mail : m_mails) {
            ids.push_back(mail.second);
        }
        m_mails.clear();
        return ids;
    }

    std::vector<std::pair<ProcessIdent, std::int32_t>> mails()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mails;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<ProcessIdent, std::int32_t>> m_mails;
};

} // namespace timertest

#endif
