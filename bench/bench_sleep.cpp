// Lateness of sleeping: OSH_sleep of 1 ms and a 10 ms periodic wait on the
// OS tick, beside clock_nanosleep (relative 1 ms, and absolute 10 ms
// deadlines). p50_us / p99_us: how much later than asked the thread woke.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <vector>

#include "BenchLatency.h"
#include "Hw/os_shell_time.h"

namespace {

void BM_OshSleep1ms(benchmark::State& state)
{
    std::vector<std::int64_t> lateness;
    for (auto _ : state) {
        const std::int64_t start = nowNs();
        OSH_sleep(1);
        lateness.push_back(nowNs() - start - 1000000);
    }
    reportPercentiles(state, lateness);
}

void BM_ClockNanosleep1ms(benchmark::State& state)
{
    std::vector<std::int64_t> lateness;
    const timespec oneMs{0, 1000000};
    for (auto _ : state) {
        const std::int64_t start = nowNs();
        clock_nanosleep(CLOCK_MONOTONIC, 0, &oneMs, nullptr);
        lateness.push_back(nowNs() - start - 1000000);
    }
    reportPercentiles(state, lateness);
}

// A period kept on the 32-bit tick: sleep until the next multiple of 10 ms
// after the start, whatever the previous round cost.
void BM_OshPeriodic10ms(benchmark::State& state)
{
    std::vector<std::int64_t> lateness;
    const std::int64_t originNs = nowNs();
    const std::uint32_t origin = OSH_getTickCount();
    std::uint32_t round = 0;
    for (auto _ : state) {
        ++round;
        const std::uint32_t deadline = origin + round * 10u;
        const std::int32_t remaining = OSH_tickDiff(deadline, OSH_getTickCount());
        if (remaining > 0) {
            OSH_sleep(static_cast<std::uint32_t>(remaining));
        }
        lateness.push_back(nowNs() - (originNs + static_cast<std::int64_t>(round) * 10000000));
    }
    reportPercentiles(state, lateness);
}

void BM_ClockNanosleepPeriodic10ms(benchmark::State& state)
{
    std::vector<std::int64_t> lateness;
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    for (auto _ : state) {
        deadline.tv_nsec += 10000000;
        if (deadline.tv_nsec >= 1000000000) {
            deadline.tv_nsec -= 1000000000;
            ++deadline.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        lateness.push_back((now.tv_sec - deadline.tv_sec) * 1000000000LL + (now.tv_nsec - deadline.tv_nsec));
    }
    reportPercentiles(state, lateness);
}

BENCHMARK(BM_OshSleep1ms)->Iterations(2000)->UseRealTime();
BENCHMARK(BM_ClockNanosleep1ms)->Iterations(2000)->UseRealTime();
BENCHMARK(BM_OshPeriodic10ms)->Iterations(300)->UseRealTime();
BENCHMARK(BM_ClockNanosleepPeriodic10ms)->Iterations(300)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
