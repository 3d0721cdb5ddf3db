#include "Base/startup/NetworkRepublishFilters.h"

#include <algorithm>

#include "Base/startup/LatestKeyedEventRepublishFilter.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel::events {

namespace {

// The republish key of a peer or node: its 16-byte guid.
RepublishKey networkRepublishKeyOf(const quornet::service::NetGuid& guid)
{
    RepublishKey key;
    std::copy(guid.begin(), guid.end(), key.begin());
    return key;
}

} // namespace

IRepublishFilter* newPeerRepublishFilter()
{
    return new LatestKeyedEventRepublishFilter<quornet::peer::PeerEvent>(
        [](const quornet::peer::PeerEvent& event) { return networkRepublishKeyOf(event.getPeer()->getGuid()); });
}

IRepublishFilter* newNodeRepublishFilter()
{
    return new LatestKeyedEventRepublishFilter<quornet::node::QuorNodeEvent>(
        [](const quornet::node::QuorNodeEvent& event) { return networkRepublishKeyOf(event.getNode()->getGuid()); });
}

} // namespace zel::events
