#include "QuorNet/event/detail/JobSpoolerFactory.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/job/JobSpooler.h"

namespace zel::events::detail {

JobSpoolerFactory::JobSpoolerFactory(zel::thread::IWorkerThreadPool* pThreadPool, IEventService* pEventService,
                                     zel::time::ITimerService* pTimerService)
    : m_threadPool(pThreadPool), m_eventService(pEventService), m_timerService(pTimerService)
{
    zel::assert::assertNotNull(pThreadPool, "pThreadPool", __FILE__, __LINE__);
    zel::assert::assertNotNull(pEventService, "pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(pTimerService, "pTimerService", __FILE__, __LINE__);
}

std::shared_ptr<zel::job::IJobSpooler> JobSpoolerFactory::create(std::int32_t priority)
{
    return std::make_shared<zel::job::JobSpooler>(m_eventService, m_timerService, m_threadPool,
                                                  zel::job::SystemJobIdGenerator::instance(), 1, priority);
}

} // namespace zel::events::detail
