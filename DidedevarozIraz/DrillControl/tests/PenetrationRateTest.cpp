// The penetration rate: the rate from the position advance per cycle, the
// counted movements, the resets, the publishing period, the long-term mean
// and the advance per revolution.
#include "DrillControl/CutoffLowPass.h"
#include "DrillControl/PenetrationRateCalculation.h"
#include "DrillControl/PenetrationRateFilter.h"
#include "DrillControl/PenetrationRateMmPerRev.h"

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "Hw/ZelFineStopWatch.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingEventService.h"
#include "Signal/ButterworthLowPass.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/ManualTimerService.h"

namespace {

using namespace rb::drillControl;

// Drives the rate calculation with clocks that move only by hand. cycle() advances the stopwatch's
// microsecond counter and the tick count, places the height and calls calculate(), whereas
// advanceClock() runs the timers and delivers the events that lead to publishing; a test therefore
// controls calculation and publishing separately. This counter is a global because the stopwatch
// reads it through a plain function, so the fixture has to zero it for each test. The long-term
// mean and the cut-off filter are also tested alone, without the calculation.
double gPenRateMicroseconds = 0.0;

// Counter for the stopwatch, which is told 1e6 counts per second; one count is thus a microsecond,
// and time stands still between cycles.
double penRateCounter()
{
    return gPenRateMicroseconds;
}

// Tests write revolutions directly, and the code under test sets them back through reset(). The
// two directions differ only in sign: 0.5 reads as 0.5 counting down and -0.5 counting up. The
// resets are counted because a reset of an already zero count would otherwise leave no trace.
class FakeChuckRotation : public rb::IChuckRotationMeasurement {
public:
    void reset() override
    {
        revolutions = 0.0;
        ++resets;
    }
    double getDegreesCountingDown() const override { return revolutions * 360.0; }
    double getDegreesCountingUp() const override { return -revolutions * 360.0; }
    double getRevolutionsCountingDown() const override { return revolutions; }
    double getRevolutionsCountingUp() const override { return -revolutions; }
    double revolutions = 0.0;
    int resets = 0;
};

// Every cut-off at 1 (no smoothing) unless the test changes it.
class PenetrationRateTest : public ::testing::Test {
protected:
    PenetrationRateTest() : timers(clock, &events)
    {
        // Counter and tick count are shared by all tests of the program; without this a test would
        // start at the time the last one ended.
        gPenRateMicroseconds = 0.0;
        ManualTickCount::set(0);
        for (std::int32_t id : {DBI_PEN_RATE_CROSSHEAD_POS_FILTER, DBI_PEN_RATE_ROTATED_LAPS_FILTER,
                                DBI_PEN_RATE_PENRATE_FILTER}) {
            server.floatPoint(id).setWithoutNotify(1.0F);
        }
        server.longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING).setWithoutNotify(5);
        server.longPoint(DBI_PEN_RATE_GUI_UPDATE_TIME).setWithoutNotify(80);
        height.height = 2000.0;
        build();
    }
    void build()
    {
        // The calculation goes first, since it was given raw pointers to the filters and the
        // sensor that are replaced below.
        calc.reset();
        longTermMh.reset();
        longTermMm.reset();
        sensor.reset();
        filterMh = std::make_unique<PenetrationRateFilter>(cutoff(DBI_PEN_RATE_PENRATE_FILTER));
        filterMm = std::make_unique<PenetrationRateFilter>(cutoff(DBI_PEN_RATE_PENRATE_FILTER));
        // The long-term filters take their time from the tick count, not from the stopwatch, which
        // is why cycle() has to advance both.
        longTermMh = std::make_unique<PenetrationRateLongTermFilter>(cutoff(DBI_PEN_RATE_PENRATE_FILTER),
                                                                     server.longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING),
                                                                     &ManualTickCount::ticks);
        longTermMm = std::make_unique<PenetrationRateLongTermFilter>(cutoff(DBI_PEN_RATE_PENRATE_FILTER),
                                                                     server.longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING),
                                                                     &ManualTickCount::ticks);
        sensor = std::make_unique<PenetrationRateMmPerRevDoublePulseSensor>(&chuck,
                                                                           cutoff(DBI_PEN_RATE_ROTATED_LAPS_FILTER));
        // Everything in here is a plain pointer to an object or item the fixture keeps; the
        // fixture must outlive the calculation.
        PenetrationRateCalculation::Inputs in;
        in.eventService = &events;
        in.timerService = &timers;
        in.heightPos = &height;
        in.crossheadPos = &crosshead;
        in.sensor = sensor.get();
        in.drillDirection = &direction;
        in.stopWatch = &watch;
        in.filterMh = filterMh.get();
        in.longTermFilterMh = longTermMh.get();
        in.filterMmPerRev = filterMm.get();
        in.longTermFilterMmPerRev = longTermMm.get();
        in.rateMh = &server.floatPoint(DBI_PEN_RATE_MPERHOUR);
        in.rateMhLongTerm = &server.floatPoint(DBI_PEN_RATE_MPERHOUR_LONGTERM);
        in.mmPerRev = &server.floatPoint(DBI_PEN_RATE_MMPERREV);
        in.mmPerRevLongTerm = &server.floatPoint(DBI_PEN_RATE_MMPERREV_LONGTERM);
        in.updateTime = &server.longPoint(DBI_PEN_RATE_GUI_UPDATE_TIME);
        in.positionCutoff = &cutoff(DBI_PEN_RATE_CROSSHEAD_POS_FILTER);
        calc = std::make_unique<PenetrationRateCalculation>(in);
    }
    zel::datapoint::FloatDatapoint& cutoff(std::int32_t id) { return server.floatPoint(id); }
    // One cycle of ms milliseconds ending at the height (mm).
    void cycle(double mm, double ms = 100.0)
    {
        // The time has to pass before calculate() runs: 100 ms add 100000 counts, the 0.1 s over
        // which the advance is measured.
        gPenRateMicroseconds += ms * 1000.0;
        ManualTickCount::pass(static_cast<std::uint32_t>(ms));
        height.height = mm;
        calc->calculate();
    }
    // Moves neither the stopwatch counter nor the tick count, so the rate stays as the last
    // cycle() left it.
    void advanceClock(std::uint64_t ms)
    {
        timers.advance(ms);
        events.deliver();
    }
    float item(std::int32_t id) { return server.floatPoint(id).get(); }

    rb::test::InMemoryDatapointServer server;
    rigc::test::RecordingEventService events;
    ManualTimeStamps clock;
    // Built on clock and events, which therefore have to be declared above it.
    ManualTimerService timers;
    drilltest::FakeHeight height;
    drilltest::FakeCrosshead crosshead;
    drilltest::FakeDirection direction;
    FakeChuckRotation chuck;
    ZelFineStopWatch watch{&penRateCounter, 1e6};
    std::unique_ptr<PenetrationRateFilter> filterMh;
    std::unique_ptr<PenetrationRateFilter> filterMm;
    std::unique_ptr<PenetrationRateLongTermFilter> longTermMh;
    std::unique_ptr<PenetrationRateLongTermFilter> longTermMm;
    std::unique_ptr<PenetrationRateMmPerRevDoublePulseSensor> sensor;
    // Last member, so it is destroyed before the sensor, filters, clocks and items it points to.
    std::unique_ptr<PenetrationRateCalculation> calc;
};

} // namespace

TEST_F(PenetrationRateTest, RateFromTheAdvanceInTheFeedDirection)
{
    direction.feed = 1;
    cycle(2000.0);
    EXPECT_EQ(0.0, calc->getPenetrationRate()) << "the feed start resets";
    cycle(1999.0);
    // 1 mm in 0.1 s is 10 mm/s, or 36 m/h; most expected rates below rest on this step.
    EXPECT_NEAR(36.0, calc->getPenetrationRate(), 1e-9);
    cycle(1979.0);
    EXPECT_EQ(500.0, calc->getPenetrationRate()) << "720 m/h is limited";
    cycle(1979.0, 10.0);
    EXPECT_EQ(0.0, calc->getPenetrationRate());
    cycle(1978.0, 10.0);
    EXPECT_EQ(0.0, calc->getPenetrationRate()) << "a cycle of 10 ms gives no rate";

    // The string moves back: nothing counts and the next step measures from
    // the last counted position.
    cycle(1990.0);
    EXPECT_EQ(0.0, calc->getPenetrationRate());
    // Measured from 1978.0, so 1 mm again: the 10 ms cycle gave no rate but its position was
    // counted, while the move back to 1990.0 was not.
    cycle(1977.0);
    EXPECT_NEAR(36.0, calc->getPenetrationRate(), 1e-9);

    struct Case {
        bool upwards;
        int feed;
        double step;
        bool counts;
    };
    // Feed 1 goes with the drill direction and feed 2 against it. A step counts if it has the sign
    // the two give together: upwards with feed 2 has to fall, downwards with feed 2 has to rise.
    const Case cases[] = {{true, 1, 1.0, true},    {true, 1, -1.0, false}, {false, 2, 1.0, true},
                          {false, 2, -1.0, false}, {true, 2, -1.0, true},  {false, 1, -1.0, true}};
    for (const Case& c : cases) {
        direction.upwards = c.upwards;
        // A cycle without feed makes the next one a feed start, so each case begins at its own
        // position and nothing of the case before enters its rate.
        direction.feed = 0;
        cycle(height.height);
        direction.feed = c.feed;
        cycle(height.height);
        cycle(height.height + c.step);
        EXPECT_NEAR(c.counts ? 36.0 : 0.0, calc->getPenetrationRate(), 1e-9) << c.upwards << c.feed << c.step;
    }
}

TEST_F(PenetrationRateTest, NoPositionAndFeedStartsDropEverythingToZero)
{
    direction.feed = 1;
    cycle(2000.0);
    chuck.revolutions = 0.5;
    cycle(1999.0);
    // 1 mm of advance over 0.5 revolutions.
    EXPECT_NEAR(2.0, calc->getMmPerRev(), 1e-9);
    height.ok = false;
    crosshead.position = 1998.0;
    // The height of 0.0 is ignored because its ok flag is false; the rate comes from the
    // crosshead, 1999.0 to 1998.0. The position already counts as invalid although a rate is still
    // given.
    cycle(0.0);
    EXPECT_NEAR(36.0, calc->getPenetrationRate(), 1e-9) << "the crosshead stands in for the height";
    EXPECT_FALSE(calc->isPositionValid());
    crosshead.ok = false;
    cycle(0.0);
    EXPECT_EQ(0.0, calc->getPenetrationRate());
    EXPECT_EQ(0.0, calc->getMmPerRev());

    height.ok = true;
    direction.feed = 0;
    cycle(1989.0);
    direction.feed = 1;
    // Earlier cycles have reset the chuck as well, so only the difference tells whether this feed
    // start does.
    const int resets = chuck.resets;
    cycle(1988.0);
    EXPECT_EQ(0.0, calc->getPenetrationRate()) << "a new feed movement starts from 0";
    EXPECT_EQ(resets + 1, chuck.resets);
    cycle(1987.0);
    EXPECT_NEAR(36.0, calc->getPenetrationRate(), 1e-9);
}

TEST_F(PenetrationRateTest, RevolutionsWithoutPulsesAreCarriedOver)
{
    direction.feed = 1;
    cycle(2000.0);
    chuck.revolutions = 0.0;
    cycle(1999.0);
    EXPECT_EQ(0.0, calc->getMmPerRev()) << "no revolution counted";
    chuck.revolutions = 0.25;
    cycle(1998.0);
    // 1 mm over 0.25 revolutions; the millimetre of the cycle without revolutions is not added,
    // which would give 8.0.
    EXPECT_NEAR(4.0, calc->getMmPerRev(), 1e-9);
    EXPECT_EQ(0.0, chuck.revolutions) << "counted revolutions restart the count";
    chuck.revolutions = 0.001;
    cycle(1978.0);
    // 20 mm over 0.001 revolutions would be 20000; the result is held at 500, the same ceiling as
    // for the rate in m/h.
    EXPECT_EQ(500.0, calc->getMmPerRev());
}

TEST_F(PenetrationRateTest, PublishingFollowsTheUpdateTime)
{
    direction.feed = 1;
    cycle(2000.0);
    cycle(1999.0);
    advanceClock(79);
    EXPECT_EQ(0.0F, item(DBI_PEN_RATE_MPERHOUR));
    advanceClock(1);
    EXPECT_FLOAT_EQ(36.0F, item(DBI_PEN_RATE_MPERHOUR));
    // Sent as a change, so the running period is replaced: the next value is due 200 ms from here,
    // not 80.
    server.longPoint(DBI_PEN_RATE_GUI_UPDATE_TIME).set(200);
    cycle(1998.5);
    advanceClock(199);
    EXPECT_FLOAT_EQ(36.0F, item(DBI_PEN_RATE_MPERHOUR));
    advanceClock(1);
    // 0.5 mm in 0.1 s is 18 m/h; it was calculated before the 199 ms passed but stayed unpublished
    // until the period ended.
    EXPECT_FLOAT_EQ(18.0F, item(DBI_PEN_RATE_MPERHOUR));
    cycle(1997.5);
    advanceClock(200);
    EXPECT_FLOAT_EQ(36.0F, item(DBI_PEN_RATE_MPERHOUR));
}

TEST(PenetrationRateLongTermTest, AMeanOfOneSecondSamples)
{
    ManualTickCount::set(0);
    rb::test::InMemoryDatapointServer server;
    server.floatPoint(DBI_PEN_RATE_PENRATE_FILTER).setWithoutNotify(1.0F);
    server.longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING).setWithoutNotify(5);
    PenetrationRateLongTermFilter filter(server.floatPoint(DBI_PEN_RATE_PENRATE_FILTER),
                                         server.longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING), &ManualTickCount::ticks);
    // 5 minutes at one sample a second make 300 samples.
    EXPECT_EQ(300u, filter.getMeanLength());
    ManualTickCount::set(1000);
    // Exactly 1000 ms are too few; a sample is taken once more than 1000 have passed, hence the
    // steps of 1001 below.
    EXPECT_EQ(0.0, filter.filter(300.0)) << "not a whole second yet";
    ManualTickCount::set(1001);
    // The mean divides by its full length from the start, with the empty places as 0: 300 / 300 =
    // 1.0, and after the second sample 600 / 300 = 2.0.
    EXPECT_NEAR(1.0, filter.filter(300.0), 1e-9);
    ManualTickCount::set(1500);
    EXPECT_NEAR(1.0, filter.filter(600.0), 1e-9) << "held between samples";
    ManualTickCount::set(2002);
    EXPECT_NEAR(2.0, filter.filter(300.0), 1e-9);

    server.longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING).set(1);
    EXPECT_EQ(60u, filter.getMeanLength());
    ManualTickCount::set(3003);
    // One sample in the new length of 60: 300 / 60 = 5.0.
    EXPECT_NEAR(5.0, filter.filter(300.0), 1e-9) << "the new mean has no history";
    filter.reset();
    ManualTickCount::set(4004);
    // Without the reset two samples would give 600 / 60 = 10.0.
    EXPECT_NEAR(5.0, filter.filter(300.0), 1e-9) << "after a reset the mean starts from 0 again";
}

TEST(CutoffLowPassTest, FollowsItsCutoffItemAndRestartsFromZeroOnEachChange)
{
    rb::test::InMemoryDatapointServer server;
    auto& cutoff = server.floatPoint(DBI_PEN_RATE_PENRATE_FILTER);
    // Written before the filter exists, so the filter has to read the cut-off itself at
    // construction.
    cutoff.setWithoutNotify(0.2F);
    CutoffLowPass filter(cutoff, 2);
    // The same filter, told of each change by hand.
    rigc::signal::ButterworthLowPass reference(2);
    const auto restartReference = [&reference](double wc) {
        reference.setCutoff(wc);
        reference.preset(0.0);
    };
    // Each call moves both filters on by four samples, so they stay comparable only if every
    // restart is applied to both.
    const auto expectSteps = [&filter, &reference](const char* what) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(reference.filter(10.0), filter.filter(10.0)) << what << ", step " << i;
        }
    };
    // The float literal matters: 0.2 as a double is a slightly different cut-off from the item's
    // 0.2F, and the outputs would drift apart.
    restartReference(0.2F);
    expectSteps("the cut-off at construction");
    cutoff.set(0.5F);
    restartReference(0.5F);
    expectSteps("a changed cut-off");
    filter.reset();
    reference.preset(0.0);
    expectSteps("after a reset");
    EXPECT_DOUBLE_EQ(0.5F, reference.cutoff());
}
