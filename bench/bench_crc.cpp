// CRC-32 throughput of the framework's Crc32 against zlib's crc32 over 1 MiB.
#include "ZelBasic/Crc32.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace {

const std::vector<unsigned char>& buffer()
{
    // Built on the first call and shared, so both benchmarks hash the same bytes.
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> bytes(1u << 20);
        std::uint32_t x = 1u;
        for (auto& b : bytes) {
            // The unsigned product wraps modulo 2^32. The top byte is used because the low bits of
            // such a generator repeat after short periods. From x = 1 the first step gives
            // 1015568748, so the first byte is 60.
            x = x * 1664525u + 1013904223u;
            b = static_cast<unsigned char>(x >> 24);
        }
        return bytes;
    }();
    return data;
}

void BM_Crc32(benchmark::State& state)
{
    const auto& data = buffer();
    for (auto _ : state) {
        // A new object per iteration keeps the state of one pass out of the next.
        Crc32 crc;
        crc.update(data.data(), static_cast<unsigned>(data.size()));
        benchmark::DoNotOptimize(crc.getCrc());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
}

void BM_ZlibCrc32(benchmark::State& state)
{
    const auto& data = buffer();
    for (auto _ : state) {
        auto crc = ::crc32(0L, data.data(), static_cast<uInt>(data.size()));
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
}

} // namespace

BENCHMARK(BM_Crc32);
BENCHMARK(BM_ZlibCrc32);

BENCHMARK_MAIN();
