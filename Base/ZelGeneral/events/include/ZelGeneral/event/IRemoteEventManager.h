// zel::events::detail::IRemoteEventManager: the node's entry and exit for
// distributed events.
//   addListener: the dispatcher receives every EvDistributedEventReceived
//     that arrives from the network (once, however often it is added; a
//     null dispatcher throws AssertNotNullFailure "pListener").
//   removeListener: it receives them no longer.
//   send: carries the envelope to the node with that address.
#ifndef ZELGENERAL_EVENT_IREMOTEEVENTMANAGER_H
#define ZELGENERAL_EVENT_IREMOTEEVENTMANAGER_H

#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::events::detail {

class DistributedDispatchEvent;

class IRemoteEventManager {
public:
    virtual void addListener(IEventDispatcher* pListener) = 0;
    virtual void removeListener(IEventDispatcher* pListener) noexcept = 0;
    virtual void send(const DistributedDispatchEvent& event, const zel::quornet::service::AddressPtr& address) = 0;
    virtual ~IRemoteEventManager() = default;
};

} // namespace zel::events::detail

#endif
