#include "ZelGeneral/event/detail/SubscriptionTable.h"

#include <algorithm>
#include <exception>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/QosWrapperEvent.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/detail/IEventRepublisher.h"
#include "ZelGeneral/event/detail/IEventSubscriptionAccessor.h"
#include "ZelGeneral/event/detail/SubscriptionInfoEvent.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/service/AddressComparator.h"

namespace zel::events::detail {

namespace {

constexpr std::size_t kReservedCandidates = 1024;

boost::shared_ptr<EventSubscriptionInfo> checkedInfo(const SubscriptionInfoEvent& event)
{
    boost::shared_ptr<EventSubscriptionInfo> info = event.getSubscriptionInfo();
    zel::assert::assertNotNull(info.get(), "info", "SubscriptionTable", __LINE__);
    return info;
}

bool isIn(const boost::intrusive_ptr<Domain>& domain, const boost::intrusive_ptr<Domain>& named)
{
    return domain && *domain == *named;
}

} // namespace

SubscriptionTable::SubscriptionTable(const boost::shared_ptr<IEventRepublisher>& republisher,
                                     const boost::shared_ptr<const Addresses>& machineAddresses,
                                     const zel::quornet::service::NetGuid& localNodeGuid)
    : m_republisher(republisher),
      m_localInfos(),
      m_remoteInfos(),
      m_globalPeers(),
      m_machinePeers(),
      m_targets(),
      m_candidates(),
      m_machineAddresses(machineAddresses),
      m_localNodeGuid(localNodeGuid)
{
    m_candidates.reserve(kReservedCandidates);
}

void SubscriptionTable::addSubscription(const SubscriptionEvent& event)
{
    const boost::shared_ptr<EventSubscriptionInfo> info = checkedInfo(event);
    const boost::shared_ptr<IEventSubscription>& subscription = info->getSubscription();
    if (isOwn(*info)) {
        if (m_localInfos.contains(info)) {
            return;
        }
        m_localInfos.add(info);
        m_republisher->republish(subscription, info->getDispatcher().getDispatcher());
        forwardByDomain(*info, event);
    } else if (!m_remoteInfos.contains(info)) {
        m_remoteInfos.add(info);
        setQosEnabled(subscription, true);
        m_republisher->republish(subscription, info->getDispatcher().getDispatcher());
    }
}

void SubscriptionTable::cancelSubscription(const CancelSubscriptionEvent& event)
{
    const boost::shared_ptr<EventSubscriptionInfo> info = checkedInfo(event);
    if (isOwn(*info)) {
        m_localInfos.remove(*info);
        forwardByDomain(*info, event);
    } else {
        m_remoteInfos.remove(*info);
    }
}

void SubscriptionTable::forwardByDomain(const EventSubscriptionInfo& info, const Event& event)
{
    const boost::intrusive_ptr<Domain>& domain = getDomain(info.getSubscription());
    const std::set<IEventDispatcher*>* peers = nullptr;
    if (isIn(domain, machineDomain())) {
        peers = &m_machinePeers;
    } else if (isIn(domain, globalDomain())) {
        peers = &m_globalPeers;
    } else {
        return;
    }
    for (IEventDispatcher* peer : *peers) {
        send(*peer, event.clone());
    }
}

bool SubscriptionTable::isOnThisMachine(const zel::quornet::node::IQuorNode& node) const
{
    try {
        const zel::quornet::service::AddressPtr address = node.getAddress();
        for (const zel::quornet::service::AddressPtr& own : *m_machineAddresses) {
            if (zel::quornet::service::GlobalAddressComparator::instance()->compare(*address, *own) == 0) {
                return true;
            }
        }
    } catch (const std::exception& e) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Node not placed on this machine: %s",
                                         e.what());
    }
    return false;
}

void SubscriptionTable::nodeAvailable(const zel::quornet::node::IQuorNode& node)
{
    IEventDispatcher* peer = node.getDispatcher();
    zel::assert::assertNotNull(peer, "pRemoteDispatcher", "SubscriptionTable", __LINE__);
    const bool onThisMachine = isOnThisMachine(node);
    if (onThisMachine) {
        m_machinePeers.insert(peer);
    }
    m_globalPeers.insert(peer);
    for (const SubscriptionSet::InfoPtr& info : m_localInfos.getAll()) {
        const boost::intrusive_ptr<Domain>& domain = getDomain(info->getSubscription());
        if (isIn(domain, globalDomain()) || (onThisMachine && isIn(domain, machineDomain()))) {
            send(*peer, boost::intrusive_ptr<Event>(new SubscriptionEvent(info)));
        }
    }
}

void SubscriptionTable::nodeUnavailable(const zel::quornet::node::IQuorNode& node)
{
    m_remoteInfos.removeNode(node.getGuid());
    IEventDispatcher* peer = node.getDispatcher();
    m_machinePeers.erase(peer);
    m_globalPeers.erase(peer);
}

void SubscriptionTable::publish(const boost::intrusive_ptr<Event>& event)
{
    m_targets.clear();
    collect(m_localInfos, event);
    if (!isIn(event->getDomain(), localDomain())) {
        // The one shared instance of a data-less event may be on its way
        // elsewhere at the same time: nobody writes to it.
        if (!event->isSharedInstance()) {
            event->getMetaData().set<NetGuidEntry>(NetGuidKey, m_localNodeGuid);
        }
        collect(m_remoteInfos, event);
    }
    for (const auto& target : m_targets) {
        IEventDispatcher& dispatcher = *target.first.getDispatcher();
        if (target.second.wrap) {
            boost::intrusive_ptr<Event> wrapper(new QosWrapperEvent(event));
            wrapper->getMetaData().set<QosEntry>(QosKey, target.second.qos);
            send(dispatcher, wrapper);
        } else {
            send(dispatcher, event);
        }
    }
    m_republisher->publish(event);
}

void SubscriptionTable::collect(SubscriptionSet& infos, const boost::intrusive_ptr<Event>& event)
{
    m_candidates.clear();
    infos.collect(*m_republisher, event, m_candidates);
    for (const SubscriptionSet::InfoPtr& info : m_candidates) {
        IEventSubscription& subscription = *info->getSubscription();
        if (!subscriptionDomainMatches(subscription, *event) || !filterAccepts(subscription, event)) {
            continue;
        }
        const Qos& qos = getQos(&subscription);
        const UniqueEventDispatcher& dispatcher = info->getDispatcher();
        const auto found = std::lower_bound(m_targets.begin(), m_targets.end(), dispatcher,
                                            [](const auto& target, const UniqueEventDispatcher& key) {
                                                return target.first < key;
                                            });
        if (found == m_targets.end() || dispatcher < found->first) {
            m_targets.emplace(found, dispatcher, Target{qos, !isOwn(*info)});
        } else if (found->second.qos < qos) {
            found->second.qos = qos;
        }
    }
}

void SubscriptionTable::send(IEventDispatcher& dispatcher, const boost::intrusive_ptr<Event>& event)
{
    try {
        dispatcher.dispatch(event);
    } catch (const std::exception& e) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Delivery of %s failed: %s",
                                         event->getTypeName().c_str(), e.what());
    }
}

} // namespace zel::events::detail
