// zel::events::detail::SystemEventDispatcherProxyFactory: the program's one
// dispatcher proxy factory (IEventDispatcherProxyFactory). It exists before
// the distributed event transport is set up; until initialize has run its
// calls throw IllegalStateException "Not initialized yet", and afterwards
// they reach the real factory, made on the first call (ProxyFactoryState).
//
//     SystemEventDispatcherProxyFactory::initialize(registryService, nodeManager);
//     auto proxy = SystemEventDispatcherProxyFactory::instance()->createLocalProxy(service);
//
// initialize is called once at start-up, by the set-up of the system event
// registry, with the event service that passes DistributedDispatchEvents to
// the network and the node manager that resolves NetGuids.
#ifndef ZELGENERAL_EVENT_SYSTEMEVENTDISPATCHERPROXYFACTORY_H
#define ZELGENERAL_EVENT_SYSTEMEVENTDISPATCHERPROXYFACTORY_H

#include <cstdint>

#include "ZelGeneral/event/detail/IEventDispatcherProxyFactory.h"
#include "ZelGeneral/quornet/node/QuorNodeFwd.h"

namespace zel::events::detail {

class ProxyFactoryState;

class SystemEventDispatcherProxyFactory : public IEventDispatcherProxyFactory {
public:
    // Made on first use under the singleton mutex; never destroyed.
    static SystemEventDispatcherProxyFactory* instance();
    // See ProxyFactoryState::initialize.
    static void initialize(IEventDispatcher* pDistributedDispatcher,
                           zel::quornet::node::IQuorNodeManager* pQuorNodeManager);

    // A facade over a state of its own choosing (the program's is the
    // process-wide one).
    explicit SystemEventDispatcherProxyFactory(ProxyFactoryState& state);

    boost::shared_ptr<IEventDispatcher> createLocalProxy(IEventDispatcher* dispatcher) override;
    boost::shared_ptr<IEventDispatcher> createRemoteProxy(const zel::quornet::service::AddressPtr& address) override;
    IEventDispatcher* getDispatcher(std::int32_t interfaceId) override;
    void setDefaultDispatcher(IEventDispatcher* dispatcher) override;
    // Nothing was registered before the real factory exists: does nothing
    // until then.
    void withdrawDispatcher(IEventDispatcher* dispatcher) noexcept override;

private:
    ProxyFactoryState& m_state;
};

} // namespace zel::events::detail

#endif
