// The timer scheduler of the timer tests on a manual clock, stepped on the
// test thread without waiting: step(0) applies one pending request, or
// expires the due timers when none is pending.
#ifndef ZELGENERAL_TESTS_TIMER_STEPPEDSCHEDULER_H
#define ZELGENERAL_TESTS_TIMER_STEPPEDSCHEDULER_H

#include <cstdint>
#include <vector>

#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "timer/TimerTestSupport.h"

namespace timertest {

struct SteppedScheduler {
    explicit SteppedScheduler(std::uint32_t start) : clock(start), scheduler(clock, mails) {}

    // Applies the requests posted so far.
    void apply(int requests)
    {
        for (int i = 0; i < requests; ++i) {
            scheduler.step(0);
        }
    }

    // Applies that many pending requests, moves the clock to the tick and
    // expires; returns the ids mailed.
    std::vector<std::int32_t> at(std::uint32_t tick, int requests = 0)
    {
        apply(requests);
        clock.set(tick);
        scheduler.step(0);
        return mails.takeIds();
    }

    Shell shell;
    ManualTicks clock;
    RecordingMailSender mails;
    zel::thread::TimerScheduler scheduler;
};

} // namespace timertest

#endif
