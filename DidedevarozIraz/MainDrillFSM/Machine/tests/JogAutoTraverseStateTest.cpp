/*
 * Drives the jog auto-traverse state with fakes and checks it by the drive and thrust calls they
 * record. A rig is first built with make(), which also sends the parameters, and start() then
 * presses key 122 in pump-on to enter the state. From there cycleAt() feeds one crosshead position
 * per cycle and returns that cycle's drive calls, while lastTraverse() looks back through the
 * thrust calls since the entry. The rig is kept apart from the gtest fixture so that the direction
 * table can build a new one for each row.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "MachineFixture.h"
#include "DrillControlTest/DrillFakes.h"
#include "MainDrillFSM/DMainStateJogAutoTraverse.h"
#include "MainDrillFSM/FeedDirection.h"
#include "MainDrillFSM/MainStates.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace machinetest {
namespace {

using Lines = std::vector<std::string>;

class JogTraverseFeedSwitch : public rb::drillControl::IFeedDirection {
public:
    bool isDirectionSwitchOn() const override { return on; }
    bool on = false;
};

// The traverse state between the real root and pump-on states.
class JogTraverseRig : public MachineFixture {
public:
    // Must run before start(). The traverse state takes its options in the constructor, so other
    // options need another rig. The real states are put in place before build(), the parameters
    // are sent after it.
    void make(const DMainStateJogAutoTraverse::Options& options)
    {
        root = std::make_unique<DRootState>(fsm.get());
        pumpOn = std::make_unique<DMainStatePumpOn>(fsm.get(), false);
        traverse = std::make_unique<DMainStateJogAutoTraverse>(fsm.get(), &drive, &crosshead, &feedSwitch, options);
        replace({{"DRootState", root.get()},
                 {"DMainStatePumpOn", pumpOn.get()},
                 {"DMainStateJogAutoTraverse", traverse.get()}});
        build();
        // With 10 the length is compared in tenths: 1.05 still counts as 1.0, while 1.2 is a
        // change.
        drillParamItem(rotationtest::longOrder(DBI_JOG_AUTO_TRAVERSE_LENGTH_ACCURACY, 10));
        drillParamItem(rotationtest::longOrder(DBI_JOG_AUTO_TRAVERSE_LENGTH_CHANGE_MAX_TIME, 2));
        drillParamItem(rotationtest::longOrder(DBI_JOG_AUTO_TRAVERSE_FEED_CURRENT, 500));
        drillParamItem(rotationtest::longOrder(DBI_JOG_AUTO_TRAVERSE_RPM, 3));
    }
    // A failing ASSERT leaves only this helper, not the calling test. On success both recorders
    // are emptied, so later checks see nothing of the entry.
    void start()
    {
        go(pumpOn.get());
        fsm->onKey(122, 0);
        ASSERT_EQ("DMainStateJogAutoTraverse", current());
        drive.calls.clear();
        thrust.calls.clear();
    }
    // The drive calls of one cycle at the crosshead position.
    Lines cycleAt(double position)
    {
        crosshead.position = position;
        // Only the drive calls are dropped; thrust calls add up over the cycles, so lastTraverse()
        // can find an order from an earlier one.
        drive.calls.clear();
        fsm->cycle();
        return drive.calls;
    }
    std::string lastTraverse() const
    {
        // Searches from the newest call back. rfind with position 0 matches at the start of the
        // text only, so other thrust calls are skipped; "none" means no traverse since start().
        const auto it = std::find_if(thrust.calls.rbegin(), thrust.calls.rend(),
                                     [](const std::string& call) { return call.rfind("traverse ", 0) == 0; });
        return it == thrust.calls.rend() ? "none" : *it;
    }

    // The fakes stand before the states that get pointers to them, so they are destroyed after
    // those states.
    rotationtest::Drive drive;
    drilltest::FakeCrosshead crosshead{1.0};
    JogTraverseFeedSwitch feedSwitch;
    std::unique_ptr<DRootState> root;
    std::unique_ptr<DMainStatePumpOn> pumpOn;
    std::unique_ptr<DMainStateJogAutoTraverse> traverse;
};

class JogAutoTraverseStateTest : public ::testing::Test, public JogTraverseRig {
};

TEST_F(JogAutoTraverseStateTest, AStillLengthStopsTheRotationAndTheNextChangeStartsIt)
{
    make(DMainStateJogAutoTraverse::Options());
    start();
    jogInputManager.panel.jogCommand = 2;
    const Lines none;
    const Lines stop = {"setRpm 0", "setTorque 0"};
    // With a maximum of 2, three cycles at the same length pass without a drive call and the
    // fourth stops the rotation.
    EXPECT_EQ(none, cycleAt(1.0));
    EXPECT_EQ(none, cycleAt(1.0));
    EXPECT_EQ(none, cycleAt(1.0));
    EXPECT_EQ(stop, cycleAt(1.0)); // still counter 3 > 2
    EXPECT_EQ(none, cycleAt(1.05)); // cut to 1.0
    const Lines run = cycleAt(1.2);
    ASSERT_EQ(2u, run.size());
    EXPECT_EQ("setRpm 3", run[0]);
    EXPECT_EQ("traverse 500", lastTraverse());
}

TEST_F(JogAutoTraverseStateTest, WithActivateOnceAStillLengthNeverStopsTheRotation)
{
    make(DMainStateJogAutoTraverse::Options());
    drillParamItem(rotationtest::boolOrder(DBI_JOG_AUTO_TRAVERSE_ACTIVATE_ONCE, true));
    start();
    jogInputManager.panel.jogCommand = 5;
    // Eight still cycles are twice the four that stop the rotation without this option.
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(cycleAt(1.0).empty()) << i;
    }
    EXPECT_EQ("traverse -500", lastTraverse());
}

TEST(JogAutoTraverseStateDirections, DirectionAndInversions)
{
    struct Case {
        int jogCommand;
        bool rotationInverted;
        int rotationDirection;
        bool feedInverted;
        bool switchOn;
        const char* rpm;
        const char* traverse;
    };
    // Commands 2, 18 and 19 feed with a positive current, 5 and 21 with a negative one, and
    // feedInverted swaps the sign: 2 gives -500 and 5 gives 500. The two rows with 19 differ only
    // in rotationDirection, which turns the rpm from -3 to 3 and leaves the traverse alone.
    const Case cases[] = {
        {18, false, 1, false, true, "setRpm 3", "traverse 500"},
        {21, false, 0, false, false, "setRpm -3", "traverse -500"},
        {19, true, 1, false, false, "setRpm -3", "traverse 500"},
        {19, true, 0, false, false, "setRpm 3", "traverse 500"},
        {2, false, 0, true, true, "setRpm 3", "traverse -500"},
        {5, true, 1, true, true, "setRpm 3", "traverse 500"},
        {0, false, 0, false, false, "none", "none"},
    };
    for (const Case& c : cases) {
        DMainStateJogAutoTraverse::Options options;
        options.rotationInverted = c.rotationInverted;
        options.feedInverted = c.feedInverted;
        auto rig = std::make_unique<JogTraverseRig>();
        JogTraverseRig& r = *rig;
        r.make(options);
        r.rotationDirection.direction = c.rotationDirection;
        r.feedSwitch.on = c.switchOn;
        r.start();
        r.jogInputManager.panel.jogCommand = c.jogCommand;
        // The rig starts at 1.0, so 2.0 is a length change and the cycle is not a still one.
        const Lines calls = r.cycleAt(2.0);
        EXPECT_EQ(c.rpm, calls.empty() ? std::string("none") : calls[0]) << c.jogCommand;
        EXPECT_EQ(c.traverse, r.lastTraverse()) << c.jogCommand;
        // The direction, once set, stays.
        r.jogInputManager.panel.jogCommand = c.jogCommand == 21 ? 2 : 0;
        // After 21 the opposite command 2 is given, which would order 500 in a fresh rig; the
        // traverse must remain -500.
        r.cycleAt(3.0);
        EXPECT_EQ(c.traverse, r.lastTraverse()) << c.jogCommand;
    }
}

TEST_F(JogAutoTraverseStateTest, ALostPositionOrTheKeysReleaseEndsInPumpOnWithEverythingStopped)
{
    make(DMainStateJogAutoTraverse::Options());
    // Both passes share one rig, so each has to leave the fakes as the next start() needs them.
    for (const bool lost : {true, false}) {
        start();
        EXPECT_TRUE(drillParam.isJogAutoTraverseActive());
        jogInputManager.panel.jogCommand = 2;
        cycleAt(1.5);
        // Reports up to here belong to the entry and the running traverse; only those of the
        // ending are counted below.
        report.clear();
        if (lost) {
            crosshead.ok = false;
            cycleAt(1.5);
        } else {
            // The key release does not go through cycleAt(), so the drive calls are emptied by
            // hand.
            drive.calls.clear();
            fsm->onKey(122, 1);
        }
        EXPECT_EQ("DMainStatePumpOn", current()) << lost;
        EXPECT_EQ("traverse 0", lastTraverse()) << lost;
        // Only the last two calls are compared, as the cycle may have recorded others before the
        // stop.
        EXPECT_EQ((Lines{"setRpm 0", "setTorque 0"}),
                  Lines(drive.calls.end() - 2, drive.calls.end())) << lost;
        EXPECT_FALSE(drillParam.isJogAutoTraverseActive());
        const auto reports = report.reports();
        EXPECT_EQ(lost ? 1u : 0u, reports.size());
        if (lost) {
            EXPECT_EQ(346, reports[0].eventId);
        }
        crosshead.ok = true;
        jogInputManager.panel.jogCommand = 0;
    }
}

TEST_F(JogAutoTraverseStateTest, ANullDriveIsRefusedAtConstruction)
{
    try {
        DMainStateJogAutoTraverse state(fsm.get(), nullptr, &crosshead, &feedSwitch, {});
        // Reached only when the constructor did not throw.
        ADD_FAILURE();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.what()).find("DMainStateJogAutoTraverse::pDrive is NULL"));
    }
}

} // namespace
} // namespace machinetest
