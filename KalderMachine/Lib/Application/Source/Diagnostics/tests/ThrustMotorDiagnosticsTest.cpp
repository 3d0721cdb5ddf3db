// The thrust motor diagnostics built by its factory over the machine's
// items on a real sync context: the start-up calls, the return filter held
// 60 s, the contactor report, the leak and the start conditions.
#include <gtest/gtest.h>

#include "DiagnosticsReportFakes.h"
#include "KMDiagnostics/ThrustMotorDiagnosticsKM.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"

namespace {

using namespace km::diagnostics;

// Tests the thrust motor diagnostics through their interface, with fakes for the oil, leakage and
// high voltage inputs and machine items for the filter, the contactor and the running state. The
// fixture starts from a healthy, running motor, and each test then disturbs one input at a time or
// a few together. Questions are put on the sync context, and an item change is followed by a cycle
// before the next question. Error and warning answers are suppressed during the start-up calls, so
// tests that expect either one use those calls up first.
class ThrustMotorDiagnosticsTest : public diagnosticstest::MotorDiagnosticsFixture {
protected:
    ThrustMotorDiagnosticsTest()
    {
        // The filter and contactor items are true when healthy and signal a fault by falling to
        // false, so all three must be true before the diagnostics are created.
        kmtest::presetItems({{DBI_INP_V_THRUST_MOTOR_FILT_ALARM_1, true},
                             {DBI_INP_V_THRUST_PUMP_CONTACTOR, true},
                             {DBI_THRUST_MOTOR_RUNNING, true}});
        factory = rig.make<ThrustMotorDiagnosticsFactoryKM>([this] {
            return new ThrustMotorDiagnosticsFactoryKM(
                &report, rig.timers(), rig.events(), rig.boolPoint(DBI_INP_V_THRUST_MOTOR_FILT_ALARM_1),
                rig.boolPoint(DBI_INP_V_THRUST_PUMP_CONTACTOR), rig.boolPoint(DBI_THRUST_MOTOR_RUNNING),
                &highVoltage, &oilTemp, &oilLevel, &oilLevelLow, &leakage);
        });
        rig.onContext([this] { diagnostics = factory->create(); });
        rig.cycle();
    }
    // Takes any question without arguments that returns bool; checkStart needs its forced flag and
    // therefore goes through rig.fromContext directly.
    bool ask(bool (rb::diagnostics::IThrustMotorDiagnostics::*question)())
    {
        return askOnContext(diagnostics, question);
    }
    // Uses up the start-up counter with hasError and ignores the answers. Without it a later false
    // could come from the counter instead of from the state under test.
    void passStartup()
    {
        for (int i = 0; i < ThrustMotorDiagnosticsKM::kStartupCalls; ++i) {
            ask(&rb::diagnostics::IThrustMotorDiagnostics::hasError);
        }
    }
    std::size_t reports(const Report::Report& wanted) const
    {
        return report.count(wanted);
    }

    ThrustMotorDiagnosticsFactoryKM* factory = nullptr;
    // Created and questioned on the context only, through ask or rig.fromContext.
    rb::diagnostics::IThrustMotorDiagnostics* diagnostics = nullptr;
};

using Thrust = rb::diagnostics::IThrustMotorDiagnostics;

} // namespace

TEST_F(ThrustMotorDiagnosticsTest, TheFirst20CallsPassUnchecked)
{
    oilLevel.error = true;
    oilLevel.warning = true;
    // Ten rounds of two questions make 20 calls, so the hasError after the loop is call 21 and the
    // first to see the faults set above.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(ask(&Thrust::hasError));
        EXPECT_FALSE(ask(&Thrust::hasWarning)) << "the counter is shared";
    }
    EXPECT_TRUE(ask(&Thrust::hasError));
    EXPECT_TRUE(ask(&Thrust::hasWarning));
    EXPECT_TRUE(ask(&Thrust::evaluate)) << "hasAnyWarning answers as hasWarning";
}

TEST_F(ThrustMotorDiagnosticsTest, TheReturnFilterAlarmHeld60sWhileRunning)
{
    passStartup();
    const Report::Report warn =
        Report::stateReport(ThrustMotorDiagnosticsFactoryKM::EV_KM_THRUST_RETURN_FILTER_B139_1_WARN, true);
    rig.setBool(DBI_INP_V_THRUST_MOTOR_FILT_ALARM_1, false);
    rig.cycle();
    EXPECT_FALSE(ask(&Thrust::hasWarning));
    // 59000 ms is still short of the hold time; the further 1000 ms completes the 60000 ms at
    // which the warning appears.
    rig.advance(59000);
    rig.cycle();
    EXPECT_FALSE(ask(&Thrust::hasWarning));
    EXPECT_EQ(0U, reports(warn));
    rig.advance(1000);
    rig.cycle();
    EXPECT_TRUE(ask(&Thrust::hasWarning));
    EXPECT_EQ(1U, reports(warn));
    rig.setBool(DBI_INP_V_THRUST_MOTOR_FILT_ALARM_1, true);
    rig.cycle();
    // Asked for its effect only: the diagnostics get a chance to report the clearing before the
    // count is checked.
    ask(&Thrust::hasWarning);
    EXPECT_EQ(0U, reports(Report::stateReport(
                      ThrustMotorDiagnosticsFactoryKM::EV_KM_THRUST_RETURN_FILTER_B139_1_WARN, false)))
        << "the keep flag: the clearing is not reported";
}

TEST_F(ThrustMotorDiagnosticsTest, TheContactorErrorOncePerActivation)
{
    passStartup();
    EXPECT_FALSE(ask(&Thrust::hasError));
    rig.setBool(DBI_INP_V_THRUST_PUMP_CONTACTOR, false);
    rig.cycle();
    EXPECT_TRUE(ask(&Thrust::hasError));
    // The error persists on the second question, yet the report count below stays at 1.
    EXPECT_TRUE(ask(&Thrust::hasError));
    EXPECT_EQ(1U, reports(Report::eventReport(EV_EMOTOR_THRUSTMOTOR_ERROR)));
}

TEST_F(ThrustMotorDiagnosticsTest, ALeakIsAnErrorAfterTheStartup)
{
    leakage.ok = false;
    EXPECT_FALSE(ask(&Thrust::hasError));
    passStartup();
    EXPECT_TRUE(ask(&Thrust::hasError));
    EXPECT_TRUE(ask(&Thrust::isReady)) << "a leak does not keep the motor from being ready";
}

TEST_F(ThrustMotorDiagnosticsTest, NotRunningNoErrorAndNotReady)
{
    passStartup();
    // With the start-up passed and an oil level error present, the missing run signal is what
    // keeps hasError false.
    oilLevel.error = true;
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, false);
    rig.cycle();
    EXPECT_FALSE(ask(&Thrust::hasError));
    EXPECT_FALSE(ask(&Thrust::isReady));
    EXPECT_FALSE(ask(&Thrust::isMotorRunning));
}

TEST_F(ThrustMotorDiagnosticsTest, TheReadiness)
{
    // No start-up calls are needed here, because readiness is checked from the first question.
    EXPECT_TRUE(ask(&Thrust::isReady));
    EXPECT_TRUE(ask(&Thrust::isMotorRunning));
    oilLevelLow.active = true;
    EXPECT_FALSE(ask(&Thrust::isReady));
    // Cleared so that the next refusal can come from the oil temperature alone.
    oilLevelLow.active = false;
    oilTemp.error = true;
    EXPECT_FALSE(ask(&Thrust::isReady));
}

TEST_F(ThrustMotorDiagnosticsTest, TheStartConditions)
{
    EXPECT_TRUE(rig.fromContext([&] { return diagnostics->checkStart(false); }));
    EXPECT_EQ(0, oilTemp.resends.load());
    highVoltage.active = true;
    EXPECT_FALSE(rig.fromContext([&] { return diagnostics->checkStart(false); }));
    // An unforced start is refused without repeating the report.
    EXPECT_EQ(0, highVoltage.again.load());
    // High voltage is cleared so that the low oil level is what refuses the forced start.
    highVoltage.active = false;
    oilLevelLow.active = true;
    EXPECT_FALSE(rig.fromContext([&] { return diagnostics->checkStart(true); }));
    EXPECT_EQ(1, oilLevelLow.again.load()) << "forced: reported again";
    EXPECT_EQ(1, oilLevel.resends.load()) << "the warning resent before the checks";
    EXPECT_EQ(1, oilTemp.resends.load());
}
