#include <algorithm>
#include <thread>

#include "AutoDrillingRig.h"
#include "RBInterface/RigEventIds.h"

namespace {

using drilltest::DrillBench;

bool printed(const DrillBench& b, const std::string& text)
{
    const auto texts = b.printedAt();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(AutoDrillingConsole, TheStepsPrintTheirStatusLinesAsTheyStand)
{
    DrillBench b;
    b.build();
    b.startSequence();
    b.rpm.rpm = 4.9;
    b.cycle();
    EXPECT_TRUE(printed(b, "[WaitForRotation  4.90   5.00    ]       "));
    b.runToRockContactWait();
    // The first sample of 5 kN after the preset: the mean 0.2.
    // The band at least 10 % of the 15 kN before rock contact wide.
    EXPECT_TRUE(printed(b, "[NFReset: filter 0.20, lower -1.3, upper 1.7     ]      "));
    EXPECT_TRUE(printed(b, "[NFReset: measured 5.0, stable 0     ]     "));
    EXPECT_TRUE(printed(b, "[NFReset: measured 5.0, stable 1     ]     "));
    b.supplier.netForce = 25.0;
    b.raise(rb::drillControl::drillFeedControl::EvDFCBitforceActive::prototype());
    b.rpm.rpm = 16.0;
    b.cycle();
    EXPECT_TRUE(printed(b, "[RPM = 16.00, limit = 20.0    ]         "));
    b.supplier.netForce = 10.0;
    b.cycle();
    ASSERT_EQ("SDecreaseRpmToStartDrillingSpeed", b.state());
    b.rpm.rpm = 12.0;
    b.cycle();
    EXPECT_TRUE(printed(b, "[SDecreaseRpmToStartDrillingSpeed: currentRpm 12.00, wantedRpm 10.00      ]      "));
    b.requestQuit();
    b.cycle();
    EXPECT_TRUE(printed(b, "[SRampDownRotationAtFailedAction RPM 12.00, 10.00 FeedOn 1      ]      "));
}

// A negative mean still has a band around it: -50 kN is stable at the 23rd
// sample too, the mean then -46.
TEST(AutoDrillingConsole, ANegativeNetForceBecomesStable)
{
    DrillBench b;
    b.build();
    b.supplier.netForce = -50.0;
    b.runToRockContactWait();
    EXPECT_TRUE(printed(b, "[NFReset: filter -46.00, lower -50.6, upper -41.4     ]      "));
    EXPECT_EQ(7, b.broker.posted[2]);
}

// The cycle thread's EvExecute and the event thread's start requests meet in
// the machine's queue: each is processed once. A start refused for the
// rotation pump asks the permission three times (check, automatic mode off
// and on again), a cycle in SIdle once.
TEST(AutoDrillingThreads, TheCycleAndTheEventThreadDispatchTogether)
{
    DrillBench b;
    drilltest::SettablePermission permission;
    b.motors.rotation = false;
    b.build();
    AutoDrillingFsmManager::Inputs inputs = b.inputs();
    inputs.data.autoPermissionHandler = &permission;
    auto manager = std::make_unique<AutoDrillingFsmManager>(inputs);
    b.manager.reset();
    ASSERT_EQ("SIdle", std::string(manager->fsm().getCurrentState()->getName().c_str()));
    const int asksAtStart = permission.asked;
    b.report.clear();
    constexpr int kCycles = 300;
    constexpr int kStarts = 100;
    std::thread cycleThread([&manager]() {
        for (int i = 0; i < kCycles; ++i) {
            manager->execute();
        }
    });
    std::thread eventThread([&b]() {
        for (int i = 0; i < kStarts; ++i) {
            b.events.dispatch(rb::EvStartAutoDrilling::prototype());
            b.events.deliver();
        }
    });
    cycleThread.join();
    eventThread.join();
    EXPECT_EQ(kCycles + 3 * kStarts, permission.asked - asksAtStart);
    EXPECT_EQ(kStarts, b.report.countOf(EV_ROTATION_PUMP_NOT_ON_WARNING));
    EXPECT_EQ("SIdle", std::string(manager->fsm().getCurrentState()->getName().c_str()));
}

} // namespace
