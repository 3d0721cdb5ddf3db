// The drawing layer's whole-buffer work: fill the back buffer and copy it
// to the screen with gfxCopyToScreen, beside memset and memcpy of buffers of
// the same size in the same binary. The layer runs headless.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Gfx/Gfx.h"
#include "GfxTest/HeadlessLayer.h"

namespace {

constexpr int kWidth = gfxtest::kHeadlessWidth;
constexpr int kHeight = gfxtest::kHeadlessHeight;
constexpr std::size_t kBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;

void startLayer()
{
    static bool s_started = [] {
        gfxtest::storeHeadlessCommandLine("bench_gfx");
        gfxtest::initHeadlessLayer("bench");
        return gfxIsReady();
    }();
    (void)s_started;
}

void BM_GfxFillAndCopyToScreen(benchmark::State& state)
{
    startLayer();
    gfxSelectTarget(1);
    int colour = 0;
    for (auto _ : state) {
        setFillColor(colour++ & 15);
        fillRectangle(0, 0, kWidth, kHeight);
        gfxCopyToScreen(0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBytes) * 2);
}

void BM_MemsetAndMemcpy(benchmark::State& state)
{
    std::vector<std::uint32_t> back(kBytes / 4);
    std::vector<std::uint32_t> screen(kBytes / 4);
    int colour = 0;
    for (auto _ : state) {
        std::memset(back.data(), colour++ & 0xFF, kBytes);
        benchmark::ClobberMemory();
        std::memcpy(screen.data(), back.data(), kBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBytes) * 2);
}

BENCHMARK(BM_GfxFillAndCopyToScreen);
BENCHMARK(BM_MemsetAndMemcpy);

}  // namespace

BENCHMARK_MAIN();
