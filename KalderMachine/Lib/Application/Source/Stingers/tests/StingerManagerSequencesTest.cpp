// The stinger manager machine driven as the drill context drives it: one
// execute a cycle, the levers, the groups' events and the items.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Mail/ReportMail.h"
#include "KMInterface/KMItemIds.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MiscTest/SubscribedHandler.h"
#include "StingerManagerRig.h"
#include "StingerTestSupport.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"

namespace {

using kalder::stinger::StingerInputState;
using Reported = rb::test::RecordingEventReport;
using stingertest::StingerManagerRig;

// Selection 4, the reading start() gives both levers.
constexpr StingerInputState kNoLever{4, 0, 0.0};
// All four stingers selected with the lever at rest, which is how these tests let go of a lever.
constexpr StingerInputState kAllStill{5, 0, 0.0};
// A positive value moves out on either level: down for the base, up for the top.
constexpr StingerInputState kAllOut{5, 0, 0.5};
constexpr StingerInputState kAllIn{5, 0, -0.5};

// Counts the requests to stop the drilling, on the context's thread.
using StopDrillingCounter = kmtest::EventCounter<rb::drillfsm::EvStopDrillingWithEmergencyRampDown>;

// One step: the levers and the base contact set, then what happens (an
// event published, or one execute), then the state expected.
struct SequenceStep {
    StingerInputState base;
    StingerInputState top;
    // What the base active group answers when asked for contact. Without it a top out request is
    // refused.
    bool baseContact;
    const char* published;  // null: one execute
    const char* state;
    std::int32_t stateId;
};

class StingerManagerSequencesTest : public ::testing::Test {
protected:
    StingerManagerSequencesTest() { rig.start(); }

    // Plays the steps on one machine, so each begins in the state the previous one left. The lever
    // readings and the contact are set before the event or execute, and they stay in force after
    // the run.
    void run(const std::vector<SequenceStep>& steps)
    {
        int number = 0;
        for (const SequenceStep& step : steps) {
            // Counts from 1 within each call of run(), so a failure names the row in that call's
            // list.
            SCOPED_TRACE("step " + std::to_string(++number));
            rig.rig.onContext([&] {
                rig.baseLever.state = step.base;
                rig.topLever.state = step.top;
                rig.baseActive.contact = step.baseContact;
            });
            // A published step sends the event alone; only a step without one runs the levers
            // through execute().
            if (step.published != nullptr) {
                rig.rig.publish(stingertest::stingerEventNamed(step.published));
            } else {
                rig.execute();
            }
            // A wrong state ends this run, since later rows build on it. The assertion returns
            // from run() only, and the calling test goes on.
            ASSERT_EQ(step.state, rig.state());
            EXPECT_EQ(step.stateId, rig.stateId());
        }
    }

    // Looks through the reports since the last start() or clear(), without regard to their order
    // or number.
    bool reported(const Reported::Report& report)
    {
        const auto all = rig.reports.reports();
        return std::find(all.begin(), all.end(), report) != all.end();
    }

    StingerManagerRig rig;
};

// Follows the top branch from positioning to the closed valve. The first contact event leads from
// STopOutUp to the pressurized start, and the same event again starts the ramp-up.
TEST_F(StingerManagerSequencesTest, PositioningAndPressurizingTheTopBranch)
{
    run({
        {kNoLever, kNoLever, false, nullptr, "SBaseOutDown", 7},
        {kAllIn, kAllStill, false, nullptr, "SBaseInUp", 8},
        {kAllOut, kAllStill, false, nullptr, "SBaseOutDown", 7},
        {kAllStill, kAllOut, false, nullptr, "SBaseOutDown", 7},
    });
    // The last row above pulled the top lever out without base contact: the machine stayed in
    // SBaseOutDown and reported why. The next run repeats the pull with contact and gets through.
    EXPECT_TRUE(reported(Reported::eventReport(20642)));
    run({
        {kAllStill, kAllOut, true, nullptr, "STopOutUp", 9},
        {kAllStill, kAllOut, true, "EvTopStingersRockContact", "STopPressurizedStart", 13},
        {kAllStill, kAllStill, true, "EvTopStingersRockContact", "STopRampUpPressure", 14},
        {kAllStill, kAllStill, true, "EvTopStingersDrillPressureContact", "STopValveOpenAuto", 15},
    });
    // Report 20640 is raised on reaching the automatic valve-open state and withdrawn on leaving
    // it, as the check after the next run shows.
    EXPECT_TRUE(reported(Reported::stateReport(20640, true)));
    // Created only now, so the count covers the last step and nothing from the way there.
    auto* stops = rig.rig.make<StopDrillingCounter>([this] { return new StopDrillingCounter(rig.rig.events()); });
    run({{kAllStill, kAllStill, true, "EvStingerAutoButtonPressed", "STopValveClosed", 16}});
    EXPECT_TRUE(reported(Reported::stateReport(20640, false)));
    // Leaving the automatic valve-open state asks the drilling to stop.
    EXPECT_EQ(1, rig.rig.fromContext([&] { return stops->count; }));
}

TEST_F(StingerManagerSequencesTest, PressurizingTheBaseBranchWhileDownreaming)
{
    // Has to be set before the first top contact, which picks the branch: with the item on it
    // leads to SBasePressurizedStart (32), without it to STopPressurizedStart (13).
    rig.rig.setBool(DBI_DOWNREAMING_ACTIVE, true);
    run({
        {kNoLever, kNoLever, true, nullptr, "SBaseOutDown", 7},
        {kAllStill, kAllOut, true, nullptr, "STopOutUp", 9},
        {kAllStill, kAllOut, true, "EvTopStingersRockContact", "SBasePressurizedStart", 32},
        {kAllStill, kAllStill, true, "EvTopStingersRockContact", "SBaseRampUpPressure", 33},
        {kAllStill, kAllStill, true, "EvBaseStingersDrillPressureContact", "SBaseValveOpenAuto", 34},
        {kAllStill, kAllStill, true, "EvStingerAutoButtonPressed", "SBaseValveClosed", 35},
    });
}

// From the closed valve, a held top lever starts a move under pressure. Selection 2 moves the rear
// left stinger alone, and selection 5 takes over with the whole level. When the pressure contact
// arrives while the lever is still pulled, the machine waits in STopPressurizedLeverNeutral until
// the lever is let go.
TEST_F(StingerManagerSequencesTest, HoldingAMoveUnderPressureAndItsEnd)
{
    for (const char* event : {"EvBaseOutDown", "EvTopOutUp"}) {
        rig.rig.onContext([&] { rig.baseActive.contact = true; });
        rig.dispatch(event);
    }
    for (const char* event : {"EvTopStingersRockContact", "EvTopStingersRockContact",
                              "EvTopStingersDrillPressureContact", "EvStingerAutoButtonPressed"}) {
        rig.dispatch(event);
    }
    ASSERT_EQ("STopValveClosed", rig.state());
    // Drops the commands of the way here, so the entries found below belong to the held move.
    rig.takeLog();
    run({
        {kAllStill, StingerInputState{2, 0, 0.5}, true, nullptr, "STopRearLeftOutUpInDown", 20},
        {kAllStill, kAllOut, true, nullptr, "STopPressurizedTopOutUp", 18},
        {kAllStill, kAllOut, true, "EvTopStingersLastRequestOutputPressureContact", "STopPressurizedLeverNeutral",
         29},
        {kAllStill, kAllStill, true, nullptr, "STopValveClosed", 16},
    });
    const auto log = rig.takeLog();
    // On entry of the move composite both groups keep the top level's active
    // pressure (kind 4, here 40 bar); the whole-level move requests it.
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "TA kind 4"));
    // LoggingGroup answers a request by kind with ten times its number, so kind 4 gives 40.0.
    // Finding 40 in the base group's store shows that the top group's answer was handed across.
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "BA store 40"));
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "TA pressure 40"));
}

// The passive move goes on while the value changes from 0.5 to 0.7 and ends when the selection
// changes from 2 to 3. The machine then returns to STopInDown, the leaf it had left, and not to
// SBaseOutDown, where a fresh start leads.
TEST_F(StingerManagerSequencesTest, APassiveMoveReturnsByDeepHistory)
{
    rig.dispatch("EvBaseOutDown");
    rig.dispatch("EvTopInDown");
    ASSERT_EQ("STopInDown", rig.state());
    run({
        {StingerInputState{2, 1, 0.5}, kAllStill, false, nullptr, "SMovePassiveStingers1", 30},
        {StingerInputState{2, 1, 0.7}, kAllStill, false, nullptr, "SMovePassiveStingers1", 30},
        {StingerInputState{3, 1, 0.7}, kAllStill, false, nullptr, "STopInDown", 10},
    });
}

// SAbort holds while the top lever is pulled. The base lever rests in the second row and the top
// lever in the third, never both in one row, and the third row leads out to SBaseOutDown.
TEST_F(StingerManagerSequencesTest, AnAbortWaitsForBothLeversInNeutral)
{
    for (const char* event : {"EvBaseOutDown", "EvTopOutUp", "EvTopStingersRockContact"}) {
        rig.rig.onContext([&] { rig.baseActive.contact = true; });
        rig.dispatch(event);
    }
    ASSERT_EQ("STopPressurizedStart", rig.state());
    rig.dispatch("EvBaseStingerRockContactLost");
    ASSERT_EQ("SAbort", rig.state());
    // The broker keeps what is posted to it, so this shows that the way into SAbort posted command
    // 0 once and nothing else.
    EXPECT_EQ(std::vector<int>{0}, rig.broker.commands);
    run({
        {kAllOut, kAllOut, false, nullptr, "SAbort", 11},
        {kAllStill, kAllOut, false, nullptr, "SAbort", 11},
        {kAllOut, kAllStill, false, nullptr, "SBaseOutDown", 7},
    });
}

// Changing the item alone moves the machine in and out of the mode; no execute is needed. Leaving
// does not resume the earlier position but goes back to SStingerUsageConditionsOk.
TEST_F(StingerManagerSequencesTest, TheInterlockModeIsEnteredAndLeftByItsItem)
{
    rig.rig.setBool(DBI_DISABLE_STINGER_INTERLOCK, true);
    EXPECT_EQ("SDisabledInterlockBaseOutDown", rig.state());
    EXPECT_EQ(37, rig.stateId());
    EXPECT_TRUE(reported(Reported::stateReport(20010, true)));
    run({
        {kAllStill, kAllIn, false, nullptr, "SDisabledInterlockTopInDown", 40},
        {kAllIn, kAllStill, false, nullptr, "SDisabledInterlockBaseInUp", 38},
    });
    // Keeps only what leaving the mode logs, so the missing apply below is judged for the second
    // entry alone.
    rig.takeLog();
    rig.rig.setBool(DBI_DISABLE_STINGER_INTERLOCK, false);
    EXPECT_EQ("SStingerUsageConditionsOk", rig.state());
    EXPECT_TRUE(reported(Reported::stateReport(20010, false)));
    const auto log = rig.takeLog();
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "baseconfig force 0"));
    // The active-stinger selection is applied on the first entry only.
    EXPECT_EQ(log.end(), std::find(log.begin(), log.end(), "baseconfig apply"));
}

// Each row brings the machine into a state by events, then sets both levers and runs a single
// execute. Where both levers ask for something, the resulting state shows which request is looked
// at first: from SBaseOutDown with both pulled in, the base moves in and the top request waits.
TEST_F(StingerManagerSequencesTest, AReleasedLeverFollowsTheOtherLeversInTheStatesOrder)
{
    // A lever pulled for a single passive stinger (inactive set).
    constexpr StingerInputState kPassiveOut{2, 1, 0.5};
    struct Case {
        bool interlockDisabled;
        // Dispatched in order after the interlock item is set, so the same event names lead to the
        // states of whichever mode the row chose.
        std::vector<const char*> before;
        StingerInputState base;
        StingerInputState top;
        const char* state;
        std::int32_t refusal;  // 0: none reported
    };
    const Case cases[] = {
        // The same level's opposite move goes first, then the other level.
        {false, {"EvBaseOutDown"}, kAllIn, kAllIn, "SBaseInUp", 0},
        {false, {"EvBaseOutDown", "EvTopOutUp"}, kAllOut, kAllIn, "STopInDown", 0},
        {false, {"EvBaseOutDown", "EvTopInDown"}, kAllOut, kAllOut, "STopOutUp", 0},
        // While the interlock holds, base in refuses top out and top out
        // refuses base in, and a passive request goes to the passive moves.
        {false, {"EvBaseOutDown", "EvBaseInUp"}, kAllStill, kAllOut, "SBaseInUp", 20642},
        {false, {"EvBaseOutDown", "EvTopOutUp"}, kAllIn, kAllStill, "STopOutUp", 20612},
        {false, {"EvBaseOutDown", "EvTopOutUp"}, kAllStill, kPassiveOut, "SMovePassiveStingers1", 0},
        {false, {"EvBaseOutDown"}, kAllStill, kPassiveOut, "SBaseOutDown", 0},
        // With the interlock disabled nothing is refused and there are no
        // passive moves.
        {true, {"EvBaseInUp"}, kAllStill, kAllOut, "SDisabledInterlockTopOutUp", 0},
        {true, {"EvTopOutUp"}, kAllOut, kAllIn, "SDisabledInterlockTopInDown", 0},
        {true, {"EvTopInDown"}, kAllIn, kAllStill, "SDisabledInterlockBaseInUp", 0},
        {true, {"EvTopInDown"}, kPassiveOut, kAllStill, "SDisabledInterlockTopInDown", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        rig.start();
        rig.rig.setBool(DBI_DISABLE_STINGER_INTERLOCK, c.interlockDisabled);
        for (const char* event : c.before) {
            // Contact is given in each row, so EvTopOutUp gets through during the preparation. It
            // also means that the refusal 20642 in the base-in row comes from the base being in
            // and not from a missing contact.
            rig.rig.onContext([&] { rig.baseActive.contact = true; });
            rig.dispatch(event);
        }
        // A refusal must come from the execute below, not from the preparing events.
        rig.reports.clear();
        rig.rig.onContext([&] {
            rig.baseLever.state = c.base;
            rig.topLever.state = c.top;
        });
        rig.execute();
        EXPECT_EQ(c.state, rig.state());
        if (c.refusal != 0) {
            EXPECT_TRUE(reported(Reported::eventReport(c.refusal)));
        }
    }
}

// While the stop is active, neither move events, mode events nor an execute lead out; only the
// item going back to false does. The machine then starts over at the usage conditions instead of
// resuming SBaseOutDown.
TEST_F(StingerManagerSequencesTest, AnEmergencyStopHoldsUntilItIsReleased)
{
    rig.dispatch("EvBaseOutDown");
    rig.rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_EQ("SEmergencyStop", rig.state());
    EXPECT_EQ(41, rig.stateId());
    for (const char* event : {"EvBaseOutDown", "EvDisableInterlock", "EvStingerForcedOutput"}) {
        rig.dispatch(event);
        EXPECT_EQ("SEmergencyStop", rig.state()) << event;
    }
    rig.execute();
    EXPECT_EQ("SEmergencyStop", rig.state());
    rig.rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    EXPECT_EQ("SStingerUsageConditionsOk", rig.state());
    EXPECT_EQ(1, rig.stateId());
    // With the auxiliary system stopped an execute stays at the usage conditions. Once it runs
    // again, one execute is enough to reach SBaseOutDown.
    rig.rig.onContext([&] { rig.usage.auxRunning = false; });
    rig.execute();
    EXPECT_EQ("SStingerUsageConditionsOk", rig.state());
    rig.rig.onContext([&] { rig.usage.auxRunning = true; });
    rig.execute();
    EXPECT_EQ("SBaseOutDown", rig.state());
}

// Each row reaches a state, sends one event and checks the log of that single transition, both for
// commands that must be there and for commands that would belong to another transition.
TEST_F(StingerManagerSequencesTest, EntriesAndExitsCommandTheGroups)
{
    struct Case {
        std::vector<const char*> before;
        const char* event;
        std::vector<const char*> made;
        std::vector<const char*> notMade;
    };
    const Case cases[] = {
        // The top pressure goes to zero on an abort, the base pressure on an
        // emergency stop.
        {{"EvBaseOutDown", "EvTopOutUp", "EvTopStingersRockContact"}, "EvBaseStingerRockContactLost",
         {"TA kind 0", "BA move 4", "TP move 4"}, {"BA kind 0"}},
        {{"EvBaseOutDown"}, "EvEmergencyStop", {"BA kind 0", "TA move 4"}, {"TA kind 0"}},
        // Leaving STopOutUp stops the base passive stingers too, leaving
        // STopInDown only the top ones.
        {{"EvBaseOutDown", "EvTopOutUp"}, "EvTopInDown", {"TA move 4", "TP move 4", "BP move 4", "TA kind 2"}, {}},
        {{"EvBaseOutDown", "EvTopInDown"}, "EvBaseOutDown", {"TA move 4", "TP move 4", "BA kind 1"},
         {"BP move 4"}},
    };
    for (const Case& c : cases) {
        rig.start();
        // start() has just cleared the contact, and the rows that go through EvTopOutUp need it.
        rig.rig.onContext([&] { rig.baseActive.contact = true; });
        for (const char* event : c.before) {
            rig.dispatch(event);
        }
        rig.takeLog();
        rig.dispatch(c.event);
        const auto log = rig.takeLog();
        for (const char* entry : c.made) {
            // One matching entry is enough; order and repetition are not checked here.
            EXPECT_NE(log.end(), std::find(log.begin(), log.end(), entry)) << c.event << ": " << entry;
        }
        for (const char* entry : c.notMade) {
            EXPECT_EQ(log.end(), std::find(log.begin(), log.end(), entry)) << c.event << ": " << entry;
        }
    }
}

// Checks the order of work within one execute through the position of typical log entries, from
// the innermost state outwards.
TEST_F(StingerManagerSequencesTest, OneCycleRunsTheLeafThenTheCompositeThenTheNormalMode)
{
    for (const char* event : {"EvBaseOutDown", "EvTopOutUp", "EvTopStingersRockContact", "EvTopStingersRockContact",
                              "EvTopStingersDrillPressureContact", "EvStingerAutoButtonPressed"}) {
        rig.rig.onContext([&] { rig.baseActive.contact = true; });
        rig.dispatch(event);
    }
    ASSERT_EQ("STopValveClosed", rig.state());
    rig.takeLog();
    rig.execute();
    const auto log = rig.takeLog();
    // Gives the position of the first matching entry, or the log's size when there is none. A
    // missing entry thus sorts behind all others, which is why the last comparison checks that the
    // inclinometer update was really logged.
    const auto at = [&log](const char* entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    // The valve-closed leaf supervises the pressures, the top pressurized
    // composite latches the base contact, the normal mode marks the
    // stingers out and updates the inclinometers.
    EXPECT_LT(at("TA supervise 20619"), at("BA supervise 20617"));
    EXPECT_LT(at("BA supervise 20617"), at("BA lost? 3"));
    EXPECT_LT(at("BA lost? 3"), at("BA out? 0"));
    EXPECT_LT(at("TP out? 0"), at("rig update"));
    EXPECT_LT(at("rig update"), static_cast<long>(log.size()));
    // The dispatches on the way here left the counters at 0, so each lever is updated by the
    // execute alone and just once.
    EXPECT_EQ(1, rig.baseLever.updates);
    EXPECT_EQ(1, rig.topLever.updates);
}

// Covers items that reach the machine in different ways: forced output as an event that sends it
// back to the usage conditions, the pressure percentage as a factor, and the current menu as a
// condition for messages.
TEST_F(StingerManagerSequencesTest, TheItemsBecomeFlagsAndEvents)
{
    rig.dispatch("EvBaseOutDown");
    rig.rig.setBool(DBI_STINGERS_FORCED_OUTPUT, false);
    rig.rig.setBool(DBI_STINGERS_FORCED_OUTPUT, true);
    EXPECT_EQ("SStingerUsageConditionsOk", rig.state());
    rig.rig.setFloat(DBI_STINGER_PROCENT_OF_DRILL_PRESSURE_KEY, 150.0);
    // 150.0 percent becomes 150 / 100 = 1.5, so values above 100 are not cut off here.
    EXPECT_DOUBLE_EQ(1.5, rig.rig.fromContext([&] { return rig.data->getDrillPressureKeyFactor(); }));
    rig.reports.clear();
    // In menu -4 message 20612 is held back, while in menu 3 message 20642 goes out. Using two ids
    // keeps the 5 s interval between repeated reports out of the result.
    rig.rig.setLong(DBI_CURRENT_MENU, -4);
    rig.rig.onContext([&] { rig.data->reportEventMessage(20612, ProcessIdent(-3)); });
    rig.rig.setLong(DBI_CURRENT_MENU, 3);
    rig.rig.onContext([&] { rig.data->reportEventMessage(20642, ProcessIdent(-3)); });
    EXPECT_EQ((std::vector<Reported::Report>{Reported::eventReport(20642)}), rig.reports.reports());
}

// Published and not dispatched, because the LED follows the event on its way through the data's
// handlers. The first press lights it, the second puts it out, and a third with the button
// disabled leaves it dark, where a working toggle would light it again.
TEST_F(StingerManagerSequencesTest, TheAutoStingerButtonTogglesItsLedOnlyWhileEnabled)
{
    rig.rig.publish(kalder::stinger::EvStingerAutoButtonPressed::prototype());
    EXPECT_TRUE(rig.keyLed.state(71) > 0);
    rig.rig.publish(kalder::stinger::EvStingerAutoButtonPressed::prototype());
    EXPECT_FALSE(rig.keyLed.state(71) > 0);
    rig.rig.onContext([&] { rig.data->setAutoButtonEnabled(false); });
    rig.rig.publish(kalder::stinger::EvStingerAutoButtonPressed::prototype());
    EXPECT_FALSE(rig.keyLed.state(71) > 0);
}

// The push only sets the flag in the data, and the machine stays in SBaseInUp. The release clears
// the flag and also takes the machine back to SBaseOutDown.
TEST_F(StingerManagerSequencesTest, TheInterlockButtonIsKeptBeforeTheMachineSeesIt)
{
    rig.dispatch("EvBaseOutDown");
    rig.dispatch("EvBaseInUp");
    rig.rig.publish(km::EvButtonDisablePositionStingerInterlockPushed::prototype());
    EXPECT_TRUE(rig.rig.fromContext([&] { return rig.data->isDisableInterlockButtonPushed(); }));
    EXPECT_EQ("SBaseInUp", rig.state());
    rig.rig.publish(km::EvButtonDisablePositionStingerInterlockReleased::prototype());
    EXPECT_FALSE(rig.rig.fromContext([&] { return rig.data->isDisableInterlockButtonPushed(); }));
    EXPECT_EQ("SBaseOutDown", rig.state());
}

TEST_F(StingerManagerSequencesTest, TheCableCheckReportsEachChangeOfASensorOnce)
{
    // These reports are collected apart from rig.reports and are not emptied by start(), so
    // earlier ones are dropped here.
    stingertest::takeReports();
    struct Case {
        std::int32_t raw;
        std::vector<stingertest::Report> reports;
    };
    // The limit lies between 9 and 10. Falling to 9 raises the report, a further drop to 0 adds
    // nothing, returning to 10 withdraws it, and 2047 is accepted silently.
    const Case cases[] = {
        {10, {}}, {9, {{20623, true}}}, {0, {}}, {10, {{20623, false}}}, {2047, {}},
    };
    for (const Case& c : cases) {
        rig.rig.setLong(DBI_INP_R_BASE_FRONT_LEFT_STINGER_PRESSURE, c.raw);
        // The check runs as part of an execute; writing the raw value alone is not relied on to
        // report.
        rig.execute();
        EXPECT_EQ(c.reports, stingertest::takeReports()) << c.raw;
    }
}

// Keeps the text of storeKind1 calls and ignores the other two kinds. Each line is copied into a
// std::string, so it outlives the caller's text.
class RecordingDeveloperLog : public IDeveloperLogStoreBase {
public:
    void storeKind2(const ZelString&, std::int32_t) override {}
    void storeKind1(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    void store(const ZelString&, std::int32_t) override {}
    std::vector<std::string> lines;
};

TEST_F(StingerManagerSequencesTest, TheTraceDumpWritesTheMovesWithoutTheExecuteEntries)
{
    RecordingDeveloperLog devlog;
    setDeveloperLogStore(&devlog);
    // Puts execute entries into the trace, so that their absence from the dump means they were
    // filtered out.
    rig.execute();
    rig.dispatch("EvBaseInUp");
    // Setting the item writes the trace. The last check of the test shows that the item is then
    // put back to false, ready for another request.
    rig.rig.setBool(DBI_STINGERS_SAVE_DEVLOG, true);
    // The store is a local object behind a global pointer. It is unhooked before the first
    // assertion that can leave the test early, so the pointer does not outlive it.
    setDeveloperLogStore(nullptr);
    ASSERT_FALSE(devlog.lines.empty());
    EXPECT_EQ(0U, devlog.lines.front().find("PwmStingerManagerFsm_DynamicTrace_"));
    // The first line is a title ending in a date and time. These vary between runs, so only the
    // prefix and the total length are compared.
    EXPECT_EQ(std::string("PwmStingerManagerFsm_DynamicTrace_2026-01-01_000000").size(),
              devlog.lines.front().size());
    bool sawBaseInUp = false;
    // Begins after the title line, which is not a trace entry.
    for (std::size_t i = 1; i < devlog.lines.size(); ++i) {
        EXPECT_EQ(std::string::npos, devlog.lines[i].find("EvExecute")) << devlog.lines[i];
        sawBaseInUp = sawBaseInUp || devlog.lines[i].find("SBaseInUp") != std::string::npos;
    }
    EXPECT_TRUE(sawBaseInUp);
    EXPECT_FALSE(rig.rig.getBool(DBI_STINGERS_SAVE_DEVLOG));
}

} // namespace
