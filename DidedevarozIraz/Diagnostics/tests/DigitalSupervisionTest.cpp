// The digital sensor supervision: leaf conditions, self-hold, the filter
// time on the manual clock and the two reporting ends.
#include <gtest/gtest.h>

#include <vector>

#include "Diagnostics/Primitives/SDCombinations.h"
#include "Diagnostics/Primitives/SDEventReport.h"
#include "Diagnostics/Primitives/SDFilterTime.h"
#include "Diagnostics/Primitives/SensorDigital.h"
#include "DrillTest/RecordingEventReport.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/ManualTimers.h"
#include "ZelBasic/AssertionFailure.h"

using namespace rb::diagnostics;
using rb::test::RecordingEventReport;

namespace {

// A condition the test sets, counting its calls.
class FakeCondition : public ISensorDigitalResetTimer {
public:
    bool isActive() override
    {
        ++calls;
        return active;
    }
    void reset() override { ++resets; }
    bool active = false;
    int calls = 0;
    int resets = 0;
};

// The filter tests take the timers, the events and advance() from here. They call advance() when
// an expiry should reach the filter, and timers.advance() followed by events.deliver() when the
// expiry must wait in between.
class FilterFixture : public ::testing::Test, protected rigc::test::ManualTimers {};

} // namespace

TEST(SensorDigitalTest, LeafConditions)
{
    auto high = rigc::test::makeBoolDatapoint(1);
    auto low = rigc::test::makeBoolDatapoint(2);
    auto analog = rigc::test::makeFloatDatapoint(3);
    // An active-low sensor is active on false, so its point must start as true for the first
    // expectation below to see an inactive sensor.
    low->set(true);
    SensorDigitalActiveHigh activeHigh(high.get(), 1);
    SensorDigitalActiveLow activeLow(low.get(), 2);
    SensorDigitalAnalogLow analogLow(analog.get(), 3, 8.0);

    EXPECT_FALSE(activeHigh.isActive());
    high->set(true);
    EXPECT_TRUE(activeHigh.isActive());

    EXPECT_FALSE(activeLow.isActive());
    low->set(false);
    EXPECT_TRUE(activeLow.isActive());

    // The limit 8.0 is exclusive: 7.99 is active, while 8.0 itself is not. The -1.0 row shows that
    // a negative value counts as low too and is not sorted out as invalid.
    const struct {
        float value;
        bool active;
    } analogCases[] = {{7.99f, true}, {8.0f, false}, {8.01f, false}, {-1.0f, true}};
    for (const auto& c : analogCases) {
        analog->set(c.value);
        EXPECT_EQ(c.active, analogLow.isActive()) << c.value;
    }
}

TEST(SensorDigitalTest, NullPointersNameTheMember)
{
    // The constructor has to throw. If it returns, FAIL() ends the test; an exception of another
    // type passes the catch and is reported by gtest.
    try {
        SensorDigitalActiveHigh sensor(nullptr, 1);
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        // The text must hold the class and the member, so that a failure in the field tells which
        // pointer was missing.
        EXPECT_NE(std::string(failure.what()).find("SensorDigitalActiveHigh::m_dpSensorBool"), std::string::npos)
            << failure.what();
    }
}

TEST(SDCombinationsTest, DriveRunningSelfHoldAndPlainAnd)
{
    FakeCondition condition;
    FakeCondition running;
    // Both combinations share the two fakes, so every step gives them the same inputs and any
    // difference comes from the hold.
    SDDriveRunning selfHold(&condition, &running, 1);
    SDDriveRunningNoSelfhold plain(&condition, &running, 2);

    // condition, running -> self-hold, plain
    const struct {
        bool condition;
        bool running;
        bool selfHold;
        bool plain;
    } steps[] = {
        {true, false, false, false}, // arises while stopped
        {true, true, true, true},    // drive runs
        {true, false, true, false},  // drive stops: still held
        {false, false, false, false}, // condition clears
        {true, false, false, false},
    };
    // The rows are one sequence, not independent cases. The inputs true/false give false in row
    // one, true in row three because row two set the hold, and false again in row five because row
    // four cleared it.
    for (const auto& s : steps) {
        condition.active = s.condition;
        running.active = s.running;
        EXPECT_EQ(s.selfHold, selfHold.isActive());
        EXPECT_EQ(s.plain, plain.isActive());
    }
    condition.active = false;
    // The table has already raised this counter, so it starts again from zero for the single call
    // below.
    running.calls = 0;
    plain.isActive();
    // The plain combination asks for the running state even when the condition is false. A
    // short-circuiting && would leave the count at 0.
    EXPECT_EQ(1, running.calls);
}

TEST(SDCombinationsTest, PairShortCircuitsAndResetsBoth)
{
    FakeCondition first;
    FakeCondition second;
    SensorDigitalResetTimerPair pair(&first, &second, 1);
    first.active = true;
    EXPECT_TRUE(pair.isActive());
    // The pair is an OR that stops at the first active member, so the second has not been asked
    // yet.
    EXPECT_EQ(0, second.calls);
    first.active = false;
    second.active = true;
    EXPECT_TRUE(pair.isActive());
    EXPECT_EQ(1, second.calls);
    // Unlike the query, the reset does not stop early: both members get it, whichever of them is
    // active.
    pair.reset();
    EXPECT_EQ(1, first.resets);
    EXPECT_EQ(1, second.resets);
}

TEST_F(FilterFixture, ActiveOnlyAfterTheWholeFilterTime)
{
    FakeCondition input;
    SDFilterTime filter(&input, &timers, &events, 500, 1);
    input.active = true;
    // This first active call starts the timing; the 500 count from here.
    EXPECT_FALSE(filter.isActive());
    advance(499);
    EXPECT_FALSE(filter.isActive());
    // An inactive call restarts the timing from the beginning.
    input.active = false;
    EXPECT_FALSE(filter.isActive());
    input.active = true;
    EXPECT_FALSE(filter.isActive());
    // 499 before the drop and 499 after it make 998. The result is still inactive, so time is not
    // added up across the gap.
    advance(499);
    EXPECT_FALSE(filter.isActive());
    // 499 + 1 reaches exactly 500, which is already enough.
    advance(1);
    EXPECT_TRUE(filter.isActive());
    // Two timings were started, one before and one after the drop. The number must stay at 2
    // through the later calls, because an expired filter that is still active must not schedule
    // again.
    const std::size_t scheduled = timers.scheduled().size();
    advance(10000);
    EXPECT_TRUE(filter.isActive());
    EXPECT_EQ(scheduled, timers.scheduled().size());
    EXPECT_EQ(2u, scheduled);
}

TEST_F(FilterFixture, ExpiryQueuedBeforeResetIsIgnored)
{
    FakeCondition input;
    SDFilterTime filter(&input, &timers, &events, 500, 1);
    input.active = true;
    filter.isActive();
    timers.advance(500); // the expiry waits in the event queue
    filter.reset();
    filter.isActive(); // new timing, new event
    events.deliver();  // the old expiry arrives now
    // The second timing has only just begun. Taking the old expiry for its own would make the
    // filter active 500 too early.
    EXPECT_FALSE(filter.isActive());
    // The second timing started 500 after the first, so its own expiry falls at 1000 on the clock.
    advance(500);
    EXPECT_TRUE(filter.isActive());
}

TEST_F(FilterFixture, TwoFiltersOnOneServiceClaimOnlyTheirOwnExpiry)
{
    FakeCondition first;
    FakeCondition second;
    SDFilterTime fast(&first, &timers, &events, 100, 1);
    SDFilterTime slow(&second, &timers, &events, 1000, 2);
    first.active = true;
    second.active = true;
    fast.isActive();
    slow.isActive();
    // Both filters use the same event service. At 100 only the fast one is due, and the slow one
    // must not take that expiry as its own.
    advance(100);
    EXPECT_TRUE(fast.isActive());
    EXPECT_FALSE(slow.isActive());
    // 100 + 900 completes the 1000 of the slow filter, whose timing was not disturbed by the other
    // expiry.
    advance(900);
    EXPECT_TRUE(slow.isActive());
}

TEST(SDEventReportTest, StateReportsWithAndWithoutRaiseOnly)
{
    for (const bool raiseOnly : {false, true}) {
        FakeCondition input;
        RecordingEventReport report;
        SDEventReportState state(&input, &report, 77, 1, raiseOnly);
        // The first true is a change and reports, the second is not. The false reports only
        // without raiseOnly, and the last true reports again: three reports in one mode, two in
        // the other.
        for (const bool active : {true, true, false, true}) {
            input.active = active;
            EXPECT_EQ(active, state.isActive());
        }
        std::vector<RecordingEventReport::Report> expected{RecordingEventReport::stateReport(77, true)};
        if (!raiseOnly) {
            expected.push_back(RecordingEventReport::stateReport(77, false));
        }
        expected.push_back(RecordingEventReport::stateReport(77, true));
        EXPECT_EQ(expected, report.reports()) << raiseOnly;

        report.clear();
        // The state was already true, so isActive() would stay silent here. reportIfActive() does
        // not depend on a change, and for an inactive input it reports nothing in either mode.
        EXPECT_TRUE(state.reportIfActive());
        input.active = false;
        EXPECT_FALSE(state.reportIfActive());
        EXPECT_EQ(std::vector<RecordingEventReport::Report>{RecordingEventReport::stateReport(77, true)},
                  report.reports());
    }
}

TEST(SDEventReportTest, EventReportedOncePerRisingEdge)
{
    FakeCondition input;
    RecordingEventReport report;
    SDEventReportEvent event(&input, &report, 88, 1);
    // The rising edges are the first and the fifth value, which gives two reports; the falling
    // edge gives none.
    for (const bool active : {true, true, true, false, true}) {
        input.active = active;
        EXPECT_EQ(active, event.isActive());
    }
    EXPECT_EQ(2u, report.reports().size());
    report.clear();
    // Each direct request reports again, without a new edge in between.
    EXPECT_TRUE(event.reportIfActive());
    EXPECT_TRUE(event.reportIfActive());
    EXPECT_EQ((std::vector<RecordingEventReport::Report>{RecordingEventReport::eventReport(88),
                                                          RecordingEventReport::eventReport(88)}),
              report.reports());
}
