// The drill context over the program's machine items and sync group 0: its
// mail table and the emergency-stop check with unit 10 alive and its
// release. The operations are called from the test while the
// context's thread waits for a sync pulse.
#include "KMQuorSystem/DrillContext.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Alloc/AllocationMails.h"
#include "Alloc/RigCommonAllocationMail.h"
#include "Base/Mail/AllocMail.h"
#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "DrillTest/RecordingEventReport.h"
#include "DrillTest/TestContexts.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "KMQuorSystem/DrillMachineAssembly.h"
#include "KMQuorSystem/machine/MachineParts.h"
#include "MainDrillFSM/IAutoTraverse.h"
#include "Misc/AuxValveKalderMachine.h"
#include "MiscTest/MachineCycleRig.h"
#include "Operator/KeyMail.h"
#include "PeripheralDevices/LengthSensorOrderMail.h"
#include "ProgramLogServices.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/ItemOrders.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using Report = rb::test::RecordingEventReport;

rigc::test::RecordingMailSink& moveProcess()
{
    static rigc::test::RecordingMailSink sink(DrillContext::kMoveProcess);
    return sink;
}

// One drill context for the test program, never destroyed (as in the
// program); it is built after the machine program's set-up.
struct Machine {
    Machine()
    {
        static kmtest::MachineCycleRig* const rig = new kmtest::MachineCycleRig();
        (void)rig;
        quortest::setUpProgramLogServices();
        conf = new kalder::KMConf();
        context = new DrillContext(conf, &report, new AuxValveKalderMachine(ManualTickCount::ticks), false,
                                   ManualTickCount::ticks, rb::test::TestContexts::freshProcessId());
    }
    static Machine& instance()
    {
        static Machine* const machine = new Machine();
        return *machine;
    }
    kalder::KMConf* conf = nullptr;
    Report report;
    DrillContext* context = nullptr;
};

class DrillContextTest : public ::testing::Test {
protected:
    DrillContextTest() : machine(Machine::instance()), db(kmtest::machineDatabase())
    {
        moveProcess().take();
        machine.report.clear();
    }
    void setBool(std::int32_t id, bool value) { db.setBool(DataBaseIdent::own(id), value); }
    bool getBool(std::int32_t id)
    {
        bool ok = false;
        return db.getBool(DataBaseIdent::own(id), ok);
    }
    std::int32_t getLong(std::int32_t id)
    {
        bool ok = false;
        return db.getLong(DataBaseIdent::own(id), ok);
    }
    void unit10Alive() { UnitStatusCollection::instance().setAlive(makeUnitId(controlunit::kFirstDisplayModule), 5); }
    std::size_t emergencyStops()
    {
        std::size_t n = 0;
        for (const Report::Report& r : machine.report.reports()) {
            n += r.eventId == DrillContext::kEmergencyStopEvent ? 1 : 0;
        }
        return n;
    }
    template <class M>
    ZelMail mailOf(const M& message)
    {
        ZelMail mail(0, 0);
        message.toMail(mail);
        return mail;
    }

    Machine& machine;
    DataBaseAccess& db;
};

TEST_F(DrillContextTest, MailTableReportsOnlyUnknownIdsWrongOrdersAndUnknownAllocations)
{
    struct Case {
        const char* name;
        ZelMail mail;
        std::size_t failedChecks;
    };
    RigCommonAllocationMail allocation;
    LengthSensorOrderMail lengthOrder;
    lengthOrder.setOrder(3);
    ZelMail unknown(0, 0);
    unknown.setMessageId(4711);
    ZelMail minusOne(0, 0);
    minusOne.setMessageId(-1);
    const std::vector<Case> cases = {
        {"drill order", mailOf(DrillOrder()), 0},
        {"allocation with an unknown first field", mailOf(allocation), 1},
        {"command button", mailOf(CmdButtonMail(3)), 0},
        {"allocation mail of the operator", mailOf(AllocMail()), 0},
        {"popup", mailOf(GuiPopupMail()), 0},
        {"id -1", minusOne, 0},
        {"abort order", mailOf(AbortOrder()), 0},
        {"abort report", mailOf(AbortReport()), 0},
        {"pump report", mailOf(PumpReport()), 0},
        {"length sensor order 3", mailOf(lengthOrder), 1},
        {"unknown id", unknown, 1},
    };
    for (const Case& c : cases) {
        FailedChecks checks;
        ZelMail mail = c.mail;
        machine.context->handleMail(mail);
        EXPECT_EQ(c.failedChecks, checks.count("DrillContext")) << c.name;
    }
}

TEST_F(DrillContextTest, LengthSensorOrdersLatchTheirSensorsRawValue)
{
    db.setLong(DataBaseIdent::own(DBI_INP_R_LENGTH_SENS), 1234);
    db.setLong(DataBaseIdent::own(DBI_INP_R_TRAVERSE_POS), 567);
    LengthSensorOrderMail order;
    order.setOrder(LengthSensorOrderMail::kLengthSensor);
    ZelMail mail = mailOf(order);
    machine.context->handleMail(mail);
    EXPECT_EQ(1234, getLong(DBI_INP_L_LENGTH_SENS));
    EXPECT_NE(567, getLong(DBI_INP_L_TRAVERSE_POS));
    order.setOrder(LengthSensorOrderMail::kTraversePositionSensor);
    mail = mailOf(order);
    machine.context->handleMail(mail);
    EXPECT_EQ(567, getLong(DBI_INP_L_TRAVERSE_POS));
}

// The drilling parameters learn item changes from the context's mails: the
// highest drilling torque of the engaged gear reaches the view item (and the
// anti-jam handler's torque supervision).
TEST_F(DrillContextTest, ItemChangesReachTheDrillingParameters)
{
    for (const DbParamOrder& order : {rigc::test::longOrder(DBI_CURRENT_GEAR, 1),
                                      rigc::test::floatOrder(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2, 5000.0F),
                                      rigc::test::floatOrder(DBI_DRILL_MAX_RUN_TORQUE_GEAR_1, 1234.5F)}) {
        ZelMail mail = mailOf(order);
        machine.context->handleMail(mail);
    }
    bool ok = false;
    EXPECT_FLOAT_EQ(1234.5F, db.getFloat(DataBaseIdent::own(DBI_DRILL_MAX_RUN_TORQUE_VIEW), ok));
    EXPECT_TRUE(ok);
    ZelMail gear2 = mailOf(rigc::test::longOrder(DBI_CURRENT_GEAR, 2));
    machine.context->handleMail(gear2);
    EXPECT_FLOAT_EQ(5000.0F, db.getFloat(DataBaseIdent::own(DBI_DRILL_MAX_RUN_TORQUE_VIEW), ok));
}

TEST_F(DrillContextTest, EmergencyStopOncePerActivationAndAgainAfterRelease)
{
    // Unit 10 alive, input released: nothing (the latch of an earlier test
    // is released first).
    unit10Alive();
    setBool(DBI_INP_V_EMERGENCY_STOP, false);
    machine.context->checkEmergencyStop();
    machine.report.clear();
    moveProcess().take();
    machine.context->checkEmergencyStop();
    EXPECT_EQ(0u, emergencyStops());
    EXPECT_FALSE(getBool(DBI_EMERGENCY_STOP_ACTIVATED));

    // Pressed for several steps: one report, one abort order to the move
    // process, the item set.
    setBool(DBI_INP_V_EMERGENCY_STOP, true);
    for (int i = 0; i < 3; ++i) {
        machine.context->checkEmergencyStop();
    }
    EXPECT_EQ(1u, emergencyStops());
    EXPECT_TRUE(getBool(DBI_EMERGENCY_STOP_ACTIVATED));
    std::vector<ZelMail> aborts = moveProcess().take();
    ASSERT_EQ(1u, aborts.size());
    EXPECT_EQ(AbortOrder::kMessageId, aborts[0].getMsgId());

    // Released: the item clears and a new activation is reported again.
    setBool(DBI_INP_V_EMERGENCY_STOP, false);
    machine.context->checkEmergencyStop();
    EXPECT_FALSE(getBool(DBI_EMERGENCY_STOP_ACTIVATED));
    EXPECT_EQ(1u, emergencyStops());
    setBool(DBI_INP_V_EMERGENCY_STOP, true);
    machine.context->checkEmergencyStop();
    EXPECT_EQ(2u, emergencyStops());
    EXPECT_EQ(1u, moveProcess().take().size());
    setBool(DBI_INP_V_EMERGENCY_STOP, false);
    machine.context->checkEmergencyStop();
}

// The lower and the upper stop, in this order, are crosshead positions: the
// automatic traverse measures the distance to them on the crosshead.
TEST_F(DrillContextTest, StopPositionsAreCrossheadPositions)
{
    rb::autoTraverse::ITraversePositions& stops = machine.context->machine().traversePositions();
    for (int index : {0, 1}) {
        float position = -1.0f;
        bool crosshead = false;
        ASSERT_TRUE(stops.getPositionAt(position, index, crosshead)) << index;
        EXPECT_TRUE(crosshead) << index;
    }
}

} // namespace
