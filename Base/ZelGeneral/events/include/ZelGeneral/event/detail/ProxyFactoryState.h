// zel::events::detail::ProxyFactoryState: which factory serves the calls of
// a SystemEventDispatcherProxyFactory. Until initialize has run and a call
// came, it is the StandinFactory, which makes the real factory (an
// EventDispatcherProxyFactory over this node's NetGuid, ids from 1) on the
// first call after initialize and then passes the call on; before
// initialize it refuses with IllegalStateException "Not initialized yet".
// The real factory is made once, under the singleton mutex, and kept for
// the life of the state.
//
// initialize (once): IllegalStateException "Already initialized" the second
// time; AssertNotNullFailure for a null "pDistributedDispatcher" or
// "pQuorNodeManager" (nothing is set then). It configures both dispatcher
// proxy classes with the distributed dispatcher, and the local one also
// with the node manager.
#ifndef ZELGENERAL_EVENT_DETAIL_PROXYFACTORYSTATE_H
#define ZELGENERAL_EVENT_DETAIL_PROXYFACTORYSTATE_H

#include <atomic>
#include <cstdint>
#include <memory>

#include "ZelGeneral/event/detail/IEventDispatcherProxyFactory.h"

namespace zel {
namespace quornet {
namespace node {
class IQuorNodeManager;
}
} // namespace quornet
namespace events {
namespace detail {

class ProxyFactoryState;

class StandinFactory : public IEventDispatcherProxyFactory {
public:
    explicit StandinFactory(ProxyFactoryState& state) : m_state(state) {}

    boost::shared_ptr<IEventDispatcher> createLocalProxy(IEventDispatcher* dispatcher) override;
    boost::shared_ptr<IEventDispatcher> createRemoteProxy(const zel::quornet::service::AddressPtr& address) override;
    IEventDispatcher* getDispatcher(std::int32_t interfaceId) override;
    void setDefaultDispatcher(IEventDispatcher* dispatcher) override;
    // Nothing was registered before the real factory exists: does nothing.
    void withdrawDispatcher(IEventDispatcher* dispatcher) noexcept override;

private:
    ProxyFactoryState& m_state;
};

class ProxyFactoryState {
public:
    ProxyFactoryState();
    ~ProxyFactoryState();
    ProxyFactoryState(const ProxyFactoryState&) = delete;
    ProxyFactoryState& operator=(const ProxyFactoryState&) = delete;

    void initialize(IEventDispatcher* pDistributedDispatcher, zel::quornet::node::IQuorNodeManager* pQuorNodeManager);
    bool isInitialized() const { return m_initialized.load(); }

    // The factory serving the calls now: the stand-in or the real one.
    IEventDispatcherProxyFactory& current() const { return *m_current.load(); }
    // The real factory, made when needed; "Not initialized yet" before
    // initialize.
    IEventDispatcherProxyFactory& real();
    // Null until the real factory exists.
    IEventDispatcherProxyFactory* peekReal() const;

private:
    std::atomic<bool> m_initialized;
    StandinFactory m_standin;
    std::unique_ptr<IEventDispatcherProxyFactory> m_real;
    std::atomic<IEventDispatcherProxyFactory*> m_current;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
