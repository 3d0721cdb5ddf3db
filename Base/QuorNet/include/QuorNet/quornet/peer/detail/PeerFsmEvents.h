// The events of a peer's state machine. Local to the process: no export
// key.
//   EvPeerConnected / EvPeerDisconnected  the transport's service peer of
//                                         the peer's address (carried)
//   EvSessionEstablished                  with the session information
//   EvSessionTerminated
//   EvConnectTimeout                      the peer manager's connect tick
//                                         (a time event)
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERFSMEVENTS_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERFSMEVENTS_H

#include <memory>

#include "QuorNet/quornet/peer/detail/SessionInfo.h"
#include "QuorNet/quornet/service/IServicePeer.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

namespace zel::quornet::peer::detail {

// Carries what happens to a peer's connection and session into its state machine as small typed
// objects, holding the data that the transitions need. Connection and session events share one
// base, while the connect tick descends from the time event and so stands outside it. Payloads are
// set at construction and then only read.
class PeerFsmEvent : public zel::events::Event {
    // The second argument repeats the direct base, so a change of parent must be made here too.
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(PeerFsmEvent, zel::events::Event)
public:
    PeerFsmEvent() : Event(2, 0) {}
    PeerFsmEvent(const PeerFsmEvent& other) = default;
};

class PeerConnectionEvent : public PeerFsmEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(PeerConnectionEvent, PeerFsmEvent)
public:
    explicit PeerConnectionEvent(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer)
        : m_servicePeer(servicePeer)
    {
    }
    PeerConnectionEvent(const PeerConnectionEvent& other) = default;

    // The reference points into the event; copy the pointer to keep the service peer beyond the
    // event's life.
    const std::shared_ptr<zel::quornet::service::IServicePeer>& getServicePeer() const { return m_servicePeer; }

private:
    // Shared ownership keeps the service peer alive as long as the event or a copy of it exists. A
    // null pointer is stored unchecked.
    std::shared_ptr<zel::quornet::service::IServicePeer> m_servicePeer;
};

class EvPeerConnected : public PeerConnectionEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvPeerConnected, PeerConnectionEvent)
public:
    explicit EvPeerConnected(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer)
        : PeerConnectionEvent(servicePeer)
    {
    }
    EvPeerConnected(const EvPeerConnected& other) = default;
};

// Carries the service peer too, because a disconnect can be the first report the machine gets and
// setServicePeer then needs it.
class EvPeerDisconnected : public PeerConnectionEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvPeerDisconnected, PeerConnectionEvent)
public:
    explicit EvPeerDisconnected(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer)
        : PeerConnectionEvent(servicePeer)
    {
    }
    EvPeerDisconnected(const EvPeerDisconnected& other) = default;
};

class EvSessionEstablished : public PeerFsmEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvSessionEstablished, PeerFsmEvent)
public:
    explicit EvSessionEstablished(const SessionInfoPtr& info) : m_info(info) {}
    EvSessionEstablished(const EvSessionEstablished& other) = default;

    const SessionInfoPtr& getSessionInfo() const { return m_info; }

private:
    // Copies of the event share this one information object.
    SessionInfoPtr m_info;
};

class EvSessionTerminated : public PeerFsmEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvSessionTerminated, PeerFsmEvent)
public:
    EvSessionTerminated() = default;
    EvSessionTerminated(const EvSessionTerminated& other) = default;
};

// Code that matches on PeerFsmEvent does not catch this tick. Its base arguments are also set
// separately, so changing those of PeerFsmEvent leaves these as they are.
class EvConnectTimeout : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvConnectTimeout, zel::time::TimeEvent)
public:
    EvConnectTimeout() : TimeEvent(2, 0) {}
    EvConnectTimeout(const EvConnectTimeout& other) = default;
};

} // namespace zel::quornet::peer::detail

#endif
