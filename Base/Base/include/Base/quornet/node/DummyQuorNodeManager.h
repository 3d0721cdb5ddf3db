// zel::quornet::node::DummyQuorNodeManager: the node manager of a program
// whose network is off. Every operation throws
// NotSupportedOperationException "DummyQuorNodeManager does does not
// support this operation".
#ifndef BASE_QUORNET_NODE_DUMMYQUORNODEMANAGER_H
#define BASE_QUORNET_NODE_DUMMYQUORNODEMANAGER_H

#include "ZelGeneral/quornet/node/IQuorNodeManager.h"

namespace zel::quornet::node {

class DummyQuorNodeManager : public IQuorNodeManager {
public:
    void addNode(const zel::quornet::service::AddressPtr& address) override;
    void addNodes(const std::vector<zel::quornet::service::AddressPtr>& addresses) override;
    boost::shared_ptr<IQuorNode> getNodeByModule(std::int32_t moduleNumber) const override;
    boost::shared_ptr<IQuorNode> getNodeByAddress(const zel::quornet::service::AddressPtr& address) const override;
    boost::shared_ptr<IQuorNode> getNodeByGuid(const zel::quornet::service::NetGuid& guid) const override;
};

} // namespace zel::quornet::node

#endif
