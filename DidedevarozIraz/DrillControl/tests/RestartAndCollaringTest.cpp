// The net-force restart with the last actuation and the collaring
// bookkeeping of penetration-rate control.
#include "DrillControl/DFCNetforceRestartLastActuations.h"
#include "DrillControl/DrillFeedControlDataCollaringPenrate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FeedControlRecorders.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/DebugInfo.h"

using namespace rb::drillControl::drillFeedControl;

namespace {

// The collaring data on its debug item and a recording penetration rate control.
class CollaringPenrateTest : public ::testing::Test {
protected:
    using BoolItem = rb::test::InMemoryDatapointServer::Value<zel::datapoint::BoolDatapoint>;

    rb::test::InMemoryDatapointServer server;
    BoolItem& debug = server.boolPoint(DBI_DRI_DFC_IS_RESTART_LAST_ACTUATION_ACTIVE_DEBUG);
    feedcontroltest::PenetrationRateControlRecorder penRate;
    DrillFeedControlDataCollaringPenrate collaring{penRate, debug};
};

} // namespace

TEST(NetforceRestartTest, ArmRecordCommitActivateAndClear)
{
    rb::test::InMemoryDatapointServer server;
    auto& debug = server.boolPoint(DBI_DRI_DFC_IS_RESTART_LAST_ACTUATION_ACTIVE_DEBUG);
    feedcontroltest::BitForceControlRecorder bitForce;
    DFCNetforceRestartLastActuations restart(bitForce, debug);

    restart.record(40.0); // not armed: ignored
    DebugInfo::resetForTesting();
    restart.activate(); // nothing available
    EXPECT_EQ(1, DebugInfo::pendingCount());
    DebugInfo::resetForTesting();
    EXPECT_FALSE(restart.isActive());

    restart.arm();
    restart.record(40.0);
    restart.record(45.0);
    EXPECT_FALSE(restart.isAvailable());
    restart.commit();
    restart.record(60.0); // no longer armed
    EXPECT_TRUE(restart.isAvailable());
    EXPECT_DOUBLE_EQ(45.0, restart.getStoredActuation());

    restart.activate();
    EXPECT_TRUE(restart.isActive());
    EXPECT_TRUE(debug.get());
    restart.clear();
    EXPECT_FALSE(restart.isActive());
    EXPECT_FALSE(restart.isAvailable());
    EXPECT_FALSE(debug.get());
    EXPECT_DOUBLE_EQ(0.0, restart.getStoredActuation());
    const std::vector<std::string> expected = {"restart on", "limit 45", "restart off", "restore"};
    EXPECT_EQ(expected, bitForce.calls);
}

TEST_F(CollaringPenrateTest, FinishKeepsTheSetpointForTheRestart)
{
    const struct {
        double setpoint;
        double reference;
        double kept;
    } cases[] = {{10.0, 5.0, 8.75}, {5.0, 5.0, 5.0}, {6.0, 5.0, 6.0}};
    for (const auto& c : cases) {
        collaring.startPressureCollaring(2.0);
        EXPECT_TRUE(collaring.isActive());
        EXPECT_TRUE(penRate.collaring);
        EXPECT_TRUE(debug.get());
        collaring.finishCollaring(c.setpoint, c.reference);
        EXPECT_FALSE(collaring.isActive());
        EXPECT_FALSE(penRate.collaring);
        collaring.restartPressureCollaring();
        EXPECT_DOUBLE_EQ(c.kept, collaring.getCollaringPenRate()) << c.setpoint;
        collaring.finishCollaring(c.kept, c.kept);
    }

    collaring.finishCollaring(100.0, 1.0); // not active: nothing kept
    collaring.restartFlowCollaring();
    EXPECT_DOUBLE_EQ(0.0, collaring.getCollaringPenRate()); // the flow mode keeps its own

    collaring.reset();
    EXPECT_FALSE(collaring.isActive());
    EXPECT_FALSE(collaring.isPressureCollaringStarted());
    collaring.restartPressureCollaring();
    EXPECT_DOUBLE_EQ(0.0, collaring.getCollaringPenRate());
}

TEST_F(CollaringPenrateTest, StartActuationTakesTheRecordedOneFirst)
{
    collaring.startPressureCollaring(2.0);
    collaring.recordActuation(30.0);
    EXPECT_DOUBLE_EQ(30.0, collaring.getStartActuation(10.0, 50.0, 5.0));
    EXPECT_DOUBLE_EQ(15.0, collaring.getStartActuation(10.0, 50.0, 5.0));

    collaring.startFlowCollaring(2.0); // nothing recorded in the flow mode
    EXPECT_DOUBLE_EQ(50.0, collaring.getStartActuation(10.0, 50.0, 5.0));
    collaring.startPressureCollaringNoFirstActuation(2.0);
    EXPECT_DOUBLE_EQ(15.0, collaring.getStartActuation(10.0, 50.0, 5.0));
}

TEST_F(CollaringPenrateTest, IndicationStaysUntilPressureRegulation)
{
    collaring.startFlowCollaring(2.0);
    EXPECT_TRUE(collaring.isCollaringIndicated());
    EXPECT_TRUE(collaring.isFlowCollaringStarted());
    collaring.finishCollaring(3.0, 3.0);
    EXPECT_TRUE(collaring.isCollaringIndicated()); // no pressure regulation yet
    collaring.setPressureRegulation(true);
    EXPECT_FALSE(collaring.isCollaringIndicated());
    collaring.startPressureCollaring(2.0);
    collaring.setPressureRegulation(true); // active: stays indicated
    EXPECT_TRUE(collaring.isCollaringIndicated());
    collaring.finishCollaring(3.0, 3.0);
    EXPECT_FALSE(collaring.isCollaringIndicated());
}
