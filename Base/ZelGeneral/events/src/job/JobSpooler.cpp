#include "ZelGeneral/job/JobSpooler.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <future>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "Hw/OsShell.h"
#include "JobSpoolerEvents.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/memory/IObjectPoolListener.h"
#include "ZelGeneral/thread/CompletionEvent.h"
#include "ZelGeneral/thread/IRunnable.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneral/thread/IWorkerThread.h"
#include "ZelGeneral/thread/IWorkerThreadPool.h"

namespace zel::job {

namespace {

// Carried by the time-out events of every spooler of the process.
constexpr std::int32_t kTimeoutMarker = 0x4A6F6253;
constexpr std::uint32_t kRunningPoll = 1;

class SpooledJob;

// The spooled job that runs on this thread, while it runs.
thread_local SpooledJob* t_running = nullptr;

// A submitted job; the runnable that a worker thread runs for it.
class SpooledJob : public zel::thread::IRunnable {
public:
    SpooledJob(zel::events::IEventService* service, std::int32_t sequence, std::int32_t jobId,
               const std::shared_ptr<zel::thread::IRunnable>& job, std::int32_t timeout, std::int32_t priority,
               const std::shared_ptr<IJobListener>& listener)
        : service(service),
          sequence(sequence),
          jobId(jobId),
          job(job),
          timeout(timeout),
          priority(priority),
          listener(listener)
    {
    }
    void run() override
    {
        struct Running {
            SpooledJob* const previous;
            ~Running() { t_running = previous; }
        } running{t_running};
        t_running = this;
        job->run();
    }

    // The spooler's context's.
    zel::events::IEventService* const service;
    const std::int32_t sequence;
    const std::int32_t jobId;
    const std::shared_ptr<zel::thread::IRunnable> job;
    const std::int32_t timeout;
    const std::int32_t priority;
    const std::shared_ptr<IJobListener> listener;
    // Given back to the pool when the last owner lets it go.
    std::shared_ptr<zel::thread::IWorkerThread> worker;
    // What the job handed over to go with its completion; touched only by
    // the job's thread.
    boost::intrusive_ptr<zel::events::Event> result;
};

typedef std::shared_ptr<SpooledJob> JobPtr;

// Heap order: the front job has the largest priority, then the smallest
// sequence number.
bool startsLater(const JobPtr& a, const JobPtr& b)
{
    return a->priority != b->priority ? a->priority < b->priority : a->sequence > b->sequence;
}

// The answer to a cancel. A step that never runs - its context stopped, or
// the spooler went, before it came to it - lets its last copy go unset; the
// caller then hears IllegalStateException instead of waiting for ever.
struct CancelAnswer {
    CancelAnswer() = default;
    CancelAnswer(const CancelAnswer&) = delete;
    CancelAnswer& operator=(const CancelAnswer&) = delete;
    ~CancelAnswer()
    {
        if (!answered) {
            promise.set_exception(std::make_exception_ptr(zel::exception::IllegalStateException(
                __FILE__, __LINE__, "The spooler's context stopped before the cancel was carried out.")));
        }
    }

    void set(bool value)
    {
        answered = true;
        promise.set_value(value);
    }

    std::promise<bool> promise;
    bool answered = false;
};

// Hands the completions of a spooler's jobs to its context and counts those
// still on their way: a worker thread is no longer busy before it dispatches
// the completion, so only this count says when the context's event service
// is out of its hands.
class CompletionRelay : public zel::events::IEventDispatcher {
public:
    explicit CompletionRelay(zel::events::IEventService* target) : m_target(target), m_undelivered(0) {}
    CompletionRelay(const CompletionRelay&) = delete;
    CompletionRelay& operator=(const CompletionRelay&) = delete;

    // Before a job is handed to its thread.
    void expect() { m_undelivered.fetch_add(1); }
    // When the thread refused the job.
    void forget() { m_undelivered.fetch_sub(1); }
    bool isIdle() const { return m_undelivered.load() == 0; }

    // On the worker thread, with the completion of the job it has run (its
    // token), which still holds what the job handed over to go with it. The
    // count drops as the very last touch of this object, also when the
    // dispatch fails.
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        struct Delivered {
            std::atomic<std::int32_t>& count;
            ~Delivered() { count.fetch_sub(1); }
        } delivered{m_undelivered};
        boost::intrusive_ptr<zel::events::Event> result;
        if (const auto* completion = dynamic_cast<const zel::events::CompletionEvent*>(event.get())) {
            result = std::move(static_cast<SpooledJob*>(completion->getToken())->result);
        }
        if (result) {
            m_target->dispatchPair(result, event);
        } else {
            m_target->dispatch(event);
        }
    }

private:
    zel::events::IEventService* const m_target;
    std::atomic<std::int32_t> m_undelivered;
};

class DontCareListener : public IJobListener {
public:
    void jobCompleted(std::int32_t) override {}
    void jobTimedOut(std::int32_t, bool) override {}
    void jobCancelled(std::int32_t) override {}
};

} // namespace

class JobSpooler::Impl
    : public zel::events::EventHandler<
          boost::mpl::vector<detail::JobTimeoutEvent, zel::events::CompletionEvent, detail::JobSpoolerStepEvent>>,
      public zel::memory::IObjectPoolListener {
public:
    Impl(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
         zel::thread::IWorkerThreadPool* threadPool, IJobIdGenerator* idGenerator, std::int32_t maxRunning,
         std::int32_t defaultPriority, zel::hw::IOsShell* shell)
        : m_eventService(eventService),
          m_timerService(timerService),
          m_threadPool(threadPool),
          m_idGenerator(idGenerator),
          m_shell(shell),
          m_maxRunning(maxRunning),
          m_defaultPriority(defaultPriority),
          m_sequence(0),
          m_pendingCount(0),
          m_runningCount(0),
          m_completions(eventService)
    {
        m_eventService->addEventHandler(this);
        m_threadPool->addListener(this);
    }

    ~Impl() override
    {
        m_threadPool->removeListener(this);
        try {
            m_eventService->removeEventHandler(this);
        } catch (...) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        }
        m_pending.clear();
        // A running job is still in use by its thread, and a finished one's
        // completion may still be on its way into the context's event
        // service, which may go right after the spooler.
        for (const JobPtr& job : m_running) {
            while (job->worker->isBusy()) {
                m_shell->OSH_sleep(kRunningPoll);
            }
        }
        while (!m_completions.isIdle()) {
            m_shell->OSH_sleep(kRunningPoll);
        }
        m_running.clear();
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    std::int32_t getDefaultPriority() const { return m_defaultPriority; }

    std::int32_t submit(const std::shared_ptr<zel::thread::IRunnable>& spJob, std::int32_t timeout,
                        std::int32_t priority, const std::shared_ptr<IJobListener>& spListener)
    {
        zel::assert::assertNotNull(spJob.get(), "spJob", __FILE__, __LINE__);
        zel::assert::assertNotNull(spListener.get(), "spListener", __FILE__, __LINE__);
        const std::int32_t jobId = m_idGenerator->nextId();
        const JobPtr job = std::make_shared<SpooledJob>(m_eventService, m_sequence.fetch_add(1), jobId, spJob, timeout,
                                                        priority, spListener);
        invoke([this, job] { enqueue(job); });
        return jobId;
    }

    bool cancel(std::int32_t jobId)
    {
        std::future<bool> answer;
        {
            // Only the step holds the answer: when it goes unrun, so does
            // the answer.
            const std::shared_ptr<CancelAnswer> result = std::make_shared<CancelAnswer>();
            answer = result->promise.get_future();
            invoke([this, jobId, result] { cancelStep(jobId, *result); });
        }
        return answer.get();
    }

    void itemAvailable() override
    {
        if (m_pendingCount.load() < 1 || m_runningCount.load() >= m_maxRunning) {
            return;
        }
        std::shared_ptr<zel::thread::IWorkerThread> worker = checkOut();
        if (!worker) {
            DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", "Could not allocate thread.");
            return;
        }
        if (isContextThread()) {
            startNextWith(worker);
        } else {
            invoke([this, worker] { startNextWith(worker); });
        }
    }

    void handle(const detail::JobTimeoutEvent& event) override
    {
        if (event.getId() != kTimeoutMarker) {
            return;
        }
        const auto pending = findPending(event.getJobId());
        if (pending != m_pending.end()) {
            const JobPtr job = *pending;
            removePending(pending);
            job->listener->jobTimedOut(job->jobId, false);
        } else {
            const auto running = findRunning(event.getJobId());
            if (running != m_running.end()) {
                const JobPtr job = *running;
                job->listener->jobTimedOut(job->jobId, true);
            }
        }
        dispatch();
    }

    void handle(const zel::events::CompletionEvent& event) override
    {
        const auto running = std::find_if(m_running.begin(), m_running.end(), [&event](const JobPtr& job) {
            return static_cast<zel::events::IAsynchCompletionToken*>(job.get()) == event.getToken();
        });
        if (running == m_running.end()) {
            return;
        }
        const JobPtr job = *running;
        m_running.erase(running);
        m_runningCount.store(static_cast<std::int32_t>(m_running.size()));
        job->listener->jobCompleted(job->jobId);
        // Dropping the job gives its thread back; the pool's notification
        // starts the next waiting job.
    }

    void handle(const detail::JobSpoolerStepEvent& event) override
    {
        if (event.getSpooler() == this) {
            event.run();
        }
    }

private:
    typedef std::vector<JobPtr> Jobs;

    bool isContextThread() const
    {
        const zel::thread::IThread* thread = m_eventService->getThread();
        return thread != nullptr && thread->isCurrentThread();
    }

    // Runs the step on the context's thread: at once when already there.
    void invoke(const std::function<void()>& step)
    {
        if (isContextThread()) {
            step();
        } else {
            m_eventService->dispatch(new detail::JobSpoolerStepEvent(this, step));
        }
    }

    void enqueue(const JobPtr& job)
    {
        if (job->timeout != 0) {
            m_timerService->scheduleTimer(new detail::JobTimeoutEvent(kTimeoutMarker, job->jobId), job->timeout);
        }
        m_pending.push_back(job);
        std::push_heap(m_pending.begin(), m_pending.end(), startsLater);
        m_pendingCount.fetch_add(1);
        dispatch();
    }

    void dispatch()
    {
        while (!m_pending.empty()) {
            if (static_cast<std::int32_t>(m_running.size()) >= m_maxRunning) {
                return;
            }
            std::shared_ptr<zel::thread::IWorkerThread> worker = checkOut();
            if (!worker) {
                return;
            }
            startFront(worker);
        }
    }

    void startNextWith(const std::shared_ptr<zel::thread::IWorkerThread>& worker)
    {
        if (m_pending.empty() || static_cast<std::int32_t>(m_running.size()) >= m_maxRunning) {
            return;
        }
        startFront(worker);
    }

    // Starts the front pending job on the thread.
    void startFront(const std::shared_ptr<zel::thread::IWorkerThread>& worker)
    {
        std::pop_heap(m_pending.begin(), m_pending.end(), startsLater);
        const JobPtr job = m_pending.back();
        m_pending.pop_back();
        m_pendingCount.fetch_sub(1);
        m_running.push_back(job);
        m_runningCount.store(static_cast<std::int32_t>(m_running.size()));
        job->worker = worker;
        // A job runs at its own priority, on the 0..63 scale of the tasks.
        worker->setPriority(TaskPriority{job->priority});
        m_completions.expect();
        try {
            worker->execute(job.get(), &m_completions);
        } catch (...) {
            m_completions.forget();
            throw;
        }
    }

    // A checked-out thread that goes back to the pool with its last owner;
    // empty when the pool has none.
    std::shared_ptr<zel::thread::IWorkerThread> checkOut()
    {
        zel::thread::IWorkerThread* thread = nullptr;
        try {
            thread = m_threadPool->checkOut();
        } catch (const std::exception&) {
            return nullptr;
        }
        zel::thread::IWorkerThreadPool* pool = m_threadPool;
        return std::shared_ptr<zel::thread::IWorkerThread>(thread, [pool](zel::thread::IWorkerThread* back) {
            try {
                pool->checkIn(back);
            } catch (const std::exception&) {
                DebugInfo::reportAssert(__FILE__, __LINE__);
            }
        });
    }

    void cancelStep(std::int32_t jobId, CancelAnswer& result)
    {
        const auto pending = findPending(jobId);
        if (pending == m_pending.end()) {
            result.set(false);
            return;
        }
        const JobPtr job = *pending;
        removePending(pending);
        result.set(true);
        job->listener->jobCancelled(jobId);
    }

    Jobs::iterator findPending(std::int32_t jobId)
    {
        return std::find_if(m_pending.begin(), m_pending.end(),
                            [jobId](const JobPtr& job) { return job->jobId == jobId; });
    }

    Jobs::iterator findRunning(std::int32_t jobId)
    {
        return std::find_if(m_running.begin(), m_running.end(),
                            [jobId](const JobPtr& job) { return job->jobId == jobId; });
    }

    // A job from anywhere in the heap (cancelled or timed out): the heap is
    // rebuilt.
    void removePending(Jobs::iterator at)
    {
        m_pending.erase(at);
        if (m_pending.size() >= 2) {
            std::make_heap(m_pending.begin(), m_pending.end(), startsLater);
        }
        m_pendingCount.fetch_sub(1);
    }

    zel::events::IEventService* const m_eventService;
    zel::time::ITimerService* const m_timerService;
    zel::thread::IWorkerThreadPool* const m_threadPool;
    IJobIdGenerator* const m_idGenerator;
    zel::hw::IOsShell* const m_shell;
    const std::int32_t m_maxRunning;
    const std::int32_t m_defaultPriority;
    std::atomic<std::int32_t> m_sequence;
    std::atomic<std::int32_t> m_pendingCount;
    std::atomic<std::int32_t> m_runningCount;
    Jobs m_pending;
    Jobs m_running;
    CompletionRelay m_completions;
};

namespace {

template <class T>
T* checkedService(T* pointer, const char* name)
{
    zel::assert::assertNotNull(pointer, name, __FILE__, __LINE__);
    return pointer;
}

} // namespace

JobSpooler::JobSpooler(zel::events::IEventService* pEventService, zel::time::ITimerService* pTimerService,
                       zel::thread::IWorkerThreadPool* pThreadPool, IJobIdGenerator* pJobIdGenerator,
                       std::int32_t maxRunning, std::int32_t defaultPriority, zel::hw::IOsShell* pShell)
    : m_impl(new Impl(checkedService(pEventService, "pEventService"), checkedService(pTimerService, "pTimerService"),
                      checkedService(pThreadPool, "pThreadPool"), checkedService(pJobIdGenerator, "pJobIdGenerator"),
                      maxRunning, defaultPriority, pShell != nullptr ? pShell : zel::hw::OsShell::instance()))
{
}

JobSpooler::~JobSpooler() = default;

std::int32_t JobSpooler::submit(const std::shared_ptr<zel::thread::IRunnable>& spJob, std::int32_t timeout,
                                std::int32_t priority, const std::shared_ptr<IJobListener>& spListener)
{
    return m_impl->submit(spJob, timeout, priority, spListener);
}

std::int32_t JobSpooler::submit(const std::shared_ptr<zel::thread::IRunnable>& spJob, std::int32_t timeout,
                                const std::shared_ptr<IJobListener>& spListener)
{
    return m_impl->submit(spJob, timeout, m_impl->getDefaultPriority(), spListener);
}

bool JobSpooler::cancel(std::int32_t jobId)
{
    return m_impl->cancel(jobId);
}

void dispatchWithCompletion(zel::events::IEventService* service, const boost::intrusive_ptr<zel::events::Event>& event)
{
    SpooledJob* const job = t_running;
    if (job == nullptr || job->service != service || !event) {
        service->dispatch(event);
        return;
    }
    if (job->result) {
        service->dispatch(job->result);
    }
    job->result = event;
}

SystemJobIdGenerator* SystemJobIdGenerator::instance()
{
    return Singleton<SystemJobIdGenerator>::getInstance();
}

std::shared_ptr<IJobListener> dontCareJobListener()
{
    // Never destroyed: callers may keep the pointer until the very end.
    static DontCareListener* const listener = new DontCareListener();
    return std::shared_ptr<IJobListener>(listener, [](IJobListener*) {});
}

} // namespace zel::job
