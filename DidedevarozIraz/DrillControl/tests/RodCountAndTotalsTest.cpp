// The automatic rod counter's joints and the accumulated hole lengths.
#include "Base/items/BaseDbTable.h"
#include "DrillControl/AccumulatedHlmCalculator.h"
#include "DrillControl/AutomaticRodCounter.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include "DrillControlTest/DrillFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "QuorSystem/RBSystemEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace rb::drillControl;
using Texts = std::vector<std::string>;

class RodCounterTest : public ::testing::Test {
protected:
    RodCounterTest()
        : counter(&events, &crosshead, &direction, &logger, server.boolPoint(DBI_AUTOMATIC_ROD_COUNT_ON),
                  server.longPoint(DBI_DRI_NUMBERS_OF_PIPES), server.floatPoint(DBI_AUTOMATIC_ROD_COUNT_LAST_POS),
                  500)
    {
        server.longPoint(DBI_DRI_NUMBERS_OF_PIPES).set(10);
        server.boolPoint(DBI_AUTOMATIC_ROD_COUNT_ON).set(true);
        direction.increasing = true;
        publish(new rb::EvSystemUpAndRunning());
    }
    void publish(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        events.dispatch(event);
        events.deliver();
    }
    void make(double mm, std::int32_t progress = 3)
    {
        crosshead.position = mm;
        publish(new rb::EvMakeupProgress(progress));
    }
    void brk(double mm, std::int32_t flag = 1)
    {
        crosshead.position = mm;
        publish(new rb::EvBreakInProgress(flag));
    }
    std::int32_t rods() { return server.longPoint(DBI_DRI_NUMBERS_OF_PIPES).get(); }
    float lastPos() { return server.floatPoint(DBI_AUTOMATIC_ROD_COUNT_LAST_POS).get(); }
    Texts takeTexts()
    {
        Texts texts = logger.lines;
        logger.lines.clear();
        return texts;
    }

    rb::test::InMemoryDatapointServer server;
    rigc::test::RecordingEventService events;
    drilltest::FakeCrosshead crosshead;
    drilltest::FakeDirection direction;
    toolstest::TraceRecorder logger;
    AutomaticRodCounter counter;
};

} // namespace

TEST_F(RodCounterTest, MakeUpsCountWhenFarEnoughOrAfterADirectionChange)
{
    make(500.0);
    EXPECT_EQ(11, rods());
    EXPECT_EQ((Texts{"ARC - Received Make. Increasing pipe counter", "ARC - Increasing rod counter"}), takeTexts());
    make(500.0);
    EXPECT_EQ((Texts{"ARC - Make ignored. Delta pos too short"}), takeTexts());
    make(999.0);
    EXPECT_EQ(11, rods()) << "499 mm is not enough";
    make(1000.0);
    EXPECT_EQ(12, rods());
    EXPECT_FLOAT_EQ(1000.0F, lastPos());
    takeTexts();

    // The string shrinks: the direction changed since the last count, so a
    // break-out counts at the same place.
    direction.increasing = false;
    brk(1000.0);
    EXPECT_EQ(11, rods());
    EXPECT_EQ((Texts{"ARC - Received brake. Decreasing pipe counter", "ARC - Decreasing rod counter"}), takeTexts());
    brk(1200.0);
    EXPECT_EQ((Texts{"ARC - Break ignored. Delta pos too short"}), takeTexts());
}

TEST_F(RodCounterTest, JointsAgainstTheSequenceOnlyStoreThePosition)
{
    direction.increasing = false;
    make(100.0);
    EXPECT_EQ((Texts{"ARC - Received Make. Not in pipe adding sequence"}), takeTexts());
    EXPECT_EQ(10, rods());
    EXPECT_FLOAT_EQ(100.0F, lastPos());
    // The direction was not remembered by that make-up, so it still
    // differs from the one at system start.
    brk(100.0);
    EXPECT_EQ(9, rods());
    takeTexts();
    direction.increasing = true;
    brk(900.0);
    EXPECT_EQ((Texts{"ARC - Received brake. Not in pipe removal sequence"}), takeTexts());
    EXPECT_EQ(9, rods());
    EXPECT_FLOAT_EQ(900.0F, lastPos());
}

TEST_F(RodCounterTest, WhatNeverCounts)
{
    for (std::int32_t progress : {1, 2, 4}) {
        make(5000.0 * progress, progress);
    }
    brk(30000.0, 0);
    EXPECT_TRUE(takeTexts().empty());
    crosshead.ok = false;
    make(40000.0);
    brk(50000.0);
    EXPECT_EQ((Texts{"ARC - Make ignored. Length sensor not ok", "ARC - Break ignored. Length sensor not ok"}),
              takeTexts());
    EXPECT_FLOAT_EQ(0.0F, lastPos());
    crosshead.ok = true;
    server.boolPoint(DBI_AUTOMATIC_ROD_COUNT_ON).set(false);
    make(60000.0);
    EXPECT_TRUE(takeTexts().empty());
    EXPECT_EQ(10, rods());
    EXPECT_THROW(AutomaticRodCounter(&events, &crosshead, &direction, nullptr, server.boolPoint(1),
                                     server.longPoint(2), server.floatPoint(3), 500),
                 zel::assert::AssertNotNullFailure);
}

namespace {

class TotalsTest : public ::testing::Test {
protected:
    TotalsTest()
        : calculator(&events, server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS),
                     server.longPoint(DBI_DRI_REAMING_ON), server.floatPoint(DBI_HOLE_LENGTH_M),
                     server.floatPoint(DBI_TOTAL_HOLE_LENGTH_M),
                     server.floatPoint(DBI_TOTAL_HOLE_LENGTH_REAMING_M),
                     server.floatPoint(DBI_TOTAL_HOLE_LENGTH_PILOTING_M))
    {
    }
    void systemUp()
    {
        events.dispatch(new rb::EvSystemUpAndRunning());
        events.deliver();
    }
    void hole(float metres) { server.floatPoint(DBI_HOLE_LENGTH_M).set(metres); }
    float item(std::int32_t id) { return server.floatPoint(id).get(); }

    rb::test::InMemoryDatapointServer server;
    rigc::test::RecordingEventService events;
    AccumulatedHlmCalculator calculator;
};

} // namespace

TEST_F(TotalsTest, SmallStepsAddUpJumpsDoNot)
{
    hole(10.0F);
    hole(10.004F);
    EXPECT_EQ(0.0F, item(DBI_TOTAL_HOLE_LENGTH_M)) << "nothing before the system is up";
    systemUp();
    hole(10.008F);
    EXPECT_NEAR(0.004, item(DBI_TOTAL_HOLE_LENGTH_M), 1e-5);
    EXPECT_NEAR(0.004, item(DBI_TOTAL_HOLE_LENGTH_PILOTING_M), 1e-5);
    EXPECT_EQ(0.0F, item(DBI_TOTAL_HOLE_LENGTH_REAMING_M));
    hole(10.028F);
    EXPECT_NEAR(0.004, item(DBI_TOTAL_HOLE_LENGTH_M), 1e-5) << "a jump of 0.02 adds nothing";
    hole(10.032F);
    EXPECT_NEAR(0.008, item(DBI_TOTAL_HOLE_LENGTH_M), 1e-5) << "the jump moved the reference";
    server.longPoint(DBI_DRI_REAMING_ON).set(1);
    hole(10.027F);
    EXPECT_NEAR(0.013, item(DBI_TOTAL_HOLE_LENGTH_M), 1e-5) << "backwards counts too";
    EXPECT_NEAR(0.005, item(DBI_TOTAL_HOLE_LENGTH_REAMING_M), 1e-5);

    FailedChecks checks;
    server.longPoint(DBI_DRI_REAMING_ON).set(2);
    hole(10.030F);
    EXPECT_EQ(1u, checks.count());
    EXPECT_NEAR(0.016, item(DBI_TOTAL_HOLE_LENGTH_M), 1e-5);
    EXPECT_NEAR(0.005, item(DBI_TOTAL_HOLE_LENGTH_REAMING_M), 1e-5);
    EXPECT_NEAR(0.008, item(DBI_TOTAL_HOLE_LENGTH_PILOTING_M), 1e-5);
}

TEST_F(TotalsTest, AParameterLoadPausesAndTakesANewReference)
{
    systemUp();
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(true);
    hole(5.0F);
    hole(5.004F);
    EXPECT_EQ(0.0F, item(DBI_TOTAL_HOLE_LENGTH_M));
    server.floatPoint(DBI_TOTAL_HOLE_LENGTH_M).setWithoutNotify(200.0F);
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(false);
    hole(5.006F);
    EXPECT_NEAR(200.002, item(DBI_TOTAL_HOLE_LENGTH_M), 1e-4) << "the loaded total is the base";
}

TEST_F(TotalsTest, MillimetreStepsCountOnLargeTotals)
{
    server.floatPoint(DBI_TOTAL_HOLE_LENGTH_M).setWithoutNotify(100000.0F);
    server.floatPoint(DBI_TOTAL_HOLE_LENGTH_PILOTING_M).setWithoutNotify(100000.0F);
    hole(0.0F);
    systemUp();
    for (int i = 1; i <= 250; ++i) {
        hole(static_cast<float>(i * 0.004));
    }
    EXPECT_EQ(100001.0F, item(DBI_TOTAL_HOLE_LENGTH_M));
    EXPECT_EQ(100001.0F, item(DBI_TOTAL_HOLE_LENGTH_PILOTING_M));
}

TEST_F(TotalsTest, ATotalWrittenFromOutsideIsTheNewBase)
{
    server.floatPoint(DBI_TOTAL_HOLE_LENGTH_M).setWithoutNotify(100000.0F);
    hole(0.0F);
    systemUp();
    hole(0.004F);
    server.floatPoint(DBI_TOTAL_HOLE_LENGTH_M).setWithoutNotify(0.0F);
    server.floatPoint(DBI_TOTAL_HOLE_LENGTH_PILOTING_M).setWithoutNotify(50.0F);
    hole(0.008F);
    EXPECT_NEAR(0.004, item(DBI_TOTAL_HOLE_LENGTH_M), 1e-6) << "the reset total, not 100000.008";
    EXPECT_NEAR(50.004, item(DBI_TOTAL_HOLE_LENGTH_PILOTING_M), 1e-5);
}
