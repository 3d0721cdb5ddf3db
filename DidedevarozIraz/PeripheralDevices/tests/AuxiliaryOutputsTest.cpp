// The muck chute outputs with the auxiliary valve, the wrench sensor
// override and the auxiliary pressure control.
#include "PeripheralDevices/MuckChuteOutputs.h"
#include "PeripheralDevices/PressureCtrl.h"
#include "PeripheralDevices/WrenchOverrides.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/DriveFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommonTest/RecordingEventService.h"

namespace {

using Report = rb::test::RecordingEventReport;

// Members are built in the order of their declaration. The chute comes last because its
// constructor registers with the event service and keeps a pointer to the valve, so both must
// exist before it and outlive it.
class MuckChuteTest : public ::testing::Test {
protected:
    MuckChuteTest() : db(rb::test::DrillTestDatabase::access()), chute(&valve, &events) {}
    void publish(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        // Both calls are needed by the tests, which check the result of the handler right after
        // publish() returns.
        events.dispatch(event);
        events.deliver();
    }
    // Hands the order straight to onItemChanged(), so the tests need no subscription and no real
    // change of the item.
    void order(std::int32_t id, bool value)
    {
        DbParamOrder o;
        o.initShort(id, DataBaseIdent::kOwnUnitAtConstruction, value ? 1 : 0, 0, DB_KIND_BOOL, 0, 1);
        chute.onItemChanged(o);
    }
    bool output(std::int32_t id)
    {
        bool ok = false;
        return db.getBool(DataBaseIdent::own(id), ok);
    }

    DataBaseAccess& db;
    rb::test::CountingAuxValve valve;
    rigc::test::RecordingEventService events;
    MuckChuteOutputs chute;
};

} // namespace

TEST_F(MuckChuteTest, OutputsNeedTheRunningAuxiliarySystem)
{
    // Before the start event the call is refused, and the valve must not have been requested for
    // it.
    EXPECT_FALSE(chute.setMuckChuteUp(true));
    EXPECT_TRUE(valve.requests.empty());
    publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    order(DBI_DRI_FORCED_OUTPUT, true);
    EXPECT_FALSE(chute.setMuckChuteDown(true));
    // Taking the forcing away is enough; no second start event is needed.
    order(DBI_DRI_FORCED_OUTPUT, false);
    EXPECT_TRUE(chute.setMuckChuteDown(true));
    EXPECT_TRUE(output(DBI_OUT_R_MUCK_SHUTE_DOWN));
}

TEST_F(MuckChuteTest, TheValveIsHeldWhileAnyOutputIsOn)
{
    publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    EXPECT_TRUE(chute.setMuckChuteUp(true));
    EXPECT_TRUE(chute.setStingerUpMuckOpen(true));
    // Index 4 is the user number under which the chute asks for the valve. Two outputs are on, yet
    // there is a single request.
    EXPECT_EQ(1, valve.requests[4]);
    EXPECT_TRUE(chute.setMuckChuteUp(false));
    EXPECT_TRUE(valve.isHeld(4)) << "the stinger output is still on";
    EXPECT_TRUE(chute.setStingerUpMuckOpen(false));
    EXPECT_FALSE(valve.isHeld(4));
    // One release answers the one request, although two outputs were switched off.
    EXPECT_EQ(1, valve.releases[4]);

    // A new request after the release, so that the stop event has an output and a held valve to
    // clear.
    EXPECT_TRUE(chute.setStingerDownMuckClose(true));
    publish(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
    EXPECT_FALSE(output(DBI_OUT_R_STINGER_DOWN_MUCK_CLOSE));
    EXPECT_FALSE(valve.isHeld(4)) << "switched off by the stopped system";
    EXPECT_FALSE(chute.setStingerDownMuckClose(true));
}

TEST_F(MuckChuteTest, AnEmergencyStopSwitchesOffForGood)
{
    publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    EXPECT_TRUE(chute.setMuckChuteUp(true));
    order(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_FALSE(output(DBI_OUT_R_MUCK_SHUTE_UP));
    EXPECT_FALSE(valve.isHeld(4));
    // The auxiliary system is still running and nothing is forced, so the refusal that follows can
    // come only from the remembered emergency stop.
    order(DBI_EMERGENCY_STOP_ACTIVATED, false);
    EXPECT_FALSE(chute.setMuckChuteUp(true));
}

TEST(WrenchOverridesTest, TheOverrideEndsWithTheMakeupOrBreakOut)
{
    rb::test::InMemoryDatapointServer server;
    rigc::test::RecordingEventService events;
    Report report;
    auto& item = server.boolPoint(DBI_IGNORE_WRENCH_SENSORS_UNTIL_MAKE_BREAK);
    WrenchOverrides overrides(&events, &report, &item, EV_WRENCH_SENSORS_OVERRIDDEN);
    const auto publish = [&events](zel::events::Event* event) {
        events.dispatch(boost::intrusive_ptr<zel::events::Event>(event));
        events.deliver();
    };
    // The in-memory item passes its change on at once, so the override is active without an event
    // being delivered.
    item.set(true);
    EXPECT_TRUE(overrides.isOverrideActive());
    EXPECT_TRUE(overrides.isSensorCheckOverridden());
    // A break-out in progress and a makeup progress of 2 are not ends, so the override has to
    // survive both.
    publish(new rb::EvBreakInProgress(1));
    publish(new rb::EvMakeupProgress(2));
    EXPECT_TRUE(overrides.isOverrideActive());
    publish(new rb::EvBreakInProgress(0));
    EXPECT_FALSE(overrides.isOverrideActive());
    // The item itself must be reset, not just the flag inside the object.
    EXPECT_FALSE(item.get());

    item.set(true);
    // Progress 4 is one of the values that end a makeup. This second round covers the makeup
    // handler, the first one the break-out handler.
    publish(new rb::EvMakeupProgress(4));
    EXPECT_FALSE(overrides.isOverrideActive());
    // Two overrides give two pairs of on and off under event number 46. The events that left the
    // override alone must not add a report.
    EXPECT_EQ((std::vector<Report::Report>{Report::stateReport(46, true), Report::stateReport(46, false),
                                           Report::stateReport(46, true), Report::stateReport(46, false)}),
              report.reports());
}

TEST(PressureCtrlTest, LevelsForcedOutputsAndEmergencyStop)
{
    rb::test::InMemoryDatapointServer server;
    // Point 1 is the output, 2 to 4 are high, normal and low, 5 is the forced flag and 6 the
    // emergency stop. High comes before low, the reverse of the level numbers.
    PressureCtrl control(server.longPoint(1), server.longPoint(2), server.longPoint(3), server.longPoint(4),
                         server.boolPoint(5), server.boolPoint(6));
    // The values are set after construction, so the test also shows that the copies follow their
    // datapoints.
    server.longPoint(2).set(900);
    server.longPoint(3).set(600);
    server.longPoint(4).set(300);
    // Level 0 and the unknown level 7 both take the default branch and give 0.
    const std::pair<int, std::int32_t> levels[] = {{1, 300}, {2, 600}, {3, 900}, {0, 0}, {7, 0}};
    for (const auto& level : levels) {
        control.setLevel(level.first);
        EXPECT_EQ(level.second, server.longPoint(1).get()) << level.first;
    }
    server.boolPoint(5).set(true);
    // The loop ended with 0 in the output. Level 2 would write 600, so a remaining 0 proves that
    // the call was blocked.
    control.setLevel(2);
    EXPECT_EQ(0, server.longPoint(1).get()) << "forced outputs stay";
    server.boolPoint(5).set(false);
    control.setLevel(2);
    EXPECT_EQ(600, server.longPoint(1).get());
    // No setLevel() call follows: the change of the emergency stop alone must take the output from
    // 600 to 0.
    server.boolPoint(6).set(true);
    EXPECT_EQ(0, server.longPoint(1).get());
}
