// The local node: the program itself as a node.
//   initializeLocalNode: the event registry whose local dispatcher is the
//     node's dispatcher, and the node's address (replacing earlier values;
//     neither is checked here);
//   getLocalNode: the process-wide node, a node proxy over the local node,
//     which is never destroyed.
// The local node's getAddress throws IllegalStateException "Local host
// address is not set" and getDispatcher "Event registry is not set" until
// initializeLocalNode gave them; getGuid is getLocalNodeGuid.
#ifndef ZELGENERAL_EVENTNET_LOCALQUORNODE_H
#define ZELGENERAL_EVENTNET_LOCALQUORNODE_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/quornet/node/IQuorNode.h"

namespace zel {
namespace events {
class IEventRegistry;
}
namespace quornet::node {

void initializeLocalNode(zel::events::IEventRegistry* registry, const zel::quornet::service::AddressPtr& address);
const boost::shared_ptr<IQuorNode>& getLocalNode();

} // namespace quornet::node
} // namespace zel

#endif
