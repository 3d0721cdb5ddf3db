// zel::events::detail::IEventSender: the way out to one remote node for
// distributed events. send takes a DistributedDispatchEvent for the
// sender's node; purge drops the queued events whose time has run out.
// Called only on the thread of the owning active context.
//
// zel::events::detail::IEventSenderFsmActions: what the sender's state
// machine does (EventSenderFsmData implements it).
#ifndef QUORNET_EVENT_DETAIL_IEVENTSENDER_H
#define QUORNET_EVENT_DETAIL_IEVENTSENDER_H

#include <memory>

#include "ZelGeneral/event/Event.h"

namespace zel {
namespace quornet::peer {
class IPeer;
} // namespace quornet::peer
namespace events::detail {

class DistributedDispatchEvent;

class IEventSender {
public:
    virtual void send(const Event& event) = 0;
    virtual void purge() = 0;
    virtual ~IEventSender() = default;
};

class IEventSenderFsmActions {
public:
    virtual ~IEventSenderFsmActions() = default;
    virtual void queueEvent(const DistributedDispatchEvent& event) = 0;
    virtual void sendQueuedEvents() = 0;
    virtual void sendEvent(const DistributedDispatchEvent& event) = 0;
    virtual void createConnectionService(const std::shared_ptr<zel::quornet::peer::IPeer>& peer) = 0;
    virtual void startConnectionAttempt() = 0;
    virtual void stopConnectionAttempt() = 0;
    virtual void purgeExpiredEvents() = 0;
    virtual void clearQueue() = 0;
};

} // namespace events::detail
} // namespace zel

#endif
