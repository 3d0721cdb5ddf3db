// The guarded moves of the stinger manager machine and the checks its data
// makes for the states: the interlock between the levels with its reports
// at most every 5 s, the usage conditions and the movement volume alarm.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "StingerManagerRig.h"

namespace {

using GuardReport = rb::test::RecordingEventReport;
using stingertest::StingerManagerRig;

// Each test begins in SBaseOutDown, the state from which both guarded moves, base in and top out,
// can be tried.
class StingerManagerGuardsTest : public ::testing::Test {
protected:
    StingerManagerGuardsTest()
    {
        rig.start();
        rig.dispatch("EvBaseOutDown");
    }

    // Counts the plain event reports with this id since the last start() or clear(). The local
    // copy lets begin and end come from one container.
    int messages(std::int32_t eventId)
    {
        const auto all = rig.reports.reports();
        return static_cast<int>(std::count(all.begin(), all.end(), GuardReport::eventReport(eventId)));
    }

    StingerManagerRig rig;
};

// With the top stingers in, the move is free. With them out it needs the button and a low enough
// top pressure: 49.9 lets it through and 50.0 refuses it. The last row shows that 80.0 does not
// matter once the top stingers are in.
TEST_F(StingerManagerGuardsTest, BaseInUpWaitsForTheTopStingersUnlessTheInterlockButtonOverrides)
{
    struct Case {
        bool topOut;
        bool button;
        double highestTopPressure;
        const char* state;
    };
    const Case cases[] = {
        {false, false, 0.0, "SBaseInUp"},  {true, false, 0.0, "SBaseOutDown"}, {true, true, 49.9, "SBaseInUp"},
        {true, true, 50.0, "SBaseOutDown"}, {false, true, 80.0, "SBaseInUp"},
    };
    for (const Case& c : cases) {
        // A fresh machine with emptied reports makes each row's message count 0 or 1 on its own.
        rig.start();
        rig.dispatch("EvBaseOutDown");
        // Set after start(), which clears the groups' answers.
        rig.rig.onContext([&] {
            rig.topActive.anyOut = c.topOut;
            rig.topActive.groupPressure = c.highestTopPressure;
        });
        // The pushed state is kept in the data object, which start() has replaced, so the button
        // has to be published anew for each row that needs it.
        if (c.button) {
            rig.rig.publish(km::EvButtonDisablePositionStingerInterlockPushed::prototype());
        }
        rig.dispatch("EvBaseInUp");
        EXPECT_EQ(c.state, rig.state()) << c.topOut << c.button << c.highestTopPressure;
        EXPECT_EQ(std::string(c.state) == "SBaseInUp" ? 0 : 1, messages(20612)) << c.highestTopPressure;
    }
}

// The third attempt comes 4000 + 1001 = 5001 ms after the first and is reported again. The silent
// attempt at 4000 therefore does not restart the interval. A passive top stinger being out is
// enough for the refusal.
TEST_F(StingerManagerGuardsTest, ARefusalIsReportedAtMostEveryFiveSeconds)
{
    rig.rig.onContext([&] { rig.topPassive.anyOut = true; });
    rig.dispatch("EvBaseInUp");
    rig.rig.advance(4000);
    rig.dispatch("EvBaseInUp");
    EXPECT_EQ(1, messages(20612));
    rig.rig.advance(1001);
    rig.dispatch("EvBaseInUp");
    EXPECT_EQ(2, messages(20612));
    EXPECT_EQ("SBaseOutDown", rig.state());
}

// Without base contact both attempts are refused, and the second falls within the report interval,
// so one message remains.
TEST_F(StingerManagerGuardsTest, TopOutUpNeedsTheBaseRockContactAndClearsALostContact)
{
    rig.dispatch("EvTopOutUp");
    rig.dispatch("EvTopOutUp");
    EXPECT_EQ("SBaseOutDown", rig.state());
    EXPECT_EQ(1, messages(20642));
    rig.rig.onContext([&] {
        // Raises the lost contact report by hand, so that the successful move below has something
        // to clear.
        rig.data->reportEvent(20641, true, ProcessIdent(-3));
        rig.baseActive.contact = true;
    });
    rig.dispatch("EvTopOutUp");
    EXPECT_EQ("STopOutUp", rig.state());
    EXPECT_FALSE(rig.rig.fromContext([&] { return rig.data->isRockContactLostReported(); }));
    EXPECT_EQ(GuardReport::stateReport(20641, false), rig.reports.reports().back());
}

TEST_F(StingerManagerGuardsTest, TheUsageConditionsAndTheDrillingModeGateTheStingers)
{
    struct Case {
        bool forced;
        bool drilling;
        bool auxiliaryRunning;
        bool met;
    };
    // The first row meets the conditions and each other row spoils just one of them. The lever
    // request, by contrast, is turned down only in the drilling mode row.
    const Case cases[] = {
        {false, false, true, true},
        {true, false, true, false},
        {false, true, true, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        bool met = false;
        bool leverActive = false;
        rig.rig.onContext([&] {
            rig.usage.forced = c.forced;
            rig.usage.drillingMode = c.drilling;
            rig.usage.auxRunning = c.auxiliaryRunning;
            met = rig.data->areUsageConditionsMet();
            leverActive = rig.data->isInputActive({5, 0, 0.5}, 6, 1, 0);
        });
        EXPECT_EQ(c.met, met) << c.forced << c.drilling << c.auxiliaryRunning;
        EXPECT_EQ(!c.drilling, leverActive);
    }
}

// The alarm is reported when the flag rises, not while it stays up. The calls true, true, false,
// true give two rises and so two reports.
TEST_F(StingerManagerGuardsTest, TheMovementVolumeAlarmIsReportedOncePerRise)
{
    const auto supervise = [&](bool exceeded) {
        rig.rig.onContext([&] {
            rig.surveillance.exceeded = exceeded;
            rig.data->superviseStingerMovement();
        });
    };
    // EvTopOutUp is refused without base contact, and the two contact events would then not lead
    // to the ramp-up.
    rig.rig.onContext([&] { rig.baseActive.contact = true; });
    for (const char* event : {"EvTopOutUp", "EvTopStingersRockContact", "EvTopStingersRockContact"}) {
        rig.dispatch(event);
    }
    ASSERT_EQ("STopRampUpPressure", rig.state());
    rig.reports.clear();
    supervise(true);
    // The direct supervision call is enough to take the machine to SAbort; no execute is needed.
    EXPECT_EQ("SAbort", rig.state());
    supervise(true);
    supervise(false);
    supervise(true);
    const auto all = rig.reports.reports();
    EXPECT_EQ(2, std::count(all.begin(), all.end(), GuardReport::stateReport(20622, true)));
}

} // namespace
