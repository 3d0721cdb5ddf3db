/*
 * Runs the real root, pump off, pump on, drill, jog and pump emergency stop states inside a
 * machine whose remaining states only record. Each test brings the machine to a state, sets the
 * fake motors, command inputs, diagnostics or limits, and gives it a cycle, a key or an emergency
 * stop. The outcome is read from the current state, the logged entries and exits, and the inputs
 * the recording sub-states kept. Inputs stay set in the fakes until changed, so the table tests
 * put the starting state and inputs back for each row.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "MachineFixture.h"
#include "MainDrillFSM/MainStates.h"

namespace machinetest {
namespace {

using Lines = std::vector<std::string>;

class MainStatesTest : public ::testing::Test, public MachineFixture {
protected:
    // The machine exists before these members because MachineFixture is a base class, so fsm.get()
    // is already valid in the initialiser list.
    MainStatesTest()
        : root(fsm.get()), pumpOff(fsm.get()), pumpOn(fsm.get(), false), drill(fsm.get()), jog(fsm.get()),
          emergency(fsm.get())
    {
        // The real states must be in their slots before build(), which enters root and pump off at
        // once.
        replace({{"DRootState", &root},
                 {"DMainStatePumpOff", &pumpOff},
                 {"DMainStatePumpOn", &pumpOn},
                 {"DMainStateDrill", &drill},
                 {"DMainStateJog", &jog},
                 {"DStatePumpEmergencyStop", &emergency}});
        build();
    }
    // Changes only what the fake reports; the states react to it in the next cycle.
    void motors(bool rotation, bool feed)
    {
        motorResources.rotation = rotation;
        motorResources.feed = feed;
    }
    // Works from pump off only, and leaves both motors running. A failed ASSERT ends this helper
    // but not the test that called it.
    void toPumpOn()
    {
        motors(true, true);
        fsm->cycle();
        ASSERT_EQ("DMainStatePumpOn", current());
    }

    DRootState root;
    DMainStatePumpOff pumpOff;
    DMainStatePumpOn pumpOn;
    DMainStateDrill drill;
    DMainStateJog jog;
    DStatePumpEmergencyStop emergency;
};

TEST_F(MainStatesTest, PumpOffGoesToPumpOnWhenEitherMotorSystemRuns)
{
    struct Case {
        bool rotation, feed;
        const char* state;
    };
    const Case cases[] = {{false, false, "DMainStatePumpOff"},
                          {true, false, "DMainStatePumpOn"},
                          {false, true, "DMainStatePumpOn"},
                          {true, true, "DMainStatePumpOn"}};
    for (const Case& c : cases) {
        // Back to pump off for each row, since the row before may have ended in pump on.
        go(&pumpOff);
        motors(c.rotation, c.feed);
        fsm->cycle();
        EXPECT_EQ(c.state, current()) << c.rotation << c.feed;
    }
    // The last row entered pump on. Real states log "onEntry" where the recording ones log
    // "enter", so this also shows that the real state was reached.
    EXPECT_EQ("DMainStatePumpOn onEntry", logger.lines.back());
}

// Row {false, 11, true, 2}: the stopped motors alone would lead to pump off, but the jog command
// is looked at later and wins, so DSSJogNeutral is entered. The cycle step then finds the motors
// stopped and goes to pump off. In the last row the jog command likewise wins over drill command
// 3, which is consumed all the same.
TEST_F(MainStatesTest, PumpOnInputStepRowsRunInOrderAndTheLastChangeWins)
{
    struct Case {
        bool running;
        int command;
        bool startAllowed;
        int jogCommand;
        const char* entered; // entered in the input step; none for pump on
        const char* state;   // after the cycle
        int commandLeft;
    };
    // With the motors stopped, drill and jog are still entered in the input
    // step and leave again for pump off in the same cycle's cycle step.
    const Case cases[] = {
        {true, 11, true, 0, "DMainStatePumpOn onEntry", "DMainStatePumpOn", 11},
        {false, 11, true, 0, "DMainStatePumpOff enter", "DMainStatePumpOff", 11},
        {true, 5, true, 0, "DStateDrillIdlePumpOn enter", "DStateDrillIdlePumpOn", 11},
        {false, 5, true, 0, "DStateDrillIdlePumpOn enter", "DMainStatePumpOff", 11},
        {true, 5, false, 0, "DMainStatePumpOn onEntry", "DMainStatePumpOn", 5},
        {true, 11, true, 2, "DSSJogNeutral enter", "DSSJogNeutral", 11},
        {false, 11, true, 2, "DSSJogNeutral enter", "DMainStatePumpOff", 11},
        {true, 3, true, 5, "DSSJogNeutral enter", "DSSJogNeutral", 11},
    };
    for (const Case& c : cases) {
        // Needs pump off as the starting point; build() provides it for the first row and the end
        // of the loop for the others.
        toPumpOn();
        drillInputManager.command = c.command;
        diagnostics.set("checkDrillStart", c.startAllowed);
        jogInputManager.panel.jogCommand = c.jogCommand;
        motors(c.running, c.running);
        // Taken after toPumpOn(), whose own cycle also updates the input manager.
        const int updates = drillInputManager.updates;
        // Removes the pump on entry logged by toPumpOn(), which would otherwise be taken for one
        // made by the cycle under test.
        logger.lines.clear();
        fsm->cycle();
        EXPECT_EQ(c.state, current()) << c.command << " " << c.jogCommand << " " << c.running;
        // For rows that stay in pump on, the text in entered is only a marker: the state must not
        // be entered again, so the log has to be empty.
        if (std::string(c.entered) != "DMainStatePumpOn onEntry") {
            EXPECT_NE(logger.lines.end(), std::find(logger.lines.begin(), logger.lines.end(), c.entered)) << c.entered;
        } else {
            // front() is evaluated only when the expectation fails, and then the log has at least
            // one line.
            EXPECT_TRUE(logger.lines.empty()) << logger.lines.front();
        }
        // The command that started drilling is consumed before the drilling
        // states see it.
        EXPECT_EQ(c.commandLeft, drillInputManager.command) << c.command;
        // One update per cycle, even when the state changes in the middle of it.
        EXPECT_EQ(updates + 1, drillInputManager.updates);
        jogInputManager.panel.jogCommand = 0;
        // The row with drilling refused leaves its command 5 standing, so the inputs are put back
        // before the next row.
        drillInputManager.command = 11;
        diagnostics.set("checkDrillStart", true);
        go(&pumpOff);
    }
}

TEST_F(MainStatesTest, PumpOnEntryDiscardsAPendingDrillCommand)
{
    // Command 3 is pending before pump on is entered and has become 11 afterwards, so it cannot
    // start drilling later.
    drillInputManager.command = 3;
    toPumpOn();
    EXPECT_EQ(11, drillInputManager.command);
}

// Both main states are left from a deep sub-state and entered again through pump on. Drill forgets
// DSSDrillForwardFeedAndRota and starts idle, while jog goes back down to DSSJogTraverse.
TEST_F(MainStatesTest, DrillAlwaysStartsIdleAndJogResumesItsSubState)
{
    go(&state("DSSDrillForwardFeedAndRota"));
    go(&pumpOn);
    go(&drill);
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    go(&state("DSSJogTraverse"));
    go(&pumpOn);
    // Cleared while in pump on, so the expected lines hold just the change into jog: first the
    // exit, then the entries from the outer state inwards.
    logger.lines.clear();
    go(&jog);
    const Lines expected = {"DMainStatePumpOn onExit", "DMainStateJog enter", "DStateManualJog enter",
                            "DSSJogTraverse enter"};
    EXPECT_EQ(expected, logger.lines);
}

TEST_F(MainStatesTest, DrillAndJogReturnToPumpOffWhenTheMotorsStopAndTheSubStateStillCycles)
{
    for (DrillingState* target : {&state("DSSDrillNoFeed"), &state("DSSJogThreading")}) {
        go(target);
        // The sub-state keeps the cycle input and records it, which shows that it still had its
        // cycle step in the same cycle that led to pump off.
        state(current()).handled = {"cycle"};
        const std::string sub = current();
        record.clear();
        motors(false, false);
        fsm->cycle();
        EXPECT_EQ("DMainStatePumpOff", current()) << sub;
        EXPECT_EQ((Lines{sub + " cycle"}), record);
        motors(true, true);
    }
}

TEST_F(MainStatesTest, EmergencyStopInEachMainState)
{
    // The machine stays in this sub-state for the drill row, so its record is the only sign that
    // the stop arrived.
    state("DStateDrillIdlePumpOn").handled = {"emergencyStop"};
    struct Case {
        DrillingState* from;
        const char* to;
    };
    const Case cases[] = {{&pumpOff, "DStatePumpEmergencyStop"},
                          {&pumpOn, "DStatePumpEmergencyStop"},
                          {&jog, "DStateJogEmergencyStop"},
                          {&drill, "DStateDrillIdlePumpOn"}};
    for (const Case& c : cases) {
        go(c.from);
        record.clear();
        fsm->emergencyStop();
        EXPECT_EQ(c.to, current());
    }
    // The record is cleared for each row, so this is what the last one, drill, left behind; moving
    // that row would break the check.
    EXPECT_EQ((Lines{"DStateDrillIdlePumpOn emergencyStop"}), record);
    // The pump emergency stop has no way out and logs nothing.
    go(&pumpOff);
    fsm->emergencyStop();
    logger.lines.clear();
    motors(true, true);
    // Running motors, a drill command, a jog command and the auto traverse key are all offered at
    // once, and none of them may move the machine.
    drillInputManager.command = 5;
    jogInputManager.panel.jogCommand = 2;
    for (int i = 0; i < 3; ++i) {
        fsm->cycle();
        fsm->onKey(122, 0);
    }
    EXPECT_EQ("DStatePumpEmergencyStop", current());
    EXPECT_TRUE(logger.lines.empty());
}

// Running motors normally take pump off to pump on in one cycle. After an emergency stop received
// in pump off they no longer do, and entering the state again does not lift this.
TEST_F(MainStatesTest, PumpOffAfterItsEmergencyStopNeverGoesToPumpOn)
{
    fsm->emergencyStop();
    go(&pumpOff);
    motors(true, true);
    fsm->cycle();
    EXPECT_EQ("DMainStatePumpOff", current());
}

TEST_F(MainStatesTest, TheAutoTraverseKeyStartsTheJogAutoTraverse)
{
    struct Case {
        int key, keyState;
        bool rotationStarting, lowerLimit;
        const char* state;
    };
    // The first row is the one that starts the traverse; each other row changes a single value of
    // it, and that alone keeps the machine in pump on.
    const Case cases[] = {{122, 0, false, false, "DMainStateJogAutoTraverse"},
                          {122, 1, false, false, "DMainStatePumpOn"},
                          {89, 0, false, false, "DMainStatePumpOn"},
                          {122, 0, true, false, "DMainStatePumpOn"},
                          {122, 0, false, true, "DMainStatePumpOn"}};
    for (const Case& c : cases) {
        // Leaves the jog auto traverse reached by the first row, so that each key is given in pump
        // on.
        go(&pumpOn);
        diagnostics.setFlag(c.rotationStarting);
        position.lowerLimit = c.lowerLimit;
        fsm->onKey(c.key, c.keyState);
        EXPECT_EQ(c.state, current()) << c.key << c.keyState << c.rotationStarting << c.lowerLimit;
    }
}

} // namespace
} // namespace machinetest
