// The active configuration of both levels and the move surveillance over
// the machine's items on a real sync context.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Base/items/BaseDbTable.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/SettableFlowSensor.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "Stingers/Fsm/StingerActiveConfiguration.h"
#include "Stingers/Fsm/StingerMoveSurveillance.h"
#include "StingerTestSupport.h"

namespace {

using kalder::stinger::StingerActiveConfiguration;

// Front left, front right, rear left, rear right. The index is also the number of the stinger at
// that corner, so hasStinger(2) in the tests asks for rear left and hasStinger(3) for rear right.
constexpr std::int32_t kBaseEnabled[] = {
    DBI_IS_BASE_STINGER_FRONT_LEFT_ACTIVE_ENABLED, DBI_IS_BASE_STINGER_FRONT_RIGHT_ACTIVE_ENABLED,
    DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED, DBI_IS_BASE_STINGER_REAR_RIGHT_ACTIVE_ENABLED};
// Must keep the same corner order as the base, because make() passes the entries on by position.
constexpr std::int32_t kTopEnabled[] = {
    DBI_IS_TOP_STINGER_FRONT_LEFT_ACTIVE_ENABLED, DBI_IS_TOP_STINGER_FRONT_RIGHT_ACTIVE_ENABLED,
    DBI_IS_TOP_STINGER_REAR_LEFT_ACTIVE_ENABLED, DBI_IS_TOP_STINGER_REAR_RIGHT_ACTIVE_ENABLED};

// Each level has one configuration that moves its four stingers between an active and a passive
// group as the enable items change. The two are partners, because whether a corner may be dropped
// on one level depends on what the other still holds. Tests write the items and compare three
// things: the item afterwards, the state per corner and the group membership.
class StingerActiveConfigurationTest : public ::testing::Test {
protected:
    StingerActiveConfigurationTest()
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        // The items are switched on before the configurations exist, and all stingers start in the
        // active groups. The passive groups begin empty.
        for (int i = 0; i < 4; ++i) {
            db.setBool(kmtest::machineItem(kBaseEnabled[i]), true);
            db.setBool(kmtest::machineItem(kTopEnabled[i]), true);
            stingers.push_back(std::make_unique<stingertest::FakeStinger>(i));
            // The groups get plain pointers while the vector owns the stingers. The vector may
            // grow during the loop, but that moves just the unique_ptrs; the stingers stay where
            // they are.
            baseActive.addStinger(stingers.back().get());
            stingers.push_back(std::make_unique<stingertest::FakeStinger>(i));
            topActive.addStinger(stingers.back().get());
        }
        kmtest::presetItems({{DBI_BASE_STINGER_ENABLE_DISABLE_IS_CHANGEABLE, false},
                             {DBI_TOP_STINGER_ENABLE_DISABLE_IS_CHANGEABLE, false},
                             {BaseDbTable::DBI_DB_LOADING_PARAMETERS, false}});
        base = make(&baseActive, &basePassive, kBaseEnabled, DBI_BASE_STINGER_ENABLE_DISABLE_IS_CHANGEABLE);
        top = make(&topActive, &topPassive, kTopEnabled, DBI_TOP_STINGER_ENABLE_DISABLE_IS_CHANGEABLE);
        // Done in a second step, since each configuration needs the other one to exist already.
        rig.onContext([this] {
            base->setPartner(top);
            top->setPartner(base);
        });
    }

    StingerActiveConfiguration* make(stingertest::MembershipGroup* active, stingertest::MembershipGroup* passive,
                                     const std::int32_t* enabled, std::int32_t changeable)
    {
        // The arguments are captured by value, so the factory does not depend on this call's
        // parameters.
        return rig.make<StingerActiveConfiguration>([this, active, passive, enabled, changeable] {
            return new StingerActiveConfiguration(active, passive, rig.boolPoint(enabled[0]),
                                                  rig.boolPoint(enabled[1]), rig.boolPoint(enabled[2]),
                                                  rig.boolPoint(enabled[3]), rig.boolPoint(changeable),
                                                  rig.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS));
        });
    }
    void changeable(bool on)
    {
        rig.onContext([this, on] {
            base->setChangeable(on);
            top->setChangeable(on);
        });
    }
    // Takes the stored enable items over into the states and groups. Before the first time, all
    // four corners read as not active, whatever the items say.
    void applyBoth()
    {
        rig.onContext([this] {
            base->apply();
            top->apply();
        });
    }
    // Same corner order as the enable arrays, so a position here matches the stinger number.
    std::vector<bool> baseStates()
    {
        std::vector<bool> states;
        rig.onContext([&] {
            states = {base->isFrontLeftActive(), base->isFrontRightActive(), base->isRearLeftActive(),
                      base->isRearRightActive()};
        });
        return states;
    }

    kmtest::MachineCycleRig rig;
    std::vector<std::unique_ptr<stingertest::FakeStinger>> stingers;
    stingertest::MembershipGroup baseActive, basePassive, topActive, topPassive;
    StingerActiveConfiguration* base = nullptr;
    StingerActiveConfiguration* top = nullptr;
};

TEST_F(StingerActiveConfigurationTest, ChangesOnlyWhileChangeable)
{
    // Nothing taken yet: a refused change leaves the stored choice alone.
    rig.setBool(DBI_IS_BASE_STINGER_FRONT_RIGHT_ACTIVE_ENABLED, false);
    // The end of loading would normally apply the items, but the level is not changeable, so all
    // states stay false.
    rig.setBool(BaseDbTable::DBI_DB_LOADING_PARAMETERS, true);
    rig.setBool(BaseDbTable::DBI_DB_LOADING_PARAMETERS, false);
    rig.cycle();
    EXPECT_FALSE(rig.getBool(DBI_IS_BASE_STINGER_FRONT_RIGHT_ACTIVE_ENABLED));
    EXPECT_TRUE(rig.getBool(DBI_IS_BASE_STINGER_FRONT_LEFT_ACTIVE_ENABLED));
    EXPECT_EQ((std::vector<bool>{false, false, false, false}), baseStates());
    // Puts the stored choice back, so that applyBoth() below finds four enabled corners.
    rig.setBool(DBI_IS_BASE_STINGER_FRONT_RIGHT_ACTIVE_ENABLED, true);

    changeable(true);
    EXPECT_TRUE(rig.getBool(DBI_BASE_STINGER_ENABLE_DISABLE_IS_CHANGEABLE));
    applyBoth();
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), baseStates());

    changeable(false);
    rig.setBool(DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED, false);
    // The refused change is taken back by the configuration: after the cycle the item is true
    // again and stinger 2 has not moved. This differs from the start of the test, where no state
    // had been taken that could be restored.
    rig.cycle();
    EXPECT_TRUE(rig.getBool(DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED));
    EXPECT_TRUE(baseActive.hasStinger(2));

    changeable(true);
    // The same write as before, now accepted, which shows that the changeable flag alone made the
    // difference.
    rig.setBool(DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED, false);
    rig.cycle();
    EXPECT_FALSE(rig.getBool(DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED));
    EXPECT_EQ((std::vector<bool>{true, true, false, true}), baseStates());
    // The stinger changes groups and is not just removed, so it can be brought back later.
    EXPECT_TRUE(basePassive.hasStinger(2));
    EXPECT_EQ(3, baseActive.getStingerCount());

    // Back in: only changeable is needed.
    rig.setBool(DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED, true);
    // Read without a cycle in between: an accepted change acts with the write itself.
    EXPECT_TRUE(baseActive.hasStinger(2));
    EXPECT_FALSE(basePassive.hasStinger(2));
}

TEST_F(StingerActiveConfigurationTest, RefusesToLeaveTooFewCornersHeld)
{
    changeable(true);
    applyBoth();
    // Top rear right out: the base may still drop front left (front right
    // and rear left stay held on both levels) ...
    rig.setBool(DBI_IS_TOP_STINGER_REAR_RIGHT_ACTIVE_ENABLED, false);
    // The top holds front left, front right and rear left; the base would hold front right, rear
    // left and rear right. Two corners are common to both levels, which is enough.
    rig.setBool(DBI_IS_BASE_STINGER_FRONT_LEFT_ACTIVE_ENABLED, false);
    EXPECT_EQ((std::vector<bool>{false, true, true, true}), baseStates());
    // ... but not rear left as well: only front right would remain.
    rig.setBool(DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED, false);
    // Without rear left the base would keep front right and rear right, and front right would be
    // the one corner held on both levels. The change is refused, and after the cycle the item is
    // back to true.
    rig.cycle();
    EXPECT_TRUE(rig.getBool(DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED));
    EXPECT_EQ((std::vector<bool>{false, true, true, true}), baseStates());
    EXPECT_EQ(3, baseActive.getStingerCount());
}

TEST_F(StingerActiveConfigurationTest, TheEndOfParameterLoadingAppliesTheItems)
{
    changeable(true);
    // The start of loading applies nothing, as the items may still change until it ends.
    rig.setBool(BaseDbTable::DBI_DB_LOADING_PARAMETERS, true);
    EXPECT_EQ((std::vector<bool>{false, false, false, false}), baseStates());
    // The change back to false takes the four enabled items over with no apply() call.
    rig.setBool(BaseDbTable::DBI_DB_LOADING_PARAMETERS, false);
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), baseStates());
}

TEST_F(StingerActiveConfigurationTest, ForcingSetsAndClearsOnlyTheItemsThatWereOff)
{
    changeable(true);
    applyBoth();
    // One corner is off beforehand, so that forcing has exactly one item to change and to
    // remember.
    rig.setBool(DBI_IS_BASE_STINGER_REAR_RIGHT_ACTIVE_ENABLED, false);
    EXPECT_EQ((std::vector<bool>{true, true, true, false}), baseStates());

    // Forcing goes through the enable item as well, so after the cycle the item, the state and the
    // group agree.
    rig.onContext([this] { base->forceAllActive(true); });
    rig.cycle();
    EXPECT_TRUE(rig.getBool(DBI_IS_BASE_STINGER_REAR_RIGHT_ACTIVE_ENABLED));
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), baseStates());
    EXPECT_TRUE(baseActive.hasStinger(3));

    // Ending it switches off rear right, which forcing had switched on. Front left was on before
    // and stays on, so the choice from before the forcing is back.
    rig.onContext([this] { base->forceAllActive(false); });
    rig.cycle();
    EXPECT_FALSE(rig.getBool(DBI_IS_BASE_STINGER_REAR_RIGHT_ACTIVE_ENABLED));
    EXPECT_TRUE(rig.getBool(DBI_IS_BASE_STINGER_FRONT_LEFT_ACTIVE_ENABLED));
    EXPECT_EQ((std::vector<bool>{true, true, true, false}), baseStates());
}

// The test sets the flow directly, and the surveillance adds it up into a volume that it also
// writes to the value item. There is no timer involved: each isVolumeExceeded() call counts as one
// 200 ms cycle.
class StingerMoveSurveillanceTest : public ::testing::Test {
protected:
    StingerMoveSurveillanceTest()
    {
        kmtest::presetItems({{DBI_STINGER_MOVE_FLOW_LIMIT, 0.0},
                             {DBI_STINGER_MOVE_ALARM_VOLUME_LIMIT, 0.0},
                             {DBI_STINGER_MOVE_ALARM_VOLUME_VALUE, 0.0}});
        surveillance = rig.make<kalder::stinger::StingerMoveSurveillance>([this] {
            return new kalder::stinger::StingerMoveSurveillance(
                &flow, rig.floatPoint(DBI_STINGER_MOVE_FLOW_LIMIT), rig.floatPoint(DBI_STINGER_MOVE_ALARM_VOLUME_LIMIT),
                rig.floatPoint(DBI_STINGER_MOVE_ALARM_VOLUME_VALUE), 200.0);
        });
        // A flow has to be above 5.0 to count as moving. The volume limit is 5.1 and not 5.0, so
        // that the 25th cycle, at about 5.0, does not hang on rounding.
        rig.setFloat(DBI_STINGER_MOVE_FLOW_LIMIT, 5.0F);
        rig.setFloat(DBI_STINGER_MOVE_ALARM_VOLUME_LIMIT, 5.1F);
    }
    // Not a plain query: a call adds one cycle's volume or resets it, so the number of calls
    // matters.
    bool exceeded()
    {
        return rig.fromContext([&] { return surveillance->isVolumeExceeded(); });
    }
    // Adds no volume, so it may be called between cycles without disturbing the sum.
    bool moving()
    {
        return rig.fromContext([&] { return surveillance->isMoving(); });
    }

    kmtest::MachineCycleRig rig;
    // The surveillance holds this object's address, so a test changes the flow by assigning to it.
    misctest::SettableFlowSensor flow;
    kalder::stinger::StingerMoveSurveillance* surveillance = nullptr;
};

TEST_F(StingerMoveSurveillanceTest, IntegratesTheFlowOverTheCycleWhileMoving)
{
    // Exactly at the limit does not count as moving.
    flow.flow = 5.0F;
    EXPECT_FALSE(moving());
    // The amount counts, not the sign: -5.5 is over the limit of 5.0.
    flow.flow = -5.5F;
    EXPECT_TRUE(moving());

    // 60 l/min for 200 ms is 0.2 l a cycle: 5.1 l are exceeded in the 26th.
    flow.flow = -60.0F;
    for (int cycle = 1; cycle <= 25; ++cycle) {
        EXPECT_FALSE(exceeded()) << cycle;
    }
    // 25 * 0.2 = 5.0, still under 5.1; the next call brings 5.2 and exceeds it. The flow is
    // negative, yet the volume grows upwards.
    EXPECT_NEAR(5.0, rig.getFloat(DBI_STINGER_MOVE_ALARM_VOLUME_VALUE), 1e-4);
    EXPECT_TRUE(exceeded());

    // A cycle at the limit resets the volume.
    flow.flow = 5.0F;
    EXPECT_FALSE(exceeded());
    EXPECT_FLOAT_EQ(0.0F, rig.getFloat(DBI_STINGER_MOVE_ALARM_VOLUME_VALUE));
    // The sum begins again at 0.2. Had the reset not happened, 5.2 + 0.2 = 5.4 would be exceeded
    // at once.
    flow.flow = 60.0F;
    EXPECT_FALSE(exceeded());
    EXPECT_NEAR(0.2, rig.getFloat(DBI_STINGER_MOVE_ALARM_VOLUME_VALUE), 1e-6);
}

} // namespace
