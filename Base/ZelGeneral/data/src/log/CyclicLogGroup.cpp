#include "ZelGeneral/log/detail/CyclicLogGroup.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ITimeStampProvider.h"

namespace zel::log::detail {

namespace {
boost::intrusive_ptr<zel::time::TimeEvent> newTimeEvent()
{
    return boost::intrusive_ptr<zel::time::TimeEvent>(new zel::time::TimeEvent(2, 0));
}
} // namespace

CyclicLogGroup::CyclicLogGroup(const CyclicLogGroupConfig& config, zel::time::ITimerService* timerService)
    : AbstractCyclicLogGroup(config, config.getSize(), "CyclicLogGroupLock"),
      TimeEventInstanceHandler<zel::time::TimeEvent>(newTimeEvent()), m_config(config),
      m_pTimerService(timerService), m_timerRunning(false), m_timeEvent(getInstance())
{
    ZEL_ASSERT_NOT_NULL(timerService);
}

CyclicLogGroup::~CyclicLogGroup()
{
    if (m_timerRunning) {
        try {
            m_pTimerService->removeTimeHandler(this);
            m_pTimerService->cancelTimer(m_timeEvent);
        } catch (...) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        }
    }
}

void CyclicLogGroup::handle(const zel::time::TimeEvent& /*event*/)
{
    recordStep(m_pTimerService->getTimeStampProvider()->now());
}

void CyclicLogGroup::onStart()
{
    if (m_timerRunning) {
        return;
    }
    m_pTimerService->addTimeHandler(this);
    try {
        m_pTimerService->scheduleCyclicTimer(m_timeEvent, m_config.getPeriod());
    } catch (...) {
        m_pTimerService->removeTimeHandler(this);
        throw;
    }
    m_timerRunning = true;
}

void CyclicLogGroup::onStop()
{
    m_pTimerService->removeTimeHandler(this);
    m_pTimerService->cancelTimer(m_timeEvent);
    m_timerRunning = false;
}

} // namespace zel::log::detail
