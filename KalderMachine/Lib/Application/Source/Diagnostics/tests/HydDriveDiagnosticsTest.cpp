// The drive motor diagnostics built by its factory over the machine's items
// on a real sync context: the charge pump fault, the rotation pressure
// cables, the drain and flush filters held 60 s, the start-up calls, the alternating
// start check and the leak.
#include <gtest/gtest.h>

#include "DiagnosticsReportFakes.h"
#include "KMDiagnostics/HydDriveDiagnosticsKM.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"

namespace {

using namespace km::diagnostics;
using Factory = HydDriveDiagnosticsFactoryKM;

// Sets the items to a fault-free machine, has the factory build the drive over them on the sync
// context and runs one cycle. A test then changes an item or a fake report, lets time pass on the
// rig and puts its question to the drive. The answers are checked together with the number of
// events and warnings that reached the report, so a fault that is found but reported twice fails
// too.
class HydDriveDiagnosticsTest : public diagnosticstest::MotorDiagnosticsFixture {
protected:
    HydDriveDiagnosticsTest()
    {
        // The values lie inside the limits tested below: charge pressure 20.0 against 8.0, forward
        // rotation pressure 1000 against 379, reverse 500 between 72 and 952. The two filter
        // inputs are true at rest, and the filter test raises its alarm by setting one to false.
        kmtest::presetItems({{DBI_OUT_R_DRIVE_OIL_PRESSURE, 0},
                             {DBI_OUT_R_DRIVE_OIL_FLOW, 0},
                             {DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP, true},
                             {DBI_OUT_R_DRIVE_CONTACTOR_QUOR4, false},
                             {DBI_HYDDRIVE_RUNNING, true},
                             {DBI_INP_V_CHARGE_PRESSURE, 20.0},
                             {DBI_INP_V_DRIVE_MOTOR_FILT_ALARM_FLUSH, true},
                             {DBI_INP_V_DRIVE_MOTOR_FILT_ALARM_DRAIN, true},
                             {DBI_INP_R_ROTATION_PRESSURE_FWD, 1000},
                             {DBI_INP_R_ROTATION_PRESSURE_REW, 500}});
        // The inputs mix datapoints made from the rig with plain pointers to the fixture's fakes.
        // A test can therefore change a fake after the drive was built and the drive sees it at
        // its next question.
        factory = rig.make<Factory>([this] {
            Factory::Inputs in{};
            in.oilPressureCommand = rig.longPoint(DBI_OUT_R_DRIVE_OIL_PRESSURE);
            in.oilFlowCommand = rig.longPoint(DBI_OUT_R_DRIVE_OIL_FLOW);
            in.contactorFeedback = rig.boolPoint(DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP);
            in.contactorOutput = rig.boolPoint(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4);
            in.driveRunning = rig.boolPoint(DBI_HYDDRIVE_RUNNING);
            in.chargePressure = rig.floatPoint(DBI_INP_V_CHARGE_PRESSURE);
            in.flushFilterAlarm = rig.boolPoint(DBI_INP_V_DRIVE_MOTOR_FILT_ALARM_FLUSH);
            in.drainFilterAlarm = rig.boolPoint(DBI_INP_V_DRIVE_MOTOR_FILT_ALARM_DRAIN);
            in.highVoltageReport = &highVoltage;
            in.oilTempReport = &oilTemp;
            in.oilLevelReport = &oilLevel;
            in.oilLevelLowReport = &oilLevelLow;
            in.forwardRotationPressure = rig.longPoint(DBI_INP_R_ROTATION_PRESSURE_FWD);
            in.reverseRotationPressure = rig.longPoint(DBI_INP_R_ROTATION_PRESSURE_REW);
            in.leakageSupervisor = &leakage;
            return new Factory(&report, rig.timers(), rig.events(), in);
        });
        // The cast is not checked at run time, so the factory has to create exactly this type; the
        // expectation below catches a null pointer only.
        rig.onContext([this] { drive = static_cast<HydDriveDiagnosticsKM*>(factory->create()); });
        EXPECT_NE(nullptr, drive);
        rig.cycle();
    }
    // Takes a member function without arguments, so that the call itself runs on the context and
    // only the answer comes back. A question with an argument, such as checkStart, goes through
    // rig.fromContext instead.
    bool ask(bool (HydDriveDiagnosticsKM::*question)()) { return askOnContext(drive, question); }
    // Uses up the start-up calls, in which isOperationOk answers true even with a leak present. A
    // test that expects false from isOperationOk has to call this first.
    void passStartup()
    {
        for (int i = 0; i < HydDriveDiagnosticsKM::kStartupCalls; ++i) {
            EXPECT_TRUE(ask(&HydDriveDiagnosticsKM::isOperationOk));
        }
    }
    std::size_t events(std::int32_t id) const
    {
        return report.count(Report::eventReport(id));
    }
    // Cycles before asking, so that a pressure set just before is taken into the check.
    bool sensorsOk()
    {
        rig.cycle();
        return ask(&HydDriveDiagnosticsKM::checkPressureSensors);
    }

    Factory* factory = nullptr;
    HydDriveDiagnosticsKM* drive = nullptr;
};

} // namespace

TEST_F(HydDriveDiagnosticsTest, TheChargePumpFault)
{
    passStartup();
    rig.setBool(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4, true);
    rig.setFloat(DBI_INP_V_CHARGE_PRESSURE, 8.0);
    // The question is repeated while the time passes, and the answers within the loop are left
    // unchecked; what counts is the one after 10 s.
    for (int i = 0; i < 10; ++i) {
        ask(&HydDriveDiagnosticsKM::isOperationOk);
        rig.advance(1000);
        rig.cycle();
    }
    EXPECT_TRUE(ask(&HydDriveDiagnosticsKM::isOperationOk)) << "8.0 is no low charge pressure";
    rig.setFloat(DBI_INP_V_CHARGE_PRESSURE, 7.9);
    for (int i = 0; i < 3; ++i) {
        ask(&HydDriveDiagnosticsKM::isOperationOk);
        rig.advance(600);
        rig.cycle();
    }
    EXPECT_FALSE(ask(&HydDriveDiagnosticsKM::isOperationOk));
    EXPECT_EQ(1U, events(EV_HYD_DRIVE_CHARGE_PUMP1_ERROR));
    EXPECT_TRUE(ask(&HydDriveDiagnosticsKM::hasError));
    // The ready question and the start check leave the charge pump out; the
    // start check resets the charge pump's timers first, so the fault would
    // not hold there even if it were counted.
    EXPECT_TRUE(ask(&HydDriveDiagnosticsKM::isReady));
    EXPECT_TRUE(rig.fromContext([&] { return drive->checkStart(true); }));
}

// Walks both sides of the bounds: forward 378 fails and 379 passes, reverse 71 and 953 fail while
// 72 and 952 pass. One answer covers both cables, so each bad value is put right before the next
// one is tried.
TEST_F(HydDriveDiagnosticsTest, TheRotationPressureCableBounds)
{
    EXPECT_TRUE(sensorsOk());
    rig.setLong(DBI_INP_R_ROTATION_PRESSURE_FWD, 378);
    EXPECT_FALSE(sensorsOk()) << "below 409 - 30";
    rig.setLong(DBI_INP_R_ROTATION_PRESSURE_FWD, 379);
    EXPECT_TRUE(sensorsOk());
    rig.setLong(DBI_INP_R_ROTATION_PRESSURE_REW, 71);
    EXPECT_FALSE(sensorsOk());
    rig.setLong(DBI_INP_R_ROTATION_PRESSURE_REW, 72);
    EXPECT_TRUE(sensorsOk());
    rig.setLong(DBI_INP_R_ROTATION_PRESSURE_REW, 953);
    EXPECT_FALSE(sensorsOk());
    rig.setLong(DBI_INP_R_ROTATION_PRESSURE_REW, 952);
    EXPECT_TRUE(sensorsOk());
    // Three steps failed: 378, 71 and 953. More reports than that are accepted, since the count
    // per failure is not what is tested.
    EXPECT_GE(events(EV_HYD_ROTATION_PRESSURE_CABLE_ERROR), 3U);
}

// The drain and the flush filter: the alarm input and its warning.
struct FilterCase {
    std::int32_t alarm;
    std::int32_t warning;
};

// Joins the drive fixture with the parameter, so both filters run through the same test body on a
// freshly built drive.
class HydDriveFilterTest : public HydDriveDiagnosticsTest, public ::testing::WithParamInterface<FilterCase> {
};

// The time is measured from the first question, whose answer is not checked: 59000 ms later there
// is no warning yet, and at 59000 + 1000 = 60000 ms there is.
TEST_P(HydDriveFilterTest, TheFilterAlarmHeld60s)
{
    const Report::Report warn = Report::stateReport(GetParam().warning, true);
    rig.setBool(GetParam().alarm, false);
    ask(&HydDriveDiagnosticsKM::hasWarning);
    rig.advance(59000);
    rig.cycle();
    EXPECT_FALSE(ask(&HydDriveDiagnosticsKM::hasWarning));
    rig.advance(1000);
    rig.cycle();
    EXPECT_TRUE(ask(&HydDriveDiagnosticsKM::hasWarning));
    EXPECT_TRUE(drive->evaluate()) << "hasAnyWarning";
    EXPECT_EQ(1U, report.count(warn));
}

// Both fields of a case are plain integers, so swapping alarm and warning would still compile;
// keep the alarm first.
INSTANTIATE_TEST_SUITE_P(DrainAndFlush, HydDriveFilterTest,
                         ::testing::Values(FilterCase{DBI_INP_V_DRIVE_MOTOR_FILT_ALARM_DRAIN,
                                                      Factory::EV_KM_DRIVE_DRAIN_FILTER_B139_3_WARN},
                                           FilterCase{DBI_INP_V_DRIVE_MOTOR_FILT_ALARM_FLUSH,
                                                      Factory::EV_KM_DRIVE_FLUSH_FILTER_B139_2_WARN}));

TEST_F(HydDriveDiagnosticsTest, TheStartCheckAlternates)
{
    bool first = false;
    bool second = false;
    // Both calls sit in one task, so nothing else runs on the context between them.
    rig.onContext([&] {
        first = drive->checkStart(true);
        second = drive->checkStart(true);
    });
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // One evaluation resends two reports, so two calls that both evaluated would have given 4.
    EXPECT_EQ(2, oilTemp.resends.load()) << "evaluated once: warning and error resent once each";
    oilLevel.error = true;
    EXPECT_FALSE(rig.fromContext([&] { return drive->checkStart(true); }));
    EXPECT_FALSE(drive->checkStartConditions(true));
}

TEST_F(HydDriveDiagnosticsTest, ALeakFailsTheOperationAfterTheStartup)
{
    // The leak is there from the first call on, so passStartup also proves that the start-up calls
    // ignore it.
    leakage.ok = false;
    passStartup();
    EXPECT_FALSE(ask(&HydDriveDiagnosticsKM::isOperationOk));
    EXPECT_FALSE(drive->superviseHydDrive());
    // The leak stays set here; the answer turns to true through the running item alone.
    rig.setBool(DBI_HYDDRIVE_RUNNING, false);
    rig.cycle();
    EXPECT_TRUE(ask(&HydDriveDiagnosticsKM::isOperationOk)) << "not running: fine";
}

TEST_F(HydDriveDiagnosticsTest, TheContactorAndCommands)
{
    EXPECT_TRUE(drive->isContactorOk());
    EXPECT_TRUE(drive->isPressureCommandZero());
    EXPECT_TRUE(drive->isFlowCommandZero());
    rig.setBool(DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP, false);
    rig.setBool(DBI_HYDDRIVE_RUNNING, false);
    rig.cycle();
    EXPECT_FALSE(ask(&HydDriveDiagnosticsKM::isContactorOk));
    EXPECT_FALSE(ask(&HydDriveDiagnosticsKM::checkRunningOnceRaised));
    EXPECT_FALSE(ask(&HydDriveDiagnosticsKM::checkRunningOnceRaised));
    EXPECT_EQ(1U, events(EV_EMOTOR_HYD_DRIVE_MOTOR_ERROR)) << "raised once";
    EXPECT_FALSE(ask(&HydDriveDiagnosticsKM::confirmRunning));
    // The count covers the whole test: one event from the two checkRunningOnceRaised calls and one
    // from confirmRunning.
    EXPECT_EQ(2U, events(EV_EMOTOR_HYD_DRIVE_MOTOR_ERROR)) << "raised again";
}
