// zel::events::detail::SubscriptionTable: the part of the event registry
// that makes subscriptions reach across nodes. It keeps the records of the
// subscriptions made on this node and of those received from other nodes,
// the registries of the other nodes that must hear of this node's
// subscriptions, and delivers each published event:
//
//   addSubscription     an own record: listed, replayed to by the
//                       republisher, and sent on to the peers of its
//                       domain (Machine: the registries on this machine;
//                       Global: all; others: none). A record of another
//                       node: listed with QoS wrapping on, and replayed to.
//                       A record object already listed changes nothing.
//   cancelSubscription  the records of that subscription are removed; an
//                       own cancellation is sent on like a subscription.
//   nodeAvailable       the node's registry becomes a Global peer (and a
//                       Machine peer when the node's address is one of
//                       this machine's) and receives this node's Global
//                       (and Machine) records.
//   nodeUnavailable     the node's records and its registry are dropped.
//   publish             every matching own record and, unless the event is
//                       in "Local", every matching record of other nodes
//                       (the event then carries this node's NetGuid): one
//                       delivery per receiving dispatcher, with the
//                       greatest Qos among its records; deliveries for
//                       other nodes are wrapped with that Qos. Then the
//                       event goes to the republisher.
//
// A dispatcher that throws is reported as a failed check and the others
// are served all the same. Runs on the registry's thread only; no lock.
#ifndef ZELGENERAL_EVENT_DETAIL_SUBSCRIPTIONTABLE_H
#define ZELGENERAL_EVENT_DETAIL_SUBSCRIPTIONTABLE_H

#include <set>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/event/detail/SubscriptionSet.h"
#include "ZelGeneral/event/detail/UniqueEventDispatcher.h"
#include "ZelGeneral/quornet/service/Address.h"
#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel {
namespace quornet::node {
class IQuorNode;
} // namespace quornet::node

namespace events {

class Event;

namespace detail {

class CancelSubscriptionEvent;
class IEventRepublisher;
class SubscriptionEvent;

class SubscriptionTable {
public:
    using Addresses = std::vector<zel::quornet::service::AddressPtr>;

    // machineAddresses: the addresses of the other nodes of this machine;
    // localNodeGuid: this node's NetGuid.
    SubscriptionTable(const boost::shared_ptr<IEventRepublisher>& republisher,
                      const boost::shared_ptr<const Addresses>& machineAddresses,
                      const zel::quornet::service::NetGuid& localNodeGuid);
    SubscriptionTable(const SubscriptionTable&) = delete;
    SubscriptionTable& operator=(const SubscriptionTable&) = delete;

    // An event without a record throws AssertNotNullFailure ("info").
    void addSubscription(const SubscriptionEvent& event);
    void cancelSubscription(const CancelSubscriptionEvent& event);
    void publish(const boost::intrusive_ptr<Event>& event);
    void nodeAvailable(const zel::quornet::node::IQuorNode& node);
    void nodeUnavailable(const zel::quornet::node::IQuorNode& node);

    const SubscriptionSet& getLocalInfos() const { return m_localInfos; }
    const SubscriptionSet& getRemoteInfos() const { return m_remoteInfos; }

private:
    struct Target {
        Qos qos;
        bool wrap;
    };

    bool isOwn(const EventSubscriptionInfo& info) const { return info.getNodeGuid() == m_localNodeGuid; }
    bool isOnThisMachine(const zel::quornet::node::IQuorNode& node) const;
    // Sends the event to the peers of the record's domain.
    void forwardByDomain(const EventSubscriptionInfo& info, const Event& event);
    void collect(SubscriptionSet& infos, const boost::intrusive_ptr<Event>& event);
    void send(IEventDispatcher& dispatcher, const boost::intrusive_ptr<Event>& event);

    boost::shared_ptr<IEventRepublisher> m_republisher;
    SubscriptionSet m_localInfos;
    SubscriptionSet m_remoteInfos;
    std::set<IEventDispatcher*> m_globalPeers;
    std::set<IEventDispatcher*> m_machinePeers;
    // The receivers of the event being published, in the dispatchers'
    // order, each once; the storage stays for the next event.
    std::vector<std::pair<UniqueEventDispatcher, Target>> m_targets;
    SubscriptionSet::Infos m_candidates;
    boost::shared_ptr<const Addresses> m_machineAddresses;
    zel::quornet::service::NetGuid m_localNodeGuid;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
