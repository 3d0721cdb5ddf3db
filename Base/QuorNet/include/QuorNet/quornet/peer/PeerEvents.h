// The availability events of peers, raised by a peer's state machine when
// its session becomes usable or stops being usable:
//   PeerEvent          the base: the peer concerned
//   EvPeerAvailable    the session is up; guidChanged when the remote
//                      program presented a guid other than the one seen
//                      before (a new instance, after a restart)
//   EvPeerUnavailable  the session went away
// Local to the process: no export key. Clones share the peer.
#ifndef QUORNET_QUORNET_PEER_PEEREVENTS_H
#define QUORNET_QUORNET_PEER_PEEREVENTS_H

#include <memory>

#include "QuorNet/quornet/peer/IPeer.h"
#include "ZelGeneral/event/Event.h"

namespace zel::quornet::peer {

class PeerEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(PeerEvent, zel::events::Event)
public:
    explicit PeerEvent(const std::shared_ptr<IPeer>& peer) : Event(2, 0), m_peer(peer) {}
    PeerEvent(const PeerEvent& other) = default;

    const std::shared_ptr<IPeer>& getPeer() const { return m_peer; }

private:
    std::shared_ptr<IPeer> m_peer;
};

class EvPeerAvailable : public PeerEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvPeerAvailable, PeerEvent)
public:
    EvPeerAvailable(const std::shared_ptr<IPeer>& peer, bool guidChanged) : PeerEvent(peer), m_guidChanged(guidChanged)
    {
    }
    EvPeerAvailable(const EvPeerAvailable& other) = default;

    bool isGuidChanged() const { return m_guidChanged; }

private:
    bool m_guidChanged;
};

class EvPeerUnavailable : public PeerEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvPeerUnavailable, PeerEvent)
public:
    explicit EvPeerUnavailable(const std::shared_ptr<IPeer>& peer) : PeerEvent(peer) {}
    EvPeerUnavailable(const EvPeerUnavailable& other) = default;
};

} // namespace zel::quornet::peer

#endif
