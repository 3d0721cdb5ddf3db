// The idle shutdown on a real drill context and the manual clock: the
// warning and pop-up one minute before the idle time runs out, the shutdown
// at its end, and the events that restart the period or shut down at once.
#include "KMQuorSystem/QuorSurveillance.h"

#include <gtest/gtest.h>

#include "Base/Mail/GuiPopupMail.h"
#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using Report = rb::test::RecordingEventReport;
// Both ids are handed to the constructor below, so a report matches only if the surveillance
// passes on the id it was given for that occasion.
constexpr std::int32_t kWarningEvent = 20022;
constexpr std::int32_t kShutdownEvent = 20021;
// One minute in milliseconds, the unit of the rig's clock steps; the idle time item counts whole
// minutes.
constexpr std::uint32_t kMinute = 60000;

// One sink serves all tests of the process: it is built on the first call and lives until exit, so
// mails left by one test would still be there for the next.
rigc::test::RecordingMailSink& popupSink()
{
    static rigc::test::RecordingMailSink sink(GuiPopupMail::kDisplayProcess);
    return sink;
}

// Each test gets its own rig, report list and surveillance, with the idle period already running
// when the test body starts.
class QuorSurveillanceTest : public ::testing::Test {
protected:
    QuorSurveillanceTest()
    {
        // Empties the shared sink, so that popups() counts only this test's mails.
        popupSink().take();
        rig.setBool(DBI_OUT_R_SYSTEM_SHUT_DOWN, false);
        rig.setBool(DBI_DIESEL_ENGINE_ON, false);
        rig.setBool(DBI_INP_V_HIGH_VOLTAGE_QUOR4, false);
        surveillance = rig.make<QuorSurveillance>([this] {
            return new QuorSurveillance(&report, rig.events(), rig.boolPoint(DBI_OUT_R_SYSTEM_SHUT_DOWN),
                                        rig.boolPoint(DBI_INP_V_HIGH_VOLTAGE_QUOR4),
                                        rig.longPoint(DBI_SYSTEM_SHUTDOWN_IDLE_TIME),
                                        rig.boolPoint(DBI_DIESEL_ENGINE_ON), kWarningEvent, kShutdownEvent,
                                        ManualTickCount::ticks);
        });
        // Ten minutes puts the warning at 540000 ms and the shutdown at 600000 ms after the period
        // starts.
        rig.setLong(DBI_SYSTEM_SHUTDOWN_IDLE_TIME, 10);
        rig.setCycle([this] { surveillance->check(); });
        rig.cycle(); // the idle period starts
    }

    // The pop-ups mailed since the last call, each checked for its words.
    int popups()
    {
        // Taking the mails empties the sink, so a second call without a new pop-up returns 0.
        int count = 0;
        for (ZelMail& mail : popupSink().take()) {
            GuiPopupMail popup;
            popup.fromMail(mail);
            EXPECT_EQ(216, popup.getWord(1));
            EXPECT_EQ(54, popup.getWord(3));
            EXPECT_EQ(100751, popup.getWord(4));
            EXPECT_EQ(3842, popup.getWord(5));
            EXPECT_EQ(1, popup.getWord(6));
            ++count;
        }
        return count;
    }
    // As the mail handler hands the pop-up answers on.
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        // The lambda holds its own reference to the event. The cycle that follows runs check()
        // once, so a test sees the state after both.
        rig.onContext([this, event] { rig.events()->dispatch(event); });
        rig.cycle();
    }
    // Copies the list before clearing it, so each expectation covers only what was reported since
    // the previous call.
    std::vector<Report::Report> reports()
    {
        std::vector<Report::Report> out = report.reports();
        report.clear();
        return out;
    }

    kmtest::MachineCycleRig rig;
    Report report;
    QuorSurveillance* surveillance = nullptr;
};

} // namespace

TEST_F(QuorSurveillanceTest, WarnsAMinuteBeforeAndShutsDownAtTheIdleTime)
{
    // Stops at 539900 ms, 100 ms short of the warning; the next second crosses 540000 ms.
    rig.advance(9 * kMinute - 100, 1000);
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(0, popups());
    rig.advance(1000);
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(kWarningEvent)}, reports());
    EXPECT_EQ(1, popups());
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_SYSTEM_SHUT_DOWN));
    // Reaches 599900 ms. The empty list also shows that the warning is not repeated in each cycle
    // of the last minute.
    rig.advance(kMinute - 1000, 1000);
    EXPECT_TRUE(reports().empty());
    rig.advance(1000, 1000);
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(kShutdownEvent)}, reports());
    EXPECT_TRUE(rig.getBool(DBI_OUT_R_SYSTEM_SHUT_DOWN));
    EXPECT_EQ(0, popups());
}

TEST_F(QuorSurveillanceTest, RunningEngineOrResetStartsAFullPeriod)
{
    rig.advance(9 * kMinute + 1000, 1000);
    EXPECT_EQ(1u, reports().size());
    rig.setBool(DBI_DIESEL_ENGINE_ON, true);
    // With the minutes before, this goes well past the ten minute limit, so an idle period that
    // kept running would have shut down here.
    rig.advance(5 * kMinute, 1000);
    rig.setBool(DBI_DIESEL_ENGINE_ON, false); // a new period starts within a cycle
    // 538000 ms stays 2 s below the warning and the next 4 s end 2 s above it, which leaves room
    // for the cycle in which the period starts.
    rig.advance(9 * kMinute - 2000, 1000);
    EXPECT_TRUE(reports().empty());
    rig.advance(4000, 1000);
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(kWarningEvent)}, reports());

    // The warning is already out and the shutdown less than a minute away; the quiet 538 s that
    // follow prove the restart, and the second warning proves that it can be given again.
    dispatch(kalder::misc::EvResetQuorIdleTimer::prototype());
    rig.advance(9 * kMinute - 2000, 1000);
    EXPECT_TRUE(reports().empty());
    rig.advance(4000, 1000);
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(kWarningEvent)}, reports());
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_SYSTEM_SHUT_DOWN));
    // Called for its checks of the pop-up words; the count is not tested.
    popups();
}

TEST_F(QuorSurveillanceTest, ShutdownEventActsEvenWithTheEngineRunning)
{
    rig.setBool(DBI_INP_V_HIGH_VOLTAGE_QUOR4, true);
    // No time is advanced up to the idle limit, so the shutdown comes from the event alone, and
    // the single report shows that no warning precedes it.
    dispatch(kalder::misc::EvShutdownQuorSystem::prototype());
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(kShutdownEvent)}, reports());
    EXPECT_TRUE(rig.getBool(DBI_OUT_R_SYSTEM_SHUT_DOWN));
}

TEST_F(QuorSurveillanceTest, WithoutATickSourceTheIdlePeriodRunsOnTheOsTickCount)
{
    // Both the default and an explicit null: the first check starts the stop
    // watch on the OS tick count, and a fresh idle period gives no warning.
    for (const bool explicitNull : {false, true}) {
        // A further instance beside the fixture's. The rig's cycle does not call it, so its checks
        // are run by hand below.
        QuorSurveillance* own = rig.make<QuorSurveillance>([this, explicitNull] {
            return explicitNull
                       ? new QuorSurveillance(&report, rig.events(), rig.boolPoint(DBI_OUT_R_SYSTEM_SHUT_DOWN),
                                              rig.boolPoint(DBI_INP_V_HIGH_VOLTAGE_QUOR4),
                                              rig.longPoint(DBI_SYSTEM_SHUTDOWN_IDLE_TIME),
                                              rig.boolPoint(DBI_DIESEL_ENGINE_ON), kWarningEvent, kShutdownEvent,
                                              nullptr)
                       : new QuorSurveillance(&report, rig.events(), rig.boolPoint(DBI_OUT_R_SYSTEM_SHUT_DOWN),
                                              rig.boolPoint(DBI_INP_V_HIGH_VOLTAGE_QUOR4),
                                              rig.longPoint(DBI_SYSTEM_SHUTDOWN_IDLE_TIME),
                                              rig.boolPoint(DBI_DIESEL_ENGINE_ON), kWarningEvent, kShutdownEvent);
        });
        rig.onContext([own] {
            own->check();
            // The second check is the one that finds the stop watch already running.
            own->check();
        });
        // The streamed flag tells which of the two forms failed.
        EXPECT_TRUE(reports().empty()) << explicitNull;
        EXPECT_FALSE(rig.getBool(DBI_OUT_R_SYSTEM_SHUT_DOWN)) << explicitNull;
    }
}
