// The processor-load samples of the I/O cycle: each keeps its last value,
// its minimum and its maximum, and is handed out as the load of its phase;
// and the cycle's counters, each counted by its own call.
#include "IoFsm/IoSyncPerformance.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<double> loads(const IoSyncPerformance& performance, void (IoSyncPerformance::*copy)(double*) const)
{
    double out[IoSyncPerformance::kLoadFigures];
    (performance.*copy)(out);
    return std::vector<double>(out, out + IoSyncPerformance::kLoadFigures);
}

TEST(IoSyncPerformanceTest, LoadSamplesKeepLastMinimumAndMaximumPerPhase)
{
    IoSyncPerformance performance;
    const std::vector<double> unrecorded = {0.0, 101.0, 0.0};
    EXPECT_EQ(unrecorded, loads(performance, &IoSyncPerformance::copyIoReadLoad));
    EXPECT_EQ(unrecorded, loads(performance, &IoSyncPerformance::copyRunExecLoad));
    EXPECT_EQ(unrecorded, loads(performance, &IoSyncPerformance::copyPostRunExecLoad));

    // Arguments: write start (run execution), read end (I/O read), cycle
    // start (post-run execution).
    performance.recordLoads(40.0, 20.0, 10.0);
    performance.recordLoads(60.0, 10.0, 30.0);
    performance.recordLoads(50.0, 15.0, 0.0);
    EXPECT_EQ((std::vector<double>{15.0, 10.0, 20.0}), loads(performance, &IoSyncPerformance::copyIoReadLoad));
    EXPECT_EQ((std::vector<double>{50.0, 40.0, 60.0}), loads(performance, &IoSyncPerformance::copyRunExecLoad));
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 30.0}), loads(performance, &IoSyncPerformance::copyPostRunExecLoad));
}

TEST(IoSyncPerformanceTest, EachCountCallCountsItsOwnCounter)
{
    IoSyncPerformance performance;
    performance.countOverrun();
    performance.countSyncLate();
    performance.countSyncLate();
    performance.countCalculationLate();
    performance.countCalculationLate();
    performance.countCalculationLate();
    for (int i = 0; i < 4; ++i) {
        performance.countInputsIncomplete();
    }
    const IoSyncPerformance::Counters counters = performance.getCounters();
    EXPECT_EQ((std::vector<std::uint32_t>{1, 2, 3, 4}),
              (std::vector<std::uint32_t>{counters.overruns, counters.syncLate, counters.calculationLate,
                                          counters.inputsIncomplete}));
}

}  // namespace
