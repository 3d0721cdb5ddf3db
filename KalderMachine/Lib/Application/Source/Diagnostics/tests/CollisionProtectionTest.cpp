// The collision protection between pipe loader and crosshead on a real sync
// context with the machine's items: the crosshead check with its margin,
// the arm positions, the warning held 5 s, the disabled reports and the
// report filter.
#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMDiagnostics/CollisionProtection.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/SettableCrosshead.h"

namespace {

using namespace km::diagnostics;
using Report = rb::test::RecordingEventReport;

// Three different ids let states() tell the warning, the display and the log report apart in a
// single recording.
constexpr std::int32_t kWarning = 20657;
constexpr std::int32_t kDisplay = 20658;
constexpr std::int32_t kLog = 20659;

// An arm whose swing is set by the test. It starts at the drill centre and not away, the position
// in which the crosshead limits decide. The values are atomic because the test sets them while the
// protection reads them on the rig's context.
class SettableArm : public kalder::pipeloader::IPipeloaderPosition {
public:
    bool isSwingAtPlungePos(double) override { return false; }
    bool isSwingAtDrillCenter(double tolerance) override
    {
        lastTolerance = tolerance;
        return atCenter.load();
    }
    bool isSwingNearPlungePos() override { return false; }
    bool isSwingNearDrillCenter() override { return false; }
    bool isSwingAwayFromCrosshead() override { return away.load(); }
    bool isZoomAtMinPos(double) override { return false; }
    bool isZoomAtMaxPos(double) override { return false; }
    bool isZoomNearMinPos() override { return false; }
    bool isZoomNearMaxPos() override { return false; }
    bool isZoomBeyondSwingLimit() override { return false; }
    std::atomic<bool> away{false};
    std::atomic<bool> atCenter{true};
    std::atomic<double> lastTolerance{0.0};
};

class CollisionProtectionTest : public ::testing::Test {
protected:
    CollisionProtectionTest()
    {
        // The items need their values before the protection is built, since its first
        // notifications already forward states. The limits 900 and 400 are the numbers the feed
        // tests work around.
        kmtest::presetItems({{DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE, false},
                             {DBI_PIPELOADER_FEED_PROTECTION_DISABLED, false},
                             {DBI_PIPELOADER_FEED_PROTECTION_LIMIT_DOWNWARDS, 900},
                             {DBI_PIPELOADER_FEED_PROTECTION_LIMIT_UPWARDS, 400},
                             {DBI_KM_DRILL_DIRECTION_UPWARDS, false}});
        protection = rig.make<CollisionProtection>([this] {
            return new CollisionProtection(
                rig.events(), rig.timers(), &arm, &crosshead, rig.boolPoint(DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE),
                rig.boolPoint(DBI_PIPELOADER_FEED_PROTECTION_DISABLED),
                rig.longPoint(DBI_PIPELOADER_FEED_PROTECTION_LIMIT_DOWNWARDS),
                rig.longPoint(DBI_PIPELOADER_FEED_PROTECTION_LIMIT_UPWARDS),
                rig.boolPoint(DBI_KM_DRILL_DIRECTION_UPWARDS), kWarning, kDisplay, kLog, &report);
        });
        rig.cycle();
        // The first notifications forward the initial states (false).
        EXPECT_EQ(1U, states(kLog, false));
        EXPECT_EQ(1U, states(kDisplay, false));
        EXPECT_EQ(1U, states(kWarning, false));
        // Moves the start of counting past the initial reports. The three expectations above still
        // ran with base at 0; from here on states() sees what the test itself causes.
        base = report.reports().size();
    }
    // Sets the crosshead first and then asks on the context, so the answer belongs to the given
    // position.
    bool feed(long command, double position)
    {
        crosshead.position = position;
        return rig.fromContext([&] { return protection->isFeedBlocked(command); });
    }
    bool start()
    {
        return rig.fromContext([&] { return protection->isStartBlocked(); });
    }
    std::size_t states(std::int32_t id, bool state) const
    {
        std::size_t n = 0;
        const std::vector<Report::Report> all = report.reports();
        for (std::size_t i = base; i < all.size(); ++i) {
            n += all[i] == Report::stateReport(id, state) ? 1 : 0;
        }
        return n;
    }

    // The rig is declared after the arm, the crosshead and the report, so it is destroyed before
    // the objects that the protection points to.
    SettableArm arm;
    misctest::SettableCrosshead crosshead;
    Report report;
    kmtest::MachineCycleRig rig;
    CollisionProtection* protection = nullptr;
    std::size_t base = 0;
};

} // namespace

TEST_F(CollisionProtectionTest, DownwardsTheLowerLimitWithTheMargin)
{
    // Drilling downwards blocks positions below the limit. Command -1 is free from 900 - 100 =
    // 800, while command 1 gets no margin and is free from 900.
    EXPECT_TRUE(feed(-1, 799.9));
    // The fake recorded the tolerance of the last drill centre question, which shows that the
    // protection asks with 5.
    EXPECT_DOUBLE_EQ(5.0, arm.lastTolerance.load());
    EXPECT_FALSE(feed(-1, 800.0));
    EXPECT_TRUE(feed(1, 899.9));
    EXPECT_FALSE(feed(1, 900.0));
}

TEST_F(CollisionProtectionTest, UpwardsTheUpperLimitWithTheMargin)
{
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    rig.cycle();
    // Upwards the comparison turns round and positions above the limit block. Command 1 now has
    // the margin, 400 + 100 = 500, and command -1 is held to 400 exactly.
    EXPECT_TRUE(feed(1, 500.1));
    EXPECT_FALSE(feed(1, 500.0));
    EXPECT_TRUE(feed(-1, 400.1));
    EXPECT_FALSE(feed(-1, 400.0));
}

TEST_F(CollisionProtectionTest, ZeroFeedNeverBlocksAndClearsTheWarning)
{
    EXPECT_TRUE(feed(-1, 0.0));
    EXPECT_EQ(1U, states(kWarning, true));
    // Same position as the blocked feed before. The zero command takes the warning back at once,
    // without waiting for the 5 s.
    EXPECT_FALSE(feed(0, 0.0));
    EXPECT_EQ(1U, states(kWarning, false));
}

TEST_F(CollisionProtectionTest, TheArmBetweenBlocksEverything)
{
    // Neither at the centre nor away. The positions 5000 and -5000 lie far to either side of the
    // limits, so the block cannot come from the crosshead.
    arm.atCenter = false;
    EXPECT_TRUE(feed(1, 5000.0));
    EXPECT_TRUE(feed(-1, -5000.0));
    EXPECT_TRUE(start());
    arm.away = true;
    // With the arm away, position 0 is allowed although it lies far below the downward limit.
    EXPECT_FALSE(feed(1, 0.0));
    EXPECT_FALSE(start());
    // The emergency mode is switched on while the arm is still away. Only then does the arm return
    // between the positions, so the answers that follow rest on the emergency mode alone.
    rig.setBool(DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE, true);
    rig.cycle();
    arm.away = false;
    EXPECT_FALSE(start()) << "the emergency mode lets everything pass";
    EXPECT_FALSE(feed(1, 0.0));
}

TEST_F(CollisionProtectionTest, TheWarningStays5sAfterTheLastBlock)
{
    EXPECT_TRUE(feed(-1, 0.0));
    rig.advance(4000);
    rig.cycle();
    // The second block comes at 4000 ms and moves the end of the warning from 5000 to 9000 ms.
    EXPECT_TRUE(feed(-1, 0.0)) << "restarts the timer";
    // This leads to 8999 ms, one short of the end. The single millisecond further down completes
    // the 5000 since the last block.
    rig.advance(4999);
    rig.cycle();
    EXPECT_EQ(0U, states(kWarning, false));
    rig.advance(1);
    rig.cycle();
    EXPECT_EQ(1U, states(kWarning, true)) << "the filter forwards the same state once";
    EXPECT_EQ(1U, states(kWarning, false));
}

TEST_F(CollisionProtectionTest, SwitchedOffWhileDrilling)
{
    // Drilling is entered before the protection is switched off, because the display report
    // depends on the mode as well as on the input.
    rig.publish(km::EvKMModeDrilling::prototype());
    rig.cycle();
    rig.setBool(DBI_PIPELOADER_FEED_PROTECTION_DISABLED, true);
    rig.cycle();
    EXPECT_EQ(1U, states(kLog, true));
    EXPECT_EQ(1U, states(kDisplay, true));
    // Position 0 would block with the protection on.
    EXPECT_FALSE(feed(-1, 0.0));
    rig.publish(km::EvKMModeIdle::prototype());
    rig.cycle();
    // Leaving drilling withdraws the display report although the input is still set.
    EXPECT_EQ(1U, states(kDisplay, false));
    EXPECT_EQ(0U, states(kLog, false)) << "the log event follows the input in every mode";
    rig.setBool(DBI_PIPELOADER_FEED_PROTECTION_DISABLED, false);
    rig.cycle();
    EXPECT_EQ(1U, states(kLog, false));
}
