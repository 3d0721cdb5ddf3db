/*
 * Drives the worn-bit detection cycle by cycle with a settable penetration rate and in-memory
 * items, and looks at what it publishes and at its filtered rate. The cases cover the
 * locked-drilling switch, the preset of the mean at switch-on, the strict comparison with the
 * minimum and unusable mean times.
 */
#include <gtest/gtest.h>

#include "AutoDrilling/AutoDrillingBitWornOut.h"
#include "DrillControlTest/DrillFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "QuorSystem/AutoEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingEventService.h"

namespace {

class BitWearBench {
public:
    // detection is declared last, so the event, rate and item objects whose addresses it takes are
    // built before it and destroyed after it.
    BitWearBench()
        : detection(&events, &rate, &server.longPoint(DBI_AUTO_DRILL_BIT_WORNOUT_PENETRATION_RATE_MEAN_TIME),
                    &server.floatPoint(DBI_AUTO_DRILL_BIT_WORNOUT_MIN_PENETRATION_RATE_PILOT),
                    &server.boolPoint(DBI_DRI_LOCKED_DRILLING_ON))
    {
    }
    // Runs a cycle; whether it published EvBitWornOut.
    bool cycle()
    {
        // An event left from an earlier cycle does not count, as the list must have grown in this
        // one.
        const std::size_t before = events.published().size();
        detection.execute();
        const auto published = events.published();
        return published.size() > before &&
               published.back().get() == rb::autoDrilling::EvBitWornOut::prototype().get();
    }
    void set(std::int32_t meanTime, float minimum, bool locked)
    {
        server.longPoint(DBI_AUTO_DRILL_BIT_WORNOUT_PENETRATION_RATE_MEAN_TIME).set(meanTime);
        server.floatPoint(DBI_AUTO_DRILL_BIT_WORNOUT_MIN_PENETRATION_RATE_PILOT).set(minimum);
        server.boolPoint(DBI_DRI_LOCKED_DRILLING_ON).set(locked);
    }

    rigc::test::RecordingEventService events;
    drilltest::FakePenetrationRate rate;
    rb::test::InMemoryDatapointServer server;
    rb::autoDrilling::AutoDrillingBitWornOut detection;
};

TEST(AutoDrillingBitWornOut, OffItFeedsNothingAndPublishesNothing)
{
    BitWearBench b;
    b.set(4, 2.0F, false);
    // The rate lies below the minimum of 2.0, so the switch alone keeps the detection quiet.
    b.rate.rate = 0.5;
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(b.cycle());
    }
    EXPECT_DOUBLE_EQ(0.0, b.detection.getFilteredPenetrationRate());
}

TEST(AutoDrillingBitWornOut, SwitchedOnBelowTheMinimumItReportsAtOnceThanksToThePreset)
{
    BitWearBench b;
    b.rate.rate = 0.5;
    b.set(4, 2.0F, true);
    EXPECT_TRUE(b.cycle());
    // The value shows the preset: a mean of four started from zeros would give 0.5 / 4 = 0.125.
    EXPECT_DOUBLE_EQ(0.5, b.detection.getFilteredPenetrationRate());
    EXPECT_TRUE(b.cycle());
}

TEST(AutoDrillingBitWornOut, AStepBelowIsReportedOnceTheMeanOfTheLastSamplesFallsBelow)
{
    BitWearBench b;
    b.rate.rate = 3.0;
    b.set(4, 2.0F, true);
    EXPECT_FALSE(b.cycle());
    b.rate.rate = 1.0;
    // Means of the last four: 2.5, 2.0 (equal is not worn), 1.5, 1.0.
    const bool expected[] = {false, false, true, true, true};
    for (bool worn : expected) {
        EXPECT_EQ(worn, b.cycle()) << b.detection.getFilteredPenetrationRate();
    }
}

TEST(AutoDrillingBitWornOut, AMeanTimeOfZeroOrBelowKeepsTheFilter)
{
    for (std::int32_t bad : {0, -3}) {
        BitWearBench b;
        b.rate.rate = 3.0;
        b.set(2, 2.0F, true);
        EXPECT_FALSE(b.cycle());
        b.server.longPoint(DBI_AUTO_DRILL_BIT_WORNOUT_PENETRATION_RATE_MEAN_TIME).set(bad);
        // A filter cut to one sample would give 1.0 at once and report in the first cycle.
        b.rate.rate = 1.0;
        // Still the mean of two: 2.0, then 1.0.
        EXPECT_FALSE(b.cycle()) << bad;
        EXPECT_TRUE(b.cycle()) << bad;
    }
}

TEST(AutoDrillingBitWornOut, BeforeAnyItemItComparesTheRawRateWithAMinimumOfZero)
{
    BitWearBench b;
    b.server.boolPoint(DBI_DRI_LOCKED_DRILLING_ON).set(true);
    b.rate.rate = 0.0;
    // A rate equal to the minimum, here 0 and 0, is not worn.
    EXPECT_FALSE(b.cycle());
    b.rate.rate = 7.0;
    EXPECT_FALSE(b.cycle());
    // A mean of two after the 0.0 before would be 3.5; the 7.0 shows that nothing is averaged yet.
    EXPECT_DOUBLE_EQ(7.0, b.detection.getFilteredPenetrationRate());
}

} // namespace
