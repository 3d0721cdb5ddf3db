// zel::quornet::node::detail::InternalQuorNodeBuilder: makes the internal
// node of an address, wired to the registry's dispatcher for that address.
// Properties:
//   "EventRegistry"  zel::events::IEventRegistry*
//   "EventService"   zel::events::IEventService*   the node manager's context
//   "RemoteAddress"  AddressPtr                     set by create
#ifndef QUORNET_QUORNET_NODE_DETAIL_INTERNALQUORNODEBUILDER_H
#define QUORNET_QUORNET_NODE_DETAIL_INTERNALQUORNODEBUILDER_H

#include "QuorNet/quornet/node/detail/InternalQuorNode.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::quornet::node::detail {

class InternalQuorNodeBuilder : public IQuorNodeFactory, public zel::util::Properties {
public:
    boost::shared_ptr<InternalQuorNode> create(const zel::quornet::service::AddressPtr& address) override;
};

} // namespace zel::quornet::node::detail

#endif
