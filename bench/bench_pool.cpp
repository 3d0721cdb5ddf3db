// Pooled allocation of small objects (SmallObject over the process-wide
// block pools) against the general heap (new and delete of objects of the
// same sizes), on one thread and on four threads at once.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "ZelBasic/SmallObject.h"

namespace {

constexpr int kBatch = 64;

template <std::size_t Bytes>
struct Payload {
    unsigned char bytes[Bytes];
};

// The sizes of a trace event (48 bytes) and of a log value (200 bytes).
struct PooledTrace : zel::memory::SmallObject<128> {
    Payload<40> payload;
};
struct PooledValue : zel::memory::SmallObject<512> {
    Payload<192> payload;
};
struct HeapTrace {
    virtual ~HeapTrace() = default;
    Payload<40> payload;
};
struct HeapValue {
    virtual ~HeapValue() = default;
    Payload<192> payload;
};
static_assert(sizeof(PooledTrace) == sizeof(HeapTrace), "same sizes");
static_assert(sizeof(PooledValue) == sizeof(HeapValue), "same sizes");

// Each round takes a batch of objects of both sizes and gives them back in
// an order different from the order of taking.
template <class Small, class Large>
void allocateAndRelease(benchmark::State& state)
{
    Small* small[kBatch];
    Large* large[kBatch];
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            small[i] = new Small;
            large[i] = new Large;
        }
        benchmark::DoNotOptimize(small);
        benchmark::DoNotOptimize(large);
        for (int i = 0; i < kBatch; i += 2) {
            delete small[i];
            delete large[i];
        }
        for (int i = 1; i < kBatch; i += 2) {
            delete small[i];
            delete large[i];
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch * 2);
}

void BM_Pool(benchmark::State& state)
{
    allocateAndRelease<PooledTrace, PooledValue>(state);
}

void BM_NewDelete(benchmark::State& state)
{
    allocateAndRelease<HeapTrace, HeapValue>(state);
}

} // namespace

BENCHMARK(BM_Pool)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_NewDelete)->Threads(1)->Threads(4)->UseRealTime();

BENCHMARK_MAIN();
