// The thrust cylinder forces and pressures, the pressure sensors' smoothing
// and raw checks, and the thrust outputs of the machine.
#include "DrillControl/ThrustCylinderCalculations.h"
#include "DrillControl/ThrustCylinderSensors.h"
#include "DrillControl/ThrustKalderMachine.h"

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using namespace rb::drillControl;

// Stand-ins for the machine table's items.
constexpr std::int32_t kThrustSetToTraverse = 30001;
constexpr std::int32_t kThrustPressureToFeed = 30002;
constexpr std::int32_t kThrustFlowAtTraverse = 30003;
constexpr std::int32_t kThrustForcedOutput = 30004;

class ThrustCalculationsTest : public ::testing::Test {
protected:
    // The calculations keep what this fixture owns, so an object made here must not outlive the
    // test body. The rod area goes in before the cap area, for both steps.
    ThrustCylinderCalculations make(bool flag1, bool flag2)
    {
        return ThrustCylinderCalculations(&crosshead, &point(DBI_MACHINE_ROD_END_AREA),
                                          &point(DBI_MACHINE_CAP_END_AREA), &point(DBI_MACHINE_ROD_END_AREA_STEP2),
                                          &point(DBI_MACHINE_CAP_END_AREA_STEP2),
                                          &point(DBI_CROSSHEAD_POS_AT_AREA_CHANGE), flag1, flag2);
    }
    rb::test::InMemoryDatapointServer::Value<zel::datapoint::FloatDatapoint>& point(std::int32_t id)
    {
        return server.floatPoint(id);
    }
    // Has to run after make: the object learns the areas from the notifications that set sends,
    // not from values already stored. The step-2 areas differ from the first pair, so a result
    // shows which pair was used.
    void areas()
    {
        point(DBI_MACHINE_CAP_END_AREA).set(2027.7F);
        point(DBI_MACHINE_ROD_END_AREA).set(735.0F);
        point(DBI_MACHINE_CAP_END_AREA_STEP2).set(1000.0F);
        point(DBI_MACHINE_ROD_END_AREA_STEP2).set(500.0F);
        point(DBI_CROSSHEAD_POS_AT_AREA_CHANGE).set(1036.0F);
    }

    rb::test::InMemoryDatapointServer server;
    drilltest::FakeCrosshead crosshead;
};

} // namespace

TEST_F(ThrustCalculationsTest, ForcesAndPressuresFollowTheAreaItems)
{
    // Stored silently, so the values are on the server but no change is announced; the zeros below
    // then prove that the constructor does not fetch them.
    point(DBI_MACHINE_CAP_END_AREA).setWithoutNotify(2027.7F);
    point(DBI_MACHINE_ROD_END_AREA).setWithoutNotify(735.0F);
    ThrustCylinderCalculations calc = make(false, true);
    EXPECT_EQ(0.0, calc.calcCapForce(100.0)) << "no area is read at construction";
    // With the area still 0, a plain division would give infinity; the guard turns that into 0.
    EXPECT_EQ(0.0, calc.calcCapPressure(2027.7)) << "a zero area is not divided by";
    EXPECT_EQ(0.0, calc.calcRodPressure(735.0));
    areas();
    // Force is pressure times area over 100, here 100 * 2027.7 / 100. The tolerance covers the
    // areas being floats, as 2027.7F is not exactly 2027.7.
    EXPECT_NEAR(2027.7, calc.calcCapForce(100.0), 1e-3);
    EXPECT_NEAR(100.0, calc.calcCapPressure(2027.7), 1e-4);
    EXPECT_NEAR(735.0, calc.calcRodForce(100.0), 1e-3);
    EXPECT_NEAR(100.0, calc.calcRodPressure(735.0), 1e-4);
    // Cap less rod less the offset: 2027.7 - 735 - 50 = 1242.7. The third argument is given an
    // absurd 12345 to show that it does not enter the result.
    EXPECT_NEAR(2027.7 - 735.0 - 50.0, calc.calcBitForce(100.0, 100.0, 12345.0, 50.0), 1e-3);
    EXPECT_NEAR(2027.7 - 735.0, calc.calcNetForce(100.0, 100.0, 999.0), 1e-3);
    EXPECT_NEAR(2027.7 - 735.0, calc.calcNetForceAlt(100.0, 100.0, 999.0), 1e-3);
    EXPECT_EQ(0.0, calc.calcExtraForce(1.0, 2.0));
}

TEST_F(ThrustCalculationsTest, TheSecondAreasNeedBothFlagsAnOkSensorAndALowPosition)
{
    // capForce tells the chosen area at pressure 100: 1000 for the second cap area, 2027.7 for the
    // first.
    struct Case {
        bool flag1;
        bool flag2;
        bool ok;
        double position;
        double capForce;
    };
    // The first row meets every condition and each later row breaks just one. Position 1036 equals
    // the change position and already takes the first area, so the comparison is strictly below.
    const Case cases[] = {{true, true, true, 1000.0, 1000.0},  {true, true, true, 1036.0, 2027.7},
                          {true, true, false, 1000.0, 2027.7}, {false, true, true, 1000.0, 2027.7},
                          {true, false, true, 1000.0, 2027.7}};
    for (const Case& c : cases) {
        ThrustCylinderCalculations calc = make(c.flag1, c.flag2);
        // Repeats the same values for each new object, which starts with zero areas; the set must
        // therefore notify even when the value is unchanged.
        areas();
        // Changed after the object is built and without any notification, so the area has to be
        // chosen at the moment of the calculation.
        crosshead.ok = c.ok;
        crosshead.position = c.position;
        EXPECT_NEAR(c.capForce, calc.calcCapForce(100.0), 1e-3) << c.flag1 << c.flag2 << c.ok << c.position;
    }
    // Only the crosshead is null; the other pointers are real items, so the failure can come from
    // nothing else.
    EXPECT_THROW(ThrustCylinderCalculations(nullptr, &point(1), &point(2), &point(3), &point(4), &point(5), true, true),
                 zel::assert::AssertNotNullFailure);
}

TEST(ThrustSensorsTest, SmoothingAndRawLimits)
{
    rb::test::InMemoryDatapointServer server;
    ThrustCylinderSensors sensors(&server.floatPoint(DBI_INP_V_THRUST_CYL_PRES_CAP),
                                  &server.longPoint(DBI_INP_R_THRUST_CYL_PRES_CAP),
                                  &server.floatPoint(DBI_INP_V_THRUST_CYL_PRES_ROD),
                                  &server.longPoint(DBI_INP_R_THRUST_CYL_PRES_ROD));
    server.floatPoint(DBI_INP_V_THRUST_CYL_PRES_CAP).set(10.0F);
    server.floatPoint(DBI_INP_V_THRUST_CYL_PRES_ROD).set(20.0F);
    sensors.updateFilters();
    // Two stages in series, each moving 0.6 of the way to its input: the first goes 0 to 6, the
    // second 0 to 3.6.
    EXPECT_NEAR(3.6, sensors.getCapPressureFiltered(), 1e-9);
    sensors.updateFilters();
    // The first stage goes 6 + 0.6 * 4 = 8.4, the second 3.6 + 0.6 * 4.8 = 6.48. The rod side, fed
    // 20, gives twice that.
    EXPECT_NEAR(6.48, sensors.getCapPressureFiltered(), 1e-9);
    EXPECT_NEAR(12.96, sensors.getRodPressureFiltered(), 1e-9);
    EXPECT_EQ(10.0, sensors.getCapPressure());
    sensors.resetFilters();
    EXPECT_EQ(0.0, sensors.getCapPressureFiltered());
    sensors.updateFilters();
    // Had the first stage kept its 8.4, it would now reach 9.36 and the output 5.616 instead of
    // 3.6.
    EXPECT_NEAR(3.6, sensors.getCapPressureFiltered(), 1e-9) << "both stages start again from 0";

    TwoStageSmoother outside;
    // A factor of 1.5 is out of range and the input passes straight through both stages; applied
    // as a weight it would give 10.5 and then 15.75.
    outside.update(7.0, 1.5);
    EXPECT_EQ(7.0, outside.getFirstStage());
    EXPECT_EQ(7.0, outside.getOutput());

    struct Case {
        std::int32_t cap;
        std::int32_t rod;
        bool ok;
    };
    // Raw values 52 and 969 are still accepted, 51 and 970 are not. One sensor outside the range
    // fails the check even when the other reads 500.
    const Case cases[] = {{52, 969, true}, {51, 500, false}, {500, 970, false}, {0, 0, false}, {500, 500, true}};
    for (const Case& c : cases) {
        server.longPoint(DBI_INP_R_THRUST_CYL_PRES_CAP).set(c.cap);
        server.longPoint(DBI_INP_R_THRUST_CYL_PRES_ROD).set(c.rod);
        EXPECT_EQ(c.ok, sensors.areSensorsOk()) << c.cap << " " << c.rod;
    }
}

namespace {

class ThrustMachineTest : public ::testing::Test {
protected:
    ThrustMachineTest()
        : thrust(server.longPoint(DBI_OUT_R_THRUST_OIL_PRES), server.longPoint(DBI_OUT_R_THRUST_OIL_FLOW),
                 server.boolPoint(DBI_OUT_R_THRUST_CYL_FEED_DOWN), server.boolPoint(DBI_OUT_R_THRUST_CYL_FEED_UP),
                 server.longPoint(DBI_OUT_R_THRUST_CYL_TRAVERSE), server.boolPoint(kThrustSetToTraverse),
                 server.boolPoint(kThrustPressureToFeed), server.boolPoint(DBI_OUT_R_TRAVERSE_LOAD),
                 server.boolPoint(DBI_GUI_THRUST_ON), server.longPoint(kThrustFlowAtTraverse),
                 server.boolPoint(kThrustForcedOutput))
    {
        // A value no test commands, so finding 777 in the flow output proves that it came from
        // this item.
        server.longPoint(kThrustFlowAtTraverse).set(777);
    }
    std::int32_t longItem(std::int32_t id) { return server.longPoint(id).get(); }
    bool boolItem(std::int32_t id) { return server.boolPoint(id).get(); }

    // Declared before thrust, which is built from references to its items and must be destroyed
    // first.
    rb::test::InMemoryDatapointServer server;
    ThrustKalderMachine thrust;
};

} // namespace

TEST_F(ThrustMachineTest, FeedNeedsPressureAndFlowForThrustOn)
{
    // Set beforehand so that the clearing by feed can be seen.
    server.boolPoint(kThrustPressureToFeed).set(true);
    // Pressure without flow opens the down valve but does not count as thrust on.
    thrust.feed(800, 0, true);
    EXPECT_EQ(800, longItem(DBI_OUT_R_THRUST_OIL_PRES));
    EXPECT_FALSE(boolItem(kThrustPressureToFeed));
    EXPECT_FALSE(boolItem(DBI_GUI_THRUST_ON));
    EXPECT_FALSE(thrust.isThrustOn());
    EXPECT_TRUE(boolItem(DBI_OUT_R_THRUST_CYL_FEED_DOWN));
    EXPECT_FALSE(boolItem(DBI_OUT_R_THRUST_CYL_FEED_UP));

    server.boolPoint(kThrustSetToTraverse).set(true);
    // The last argument picks the direction: true feeds down, false up.
    thrust.feed(800, 600, false);
    EXPECT_EQ(600, longItem(DBI_OUT_R_THRUST_OIL_FLOW));
    EXPECT_FALSE(boolItem(kThrustSetToTraverse));
    EXPECT_TRUE(boolItem(DBI_GUI_THRUST_ON));
    EXPECT_TRUE(thrust.isThrustOn());
    EXPECT_TRUE(boolItem(DBI_OUT_R_THRUST_CYL_FEED_UP));

    thrust.stop();
    EXPECT_EQ(0, longItem(DBI_OUT_R_THRUST_OIL_PRES));
    EXPECT_EQ(0, longItem(DBI_OUT_R_THRUST_OIL_FLOW));
    EXPECT_FALSE(boolItem(DBI_OUT_R_THRUST_CYL_FEED_UP));
    EXPECT_FALSE(boolItem(DBI_GUI_THRUST_ON));
    EXPECT_FALSE(thrust.isThrustOn());
}

TEST_F(ThrustMachineTest, TraverseTakesTheTraverseFlowOnce)
{
    EXPECT_EQ(300, thrust.traverse(300));
    EXPECT_EQ(777, longItem(DBI_OUT_R_THRUST_OIL_FLOW));
    EXPECT_TRUE(boolItem(kThrustSetToTraverse));
    EXPECT_TRUE(boolItem(kThrustPressureToFeed));
    EXPECT_TRUE(boolItem(DBI_GUI_THRUST_ON));
    EXPECT_TRUE(boolItem(DBI_OUT_R_TRAVERSE_LOAD));
    EXPECT_TRUE(thrust.isThrustOn());
    // Overwrites the 777, so a second write of the traverse flow would show.
    server.longPoint(DBI_OUT_R_THRUST_OIL_FLOW).set(5);
    // The sign carries the direction and is kept in the current read back.
    thrust.traverse(-400);
    EXPECT_EQ(5, longItem(DBI_OUT_R_THRUST_OIL_FLOW)) << "only the first current takes the flow";
    EXPECT_EQ(-400, thrust.getTraverseCurrent());
    // While a traverse current is set, stop leaves the flow alone; stopTraverse is what brings it
    // to 0.
    thrust.stop();
    EXPECT_EQ(5, longItem(DBI_OUT_R_THRUST_OIL_FLOW)) << "stop keeps the traverse flow";
    thrust.stopTraverse();
    EXPECT_EQ(0, longItem(DBI_OUT_R_THRUST_CYL_TRAVERSE));
    EXPECT_EQ(0, longItem(DBI_OUT_R_THRUST_OIL_FLOW));
    EXPECT_FALSE(boolItem(DBI_GUI_THRUST_ON));
    EXPECT_FALSE(boolItem(DBI_OUT_R_TRAVERSE_LOAD));
    EXPECT_TRUE(boolItem(kThrustSetToTraverse)) << "the set-to outputs stay";
    EXPECT_FALSE(thrust.isThrustOn());
}

TEST_F(ThrustMachineTest, ForcedOutputsIgnoreEveryCommand)
{
    server.boolPoint(kThrustForcedOutput).set(true);
    // Written directly to the item as a marker: feed would change it to 800, setPressure to 5 and
    // stop to 0.
    server.longPoint(DBI_OUT_R_THRUST_OIL_PRES).set(11);
    // Returns the current actually in effect, so a refused command answers 0 and not 300.
    EXPECT_EQ(0, thrust.traverse(300));
    thrust.feed(800, 600, true);
    thrust.setFlow(5);
    thrust.setPressure(5);
    thrust.stop();
    EXPECT_EQ(11, longItem(DBI_OUT_R_THRUST_OIL_PRES));
    EXPECT_EQ(0, longItem(DBI_OUT_R_THRUST_CYL_TRAVERSE));
    EXPECT_FALSE(boolItem(DBI_OUT_R_THRUST_CYL_FEED_DOWN));
    EXPECT_FALSE(thrust.isThrustOn());
    // The block is not latched: once the item is cleared, the same object obeys the next feed.
    server.boolPoint(kThrustForcedOutput).set(false);
    thrust.feed(800, 600, true);
    EXPECT_TRUE(thrust.isThrustOn());
}
