// zel::quornet::node::IQuorNodeManager: the program's list of the other
// program instances (nodes), to be asked from any thread.
//   addNode / addNodes: makes a node (and a peer) for each address that is
//     not the local node's; queued to the manager's context.
//   getNodeByModule / getNodeByAddress / getNodeByGuid: the node, the local
//     node when the key is the program's own, an empty pointer when no
//     known node has it.
#ifndef ZELGENERAL_QUORNET_NODE_IQUORNODEMANAGER_H
#define ZELGENERAL_QUORNET_NODE_IQUORNODEMANAGER_H

#include <cstdint>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/service/Address.h"
#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel::quornet::node {

class IQuorNodeManager {
public:
    virtual void addNode(const zel::quornet::service::AddressPtr& address) = 0;
    virtual void addNodes(const std::vector<zel::quornet::service::AddressPtr>& addresses) = 0;
    virtual boost::shared_ptr<IQuorNode> getNodeByModule(std::int32_t moduleNumber) const = 0;
    virtual boost::shared_ptr<IQuorNode> getNodeByAddress(const zel::quornet::service::AddressPtr& address) const = 0;
    virtual boost::shared_ptr<IQuorNode> getNodeByGuid(const zel::quornet::service::NetGuid& guid) const = 0;
    virtual ~IQuorNodeManager() = default;
};

} // namespace zel::quornet::node

#endif
