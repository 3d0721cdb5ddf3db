// The diagnostics facade: each check's conditions in order, one report per
// refusal and no query after it, the lube veto, bailing, the gear rule and
// the start-up delay of update.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Diagnostics/RBDiagnostics.h"
#include "DrillTest/FakeConfiguration.h"
#include "DrillTest/RecordingEventReport.h"
#include "QuorSystem/AutoEvents.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace rb::diagnostics;
using rb::test::RecordingEventReport;

namespace {

// The event number expected when the levers are not centred; DirectionAndLeversRefusals compares
// it with the report.
constexpr std::int32_t kLeversNotNeutral = -99998;

// Every machine object the facade holds, answering from one table by query
// name (true when unset) and logging the queries in order.
class FakeMachine : public IExternalConditions,
                    public IDriveMotorDiagnostics,
                    public IThrustMotorDiagnostics,
                    public IPipeLoaderDiagnostics,
                    public IBailingAutomationHandler,
                    public ruDedu::ILeverStatus,
                    public rb::diagnostics::IRotationDirection,
                    public rb::diagnostics::IWrench,
                    public rb::diagnostics::IWrenchOverrides,
                    public rb::diagnostics::IGearControl {
public:
    std::map<std::string, bool> answers;
    std::vector<std::string> asked;
    // The gear is a number and does not fit the table of yes/no answers, so tests set it here.
    std::int32_t gear = 1;

    bool ask(const std::string& query)
    {
        // The query is logged before its answer is looked up, so a refused query is in the list
        // too. The order tests depend on the failing one being the last entry.
        asked.push_back(query);
        // find() leaves the table unchanged. The index operator would insert a missing name as
        // false and so turn the default of true around.
        const auto found = answers.find(query);
        return found == answers.end() || found->second;
    }

    std::int32_t checkCollisionAndThrust() override { return ask("collision") ? 5 : 0; }
    bool isThrustReady() override { return ask("thrustReadyExt"); }
    bool checkThrustStart() override { return ask("checkThrustStart"); }
    bool isSecondaryConditionMet() override { return ask("secondary"); }
    bool isTertiaryConditionMet() override { return ask("tertiary"); }
    // The argument is not logged, so the tests see that the query was made but not with which
    // value.
    bool isDriveStartAllowed(bool) override { return ask("driveStartAllowed"); }
    bool isDrillingAllowed() override { return ask("drillingAllowed"); }

    // A query that several of the base interfaces declare has just this one override. The log then
    // shows the name but not the role that was asked; update() for example leaves "evaluate"
    // twice.
    bool evaluate() override { return ask("evaluate"); }
    bool checkRunning() override { return ask("checkRunning"); }
    bool checkRunningOnce() override { return ask("checkRunningOnce"); }
    bool checkRunningAndSensors() override { return ask("checkRunningAndSensors"); }
    bool checkRunningAndSensorsOnce() override { return ask("checkRunningAndSensorsOnce"); }
    bool checkRunningWithCondition() override { return ask("checkRunningWithCondition"); }
    bool checkRunningAlternate() override { return ask("checkRunningAlternate"); }
    bool hasNoError() override { return ask("hasNoError"); }
    bool hasError() override { return ask("hasError"); }
    bool isMotorErrorClear() override { return ask("isMotorErrorClear"); }
    bool isReady() override { return ask("isReady"); }
    bool isAvailable() override { return ask("isAvailable"); }
    bool isFirstInputClear() override { return ask("firstInputClear"); }
    bool isSecondInputClear() override { return ask("secondInputClear"); }
    bool checkStart(bool) override { return ask("checkStart"); }
    bool hasWarning() override { return ask("hasWarning"); }
    bool getContactor() override { return ask("contactor"); }
    bool superviseHydDrive() override { return ask("superviseHydDrive"); }
    bool isMotorRunning() override { return ask("thrustRunning"); }

    bool update() override { return ask("pipeLoaderUpdate"); }

    // These exist only to satisfy the interface. They leave no trace in the log, so a call to them
    // would go unnoticed.
    void reserved1() override {}
    void reserved2() override {}
    bool isBailingOk() override { return ask("bailingOk"); }
    void reserved4() override {}
    double reservedQuery() override { return 0.0; }

    bool isCentered() override { return ask("levers"); }
    bool isDirectionConsistent() override { return ask("direction"); }
    bool isWorktableWrenchEngaged() override { return ask("wtEngaged"); }
    bool isWorktableWrenchRetracted() override { return ask("wtRetracted"); }
    bool isDriveheadWrenchEngaged() override { return ask("dhEngaged"); }
    bool isDriveheadWrenchRetracted() override { return ask("dhRetracted"); }
    bool isOverrideActive() override { return ask("override"); }
    bool isJointOverrideActive() override { return ask("jointOverride"); }
    // Logged like the other queries, so that it takes its place in the order.
    std::int32_t getEngagedGear() override
    {
        asked.push_back("engagedGear");
        return gear;
    }
    bool isGearEngaged() override { return ask("gearEngaged"); }
    bool isNeutralSelected() override { return ask("neutral"); }
};

// The lube diagnostics, answering through the machine's table.
class FakeLube : public ILubeMotorDiagnostics {
public:
    explicit FakeLube(FakeMachine& machine) : m_machine(machine) {}
    bool isReadyToRun() override { return m_machine.ask("lubeReady"); }
    bool hasWarning() override { return m_machine.ask("lubeWarning"); }
    bool hasError() override { return m_machine.ask("lubeError"); }
    // The interface wants void here, while the pipe loader's update() in FakeMachine returns bool.
    // One class cannot override both, so the lube part needs a class of its own and shares the log
    // by reference.
    void update() override { m_machine.ask("lubeUpdate"); }
    bool checkTemperature() override { return m_machine.ask("lubeTemperature"); }

private:
    FakeMachine& m_machine;
};

class FacadeFixture : public ::testing::Test {
protected:
    FacadeFixture()
    {
        // Set before build(), so the facade starts its life at tick 0 and the start-up test can
        // count from there.
        ManualTickCount::set(0);
        // With arrangement 3 the checks ask for both wrenches; the make/break test switches to 2
        // for the drivehead wrench alone.
        conf.set("getWrenchArrangement", 3);
        conf.set("hasLubeMotor", 1);
        // Unset queries answer true. Left that way, the overrides would be on and each wrench
        // would be engaged and retracted at the same time, so these four have to start as false.
        machine.answers["override"] = false;
        machine.answers["jointOverride"] = false;
        machine.answers["wtEngaged"] = false;
        machine.answers["dhEngaged"] = false;
        build(true);
    }

    void build(bool withThrust)
    {
        // The old facade goes first. Assigning alone would build the new one while the old one
        // still holds the same event service and datapoints.
        facade.reset();
        RBDiagnostics::Inputs in;
        in.conf = &conf;
        in.externalConditions = &machine;
        in.eventReport = &report;
        in.eventService = &events;
        // The thrust diagnostics are optional, and a null pointer here stands for a machine
        // without them.
        in.thrust = withThrust ? &machine : nullptr;
        in.lube = &lube();
        in.drive = &machine;
        in.bailing = &machine;
        in.leverStatus = &machine;
        in.rotationDirection = &machine;
        in.wrench = &machine;
        in.wrenchOverrides = &machine;
        in.gear = &machine;
        in.drillMode = drillMode.get();
        in.bailingBypass = bypass.get();
        in.ticks = &ManualTickCount::ticks;
        // FakeMachine can also play the pipe loader, but none of the inputs above passes it in
        // that role; the update test counts on this.
        facade = std::make_unique<RBDiagnostics>(in);
    }
    ILubeMotorDiagnostics& lube() { return fakeLube; }

    // Runs a check; answers its result, the reports and the queries asked.
    bool run(bool (RBDiagnostics::*check)())
    {
        // Both logs start empty for each check. The published events are not cleared, so their
        // number grows over a whole test.
        report.clear();
        machine.asked.clear();
        // unique_ptr has no ->* operator, so the facade is dereferenced first.
        return ((*facade).*check)();
    }

    rb::test::FakeConfiguration conf;
    // Declared before the lube fake, which keeps a reference to it.
    FakeMachine machine;
    FakeLube fakeLube{machine};
    RecordingEventReport report;
    rigc::test::RecordingEventService events;
    rigc::test::LongPoint drillMode = rigc::test::makeLongDatapoint(1);
    rigc::test::LongPoint bypass = rigc::test::makeLongDatapoint(2);
    // Last of the members, so the facade is destroyed before everything it points to.
    std::unique_ptr<RBDiagnostics> facade;
};

using Queries = std::vector<std::string>;
using Reports = std::vector<RecordingEventReport::Report>;

} // namespace

TEST_F(FacadeFixture, DrillStartConditionsInOrderWithOneReport)
{
    // The order is part of what is tested. "override" appears twice because it is asked anew
    // before each wrench.
    const Queries all{"lubeReady",   "override",  "wtRetracted",     "override",
                      "dhRetracted", "gearEngaged", "bailingOk", "drillingAllowed", "checkRunningAndSensors"};
    EXPECT_TRUE(run(&RBDiagnostics::checkDrillStart));
    EXPECT_EQ(all, machine.asked);
    EXPECT_TRUE(report.reports().empty());

    const struct {
        const char* failing;
        std::int32_t event; // 0: no report of the facade
        // Counted from the start of the list above. For "gearEngaged" it is 6, so bailing, the
        // external condition and the drive must not be asked any more.
        std::size_t asked;  // queries made up to the failing one
    } cases[] = {
        {"lubeReady", 0, 1},
        {"wtRetracted", EV_WORKTABLE_WRENCH_NOT_RETRACTED, 3},
        {"dhRetracted", EV_DRIVEHEAD_WRENCH_NOT_RETRACTED, 5},
        {"gearEngaged", EV_NO_GEAR_ERROR, 6},
        {"bailingOk", EV_BAILING_PRESSURE_LOW, 7},
        {"drillingAllowed", 0, 8},
        {"checkRunningAndSensors", 0, 9},
    };
    for (const auto& c : cases) {
        // Exactly one answer fails per round. It is set back at the end, otherwise the next round
        // would already stop at the earlier query.
        machine.answers[c.failing] = false;
        EXPECT_FALSE(run(&RBDiagnostics::checkDrillStart)) << c.failing;
        EXPECT_EQ(Queries(all.begin(), all.begin() + static_cast<long>(c.asked)), machine.asked) << c.failing;
        // In the rows with 0 the facade refuses silently; a report from it in those cases would
        // fail the comparison.
        EXPECT_EQ(c.event == 0 ? Reports{} : Reports{RecordingEventReport::eventReport(c.event)}, report.reports())
            << c.failing;
        machine.answers[c.failing] = true;
    }
}

TEST_F(FacadeFixture, DirectionAndLeversRefusals)
{
    // The direction is compared only when the configuration asks for its supervision.
    conf.set("isRotationDirectionSupervised", 1);
    machine.answers["direction"] = false;
    EXPECT_FALSE(run(&RBDiagnostics::checkRotation1));
    EXPECT_EQ(Reports{RecordingEventReport::eventReport(EV_ROTA_DIR_DIFFERS)}, report.reports());
    // The refusal comes after the lube motor and before the drive, which is not asked.
    EXPECT_EQ((Queries{"lubeReady", "direction"}), machine.asked);

    machine.answers["levers"] = false;
    EXPECT_FALSE(run(&RBDiagnostics::checkLeversAndDriveStart));
    EXPECT_EQ(Reports{RecordingEventReport::eventReport(kLeversNotNeutral)}, report.reports());
    // The levers come even before the lube motor, so a refusal leaves a single query.
    EXPECT_EQ(Queries{"levers"}, machine.asked);
    EXPECT_FALSE(run(&RBDiagnostics::checkLeversAndThrustStart));
    // The thrust check puts the levers first in the same way. Its list is fresh, because run()
    // cleared it.
    EXPECT_EQ(Queries{"levers"}, machine.asked);

    // Without thrust motor diagnostics the levers are not asked.
    build(false);
    EXPECT_TRUE(run(&RBDiagnostics::checkLeversAndThrustStart));
    EXPECT_TRUE(machine.asked.empty());
    // A missing thrust motor must not block anything: it counts as running and free of errors, and
    // the levers still set to false do not matter.
    EXPECT_TRUE(run(&RBDiagnostics::isThrustMotorRunning));
    EXPECT_FALSE(run(&RBDiagnostics::thrustHasError));
}

TEST_F(FacadeFixture, LubeVetoRefusesEveryRunningCheckWithoutAReport)
{
    machine.answers["lubeReady"] = false;
    // A sample of checks from the different groups, held as member pointers so that one loop can
    // put the same demand on each.
    bool (RBDiagnostics::*checks[])() = {
        &RBDiagnostics::checkRotation1,          &RBDiagnostics::checkRotationOnce2,
        &RBDiagnostics::checkDrillStart,         &RBDiagnostics::checkWrenchesAndGear,
        &RBDiagnostics::checkDrillContinue,      &RBDiagnostics::checkMakeBreak3,
        &RBDiagnostics::checkGearAndRunningOnce2};
    for (auto check : checks) {
        EXPECT_FALSE(run(check));
        EXPECT_EQ(Queries{"lubeReady"}, machine.asked);
        // The facade adds no report for the veto. LubeMotorDiagnostics names the reason itself
        // when isReadyToRun() refuses, and a second report would double it.
        EXPECT_TRUE(report.reports().empty());
    }
    // Without a lube motor there is no veto.
    conf.set("hasLubeMotor", 0);
    // The facade was not rebuilt after the change, so the configuration is read during the check
    // and not copied at construction. "lubeReady" still answers false and is ignored.
    EXPECT_TRUE(run(&RBDiagnostics::checkRotation1));
}

TEST_F(FacadeFixture, BailingFailurePublishedPerCallUnlessBypassed)
{
    machine.answers["bailingOk"] = false;
    for (int call = 1; call <= 2; ++call) {
        EXPECT_FALSE(run(&RBDiagnostics::checkDrillContinue));
        EXPECT_EQ(Reports{RecordingEventReport::eventReport(EV_BAILING_PRESSURE_LOW)}, report.reports());
        // The list of published events carries over from call to call: one after the first, two
        // after the second.
        EXPECT_EQ(static_cast<std::size_t>(call), events.published().size());
    }
    // The pointers are compared, so it must be the prototype object itself that was published and
    // not an equal event.
    EXPECT_EQ(rb::EvBailingPressureSupervisionError::prototype().get(), events.published()[0].get());
    // The drill start check reports but publishes nothing.
    EXPECT_FALSE(run(&RBDiagnostics::checkDrillStart));
    // The number is still two, the ones from checkDrillContinue().
    EXPECT_EQ(2u, events.published().size());

    bypass->set(1);
    // Bailing still answers false. The bypass alone lets the check pass, and neither a report nor
    // an event follows.
    EXPECT_TRUE(run(&RBDiagnostics::checkDrillContinue));
    EXPECT_TRUE(report.reports().empty());
    EXPECT_EQ(2u, events.published().size());
}

TEST_F(FacadeFixture, GearRule)
{
    // Without the restriction the gear does not matter. With it, gear 1 passes and gear 2 needs
    // the higher gears to be allowed, as in the rows with 64 and 32. Gear 3 is refused in both
    // restricted rows that try it.
    const struct {
        bool restriction;
        bool higher;
        long code;
        std::int32_t gear;
        bool allowed;
    } cases[] = {
        {false, false, 1, 3, true}, {true, false, 1, 1, true},  {true, false, 1, 2, false},
        {true, true, 64, 2, true},  {true, true, 64, 3, false}, {true, true, 32, 2, true},
        {true, true, 512, 3, false},
    };
    machine.answers["jointOverride"] = true; // both wrenches count as at their ends
    for (const auto& c : cases) {
        conf.set("hasGearRestriction", c.restriction);
        conf.set("allowsHigherGears", c.higher);
        conf.set("getDriveVariant", c.code);
        machine.gear = c.gear;
        EXPECT_EQ(c.allowed, run(&RBDiagnostics::checkMakeBreak1)) << c.code << " " << c.gear;
        EXPECT_EQ(c.allowed ? Reports{} : Reports{RecordingEventReport::eventReport(EV_NO_MAKE_BREAK_WITH_HIGH_GEAR)},
                  report.reports());
        // A refused gear ends the check before the drive is asked, so "checkRunning" is the last
        // query only when the gear is allowed.
        EXPECT_EQ(c.allowed, machine.asked.back() == "checkRunning");
    }
    // Reaming refuses the same gear; piloting passes it.
    drillMode->set(1);
    // The settings of the last row still hold: restriction on, higher gears allowed, variant 512
    // and gear 3.
    EXPECT_FALSE(run(&RBDiagnostics::checkDrillStart));
    EXPECT_EQ(Reports{RecordingEventReport::eventReport(EV_NO_REAMING_WITH_HIGH_GEAR)}, report.reports());
    drillMode->set(0);
    EXPECT_TRUE(run(&RBDiagnostics::checkDrillStart));

    // Collects failed checks from here on, so that the two calls below can go on and be counted.
    FailedChecks checks;
    conf.set("getDriveVariant", 7);
    // A variant the rule does not know is a failed check but no refusal, even with gear 3 still
    // engaged.
    EXPECT_TRUE(run(&RBDiagnostics::checkMakeBreak1));
    machine.gear = 0;
    EXPECT_TRUE(run(&RBDiagnostics::checkMakeBreak1));
    // Two calls, two failed checks: gear 0 passes as well, but not silently.
    EXPECT_EQ(2u, checks.count());
}

TEST_F(FacadeFixture, MakeBreakWrenchesAtTheirEnds)
{
    // Worktable wrench must be engaged (and not retracted), the drivehead
    // wrench at either end.
    machine.answers["wtEngaged"] = true;
    machine.answers["wtRetracted"] = false;
    machine.answers["dhRetracted"] = false;
    // The worktable wrench is as it should be. The drivehead wrench is at neither end, and that
    // refusal is reported as not retracted although engaged would do as well.
    EXPECT_FALSE(run(&RBDiagnostics::checkMakeBreak2));
    EXPECT_EQ(Reports{RecordingEventReport::eventReport(EV_DRIVEHEAD_WRENCH_NOT_RETRACTED)}, report.reports());
    machine.answers["dhEngaged"] = true;
    EXPECT_TRUE(run(&RBDiagnostics::checkMakeBreak2));
    // Now the worktable wrench claims both ends at once. The engaged signal alone is not enough;
    // the contradiction is refused as not engaged.
    machine.answers["wtRetracted"] = true;
    EXPECT_FALSE(run(&RBDiagnostics::checkMakeBreak2));
    EXPECT_EQ(Reports{RecordingEventReport::eventReport(EV_WORKTABLE_WRENCH_NOT_ENGAGED)}, report.reports());
    machine.answers["jointOverride"] = true;
    // The joint override lets the same contradictory signals pass.
    EXPECT_TRUE(run(&RBDiagnostics::checkMakeBreak2));
    // Only a drivehead wrench: the worktable wrench is not asked about.
    conf.set("getWrenchArrangement", 2);
    // The override is taken back, so that it cannot be the reason for passing. The worktable
    // signals still contradict each other, and only the arrangement keeps them out.
    machine.answers["jointOverride"] = false;
    EXPECT_TRUE(run(&RBDiagnostics::checkMakeBreak2));
}

TEST_F(FacadeFixture, UpdateWaitsForTheStartUpTime)
{
    ManualTickCount::set(6999);
    EXPECT_FALSE(run(&RBDiagnostics::update));
    // Before the time is up, update() answers false and does not touch any of the diagnostics.
    EXPECT_TRUE(machine.asked.empty());
    ManualTickCount::set(7001);
    // If the pipe loader were asked after all, this answer would turn the result to false.
    machine.answers["pipeLoaderUpdate"] = false;
    EXPECT_TRUE(run(&RBDiagnostics::update)); // no pipe loader diagnostics held
    EXPECT_EQ((Queries{"evaluate", "evaluate", "lubeUpdate"}), machine.asked);
}

TEST_F(FacadeFixture, LubeQueriesDependOnTheConfiguration)
{
    machine.answers["lubeWarning"] = false;
    EXPECT_FALSE(run(&RBDiagnostics::lubeHasWarning));
    conf.set("hasLubeMotor", 0);
    // The table still says false for the warning, so this true is the facade's own answer for a
    // machine without a lube motor.
    EXPECT_TRUE(run(&RBDiagnostics::lubeHasWarning));
    // The table would answer true here, so the false is fixed as well. Without a lube motor the
    // temperature check refuses and the error query answers true.
    EXPECT_FALSE(run(&RBDiagnostics::lubeCheckTemperature));
    EXPECT_TRUE(run(&RBDiagnostics::lubeHasError));
    conf.set("hasLubePump", 1);
    machine.answers["lubeTemperature"] = true;
    // A lube pump is enough for the temperature to be asked again, even with the lube motor still
    // configured as absent.
    EXPECT_TRUE(run(&RBDiagnostics::lubeCheckTemperature));
    facade->setFlag(true);
    EXPECT_TRUE(facade->getFlag());
}

TEST_F(FacadeFixture, DriveQueriesAfterTheSlotsPassTheDriveDiagnosticsOn)
{
    const struct {
        bool (RBDiagnostics::*query)();
        const char* asked;
    } cases[] = {
        {&RBDiagnostics::hasDriveMotorWarning, "hasWarning"},
        {&RBDiagnostics::getHydDriveContactor, "contactor"},
        {&RBDiagnostics::isHydDriveWorking, "superviseHydDrive"},
        {&RBDiagnostics::driveIsRunning, "checkRunning"},
    };
    for (const auto& c : cases) {
        // Both answers are tried, so a fixed or inverted result would show up.
        for (const bool answer : {true, false}) {
            machine.answers[c.asked] = answer;
            EXPECT_EQ(answer, run(c.query)) << c.asked;
            // The one query is the whole list. These calls pass the answer on without the lube
            // veto in front, so "lubeReady" must not appear.
            EXPECT_EQ(Queries{c.asked}, machine.asked) << c.asked;
            EXPECT_TRUE(report.reports().empty()) << c.asked;
        }
    }
}
