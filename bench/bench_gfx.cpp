// The drawing layer's whole-buffer work: fill the back buffer and copy it
// to the screen with gfxCopyToScreen, beside memset and memcpy of buffers of
// the same size in the same binary. The layer runs headless.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "BenchScreenCopy.h"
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
    benchMemsetAndMemcpy(state, kBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBytes) * 2);
}

BENCHMARK(BM_GfxFillAndCopyToScreen);
BENCHMARK(BM_MemsetAndMemcpy);

}  // namespace

BENCHMARK_MAIN();
