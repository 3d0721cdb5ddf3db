// The compensation table's curves and developer-log dumps, the sampling's
// steps and means, the sampling machine driven by its events on the manual
// clock, and the builder's two forms.
#include "DrillControl/CompensationTable.h"
#include "DrillControl/CompensationTableDataObj.h"
#include "DrillControl/CompensationTableFsm.h"
#include "DrillControl/RBCompensationTableBuilder.h"

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/OutputCapture.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/ManualTimerService.h"

namespace {

using namespace rb::drillControl;
using namespace rb::drillControl::compensationTableFsm;
using compensationTable::CompensationTable;
using Kind = rigc::test::OutputCapture::Kind;
using Report = rb::test::RecordingEventReport;

// Keeps just the developer-log entries, in order, because the capture also holds other kinds such
// as console output.
std::vector<std::string> developerLog(const rigc::test::OutputCapture& output)
{
    std::vector<std::string> texts;
    for (const auto& entry : output.entries()) {
        if (entry.kind == Kind::DeveloperLog) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

class CompTableTest : public ::testing::Test {
protected:
    // Each call makes a new table on the same crosshead, direction and server items. Tests fill
    // the position and compensation items before calling it, so the table finds its points there
    // when it is built.
    std::unique_ptr<CompensationTable> build()
    {
        return std::make_unique<CompensationTable>(
            &crosshead, &direction, &server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_POS_VALUES),
            &server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_COMPENSATION_VALUES),
            &server.doubleVector(DBI_COMP_TABLE_UPWARDS_POS_VALUES),
            &server.doubleVector(DBI_COMP_TABLE_UPWARDS_COMPENSATION_VALUES),
            &server.boolPoint(DBI_COMP_TABLE_TRIG_SAVE_TO_DEVLOG), &server.boolPoint(DBI_USE_COMPENSATION_TABLE));
    }
    // Moves the crosshead first because getCompensation() takes no position; the table looks it up
    // itself.
    double at(CompensationTable& table, double mm)
    {
        crosshead.position = mm;
        return table.getCompensation();
    }

    rb::test::InMemoryDatapointServer server;
    drilltest::FakeCrosshead crosshead;
    drilltest::FakeDirection direction;
};

} // namespace

TEST_F(CompTableTest, TheDownwardsCurveIsInterpolatedAndHeldFlat)
{
    server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_POS_VALUES).fill({1800, 1500, 1200, 900});
    server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_COMPENSATION_VALUES).fill({10, 20, 30, 40});
    auto table = build();
    EXPECT_EQ(0.0, at(*table, 1350.0)) << "not in use until the item changes";
    server.boolPoint(DBI_USE_COMPENSATION_TABLE).set(true);
    // 1350 is halfway between 1500 and 1200, so the result is halfway between 20 and 30. Outside
    // the points the nearest end value holds: 40 below 900 and 10 above 1800.
    EXPECT_DOUBLE_EQ(25.0, at(*table, 1350.0));
    EXPECT_DOUBLE_EQ(40.0, at(*table, 500.0));
    EXPECT_DOUBLE_EQ(10.0, at(*table, 2000.0));
    direction.upwards = true;
    EXPECT_EQ(0.0, at(*table, 1350.0)) << "no upwards table";
    direction.upwards = false;
    server.boolPoint(DBI_USE_COMPENSATION_TABLE).set(false);
    EXPECT_EQ(0.0, at(*table, 1350.0));
}

// Each direction, its positions in the order they were sampled (downwards
// in falling order).
TEST_F(CompTableTest, ATableNeedsThreePointsAndStoresWhatItIsGiven)
{
    struct Case {
        bool upwards;
        std::int32_t positionItem;
        std::int32_t compensationItem;
        void (CompensationTable::*set)(ZelVector<double>, ZelVector<double>);
        double positions[3];
        double compensations[3];
    };
    // The rows hold the same curve in opposite order, so both directions must give the same
    // compensation at the same position.
    const Case cases[] = {
        {true, DBI_COMP_TABLE_UPWARDS_POS_VALUES, DBI_COMP_TABLE_UPWARDS_COMPENSATION_VALUES,
         &CompensationTable::setUpwardsTable, {100, 200, 300}, {1, 2, 4}},
        {false, DBI_COMP_TABLE_DOWNWARDS_POS_VALUES, DBI_COMP_TABLE_DOWNWARDS_COMPENSATION_VALUES,
         &CompensationTable::setDownwardsTable, {300, 200, 100}, {4, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upwards ? "upwards" : "downwards");
        // The middle position of 0.05 is not accepted as a point. This leaves two of the three,
        // one fewer than a curve needs, although the compensations are all there.
        server.doubleVector(c.positionItem).fill({c.positions[0], 0.05, c.positions[2]});
        server.doubleVector(c.compensationItem).fill({1, 2, 3});
        auto table = build();
        direction.upwards = c.upwards;
        server.boolPoint(DBI_USE_COMPENSATION_TABLE).set(true);
        EXPECT_EQ(0.0, at(*table, 200.0)) << "two usable points make no curve";

        // The vectors have the table's full length of 21. The entries after the third remain 0 and
        // must not count as points, or the curve would bend towards 0.
        ZelVector<double> positions(21, 0.0);
        ZelVector<double> compensations(21, 0.0);
        for (std::int32_t i = 0; i < 3; ++i) {
            positions[i] = c.positions[i];
            compensations[i] = c.compensations[i];
        }
        ((*table).*c.set)(positions, compensations);
        // Halfway between 200 and 300, the result lies halfway between 2 and 4. The two checks
        // after it show that the new values also went to the items.
        EXPECT_DOUBLE_EQ(3.0, at(*table, 250.0));
        EXPECT_EQ(c.positions[2], server.doubleVector(c.positionItem).at(2).get());
        EXPECT_EQ(c.compensations[2], server.doubleVector(c.compensationItem).at(2).get());
        // Switched off so that setting it to true in the next pass is a change again; a new table
        // takes notice of the switch only when it changes.
        server.boolPoint(DBI_USE_COMPENSATION_TABLE).set(false);

        // A table built without items accepts new points without failing, yet its compensation
        // stays 0.
        CompensationTable empty;
        (empty.*c.set)(positions, compensations);
        EXPECT_EQ(0.0, empty.getCompensation());
    }
}

TEST_F(CompTableTest, TheDumpsGoToTheDeveloperLog)
{
    server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_POS_VALUES).fill({1800, 1500, 1200, 900});
    server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_COMPENSATION_VALUES).fill({10, 20, 30, 40.25});
    auto table = build();
    rigc::test::OutputCapture output;
    // Setting the trigger item is what starts the dump, so the capture has to exist before this
    // line.
    server.boolPoint(DBI_COMP_TABLE_TRIG_SAVE_TO_DEVLOG).set(true);
    const std::vector<std::string> log = developerLog(output);
    // Two table listings, the heading of the usage listing, its 89 lines, and one line for the
    // missing upwards table: 93 in all.
    ASSERT_EQ(2u + 1u + 89u + 1u, log.size());
    std::string downwards = "Downwards drilling\nSampleNo; Pos [mm]; Compensation [kN]\n"
                            "1; 1800; 10.0\n2; 1500; 20.0\n3; 1200; 30.0\n4; 900; 40.2\n";
    std::string upwards = "Upwards drilling\nSampleNo; Pos [mm]; Compensation [kN]\n";
    // The listings always show 21 rows. Downwards has four filled ones, so rows 5 to 21 are zeros;
    // upwards has none and is zeros throughout.
    for (int i = 5; i <= 21; ++i) {
        downwards += std::to_string(i) + ";  0; 0.0\n";
    }
    for (int i = 1; i <= 21; ++i) {
        upwards += std::to_string(i) + ";  0; 0.0\n";
    }
    EXPECT_EQ(downwards, log[0]);
    EXPECT_EQ(upwards, log[1]);
    EXPECT_EQ("Downwards drilling (usage)\nPos [mm]; Compensation [kN]", log[2]);
    EXPECT_EQ("2200; 10.0", log[3]);
    EXPECT_EQ("1350; 25.0", log[3 + 34]);
    EXPECT_EQ(" 0; 40.2", log[3 + 88]);
    EXPECT_EQ("No comp table for upwards drilling", log[92]);
    // The item falls back to false by itself, so that setting it again is a change and starts
    // another dump.
    EXPECT_FALSE(server.boolPoint(DBI_COMP_TABLE_TRIG_SAVE_TO_DEVLOG).get());
}

namespace {

// Returns a fixed extra force chosen by the test. A force of -1000 or less is a switch instead:
// calcExtraForce() then returns cap minus rod, which shows that the pressures are passed through.
class ZeroExtraForce : public IThrustCylinderCalculations {
public:
    double calcExtraForce(double cap, double rod) override { return force > -1000.0 ? force : cap - rod; }
    double calcBitForce(double, double, double, double) override { return 0.0; }
    double calcNetForce(double, double, double) override { return 0.0; }
    double calcNetForceAlt(double, double, double) override { return 0.0; }
    double calcCapForce(double) override { return 0.0; }
    double calcRodForce(double) override { return 0.0; }
    double calcCapPressure(double) override { return 0.0; }
    double calcRodPressure(double) override { return 0.0; }
    double force = 0.0;
};

// The table, the data object and the machine on the manual clock.
class SamplingTest : public CompTableTest {
protected:
    // The initialisers follow the member order: table has to exist before data takes its pointer,
    // and build() uses only the base fixture, which is complete by then.
    SamplingTest()
        : timers(clock, &events),
          table(build()),
          data(table.get(), &report, &crosshead, &direction, &force, &sensors, &logger,
               &server.boolPoint(DBI_GUI_THRUST_ON), &server.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
               &server.longPoint(DBI_COMP_TABLE_UPPER_AREA_LIMIT), &server.longPoint(DBI_COMP_TABLE_LOWER_AREA_LIMIT),
               &server.boolPoint(DBI_COMP_TABLE_SEQUENCE_RUNNING))
    {
        server.longPoint(DBI_COMP_TABLE_UPPER_AREA_LIMIT).set(1500);
        server.longPoint(DBI_COMP_TABLE_LOWER_AREA_LIMIT).set(20);
    }
    // The two objects need each other: the data takes the state machine's pointer first, and only
    // then can build() be given the data. Tests set items and captures before this call if the
    // start is to see them.
    void startMachine()
    {
        fsm = std::make_unique<CompensationTableFsm>();
        machine = std::make_unique<CompensationTableData>(fsm.get(), &events, &timers, &data);
        fsm->build(machine.get());
    }
    // Takes over an event made with new; the intrusive pointer releases it. Dispatching only
    // queues it, so deliver() is needed before a test can look at the state.
    void publish(zel::events::Event* event)
    {
        events.dispatch(boost::intrusive_ptr<zel::events::Event>(event));
        events.deliver();
    }
    // One working cycle: execute() may dispatch events, and delivering them at once lets the
    // resulting change of state take place within the same cycle.
    void cycle()
    {
        machine->execute();
        events.deliver();
    }
    // Expired timers send their events through the event service, so these too have to be
    // delivered before the state is checked.
    void advanceClock(std::uint64_t ms)
    {
        timers.advance(ms);
        events.deliver();
    }
    std::string stateName() const { return fsm->getCurrentState()->getName().c_str(); }
    std::vector<std::string> console(const rigc::test::OutputCapture& output) const
    {
        std::vector<std::string> texts;
        for (const auto& entry : output.entries()) {
            if (entry.kind == Kind::Console) {
                texts.push_back(entry.text);
            }
        }
        return texts;
    }
    // The external events dispatched to the event service, by name.
    std::vector<std::string> external() const
    {
        std::vector<std::string> names;
        // Reduces the dispatched events to the two outcomes a sequence can have, in order. Others,
        // such as the start and quit events, are left out.
        for (const auto& event : events.dispatched()) {
            if (dynamic_cast<const EvCreateCompensationTableDone*>(event.get()) != nullptr) {
                names.push_back("done");
            } else if (dynamic_cast<const EvCreateCompensationTableFailed*>(event.get()) != nullptr) {
                names.push_back("failed");
            }
        }
        return names;
    }
    // Runs the crosshead down from 1510 mm in 10 mm cycles to 10 mm.
    void sampleDownwards()
    {
        for (double mm = 1510.0; mm >= 10.0; mm -= 10.0) {
            crosshead.position = mm;
            cycle();
        }
    }

    rigc::test::RecordingEventService events;
    ManualTimeStamps clock;
    ManualTimerService timers;
    std::unique_ptr<CompensationTable> table;
    Report report;
    ZeroExtraForce force;
    drilltest::FakeCylinderSensors sensors;
    toolstest::TraceRecorder logger;
    CompensationTableDataObj data;
    std::unique_ptr<CompensationTableFsm> fsm;
    std::unique_ptr<CompensationTableData> machine;
};

} // namespace

TEST_F(SamplingTest, FifteenMeansFromTheUpperLimitDown)
{
    data.resetSampling();
    // Below the -1000 switch of ZeroExtraForce, so the compensation is made from the fake sensors'
    // pressures instead of a fixed force.
    force.force = -2000.0;  // the cap minus rod pressure: 0
    double mm = 1510.0;
    std::vector<double> meanPositions;
    for (; mm >= 10.0; mm -= 10.0) {
        crosshead.position = mm;
        if (data.isInSampleArea()) {
            data.sampleData();
        }
        if (data.isSampleAreaPassed()) {
            break;
        }
    }
    // From 1500 down there are 14 steps of 100 mm to 100, and a shorter fifteenth from 100 to the
    // limit at 20. Each mean lies in the middle of its step: 1450, 1350 and finally 60.
    ASSERT_EQ(15, data.getStoredCount());
    EXPECT_DOUBLE_EQ(1450.0, data.getMeanPositions()[0]);
    EXPECT_DOUBLE_EQ(1350.0, data.getMeanPositions()[1]);
    EXPECT_DOUBLE_EQ(20.0 + (100.0 - 20.0) / 2, data.getMeanPositions()[14]) << "the last step ends at the limit";
    // The entry after the last stored mean is still 0, which keeps it from counting as a point in
    // the table.
    EXPECT_EQ(0.0, data.getMeanPositions()[15]);
    EXPECT_EQ("Comp table: Storing mean values. 15, 60, 0.000", logger.lines.back());
    EXPECT_EQ("1,1:Comp table: Sampling - Pos 20, Comp 0.000     ", logger.positioned.back());

    // Upwards the mirror image, with the traces' extra blank.
    direction.upwards = true;
    server.longPoint(DBI_COMP_TABLE_LOWER_AREA_LIMIT).set(20);
    data.resetSampling();
    EXPECT_EQ(0, data.getStoredCount());
    // Upwards the first step runs from 20 to 120, so 119 does not complete it and 120 does. The
    // position stored is the middle of the step, (20 + 120) / 2 = 70, not the average of the
    // sampled 119 and 120.
    crosshead.position = 119.0;
    data.sampleData();
    EXPECT_EQ(0, data.getStoredCount());
    crosshead.position = 120.0;
    data.sampleData();
    EXPECT_EQ(1, data.getStoredCount());
    EXPECT_DOUBLE_EQ(70.0, data.getMeanPositions()[0]);
    EXPECT_EQ("1,1:Comp table: Sampling  - Pos 120, Comp 0.000     ", logger.positioned.back());
}

TEST_F(SamplingTest, LimitsAndAreaChecks)
{
    server.longPoint(DBI_COMP_TABLE_UPPER_AREA_LIMIT).set(1500);
    struct Case {
        bool upwards;
        double mm;
        bool start;
        bool in;
        bool passed;
    };
    // The limits belong to the area. At the far limit a position is both inside and passed, so the
    // last sample is still taken; 1 mm further on it is only passed.
    const Case cases[] = {{false, 1500.0, true, true, false}, {false, 1499.0, false, true, false},
                          {false, 20.0, false, true, true},   {true, 20.0, true, true, false},
                          {true, 1500.0, false, true, true},  {true, 1501.0, false, false, true}};
    for (const Case& c : cases) {
        direction.upwards = c.upwards;
        crosshead.position = c.mm;
        EXPECT_EQ(c.start, data.isAtStartPosition()) << c.upwards << c.mm;
        EXPECT_EQ(c.in, data.isInSampleArea()) << c.upwards << c.mm;
        EXPECT_EQ(c.passed, data.isSampleAreaPassed()) << c.upwards << c.mm;
    }
    FailedChecks checks;
    direction.upwards = false;
    data.resetSampling();
    // Each call moves 100 mm on and completes one step, so 23 calls offer 23 means. The store ends
    // at 21, and the last two are refused with a failed check instead of being written past the
    // end.
    for (int i = 0; i < 23; ++i) {
        crosshead.position = 1400.0 - i * 100.0;
        data.sampleData();
    }
    EXPECT_EQ(21, data.getStoredCount());
    EXPECT_EQ(2u, checks.count()) << "a 22nd mean is refused each time";
    // Only the event report is null here, so it must be the cause of the exception.
    EXPECT_THROW(CompensationTableDataObj(table.get(), nullptr, &crosshead, &direction, &force, &sensors, &logger,
                                          &server.boolPoint(1), &server.boolPoint(2), &server.longPoint(3),
                                          &server.longPoint(4), &server.boolPoint(5)),
                 zel::assert::AssertNotNullFailure);
}

TEST_F(SamplingTest, ASequenceFillsTheTable)
{
    // The capture has to be in place before the machine starts, since the first line expected
    // below is printed on entering SIdle.
    rigc::test::OutputCapture output;
    startMachine();
    cycle();
    EXPECT_EQ("SIdle", stateName());
    force.force = -2000.0;
    crosshead.position = 1510.0;
    // With the thrust already on, the start runs through SWaitForThrustMove without stopping
    // there. The state still shows up in the printed list, but no time-out may be left pending.
    server.boolPoint(DBI_GUI_THRUST_ON).set(true);
    publish(new EvStartCompTableSampling());
    EXPECT_EQ("SWaitUntilInSampleArea", stateName()) << "the thrust was on: no wait";
    EXPECT_TRUE(server.boolPoint(DBI_COMP_TABLE_SEQUENCE_RUNNING).get());
    EXPECT_FALSE(timers.isPending(EvTimeoutTimerExpired::prototype().get()));
    // The run continues to 10 mm, past the lower limit of 20, so the sequence ends on the way and
    // the remaining cycle must leave the machine in SIdle.
    sampleDownwards();
    EXPECT_EQ("SIdle", stateName());
    // The running state is reported as ended before the result: 539 follows a success, and the
    // failing tests expect 540 in the same place.
    const std::vector<Report::Report> reports = {Report::stateReport(541, true), Report::stateReport(541, false),
                                                 Report::eventReport(539)};
    EXPECT_EQ(reports, report.reports());
    EXPECT_FALSE(server.boolPoint(DBI_COMP_TABLE_SEQUENCE_RUNNING).get());
    EXPECT_EQ(std::vector<std::string>{"done"}, external());
    EXPECT_DOUBLE_EQ(1450.0, server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_POS_VALUES).at(0).get());
    const std::vector<std::string> printed = {"CompensationTable SIdle",
                                              "CompensationTable SCheckStartConditions",
                                              "CompensationTable SWaitForThrustMove",
                                              "CompensationTable SWaitUntilInSampleArea",
                                              "CompensationTable SSampleData",
                                              "CompensationTable SCreateTable",
                                              "CompensationTable SIdle"};
    EXPECT_EQ(printed, console(output));
}

TEST_F(SamplingTest, FailuresLeaveTheTableAsItWas)
{
    rigc::test::OutputCapture output;
    startMachine();
    // The 7 is a marker in the table's first position; finding it at the end proves that two
    // failed sequences wrote nothing there.
    server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_POS_VALUES).fill({7});

    // Not at the start position.
    crosshead.position = 1000.0;
    publish(new EvStartCompTableSampling());
    EXPECT_EQ("SIdle", stateName());
    std::vector<Report::Report> reports = {Report::stateReport(541, true), Report::eventReport(251),
                                           Report::stateReport(541, false), Report::eventReport(540)};
    EXPECT_EQ(reports, report.reports());
    EXPECT_EQ(std::vector<std::string>{"failed"}, external());
    EXPECT_TRUE(timers.scheduled().empty());
    report.clear();
    events.clear();

    // The thrust goes off while sampling.
    crosshead.position = 1510.0;
    publish(new EvStartCompTableSampling());
    EXPECT_EQ("SWaitForThrustMove", stateName());
    server.boolPoint(DBI_GUI_THRUST_ON).set(true);
    crosshead.position = 1400.0;
    // Two cycles are needed: the first sees that the thrust is on and leaves SWaitForThrustMove,
    // the second sees that 1400 is in the sample area.
    cycle();
    cycle();
    EXPECT_EQ("SSampleData", stateName());
    // Some sampling has been done by now, but losing the thrust makes the sequence fail, and the
    // part already sampled must not reach the table.
    server.boolPoint(DBI_GUI_THRUST_ON).set(false);
    cycle();
    EXPECT_EQ("SIdle", stateName());
    EXPECT_EQ(std::vector<std::string>{"failed"}, external());
    EXPECT_EQ(7.0, server.doubleVector(DBI_COMP_TABLE_DOWNWARDS_POS_VALUES).at(0).get());

    // A quit in SIdle only prints.
    report.clear();
    events.clear();
    publish(new EvQuitCompTableSampling());
    EXPECT_EQ("SIdle", stateName());
    EXPECT_TRUE(report.reports().empty());
    EXPECT_TRUE(external().empty());
    EXPECT_EQ("CompTable: received stop trig", console(output).back());
}

TEST_F(SamplingTest, TheThrustMustComeOnWithinTwentySeconds)
{
    rigc::test::OutputCapture output;
    startMachine();
    crosshead.position = 1510.0;
    publish(new EvStartCompTableSampling());
    ASSERT_EQ(1u, timers.scheduled().size());
    EXPECT_EQ(20000, timers.scheduled()[0].milliseconds);
    // One second before the limit the machine must still be waiting, and switching the thrust on
    // in time has to end the wait.
    advanceClock(19000);
    cycle();
    EXPECT_EQ("SWaitForThrustMove", stateName());
    server.boolPoint(DBI_GUI_THRUST_ON).set(true);
    cycle();
    EXPECT_EQ("SWaitUntilInSampleArea", stateName());
    // This makes 24 s since the start, past the 20 s limit, so a timer still running would have
    // ended the sequence.
    advanceClock(5000);
    EXPECT_EQ("SWaitUntilInSampleArea", stateName()) << "the time-out was cancelled";

    publish(new EvQuitCompTableSampling());
    EXPECT_EQ("SIdle", stateName());
    // The thrust must be off again, or the second start would go straight through the waiting
    // state and no time-out could occur.
    server.boolPoint(DBI_GUI_THRUST_ON).set(false);
    publish(new EvStartCompTableSampling());
    // Drops the report of the start, so that the comparison at the end covers only what the
    // time-out causes.
    report.clear();
    advanceClock(20000);
    EXPECT_EQ("SIdle", stateName());
    const std::vector<std::string> tail = {"CompTable: Timeout timer expired", "CompensationTable SFailed",
                                           "CompensationTable SIdle"};
    // Only the last three lines are compared, because the first sequence has already filled the
    // console with its own.
    const std::vector<std::string> lines = console(output);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(tail, std::vector<std::string>(lines.end() - 3, lines.end()));
    const std::vector<Report::Report> reports = {Report::stateReport(541, false), Report::eventReport(540)};
    EXPECT_EQ(reports, report.reports());
}

TEST_F(SamplingTest, AQuitDoesNotLeaveItsTimeOutForTheNextStart)
{
    startMachine();
    crosshead.position = 1510.0;
    publish(new EvStartCompTableSampling());
    advanceClock(15000);
    publish(new EvQuitCompTableSampling());
    EXPECT_FALSE(timers.isPending(EvTimeoutTimerExpired::prototype().get()));
    publish(new EvStartCompTableSampling());
    // This is 25 s after the first start but 10 s after the second. A timer left over from the
    // first would have expired after 5 of these seconds.
    advanceClock(10000);
    EXPECT_EQ("SWaitForThrustMove", stateName()) << "only the new start's 20 s count";
    advanceClock(10000);
    EXPECT_EQ("SIdle", stateName());
}

TEST_F(SamplingTest, TooFewMeansFailTheSequence)
{
    // An area from 200 to 20 has room for just two steps, 200 to 100 and 100 to 20, while a table
    // needs three points.
    server.longPoint(DBI_COMP_TABLE_UPPER_AREA_LIMIT).set(200);
    server.longPoint(DBI_COMP_TABLE_LOWER_AREA_LIMIT).set(20);
    // The thrust is on before the start, so the sequence goes on to the sampling without a wait
    // and the few means are the only reason to fail.
    server.boolPoint(DBI_GUI_THRUST_ON).set(true);
    startMachine();
    crosshead.position = 200.0;
    publish(new EvStartCompTableSampling());
    for (double mm : {150.0, 100.0, 20.0}) {
        crosshead.position = mm;
        cycle();
    }
    EXPECT_EQ("SIdle", stateName());
    EXPECT_EQ(std::vector<std::string>{"failed"}, external()) << "two means make no table";
    EXPECT_EQ(540, report.reports().back().eventId);
}

TEST(CompTableBuilderTest, TheDisabledFormAnswersZero)
{
    // A builder without arguments still supplies a table, so users need no null check and simply
    // get a compensation of 0; execute() has to be harmless in this form.
    RBCompensationTableBuilder builder;
    builder.execute();
    ASSERT_NE(nullptr, builder.getCompensationTable());
    EXPECT_EQ(0.0, builder.getCompensationTable()->getCompensation());
}

TEST_F(CompTableTest, TheEnabledBuilderStartsInIdle)
{
    rigc::test::OutputCapture output;
    rigc::test::RecordingEventService events;
    ManualTimeStamps clock;
    ManualTimerService timers(clock, &events);
    Report report;
    ZeroExtraForce force;
    drilltest::FakeCylinderSensors sensors;
    // Built after everything it is given, so it is destroyed first and never outlives the services
    // it refers to.
    RBCompensationTableBuilder builder(&report, &server, &events, &timers, &crosshead, &force, &sensors, &direction);
    builder.execute();
    // The second call must not enter SIdle again; the count of exactly one printed line shows that
    // the machine is started only once.
    builder.execute();
    std::size_t idle = 0;
    for (const auto& entry : output.entries()) {
        idle += entry.text == "CompensationTable SIdle" ? 1 : 0;
    }
    EXPECT_EQ(1u, idle);
    EXPECT_TRUE(server.wasRequested(DBI_COMP_TABLE_SEQUENCE_RUNNING));
    EXPECT_TRUE(server.wasRequested(DBI_COMP_TABLE_DEBUG_PRINT_DESTINATION));
}
