/*
 * Routes published events to subscribers by way of one event service. Subscribing, cancelling and
 * publishing each wrap their arguments in an event for that service, and the handlers then apply
 * it to the subscription table. The registry is itself the dispatcher of the local node; requests
 * for other modules are resolved to an address and passed to the remote provider. The outer class
 * only owns the implementation and exposes it through target.
 */
#include "ZelGeneral/eventnet/detail/EventRegistry.h"

#include <memory>

#include <boost/make_shared.hpp>
#include <boost/mpl/vector.hpp>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/RtcException.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/IRemoteEventDispatcherProvider.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/NullEventDispatcher.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/event/detail/EventSubscriptionInfoFactory.h"
#include "ZelGeneral/event/detail/IEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/IEventRepublisher.h"
#include "ZelGeneral/event/detail/PublishEvent.h"
#include "ZelGeneral/event/detail/SubscriptionInfoEvent.h"
#include "ZelGeneral/event/detail/SubscriptionTable.h"
#include "ZelGeneral/memory/NoDelete.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"

namespace zel::events::detail {

using zel::quornet::node::EvQuorNodeAvailable;
using zel::quornet::node::EvQuorNodeUnavailable;
using zel::quornet::service::AddressPtr;

namespace {

// Wraps a raw pointer for interfaces that want a shared pointer, without taking ownership. The
// object must stay alive as long as a copy of the result is in use.
template <class T>
boost::shared_ptr<T> registryNotOwned(T* object)
{
    return boost::shared_ptr<T>(object, zel::memory::NoDelete());
}

// Lists the addresses of the main modules except the local one. With modules 1, 2 and 3 and local
// module 2, the result holds the addresses of 1 and 3 in that order.
boost::shared_ptr<const SubscriptionTable::Addresses>
otherMainModules(const std::vector<std::int32_t>& mainModules, std::int32_t localModuleId,
                 const zel::quornet::service::IAddressResolver& addressResolver)
{
    const auto addresses = boost::make_shared<SubscriptionTable::Addresses>();
    for (const std::int32_t module : mainModules) {
        if (module != localModuleId) {
            addresses->push_back(addressResolver.getAddress(module));
        }
    }
    return addresses;
}

using RegistryEvents =
    boost::mpl::vector<SubscriptionEvent, CancelSubscriptionEvent, EvQuorNodeAvailable, EvQuorNodeUnavailable>;

} // namespace

// Handles five event types but subscribes itself to four. PublishEvent is left out of
// RegistryEvents because dispatch hands it straight to the service, where it reaches the handler
// without passing through the table.
class EventRegistry::Impl
    : public IEventRegistry,
      public IEventDispatcher,
      public EventHandler<boost::mpl::vector<SubscriptionEvent, CancelSubscriptionEvent, EvQuorNodeAvailable,
                                             EvQuorNodeUnavailable, PublishEvent>> {
public:
    // The address resolver must not be null: it is dereferenced while the table is being built.
    Impl(IEventService* service, const boost::shared_ptr<IEventRepublisher>& republisher,
         IEventDispatcherProxyFactory* proxyFactory,
         const boost::shared_ptr<IRemoteEventDispatcherProvider>& remoteProvider,
         EventDispatcherRegistry* dispatcherRegistry, IfaceProcessMap* processMap,
         const std::vector<std::int32_t>& mainModules, std::int32_t localModuleId,
         const zel::quornet::service::IAddressResolver* addressResolver)
        : m_service(service),
          m_republisher(republisher),
          m_proxyFactory(proxyFactory),
          m_remoteProvider(remoteProvider),
          m_dispatcherRegistry(dispatcherRegistry),
          m_processMap(processMap),
          m_localModuleId(localModuleId),
          m_addressResolver(addressResolver),
          m_table(republisher, otherMainModules(mainModules, localModuleId, *addressResolver),
                  zel::quornet::service::getLocalNodeGuid()),
          m_ownSubscription(),
          m_nullDispatcher()
    {
        // The handler must be in place before subscribe, which only dispatches a SubscriptionEvent
        // that this same object has to handle. The proxy factory learns of the registry last, when
        // the rest is set up.
        m_service->addEventHandler(this);
        subscribe(&m_ownSubscription, m_service);
        m_proxyFactory->setDefaultDispatcher(this);
    }

    ~Impl() override
    {
        // The cancellation is carried out by this object's own handler, so it has to come before
        // removeEventHandler. In the other order no handler of this object would take the
        // subscription out of the table.
        unsubscribe(&m_ownSubscription);
        m_service->removeEventHandler(this);
        m_proxyFactory->withdrawDispatcher(this);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Does not wait for the table to change, so the subscription may not be active yet when this
    // returns. The receiver is not owned and must outlive the subscription.
    void subscribe(const boost::shared_ptr<IEventSubscription>& subscription, IEventDispatcher* receiver) override
    {
        m_service->dispatch(boost::intrusive_ptr<Event>(
            new SubscriptionEvent(createEventSubscriptionInfo(subscription, registryNotOwned(receiver)))));
    }
    // The subscription is not owned either: the caller keeps it alive until it has been cancelled.
    void subscribe(IEventSubscription* subscription, IEventDispatcher* receiver) override
    {
        subscribe(registryNotOwned(subscription), receiver);
    }
    // A context that no longer runs refuses the wait: it never delivers to
    // the subscription again, which is cancellation enough. One of the
    // registry's own handlers cannot wait for it, and is told so.
    void unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept override
    {
        // The method is noexcept and only RtcException is caught, so another exception type would
        // end the program.
        try {
            // Waits, so that on a normal return the cancellation has already been handled. The
            // null dispatcher fills the receiver's place in the subscription info, since a
            // cancellation has nobody to deliver to.
            m_service->dispatchAndWait(boost::intrusive_ptr<Event>(new CancelSubscriptionEvent(
                createEventSubscriptionInfo(subscription, registryNotOwned<IEventDispatcher>(&m_nullDispatcher)))));
        } catch (const RtcException& e) {
            if (m_service->isOwnThread()) {
                DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", e.what());
            }
        }
    }
    void unsubscribe(IEventSubscription* subscription) noexcept override
    {
        unsubscribe(registryNotOwned(subscription));
    }

    // A process of the local module is looked up directly. For another module the remote provider
    // is asked; with RemoteEventDispatcherProvider this can wait for the other node and can return
    // null.
    IEventDispatcher* getProcessDispatcher(const ProcessIdent& process) override
    {
        const std::int32_t module = m_processMap->getModuleNumber(process);
        if (module == m_localModuleId) {
            return m_dispatcherRegistry->getDispatcher(process);
        }
        return m_remoteProvider->getProcessDispatcher(m_addressResolver->getAddress(module), process);
    }
    IEventDispatcher* getNodeDispatcher(const AddressPtr& node) override
    {
        return m_remoteProvider->getNodeDispatcher(node);
    }
    // The local module id leads to this object without a proxy. The overload that takes an address
    // makes no such check and goes to the remote provider even for the local address.
    IEventDispatcher* getNodeDispatcher(std::int32_t moduleId) override
    {
        if (moduleId == m_localModuleId) {
            return getLocalDispatcher();
        }
        return getNodeDispatcher(m_addressResolver->getAddress(moduleId));
    }
    IEventDispatcher* getLocalDispatcher() override { return this; }
    void addRepublishFilter(IRepublishFilter* filter) override { m_republisher->addFilter(filter); }

    // Publishing.
    void dispatch(const boost::intrusive_ptr<Event>& event) override
    {
        // A null event is reported and dropped, because the code below dereferences it.
        if (!event) {
            DebugInfo::reportAssertFormatted("EventRegistry", 127, "'spEvent' is NULL. tid = %u, tname = %s.",
                                             static_cast<unsigned>(OSH_getCurrentThreadId()), OSH_getCurrentTaskName());
            return;
        }
        // The one shared instance of a data-less event may be on its way
        // elsewhere at the same time: nobody writes to it.
        zel::util::AnyMap& metaData = event->getMetaData();
        // A time stamp that is already present is kept, so an event that passes through here twice
        // retains its first time.
        if (!event->isSharedInstance() && !metaData.contains<TimeStampEntry>(TimeStampKey)) {
            metaData.set<TimeStampEntry>(TimeStampKey, zel::time::PerformanceCounter::instance().now());
        }
        // The wrapper makes the service call the PublishEvent handler, which unpacks the event and
        // gives it to the table.
        m_service->dispatch(boost::intrusive_ptr<Event>(new PublishEvent(event)));
    }

    using EventHandler::handle;
    // After construction the table is touched only in these handlers. Changing it from another
    // method would bypass the service that puts subscriptions, cancellations and publications in
    // order.
    void handle(const SubscriptionEvent& event) override { m_table.addSubscription(event); }
    void handle(const CancelSubscriptionEvent& event) override { m_table.cancelSubscription(event); }
    void handle(const EvQuorNodeAvailable& event) override { m_table.nodeAvailable(node(event)); }
    void handle(const EvQuorNodeUnavailable& event) override { m_table.nodeUnavailable(node(event)); }
    void handle(const PublishEvent& event) override { m_table.publish(event.getEvent()); }

private:
    // Serves both availability events, which share the QuorNodeEvent base. The assertion rejects
    // an event without a node before the reference is formed.
    static const zel::quornet::node::IQuorNode& node(const zel::quornet::node::QuorNodeEvent& event)
    {
        zel::assert::assertNotNull(event.getNode().get(), "node", "EventRegistry", __LINE__);
        return *event.getNode();
    }

    // This and the other raw pointers below are not owned. The service and the proxy factory must
    // outlive the registry, whose destructor still calls them.
    IEventService* m_service;
    // The table is built with the same republisher, so filters added here affect the replays
    // started from there.
    boost::shared_ptr<IEventRepublisher> m_republisher;
    IEventDispatcherProxyFactory* m_proxyFactory;
    boost::shared_ptr<IRemoteEventDispatcherProvider> m_remoteProvider;
    EventDispatcherRegistry* m_dispatcherRegistry;
    IfaceProcessMap* m_processMap;
    std::int32_t m_localModuleId;
    const zel::quornet::service::IAddressResolver* m_addressResolver;
    SubscriptionTable m_table;
    MultiEventSubscription<RegistryEvents> m_ownSubscription;
    // Cancellation events point to this member without owning it.
    NullEventDispatcher m_nullDispatcher;
};

EventRegistry::EventRegistry(IEventService* service, const boost::shared_ptr<IEventRepublisher>& republisher,
                             IEventDispatcherProxyFactory* proxyFactory,
                             const boost::shared_ptr<IRemoteEventDispatcherProvider>& remoteProvider,
                             EventDispatcherRegistry* dispatcherRegistry, IfaceProcessMap* processMap,
                             const std::vector<std::int32_t>& mainModules, std::int32_t localModuleId,
                             const zel::quornet::service::IAddressResolver* addressResolver)
    : m_impl(std::make_unique<Impl>(service, republisher, proxyFactory, remoteProvider, dispatcherRegistry, processMap,
                                    mainModules, localModuleId, addressResolver))
{
}

// Defined after Impl because unique_ptr needs the complete type to delete it.
EventRegistry::~EventRegistry() = default;

// The reference is valid only as long as this object lives.
IEventRegistry& EventRegistry::target()
{
    return *m_impl;
}

} // namespace zel::events::detail
