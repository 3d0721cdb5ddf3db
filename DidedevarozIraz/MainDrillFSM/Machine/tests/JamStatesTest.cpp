/*
 * Raises the torque on a drilling machine and follows it through feed stop, back-off retry and
 * shut-down until it drills again or is idle. With the level at 50 and the limit at 98, a torque
 * of 60 is an anti-jam level jam and 99 a torque-limit jam; which state follows also depends on
 * the feed and on whether anti-jam is on. The handler carries the resume mode and the retry count
 * from one state to the next, so the order of jams within a test matters. Tests with a table
 * return to idle before each row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DrillingStatesFixture.h"
#include "MainDrillFSM/DrillFsmEvents.h"

namespace machinetest {
namespace {

using namespace rb::drillfsm;

class JamStatesTest : public ::testing::Test, public DrillingStatesFixture {
protected:
    // Cycles with the torque at value until the machine leaves state (at
    // most 20).
    void jamUntilLeft(double value, const std::string& state)
    {
        torque(value);
        // Twenty cycles are 1000 ms, well below the stop and back-off times. Running out of cycles
        // is not a failure in itself: the caller checks the state, and a row that expects no
        // change relies on this.
        for (int i = 0; i < 20 && current() == state; ++i) {
            step(11);
        }
    }
    bool guiAntiJamOn() { return server.boolPoint(DBI_GUI_ANTI_JAM_ON).get(); }
    // Back to idle with the torque normal and the rotation drive's oil
    // pressure up again, for the next case of a table.
    void restartFromIdle()
    {
        // The torque and the oil pressure go to 0 first because a shut-down left by the last row
        // waits for both: the pressure ends the ramp-down, the torque the wait after it.
        torque(0.0);
        db.setLong(rotationtest::item(DBI_OUT_R_DRIVE_OIL_PRESSURE), 0);
        backToIdle();
        db.setLong(rotationtest::item(DBI_OUT_R_DRIVE_OIL_PRESSURE), 100);
    }
};

TEST_F(JamStatesTest, TorqueLimitWithoutAntiJamShutsDownUntilTheRelease)
{
    startFeedingWithRotation(true);
    clear();
    // Taken before the jam because the check is on the increase: one shut-down raises the count by
    // two.
    const int entered = events.dispatchedOf<EvJamShutDownEnter>();
    jamUntilLeft(99.0, "DSSDrillForwardFeedAndRota");
    EXPECT_TRUE(logged("DSSDrillForwardFeedAndRota m_pDStateDrillJamShutDown"));
    EXPECT_EQ("DSSJamShutDownTorqueRampDown", current());
    EXPECT_EQ(2, jamHandler->getResumeMode());
    EXPECT_TRUE(readBool(DBI_MWD_AUTO_STOP));
    EXPECT_EQ(std::vector<std::int32_t>{97}, report.eventIds());
    EXPECT_EQ(entered + 2, events.dispatchedOf<EvJamShutDownEnter>());
    EXPECT_FALSE(fsm->isFeedActive());
    EXPECT_FALSE(fsm->isAutoRotationOn());

    // Whatever the command, the ramp-down and the wait keep the shut-down.
    step(3);
    step(1);
    EXPECT_EQ("DSSJamShutDownTorqueRampDown", current());
    EXPECT_TRUE(fsm->isTorqueRampDownActive());
    // The ramp-down follows the drive's oil pressure and not the command, so it lasts until the
    // pressure is gone.
    db.setLong(rotationtest::item(DBI_OUT_R_DRIVE_OIL_PRESSURE), 0); // the ramp-down ends
    step(3);
    EXPECT_EQ("DSSJamShutDownWaitForTorque", current());
    EXPECT_EQ(11, drillInputManager.command) << "dropped as the shut-down went on";
    step(5);
    EXPECT_EQ("DSSJamShutDownWaitForTorque", current());
    EXPECT_EQ(5, drillInputManager.command);
    // Below the ramp-down figure of 10, which releases the shut-down. The command 5 held at that
    // moment is taken, and holding it on starts nothing.
    torque(5.0);
    step(5);
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    EXPECT_EQ(11, drillInputManager.command);
    step(5);
    EXPECT_EQ(0, idle.getStartStep()) << "waits for the release";
}

TEST_F(JamStatesTest, JamsByStateKindAndAntiJam)
{
    struct Case {
        const char* what;
        int feed; // 0 none, 3 forward, 4 backward
        bool antiJam;
        double torque;
        const char* state;
        int resumeMode;
    };
    // Without a feed, a torque of 60 changes nothing and leaves the resume mode at 0. At 99 the
    // anti-jam setting decides for reaming: off shuts down, on goes straight to the back-off
    // without the feed stop that 60 leads to.
    const Case cases[] = {
        {"no feed, anti-jam level", 0, true, 60.0, "DSSDrillNoFeed", 0},
        {"no feed, torque limit", 0, true, 99.0, "DSSJamShutDownTorqueRampDown", 1},
        {"reaming, torque limit, anti-jam off", 4, false, 99.0, "DSSJamShutDownTorqueRampDown", 1},
        {"reaming, anti-jam level", 4, true, 60.0, "DSSDrillJamFeedStopped", 3},
        {"reaming, torque limit, anti-jam on", 4, true, 99.0, "DSSAntiJamRetryBackOff", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartFromIdle();
        antiJamOn(c.antiJam);
        // Cleared so that the mode checked at the end comes from this row's jam and not from the
        // one before.
        jamHandler->setResumeMode(0);
        if (c.feed == 0) {
            startRotation();
        } else {
            startFeedingWithRotation(c.feed == 3);
        }
        // The state before the jam differs with the feed, so it is read here instead of being
        // listed in the table.
        const std::string before = current();
        jamUntilLeft(c.torque, before);
        EXPECT_EQ(c.state, current());
        EXPECT_EQ(c.resumeMode, jamHandler->getResumeMode());
    }
}

TEST_F(JamStatesTest, AnAntiJamLevelJamStopsTheFeedAndResumesWhenTheTorqueDrops)
{
    antiJamOn(true);
    startFeedingWithRotation(true);
    jamUntilLeft(60.0, "DSSDrillForwardFeedAndRota");
    EXPECT_EQ("DSSDrillJamFeedStopped", current());
    EXPECT_FALSE(fsm->isFeedActive());
    EXPECT_TRUE(fsm->isAutoRotationOn());
    EXPECT_TRUE(guiAntiJamOn());
    EXPECT_EQ(1, events.dispatchedOf<EvDrillJamFeedStoppedEnter>());
    // 40 is under the level of 50, which lets the feed resume in the state it was stopped in.
    jamUntilLeft(40.0, "DSSDrillJamFeedStopped");
    EXPECT_EQ("DSSDrillForwardFeedAndRota", current());
    EXPECT_TRUE(logged("DSSDrillJamFeedStopped m_pDSSDrillForwardFeedAndRota"));
    EXPECT_TRUE(fsm->isFeedActive());
    EXPECT_FALSE(guiAntiJamOn());
}

TEST_F(JamStatesTest, TwoRetriesThenShutDown)
{
    antiJamOn(true);
    startFeedingWithRotation(true);
    // The anti-jam level held beyond the feed max stop time: a retry.
    jamUntilLeft(60.0, "DSSDrillForwardFeedAndRota");
    ASSERT_EQ("DSSDrillJamFeedStopped", current());
    // Uses up the feed max stop time of 5 s, set as 5.0 in the fixture, with the torque still at
    // 60.
    step(11, 5000);
    step(11);
    EXPECT_EQ("DSSAntiJamRetryBackOff", current());
    EXPECT_TRUE(readBool(DBI_MWD_AUTO_STOP));
    EXPECT_TRUE(fsm->isFeedActive());
    // Looks for a recorded feed call whose last field, the direction, is 0. This shows that the
    // back-off feeds backward.
    const bool backwards = std::any_of(thrust.calls.begin(), thrust.calls.end(), [](const std::string& call) {
        return call.compare(0, 4, "feed") == 0 && call.compare(call.size() - 2, 2, " 0") == 0;
    });
    EXPECT_TRUE(backwards);
    // The first back-off with normal torque resumes the drilling.
    jamUntilLeft(0.0, "DSSAntiJamRetryBackOff");
    EXPECT_EQ("DSSDrillForwardFeedAndRota", current());
    EXPECT_FALSE(fsm->isFeedHistoryFrozen());
    // A torque-limit jam goes to the retry at once; the second ends it.
    jamUntilLeft(99.0, "DSSDrillForwardFeedAndRota");
    EXPECT_EQ("DSSAntiJamRetryBackOff", current());
    jamUntilLeft(0.0, "DSSAntiJamRetryBackOff");
    EXPECT_EQ("DSSJamShutDownTorqueRampDown", current());
}

TEST_F(JamStatesTest, BackOffEnds)
{
    struct Case {
        const char* what;
        int command;
        std::uint32_t ms;
        double torque;
        const char* state;
    };
    // The step before the timed one adds 50 ms: 9900 makes 9950 ms, still short of the 10 s
    // back-off time, while 10000 goes past it. For a normal stop the torque decides between
    // shut-down and idle; a quick stop goes its own way even at 99.
    const Case cases[] = {
        {"back-off time", 11, 10000, 99.0, "DSSJamShutDownTorqueRampDown"},
        {"time still running", 11, 9900, 99.0, "DSSAntiJamRetryBackOff"},
        {"normal stop, torque high", 1, 50, 99.0, "DSSJamShutDownTorqueRampDown"},
        {"normal stop, torque normal", 1, 50, 0.0, "DStateDrillIdlePumpOn"},
        {"quick stop", 0, 50, 99.0, "DStateQuickStopRotationAndFeed"},
    };
    antiJamOn(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartFromIdle();
        startFeedingWithRotation(true);
        ASSERT_EQ("DSSDrillForwardFeedAndRota", current());
        jamUntilLeft(99.0, "DSSDrillForwardFeedAndRota");
        ASSERT_EQ("DSSAntiJamRetryBackOff", current());
        torque(c.torque);
        step(11);
        thrust.calls.clear();
        step(c.command, c.ms);
        EXPECT_EQ(c.state, current());
        // The row whose time is still running is left out, because its back-off goes on feeding.
        if (std::string(c.state) != "DSSAntiJamRetryBackOff") {
            EXPECT_FALSE(fsm->isFeedActive());
            EXPECT_FALSE(guiAntiJamOn());
        }
    }
}

TEST_F(JamStatesTest, ARetryWithNothingToResumeGoesToIdleAndLeavesTheDrillActiveState)
{
    antiJamOn(true);
    startRotation();
    ASSERT_EQ("DSSDrillNoFeed", current());
    // Mode 1 is what a torque-limit jam without a feed leaves behind. Two counted retries reach
    // the maximum of 2, so the later check can show that they were reset.
    jamHandler->setResumeMode(1);
    jamHandler->countRetry();
    jamHandler->countRetry();
    // Enters the retry directly, without a jam. It passes straight on to idle, so the checks look
    // at what each parent state remembers afterwards.
    go(&retry);
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    EXPECT_EQ(&idle, mainDrill.getActiveSubState());
    EXPECT_EQ(&backOff, retry.getActiveSubState()) << "the retry remembers only its own sub-state";
    EXPECT_FALSE(jamHandler->isMaxRetriesReached()) << "retries reset as the drill-active state was left";
    EXPECT_TRUE(failedChecks.texts.empty());
    step(3);
    EXPECT_EQ(0, idle.getStartStep()) << "waits for the release";
}

} // namespace
} // namespace machinetest
