// zel::quornet::node::detail::QuorNodeProxy: the form in which nodes are
// handed out. It forwards every operation to the real node, and it is what
// travels when a node is serialized: only the node's 16-byte guid, one raw
// block. Reading binds the proxy to the node the system node manager knows
// under that guid (the local node for the program's own); without a
// manager it fails with SerializationException "System node manager not
// set.", for an unknown guid with "No matching guid".
#ifndef ZELGENERAL_QUORNET_NODE_DETAIL_QUORNODEPROXY_H
#define ZELGENERAL_QUORNET_NODE_DETAIL_QUORNODEPROXY_H

#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/node/IQuorNodeManager.h"

namespace zel::quornet::node::detail {

class QuorNodeProxy : public IQuorNode {
public:
    // For the reader only.
    QuorNodeProxy() = default;

    // An empty node throws AssertNotNullFailure ("spRealNode").
    static QuorNodeProxy* createProxy(const boost::shared_ptr<IQuorNode>& realNode);

    // The manager that reading asks for nodes; not owned.
    static void setSystemNodeManager(IQuorNodeManager* manager);

    zel::quornet::service::AddressPtr getAddress() const override { return m_realNode->getAddress(); }
    const zel::quornet::service::NetGuid& getGuid() const override { return m_realNode->getGuid(); }
    std::int32_t getNodeId() const override { return m_realNode->getNodeId(); }
    zel::events::IEventDispatcher* getDispatcher() const override { return m_realNode->getDispatcher(); }

    const boost::shared_ptr<IQuorNode>& getRealNode() const { return m_realNode; }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    explicit QuorNodeProxy(const boost::shared_ptr<IQuorNode>& realNode) : m_realNode(realNode) {}

    boost::shared_ptr<IQuorNode> m_realNode;
};

} // namespace zel::quornet::node::detail

BOOST_CLASS_EXPORT_KEY2(zel::quornet::node::detail::QuorNodeProxy, "{6d621991-48f3-49ef-9e37-622db23ed22e}")

#endif
