// The interfaces of the job spooler (zel::job): the spooler, the listener
// that hears how a job ended, and the source of job ids.
#ifndef ZELGENERAL_JOB_IJOBSPOOLER_H
#define ZELGENERAL_JOB_IJOBSPOOLER_H

#include <cstdint>
#include <memory>

namespace zel {
namespace thread {
class IRunnable;
}
namespace job {

// Called on the spooler's context thread.
class IJobListener {
public:
    virtual void jobCompleted(std::int32_t jobId) = 0;
    // running: the job has started and goes on (its completion follows);
    // otherwise it was removed and never runs.
    virtual void jobTimedOut(std::int32_t jobId, bool running) = 0;
    virtual void jobCancelled(std::int32_t jobId) = 0;
    virtual ~IJobListener() = default;
};

class IJobSpooler {
public:
    // Queues the job and returns its id at once. A time-out of 0 means none;
    // a larger priority runs first, equal priorities in submission order. A
    // missing job or listener throws AssertNotNullFailure ("spJob",
    // "spListener").
    virtual std::int32_t submit(const std::shared_ptr<zel::thread::IRunnable>& spJob, std::int32_t timeout,
                                std::int32_t priority, const std::shared_ptr<IJobListener>& spListener) = 0;
    // The same with the spooler's default priority.
    virtual std::int32_t submit(const std::shared_ptr<zel::thread::IRunnable>& spJob, std::int32_t timeout,
                                const std::shared_ptr<IJobListener>& spListener) = 0;
    // Removes a job that still waits (true, and the listener hears of it);
    // a running, finished or unknown job: false. Waits for the context's
    // thread, unless called on it; when the context stops (or the spooler
    // goes) before it carries the cancel out, throws IllegalStateException.
    virtual bool cancel(std::int32_t jobId) = 0;
    virtual ~IJobSpooler() = default;
};

class IJobIdGenerator {
public:
    virtual std::int32_t nextId() = 0;
    virtual ~IJobIdGenerator() = default;
};

} // namespace job
} // namespace zel

#endif
