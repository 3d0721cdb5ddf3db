// The sensor filters' timer on a timer service that only records: the test
// hands the expiries to the timer itself.
#include "Diagnostics/Primitives/FilterTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Diagnostics/Primitives/SDFilterTime.h"
#include "support/ManualTimerService.h"

using rb::diagnostics::FilterTimer;
using Expiry = rb::diagnostics::SDFilterTime::EvSensor_ErrorTimerExpired;
using Calls = std::vector<std::string>;

TEST(FilterTimerTest, RunsFromItsStartUntilItsOwnExpiryIsTakenAndStaysExpiredUntilStopped)
{
    ManualTimerService timers;
    const boost::intrusive_ptr<zel::time::TimeEvent> own(new Expiry());
    // This event has the same type as the timer's own one. Only the identity of the object tells
    // them apart, so a type check alone would claim it wrongly.
    const Expiry other;
    FilterTimer timer(&timers, own);
    timer.start(500);
    timer.start(500); // it runs: not scheduled again
    EXPECT_EQ(Calls{"single 500"}, timers.calls());
    timer.onExpired(other);
    EXPECT_FALSE(timer.takeExpiry());
    EXPECT_TRUE(timer.isRunning());
    timer.onExpired(*own);
    // Taking the expiry ends the running state but keeps the expired one, so a second take still
    // answers true until stop() clears it.
    EXPECT_TRUE(timer.takeExpiry());
    EXPECT_FALSE(timer.isRunning());
    EXPECT_TRUE(timer.takeExpiry());
    timer.stop(); // it no longer runs: nothing to cancel
    EXPECT_FALSE(timer.isExpired());
    EXPECT_EQ(Calls{"single 500"}, timers.calls());
}

TEST(FilterTimerTest, ARenewedTimerClaimsOnlyItsNewEventAndIsCancelledWhenItGoes)
{
    ManualTimerService timers;
    const boost::intrusive_ptr<zel::time::TimeEvent> first(new Expiry());
    const boost::intrusive_ptr<zel::time::TimeEvent> second(new Expiry());
    {
        FilterTimer timer(&timers, first);
        timer.start(100);
        timer.stop();
        // The new event replaces the old one between stop and start. An expiry of the first run
        // that is still queued then no longer matches.
        timer.renew(second);
        timer.start(100);
        timer.onExpired(*first); // queued before the stop
        EXPECT_FALSE(timer.isExpired());
        EXPECT_TRUE(timer.isRunning());
    }
    // The last "cancel" comes from the destructor at the end of the block, since the timer was
    // still running there.
    EXPECT_EQ((Calls{"single 100", "cancel", "single 100", "cancel"}), timers.calls());
    ASSERT_EQ(2u, timers.cancelled().size());
    EXPECT_EQ(first.get(), timers.cancelled()[0].get());
    EXPECT_EQ(second.get(), timers.cancelled()[1].get());
}
