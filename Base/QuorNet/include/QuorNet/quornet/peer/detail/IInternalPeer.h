// zel::quornet::peer::detail::IInternalPeer: the peer as its manager sees
// it; setReconnectable decides whether the peer asks for a connection on
// the manager's connect ticks while not connected.
#ifndef QUORNET_QUORNET_PEER_DETAIL_IINTERNALPEER_H
#define QUORNET_QUORNET_PEER_DETAIL_IINTERNALPEER_H

#include <memory>

#include "QuorNet/quornet/peer/IPeer.h"

namespace zel::quornet::peer::detail {

class IInternalPeer : public IPeer {
public:
    virtual void setReconnectable(bool reconnectable) = 0;
};

// Makes the peer of an address.
class IInternalPeerFactory {
public:
    virtual std::shared_ptr<IInternalPeer> create(const zel::quornet::service::AddressPtr& address) = 0;
    virtual ~IInternalPeerFactory() = default;
};

} // namespace zel::quornet::peer::detail

#endif
