// zel::job::JobSpooler: runs jobs on threads of a worker thread pool, at most
// a given number at a time, by priority and then in submission order, each
// with an optional time-out, cancellable while it waits.
//
// The spooler belongs to an active context: every change of its queues
// happens on the context's thread (reached through the context's event
// service), time-outs come from the context's timer service, and the
// listeners are called there.
//
//     JobSpooler spooler(eventService, timerService, pool, SystemJobIdGenerator::instance(), 2, 0);
//     const std::int32_t id = spooler.submit(job, 5000, listener);
//     spooler.cancel(id);
//
// The services, the pool and the generator must outlive the spooler.
// Destroying it drops the waiting jobs without telling their listeners, and
// waits until the jobs that run have finished and their completions have
// been handed to the context's event service (their threads go back to the
// pool only then), so that the context may go right after the spooler.
#ifndef ZELGENERAL_JOB_JOBSPOOLER_H
#define ZELGENERAL_JOB_JOBSPOOLER_H

#include <atomic>
#include <cstdint>
#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/job/IJobSpooler.h"

namespace zel {
namespace events {
class Event;
class IEventService;
}
namespace hw {
class IOsShell;
}
namespace time {
class ITimerService;
}
namespace thread {
class IWorkerThreadPool;
}
namespace job {

class JobSpooler : public IJobSpooler {
public:
    // A missing argument throws AssertNotNullFailure ("pEventService",
    // "pTimerService", "pThreadPool", "pJobIdGenerator"). The destructor's
    // pauses, while it waits for the running jobs, go to the OS shell given
    // (by default the process's).
    JobSpooler(zel::events::IEventService* pEventService, zel::time::ITimerService* pTimerService,
               zel::thread::IWorkerThreadPool* pThreadPool, IJobIdGenerator* pJobIdGenerator, std::int32_t maxRunning,
               std::int32_t defaultPriority, zel::hw::IOsShell* pShell = nullptr);
    ~JobSpooler() override;
    JobSpooler(const JobSpooler&) = delete;
    JobSpooler& operator=(const JobSpooler&) = delete;

    std::int32_t submit(const std::shared_ptr<zel::thread::IRunnable>& spJob, std::int32_t timeout,
                        std::int32_t priority, const std::shared_ptr<IJobListener>& spListener) override;
    std::int32_t submit(const std::shared_ptr<zel::thread::IRunnable>& spJob, std::int32_t timeout,
                        const std::shared_ptr<IJobListener>& spListener) override;
    bool cancel(std::int32_t jobId) override;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// The process's job ids: 0, 1, 2 ... in one atomic step each.
class SystemJobIdGenerator : public IJobIdGenerator {
public:
    // Created on first use under the singleton mutex.
    static SystemJobIdGenerator* instance();

    SystemJobIdGenerator() : m_next(0) {}
    std::int32_t nextId() override { return m_next.fetch_add(1); }

private:
    std::atomic<std::int32_t> m_next;
};

// A listener that hears nothing, for callers that want no notifications; the
// process-wide one, never deleted.
std::shared_ptr<IJobListener> dontCareJobListener();

// For a job that reports its result to its spooler's context as an event:
// called from the job of a JobSpooler over that event service, the event is
// queued there once the job has ended, together with the job's completion
// and before it, so that the context is woken once for the two instead of
// once for each. A second call sends the event held so far at once.
// Anywhere else (another thread, another event service) it is a plain
// dispatch.
void dispatchWithCompletion(zel::events::IEventService* service, const boost::intrusive_ptr<zel::events::Event>& event);

} // namespace job
} // namespace zel

#endif
