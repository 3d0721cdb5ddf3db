// The remote event dispatcher provider: its registrations, the caches of
// node and process dispatchers, its three handlers, its end, and two nodes
// that find each other's processes over a loopback network.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Hw/OsEventPool.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "ZelGeneral/event/IRemoteEventManager.h"
#include "ZelGeneral/event/NullEventDispatcher.h"
#include "ZelGeneral/event/RemoteEventDispatcherProviderProxy.h"
#include "ZelGeneral/event/detail/EventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/eventnet/EventDispatcherCall.h"
#include "ZelGeneral/eventnet/RemoteEventDispatcherProvider.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "event/ArchiveBytes.h"
#include "event/RemoteTestSupport.h"
#include "event/TestEvents.h"

using remotetest::ProxyWorld;
using remotetest::PumpService;
using remotetest::RemoteRecordingDispatcher;
using zel::events::Event;
using zel::events::IEventDispatcher;
using zel::events::detail::DistributedDispatchEvent;
using zel::events::detail::EvDistributedEventReceived;
using zel::events::detail::EventDispatcherCall;
using zel::events::detail::EventDispatcherRegistry;
using zel::events::detail::EventDispatcherReplyEvent;
using zel::events::detail::EventDispatcherRequestD;
using zel::events::detail::EventDispatcherRequestEvent;
using zel::events::detail::IEventDispatcherCall;
using zel::events::detail::IRemoteEventManager;
using zel::events::detail::LocalEventDispatcherProxy;
using zel::events::detail::NullEventDispatcher;
using zel::events::detail::RemoteEventDispatcherProvider;
using zel::events::detail::RemoteEventDispatcherProxy;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;
using zel::quornet::service::ModuleAddress;
using zel::quornet::service::NetGuid;

namespace {

using ProviderProxyFactory =
    zel::events::detail::EventDispatcherProxyFactory<RemoteEventDispatcherProxy, LocalEventDispatcherProxy>;

// A synchronous call whose answers the test decides: the next reply's
// dispatcher, a time-out, or something to do while the call waits.
class ScriptedCall : public IEventDispatcherCall {
public:
    // Records the target and request before anything else, so a call that then times out still
    // counts in requests. The reply's dispatcher is picked by that count: with one request
    // recorded the index is 1 - 1 = 0, with two it is 1. A list that is not empty but too short
    // makes at() throw std::out_of_range.
    boost::intrusive_ptr<Event> call(IEventDispatcher* target, const boost::intrusive_ptr<Event>& request) override
    {
        targets.push_back(target);
        requests.push_back(request);
        if (duringCall) {
            // The hook may itself lead to another call() on this object. It is moved out and the
            // member cleared before it runs, so the nested call finds no hook and the recursion
            // ends after one level. The explicit nullptr is needed because a moved-from
            // std::function is not guaranteed to be empty.
            auto hook = std::move(duringCall);
            duringCall = nullptr;
            hook();
        }
        if (timesOut) {
            throw zel::exception::RequestTimeoutException(__FILE__, __LINE__, "Timed out waiting for event reply");
        }
        return new EventDispatcherReplyEvent(answers.empty() ? nullptr : answers.at(requests.size() - 1));
    }

    // The request comes in by reference and may be gone when the test looks at it, so a clone is
    // kept. The clone keeps the dynamic type, which lets a test tell which event class was handed
    // to reply().
    void reply(const Event& request, const boost::intrusive_ptr<Event>& answer) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        replies.push_back({request.clone(), answer});
    }

    struct Reply {
        boost::intrusive_ptr<Event> request;
        boost::intrusive_ptr<Event> answer;
    };
    // Returns a copy made under the lock, so the test can go through it while a handler adds
    // further replies.
    std::vector<Reply> takenReplies()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return replies;
    }

    // One entry per request, in the order of requests and including those that timed out. An entry
    // may be null, and an empty list gives null for every request.
    std::vector<boost::shared_ptr<IEventDispatcher>> answers;
    bool timesOut = false;
    std::function<void()> duringCall;
    std::vector<IEventDispatcher*> targets;
    std::vector<boost::intrusive_ptr<Event>> requests;

private:
    std::mutex m_mutex;
    std::vector<Reply> replies;
};

// Stands in for the network side. Listener changes go to log in the order they happen, so a test
// can check both that a removal came and that it came after the addition.
class RecordingManager : public IRemoteEventManager {
public:
    void addListener(IEventDispatcher* pListener) override { log.push_back({"add", pListener}); }
    void removeListener(IEventDispatcher* pListener) noexcept override { log.push_back({"remove", pListener}); }
    // Only a reference to the envelope is handed in, so a clone is stored. The clone still refers
    // to the same carried event object, which lets a test compare it by pointer with the event it
    // dispatched.
    void send(const DistributedDispatchEvent& event, const AddressPtr& address) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sent.push_back({event.clone(), address});
    }

    struct Sent {
        boost::intrusive_ptr<Event> event;
        AddressPtr address;
    };
    std::vector<Sent> takenSent()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return sent;
    }

    std::vector<std::pair<std::string, IEventDispatcher*>> log;

private:
    std::mutex m_mutex;
    std::vector<Sent> sent;
};

// Counts the node proxies it is asked for.
class CountingFactory : public ProviderProxyFactory {
public:
    using ProviderProxyFactory::ProviderProxyFactory;
    boost::shared_ptr<IEventDispatcher> createRemoteProxy(const AddressPtr& address) override
    {
        // Counted before the base class does its work, so a request that ends in an exception is
        // counted too.
        ++remoteProxies;
        return ProviderProxyFactory::createRemoteProxy(address);
    }
    int remoteProxies = 0;
};

// The provider gets plain pointers to the factory, the service and the process registry, so it has
// to end before the fixture does. Tests keep it in a local variable of the test body, which is
// destroyed earlier than these members.
class ProviderTest : public ::testing::Test {
protected:
    ProviderTest()
        : world(ProxyWorld::configure()),
          factory(zel::quornet::service::NetGuidFactory(11).create(), 0),
          call(new ScriptedCall()),
          manager(new RecordingManager())
    {
    }

    std::unique_ptr<RemoteEventDispatcherProvider> makeProvider()
    {
        return std::make_unique<RemoteEventDispatcherProvider>(&service.registry, &factory, &service, call, manager,
                                                               &edRegistry);
    }

    ProxyWorld& world;
    CountingFactory factory;
    PumpService service;
    boost::shared_ptr<ScriptedCall> call;
    boost::shared_ptr<RecordingManager> manager;
    EventDispatcherRegistry edRegistry;
    RemoteRecordingDispatcher target;
};

} // namespace

TEST_F(ProviderTest, ConstructionRegistersWithTheServiceTheNetworkAndTheRegistry)
{
    const auto provider = makeProvider();
    EXPECT_EQ(1u, service.handlerCount());
    ASSERT_EQ(1u, manager->log.size());
    EXPECT_EQ("add", manager->log[0].first);
    // The listener is the event service, not the provider. What arrives from the network is
    // therefore dispatched to the service first and reaches the provider's handler from there.
    EXPECT_EQ(&service, manager->log[0].second);
    const auto subscribed = service.registry.subscribed();
    ASSERT_EQ(1u, subscribed.size());
    EXPECT_EQ(&service, subscribed[0].receiver);
    // One subscription covers all three event classes the provider handles. The unrelated
    // EvMeasured shows that it does not simply match everything.
    zel::events::IEventSubscription& subscription = *subscribed[0].subscription;
    EXPECT_TRUE(subscription.matches(DistributedDispatchEvent()));
    EXPECT_TRUE(subscription.matches(EventDispatcherRequestD()));
    EXPECT_TRUE(subscription.matches(EvDistributedEventReceived(nullptr, nullptr)));
    EXPECT_FALSE(subscription.matches(eventtest::EvMeasured(1)));
}

TEST_F(ProviderTest, EveryArgumentIsRequired)
{
    const boost::shared_ptr<IEventDispatcherCall> noCall;
    const boost::shared_ptr<IRemoteEventManager> noManager;
    zel::events::IEventRegistry* registry = &service.registry;
    using Make = std::function<void()>;
    // Each case leaves out exactly one argument and is paired with the name the failure must
    // report, so a check that tests the wrong argument shows up as a wrong name.
    const std::vector<std::pair<std::string, Make>> cases = {
        {"pEventRegistry",
         [&] { RemoteEventDispatcherProvider(nullptr, &factory, &service, call, manager, &edRegistry); }},
        {"pProxyFactory",
         [&] { RemoteEventDispatcherProvider(registry, nullptr, &service, call, manager, &edRegistry); }},
        {"pEventService",
         [&] { RemoteEventDispatcherProvider(registry, &factory, nullptr, call, manager, &edRegistry); }},
        {"spSyncCall",
         [&] { RemoteEventDispatcherProvider(registry, &factory, &service, noCall, manager, &edRegistry); }},
        {"spRemoteEventManager",
         [&] { RemoteEventDispatcherProvider(registry, &factory, &service, call, noManager, &edRegistry); }},
        {"pEDRegistry", [&] { RemoteEventDispatcherProvider(registry, &factory, &service, call, manager, nullptr); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first, failuretest::thrownVariable(c.second));
    }
    // The arguments are checked before the first registration. Otherwise a refused construction
    // would leave the service or the manager pointing at a provider that never came to exist.
    EXPECT_EQ(0u, service.handlerCount());
    EXPECT_TRUE(manager->log.empty());
    EXPECT_TRUE(service.registry.subscribed().empty());
}

TEST_F(ProviderTest, AFailedRegistrationUndoesTheEarlierOnes)
{
    // Subscribing is made to fail after the manager has already been given its listener. The
    // constructor cannot leave the undoing to the provider's own destructor, which does not run
    // for an object whose construction failed.
    service.registry.onSubscribe = [] { throw zel::exception::IllegalStateException(__FILE__, __LINE__, "no"); };
    EXPECT_THROW(makeProvider(), zel::exception::IllegalStateException);
    EXPECT_EQ(0u, service.handlerCount());
    // Two entries mean that the addition did take place and was taken back, rather than never
    // having been made.
    ASSERT_EQ(2u, manager->log.size());
    EXPECT_EQ("remove", manager->log[1].first);
}

TEST_F(ProviderTest, AProcessIsAskedForOnceThroughItsNodesDispatcher)
{
    const auto provider = makeProvider();
    call->answers = {boost::shared_ptr<IEventDispatcher>(new NullEventDispatcher())};
    const AddressPtr node = ModuleAddress::create(7);

    IEventDispatcher* first = provider->getProcessDispatcher(node, ProcessIdent(40, 0, 7));
    EXPECT_EQ(call->answers[0].get(), first);
    ASSERT_EQ(1u, call->requests.size());
    EXPECT_EQ(ProcessIdent(40, 0, 7),
              dynamic_cast<const EventDispatcherRequestEvent&>(*call->requests[0]).getProcessIdent());
    // The request was sent to the very object getNodeDispatcher() returns, so the process look-up
    // fills and uses the same node cache.
    EXPECT_EQ(provider->getNodeDispatcher(node), call->targets[0]);
    EXPECT_EQ(node, dynamic_cast<const RemoteEventDispatcherProxy&>(*call->targets[0]).getRemoteAddress());

    // The address is obtained anew here. The process cache has to recognise an equal address and
    // process, not depend on the caller passing the same variable.
    EXPECT_EQ(first, provider->getProcessDispatcher(ModuleAddress::create(7), ProcessIdent(40, 0, 7)));
    EXPECT_EQ(1u, call->requests.size()) << "answered from the cache";
}

TEST_F(ProviderTest, NoAnswerInTimeGivesNullAndAsksAgainNextTime)
{
    const auto provider = makeProvider();
    // The provider turns the time-out exception into a null result and stores nothing, so a
    // process that starts later can still be found.
    call->timesOut = true;
    EXPECT_EQ(nullptr, provider->getProcessDispatcher(ModuleAddress::create(7), ProcessIdent(40)));
    call->timesOut = false;
    // The timed-out request already took index 0, so the first entry is only a filler. The second
    // request has index 2 - 1 = 1 and gets the real dispatcher.
    call->answers = {nullptr, boost::shared_ptr<IEventDispatcher>(new NullEventDispatcher())};
    EXPECT_EQ(call->answers[1].get(), provider->getProcessDispatcher(ModuleAddress::create(7), ProcessIdent(40)));
    EXPECT_EQ(2u, call->requests.size());
}

TEST_F(ProviderTest, AnEmptyAnswerIsNotKept)
{
    const auto provider = makeProvider();
    // Request 0 is answered in time but with null, and request 1 with a dispatcher. If the null
    // were cached, the second look-up would return it without asking.
    call->answers = {nullptr, boost::shared_ptr<IEventDispatcher>(new NullEventDispatcher())};
    EXPECT_EQ(nullptr, provider->getProcessDispatcher(ModuleAddress::create(7), ProcessIdent(41)));
    EXPECT_EQ(call->answers[1].get(), provider->getProcessDispatcher(ModuleAddress::create(7), ProcessIdent(41)));
}

TEST_F(ProviderTest, WhenTwoCallersAskAtOnceTheFirstAnswerStays)
{
    const auto provider = makeProvider();
    call->answers = {boost::shared_ptr<IEventDispatcher>(new NullEventDispatcher()),
                     boost::shared_ptr<IEventDispatcher>(new NullEventDispatcher())};
    // The second look-up runs on the same thread, inside the first one. The provider must
    // therefore not hold a non-recursive lock while it waits for an answer, or the nested look-up
    // would block for good.
    IEventDispatcher* inner = nullptr;
    // The second caller asks while the first one waits for its answer.
    call->duringCall = [&] { inner = provider->getProcessDispatcher(ModuleAddress::create(7), ProcessIdent(42)); };
    IEventDispatcher* outer = provider->getProcessDispatcher(ModuleAddress::create(7), ProcessIdent(42));
    EXPECT_EQ(call->answers[1].get(), inner) << "the inner call was answered first";
    EXPECT_EQ(inner, outer);
    // This look-up has to come from the cache. A third request would have index 2, and with two
    // answers at() would throw.
    EXPECT_EQ(inner, provider->getProcessDispatcher(ModuleAddress::create(7), ProcessIdent(42)));
}

TEST_F(ProviderTest, EqualAddressesShareOneNodeDispatcher)
{
    const auto provider = makeProvider();
    // Each call allocates its own address object, so sharing a dispatcher depends on comparing
    // address values instead of pointers. The port belongs to the value: 19001 gets a dispatcher
    // of its own.
    IEventDispatcher* first = provider->getNodeDispatcher(AddressPtr(new EndPointIp4(10, 0, 0, 1, 19000)));
    EXPECT_EQ(first, provider->getNodeDispatcher(AddressPtr(new EndPointIp4(10, 0, 0, 1, 19000))));
    EXPECT_EQ(1, factory.remoteProxies);
    EXPECT_NE(first, provider->getNodeDispatcher(AddressPtr(new EndPointIp4(10, 0, 0, 1, 19001))));
    EXPECT_THROW(provider->getNodeDispatcher(AddressPtr()), zel::assert::AssertNotNullFailure);
    // The first address counts 1, its repeat none, the other port 1. The null address also reaches
    // the factory before it is refused, which makes 3.
    EXPECT_EQ(3, factory.remoteProxies);
}

TEST_F(ProviderTest, OutgoingEnvelopesGoToTheRemoteEventManager)
{
    const auto provider = makeProvider();
    const boost::intrusive_ptr<Event> event = eventtest::measured(8);
    service.dispatch(new DistributedDispatchEvent(event, ModuleAddress::create(13), 4));
    service.settle();
    const auto sent = manager->takenSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(ModuleAddress::create(13), sent[0].address);
    const auto& envelope = dynamic_cast<const DistributedDispatchEvent&>(*sent[0].event);
    // Compares pointers: the envelope is cloned on its way, but the event inside is still the one
    // created above.
    EXPECT_EQ(event, envelope.getEvent());
    EXPECT_EQ(4, envelope.getInterfaceId());
}

TEST_F(ProviderTest, ReceivedEventsReachTheDispatcherOfTheirInterfaceId)
{
    const auto provider = makeProvider();
    // Making the local proxy is what gives the target an interface id in the factory. Only the
    // number is kept here, and the factory still finds the target by it.
    const std::int32_t id =
        dynamic_cast<const LocalEventDispatcherProxy&>(*factory.createLocalProxy(&target)).getInterfaceId();
    const boost::intrusive_ptr<Event> known = eventtest::measured(1);
    // The unknown id goes first and the missing envelope last, around the one event that can be
    // delivered. Neither may throw out of the handler, which is why failures() has to be empty at
    // the end.
    service.dispatch(
        new EvDistributedEventReceived(new DistributedDispatchEvent(eventtest::measured(2), nullptr, id + 1), nullptr));
    service.dispatch(new EvDistributedEventReceived(new DistributedDispatchEvent(known, nullptr, id), nullptr));
    service.dispatch(new EvDistributedEventReceived(nullptr, nullptr));
    service.settle();
    const auto delivered = target.events();
    ASSERT_EQ(1u, delivered.size()) << "the unknown id is dropped";
    EXPECT_EQ(known, delivered[0]) << "the carried event, not the envelope";
    EXPECT_TRUE(service.failures().empty());
}

TEST_F(ProviderTest, ARequestForARegisteredProcessIsAnsweredWithAProxyOfItsDispatcher)
{
    const auto provider = makeProvider();
    edRegistry.registerDispatcher(&target, ProcessIdent(55));
    service.dispatch(new EventDispatcherRequestD(EventDispatcherRequestEvent(ProcessIdent(55))));
    service.settle();
    const auto replies = call->takenReplies();
    ASSERT_EQ(1u, replies.size());
    // The reply is tied to the request event as the handler received it, not to a request event
    // unwrapped from it.
    EXPECT_NE(nullptr, dynamic_cast<const EventDispatcherRequestD*>(replies[0].request.get()));
    const auto& answer = dynamic_cast<const EventDispatcherReplyEvent&>(*replies[0].answer);
    const auto& proxy = dynamic_cast<const LocalEventDispatcherProxy&>(*answer.getDispatcher());
    EXPECT_EQ(&target, proxy.getTarget());
    // The interface id is what a remote node can send back in an envelope, so the factory must
    // lead from the id to the registered dispatcher. A proxy with the right target but an unknown
    // id could not be reached.
    EXPECT_EQ(&target, factory.getDispatcher(proxy.getInterfaceId()));
}

TEST_F(ProviderTest, ARequestForAnUnknownProcessGetsNoAnswer)
{
    const auto provider = makeProvider();
    service.dispatch(new EventDispatcherRequestD(EventDispatcherRequestEvent(ProcessIdent(56))));
    service.settle();
    // An unknown process is not answered with null. The registry throws before reply() is reached,
    // and the exception ends up among the service's failures.
    EXPECT_TRUE(call->takenReplies().empty());
    ASSERT_EQ(1u, service.failures().size());
    EXPECT_NE(std::string::npos, service.failures()[0].find("EventDispatcherRegistry.cpp"))
        << "the registry's refusal leaves the handler: " << service.failures()[0];
}

TEST_F(ProviderTest, TheEndUndoesTheRegistrations)
{
    makeProvider().reset();
    EXPECT_EQ(0u, service.handlerCount());
    ASSERT_EQ(2u, manager->log.size());
    EXPECT_EQ("remove", manager->log[1].first);
    EXPECT_EQ(&service, manager->log[1].second);
    ASSERT_EQ(1u, service.registry.unsubscribed().size());
    // The subscription handed back must be the one that was registered; a newly made equal one
    // would not pass this check.
    EXPECT_EQ(service.registry.subscribed()[0].subscription, service.registry.unsubscribed()[0]);
}

TEST_F(ProviderTest, TheProviderProxyPassesCallsOnOnceItHasTheProvider)
{
    zel::events::detail::RemoteEventDispatcherProviderProxy proxy;
    // Without a target both calls throw instead of returning null, because null already means that
    // a process was not found.
    EXPECT_EQ("Remote event dispatcher provider is not set",
              failuretest::thrownMessage<zel::exception::IllegalStateException>(
                  [&] { proxy.getNodeDispatcher(ModuleAddress::create(3)); }));
    EXPECT_THROW(proxy.getProcessDispatcher(ModuleAddress::create(3), ProcessIdent(1)),
                 zel::exception::IllegalStateException);

    // release() passes ownership to the shared pointer, so the provider is deleted once, by the
    // last holder. Both locals end before the fixture's members that the provider points to.
    const boost::shared_ptr<RemoteEventDispatcherProvider> provider(makeProvider().release());
    proxy.setTarget(provider);
    call->answers = {boost::shared_ptr<IEventDispatcher>(new NullEventDispatcher())};
    EXPECT_EQ(provider->getNodeDispatcher(ModuleAddress::create(3)), proxy.getNodeDispatcher(ModuleAddress::create(3)));
    EXPECT_EQ(call->answers[0].get(), proxy.getProcessDispatcher(ModuleAddress::create(3), ProcessIdent(1)));
}

namespace {

// Nodes joined by a loopback network: an envelope sent to an address is
// written into a binary archive, read back and handed, as a received
// event, to the listener of that address.
class LoopbackNetwork {
public:
    // Listeners are keyed by the address text, so equal addresses held in different objects meet.
    // A second listener for the same address replaces the first.
    void listen(const AddressPtr& address, IEventDispatcher* listener)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listeners[address->toString()] = listener;
    }

    // The trip through the archive means the receiver gets a new envelope holding only what
    // serialization carries. An object that were passed on by pointer would hide a field that is
    // not written.
    void carry(const DistributedDispatchEvent& event, const AddressPtr& from, const AddressPtr& to)
    {
        boost::intrusive_ptr<DistributedDispatchEvent> received(new DistributedDispatchEvent());
        eventtest::read(eventtest::write([&](zel::serialization::IOutputArchive& ar) { ar << event; }),
                        [&](zel::serialization::IInputArchive& ar) { ar >> *received; });
        IEventDispatcher* listener = nullptr;
        {
            // The lock covers the look-up alone. Dispatching can lead to a further envelope on
            // this network, such as an answer, and the mutex is not recursive, so it has to be
            // free by then. An address nobody listens on makes at() throw.
            std::lock_guard<std::mutex> lock(m_mutex);
            listener = m_listeners.at(to->toString());
        }
        listener->dispatch(new EvDistributedEventReceived(received, from));
    }

private:
    std::mutex m_mutex;
    std::map<std::string, IEventDispatcher*> m_listeners;
};

class LoopbackManager : public IRemoteEventManager {
public:
    LoopbackManager(LoopbackNetwork& network, const AddressPtr& own) : m_network(network), m_own(own) {}
    void addListener(IEventDispatcher* pListener) override { m_network.listen(m_own, pListener); }
    // The network keeps its entry, so nothing may be carried to this address once the listener is
    // gone.
    void removeListener(IEventDispatcher* /*pListener*/) noexcept override {}
    void send(const DistributedDispatchEvent& event, const AddressPtr& address) override
    {
        m_network.carry(event, m_own, address);
    }

private:
    LoopbackNetwork& m_network;
    AddressPtr m_own;
};

// One node: its registry context's event service (also its default
// dispatcher here), proxy factory, synchronous call, processes and
// provider.
struct Node {
    // Members are built in the order they are declared. The call needs the service, factory and
    // pool, and the provider needs nearly everything and registers itself while being built, so it
    // stands last. It is then also the first to be destroyed, while what it points to still
    // exists.
    Node(LoopbackNetwork& network, ProxyWorld& world, const AddressPtr& address, std::uint32_t seed)
        : address(address),
          guid(zel::quornet::service::NetGuidFactory(seed).create()),
          factory(guid, 0),
          call(new EventDispatcherCall(&service, &factory, &pool)),
          provider(&service.registry, &factory, &service, call,
                   boost::shared_ptr<IRemoteEventManager>(new LoopbackManager(network, address)), &processes)
    {
        // Ties the node's guid to its address. A proxy that comes out of an archive names its node
        // by guid, and the test below expects it to yield this address.
        world.nodes.add(guid, address);
        factory.setDefaultDispatcher(&service);
    }

    AddressPtr address;
    NetGuid guid;
    ProviderProxyFactory factory;
    PumpService service;
    zel::thread::OsEventPool pool{10, 2};
    boost::shared_ptr<EventDispatcherCall> call;
    EventDispatcherRegistry processes;
    RemoteEventDispatcherProvider provider;
};

} // namespace

// The request leaves A in an envelope, B looks up the process and answers with a proxy, and A
// reads that proxy from the archive. An event dispatched to it then takes the same road to B's
// process.
TEST(RemoteEventDispatcherProviderNodes, ANodeFindsAndReachesAProcessOfAnotherNode)
{
    ProxyWorld& world = ProxyWorld::configureForwarding();
    LoopbackNetwork network;
    Node a(network, world, AddressPtr(new EndPointIp4(127, 0, 0, 1, 19001)), 21);
    Node b(network, world, AddressPtr(new EndPointIp4(127, 0, 0, 1, 19002)), 22);
    // The world is shared and not owned by this test, while a is a local. The pointer set here is
    // therefore cleared again before a is destroyed.
    world.forwarding.setTarget(&a.service);
    RemoteRecordingDispatcher process;
    b.processes.registerDispatcher(&process, ProcessIdent(77, 0, 2));

    IEventDispatcher* dispatcher = a.provider.getProcessDispatcher(b.address, ProcessIdent(77, 0, 2));
    ASSERT_NE(nullptr, dispatcher);
    const auto* proxy = dynamic_cast<const LocalEventDispatcherProxy*>(dispatcher);
    // Getting the bare process pointer would mean that the answer had bypassed the archive. The
    // proxy's guid and address must be B's, or its events would go to the wrong node.
    ASSERT_NE(nullptr, proxy) << "a proxy read from B's answer";
    EXPECT_EQ(b.guid, proxy->getNodeGuid());
    EXPECT_EQ("127.0.0.1:19002", proxy->getRemoteAddress()->toString());

    dispatcher->dispatch(eventtest::measured(1234));
    // Delivery passes through the event services of both nodes, so the test waits for the event
    // instead of looking straight after the dispatch.
    const auto delivered = process.waitFor(1);
    ASSERT_EQ(1u, delivered.size());
    const auto* event = dynamic_cast<const eventtest::EvMeasured*>(delivered[0].get());
    ASSERT_NE(nullptr, event);
    // The process receives a copy rebuilt from bytes, so its class and its value are compared, not
    // its pointer.
    EXPECT_EQ(1234, event->depth);
    EXPECT_EQ(dispatcher, a.provider.getProcessDispatcher(b.address, ProcessIdent(77, 0, 2)));

    // Forwarding is cut first, then both services finish what they have, and only then are the
    // failures read. Reading them earlier could miss one from a handler still to run.
    world.forwarding.setTarget(nullptr);
    a.service.settle();
    b.service.settle();
    EXPECT_TRUE(a.service.failures().empty());
    EXPECT_TRUE(b.service.failures().empty());
}
