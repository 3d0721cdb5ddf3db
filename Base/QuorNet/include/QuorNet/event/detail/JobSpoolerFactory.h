// zel::events::detail::IJobSpoolerFactory: job spoolers of one worker pool
// for one active context. create (priority) gives a new spooler that runs
// one job at a time, so its jobs complete in submission order.
//
// JobSpoolerFactory makes them over a worker thread pool, the context's
// event service and timer service (all required, AssertNotNullFailure
// "pThreadPool", "pEventService", "pTimerService"), which must outlive the
// spoolers.
#ifndef QUORNET_EVENT_DETAIL_JOBSPOOLERFACTORY_H
#define QUORNET_EVENT_DETAIL_JOBSPOOLERFACTORY_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/job/IJobSpooler.h"

namespace zel {
namespace thread {
class IWorkerThreadPool;
}
namespace time {
class ITimerService;
}
namespace events {
class IEventService;
namespace detail {

class IJobSpoolerFactory {
public:
    virtual std::shared_ptr<zel::job::IJobSpooler> create(std::int32_t priority) = 0;
    virtual ~IJobSpoolerFactory() = default;
};

class JobSpoolerFactory : public IJobSpoolerFactory {
public:
    JobSpoolerFactory(zel::thread::IWorkerThreadPool* pThreadPool, IEventService* pEventService,
                      zel::time::ITimerService* pTimerService);

    std::shared_ptr<zel::job::IJobSpooler> create(std::int32_t priority) override;

private:
    zel::thread::IWorkerThreadPool* m_threadPool;
    IEventService* m_eventService;
    zel::time::ITimerService* m_timerService;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
