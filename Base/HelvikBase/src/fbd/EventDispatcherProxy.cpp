#include "HelvikBase/fbd/EventDispatcherProxy.h"

#include "ZelBasic/AssertionFailure.h"

namespace helvikbase::fbd {

namespace {
// Built during static initialisation, so the nets and observers that the
// start-up creates find it in place.
EventDispatcherProxy& gEventDispatcherProxyInstance = EventDispatcherProxy::instance();
} // namespace

EventDispatcherProxy& EventDispatcherProxy::instance()
{
    static EventDispatcherProxy proxy;
    return proxy;
}

EventDispatcherProxy::~EventDispatcherProxy() = default;

void EventDispatcherProxy::dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
{
    zel::assert::assertNotNull(m_pTheRealEventDispatcher, "m_pTheRealEventDispatcher", __FILE__, __LINE__);
    m_pTheRealEventDispatcher->dispatch(event);
}

void EventDispatcherProxy::setTheRealEventDispatcher(zel::events::IEventDispatcher* dispatcher)
{
    if (m_pTheRealEventDispatcher != nullptr) {
        throw zel::assert::AssertNullFailure(__FILE__, __LINE__, "m_pTheRealEventDispatcher",
                                             m_pTheRealEventDispatcher);
    }
    m_pTheRealEventDispatcher = dispatcher;
}

} // namespace helvikbase::fbd
