#include "ZelGeneral/activecxt/ACEventServiceProxy.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"

namespace zel {
namespace activecxt {
namespace detail {

ACEventServiceProxy::ACEventServiceProxy(ACEventServiceImpl* pEventService) : m_service(pEventService)
{
    zel::assert::assertNotNull(pEventService, "pEventService", __FILE__, __LINE__);
}

void ACEventServiceProxy::processEvents()
{
    m_service->processEvents();
}

void ACEventServiceProxy::dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
{
    m_service->dispatch(event);
}

zel::thread::IThread* ACEventServiceProxy::getThread() const
{
    return m_service->getThread();
}

bool ACEventServiceProxy::isOwnThread() const
{
    return m_service->isOwnThread();
}

void ACEventServiceProxy::dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event)
{
    m_service->dispatchAndWait(event);
}

void ACEventServiceProxy::addEventHandler(zel::events::IEventHandler* h)
{
    m_service->addEventHandler(h);
}

void ACEventServiceProxy::removeEventHandler(zel::events::IEventHandler* h)
{
    m_service->removeEventHandler(h);
}

} // namespace detail
} // namespace activecxt
} // namespace zel
