// The lube motor diagnostics: oil temperature states and their reports,
// the lube flow supervision on a manual tick, and the start questions.
#include <gtest/gtest.h>

#include <vector>

#include "Diagnostics/LubeMotor/LubeMotorDiagnostics.h"
#include "DrillTest/RecordingEventReport.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace rb::diagnostics;
using rb::test::RecordingEventReport;
using Reports = std::vector<RecordingEventReport::Report>;

namespace {

// Stands in for the high voltage supervision. Only reportIfActive() counts, and only while active,
// so the count shows how often the diagnostics asked for a report and not merely for the state.
class FakeHighVoltage : public ISDEventReport {
public:
    bool isActive() override { return active; }
    bool reportIfActive() override
    {
        if (active) {
            ++reports;
        }
        return active;
    }
    bool active = false;
    int reports = 0;
};

class LubeMotorDiagnosticsTest : public ::testing::Test {
protected:
    LubeMotorDiagnosticsTest()
    {
        // The tick count is static and outlives a test, so each test sets its own starting point
        // before the diagnostics are built.
        ManualTickCount::set(1000);
        // The starting values are all good: raw 500 is far from a cable break, and 40 degrees lie
        // below the warning limit of 70 and the error limit of 90.
        raw->set(500);
        errorLimit->set(90.0f);
        warningLimit->set(70.0f);
        temperature->set(40.0f);
        // The null pointer is the place of the chained diagnostics, which are optional;
        // ChainedDiagnosticsAskedLast fills it.
        diagnostics = std::make_unique<LubeMotorDiagnostics>(&report, running.get(), flow.get(), temperature.get(),
                                                             raw.get(), errorLimit.get(), warningLimit.get(),
                                                             &highVoltage, nullptr, &ManualTickCount::ticks);
    }

    Reports step(std::uint32_t ms = 100)
    {
        // The time passes before the update, so the update sees the new tick. The recorder is
        // cleared in between, and the result holds the reports of this one update.
        ManualTickCount::pass(ms);
        report.clear();
        diagnostics->update();
        return report.reports();
    }

    static Reports events(std::initializer_list<std::int32_t> ids)
    {
        Reports out;
        for (const std::int32_t id : ids) {
            out.push_back(RecordingEventReport::eventReport(id));
        }
        return out;
    }

    RecordingEventReport report;
    FakeHighVoltage highVoltage;
    rigc::test::BoolPoint running = rigc::test::makeBoolDatapoint(1);
    rigc::test::BoolPoint flow = rigc::test::makeBoolDatapoint(2);
    rigc::test::FloatPoint temperature = rigc::test::makeFloatDatapoint(3);
    rigc::test::LongPoint raw = rigc::test::makeLongDatapoint(4);
    rigc::test::FloatPoint errorLimit = rigc::test::makeFloatDatapoint(5);
    rigc::test::FloatPoint warningLimit = rigc::test::makeFloatDatapoint(6);
    // Declared last and so destroyed first: the diagnostics hold plain pointers to the members
    // above, which must outlive them.
    std::unique_ptr<LubeMotorDiagnostics> diagnostics;
};

} // namespace

TEST_F(LubeMotorDiagnosticsTest, TemperatureStatesReportedWhileRunning)
{
    running->set(true);
    // With flow present the flow supervision has nothing to report, and the rows see temperature
    // reports alone.
    flow->set(true);
    const struct {
        float temperature;
        std::int32_t raw;
        Reports reports;
        bool warning;
        bool error;
    } steps[] = {
        {40, 500, {}, false, false},
        {75, 500, events({EV_GEARBOX_OIL_TEMP_WARNING}), true, false},
        {95, 500, events({EV_GEARBOX_OIL_TEMP_ERROR}), false, true},
        {75, 500, {}, true, false}, // back from the error: not reported again
        {90, 500, {}, true, false}, // equal to the error limit is below it
        {40, 49, events({EV_GEARBOX_OIL_TEMP_CABLE_BREAK_ERROR}), false, true},
        {40, 50, {}, false, false},
    };
    // The rows build on each other, because a report depends on the state before. Going from 40 to
    // 75 reports the warning, but falling from 95 to 75 only changes the state. Raw 49 is a cable
    // break and an error even at a normal 40 degrees; raw 50 is good again.
    for (const auto& s : steps) {
        temperature->set(s.temperature);
        raw->set(s.raw);
        EXPECT_EQ(s.reports, step()) << s.temperature << " " << s.raw;
        EXPECT_EQ(s.warning, diagnostics->hasWarning()) << s.temperature;
        EXPECT_EQ(s.error, diagnostics->hasError()) << s.temperature;
    }
}

TEST_F(LubeMotorDiagnosticsTest, StoppedMotorStoresStatesWithoutReports)
{
    temperature->set(95.0f);
    // The error is stored at this update although nothing is reported, because the motor is off.
    EXPECT_TRUE(step().empty());
    EXPECT_TRUE(diagnostics->hasError());
    running->set(true);
    flow->set(true);
    // Reports hang on a change of state. The error was already stored while the motor stood, so
    // starting the motor does not bring the report afterwards.
    EXPECT_TRUE(step().empty()); // the state did not change
}

TEST_F(LubeMotorDiagnosticsTest, FlowLostForMoreThanFiveSeconds)
{
    running->set(true);
    flow->set(false);
    // This update is the first to see the flow missing, and the steps after it add up to the time
    // without flow.
    step();
    EXPECT_TRUE(step(4900).empty());
    flow->set(true);
    // One update with flow ends the first loss. Without this restart the second loss would be
    // reported long before its own five seconds are over.
    step();
    flow->set(false);
    step();
    EXPECT_TRUE(step(4900).empty());
    // 4900 + 200 = 5100 ms since the loss was first seen, which is above 5000.
    EXPECT_EQ(events({EV_EMOTOR_LUBEFLOW_ERROR}), step(200));
    // The loss is reported once and then kept as an error, however long it lasts.
    EXPECT_TRUE(step(10000).empty());
    EXPECT_TRUE(diagnostics->hasError());
    report.clear();
    // Each question repeats the reason here, unlike the stopped motor, which is named once per
    // stop.
    EXPECT_FALSE(diagnostics->isReadyToRun());
    EXPECT_FALSE(diagnostics->isReadyToRun());
    EXPECT_EQ(events({EV_EMOTOR_LUBEFLOW_ERROR, EV_EMOTOR_LUBEFLOW_ERROR}), report.reports());
    flow->set(true);
    step();
    EXPECT_FALSE(diagnostics->hasError());
}

TEST_F(LubeMotorDiagnosticsTest, ReadyToRunRefusals)
{
    // The second row sits exactly on the error limit of 90. update() still treats that as a
    // warning, while isReadyToRun() refuses it as an error, so the two comparisons differ at the
    // limit.
    const struct {
        bool running;
        float temperature;
        bool ready;
        Reports reports;
    } cases[] = {
        {true, 40, true, {}},
        {true, 90, false, events({EV_GEARBOX_OIL_TEMP_ERROR})},
        {false, 40, false, events({EV_EMOTOR_LUBEMOTOR_ERROR})},
    };
    flow->set(true);
    for (const auto& c : cases) {
        running->set(c.running);
        temperature->set(c.temperature);
        step();
        // The update may have reported a change of its own, as for the warning at 90. Clearing
        // leaves only what isReadyToRun() reports.
        report.clear();
        EXPECT_EQ(c.ready, diagnostics->isReadyToRun()) << c.temperature;
        EXPECT_EQ(c.reports, report.reports()) << c.temperature;
    }
}

TEST_F(LubeMotorDiagnosticsTest, StoppedMotorIsReportedOncePerStop)
{
    // A drive that keeps asking while the lube motor is off (twice a cycle,
    // for a minute and a half) hears the reason once.
    flow->set(true);
    Reports all;
    const auto askCycles = [&](int cycles) {
        for (int i = 0; i < cycles; ++i) {
            step();
            EXPECT_FALSE(diagnostics->isReadyToRun());
            EXPECT_FALSE(diagnostics->isReadyToRun());
            // The copy has to be taken before the next step() clears the recorder. It also holds
            // what update() reported, so an extra report from there would fail the test too.
            const Reports asked = report.reports();
            all.insert(all.end(), asked.begin(), asked.end());
            report.clear();
        }
    };
    // 900 cycles of 100 ms are 90 seconds, with two questions each: 1800 refusals and a single
    // report.
    askCycles(900);
    EXPECT_EQ(events({EV_EMOTOR_LUBEMOTOR_ERROR}), all);

    // Running again, seen by the cycle or by the notification alone, rearms it.
    for (const bool byCycle : {true, false}) {
        running->set(true);
        if (byCycle) {
            step();
        }
        // Without the step above, the point is on and off again before the next update, so only
        // the change of the datapoint itself can have rearmed the report.
        running->set(false);
        all.clear();
        askCycles(50);
        EXPECT_EQ(events({EV_EMOTOR_LUBEMOTOR_ERROR}), all) << byCycle;
    }
}

TEST_F(LubeMotorDiagnosticsTest, CheckTemperature)
{
    // No update() runs in this test, so checkTemperature() has to read the points itself. It also
    // reports with the motor off. A warning is reported but still passes, while an error or a
    // cable break refuses.
    const struct {
        bool highVoltage;
        float temperature;
        std::int32_t raw;
        bool ok;
        Reports reports;
    } cases[] = {
        {false, 40, 500, true, {}},
        {false, 75, 500, true, events({EV_GEARBOX_OIL_TEMP_WARNING})},
        {false, 95, 500, false, events({EV_GEARBOX_OIL_TEMP_ERROR})},
        {false, 40, 49, false, events({EV_GEARBOX_OIL_TEMP_CABLE_BREAK_ERROR})},
        {true, 95, 49, false, {}},
    };
    for (const auto& c : cases) {
        highVoltage.active = c.highVoltage;
        temperature->set(c.temperature);
        raw->set(c.raw);
        report.clear();
        EXPECT_EQ(c.ok, diagnostics->checkTemperature()) << c.temperature;
        EXPECT_EQ(c.reports, report.reports()) << c.temperature;
    }
    // High voltage was active in the last row only. It reports for itself and ends the check
    // there, which is why 95 degrees and raw 49 add no report of their own.
    EXPECT_EQ(1, highVoltage.reports);
}

TEST_F(LubeMotorDiagnosticsTest, ChainedDiagnosticsAskedLast)
{
    // Gives the unfavourable answer to every question. As the motor's own values are all good,
    // each result below can only come from the chain.
    class Chained : public ILubeMotorDiagnostics {
    public:
        bool isReadyToRun() override { return false; }
        bool hasWarning() override { return true; }
        bool hasError() override { return true; }
        void update() override { ++updates; }
        bool checkTemperature() override { return false; }
        int updates = 0;
    } chained;
    LubeMotorDiagnostics withChain(&report, running.get(), flow.get(), temperature.get(), raw.get(),
                                   errorLimit.get(), warningLimit.get(), &highVoltage, &chained,
                                   &ManualTickCount::ticks);
    running->set(true);
    flow->set(true);
    withChain.update();
    EXPECT_EQ(1, chained.updates);
    EXPECT_FALSE(withChain.isReadyToRun());
    EXPECT_TRUE(withChain.hasWarning());
    EXPECT_TRUE(withChain.hasError());
    EXPECT_FALSE(withChain.checkTemperature());
}
