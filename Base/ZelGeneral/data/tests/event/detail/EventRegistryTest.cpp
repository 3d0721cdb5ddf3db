// The event registry: on an event service pumped by the test (publishing,
// cancelling, look-ups, peers' subscriptions and nodes arriving by
// publication), and once over real active contexts with its republisher
// (a late subscriber sees the kept event, then the live ones).
#include "ZelGeneral/eventnet/detail/EventRegistry.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ZelBasic/BaseException.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "ZelGeneral/event/IRemoteEventDispatcherProvider.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/detail/IEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/SubscriptionInfoEvent.h"
#include "ZelGeneral/eventnet/detail/EventRepublisher.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "activecxt/ContextFixture.h"
#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using eventtest::EvA;
using zel::events::IEventDispatcher;
using zel::events::detail::EventRegistry;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::ModuleAddress;

// The registry is built with modules 5 and 2 as its machine's list and 5 as its own. Module 1200
// is outside that list and stands for a distant node.
constexpr std::int32_t kLocalModule = 5;
constexpr std::int32_t kMachineModule = 2;
constexpr std::int32_t kFarModule = 1200;

// Just getModuleNumber and isKnownProcess depend on what a test puts into modules. The other
// look-ups give fixed answers that name no process.
class TestProcessMap : public IfaceProcessMap {
public:
    bool dump(ZelText&) const override { return true; }
    void print() const override {}
    ProcessIdent getProcessIdent(std::int32_t, std::int32_t) const override { return ProcessIdent(); }
    std::int32_t getProcessId(std::int32_t, std::int32_t) const override { return -2; }
    std::int32_t getLogicalNumber(std::int32_t) const override { return -1; }
    std::int32_t getLocalProcessId(std::int32_t) const override { return -2; }
    const ZelString& getProcessName(const ProcessIdent&) const override { return noNameString(); }
    std::int32_t getModuleNumber(const ProcessIdent& ident) const override
    {
        // The search uses the process id alone. With {40, 1200} in the map, process 40 gives 1200,
        // and an id that is not in the map gives -1.
        const auto found = modules.find(ident.getProcessId());
        return found != modules.end() ? found->second : -1;
    }
    std::int32_t countLocalProcesses() const override { return 0; }
    bool isLocalProcess(std::int32_t, std::int32_t) const override { return false; }
    bool isKnownProcess(std::int32_t processId, std::int32_t) const override { return modules.count(processId) != 0; }
    void add(const ProcessMapEntry&) override {}

    std::map<std::int32_t, std::int32_t> modules;
};

// Turns a module number straight into an address, so the tests can recognise a node by its number
// in the provider's log.
class TestResolver : public zel::quornet::service::IAddressResolver {
public:
    AddressPtr getAddress(std::int32_t moduleNumber) const override { return ModuleAddress::create(moduleNumber); }
    int getNodeCode(std::int32_t, std::int32_t) const override { return 0; }
    std::int32_t getModuleNumberOf(const zel::quornet::service::Address&) const override { return -1; }
};

// Makes no proxies. It records which dispatcher is set as default and which are withdrawn, so a
// test can follow the registry's start and end.
class TestProxyFactory : public zel::events::detail::IEventDispatcherProxyFactory {
public:
    boost::shared_ptr<IEventDispatcher> createLocalProxy(IEventDispatcher*) override { return nullptr; }
    boost::shared_ptr<IEventDispatcher> createRemoteProxy(const AddressPtr&) override { return nullptr; }
    IEventDispatcher* getDispatcher(std::int32_t) override { return nullptr; }
    void setDefaultDispatcher(IEventDispatcher* dispatcher) override { defaultDispatcher = dispatcher; }
    void withdrawDispatcher(IEventDispatcher* dispatcher) noexcept override { withdrawn.push_back(dispatcher); }

    IEventDispatcher* defaultDispatcher = nullptr;
    std::vector<IEventDispatcher*> withdrawn;
};

// Answers each request with the same dispatcher and logs what was asked: "2" for the node of
// module 2, "1200/40" for process 40 on module 1200. An empty log therefore proves that the
// registry answered by itself.
class TestProvider : public zel::events::detail::IRemoteEventDispatcherProvider {
public:
    IEventDispatcher* getProcessDispatcher(const AddressPtr& node, const ProcessIdent& process) override
    {
        asked.push_back(node->toString() + "/" + std::to_string(process.getProcessId()));
        return &remote;
    }
    IEventDispatcher* getNodeDispatcher(const AddressPtr& node) override
    {
        asked.push_back(node->toString());
        return &remote;
    }

    std::vector<std::string> asked;
    RecordingDispatcher remote;
};

// The collaborators of a registry, and a registry made of them.
struct RegistryParts {
    // The initialiser list can use the collaborators because members are built in the order of
    // their declaration, and registry is declared last. Moving it up would pass it pointers from
    // members that are not built yet. For the same reason it is destroyed first, while its
    // collaborators still exist.
    explicit RegistryParts(zel::events::IEventService* service,
                           const boost::shared_ptr<zel::events::detail::IEventRepublisher>& republisher)
        : registry(service, republisher, proxyFactory.get(), provider, &dispatchers, &processMap,
                   {kLocalModule, kMachineModule}, kLocalModule, &resolver)
    {
    }

    // Shared, so that a test can hold the factory beyond the life of the registry and see what was
    // withdrawn at its end.
    std::shared_ptr<TestProxyFactory> proxyFactory = std::make_shared<TestProxyFactory>();
    boost::shared_ptr<TestProvider> provider = boost::make_shared<TestProvider>();
    zel::events::detail::EventDispatcherRegistry dispatchers;
    TestProcessMap processMap;
    TestResolver resolver;
    EventRegistry registry;
};

class EventRegistryTest : public ::testing::Test {
protected:
    // The members are complete when this body runs. Pumping here finishes the work the registry
    // queued while it was built, so each test starts from a settled registry.
    EventRegistryTest() { service.pump(); }

    // Dispatching alone leaves the work with the service. After the pump, a test can check the
    // receivers at once without waiting.
    void publish(const EventPtr& event)
    {
        parts.registry.getLocalDispatcher()->dispatch(event);
        service.pump();
    }

    ManualEventService service;
    RecordingDispatcher receiver;
    boost::shared_ptr<RecordingRepublisher> republisher = boost::make_shared<RecordingRepublisher>();
    // Held by pointer so that a test can end the registry early. Declared after the service and
    // the republisher, it is destroyed before them. The reference parts must not be used once this
    // pointer is reset.
    std::unique_ptr<RegistryParts> partsHolder = std::make_unique<RegistryParts>(&service, republisher);
    RegistryParts& parts = *partsHolder;
};

TEST_F(EventRegistryTest, IsTheDefaultDispatcherUntilItEnds)
{
    IEventDispatcher* local = parts.registry.getLocalDispatcher();
    EXPECT_EQ(local, parts.proxyFactory->defaultDispatcher);
    EXPECT_EQ(1u, republisher->republished.size()) << "its own subscription";
    // This copy keeps the factory alive after the reset, which destroys the parts and with them
    // the member parts.proxyFactory. The pointer local is afterwards compared but not followed.
    const std::shared_ptr<TestProxyFactory> factory = parts.proxyFactory;
    partsHolder.reset();
    EXPECT_EQ((std::vector<IEventDispatcher*>{local}), factory->withdrawn);
}

TEST_F(EventRegistryTest, PublishingStampsEventsWithoutATimeStamp)
{
    // The subscription comes first, so that both events reach the receiver live.
    parts.registry.subscribe(subscription({typeid(EvA)}, zel::events::nullDomain()), &receiver);
    const EventPtr bare(new EvA());
    const EventPtr stamped(new EvA());
    const zel::time::TimeStamp earlier;
    stamped->getMetaData().set<zel::events::TimeStampEntry>(zel::events::TimeStampKey, earlier);
    publish(bare);
    publish(stamped);

    // The pointers are compared, so a local receiver must get the very objects that were
    // published, in the order of publishing. The stamp is thus added to the event itself, and a
    // stamp that is already there keeps its ticks.
    EXPECT_EQ((std::vector<EventPtr>{bare, stamped}), receiver.events());
    EXPECT_TRUE(bare->getMetaData().contains<zel::events::TimeStampEntry>(zel::events::TimeStampKey));
    EXPECT_EQ(earlier.getTicks(),
              stamped->getMetaData().get<zel::events::TimeStampEntry>(zel::events::TimeStampKey).getTicks());
}

TEST_F(EventRegistryTest, NullEventIsReportedAndNothingElseHappens)
{
    FailedChecks checks;
    parts.registry.getLocalDispatcher()->dispatch(EventPtr());
    // ASSERT stops the test here when no check failed, since the next lines read the first text.
    ASSERT_EQ(1u, checks.count());
    EXPECT_NE(std::string::npos, checks.texts()[0].find("EventRegistry('spEvent' is NULL. tid = ")) << checks.texts()[0];
    EXPECT_NE(std::string::npos, checks.texts()[0].find("@127"));
    // An idle service shows that the null event was turned away before anything was queued for it.
    EXPECT_TRUE(service.idle());
}

// The same subscription is entered twice on purpose. One delivery in all proves two things: the
// second entry does not double the delivery, and a single unsubscribe ends it. Otherwise the
// receiver would count two or more events.
TEST_F(EventRegistryTest, NothingIsDeliveredAfterUnsubscribeReturns)
{
    const boost::shared_ptr<TestSubscription> sub = subscription({typeid(EvA)}, zel::events::nullDomain());
    parts.registry.subscribe(sub, &receiver);
    parts.registry.subscribe(sub, &receiver);
    publish(EventPtr(new EvA()));
    parts.registry.unsubscribe(sub);
    publish(EventPtr(new EvA()));
    EXPECT_EQ(1u, receiver.events().size());
}

// Module 5 is the registry's own, so its dispatcher is returned without asking the provider, while
// module 2 goes to the provider. For a process, the map first gives the module: 40 lies on 1200
// and goes to the provider, 41 and 42 lie on 5 and are looked up among the registered dispatchers.
TEST_F(EventRegistryTest, DispatchersOfThisAndOtherNodes)
{
    EXPECT_EQ(parts.registry.getLocalDispatcher(), parts.registry.getNodeDispatcher(kLocalModule));
    EXPECT_TRUE(parts.provider->asked.empty());
    EXPECT_EQ(&parts.provider->remote, parts.registry.getNodeDispatcher(kMachineModule));

    parts.processMap.modules = {{40, kFarModule}, {41, kLocalModule}, {42, kLocalModule}};
    EXPECT_EQ(&parts.provider->remote, parts.registry.getProcessDispatcher(ProcessIdent(40)));
    EXPECT_EQ((std::vector<std::string>{"2", "1200/40"}), parts.provider->asked);

    parts.dispatchers.registerDispatcher(&receiver, ProcessIdent(41));
    EXPECT_EQ(&receiver, parts.registry.getProcessDispatcher(ProcessIdent(41)));
    // Process 42 is on the own module but has no registered dispatcher. That is an exception and
    // not a null result, and its text is compared letter for letter.
    try {
        parts.registry.getProcessDispatcher(ProcessIdent(42));
        FAIL() << "no exception";
    } catch (const zel::exception::BaseException& e) {
        EXPECT_EQ("EventDispacher not regsitered", e.getMessage());
    }
}

// Covers both directions. A node that appears is told of the subscriptions made before it was
// known, and a subscription published on a peer's behalf makes matching events go to that peer's
// receiver.
TEST_F(EventRegistryTest, PeersSubscriptionsAndNodesArriveByPublication)
{
    parts.registry.subscribe(subscription({typeid(EvA)}, zel::events::machineDomain()), &receiver);
    parts.registry.subscribe(subscription({typeid(EvA)}, zel::events::globalDomain()), &receiver);
    service.pump();
    RecordingDispatcher peer;
    publish(EventPtr(new zel::quornet::node::EvQuorNodeAvailable(
        boost::make_shared<TestNode>(ModuleAddress::create(kMachineModule), guid(2), &peer), 0)));
    // One event for each subscription: module 2 belongs to the machine's list, so it is told of
    // the machine-wide subscription as well as the global one.
    EXPECT_EQ(2u, peer.events().size());

    // The peer's record carries guid(2), the same id as the node announced above, which ties the
    // subscription to that node.
    const boost::shared_ptr<RecordingDispatcher> remoteReceiver = boost::make_shared<RecordingDispatcher>();
    const auto peersRecord = boost::make_shared<zel::events::detail::EventSubscriptionInfo>(
        guid(2), subscription({typeid(EvA)}, zel::events::globalDomain()), remoteReceiver);
    publish(EventPtr(new zel::events::detail::SubscriptionEvent(peersRecord)));
    EventPtr global(new EvA());
    // The domain has to be widened before publishing, since the peer subscribed for the global
    // domain.
    global->setDomain(zel::events::globalDomain());
    publish(global);
    ASSERT_EQ(1u, remoteReceiver->events().size());
    // delivered() gives the event that was published, while events() holds the object handed to
    // the dispatcher, which is a different one.
    EXPECT_EQ(global.get(), remoteReceiver->delivered()[0]);
    EXPECT_NE(global, remoteReceiver->events()[0]) << "wrapped for another node";
}

// The registry passes the filter on by pointer. The recording republisher leaves it alone, so the
// test deletes it itself.
TEST_F(EventRegistryTest, RepublishFiltersGoToTheRepublisher)
{
    bool deleted = false;
    WatchedFilter* filter = new WatchedFilter(deleted);
    parts.registry.addRepublishFilter(filter);
    EXPECT_EQ((std::vector<zel::events::IRepublishFilter*>{filter}), republisher->filters);
    delete filter;
}

// Keeps the events of class EvA.
class KeepFilter : public zel::events::IRepublishFilter {
public:
    void record(const zel::events::TimeStampedEvent& event) override
    {
        // Other events pass through as well and must not be kept, or a late subscriber would be
        // sent them again. A null event fails the cast and is left out too.
        if (dynamic_cast<const EvA*>(event.event.get()) != nullptr) {
            m_kept.push_back(event);
        }
    }
    void replay(zel::events::ITimeStampedEventInserter& inserter) override
    {
        // Replays in the order of recording and keeps the events, so each later subscriber can be
        // served from the same store.
        for (const zel::events::TimeStampedEvent& kept : m_kept) {
            inserter.insert(kept);
        }
    }

private:
    std::vector<zel::events::TimeStampedEvent> m_kept;
};

// Event 1 is published before the subscription exists, so it can arrive by replay alone. Event 2
// is published live from another thread, and event 3 follows the unsubscribe and must not arrive.
// The expected ids are therefore 1, 2.
TEST(EventRegistryOnContextsTest, LateSubscriberGetsTheKeptEventThenTheLiveOnesOnItsOwnThread)
{
    actxtest::RecordingLogGroup group;
    const auto registryContext = actxtest::makeContext("RegistryCxt", group);
    const auto republishContext = actxtest::makeContext("RepublishCxt", group);
    const auto receiverContext = actxtest::makeContext("ReceiverCxt", group);
    registryContext->start();
    republishContext->start();
    receiverContext->start();

    actxtest::Recorder<std::int32_t> ids;
    // Events of other classes are left unhandled by returning false. An EvA that arrives on a
    // thread other than the receiver's is noted as -1, so the final comparison of ids also checks
    // the thread.
    actxtest::FunctionHandler handler([&](const Event& event) {
        if (dynamic_cast<const EvA*>(&event) == nullptr) {
            return false;
        }
        ids.add(receiverContext->getThread()->isCurrentThread() ? event.getId() : -1);
        return true;
    });
    receiverContext->getEventService()->addEventHandler(&handler);

    auto parts = std::make_unique<RegistryParts>(
        registryContext->getEventService(),
        boost::make_shared<zel::events::detail::EventRepublisher>(registryContext->getEventService(),
                                                                  republishContext->getEventService()));
    EventRegistry& registry = parts->registry;
    // The filter has to be in place before the first event is published, or event 1 would not be
    // kept for the replay.
    registry.addRepublishFilter(new KeepFilter());
    registry.getLocalDispatcher()->dispatch(EventPtr(new EvA(2, 1)));
    const boost::shared_ptr<TestSubscription> sub = subscription({typeid(EvA)}, zel::events::nullDomain());
    registry.subscribe(sub, receiverContext->getEventService());
    std::thread publisher([&] { registry.getLocalDispatcher()->dispatch(EventPtr(new EvA(2, 2))); });
    publisher.join();
    // Both ids must be in before the unsubscribe, which could otherwise cut off an event still on
    // its way.
    ASSERT_TRUE(ids.waitFor(2));

    registry.unsubscribe(sub);
    registry.getLocalDispatcher()->dispatch(EventPtr(new EvA(2, 3)));
    // The registry's context is settled first because it may still pass work to the receiver's. In
    // the opposite order, a wrongly delivered event 3 could arrive after the check.
    actxtest::settle(*registryContext);
    actxtest::settle(*receiverContext);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), ids.values());

    // The registry and its republisher go while the contexts whose services they use still exist.
    parts.reset();
    // The handler is declared after the contexts and so is destroyed before them. It must be taken
    // off the service before that, or the service would be left with a dangling pointer.
    receiverContext->getEventService()->removeEventHandler(&handler);
}

} // namespace
