// The stinger control as createStingerManager builds it over the machine's
// items on a real sync context, with fakes of the valve, the external
// conditions, the flow sensor, the broker, the key LEDs and the usage
// conditions.
#include <string>
#include <utility>
#include <vector>

#include <boost/mpl/vector.hpp>
#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/SettableFlowSensor.h"
#include "MiscTest/SubscribedHandler.h"
#include "RBInterface/RigDataPointIds.h"
#include "StingerManagerRig.h"
#include "StingerTestSupport.h"
#include "Stingers/StingerControlAssembly.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using kalder::stinger::EvExecute;
using kalder::stinger::EvExecuteLevel_2;
using kalder::stinger::EvExecuteLevel_3;
using ExecuteEvents = boost::mpl::vector<EvExecute, EvExecuteLevel_2, EvExecuteLevel_3>;

// The execute events as they arrive, made and used on the context's thread.
class RecordingExecuteEvents : public kmtest::SubscribedHandler<ExecuteEvents> {
public:
    using SubscribedHandler::SubscribedHandler;
    using EventHandler::handle;
    // The three overloads append to one vector, so seen keeps the order across the event types,
    // which the order test compares.
    void handle(const EvExecute&) override { seen.push_back("EvExecute"); }
    void handle(const EvExecuteLevel_2&) override { seen.push_back("EvExecuteLevel_2"); }
    void handle(const EvExecuteLevel_3&) override { seen.push_back("EvExecuteLevel_3"); }
    std::vector<std::string> seen;
};

class StingerControlAssemblyTest : public ::testing::Test {
protected:
    // The order matters: first the items, then the parts, which createStingerManager takes as a
    // pointer, then the manager. The recorder comes last and is made through the rig like the
    // parts.
    StingerControlAssemblyTest()
    {
        const std::int32_t enabled[] = {
            DBI_IS_BASE_STINGER_FRONT_LEFT_ACTIVE_ENABLED, DBI_IS_BASE_STINGER_FRONT_RIGHT_ACTIVE_ENABLED,
            DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED,  DBI_IS_BASE_STINGER_REAR_RIGHT_ACTIVE_ENABLED,
            DBI_IS_TOP_STINGER_FRONT_LEFT_ACTIVE_ENABLED,  DBI_IS_TOP_STINGER_FRONT_RIGHT_ACTIVE_ENABLED,
            DBI_IS_TOP_STINGER_REAR_LEFT_ACTIVE_ENABLED,   DBI_IS_TOP_STINGER_REAR_RIGHT_ACTIVE_ENABLED};
        for (std::int32_t id : enabled) {
            rig.setBool(id, true);
        }
        usage.drillingMode = false;
        // These start false so that a test's later write of true is a real change, as in the
        // emergency stop test.
        rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
        rig.setBool(DBI_STINGERS_FORCED_OUTPUT, false);
        rig.setBool(DBI_DISABLE_STINGER_INTERLOCK, false);
        parts = rig.make<kalder::stinger::StingerControlParts>([] { return new kalder::stinger::StingerControlParts(); });
        rig.onContext([this] {
            manager = kalder::stinger::createStingerManager(rig.datapoints(), rig.events(), rig.timers(), &reports,
                                                            &valve, &conditions, &usage, &flow, &broker, 200, parts,
                                                            &keyLed, &ManualTickCount::ticks);
        });
        recorder = rig.make<RecordingExecuteEvents>([this] { return new RecordingExecuteEvents(rig.events()); });
    }

    // Runs one execute on the context's thread and then one machine cycle, so a check after it
    // sees the effects of both.
    void execute()
    {
        rig.onContext([this] { manager->execute(); });
        rig.cycle();
    }

    // The fakes outlive the context and everything built on it.
    stingertest::RecordingAuxValve valve;
    stingertest::FakeExternalConditions conditions;
    misctest::SettableFlowSensor flow;
    stingertest::RecordingBroker broker;
    misctest::RecordingKeyLeds keyLed;
    misctest::SettableCommonData usage;
    rb::test::RecordingEventReport reports;
    // Declared after the fakes because members are destroyed in reverse order: the rig goes first,
    // while the fakes it was given pointers to still exist. Moving it above them would turn that
    // round.
    kmtest::MachineCycleRig rig;
    kalder::stinger::StingerControlParts* parts = nullptr;
    kalder::stinger::PwmStingerManager* manager = nullptr;
    RecordingExecuteEvents* recorder = nullptr;
};

TEST_F(StingerControlAssemblyTest, TheActiveGroupsHoldTheStingersOfTheirLevel)
{
    // Building the manager alone gives state 1; no execute has run yet.
    EXPECT_EQ(1, rig.getLong(DBI_STINGERS_STATE_ID));
    rig.onContext([this] {
        kalder::stinger::PwmStingerManagerData* data = manager->data();
        for (kalder::stinger::IStingerGroupHandler* active : {data->getBaseActiveGroup(), data->getTopActiveGroup()}) {
            // All eight enabled items are true, four per level. The ids count within a level, so
            // the base and the top group each hold 0 to 3, and the passive groups below stay
            // empty.
            EXPECT_EQ(4, active->getStingerCount());
            for (int id = 0; id < 4; ++id) {
                EXPECT_TRUE(active->hasStinger(id)) << id;
            }
        }
        EXPECT_EQ(0, data->getBasePassiveGroup()->getStingerCount());
        EXPECT_EQ(0, data->getTopPassiveGroup()->getStingerCount());
    });
}

// The groups of both levels share the stingers' user of the auxiliary
// valve, the one of the valve's low pressure level.
TEST_F(StingerControlAssemblyTest, EveryGroupUsesTheStingersAuxiliaryValveUser)
{
    // Drops what the valve recorded while the manager was built, so that the four calls below are
    // the whole record.
    valve.take();
    rig.onContext([this] {
        kalder::stinger::PwmStingerManagerData* data = manager->data();
        for (kalder::stinger::IStingerGroupHandler* group : {data->getBaseActiveGroup(), data->getBasePassiveGroup(),
                                                             data->getTopActiveGroup(), data->getTopPassiveGroup()}) {
            // A lever of 0 moves nothing, so each group reports false to the valve, together with
            // the number of its valve user. Four equal pairs with 5 show that the four groups
            // share that user.
            group->moveStingers(4, 0, 0.0);
        }
    });
    EXPECT_EQ((std::vector<std::pair<bool, long>>{{false, 5}, {false, 5}, {false, 5}, {false, 5}}), valve.take());
}

TEST_F(StingerControlAssemblyTest, OneExecutePublishesTheThreeExecuteEventsInOrder)
{
    execute();
    std::vector<std::string> seen;
    // The handlers write on the context's thread, so the names are copied there. The test relies
    // on onContext returning only after the copy is done.
    rig.onContext([this, &seen] { seen = recorder->seen; });
    EXPECT_EQ((std::vector<std::string>{"EvExecute", "EvExecuteLevel_2", "EvExecuteLevel_3"}), seen);
    // The usage conditions hold, so the first cycle starts the positioning.
    EXPECT_EQ(7, rig.getLong(DBI_STINGERS_STATE_ID));
}

TEST_F(StingerControlAssemblyTest, TheEmergencyStopStopsTheStingersUntilItIsReleased)
{
    // Brings the control to state 7 first, so the stop meets a control that has left its start
    // state.
    execute();
    // No execute follows this write: the change of the item alone must take the state to 41.
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_EQ(41, rig.getLong(DBI_STINGERS_STATE_ID));
    // One output of each level stands for the eight.
    for (std::int32_t output : {DBI_OUT_R_STINGER_BASE_FRONT_LEFT, DBI_OUT_R_STINGER_TOP_REAR_RIGHT}) {
        EXPECT_EQ(0, rig.getLong(output));
    }
    // An execute during the stop must not start the positioning again.
    execute();
    EXPECT_EQ(41, rig.getLong(DBI_STINGERS_STATE_ID));
    // The release leads back to state 1, not to the 7 from before the stop; the next execute
    // starts the positioning anew.
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    EXPECT_EQ(1, rig.getLong(DBI_STINGERS_STATE_ID));
    execute();
    EXPECT_EQ(7, rig.getLong(DBI_STINGERS_STATE_ID));
}

} // namespace
