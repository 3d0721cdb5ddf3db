// zel::events::detail::IRemoteEventDispatcherProvider: the dispatchers
// through which the event registry reaches other nodes.
//   getProcessDispatcher: the dispatcher of a process on the node with that
//     address; null when the node did not answer in time.
//   getNodeDispatcher: the dispatcher of the event registry of the node
//     with that address.
// The returned dispatchers stay valid while the provider lives.
#ifndef ZELGENERAL_EVENT_IREMOTEEVENTDISPATCHERPROVIDER_H
#define ZELGENERAL_EVENT_IREMOTEEVENTDISPATCHERPROVIDER_H

#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::events::detail {

class IRemoteEventDispatcherProvider {
public:
    virtual IEventDispatcher* getProcessDispatcher(const zel::quornet::service::AddressPtr& node,
                                                   const ProcessIdent& process) = 0;
    virtual IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& node) = 0;
    virtual ~IRemoteEventDispatcherProvider() = default;
};

} // namespace zel::events::detail

#endif
