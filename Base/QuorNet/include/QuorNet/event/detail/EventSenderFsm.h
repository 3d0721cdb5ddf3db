// zel::events::detail::EventSenderFsm: the state machine of one event
// sender, without lock, on the owning context's thread.
//
//   STop
//     SRemoteEventRegistryUnavailable   DistributedDispatchEvent: queueEvent
//                                       EvPurge: purgeExpiredEvents
//                                       EvConnectionSucceeded -> SRemoteEventRegistryAvailable
//       SWaitingForPeerFirstTime (initial)
//                                       EvPeerAvailable -> SHandshaking, createConnectionService
//       SHandshaking                    (entry: startConnectionAttempt; exit: stopConnectionAttempt)
//                                       EvTimeout -> SHandshaking (a new attempt)
//                                       EvPeerUnavailable -> SWaitingForPeer
//       SWaitingForPeer                 EvPeerAvailable -> SHandshaking, clearQueue when the
//                                       peer's identity changed
//     SRemoteEventRegistryAvailable     (entry: sendQueuedEvents)
//                                       DistributedDispatchEvent: sendEvent
//                                       EvPeerUnavailable -> SWaitingForPeer
//
// The machine attaches itself to its data last (AssertNotNullFailure
// "spData" without one).
//
// zel::events::detail::EventSenderWithFsm: the IEventSender of a machine
// ("spEventSenderFsm" required). send dispatches a clone of the event,
// purge a new EvPurge.
#ifndef QUORNET_EVENT_DETAIL_EVENTSENDERFSM_H
#define QUORNET_EVENT_DETAIL_EVENTSENDERFSM_H

#include <memory>

#include "QuorNet/event/detail/EventSenderFsmData.h"
#include "QuorNet/event/detail/IEventSender.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/util/NoLock.h"

namespace zel::events::detail {

class EventSenderFsm : public zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::NoLock> {
public:
    explicit EventSenderFsm(const std::shared_ptr<EventSenderFsmData>& spData);

    EventSenderFsmData& getData() const { return *m_data; }

private:
    std::shared_ptr<EventSenderFsmData> m_data;
};

class EventSenderWithFsm : public IEventSender {
public:
    explicit EventSenderWithFsm(const std::shared_ptr<EventSenderFsm>& spEventSenderFsm);

    void send(const Event& event) override;
    void purge() override;

private:
    std::shared_ptr<EventSenderFsm> m_fsm;
};

} // namespace zel::events::detail

#endif
