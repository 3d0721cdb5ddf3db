// The anti-jam handler on in-memory items and a manual tick: the levels,
// the dwell watches, the jam events and the retry counter.
#include "DrillControl/AntiJamHandler.h"

#include <gtest/gtest.h>

#include "Hw/ZelStopWatch.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneralTest/ManualClocks.h"

using rb::drillControl::AntiJamHandler;
using rigc::test::InMemoryDatapoint;

namespace {

// Keeps one handler with its items, a recording event service and two dwell watches on the shared
// manual clock. Tests move time and torque together through step() and then ask the handler for
// its verdict.
class AntiJamHandlerTest : public ::testing::Test {
protected:
    AntiJamHandlerTest()
        : antiJamOn(rigc::test::makeBoolDatapoint(DBI_DRI_ANTI_JAM_ON)),
          level(rigc::test::makeLongDatapoint(DBI_DRI_ANTI_JAM_LEVEL)),
          feedMaxStop(rigc::test::makeFloatDatapoint(DBI_DRI_ANTI_JAM_FEED_MAX_STOP_TIME)),
          backOff(rigc::test::makeFloatDatapoint(DBI_DRI_ANTI_JAM_BACK_OFF_TIME)),
          retries(rigc::test::makeLongDatapoint(DBI_DRI_ANTI_JAM_MAX_RETRIES)),
          antiJamDwell(rigc::test::makeFloatDatapoint(DBI_DRI_ANTI_JAM_DWELL_TIME)),
          limitDwell(rigc::test::makeFloatDatapoint(DBI_DRI_TORQUE_LIMIT_DWELL_TIME)),
          torque(rigc::test::makeFloatDatapoint(DBI_DRI_ACTUAL_TORQUE)),
          rampDownReady(rigc::test::makeLongDatapoint(DBI_TORQUE_LIMIT_RAMP_DOWN_READY)),
          guiOn(rigc::test::makeBoolDatapoint(DBI_GUI_ANTI_JAM_ON))
    {
        // The tick count is set before the handler is built because its watches read that clock.
        // The items get their values afterwards and so reach the handler as changes. The level of
        // 80 percent and the maximum of 10000 used in the tests come from here.
        ManualTickCount::set(1000);
        handler = std::make_unique<AntiJamHandler>(&events, manualWatch(), manualWatch(), datapoints(), 80.0);
        antiJamOn->set(true);
        level->set(80);
        antiJamDwell->set(1.0f);
        limitDwell->set(5.0f);
        retries->set(2);
        handler->setMaxTorque(10000.0);
    }

    // A dwell watch on the manual tick count.
    static ZelStopWatch manualWatch() { return ZelStopWatch(&ManualTickCount::ticks); }
    AntiJamHandler::Datapoints datapoints()
    {
        return {antiJamOn.get(), level.get(), feedMaxStop.get(), backOff.get(), retries.get(), antiJamDwell.get(),
                limitDwell.get(), torque.get(), rampDownReady.get(), guiOn.get()};
    }
    void step(float value, std::uint32_t ms = 100)
    {
        // Time passes first, then the new torque is set and supervised. The milliseconds therefore
        // belong to the time spent at the previous value, and the new value is judged at the end
        // of them.
        ManualTickCount::pass(ms);
        torque->set(value);
        handler->superviseTorque();
    }
    std::vector<std::pair<bool, int>> jamEvents() const
    {
        std::vector<std::pair<bool, int>> out;
        // Picks the jam events out of all published ones, in order, as pairs of jam flag and kind,
        // so that a test can compare the whole history at once.
        for (const auto& event : events.published()) {
            if (const auto* jam = dynamic_cast<const rb::drillfsm::EvJamConditionChanged*>(event.get())) {
                out.emplace_back(jam->isJam(), jam->getJamKind());
            }
        }
        return out;
    }

    rigc::test::RecordingEventService events;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::BoolDatapoint>> antiJamOn;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::LongDatapoint>> level;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::FloatDatapoint>> feedMaxStop;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::FloatDatapoint>> backOff;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::LongDatapoint>> retries;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::FloatDatapoint>> antiJamDwell;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::FloatDatapoint>> limitDwell;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::FloatDatapoint>> torque;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::LongDatapoint>> rampDownReady;
    std::unique_ptr<InMemoryDatapoint<zel::datapoint::BoolDatapoint>> guiOn;
    // Declared last so that it is destroyed first, before the items and the event service whose
    // pointers it was given.
    std::unique_ptr<AntiJamHandler> handler;
};

} // namespace

TEST_F(AntiJamHandlerTest, LevelsFollowTheMaximumTorque)
{
    // 80 percent of 10000 is 8000. The torque limit of 9800 is 98 percent of the maximum and does
    // not depend on the level item.
    EXPECT_DOUBLE_EQ(8000.0, handler->getAntiJamTorqueLevel());
    EXPECT_DOUBLE_EQ(9800.0, handler->getTorqueLimit());
    level->set(50);
    EXPECT_DOUBLE_EQ(5000.0, handler->getAntiJamTorqueLevel());
}

TEST_F(AntiJamHandlerTest, TorqueLimitJamAfterItsDwellPublishedOnce)
{
    int kind = -1;
    // 9900 lies above the limit of 9800, so the state is high at once, but the jam must wait for
    // the 5 s dwell. At 5000 ms it is still refused; 1 ms more makes it a jam.
    step(9900);
    EXPECT_TRUE(handler->isTorqueLimitHigh());
    EXPECT_FALSE(handler->checkJam(kind, false));
    step(9900, 5000); // exactly the dwell time: not yet
    EXPECT_FALSE(handler->checkJam(kind, false));
    step(9900, 1);
    EXPECT_TRUE(handler->checkJam(kind, false));
    EXPECT_EQ(1, kind);
    EXPECT_TRUE(handler->checkJam(kind, true));
    step(9800); // exactly at the limit keeps the jam
    EXPECT_TRUE(handler->checkJam(kind, false));
    // 9799 ends the limit jam although it is still above the anti-jam level of 8000, because
    // checkJam() is asked with false and so leaves that level out.
    step(9799);
    EXPECT_FALSE(handler->checkJam(kind, false));
    EXPECT_EQ(0, kind);
    // The steps and checks above were repeated while the jam lasted, yet only its start and its
    // end may appear as events.
    const std::vector<std::pair<bool, int>> expected = {{true, 1}, {false, 0}};
    EXPECT_EQ(expected, jamEvents());
}

TEST_F(AntiJamHandlerTest, AntiJamLevelCountsOnlyWhenAskedAndSwitchedOn)
{
    int kind = -1;
    // 8500 lies between the two thresholds, 8000 and 9800, so only the anti-jam level can cause
    // this jam. The 600 and 500 ms add up to 1100, past its 1 s dwell.
    step(8500);
    step(8500, 600);
    step(8500, 500); // 1100 ms above the level: 2 -> 3
    EXPECT_TRUE(handler->isAntiJamTorqueHigh());
    // The same state gives two answers: without asking for the anti-jam level there is no jam and
    // the kind is 0, with it the kind is 2.
    EXPECT_FALSE(handler->checkJam(kind, false));
    EXPECT_EQ(0, kind);
    EXPECT_TRUE(handler->checkJam(kind, true));
    EXPECT_EQ(2, kind);
    // The torque stays at 8500, so only the switch can be what ends the jam.
    antiJamOn->set(false);
    step(8500);
    EXPECT_FALSE(handler->isAntiJamTorqueHigh());
    EXPECT_FALSE(handler->checkJam(kind, true));
}

TEST_F(AntiJamHandlerTest, DroppingBelowTheLevelRestartsTheDwell)
{
    int kind = -1;
    step(8500);
    step(8500, 900);
    step(8000); // at the level: back to normal
    EXPECT_FALSE(handler->isAntiJamTorqueHigh());
    step(8500);
    // Since the very first step 2000 ms have passed by now, twice the dwell time. No jam here
    // proves that the drop to 8000 restarted the watch; the next 200 ms bring the new dwell to
    // 1100 ms.
    step(8500, 900); // 900 ms since the new start
    EXPECT_FALSE(handler->checkJam(kind, true));
    step(8500, 200);
    EXPECT_TRUE(handler->checkJam(kind, true));
}

TEST_F(AntiJamHandlerTest, RetriesParametersAndRampDownReady)
{
    EXPECT_FALSE(handler->isMaxRetriesReached());
    // The fixture allows two retries, so the second count reaches the maximum, and a reset starts
    // from zero again.
    handler->countRetry();
    handler->countRetry();
    EXPECT_TRUE(handler->isMaxRetriesReached());
    handler->resetRetries();
    EXPECT_FALSE(handler->isMaxRetriesReached());
    backOff->set(10.0f);
    EXPECT_DOUBLE_EQ(10.0, handler->getBackOffTime());
    // This 80 is the last constructor argument, not the level item, which happens to have the same
    // value in the fixture.
    EXPECT_DOUBLE_EQ(80.0, handler->getBackOffFlowPercent());
    rampDownReady->set(500);
    torque->set(400.0f);
    EXPECT_TRUE(handler->isTorqueBelowRampDownReady());
    // A torque equal to the ramp-down value is not below it: 400 against 500 passes, 500 against
    // 500 does not.
    torque->set(500.0f);
    EXPECT_FALSE(handler->isTorqueBelowRampDownReady());
    handler->setGuiAntiJamOn(true);
    EXPECT_TRUE(guiOn->get());
    handler->setResumeMode(3);
    EXPECT_EQ(3, handler->getResumeMode());
}

TEST_F(AntiJamHandlerTest, NullEventServiceOrRampDownReadyIsRefused)
{
    AntiJamHandler::Datapoints points = datapoints();
    EXPECT_THROW(AntiJamHandler(nullptr, manualWatch(), manualWatch(), points, 80.0),
                 zel::assert::AssertNotNullFailure);
    // The event service is valid this time, so the missing item alone must cause the refusal.
    // points is a copy, which leaves the fixture's own items untouched.
    points.torqueLimitRampDownReady = nullptr;
    EXPECT_THROW(AntiJamHandler(&events, manualWatch(), manualWatch(), points, 80.0),
                 zel::assert::AssertNotNullFailure);
}
