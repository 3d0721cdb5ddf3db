// The water mist surveillance on a real sync context with the machine's
// items: the 1 s low-flow stop with drill command 2 and 20636.
#include <atomic>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "Misc/WaterMistSurveillance.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

using namespace kalder::misc;
using Report = rb::test::RecordingEventReport;

// Feeds drilling events and flow values to a WaterMistSurveillance and checks its two reactions: a
// command posted to the broker and a low-flow report. MistCommands collects the posts under a
// lock, since they arrive on the context's thread while the test reads from its own. The fixture's
// helpers each add a cycle after their event, value or clock step, so that the reaction is
// complete before the checks. The broker and the report are declared before the rig and so outlive
// the surveillance that uses them.
class MistCommands : public IDrillCommandBroker {
public:
    int peekCommand() override { return 0; }
    int takeCommand() override { return 0; }
    void postCommand(int command) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_posted.push_back(command);
    }
    bool hasCommand() override { return false; }
    // Returns a copy made under the lock, so the caller can compare it without holding the lock.
    std::vector<int> posted()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_posted;
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_posted;
};

class WaterMistSurveillanceTest : public ::testing::Test {
protected:
    WaterMistSurveillanceTest()
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        // Valve on and a flow far above the 0.5 minimum, so that a test starts without a low flow
        // and brings one about itself.
        db.setBool(DataBaseIdent::own(DBI_OUT_R_EXT_AIR_VALVE), true);
        db.setFloat(DataBaseIdent::own(DBI_INP_V_AIR_FLOW_SENSOR_WATERMIST), 10.0);
        // The pointer is not kept: the tests reach the surveillance only through events, items and
        // time, and the rig deletes it.
        rig.make<WaterMistSurveillance>([this] {
            return new WaterMistSurveillance(rig.events(), rig.timers(), &commands, &report,
                                             rig.boolPoint(DBI_OUT_R_EXT_AIR_VALVE),
                                             rig.floatPoint(DBI_INP_V_AIR_FLOW_SENSOR_WATERMIST));
        });
        rig.cycle();
    }
    void drilling(bool on)
    {
        if (on) {
            rig.publish(rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter::prototype());
        } else {
            rig.publish(rb::drillfsm::EvLockedDrillFeedOff::prototype());
        }
        rig.cycle();
    }
    void flow(double value)
    {
        rig.setFloat(DBI_INP_V_AIR_FLOW_SENSOR_WATERMIST, value);
        rig.cycle();
    }
    void step(std::uint32_t ms)
    {
        rig.advance(ms);
        rig.cycle();
    }
    std::size_t lowReports() const
    {
        return report.count(Report::eventReport(WaterMistSurveillance::EV_AIRFLOW_WATERMIST_LOW));
    }

    MistCommands commands;
    Report report;
    kmtest::MachineCycleRig rig;
};

} // namespace

TEST_F(WaterMistSurveillanceTest, OneSecondLowStopsTheFeedOnce)
{
    drilling(true);
    flow(0.49);
    // Exactly 1000 ms is enough, because this is a timer of the timer service that expires when
    // due, not a stop watch that has to be exceeded.
    step(1000);
    EXPECT_EQ(std::vector<int>{2}, commands.posted());
    EXPECT_EQ(1U, lowReports());
    step(3000);
    EXPECT_EQ(1U, lowReports()) << "a flow that stays low is reported once";
}

TEST_F(WaterMistSurveillanceTest, ExactlyTheMinimumIsSufficient)
{
    drilling(true);
    flow(0.5);
    step(2000);
    EXPECT_TRUE(commands.posted().empty());
}

TEST_F(WaterMistSurveillanceTest, ARecoveryWithinTheSecondCancels)
{
    drilling(true);
    flow(0.0);
    step(900);
    flow(0.5);
    // 2900 ms after the flow fell, well past the second, nothing has been posted: the recovery at
    // 900 ms cancelled the timer.
    step(2000);
    EXPECT_TRUE(commands.posted().empty());
    EXPECT_EQ(0U, lowReports());
}

TEST_F(WaterMistSurveillanceTest, TheEndOfDrillingLeavesTheTimerRunning)
{
    drilling(true);
    flow(0.0);
    step(500);
    drilling(false);
    // The low flow began 1100 ms ago, of which only the first 500 ms were spent drilling.
    step(600);
    EXPECT_EQ(std::vector<int>{2}, commands.posted()) << "the pending timer still expires";
    EXPECT_EQ(1U, lowReports());
}

TEST_F(WaterMistSurveillanceTest, NoSupervisionWithTheAirValveOff)
{
    // Switched off before drilling begins, so the low flow below never starts the timer.
    rig.setBool(DBI_OUT_R_EXT_AIR_VALVE, false);
    rig.cycle();
    drilling(true);
    flow(0.0);
    step(3000);
    EXPECT_TRUE(commands.posted().empty());
}
