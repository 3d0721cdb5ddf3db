/*
 * Records a step with the current time stamp each time a PostRunExecuteEvent arrives while the
 * group is started. onStart and onStop add and remove the group as event handler, and m_registered
 * makes repeated calls harmless.
 */
#include "ZelGeneral/log/detail/SyncLogGroup.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::log::detail {

SyncLogGroup::SyncLogGroup(const SyncLogGroupConfig& config, zel::events::IEventService* eventService,
                           zel::time::ITimeStampProvider* timeStampProvider)
    : AbstractCyclicLogGroup(config, config.getSize(), "SyncLogGroupLock"), m_config(config),
      m_pEventService(eventService), m_pTimeStampProvider(timeStampProvider), m_registered(false)
{
    ZEL_ASSERT_NOT_NULL(eventService);
    ZEL_ASSERT_NOT_NULL(timeStampProvider);
}

SyncLogGroup::~SyncLogGroup()
{
    if (m_registered) {
        try {
            // Removal is needed so the service keeps no pointer to a dead group. An exception must
            // not leave the destructor, so it is only reported.
            m_pEventService->removeEventHandler(this);
        } catch (...) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        }
    }
}

void SyncLogGroup::handle(const zel::activecxt::PostRunExecuteEvent& /*event*/)
{
    recordStep(m_pTimeStampProvider->now());
}

void SyncLogGroup::onStart()
{
    if (!m_registered) {
        m_pEventService->addEventHandler(this);
        // Set only after the handler was added: if that throws, the group still counts as
        // unregistered and onStart can be tried again.
        m_registered = true;
    }
}

void SyncLogGroup::onStop()
{
    if (m_registered) {
        m_pEventService->removeEventHandler(this);
        m_registered = false;
    }
}

} // namespace zel::log::detail
