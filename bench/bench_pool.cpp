// Pooled allocation of small objects (SmallObject over the process-wide
// block pools) against the general heap (new and delete of objects of the
// same sizes), on one thread and on four threads at once, and objects of an
// event's size made on one thread and deleted on another.
#include <benchmark/benchmark.h>

#include <atomic>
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

// An event's pool (4096-byte blocks) and an object of the same size on
// the heap.
struct PooledEvent : zel::memory::SmallObject<4096> {
    Payload<40> payload;
};
struct HeapEvent {
    virtual ~HeapEvent() = default;
    Payload<40> payload;
};

constexpr int kHandOver = 256;

// Two halves of a double buffer of objects: thread 0 fills a half with new
// objects and hands it over, thread 1 deletes what it holds and hands it
// back.
template <class Object>
struct HandOver {
    Object* objects[2][kHandOver];
    std::atomic<bool> full[2];
};

template <class Object>
void handOver(benchmark::State& state)
{
    // Both halves are empty again after an even number of iterations.
    static HandOver<Object> shared;
    int half = 0;
    for (auto _ : state) {
        const bool making = state.thread_index() == 0;
        while (shared.full[half].load(std::memory_order_acquire) == making) {
        }
        for (int i = 0; i < kHandOver; ++i) {
            if (making) {
                shared.objects[half][i] = new Object;
            } else {
                delete shared.objects[half][i];
            }
        }
        shared.full[half].store(making, std::memory_order_release);
        half ^= 1;
    }
    if (state.thread_index() == 0) {
        state.SetItemsProcessed(state.iterations() * kHandOver);
    }
}

void BM_PoolHandOver(benchmark::State& state)
{
    handOver<PooledEvent>(state);
}

void BM_NewDeleteHandOver(benchmark::State& state)
{
    handOver<HeapEvent>(state);
}

} // namespace

BENCHMARK(BM_PoolHandOver)->Threads(2)->Iterations(20000)->UseRealTime();
BENCHMARK(BM_NewDeleteHandOver)->Threads(2)->Iterations(20000)->UseRealTime();
BENCHMARK(BM_Pool)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_NewDelete)->Threads(1)->Threads(4)->UseRealTime();

BENCHMARK_MAIN();
