#include "ZelGeneral/event/detail/ProxyFactoryState.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/event/detail/EventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"

namespace zel::events::detail {

ProxyFactoryState::ProxyFactoryState() : m_initialized(false), m_made(nullptr) {}

ProxyFactoryState::~ProxyFactoryState() = default;

void ProxyFactoryState::initialize(IEventDispatcher* pDistributedDispatcher,
                                   zel::quornet::node::IQuorNodeManager* pQuorNodeManager)
{
    if (m_initialized.load()) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Already initialized");
    }
    zel::assert::assertNotNull(pDistributedDispatcher, "pDistributedDispatcher", __FILE__, __LINE__);
    zel::assert::assertNotNull(pQuorNodeManager, "pQuorNodeManager", __FILE__, __LINE__);
    RemoteEventDispatcherProxy::configure(pDistributedDispatcher);
    LocalEventDispatcherProxy::configure(pDistributedDispatcher, pQuorNodeManager);
    m_initialized.store(true);
}

IEventDispatcherProxyFactory& ProxyFactoryState::real()
{
    if (IEventDispatcherProxyFactory* made = m_made.load()) {
        return *made;
    }
    SingletonMutexLock lock;
    if (!m_real) {
        if (!m_initialized.load()) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Not initialized yet");
        }
        m_real.reset(new EventDispatcherProxyFactory<RemoteEventDispatcherProxy, LocalEventDispatcherProxy>(
            zel::quornet::service::getLocalNodeGuid(), 0));
        m_made.store(m_real.get());
    }
    return *m_real;
}

} // namespace zel::events::detail
