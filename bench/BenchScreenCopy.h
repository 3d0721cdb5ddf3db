// The baseline of the drawing benchmarks: a buffer of one screen filled
// with memset and copied to another with memcpy, once per iteration, with
// a new fill value each time.
#ifndef BENCH_BENCHSCREENCOPY_H
#define BENCH_BENCHSCREENCOPY_H

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

inline void benchMemsetAndMemcpy(benchmark::State& state, std::size_t bytes)
{
    std::vector<std::uint32_t> back(bytes / 4);
    std::vector<std::uint32_t> screen(bytes / 4);
    int colour = 0;
    for (auto _ : state) {
        std::memset(back.data(), colour++ & 0xFF, bytes);
        benchmark::ClobberMemory();
        std::memcpy(screen.data(), back.data(), bytes);
        benchmark::ClobberMemory();
    }
}

#endif
