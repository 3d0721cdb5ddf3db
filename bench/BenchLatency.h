// The latency figures of the benchmarks: the time on the steady clock, and
// the median and 99th percentile of a run's samples as its counters.
#ifndef BENCH_BENCHLATENCY_H
#define BENCH_BENCHLATENCY_H

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Nanoseconds of the steady clock.
inline std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

enum class LatencyUnit { Nanoseconds, Microseconds };

// Sorts the samples (nanoseconds) and sets the state's counters "p50_ns" and
// "p99_ns", or "p50_us" and "p99_us" in microseconds, each name after the
// prefix. A run without samples sets none.
inline void reportPercentiles(benchmark::State& state, std::vector<std::int64_t>& samplesNs,
                              LatencyUnit unit = LatencyUnit::Microseconds, const std::string& prefix = "")
{
    if (samplesNs.empty()) {
        return;
    }
    std::sort(samplesNs.begin(), samplesNs.end());
    const double scale = unit == LatencyUnit::Microseconds ? 1000.0 : 1.0;
    const auto at = [&samplesNs, scale](double q) {
        return static_cast<double>(samplesNs[static_cast<std::size_t>(q * static_cast<double>(samplesNs.size() - 1))]) /
               scale;
    };
    const bool micro = unit == LatencyUnit::Microseconds;
    state.counters[prefix + (micro ? "p50_us" : "p50_ns")] = at(0.50);
    state.counters[prefix + (micro ? "p99_us" : "p99_ns")] = at(0.99);
}

#endif
