// Events posted from a foreign thread to an active context and handled on
// the context's thread, beside a plain std::thread that drains a
// std::mutex / std::condition_variable queue of the same events.
//
//   BM_*Throughput: the poster dispatches bursts of events as fast as it
//                   can; items per second is the rate at which they are
//                   handled.
//   BM_*Latency:    one event in flight at a time; p50_ns / p99_ns are the
//                   times from the post to the handler holding the event.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchLatency.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/detail/GroupImpl.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ProcessMapEntry.h"

namespace {

constexpr int kBurst = 1000;
// The measured context runs in the normal band (nice 0), like the baseline's
// std::thread, so that both sides get the same share of a loaded machine.
constexpr TaskPriority kContextPriority{30};
constexpr auto kWaitLimit = std::chrono::seconds(10);

class PostedEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(PostedEvent, zel::events::Event)
public:
    PostedEvent() : Event(2, 0), stamp(nowNs()) {}
    PostedEvent(const PostedEvent& other) = default;
    std::int64_t stamp;
};

// Counts the handled events and keeps the latency of the last one.
class CountingHandler : public zel::events::IEventHandler {
public:
    bool handle(const zel::events::Event& event) override
    {
        const auto* posted = dynamic_cast<const PostedEvent*>(&event);
        if (posted == nullptr) {
            return false;
        }
        const std::int64_t latency = nowNs() - posted->stamp;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastLatency = latency;
        ++m_handled;
        m_changed.notify_all();
        return true;
    }

    // The latency of the event that brought the count to target; -1 when
    // the wait ran out.
    std::int64_t waitFor(std::int64_t target)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, kWaitLimit, [&] { return m_handled >= target; })) {
            return -1;
        }
        return m_lastLatency;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::int64_t m_handled = 0;
    std::int64_t m_lastLatency = 0;
};

// The event log group of the measured contexts, which log through the
// process's log datapoint server.
class BenchLogGroup : public zel::datapoint::detail::GroupImpl<zel::datapoint::IGroup> {
public:
    BenchLogGroup() : GroupImpl(zel::datapoint::GroupConfig(ZelString("ActxBenchLog"))) {}
};

// The baseline: a thread that takes events off a locked queue and hands
// each to the counting handler.
class StdDrain {
public:
    StdDrain() : m_thread([this] { drain(); }) {}
    ~StdDrain()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_notEmpty.notify_one();
        m_thread.join();
    }

    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(event);
        }
        m_notEmpty.notify_one();
    }

    CountingHandler handler;

private:
    void drain()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_notEmpty.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty()) {
                return;
            }
            boost::intrusive_ptr<zel::events::Event> event = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            handler.handle(*event);
            event.reset();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_notEmpty;
    std::deque<boost::intrusive_ptr<zel::events::Event>> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

// One running context with the counting handler.
class BenchContext {
public:
    BenchContext()
    {
        static std::atomic<std::int32_t> nextId{3900};
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("ActxBench", false);
        }
        const std::int32_t processId = localProcess(nextId++);
        static std::once_flag logServer;
        std::call_once(logServer, [] {
            zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(localProcess(3998)),
                                                                    ProcessIdent(localProcess(3999)));
            zel::log::SingletonLogDatapointServer::instance();
        });
        m_context.reset(
            new zel::activecxt::ActiveContext("ActxBench", ProcessIdent(processId), kContextPriority, &m_group, false));
        m_context->getEventService()->addEventHandler(&handler);
        m_context->start();
    }
    ~BenchContext() { m_context->getEventService()->removeEventHandler(&handler); }

    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) { m_context->getEventService()->dispatch(event); }

    CountingHandler handler;

private:
    static std::int32_t localProcess(std::int32_t processId)
    {
        ProcessMap::instance()->add(ProcessMapEntry(
            processId, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), "ActxBench"));
        return processId;
    }

    BenchLogGroup m_group;
    std::unique_ptr<zel::activecxt::ActiveContext> m_context;
};

// The target (BenchContext or StdDrain) and its handler are made for the
// one run.
template <class Target>
void throughput(benchmark::State& state)
{
    Target target;
    CountingHandler& handler = target.handler;
    std::int64_t posted = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i) {
            target.dispatch(boost::intrusive_ptr<zel::events::Event>(new PostedEvent()));
        }
        posted += kBurst;
        if (handler.waitFor(posted) < 0) {
            state.SkipWithError("events were not handled in time");
            return;
        }
    }
    state.SetItemsProcessed(posted);
}

template <class Target>
void latency(benchmark::State& state)
{
    Target target;
    CountingHandler& handler = target.handler;
    std::vector<std::int64_t> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    std::int64_t posted = 0;
    for (auto _ : state) {
        target.dispatch(boost::intrusive_ptr<zel::events::Event>(new PostedEvent()));
        const std::int64_t sample = handler.waitFor(++posted);
        if (sample < 0) {
            state.SkipWithError("event was not handled in time");
            return;
        }
        samples.push_back(sample);
    }
    reportPercentiles(state, samples, LatencyUnit::Nanoseconds);
}

void BM_ContextThroughput(benchmark::State& state)
{
    throughput<BenchContext>(state);
}

void BM_StdThreadThroughput(benchmark::State& state)
{
    throughput<StdDrain>(state);
}

void BM_ContextLatency(benchmark::State& state)
{
    latency<BenchContext>(state);
}

void BM_StdThreadLatency(benchmark::State& state)
{
    latency<StdDrain>(state);
}

} // namespace

BENCHMARK(BM_ContextThroughput)->Iterations(2000)->UseRealTime();
BENCHMARK(BM_StdThreadThroughput)->Iterations(2000)->UseRealTime();
BENCHMARK(BM_ContextLatency)->Iterations(50000)->UseRealTime();
BENCHMARK(BM_StdThreadLatency)->Iterations(50000)->UseRealTime();
