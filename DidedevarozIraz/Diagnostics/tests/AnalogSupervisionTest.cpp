// The analog sensor supervision: limits, cable-break windows, the two
// filter timers on the manual clock and the state reports.
#include <gtest/gtest.h>

#include <vector>

#include "Diagnostics/Primitives/SAFilterTime.h"
#include "Diagnostics/Primitives/SAStateReport.h"
#include "Diagnostics/Primitives/SensorAnalog.h"
#include "Diagnostics/Primitives/SensorCableBreak.h"
#include "DrillTest/RecordingEventReport.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/ManualTimers.h"
#include "ZelBasicTest/FailedChecks.h"

using namespace rb::diagnostics;
using rb::test::RecordingEventReport;
using Reports = std::vector<RecordingEventReport::Report>;

namespace {

// Raw sensor whose three answers are set directly by the test, even in combinations that one value
// could not produce, such as a warning together with a broken cable.
class FakeAnalog : public ISensorAnalog {
public:
    bool isWarning() override { return warning; }
    bool isError() override { return error; }
    bool isCableBroken() override { return broken; }
    bool warning = false;
    bool error = false;
    bool broken = false;
};

// The datapoints one sensor needs, with long limits. They are declared before the sensor in each
// test and so outlive it.
struct AnalogPoints {
    rigc::test::FloatPoint value = rigc::test::makeFloatDatapoint(1);
    rigc::test::LongPoint raw = rigc::test::makeLongDatapoint(2);
    rigc::test::LongPoint warning = rigc::test::makeLongDatapoint(3);
    rigc::test::LongPoint error = rigc::test::makeLongDatapoint(4);
};

} // namespace

TEST(SensorAnalogTest, LowSensorWithTheOilLevelLimits)
{
    AnalogPoints points;
    SensorAnalogLow sensor(2, points.value.get(), points.raw.get(), points.warning.get(), points.error.get(), 1);
    // Set after construction on purpose: the sensor has to pick the limits up from the change.
    points.warning->set(200);
    points.error->set(150);
    const struct {
        float value;
        // Both limits belong to their range: 200 still warns, and 150 is an error and no longer a
        // warning. 201 lies above both.
        bool warning;
        bool error;
    } cases[] = {{180, true, false}, {150, false, true}, {200, true, false}, {201, false, false}, {100, false, true}};
    for (const auto& c : cases) {
        points.value->set(c.value);
        EXPECT_EQ(c.warning, sensor.isWarning()) << c.value;
        EXPECT_EQ(c.error, sensor.isError()) << c.value;
    }
}

TEST(SensorAnalogTest, HighSensorWithoutErrorLimitOnlyWarns)
{
    AnalogPoints points;
    auto warning = rigc::test::makeFloatDatapoint(5);
    warning->set(80.0f);
    // The null error limit switches the error off, so even 1e9 stays a warning.
    SensorAnalogHigh sensor(2, points.value.get(), points.raw.get(), warning.get(),
                            static_cast<zel::datapoint::FloatDatapoint*>(nullptr), 1);
    for (const float value : {80.0f, 1000.0f, 1e9f}) {
        points.value->set(value);
        EXPECT_TRUE(sensor.isWarning()) << value;
        EXPECT_FALSE(sensor.isError()) << value;
    }
    // Just below the limit, which shows that the warning above came from the limit and not from
    // the missing error limit.
    points.value->set(79.9f);
    EXPECT_FALSE(sensor.isWarning());
}

TEST(SensorAnalogTest, CableBreakWindows)
{
    AnalogPoints points;
    // The raw values lie on both sides of each edge. The window tolerates 30 beyond its limits:
    // type 2 has 50 and 983, so 20 to 1013 is intact, while 19 and 1014 are broken.
    const struct {
        std::int32_t type;
        std::int32_t raw;
        bool broken;
    } cases[] = {{2, 19, true},    {2, 20, false},  {2, 1013, false}, {2, 1014, true}, {0, 165, true},
                 {0, 166, false},  {1, 1013, false}, {3, 71, true},   {3, 72, false},  {3, 952, false},
                 {3, 953, true}};
    for (const auto& c : cases) {
        SensorAnalogHigh sensor(c.type, points.value.get(), points.raw.get(), points.warning.get(),
                                points.error.get(), 1);
        // For types 0 to 3 both classes must agree.
        SensorCableBreak cable(static_cast<std::uint32_t>(c.type), points.raw.get(), 1);
        points.raw->set(c.raw);
        EXPECT_EQ(c.broken, sensor.isCableBroken()) << c.type << " " << c.raw;
        EXPECT_EQ(c.broken, cable.isCableBroken()) << c.type << " " << c.raw;
    }
    // Tested apart because SensorAnalog does not know type 7. Its limits 409 and 3687 give an
    // intact range of 379 to 3717.
    SensorCableBreak type7(7, points.raw.get(), 1);
    points.raw->set(378);
    EXPECT_TRUE(type7.isCableBroken());
    points.raw->set(379);
    EXPECT_FALSE(type7.isCableBroken());
    points.raw->set(3717);
    EXPECT_FALSE(type7.isCableBroken());
    points.raw->set(3718);
    EXPECT_TRUE(type7.isCableBroken());
}

TEST(SensorAnalogTest, UnknownSensorTypeIsAFailedCheck)
{
    AnalogPoints points;
    // 500 lies inside every window, so the results below come from the unknown type and not from
    // the raw value.
    points.raw->set(500);
    // Must exist before the queries, as it collects the assertions they report.
    FailedChecks checks;
    SensorAnalogHigh analog(7, points.value.get(), points.raw.get(), points.warning.get(), points.error.get(), 1);
    EXPECT_TRUE(analog.isCableBroken());
    SensorCableBreak cable(4, points.raw.get(), 1);
    EXPECT_FALSE(cable.isCableBroken());
    // One report from each class; the count relies on both using the same text.
    EXPECT_EQ(2u, checks.count("SensorAnalog::isCableBroken() unknown sensor type"));
}

TEST(SensorAnalogTest, LimitsFollowTheirDatapoints)
{
    AnalogPoints points;
    points.warning->set(50);
    points.error->set(90);
    SensorAnalogHigh sensor(2, points.value.get(), points.raw.get(), points.warning.get(), points.error.get(), 1);
    points.value->set(60);
    EXPECT_TRUE(sensor.isWarning());
    // The value stays at 60; only the limit moves above it.
    points.warning->set(70);
    EXPECT_FALSE(sensor.isWarning());
    // The error limit now lies below the warning limit of 70, and 60 is an error.
    points.error->set(55);
    EXPECT_TRUE(sensor.isError());
}

namespace {

// Provides a filter of 500 ms on manual timers. The timers are a base class and raw is declared
// before the filter, so both are constructed before it and destroyed after it.
class SAFilterFixture : public ::testing::Test, protected rigc::test::ManualTimers {
protected:
    SAFilterFixture() : filter(&raw, &timers, &events, 500, 1) {}

    FakeAnalog raw;
    SAFilterTime filter;
};

} // namespace

TEST_F(SAFilterFixture, WarningHeldWhileTheErrorIsFiltered)
{
    raw.warning = true;
    // This poll starts the filter time; setting the raw flag alone does nothing.
    EXPECT_FALSE(filter.isWarning());
    advance(500);
    EXPECT_TRUE(filter.isWarning());
    // The raw warning becomes a raw error.
    raw.warning = false;
    raw.error = true;
    // The raw warning is gone, but the confirmed one is held.
    EXPECT_TRUE(filter.isWarning());
    // Starts the error's filter time, so the error is due 500 ms after this call.
    EXPECT_FALSE(filter.isError());
    advance(499);
    EXPECT_TRUE(filter.isWarning());
    EXPECT_FALSE(filter.isError());
    advance(1);
    // The expiry confirms the error and ends the held warning in the same step.
    EXPECT_TRUE(filter.isError());
    EXPECT_FALSE(filter.isWarning());
}

TEST_F(SAFilterFixture, NoHysteresisRestartsTheFilterTime)
{
    raw.error = true;
    filter.isError();
    advance(400);
    raw.error = false;
    // The drop has to be polled to stop the timer. Without this call the first 400 ms would still
    // count.
    EXPECT_FALSE(filter.isError());
    raw.error = true;
    EXPECT_FALSE(filter.isError());
    advance(400);
    // 800 ms after the first poll, but only 400 ms into the second run.
    EXPECT_FALSE(filter.isError());
    advance(100);
    EXPECT_TRUE(filter.isError());
}

TEST_F(SAFilterFixture, TheOtherFiltersExpiryIsIgnored)
{
    FakeAnalog otherRaw;
    // Shares the timer and event services with the fixture's filter but expires after 100 ms
    // instead of 500.
    SAFilterTime other(&otherRaw, &timers, &events, 100, 2);
    otherRaw.warning = true;
    raw.warning = true;
    other.isWarning();
    filter.isWarning();
    advance(100);
    EXPECT_TRUE(other.isWarning());
    // The other filter's expiry event has been delivered by now and must not confirm this warning.
    EXPECT_FALSE(filter.isWarning());
    raw.broken = true;
    // True without advancing the clock, since the cable break is not filtered.
    EXPECT_TRUE(filter.isCableBroken());
}

TEST(SAStateReportTest, ChangesRaiseTheNewStateBeforeClearingTheOld)
{
    FakeAnalog raw;
    RecordingEventReport report;
    // Event 10 stands for the warning, 20 for the error and 30 for the cable break.
    SAStateReport state(&raw, &report, 10, 20, 30, 1);
    raw.warning = true;
    EXPECT_TRUE(state.isWarning());
    // The repeated query finds the state already reported and sends nothing.
    EXPECT_TRUE(state.isWarning());
    raw.warning = false;
    raw.error = true;
    EXPECT_FALSE(state.isWarning()); // the error is not this query's kind
    // Raises 20 and only then clears 10, the order expected below.
    EXPECT_TRUE(state.isError());
    raw.error = false;
    EXPECT_FALSE(state.isError());
    EXPECT_EQ((Reports{RecordingEventReport::stateReport(10, true), RecordingEventReport::stateReport(20, true),
                       RecordingEventReport::stateReport(10, false), RecordingEventReport::stateReport(20, false)}),
              report.reports());

    report.clear();
    raw.broken = true;
    raw.warning = true;
    EXPECT_TRUE(state.isCableBroken());
    // Both conditions are present, so the reported state follows the kind asked for last: 10 is
    // raised and 30 cleared although the cable is still broken.
    EXPECT_TRUE(state.isWarning());
    EXPECT_EQ((Reports{RecordingEventReport::stateReport(30, true), RecordingEventReport::stateReport(10, true),
                       RecordingEventReport::stateReport(30, false)}),
              report.reports());
}

TEST(SAStateReportTest, ResendReportsAgainAndQueryDoesNot)
{
    FakeAnalog raw;
    RecordingEventReport report;
    SAStateReport state(&raw, &report, 10, 20, 30, 1);
    raw.warning = true;
    state.isWarning();
    // Drops the first report, so that only what the following calls send is compared.
    report.clear();
    EXPECT_TRUE(state.isWarning());
    EXPECT_TRUE(report.reports().empty());
    EXPECT_TRUE(state.resendWarning());
    EXPECT_EQ(Reports{RecordingEventReport::stateReport(10, true)}, report.reports());
    report.clear();
    // No error is present, so nothing is sent, and the raised warning is not cleared either.
    EXPECT_FALSE(state.resendError());
    EXPECT_TRUE(report.reports().empty());
}

TEST(SCBEvtReportTest, ReportsANewBreakOnlyWhenAsked)
{
    auto raw = rigc::test::makeLongDatapoint(2);
    SensorCableBreak cable(3, raw.get(), 1);
    RecordingEventReport report;
    SCBEvtReport breakReport(&cable, &report, 55, 1);
    // Type 3 has the limits 102 and 922, so 0 is broken and the 500 used later is intact.
    raw->set(0);
    // Stores the break without reporting it.
    breakReport.update(false);
    EXPECT_TRUE(breakReport.isCableBroken());
    breakReport.update(true); // no change of the flag: no report
    EXPECT_TRUE(report.reports().empty());
    raw->set(500);
    // Clears the stored flag, which makes the next break a new one.
    breakReport.update(true);
    EXPECT_FALSE(breakReport.reportIfBroken());
    raw->set(0);
    breakReport.update(true);
    EXPECT_TRUE(breakReport.reportIfBroken());
    // One report comes from the new break in update(true), the other from reportIfBroken().
    EXPECT_EQ((Reports{RecordingEventReport::eventReport(55), RecordingEventReport::eventReport(55)}),
              report.reports());
}
