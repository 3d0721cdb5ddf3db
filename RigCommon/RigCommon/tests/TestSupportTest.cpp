// The timer service and event service of the test support, which the
// drilling tests rely on to drive timed logic.
#include <gtest/gtest.h>

#include <vector>

#include "RigCommonTest/RecordingEventService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/ManualTimerService.h"

namespace {

// Two distinct event types, so the dispatched list shows which timer fired.
class SupportTimeout : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(SupportTimeout, zel::time::TimeEvent)
    SupportTimeout() : TimeEvent(2, 0) {}
};

class SupportTick : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(SupportTick, zel::time::TimeEvent)
    SupportTick() : TimeEvent(2, 0) {}
};

// Keeps only the addresses of the events it is given and does not hold the events alive; the test
// just counts them.
class CountingHandler : public zel::events::IEventHandler {
public:
    bool handle(const zel::events::Event& event) override
    {
        seen.push_back(&event);
        return true;
    }
    std::vector<const zel::events::Event*> seen;
};

} // namespace

TEST(ManualTimerServiceTest, FiresDueTimersInOrderWhenTheClockAdvances)
{
    ManualTimeStamps clock;
    rigc::test::RecordingEventService events;
    ManualTimerService timers(clock, &events);
    const boost::intrusive_ptr<zel::events::Event> timeout = SupportTimeout::prototype();
    const boost::intrusive_ptr<zel::events::Event> tick = SupportTick::prototype();
    timers.scheduleTimer(timeout, 1500);
    timers.scheduleCyclicTimer(tick, 400);
    EXPECT_TRUE(timers.isPending(timeout.get()));

    // The tick fires at 400, 800 and 1200, the next being due at 1600. The timeout at 1500 is one
    // step away.
    timers.advance(1499);
    EXPECT_EQ(1499u, clock.ticks());
    EXPECT_EQ((std::vector<boost::intrusive_ptr<zel::events::Event>>{tick, tick, tick}), events.dispatched());
    // A timer fires when the clock reaches its time exactly.
    timers.advance(1);
    EXPECT_EQ(timeout, events.dispatched().back());
    EXPECT_FALSE(timers.isPending(timeout.get()));

    // The timeout has already fired, yet its cancellation is recorded too, hence 2 below.
    timers.cancelTimer(tick);
    timers.cancelTimer(timeout);
    // Without the cancellation, 25 more ticks would fall due in this span.
    timers.advance(10000);
    EXPECT_EQ(4u, events.dispatched().size());
    EXPECT_EQ(2u, timers.cancelled().size());
    ASSERT_EQ(2u, timers.scheduled().size());
    EXPECT_TRUE(timers.scheduled()[1].cyclic);
    EXPECT_EQ(400, timers.scheduled()[1].milliseconds);

    CountingHandler handler;
    events.addEventHandler(&handler);
    // Events wait after dispatch until deliver() hands them to the handlers.
    events.deliver();
    EXPECT_EQ(4u, handler.seen.size());
    // A second delivery finds nothing left, so the count stays at 4.
    events.deliver();
    EXPECT_EQ(4u, handler.seen.size());
}
