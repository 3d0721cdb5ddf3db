// zel::quornet::node::detail::QuorNodeManager: the IQuorNodeManager on one
// context. It makes a node (and asks the peer manager for its peer) for
// every address added that is not the local node's, and a node for every
// peer of an unknown address that becomes available; it publishes the
// nodes' reports as EvQuorNodeAvailable / EvQuorNodeUnavailable with the
// node's proxy. A node enters the guid and address tables at its first
// availability and stays; a node available with a changed guid is found
// under the new guid only. Nodes are handed out as their proxies; the
// local node answers for the local address and guid. Required parts throw
// AssertNotNullFailure ("pEventService", "pPeerManager", "pAddressResolver",
// "spNodeFactory", "spLocalNode").
#ifndef QUORNET_QUORNET_NODE_DETAIL_QUORNODEMANAGER_H
#define QUORNET_QUORNET_NODE_DETAIL_QUORNODEMANAGER_H

#include <memory>

#include "QuorNet/quornet/node/detail/InternalQuorNode.h"
#include "QuorNet/quornet/peer/IPeerManager.h"
#include "ZelGeneral/quornet/node/IQuorNodeManager.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"

namespace zel::quornet::node::detail {

class QuorNodeManagerImpl;

class QuorNodeManager : public IQuorNodeManager {
public:
    QuorNodeManager(zel::events::IEventService* pEventService, zel::quornet::peer::IPeerManager* pPeerManager,
                    const zel::quornet::service::IAddressResolver* pAddressResolver,
                    const boost::shared_ptr<IQuorNodeFactory>& spNodeFactory,
                    const boost::shared_ptr<IQuorNode>& spLocalNode);
    ~QuorNodeManager() override;
    QuorNodeManager(const QuorNodeManager&) = delete;
    QuorNodeManager& operator=(const QuorNodeManager&) = delete;

    void addNode(const zel::quornet::service::AddressPtr& address) override;
    void addNodes(const std::vector<zel::quornet::service::AddressPtr>& addresses) override;
    boost::shared_ptr<IQuorNode> getNodeByModule(std::int32_t moduleNumber) const override;
    boost::shared_ptr<IQuorNode> getNodeByAddress(const zel::quornet::service::AddressPtr& address) const override;
    boost::shared_ptr<IQuorNode> getNodeByGuid(const zel::quornet::service::NetGuid& guid) const override;

private:
    std::unique_ptr<QuorNodeManagerImpl> m_impl;
};

} // namespace zel::quornet::node::detail

#endif
