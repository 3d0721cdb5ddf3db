// The moving mechanics common data of each group: the drilling modes from
// the mode announcements, the forced outputs and the emergency stop from
// their items, and the motor resources asked directly.
#include "Operator/MovingMechanicsCommonDataSupplier.h"

#include <atomic>

#include "OperatorTestRig.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace optest {

namespace {

// Only the auxiliary answer can be changed. The three other answers stay false, so a true from a
// supplier can't come from asking about the wrong system.
class SettableMotorResources : public rb::motorcontrol::IMotorResources {
public:
    bool isRotationSystemStarted() override { return false; }
    bool isFeedSystemStarted() override { return false; }
    bool isAuxilarySystemStarted() override { return auxiliary.load(); }
    bool isLubeSystemStarted() override { return false; }
    std::atomic<bool> auxiliary{false};
};

class MovingMechanicsTest : public OperatorRigTest {
protected:
    // Gives the three items known values before a supplier is built on them, so the first checks
    // in each test start from false.
    MovingMechanicsTest()
    {
        rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
        rig.setBool(DBI_WRENCH_FORCED_OUTPUT, false);
        rig.setBool(DBI_DRI_FORCED_OUTPUT, false);
        // The order of this list fixes the indices: the drilling item comes first and becomes
        // suppliers[0], the wrench item becomes suppliers[1]. drilling() and wrench() rely on it.
        for (std::int32_t forced : {DBI_DRI_FORCED_OUTPUT, DBI_WRENCH_FORCED_OUTPUT}) {
            suppliers.push_back(rig.make<MovingMechanicsCommonDataSupplier>([this, forced] {
                return new MovingMechanicsCommonDataSupplier(rig.events(), &motors, rig.boolPoint(forced),
                                                             rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED));
            }));
        }
    }
    MovingMechanicsCommonDataSupplier& drilling() { return *suppliers[0]; }
    MovingMechanicsCommonDataSupplier& wrench() { return *suppliers[1]; }

    SettableMotorResources motors;
    std::vector<MovingMechanicsCommonDataSupplier*> suppliers;
};

} // namespace

TEST_F(MovingMechanicsTest, ModesFollowTheAnnouncements)
{
    EXPECT_FALSE(drilling().isDrillingMode());
    // Drilling and non-drilling modes alternate, so each step must flip the answer. A flag that
    // sticks at true or false fails at the next step.
    const struct {
        boost::intrusive_ptr<zel::events::Event> event;
        bool drillingMode;
    } steps[] = {
        {km::EvKMModeDieselDrilling::prototype(), true}, {km::EvKMModeIdle::prototype(), false},
        {km::EvKMModeDrilling::prototype(), true},       {km::EvKMModeSetup::prototype(), false},
        {km::EvKMModeDrilling::prototype(), true},       {km::EvKMModeDieselIdle::prototype(), false},
        {km::EvKMModeDieselDrilling::prototype(), true}, {km::EvKMModeDieselSetup::prototype(), false},
    };
    for (const auto& step : steps) {
        dispatch(step.event);
        // Both suppliers are asked after the same announcement, as the mode is not tied to one
        // group. The type name tells which step failed.
        EXPECT_EQ(step.drillingMode, drilling().isDrillingMode()) << step.event->getTypeName();
        EXPECT_EQ(step.drillingMode, wrench().isDrillingMode()) << step.event->getTypeName();
    }
}

TEST_F(MovingMechanicsTest, ItemsReachTheirGroupsAndTheMotorsAreAsked)
{
    EXPECT_FALSE(drilling().isEmergencyStopActivated());
    EXPECT_FALSE(drilling().isForcedOutput());
    // Both suppliers were given this one item, so a single write must show in both.
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_TRUE(drilling().isEmergencyStopActivated());
    EXPECT_TRUE(wrench().isEmergencyStopActivated());
    rig.setBool(DBI_WRENCH_FORCED_OUTPUT, true);
    EXPECT_TRUE(wrench().isForcedOutput());
    // The drilling supplier has its own forced output item, still false here. A true would mean
    // that the two were mixed up.
    EXPECT_FALSE(drilling().isForcedOutput());
    EXPECT_FALSE(drilling().isAuxiliarySystemRunning());
    // No event is dispatched and no item is set before the next check, so the new answer has to
    // come from the motor resources themselves.
    motors.auxiliary = true;
    EXPECT_TRUE(drilling().isAuxiliarySystemRunning());
}

TEST_F(MovingMechanicsTest, MissingServicesAreRefused)
{
    rig.onContext([this] {
        // Each case passes null for one argument and usable values for the rest, so the failure
        // can be put down to that argument.
        EXPECT_THROW(MovingMechanicsCommonDataSupplier(nullptr, &motors, rig.boolPoint(DBI_DRI_FORCED_OUTPUT),
                                                       rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)),
                     zel::assert::AssertNotNullFailure);
        EXPECT_THROW(MovingMechanicsCommonDataSupplier(rig.events(), nullptr, rig.boolPoint(DBI_DRI_FORCED_OUTPUT),
                                                       rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)),
                     zel::assert::AssertNotNullFailure);
    });
}

} // namespace optest
