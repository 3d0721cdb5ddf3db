// The load valve of the carrier pump on a real sync context with the
// machine's items, and its auxiliary-valve adapter.
#include "Misc/LoadValve.h"

#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "Misc/KMAuxValveLoadValveAdapter.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigLoadValve.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// Runs a LoadValve on the rig's context and checks the load item it writes. Requests and releases
// go through onContext, events and item changes through the rig, and each returns only after a
// completed run phase, so the load can be read straight away. A request alone is not enough: the
// output follows it only once the start delay has passed. The adapter test needs no rig; it puts a
// recording ILoadValve behind the adapter and compares the calls. Refused user numbers show up as
// counted failed checks, a null event service as an exception.
constexpr std::int32_t kLoadTestCurrent = 700;

class LoadValveTest : public ::testing::Test {
protected:
    LoadValveTest()
    {
        // The database is built once per process and keeps its values from test to test, so the
        // items are set again before the valve that reads them is built.
        kmtest::presetItems({{DBI_KM_COMMON_FORCED_OUTPUT, false},
                             {DBI_EMERGENCY_STOP_ACTIVATED, false},
                             {DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, kLoadTestCurrent},
                             {DBI_OUT_R_CARRIER_HYD_PUMP_LOAD, 0}});
        valve = misctest::makeRigLoadValve(rig);
        rig.setCycle([this] { valve->update(); });
        rig.cycle();
    }

    std::int32_t load() { return rig.getLong(DBI_OUT_R_CARRIER_HYD_PUMP_LOAD); }
    void start() { rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype()); }
    void ready()
    {
        start();
        // The delay must be exceeded, not just reached: at 5000 ms the load is still 0, at 5001 ms
        // it is on.
        rig.advance(5001);
    }

    DataBaseAccess& db = kmtest::machineDatabase();
    kmtest::MachineCycleRig rig;
    // Owned by the rig, which deletes it on the context's thread.
    LoadValve* valve = nullptr;
};

} // namespace

TEST_F(LoadValveTest, TheLoadFollowsTheRequestsAfterTheStartDelay)
{
    // Requested before the start on purpose: the request is kept and takes effect when the delay
    // ends.
    rig.onContext([this] { valve->request(4); });
    start();
    struct Step {
        std::uint32_t advanceMs;
        std::int32_t load;
    };
    // The advances add up to 0, 4999, 5000 and 5001 ms after the start; only the last is past the
    // delay.
    const Step steps[] = {{0, 0}, {4999, 0}, {1, 0}, {1, kLoadTestCurrent}};
    for (const Step& step : steps) {
        rig.advance(step.advanceMs);
        EXPECT_EQ(step.load, load()) << step.advanceMs;
    }
    rig.setLong(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, 800);
    rig.cycle();
    EXPECT_EQ(800, load()) << "a new current reaches the output in the next cycle";
    rig.setLong(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, kLoadTestCurrent);
    // User 1 comes in before user 4 leaves, so the valve is never without a request and the load
    // must stay on.
    rig.onContext([this] {
        valve->request(1);
        valve->release(4);
    });
    EXPECT_EQ(kLoadTestCurrent, load()) << "another user still requests";
    rig.onContext([this] { valve->release(1); });
    EXPECT_EQ(0, load());
}

TEST_F(LoadValveTest, AnEmergencyStopClearsTheRequestsUntilTheNextStartAndDelay)
{
    // Both passes use the same valve: one stops it during the start delay, 100 ms in, the other
    // after it, with the load already on.
    for (bool pastDelay : {false, true}) {
        SCOPED_TRACE(pastDelay);
        start();
        rig.onContext([this] { valve->request(2); });
        rig.advance(pastDelay ? 6000 : 100);
        EXPECT_EQ(pastDelay ? kLoadTestCurrent : 0, load());
        rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
        EXPECT_EQ(0, load()) << "at once";
        EXPECT_FALSE(valve->isRequested(2));
        rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
        // This request is accepted after the stop but has no effect yet. It is the one that brings
        // the load back after ready() below, which requests nothing itself.
        rig.onContext([this] { valve->request(2); });
        rig.advance(6000);
        EXPECT_EQ(0, load()) << "the watch was stopped";
        ready();
        EXPECT_EQ(kLoadTestCurrent, load());
        // Leaves no request behind for the next pass.
        rig.onContext([this] { valve->release(2); });
    }
}

TEST_F(LoadValveTest, AForcedOutputKeepsItsValueAndTheRequestsActAfterwards)
{
    ready();
    rig.setBool(DBI_KM_COMMON_FORCED_OUTPUT, true);
    // Written straight to the database, without a cycle; the cycles that follow would overwrite
    // 123 if the valve still wrote its output.
    db.setLong(kmtest::machineItem(DBI_OUT_R_CARRIER_HYD_PUMP_LOAD), 123); // the service tool
    rig.onContext([this] { valve->request(5); });
    rig.cycle(2);
    EXPECT_EQ(123, load());
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_EQ(123, load()) << "not even the emergency stop writes";
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    // After an emergency stop the valve needs a new start, the full delay and a new request. All
    // of this happens while the output is still forced, so the load can appear as soon as the
    // forcing ends.
    ready();
    rig.onContext([this] { valve->request(5); });
    rig.setBool(DBI_KM_COMMON_FORCED_OUTPUT, false);
    rig.cycle();
    EXPECT_EQ(kLoadTestCurrent, load());
    rig.onContext([this] { valve->release(5); });
}

TEST_F(LoadValveTest, RequestsSurviveTheStopOfTheAuxiliarySystem)
{
    ready();
    rig.onContext([this] { valve->request(7); });
    EXPECT_EQ(kLoadTestCurrent, load());
    rig.publish(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
    rig.cycle();
    EXPECT_EQ(0, load());
    // Unlike after an emergency stop, no new request is made: user 7 is still noted, and only the
    // delay has to run again.
    start();
    rig.advance(5000);
    EXPECT_EQ(0, load());
    rig.advance(1);
    EXPECT_EQ(kLoadTestCurrent, load());
    rig.onContext([this] { valve->release(7); });
}

TEST_F(LoadValveTest, UserNumbersOutsideTheFlagsAreRefused)
{
    FailedChecks checks;
    rig.onContext([this] {
        valve->request(-1);
        valve->request(8);
        valve->release(8);
    });
    // One failed check for each refused call: two requests and one release.
    EXPECT_EQ(3U, checks.count("LoadValve"));
    // Past the delay an accepted request would show as 700, so the 0 below really means that none
    // was stored.
    ready();
    EXPECT_EQ(0, load());
}

namespace {

// Records the calls the adapter makes.
class AdapterLoadValve : public ILoadValve {
public:
    void request(std::int32_t user) override { calls.emplace_back("request", user); }
    void release(std::int32_t user) override { calls.emplace_back("release", user); }
    // update has no user, so 0 fills the second place of the pair.
    void update() override { calls.emplace_back("update", 0); }
    std::vector<std::pair<std::string, std::int32_t>> calls;
};

} // namespace

TEST(KMAuxValveLoadValveAdapterTest, MapsTheLubeMotorAndThePipeloaderAndRefusesTheRest)
{
    using Calls = std::vector<std::pair<std::string, std::int32_t>>;
    struct Case {
        bool pipeloaderEnabled;
        std::int32_t auxUser;
        Calls calls;
    };
    // User 10 becomes load valve user 6 whether or not the pipeloader is enabled; user 3 becomes 7
    // only when it is. An empty list stands for a refused user.
    const Case cases[] = {{true, 10, {{"request", 6}, {"release", 6}}},
                          {false, 10, {{"request", 6}, {"release", 6}}},
                          {true, 3, {{"request", 7}, {"release", 7}}},
                          {false, 3, {}},
                          {true, 4, {}},
                          {true, -1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.auxUser);
        FailedChecks checks;
        AdapterLoadValve loadValve;
        kalder::misc::KMAuxValveLoadValveAdapter adapter(&loadValve, c.pipeloaderEnabled);
        adapter.request(c.auxUser);
        static_cast<::IAuxValve&>(adapter).release(static_cast<long>(c.auxUser));
        EXPECT_EQ(c.calls, loadValve.calls);
        // A refused user fails one check in request and one in release, hence 2.
        EXPECT_EQ(c.calls.empty() ? 2U : 0U, checks.count("KMAuxValveLoadValveAdapter"));
        adapter.releaseAll();
        EXPECT_EQ(c.calls, loadValve.calls) << "releaseAll never reaches the load valve";
    }
}

TEST(LoadValveNullTest, ANullEventServiceIsRefused)
{
    EXPECT_THROW(LoadValve(nullptr, nullptr, nullptr, nullptr, nullptr, 5000), zel::assert::AssertNotNullFailure);
}
