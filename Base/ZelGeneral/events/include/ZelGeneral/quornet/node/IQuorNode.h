// zel::quornet::node::IQuorNode: one program instance of the distributed
// system as the network stack sees it - the program itself (the local
// node) or another one. Nodes are passed around as boost::shared_ptr.
//   getAddress: the node's network address. The local node throws
//     IllegalStateException "Local host address is not set" while it has
//     none.
//   getGuid: the node's NetGuid (the local node's is getLocalNodeGuid).
//   getNodeId: -1 for every node of the system.
//   getDispatcher: the dispatcher through which events reach the node's
//     event registry. The local node throws IllegalStateException "Event
//     registry is not set" without a registry.
#ifndef ZELGENERAL_QUORNET_NODE_IQUORNODE_H
#define ZELGENERAL_QUORNET_NODE_IQUORNODE_H

#include <cstdint>

#include <boost/serialization/assume_abstract.hpp>

#include "ZelGeneral/quornet/service/Address.h"
#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace quornet::node {

class IQuorNode {
public:
    virtual zel::quornet::service::AddressPtr getAddress() const = 0;
    virtual const zel::quornet::service::NetGuid& getGuid() const = 0;
    virtual std::int32_t getNodeId() const = 0;
    virtual zel::events::IEventDispatcher* getDispatcher() const = 0;
    virtual ~IQuorNode() = default;

    // Nodes travel as node proxies (their guid); the interface has no data.
    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }
};

} // namespace quornet::node
} // namespace zel

BOOST_SERIALIZATION_ASSUME_ABSTRACT(zel::quornet::node::IQuorNode)

#endif
