// A timer service on a manual clock with a recording event service: the
// timers of a component under test expire only when the test advances the
// clock, and their events are handed to the handlers at once.
//
//     rigc::test::ManualTimers t;
//     SDFilterTime filter(&input, &t.timers, &t.events, 500, 1);
//     t.advance(500);
#ifndef RIGCOMMONTEST_MANUALTIMERS_H
#define RIGCOMMONTEST_MANUALTIMERS_H

#include <cstdint>

#include "RigCommonTest/RecordingEventService.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/ManualTimerService.h"

namespace rigc::test {

struct ManualTimers {
    // Moves the clock on, then delivers the expiries.
    void advance(std::uint64_t ms)
    {
        timers.advance(ms);
        events.deliver();
    }

    ManualTimeStamps clock;
    RecordingEventService events;
    ManualTimerService timers{clock, &events};
};

} // namespace rigc::test

#endif
