// The program's local service registry as its command handler sees it
// (zel::service::detail):
//
// InternalSubscription: a subscriber to service status events: which ones
// it wants (the subscription's matches), where they go (the dispatcher) and
// the node the subscription came from (the program's own node for local
// subscribers).
//
// ILocalServiceRegistry: addSubscription hands the subscriber the matching
// status events seen so far and then every new one; removeSubscriptionsOf
// drops every subscription of a node (see isSameNode).
//
// isSameNode: the same object, or equal guids, or addresses equal under the
// global address comparator, tested in this order.
#ifndef ZELGENERAL_SERVICE_DETAIL_ILOCALSERVICEREGISTRY_H
#define ZELGENERAL_SERVICE_DETAIL_ILOCALSERVICEREGISTRY_H

#include <boost/shared_ptr.hpp>

namespace zel {
namespace events {
class IEventDispatcher;
class IEventSubscription;
} // namespace events
namespace quornet::node {
class IQuorNode;
} // namespace quornet::node
namespace service::detail {

struct InternalSubscription {
    boost::shared_ptr<zel::events::IEventSubscription> subscription;
    boost::shared_ptr<zel::events::IEventDispatcher> dispatcher;
    boost::shared_ptr<zel::quornet::node::IQuorNode> node;
};

class ILocalServiceRegistry {
public:
    virtual void addSubscription(const boost::shared_ptr<InternalSubscription>& subscription) = 0;
    virtual void removeSubscriptionsOf(const boost::shared_ptr<zel::quornet::node::IQuorNode>& node) = 0;
    virtual ~ILocalServiceRegistry() = default;
};

bool isSameNode(const zel::quornet::node::IQuorNode* a, const zel::quornet::node::IQuorNode* b);

} // namespace service::detail
} // namespace zel

#endif
