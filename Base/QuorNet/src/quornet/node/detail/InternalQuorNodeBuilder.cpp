#include "QuorNet/quornet/node/detail/InternalQuorNodeBuilder.h"

#include "ZelGeneral/event/IEventRegistry.h"

namespace zel::quornet::node::detail {

using zel::quornet::service::AddressPtr;

boost::shared_ptr<InternalQuorNode> InternalQuorNodeBuilder::create(const AddressPtr& address)
{
    set("RemoteAddress", address);
    zel::events::IEventDispatcher* remote =
        get<zel::events::IEventRegistry*>("EventRegistry")->getNodeDispatcher(get<AddressPtr>("RemoteAddress"));
    boost::shared_ptr<QuorNodeFsmData> data(
        new QuorNodeFsmData(get<zel::events::IEventService*>("EventService"), get<AddressPtr>("RemoteAddress")));
    boost::shared_ptr<QuorNodeFsm> fsm(new QuorNodeFsm(data));
    return boost::shared_ptr<InternalQuorNode>(new InternalQuorNode(remote, get<AddressPtr>("RemoteAddress"), data, fsm));
}

} // namespace zel::quornet::node::detail
