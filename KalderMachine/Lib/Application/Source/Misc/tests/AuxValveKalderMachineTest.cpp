// The auxiliary valve on a real sync context with the machine's items: the
// start delay, the pressure levels, the emergency stop, the forced outputs,
// the stop and restart of the auxiliary system and the requests of a second
// thread.
#include "Misc/AuxValveKalderMachine.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/DbParamOrderForwarder.h"
#include "MiscTest/MachineCycleRig.h"
#include "PeripheralDevices/PressureCtrl.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

// Three different values, so the pressure output alone shows which level was chosen.
constexpr std::int32_t kAuxTestHigh = 900;
constexpr std::int32_t kAuxTestNormal = 600;
constexpr std::int32_t kAuxTestLow = 300;

const std::int32_t kAuxTestForcedItems[] = {DBI_DRI_FORCED_OUTPUT,        DBI_MOVE_FORCED_OUTPUT,
                                            DBI_PIPELOADER_FORCED_OUTPUT, DBI_STINGERS_FORCED_OUTPUT,
                                            DBI_WRENCH_FORCED_OUTPUT,     DBI_KM_COMMON_FORCED_OUTPUT};

// The drill context's part: every database order goes to the valve.
using AuxValveOrders = misctest::DbParamOrderForwarder<AuxValveKalderMachine>;

// The valve runs on a real PressureCtrl, so the tests can read both results from the database: the
// circuit flag and the pressure current. Time moves only through the rig, and the requests in the
// fixture tests, apart from the second-thread one, are placed with onContext().
class AuxValveTest : public ::testing::Test {
protected:
    AuxValveTest()
    {
        kmtest::presetEach(kAuxTestForcedItems, false);
        kmtest::presetItems({{DBI_EMERGENCY_STOP_ACTIVATED, false},
                             {DBI_OUT_R_AUX_HYD_CURCUIT, false},
                             {DBI_OUT_R_PRESSURE_CTRL_AUX, 0},
                             {DBI_AUX_PRESSURE_HIGH_CURRENT, kAuxTestHigh},
                             {DBI_AUX_PRESSURE_NORMAL_CURRENT, kAuxTestNormal},
                             {DBI_AUX_PRESSURE_LOW_CURRENT, kAuxTestLow}});
        // Order matters in this constructor: init() of the valve takes the pressure control, and
        // the order forwarder takes the valve.
        pressure = rig.make<PressureCtrl>([this] {
            return new PressureCtrl(*rig.longPoint(DBI_OUT_R_PRESSURE_CTRL_AUX),
                                    *rig.longPoint(DBI_AUX_PRESSURE_HIGH_CURRENT),
                                    *rig.longPoint(DBI_AUX_PRESSURE_NORMAL_CURRENT),
                                    *rig.longPoint(DBI_AUX_PRESSURE_LOW_CURRENT),
                                    *rig.boolPoint(DBI_KM_COMMON_FORCED_OUTPUT),
                                    *rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED));
        });
        valve = rig.make<AuxValveKalderMachine>([this] {
            auto* made = new AuxValveKalderMachine(&ManualTickCount::ticks);
            made->init(5000, pressure, rig.events());
            return made;
        });
        rig.make<AuxValveOrders>([this] { return new AuxValveOrders(rig.mails(), *valve); });
        // Subscribed after the forwarder exists, so that database orders already have a receiver.
        rig.onContext([this] { valve->subscribeItems(rig.ident()); });
        // Requests only take effect in update(), hence the rig.cycle() after request() and
        // release() in the tests.
        rig.setCycle([this] { valve->update(); });
        rig.cycle();
    }
    bool circuit() { return rig.getBool(DBI_OUT_R_AUX_HYD_CURCUIT); }
    std::int32_t pressureOut() { return rig.getLong(DBI_OUT_R_PRESSURE_CTRL_AUX); }
    void onContext(const std::function<void()>& f) { rig.onContext(f); }
    void start()
    {
        rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    }
    // Started and past the delay.
    void ready()
    {
        start();
        // One millisecond more than the 5000 given to init(), because at exactly 5000 the valve is
        // still held off.
        rig.advance(5001);
    }

    kmtest::MachineCycleRig rig;
    PressureCtrl* pressure = nullptr;
    AuxValveKalderMachine* valve = nullptr;
};

} // namespace

TEST_F(AuxValveTest, TheCircuitFollowsTheRequestsOnlyAfterTheStartDelay)
{
    // User 4 asks before the auxiliary system has started. The request must be kept, not lost, and
    // act once the delay is over.
    onContext([this] { valve->request(4); }); // before the start: kept
    rig.cycle();
    EXPECT_FALSE(circuit());
    start();
    struct Step {
        std::uint32_t advanceMs;
        bool on;
    };
    // The advances add up: 0, 2500, 5000 and 5001 ms after the start. Only the last one is past
    // the delay.
    const Step steps[] = {{0, false}, {2500, false}, {2500, false}, {1, true}};
    for (const Step& step : steps) {
        rig.advance(step.advanceMs);
        EXPECT_EQ(step.on, circuit()) << "after " << step.advanceMs;
    }
    EXPECT_EQ(kAuxTestNormal, pressureOut());

    onContext([this] { valve->release(4); });
    rig.cycle();
    EXPECT_FALSE(circuit());
    EXPECT_EQ(0, pressureOut());
}

TEST_F(AuxValveTest, TheHighestLevelOfTheRequestingUsersWins)
{
    ready();
    struct Case {
        std::vector<std::int32_t> users;
        std::int32_t current;
        bool on;
    };
    // Users have fixed levels, and the highest one requested sets the current: 5 asks for low and
    // 19 for high, so together they give 900. User 2 opens the circuit without asking for
    // pressure, which is why on and a current of 0 go together there.
    const Case cases[] = {{{5, 19}, kAuxTestHigh, true}, {{5, 26}, kAuxTestNormal, true}, {{5}, kAuxTestLow, true},
                          {{10}, kAuxTestLow, true},     {{2}, 0, true},                  {{24, 0}, kAuxTestHigh, true},
                          {{18}, kAuxTestNormal, true},  {{}, 0, false}};
    for (const Case& c : cases) {
        onContext([this, &c] {
            valve->releaseAll();
            for (std::int32_t user : c.users) {
                valve->request(user);
            }
        });
        // releaseAll holds the valve passive until the next start.
        ready();
        EXPECT_EQ(c.current, pressureOut()) << c.users.size();
        EXPECT_EQ(c.on, circuit()) << c.users.size();
    }
}

TEST_F(AuxValveTest, AnEmergencyStopDropsTheRequestsAndHoldsTheValveUntilTheNextStart)
{
    // The stop is tried both during the delay, at 1000 ms with the circuit still off, and after
    // it, at 6000 ms with the circuit on. Both must end in the same passive state.
    for (bool pastDelay : {false, true}) {
        SCOPED_TRACE(pastDelay);
        start();
        onContext([this] { valve->request(19); });
        rig.advance(pastDelay ? 6000 : 1000);
        EXPECT_EQ(pastDelay, circuit());
        rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
        EXPECT_FALSE(circuit());
        EXPECT_EQ(0, pressureOut());
        EXPECT_FALSE(valve->isRequested(19));

        rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
        // The new request is accepted although the valve is passive. Even 6000 ms, more than the
        // whole delay, do not open the circuit without a new start.
        onContext([this] { valve->request(19); });
        rig.advance(6000);
        EXPECT_FALSE(circuit()) << "passive until the next start";
        ready();
        EXPECT_TRUE(circuit());
        EXPECT_EQ(kAuxTestHigh, pressureOut());
        // Drops the request so that the second round begins with none.
        onContext([this] { valve->release(19); });
        rig.cycle();
    }
}

TEST_F(AuxValveTest, AnyForcedOutputFreezesBothOutputs)
{
    ready();
    // One item at a time, so each of the six has to freeze the outputs by itself.
    for (std::int32_t forced : kAuxTestForcedItems) {
        SCOPED_TRACE(forced);
        onContext([this] { valve->request(6); });
        rig.cycle();
        ASSERT_TRUE(circuit());
        rig.setBool(forced, true);
        // The change from user 6 at 600 to user 5 at 300 happens while frozen. The output has to
        // stay at 600 now and go to 300 in the first cycle after the forced output ends, which
        // shows that requests are still recorded meanwhile.
        onContext([this] {
            valve->release(6);
            valve->request(5);
        });
        rig.cycle(2);
        EXPECT_TRUE(circuit());
        EXPECT_EQ(kAuxTestNormal, pressureOut());
        rig.setBool(forced, false);
        rig.cycle();
        EXPECT_EQ(kAuxTestLow, pressureOut());
        onContext([this] { valve->release(5); });
        rig.cycle();
        EXPECT_FALSE(circuit());
    }
}

// Unlike the emergency stop, a stop of the auxiliary system keeps the requests: user 25 asks once
// and is served again after the next start and its full delay.
TEST_F(AuxValveTest, RequestsSurviveAStopAndActAgainAfterTheNextStart)
{
    ready();
    onContext([this] { valve->request(25); });
    rig.cycle();
    ASSERT_TRUE(circuit());
    rig.publish(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
    EXPECT_FALSE(circuit());
    EXPECT_EQ(0, pressureOut());
    start();
    EXPECT_FALSE(circuit()) << "the start switches off at once";
    rig.advance(5000);
    EXPECT_FALSE(circuit());
    rig.advance(1);
    EXPECT_TRUE(circuit());
    EXPECT_EQ(kAuxTestNormal, pressureOut());
    // A start while on switches off at once.
    start();
    EXPECT_FALSE(circuit());
    onContext([this] { valve->release(25); });
    rig.cycle();
}

TEST_F(AuxValveTest, UserNumbersOutsideTheFlagsAreRefused)
{
    FailedChecks checks;
    onContext([this] {
        // One number below the range, the first one above it and one far above.
        for (std::int32_t user : {-1, 27, 1000}) {
            valve->request(user);
            valve->release(user);
        }
    });
    // Three bad users with two calls each make six reports.
    EXPECT_EQ(6U, checks.count("AuxValveKalderMachine"));
    // A refused number must not have touched a neighbouring flag either.
    for (std::int32_t user = 0; user < AuxValveKalderMachine::kUsers; ++user) {
        EXPECT_FALSE(valve->isRequested(user)) << user;
    }
}

TEST(AuxValveInitTest, CallsBeforeInitAreReportedAndStillActAndInitRefusesNulls)
{
    kmtest::machineDatabase(); // the valve's items, never a database file
    FailedChecks checks;
    AuxValveKalderMachine valve;
    valve.request(3);
    EXPECT_TRUE(valve.isRequested(3));
    valve.release(3);
    EXPECT_FALSE(valve.isRequested(3));
    // One report each from request() and release(); the two isRequested() calls add none.
    EXPECT_EQ(2U, checks.count("AuxValveKalderMachine"));
    // A failed init() must leave the valve uninitialised, so the request after it is reported as
    // the third.
    EXPECT_THROW(valve.init(5000, nullptr, nullptr), zel::assert::AssertNotNullFailure);
    valve.request(3);
    EXPECT_EQ(3U, checks.count("AuxValveKalderMachine")) << "still not initialised";
}

TEST_F(AuxValveTest, RequestsFromASecondThreadWhileTheCycleRuns)
{
    ready();
    std::atomic<bool> done{false};
    // Calls the valve directly rather than through onContext(), so requests really run alongside
    // update() in the cycles below.
    std::thread moveProcess([this, &done] {
        for (int i = 0; i < 2000; ++i) {
            valve->request(24);
            valve->release(24);
            valve->request(18);
        }
        // The loop ends with 24 released and 18 requested. This last request makes the final state
        // certain: both are set, and user 24 brings the high level.
        valve->request(24);
        done = true;
    });
    while (!done.load()) {
        rig.cycle();
    }
    moveProcess.join();
    // The loop above can end without a cycle after the last request, so one more is needed before
    // the outputs are checked.
    rig.cycle();
    EXPECT_TRUE(circuit());
    EXPECT_EQ(kAuxTestHigh, pressureOut());
    EXPECT_TRUE(valve->isRequested(18));
    EXPECT_TRUE(valve->isRequested(24));
    onContext([this] {
        valve->release(18);
        valve->release(24);
    });
    rig.cycle();
}

TEST(AuxValveSingletonTest, OneValveForTheProgram)
{
    kmtest::machineDatabase();
    EXPECT_EQ(AuxValveKalderMachine::instance(), AuxValveKalderMachine::instance());
}
