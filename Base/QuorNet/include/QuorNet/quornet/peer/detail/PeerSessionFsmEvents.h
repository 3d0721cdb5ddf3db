// The events of a peer's session state machine. Local to the process: no
// export key.
//   EvInitiateConnection      start an own connection attempt
//   EvResetSession            back to the inactive session
//   EvLocalClientConnected    the own connection attempt succeeded
//   EvRemoteClientConnected   the remote end's attempt succeeded here
//   EvSessionInfoSynReceived  a session-information Syn arrived (its info)
//   EvSessionInfoAckReceived  a session-information Ack arrived (its info)
//   EvPeerSessionFsmTimeout   the waiting state timed out (a time event,
//                             not a PeerSessionFsmEvent)
// Clones share the SessionInfo of the original.
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONFSMEVENTS_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONFSMEVENTS_H

#include "QuorNet/quornet/peer/detail/SessionInfo.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

namespace zel::quornet::peer::detail {

class PeerSessionFsmEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(PeerSessionFsmEvent, zel::events::Event)
public:
    PeerSessionFsmEvent() : Event(2, 0) {}
    PeerSessionFsmEvent(const PeerSessionFsmEvent& other) = default;
};

#define QUORNET_PEER_SESSION_EVENT(Name)                                 \
    class Name : public PeerSessionFsmEvent {                            \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN(Name, PeerSessionFsmEvent)    \
    public:                                                              \
        Name() = default;                                                \
        Name(const Name& other) = default;                               \
    };

QUORNET_PEER_SESSION_EVENT(EvInitiateConnection)
QUORNET_PEER_SESSION_EVENT(EvResetSession)
QUORNET_PEER_SESSION_EVENT(EvLocalClientConnected)
QUORNET_PEER_SESSION_EVENT(EvRemoteClientConnected)

#undef QUORNET_PEER_SESSION_EVENT

class SessionInfoEvent : public PeerSessionFsmEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(SessionInfoEvent, PeerSessionFsmEvent)
public:
    explicit SessionInfoEvent(const SessionInfoPtr& info) : m_info(info) {}
    SessionInfoEvent(const SessionInfoEvent& other) = default;

    const SessionInfoPtr& getSessionInfo() const { return m_info; }

private:
    SessionInfoPtr m_info;
};

class EvSessionInfoSynReceived : public SessionInfoEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvSessionInfoSynReceived, SessionInfoEvent)
public:
    explicit EvSessionInfoSynReceived(const SessionInfoPtr& info) : SessionInfoEvent(info) {}
    EvSessionInfoSynReceived(const EvSessionInfoSynReceived& other) = default;
};

class EvSessionInfoAckReceived : public SessionInfoEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvSessionInfoAckReceived, SessionInfoEvent)
public:
    explicit EvSessionInfoAckReceived(const SessionInfoPtr& info) : SessionInfoEvent(info) {}
    EvSessionInfoAckReceived(const EvSessionInfoAckReceived& other) = default;
};

class EvPeerSessionFsmTimeout : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvPeerSessionFsmTimeout, zel::time::TimeEvent)
public:
    EvPeerSessionFsmTimeout() : TimeEvent(2, 0) {}
    EvPeerSessionFsmTimeout(const EvPeerSessionFsmTimeout& other) = default;
};

} // namespace zel::quornet::peer::detail

#endif
