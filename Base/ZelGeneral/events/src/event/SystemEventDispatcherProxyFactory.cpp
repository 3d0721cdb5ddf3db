#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/event/detail/ProxyFactoryState.h"

namespace zel::events::detail {

namespace {

ProxyFactoryState& processState()
{
    return *Singleton<ProxyFactoryState>::getInstance();
}

class ProcessFacade : public SystemEventDispatcherProxyFactory {
public:
    ProcessFacade() : SystemEventDispatcherProxyFactory(processState()) {}
};

} // namespace

SystemEventDispatcherProxyFactory* SystemEventDispatcherProxyFactory::instance()
{
    return Singleton<ProcessFacade>::getInstance();
}

void SystemEventDispatcherProxyFactory::initialize(IEventDispatcher* pDistributedDispatcher,
                                                   zel::quornet::node::IQuorNodeManager* pQuorNodeManager)
{
    processState().initialize(pDistributedDispatcher, pQuorNodeManager);
}

SystemEventDispatcherProxyFactory::SystemEventDispatcherProxyFactory(ProxyFactoryState& state) : m_state(state) {}

boost::shared_ptr<IEventDispatcher> SystemEventDispatcherProxyFactory::createLocalProxy(IEventDispatcher* dispatcher)
{
    return m_state.real().createLocalProxy(dispatcher);
}

boost::shared_ptr<IEventDispatcher> SystemEventDispatcherProxyFactory::createRemoteProxy(
    const zel::quornet::service::AddressPtr& address)
{
    return m_state.real().createRemoteProxy(address);
}

IEventDispatcher* SystemEventDispatcherProxyFactory::getDispatcher(std::int32_t interfaceId)
{
    return m_state.real().getDispatcher(interfaceId);
}

void SystemEventDispatcherProxyFactory::setDefaultDispatcher(IEventDispatcher* dispatcher)
{
    m_state.real().setDefaultDispatcher(dispatcher);
}

void SystemEventDispatcherProxyFactory::withdrawDispatcher(IEventDispatcher* dispatcher) noexcept
{
    if (IEventDispatcherProxyFactory* real = m_state.peekReal()) {
        real->withdrawDispatcher(dispatcher);
    }
}

} // namespace zel::events::detail
