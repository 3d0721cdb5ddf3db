// zel::events::detail::ProxyFactoryState: the factory behind the calls of a
// SystemEventDispatcherProxyFactory. The real factory (an
// EventDispatcherProxyFactory over this node's NetGuid, ids from 1) is made
// on the first call after initialize; before initialize a call is refused
// with IllegalStateException "Not initialized yet". It is made once, under
// the singleton mutex, and kept for the life of the state.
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
#include "ZelGeneral/quornet/node/QuorNodeFwd.h"

namespace zel::events::detail {

class ProxyFactoryState {
public:
    ProxyFactoryState();
    ~ProxyFactoryState();
    ProxyFactoryState(const ProxyFactoryState&) = delete;
    ProxyFactoryState& operator=(const ProxyFactoryState&) = delete;

    void initialize(IEventDispatcher* pDistributedDispatcher, zel::quornet::node::IQuorNodeManager* pQuorNodeManager);
    bool isInitialized() const { return m_initialized.load(); }

    // The real factory, made when needed; "Not initialized yet" before
    // initialize. Once made, it is answered without taking the mutex.
    IEventDispatcherProxyFactory& real();
    // Null until the real factory exists.
    IEventDispatcherProxyFactory* peekReal() const { return m_made.load(); }

private:
    std::atomic<bool> m_initialized;
    std::unique_ptr<IEventDispatcherProxyFactory> m_real;
    // m_real once it is made.
    std::atomic<IEventDispatcherProxyFactory*> m_made;
};

} // namespace zel::events::detail

#endif
