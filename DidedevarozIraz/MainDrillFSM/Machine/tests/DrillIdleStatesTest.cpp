/*
 * Drives the real idle, quick stop and drill emergency stop states with held commands on a manual
 * clock, and checks the state reached, the command left over and the events reported. A start from
 * idle takes two looks at the same command with a delay between them, followed through
 * idle.getStartStep(): 4 is a pending rotation start, 5 a refused one, 3 a refused feed and 0 none
 * begun. Command 11 is what a taken command leaves behind, and it also serves as the release. The
 * second fixture begins one level higher, at pump on, to check what becomes of the command that
 * starts drilling.
 */
#include <gtest/gtest.h>

#include "MachineFixture.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/DrillIdleStates.h"
#include "MainDrillFSM/MainStates.h"
#include "QuorSystem/AutoEvents.h"

namespace machinetest {
namespace {

using Lines = std::vector<std::string>;

class DrillIdleStatesTest : public ::testing::Test, public MachineFixture {
protected:
    // The states take the machine in their constructors. That works because the MachineFixture
    // base, which provides fsm, is constructed before the members.
    DrillIdleStatesTest() : idle(fsm.get()), quickStop(fsm.get()), emergency(fsm.get())
    {
        // The real states go in by name before build(), then idle is entered and the record
        // cleared, so that a test does not see the traces of this entry.
        replace({{"DStateDrillIdlePumpOn", &idle},
                 {"DStateQuickStopRotationAndFeed", &quickStop},
                 {"DStateDrillEmergencyStop", &emergency}});
        build();
        go(&idle);
        record.clear();
    }
    // One cycle with the command held, after ms on the manual clock.
    void hold(int command, std::uint32_t ms = 0)
    {
        // The clock moves before the cycle, so ms is the time this cycle sees as passed since the
        // last one: hold(5, 1000) looks again 1000 ms later.
        advance(ms);
        drillInputManager.command = command;
        fsm->cycle();
    }

    DStateDrillIdlePumpOn idle;
    DStateQuickStopRotationAndFeed quickStop;
    DStateDrillEmergencyStop emergency;
};

TEST_F(DrillIdleStatesTest, RotationStartsAfterTheSecondLookOneSecondLater)
{
    hold(5);
    EXPECT_EQ(4, idle.getStartStep());
    // At 1000 ms after the first look the start is still pending; the cycle at 1050 ms makes it.
    hold(5, 1000);
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    hold(5, 50); // the first 50 ms cycle after the second
    EXPECT_EQ("DSSDrillNoFeed", current());
    EXPECT_EQ(11, drillInputManager.command);
    EXPECT_EQ("DSSDrillNoFeed enter", logger.lines.back());
}

TEST_F(DrillIdleStatesTest, ARefusedRotationWaitsForAnotherCommand)
{
    hold(5);
    // Changed between the two looks: the first had already accepted the command with step 4, so
    // the refusal comes from the second.
    diagnostics.set("isSecondaryConditionMet", false);
    hold(5, 1050);
    EXPECT_EQ(5, idle.getStartStep());
    diagnostics.set("isSecondaryConditionMet", true);
    // The condition is good again and the command held for 2000 ms more, yet the step stays at 5.
    // A new attempt needs the release, 11, and then the command again.
    hold(5, 2000);
    EXPECT_EQ(5, idle.getStartStep());
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    hold(11);
    hold(5);
    EXPECT_EQ(4, idle.getStartStep());
}

TEST_F(DrillIdleStatesTest, FeedStartsAndRefusals)
{
    struct Case {
        int command;
        bool lower, upper, tilt;
        const char* state;
        std::vector<std::int32_t> events;
        const char* text;
    };
    // The lower limit and the tilt block command 3, the upper limit blocks command 4. The last row
    // sets both forward blocks and feeds backward all the same.
    const Case cases[] = {
        {3, false, false, false, "DSSDrillForwardFeed", {}, "DStateDrillIdlePumpOn m_pDSSDrillForwardFeed"},
        {4, false, false, false, "DSSDrillBackwardFeed", {}, "DStateDrillIdlePumpOn m_pDSSDrillBackwardFeed"},
        {3, true, false, false, "DStateDrillIdlePumpOn", {188}, "DStateDrillIdlePumpOn isSWLimitDownReached"},
        {3, false, false, true, "DStateDrillIdlePumpOn", {189}, "DStateDrillIdlePumpOn isTransportAngleLimitDown"},
        {4, false, true, false, "DStateDrillIdlePumpOn", {188}, "DStateDrillIdlePumpOn isSWLimitUpReached"},
        {4, true, false, true, "DSSDrillBackwardFeed", {}, "DStateDrillIdlePumpOn m_pDSSDrillBackwardFeed"},
    };
    for (const Case& c : cases) {
        // Entering idle anew gives each row a fresh start sequence, whether the row before ended
        // in a feed state or in a refusal.
        go(&idle);
        position.lowerLimit = c.lower;
        position.upperLimit = c.upper;
        position.tiltBelow = c.tilt;
        report.clear();
        hold(c.command);
        // One millisecond short of the 300 ms delay, so the machine must still be idle. The log is
        // emptied after this so that its first line is the one from the decision.
        hold(c.command, 299);
        EXPECT_EQ("DStateDrillIdlePumpOn", current());
        logger.lines.clear();
        hold(c.command, 1);
        // Allows up to three more cycles for the change of state. A refused row uses them all,
        // which also shows that holding the command on reports the event once and not in each
        // cycle.
        for (int i = 0; i < 3 && current() == "DStateDrillIdlePumpOn"; ++i) {
            hold(c.command, 100);
        }
        EXPECT_EQ(c.state, current()) << c.command << c.lower << c.upper << c.tilt;
        EXPECT_EQ(c.events, report.eventIds()) << c.command << c.lower << c.upper << c.tilt;
        ASSERT_FALSE(logger.lines.empty());
        EXPECT_EQ(c.text, logger.lines.front());
        if (c.events.empty()) {
            // Not taken: the feed state sees the command that started it.
            EXPECT_EQ(c.command, drillInputManager.command);
        } else {
            EXPECT_EQ(3, idle.getStartStep());
        }
    }
}

TEST_F(DrillIdleStatesTest, WithWaitForReleaseNoStartBeforeTheLeverWasNeutral)
{
    // Idle is left first so that the flag is already set when it is entered again.
    go(&state("DSSDrillNoFeed"));
    idle.setWaitForRelease(true);
    go(&idle);
    // Four cycles of 500 ms hold the command for 2000 ms, twice the delay of a rotation start, and
    // the step stays at 0.
    for (int i = 0; i < 4; ++i) {
        hold(5, 500);
    }
    EXPECT_EQ(0, idle.getStartStep());
    hold(11);
    hold(5);
    EXPECT_EQ(4, idle.getStartStep());
}

TEST_F(DrillIdleStatesTest, OtherCommandsAreTaken)
{
    struct Case {
        int command;
        int startAutoDrilling;
        bool netForceReset;
    };
    // The row that expects a running net force reset comes last, so its flag cannot show up in the
    // rows that expect none.
    const Case cases[] = {{2, 0, false}, {6, 0, false}, {8, 1, false}, {7, 0, true}};
    for (const Case& c : cases) {
        events.clear();
        hold(c.command);
        EXPECT_EQ(11, drillInputManager.command) << c.command;
        EXPECT_EQ(c.startAutoDrilling, events.dispatchedOf<rb::EvStartAutoDrilling>()) << c.command;
        EXPECT_EQ(c.netForceReset, fsm->isNetForceResetRunning()) << c.command;
        EXPECT_EQ("DStateDrillIdlePumpOn", current());
    }
}

TEST_F(DrillIdleStatesTest, JogLeverAndAutoTraverseKey)
{
    jogInputManager.panel.neutral = false;
    hold(11);
    EXPECT_EQ("DSSJogNeutral", current());
    jogInputManager.panel.neutral = true;
    go(&idle);
    // The same key is sent twice: with the diagnostics flag on the machine stays in idle, with it
    // off it goes to the auto traverse.
    diagnostics.setFlag(true);
    fsm->onKey(122, 0);
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    diagnostics.setFlag(false);
    fsm->onKey(122, 0);
    EXPECT_EQ("DMainStateJogAutoTraverse", current());
}

TEST_F(DrillIdleStatesTest, QuickStopReturnsToIdleAndEmergencyStopsEndInTheDrillEmergencyStop)
{
    events.clear();
    go(&quickStop);
    EXPECT_EQ(1, events.dispatchedOf<rb::drillfsm::EvDrillQuickStopRotationAndFeedEnter>());
    fsm->cycle(); // the rotation motor stands
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    EXPECT_EQ(1, events.dispatchedOf<rb::drillfsm::EvDrillIdlePumpOnEnter>());
    // The casts give both pointers the common base type, without which the list has no single
    // element type.
    for (DrillingState* from : {static_cast<DrillingState*>(&idle), static_cast<DrillingState*>(&quickStop)}) {
        go(from);
        fsm->emergencyStop();
        EXPECT_EQ("DStateDrillEmergencyStop", current());
        // A rotation command held for 2000 ms would have started from idle; here it must not lead
        // out of the emergency stop.
        hold(5, 2000);
        EXPECT_EQ("DStateDrillEmergencyStop", current());
    }
    EXPECT_TRUE(failedChecks.texts.empty());
}

TEST_F(DrillIdleStatesTest, TheDrillEmergencyStopReportsRotationStillOn)
{
    // Entering with the rotation flag still on does two things: the flag is cleared and one failed
    // check is recorded. The test before entered with it off and expects no failed check.
    fsm->setAutoRotationOn(true);
    go(&emergency);
    EXPECT_FALSE(fsm->isAutoRotationOn());
    EXPECT_EQ((Lines{"DStateDrillEmergencyStop:50"}), failedChecks.texts);
}

// From pump on, with the main states and the idle state real: the command
// that starts drilling, given once as a sequence posts it, and a lever's.
class DrillStartFromPumpOnTest : public ::testing::Test, public MachineFixture {
protected:
    DrillStartFromPumpOnTest() : pumpOff(fsm.get()), pumpOn(fsm.get(), false), drill(fsm.get()), idle(fsm.get())
    {
        replace({{"DMainStatePumpOff", &pumpOff},
                 {"DMainStatePumpOn", &pumpOn},
                 {"DMainStateDrill", &drill},
                 {"DStateDrillIdlePumpOn", &idle}});
        build();
        // With both resources on, the single cycle below brings the machine to DMainStatePumpOn,
        // where the tests begin.
        motorResources.rotation = true;
        motorResources.feed = true;
        fsm->cycle();
    }

    DMainStatePumpOff pumpOff;
    DMainStatePumpOn pumpOn;
    DMainStateDrill drill;
    DStateDrillIdlePumpOn idle;
};

TEST_F(DrillStartFromPumpOnTest, APostedRotationStartTakesTheMachineToDrillingAndStartsTheRotation)
{
    ASSERT_EQ("DMainStatePumpOn", current());
    // Marks the command as posted, and so it outlives the change to drilling: the same cycle that
    // enters idle already finds it and sets step 4.
    drillInputManager.posted = true;
    drillInputManager.command = 5;
    fsm->cycle();
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    EXPECT_EQ(4, idle.getStartStep());
    advance(1000);
    fsm->cycle();
    advance(50);
    fsm->cycle();
    EXPECT_EQ("DSSDrillNoFeed", current());
    EXPECT_EQ(11, drillInputManager.command);
}

TEST_F(DrillStartFromPumpOnTest, TheLeversCommandThatStartsDrillingIsConsumed)
{
    drillInputManager.command = 5;
    fsm->cycle();
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    // Unlike a posted command, the lever's is used up by the change of state, so idle sees 11 and
    // begins no start.
    EXPECT_EQ(11, drillInputManager.command);
    EXPECT_EQ(0, idle.getStartStep());
}

} // namespace
} // namespace machinetest
