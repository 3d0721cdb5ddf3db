// Test helpers for the timer scheduler: the shell set up and a recorder of
// the timer mails.
#ifndef ZELGENERAL_TESTS_TIMER_TIMERTESTSUPPORT_H
#define ZELGENERAL_TESTS_TIMER_TIMERTESTSUPPORT_H

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "HwTest/Shell.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/timer/ITimerMailSender.h"

namespace timertest {

inline void ensureShell()
{
    hwtest::ensureShell("TimerTests");
}

// A member that sets the shell up before the members after it.
struct Shell {
    Shell() { ensureShell(); }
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
