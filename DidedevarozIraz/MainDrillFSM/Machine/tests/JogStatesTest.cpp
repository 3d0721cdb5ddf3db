/*
 * Runs the manual jog states against a simulated lever, thrust, crosshead and automatic traverse,
 * and checks which state each gesture leads to. The constructor wires the real states into the
 * machine and leaves it in jog neutral with empty recorders, so each test begins there. Each jog()
 * call sets the lever and runs one cycle, and its time argument lets a single cycle pass a delay.
 * The results are read from the current state's name, the recorded calls, the event reports and
 * the rotation motor's state. A parameterised suite at the end covers threading and unthreading,
 * allowed and refused, from neutral and from a running traverse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MachineFixture.h"
#include "DrillControlTest/DrillFakes.h"
#include "MainDrillFSM/IAutoTraverse.h"
#include "MainDrillFSM/JogStates.h"
#include "MainDrillFSM/MainStates.h"
#include "QuorSystem/AutoEvents.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace machinetest {
namespace {

// Records "start -1 -1 0", "stop 1", "pause".
class JogAutoTraverse : public rb::autoTraverse::IAutoTraverse {
public:
    // The direction is cut to a whole number for the text, so -1.0 is recorded as -1. Returning
    // true means that a start is never refused here.
    bool start(float direction, int mode, bool withRotation) override
    {
        calls.push_back("start " + std::to_string(static_cast<int>(direction)) + " " + std::to_string(mode) + " " +
                        (withRotation ? "1" : "0"));
        return true;
    }
    void stop(bool keepJogFeed) override { calls.push_back(keepJogFeed ? "stop 1" : "stop 0"); }
    void pause() override { calls.push_back("pause"); }
    // Stays false until a test sets the flag, so the test decides when a running traverse ends.
    bool isTargetReached() override { return targetReached; }
    bool isIdle() override { return false; }
    std::vector<std::string> calls;
    bool targetReached = false;
};

class JogStatesTest : public ::testing::Test, public MachineFixture {
protected:
    // The points passed to the states get their values before build(), and the states are in place
    // before the machine is moved. It goes through idle to neutral, and the final clear() removes
    // the traces of that way, so tests can compare whole call lists.
    JogStatesTest()
        : root(fsm.get()),
          mainJog(fsm.get()),
          manualJog(fsm.get()),
          neutral(fsm.get(), false, server.boolPoint(DBI_GUI_AUTOMAKEUP_ON),
                  server.boolPoint(DBI_INP_V_AUTOMATION_ALLOWED)),
          threading(fsm.get(), &ManualTickCount::ticks),
          unThreading(fsm.get()),
          pipePicking(fsm.get()),
          threadingAndTraverse(fsm.get()),
          unThreadingAndTraverse(fsm.get()),
          traverse(fsm.get(), server.floatPoint(DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS), &ManualTickCount::ticks),
          autoTraverseTimer(fsm.get(), server.longPoint(DBI_DRI_AUTO_TRAVERSE_START_TIME), &ManualTickCount::ticks),
          trigger(fsm.get()),
          triggerCounterClockwise(fsm.get()),
          autoTraverseState(fsm.get(), &report, &crosshead, &autoTraverse, false),
          jogEmergency(fsm.get())
    {
        // Acts as half a second: in the release test a 50 ms cycle is too short for it and one of
        // 550 ms is enough.
        server.floatPoint(DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS).set(0.5f);
        // Acts as four seconds: the timer state is still current after 3950 ms and left after 100
        // ms more.
        server.longPoint(DBI_DRI_AUTO_TRAVERSE_START_TIME).set(4);
        db.setBool(rotationtest::item(DBI_DRI_AUTO_TRAVERSE_ON), true);
        // The names are the ones the tests compare with current().
        replace({
            {"DRootState", &root},
            {"DMainStateJog", &mainJog},
            {"DStateManualJog", &manualJog},
            {"DSSJogNeutral", &neutral},
            {"DSSJogThreading", &threading},
            {"DSSJogUnThreading", &unThreading},
            {"DSSJogPipePicking", &pipePicking},
            {"DSSJogThreadingAndTraverse", &threadingAndTraverse},
            {"DSSJogUnThreadingAndTraverse", &unThreadingAndTraverse},
            {"DSSJogTraverse", &traverse},
            {"DSSJogStartAutoTraverseTimer", &autoTraverseTimer},
            {"DSSJogTrigAutoThreadingOrInsertWrench", &trigger},
            {"DSSJogTrigAutoThreadingCounterClockwise", &triggerCounterClockwise},
            {"DStateAutoTraverse", &autoTraverseState},
            {"DStateJogEmergencyStop", &jogEmergency}});
        build();
        toIdle();
        go(&neutral);
        clear();
    }
    // Adds the local automatic traverse recorder to what the fixture clears; without it the calls
    // of an earlier step would stay in the list.
    void clear()
    {
        clearTraces();
        autoTraverse.calls.clear();
    }
    // One 50 ms cycle with the lever at command and feed value.
    void jog(int command, int current = 0, std::uint32_t ms = 50)
    {
        jogInputManager.panel.jogCommand = command;
        jogInputManager.panel.current = current;
        // Neutral follows from the command, so jog(0) is the lever's release and no test can set
        // the two against each other.
        jogInputManager.panel.neutral = command == 0;
        cycleWithRotation(ms);
    }
    // Counts by id, so a test can tell a report that was repeated from one that was held back.
    int reportsOf(std::int32_t id) const
    {
        const auto& all = report.reports();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [id](const auto& r) { return r.eventId == id; }));
    }

    // Together with the recorder below it stands before the states, because the automatic traverse
    // state gets pointers to both in its constructor.
    drilltest::FakeCrosshead crosshead{1000.0};
    JogAutoTraverse autoTraverse;
    DRootState root;
    DMainStateJog mainJog;
    DStateManualJog manualJog;
    DSSJogNeutral neutral;
    DSSJogThreading threading;
    DSSJogUnThreading unThreading;
    DSSJogPipePicking pipePicking;
    DSSJogThreadingAndTraverse threadingAndTraverse;
    DSSJogUnThreadingAndTraverse unThreadingAndTraverse;
    DSSJogTraverse traverse;
    DSSJogStartAutoTraverseTimer autoTraverseTimer;
    DSSJogTrigAutoThreadingOrInsertWrench trigger;
    DSSJogTrigAutoThreadingCounterClockwise triggerCounterClockwise;
    DStateAutoTraverse autoTraverseState;
    DStateJogEmergencyStop jogEmergency;
};

TEST_F(JogStatesTest, ARefusedCommandIsTriedAgainOnlyAfterItChanged)
{
    // The limit refuses the traverse with report 188. The second cycle with the same command adds
    // no report, and only after a release does the command give the second one.
    position.lowerLimit = true;
    jog(8, 300);
    jog(8, 300);
    EXPECT_EQ("DSSJogNeutral", current());
    EXPECT_EQ(1, reportsOf(188));
    jog(0);
    jog(8, 300);
    EXPECT_EQ(2, reportsOf(188));
    // Lifting the limit is not enough: the refused command is still held, so it must be released
    // once before it can start the traverse.
    position.lowerLimit = false;
    jog(8, 300);
    EXPECT_EQ("DSSJogNeutral", current()) << "the same command again";
    jog(0);
    jog(8, 300);
    EXPECT_EQ("DSSJogTraverse", current());
    EXPECT_EQ("traverse 300", thrust.calls.back());
}

TEST_F(JogStatesTest, ReleasedTraverseWaitsForTheRampOrItsTime)
{
    struct Case {
        long ramped;
        std::uint32_t ms;
        const char* state;
    };
    // While the ramp still reads 200 the state waits. It leaves when the ramp reads 0, or when 550
    // ms have gone by with the ramp still at 200.
    for (const Case& c : {Case{200, 50, "DSSJogTraverse"}, Case{0, 50, "DSSJogNeutral"},
                          Case{200, 550, "DSSJogNeutral"}}) {
        SCOPED_TRACE(c.ramped);
        // The first row ends with the traverse still current, so each pass resets the ramp and
        // runs a release and a new start before the state is asserted.
        thrust.ramped = -1;
        jog(0);
        jog(8, 300);
        ASSERT_EQ("DSSJogTraverse", current());
        // The release cycle sees a ramp of 200 in each row, so the wait has begun before the row's
        // own value and time are applied.
        thrust.ramped = 200;
        jog(0);
        thrust.ramped = c.ramped;
        jog(0, 0, c.ms);
        jog(0);
        EXPECT_EQ(c.state, current());
    }
}

TEST_F(JogStatesTest, FastTraverseHeldTurnsIntoTheAutomaticTraverse)
{
    jog(13, -300);
    ASSERT_EQ("DSSJogTraverse", current());
    // The second cycle with the held command moves on to the timer state, which orders a current
    // of 500 in the lever's direction in place of the lever's 300.
    jog(13, -300);
    EXPECT_EQ("DSSJogStartAutoTraverseTimer", current());
    EXPECT_EQ("traverse -500", thrust.calls.back());
    // 3950 ms stay below the four seconds; the next 100 ms bring the sum to 4050 and start the
    // automatic traverse.
    jog(13, -300, 3950);
    EXPECT_EQ("DSSJogStartAutoTraverseTimer", current());
    jog(13, -300, 100);
    EXPECT_EQ("DStateAutoTraverse", current());
    // The way of starting matters for the release: this traverse runs on to its target, while one
    // started by command 11 is paused.
    EXPECT_TRUE(autoTraverseState.isStartedByFastTraverse());
    EXPECT_EQ(std::vector<std::string>{"start -1 -1 0"}, autoTraverse.calls);
    EXPECT_EQ(1, reportsOf(DStateAutoTraverse::kAutoTraverseActiveEvent));

    // Released: the traverse goes on until its target.
    jog(0);
    EXPECT_EQ("DStateAutoTraverse", current());
    autoTraverse.targetReached = true;
    jog(0);
    EXPECT_EQ("DSSJogNeutral", current());
    EXPECT_EQ("stop 0", autoTraverse.calls.back());
    // The ending must also be the newest report, with its state set to false.
    EXPECT_EQ(rb::test::RecordingEventReport::stateReport(290, false), report.reports().back());

    // Forward: the positive current from the first cycle; released early
    // it returns through the traverse.
    jog(13, 300);
    jog(13, 300);
    EXPECT_EQ("traverse 500", thrust.calls.back());
    jog(8, 300);
    EXPECT_EQ("DSSJogTraverse", current());
}

TEST_F(JogStatesTest, RotationStarts)
{
    // A refused check does not keep the machine out of the threading state. It is entered without
    // a running motor, and the start counts as not accepted until the lever is back in neutral.
    diagnostics.set("checkGearAndRunningOnce1", false);
    jog(2);
    EXPECT_EQ("DSSJogThreading", current());
    EXPECT_FALSE(fsm->isJogStartAccepted());
    EXPECT_FALSE(fsm->rotationMotorIsRunning());
    jog(2);
    EXPECT_EQ("DSSJogThreading", current());
    jog(0);
    EXPECT_EQ("DSSJogNeutral", current());
    EXPECT_TRUE(fsm->isJogStartAccepted());

    // With the automatic make-up selected, 19 starts it 1000 ms after entry.
    RotationMotorFixture::fsm->onItemChanged(rotationtest::boolOrder(DBI_DRI_AUTO_MAKEUP_ON, true));
    jog(19);
    EXPECT_EQ("DSSJogThreading", current());
    EXPECT_FALSE(fsm->isAutoMakeUpActive());
    // Measured from the entry, 950 ms are too short; with the next 100 ms the time is 1050 and the
    // make-up becomes active.
    jog(19, 0, 950);
    EXPECT_FALSE(fsm->isAutoMakeUpActive());
    jog(19, 0, 100);
    EXPECT_TRUE(fsm->isAutoMakeUpActive());
}

TEST_F(JogStatesTest, TriggersPublishTheirSequenceEvents)
{
    jog(3);
    EXPECT_EQ("DSSJogTrigAutoThreadingOrInsertWrench", current());
    jog(0);
    jog(6);
    EXPECT_EQ("DSSJogTrigAutoThreadingCounterClockwise", current());
    // Counted after both triggers, so a trigger that published twice, or published the other's
    // event, would show here.
    EXPECT_EQ(1, events.dispatchedOf<rb::EvManualTriggedAutoThreadingOrInsertWrench>());
    EXPECT_EQ(1, events.dispatchedOf<rb::EvManualTriggedAutoThreadCounterClockwise>());
}

TEST_F(JogStatesTest, TheAutomaticTraverseGestureAndItsEnds)
{
    jog(11, 300);
    ASSERT_EQ("DStateAutoTraverse", current());
    // Command 11 starts forward, in mode -2 and with rotation, unlike the held fast traverse with
    // its "start -1 -1 0".
    EXPECT_EQ(std::vector<std::string>{"start 1 -2 1"}, autoTraverse.calls);
    jog(0);
    EXPECT_EQ("pause", autoTraverse.calls.back());
    jog(8, 300);
    EXPECT_EQ("DSSJogTraverse", current());
    // The manual traverse takes over, so the stop keeps the jog feed. One more call follows it,
    // hence the look at the last but one.
    EXPECT_EQ("stop 1", autoTraverse.calls[autoTraverse.calls.size() - 2]);

    jog(0);
    jog(0);
    // 600 ms exceed the half second of the ramp time, so the traverse gives way to neutral
    // whatever the ramp reads.
    jog(0, 0, 600);
    ASSERT_EQ("DSSJogNeutral", current());
    jog(12, -300);
    ASSERT_EQ("DStateAutoTraverse", current());
    // Losing the sensor ends the automatic traverse in neutral although the command is still held.
    crosshead.sensor = false;
    jog(12, -300);
    EXPECT_EQ("DSSJogNeutral", current());
}

// The threading and unthreading rotations, entered from neutral or added to
// a traverse: each asks the gear and running check of its direction.
struct ThreadingRotationCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::vector<std::pair<int, int>> jogs; // command, feed value
    // The diagnostics check to set: the rows use the one ending in 1 for threading and the one
    // ending in 2 for unthreading.
    const char* check;
    bool allowed;
    const char* state;
    rotationtest::RotationMotorFixture::Fsm::StateIndex rotation;
};

class JogThreadingRotationTest : public JogStatesTest, public ::testing::WithParamInterface<ThreadingRotationCase> {};

TEST_P(JogThreadingRotationTest, StartsWhenTheCheckOfItsDirectionAllows)
{
    const ThreadingRotationCase& c = GetParam();
    diagnostics.set(c.check, c.allowed);
    for (const auto& j : c.jogs) {
        jog(j.first, j.second);
    }
    EXPECT_EQ(c.state, current());
    // Compared in both directions: a refused row also proves that the rotation state was not
    // entered.
    EXPECT_EQ(c.allowed, is(c.rotation));
    EXPECT_EQ(c.allowed, fsm->rotationMotorIsRunning());
    // Refused from neutral, the jog state is entered and the start is marked as not accepted.
    // Refused during a traverse, the machine stays in the traverse and the mark stays true. One
    // jog with allowed false gives false, two jogs give true.
    EXPECT_EQ(c.allowed || c.jogs.size() > 1, fsm->isJogStartAccepted());
}

using RM = rotationtest::RotationMotorFixture::Fsm;
// The expected state of a refused row depends on where it began: from neutral it is still the
// rotating state, from a traverse it is DSSJogTraverse.
INSTANTIATE_TEST_SUITE_P(
    Directions, JogThreadingRotationTest,
    ::testing::Values(
        ThreadingRotationCase{"Threading", {{2, 0}}, "checkGearAndRunningOnce1", true, "DSSJogThreading",
                              RM::kThreadingStart},
        ThreadingRotationCase{"ThreadingRefused", {{2, 0}}, "checkGearAndRunningOnce1", false, "DSSJogThreading",
                              RM::kThreadingStart},
        ThreadingRotationCase{"UnThreading", {{5, 0}}, "checkGearAndRunningOnce2", true, "DSSJogUnThreading",
                              RM::kUnThreadingStart},
        ThreadingRotationCase{"UnThreadingRefused", {{5, 0}}, "checkGearAndRunningOnce2", false,
                              "DSSJogUnThreading", RM::kUnThreadingStart},
        ThreadingRotationCase{"ThreadingAddedToTheTraverse", {{8, 300}, {4, 300}}, "checkGearAndRunningOnce1", true,
                              "DSSJogThreadingAndTraverse", RM::kThreadingStart},
        ThreadingRotationCase{"ThreadingRefusedWhileTraversing", {{8, 300}, {4, 300}}, "checkGearAndRunningOnce1",
                              false, "DSSJogTraverse", RM::kThreadingStart},
        ThreadingRotationCase{"UnThreadingAddedToTheTraverse", {{8, 300}, {7, 300}}, "checkGearAndRunningOnce2",
                              true, "DSSJogUnThreadingAndTraverse", RM::kUnThreadingStart},
        ThreadingRotationCase{"UnThreadingRefusedWhileTraversing", {{8, 300}, {7, 300}},
                              "checkGearAndRunningOnce2", false, "DSSJogTraverse", RM::kUnThreadingStart}),
    [](const ::testing::TestParamInfo<ThreadingRotationCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace machinetest
