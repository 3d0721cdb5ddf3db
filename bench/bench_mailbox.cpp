// Mailbox send and receive between two tasks, beside a plain bounded queue
// of the same 232-byte records on std::mutex and std::condition_variable.
//
//   BM_*Throughput: the producer sends as fast as the box lets it; items per
//                   second is the mail rate.
//   BM_*Latency:    one mail in flight at a time (the receiver answers each
//                   with an acknowledgement); p50_ns / p99_ns are the one-way
//                   times from the send to the receiver holding the mail.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchLatency.h"
#include "BenchShell.h"
#include "Hw/os_shell.h"

namespace {

struct Record {
    std::int64_t stamp;
    unsigned char payload[224];
};
static_assert(sizeof(Record) == 232, "a mail is 232 bytes");

constexpr std::int32_t kSlots = 128;

// The baseline: a bounded FIFO of records under one mutex and two condition
// variables.
class StdQueue {
public:
    void send(const Record& r)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_notFull.wait(lock, [this] { return m_queue.size() < kSlots; });
        m_queue.push_back(r);
        lock.unlock();
        m_notEmpty.notify_one();
    }
    void receive(Record& r)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_notEmpty.wait(lock, [this] { return !m_queue.empty(); });
        r = m_queue.front();
        m_queue.pop_front();
        lock.unlock();
        m_notFull.notify_one();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_notEmpty;
    std::condition_variable m_notFull;
    std::deque<Record> m_queue;
};

class MailboxQueue {
public:
    MailboxQueue()
    {
        OSH_createMailbox(&m_box, MessageSize{sizeof(Record)}, MailboxSize{kSlots}, MailboxName{nullptr});
    }
    void send(const Record& r) { OSH_sendMail(m_box, &r); }
    void receive(Record& r) { OSH_receiveMail(m_box, &r); }

private:
    OSH_Mailbox m_box = nullptr;
};

template <class Queue>
struct Run {
    Queue data;
    Queue acks;
    std::int64_t count = 0;
    bool acknowledge = false;
    OSH_Semaphore done = nullptr;
};

template <class Queue>
void produce(void* argument)
{
    Run<Queue>* run = static_cast<Run<Queue>*>(argument);
    Record r{};
    for (std::int64_t i = 0; i < run->count; ++i) {
        r.stamp = nowNs();
        run->data.send(r);
        if (run->acknowledge) {
            run->acks.receive(r);
        }
    }
    OSH_signalSemaphore(run->done);
}

// Starts the producer: an OS-shell task for the mailbox, a std::thread for
// the baseline.
void startProducer(Run<MailboxQueue>& run)
{
    const std::int32_t task =
        OSH_createTask("BenchProducer", produce<MailboxQueue>, TaskPriority{30}, StackSize{0}, &run, true);
    OSH_resumeTask(task);
}
void startProducer(Run<StdQueue>& run)
{
    std::thread(produce<StdQueue>, &run).detach();
}

// Starts the producer for the benchmark's iterations (with acknowledge, one
// mail in flight at a time) and receives every mail, each handed to
// take(run, record).
template <class Queue, class Take>
void receiveAll(benchmark::State& state, bool acknowledge, Take take)
{
    ensureShell("BenchMailbox");
    Run<Queue> run;
    OSH_createSemaphore(&run.done, 0);
    run.count = static_cast<std::int64_t>(state.max_iterations);
    run.acknowledge = acknowledge;
    startProducer(run);
    Record r{};
    for (auto _ : state) {
        run.data.receive(r);
        take(run, r);
    }
    OSH_waitSemaphore(run.done);
    OSH_deleteSemaphore(run.done);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

template <class Queue>
void throughput(benchmark::State& state)
{
    receiveAll<Queue>(state, false, [](Run<Queue>&, const Record& r) { benchmark::DoNotOptimize(r.stamp); });
}

template <class Queue>
void latency(benchmark::State& state)
{
    std::vector<std::int64_t> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    receiveAll<Queue>(state, true, [&](Run<Queue>& run, const Record& r) {
        samples.push_back(nowNs() - r.stamp);
        run.acks.send(r);
    });
    reportPercentiles(state, samples, LatencyUnit::Nanoseconds);
}

void BM_MailboxThroughput(benchmark::State& state)
{
    throughput<MailboxQueue>(state);
}
void BM_StdQueueThroughput(benchmark::State& state)
{
    throughput<StdQueue>(state);
}
void BM_MailboxLatency(benchmark::State& state)
{
    latency<MailboxQueue>(state);
}
void BM_StdQueueLatency(benchmark::State& state)
{
    latency<StdQueue>(state);
}

BENCHMARK(BM_MailboxThroughput)->Iterations(2000000)->UseRealTime();
BENCHMARK(BM_StdQueueThroughput)->Iterations(2000000)->UseRealTime();
BENCHMARK(BM_MailboxLatency)->Iterations(100000)->UseRealTime();
BENCHMARK(BM_StdQueueLatency)->Iterations(100000)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
