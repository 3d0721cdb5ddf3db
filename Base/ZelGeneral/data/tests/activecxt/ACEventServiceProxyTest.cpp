// The event service proxy as a dispatcher that travels: written into an
// archive it carries a local dispatcher proxy of its service, and the copy
// read back dispatches home and refuses everything else. In the process it
// subscribes and publishes in its own name.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/OsEventPool.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/SerializationException.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"
#include "ZelGeneral/activecxt/ACEventServiceProxy.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/detail/EventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneral/thread/WorkerThreadPostOffice.h"
#include "activecxt/ContextFixture.h"
#include "activecxt/ContextTestSupport.h"
#include "event/ArchiveBytes.h"
#include "event/RemoteTestSupport.h"
#include "thread/FakeThread.h"

using actxtest::NumberEvent;
using eventtest::loadedThrough;
using eventtest::savedThrough;
using remotetest::ProxyWorld;
using zel::activecxt::detail::ACEventServiceImpl;
using zel::activecxt::detail::ACEventServiceProxy;
using zel::events::Event;
using zel::events::IEventDispatcher;
using zel::events::detail::LocalEventDispatcherProxy;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

namespace {

using ServiceProxyFactory = zel::events::detail::EventDispatcherProxyFactory<zel::events::detail::RemoteEventDispatcherProxy,
                                                                  LocalEventDispatcherProxy>;

// The run of spaces in the middle is part of the text: the refusal test compares the whole message
// with EXPECT_EQ, so closing the gap here would fail each of its cases.
const char* const kRefusal = "VoEventServiceProxy only supports the           functions defined in IEventDispatcher";

// The receiving end of this node: hands the event of each envelope to the
// dispatcher of its interface id, as the remote dispatcher provider does.
class HomeDelivery : public IEventDispatcher {
public:
    explicit HomeDelivery(ServiceProxyFactory& factory) : m_factory(factory) {}
    void dispatch(const boost::intrusive_ptr<Event>& event) override
    {
        // The cast is to a reference, so an event that is no envelope ends in std::bad_cast
        // instead of being passed over silently.
        const auto& envelope = dynamic_cast<const zel::events::detail::DistributedDispatchEvent&>(*event);
        // The inner event goes on, not the envelope. An interface id the factory doesn't know,
        // such as that of a proxy that has ended, makes getDispatcher throw
        // NoSuchElementException.
        m_factory.getDispatcher(envelope.getInterfaceId())->dispatch(envelope.getEvent());
    }

private:
    ServiceProxyFactory& m_factory;
};

using DispatcherPtr = std::unique_ptr<IEventDispatcher>;

// Holds one service with its proxy factory and the way home for its events: the forwarding target
// is the delivery, which looks the service up in the factory and dispatches to it. A dispatched
// number waits in the service until the test calls processEvents; then the handler puts it into
// numbers. The test thread does all of this itself.
class ACEventServiceProxyTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, whatever the order of this list, so
    // guid must stay declared before factory, factory before delivery, and office, group and
    // registry before service, which takes their addresses.
    ACEventServiceProxyTest()
        : world(ProxyWorld::configureForwarding()),
          guid(zel::quornet::service::NetGuidFactory(31).create()),
          factory(guid, 0),
          delivery(factory),
          office(nullptr, ProcessIdent()),
          service(&thread, &office, Singleton<zel::thread::SingletonOsEventPool>::getInstance(),
                  zel::datapoint::SingletonMultiDatapointServer::instance(), &registry, &group),
          handler([this](const Event& event) {
              if (const auto* number = dynamic_cast<const NumberEvent*>(&event)) {
                  numbers.push_back(number->getNumber());
              }
              // Events of other types get the same answer; they just leave no trace in numbers.
              return true;
          })
    {
        // This must be the guid the factory was built with, so that the node named in its
        // dispatcher proxies has an address.
        world.nodes.add(guid, zel::quornet::service::ModuleAddress::create(3));
        world.forwarding.setTarget(&delivery);
        // The takeover makes the test thread the one that may work the service, so it precedes the
        // handler and each processEvents.
        service.takeOverFromStoppedThread();
        service.addEventHandler(&handler);
    }
    // The world is held by reference and outlives the fixture, while delivery doesn't, so the
    // target has to be cleared. The handler is declared after the service and is destroyed before
    // it, so it must be withdrawn here, while both still exist.
    ~ACEventServiceProxyTest() override
    {
        world.forwarding.setTarget(nullptr);
        service.removeEventHandler(&handler);
    }

    ProxyWorld& world;
    zel::quornet::service::NetGuid guid;
    ServiceProxyFactory factory;
    HomeDelivery delivery;
    // A context thread that never runs: the test thread takes the service over.
    threadtest::FakeThread thread{"ProxyTravel"};
    zel::activecxt::detail::WorkerThreadPostOffice office;
    actxtest::RecordingLogGroup group;
    remotetest::RecordingRegistry registry;
    ACEventServiceImpl service;
    actxtest::FunctionHandler handler;
    // Numbers in the order in which they were handled. Nothing clears it within a test, so a later
    // check has to list the earlier numbers too.
    std::vector<int> numbers;
};

} // namespace

TEST_F(ACEventServiceProxyTest, ACopyReadBackDispatchesToTheContextThatWroteIt)
{
    // The proxy has to live as long as its copies are used: its end withdraws the service from the
    // factory, and the delivery would then find no dispatcher for the id.
    ACEventServiceProxy proxy(&service, &factory);
    const std::unique_ptr<IEventDispatcher> copy = loadedThrough<DispatcherPtr>(savedThrough<IEventDispatcher>(proxy));
    // The copy is read through the base pointer, so this makes sure that a whole service proxy
    // came back and not just the dispatcher inside it.
    ASSERT_NE(nullptr, dynamic_cast<ACEventServiceProxy*>(copy.get()));

    copy->dispatch(actxtest::number(17));
    service.processEvents();
    EXPECT_EQ(std::vector<int>{17}, numbers);

    // Written again, the copy carries the dispatcher it was read with.
    const std::unique_ptr<IEventDispatcher> copyOfCopy =
        loadedThrough<DispatcherPtr>(savedThrough<IEventDispatcher>(*copy));
    copyOfCopy->dispatch(actxtest::number(18));
    service.processEvents();
    EXPECT_EQ((std::vector<int>{17, 18}), numbers);
}

// The two proxies share one archive, one factory and one world, so the service reached depends on
// the id each copy carries. The number 1 must end in numbers and 2 in otherNumbers; swapped or
// merged ids would show up as a wrong list.
TEST_F(ACEventServiceProxyTest, ProxiesOfTwoServicesInOneArchiveStayApart)
{
    ACEventServiceImpl otherService(&thread, &office, Singleton<zel::thread::SingletonOsEventPool>::getInstance(),
                                    zel::datapoint::SingletonMultiDatapointServer::instance(), &registry, &group);
    otherService.takeOverFromStoppedThread();
    std::vector<int> otherNumbers;
    actxtest::FunctionHandler otherHandler([&](const Event& event) {
        if (const auto* number = dynamic_cast<const NumberEvent*>(&event)) {
            otherNumbers.push_back(number->getNumber());
        }
        return true;
    });
    otherService.addEventHandler(&otherHandler);
    {
        // The block ends the copies and the proxies before either service processes anything. The
        // events are in the services' queues by then and need no proxy any more.
        ACEventServiceProxy proxy(&service, &factory);
        ACEventServiceProxy otherProxy(&otherService, &factory);
        const IEventDispatcher* written[] = {&proxy, &otherProxy};
        const std::string data = eventtest::write([&](IOutputArchive& ar) { ar << written[0] << written[1]; });
        IEventDispatcher* read[] = {nullptr, nullptr};
        eventtest::read(data, [&](IInputArchive& ar) { ar >> read[0] >> read[1]; });
        // Reading through a plain pointer creates the object and leaves it to the caller, so the
        // unique_ptrs take both over at once.
        const std::unique_ptr<IEventDispatcher> first(read[0]);
        const std::unique_ptr<IEventDispatcher> second(read[1]);
        first->dispatch(actxtest::number(1));
        second->dispatch(actxtest::number(2));
    }
    service.processEvents();
    otherService.processEvents();
    EXPECT_EQ(std::vector<int>{1}, numbers);
    EXPECT_EQ(std::vector<int>{2}, otherNumbers);
    // otherHandler is destroyed before otherService, being declared later, and the fixture's
    // destructor withdraws its own handler alone.
    otherService.removeEventHandler(&otherHandler);
}

// Runs through the operations a copy can't do without a service of its own. Each must throw the
// same exception with the same text; both overloads of subscribe are tried, since each is a method
// of its own.
TEST_F(ACEventServiceProxyTest, ACopyReadBackRefusesEverythingButDispatchAndRemoval)
{
    ACEventServiceProxy proxy(&service, &factory);
    const std::unique_ptr<IEventDispatcher> read = loadedThrough<DispatcherPtr>(savedThrough<IEventDispatcher>(proxy));
    auto& copy = dynamic_cast<ACEventServiceProxy&>(*read);
    using NumberSubscription = zel::events::MultiEventSubscription<boost::mpl::vector<NumberEvent>>;
    NumberSubscription subscription;
    const boost::shared_ptr<zel::events::IEventSubscription> shared(new NumberSubscription());
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"processEvents", [&] { copy.processEvents(); }},
        {"getThread", [&] { copy.getThread(); }},
        {"isOwnThread", [&] { copy.isOwnThread(); }},
        {"dispatchAndWait", [&] { copy.dispatchAndWait(actxtest::number(1)); }},
        {"addEventHandler", [&] { copy.addEventHandler(&handler); }},
        {"subscribe shared", [&] { copy.subscribe(shared); }},
        {"subscribe plain", [&] { copy.subscribe(&subscription); }},
        {"publish", [&] { copy.publish(actxtest::number(1)); }},
        {"getEventRegistry", [&] { copy.getEventRegistry(); }},
    };
    for (const auto& operation : operations) {
        EXPECT_EQ(kRefusal,
                  failuretest::thrownMessage<zel::exception::NotSupportedOperationException>(operation.second))
            << operation.first;
    }
    // It took no handler and no subscription: removing them finds nothing.
    copy.removeEventHandler(&handler);
    // Removal is accepted without an exception, unlike the additions above, so code that withdraws
    // its handlers and subscriptions on its way out needs no special case for a copy.
    copy.unsubscribe(shared);
    copy.unsubscribe(&subscription);
    // Neither the refused subscriptions nor the removals may have got through to the registry
    // behind the service.
    EXPECT_TRUE(registry.log().empty());
    // Had dispatchAndWait or publish passed its event on before refusing, the number 1 would turn
    // up here.
    service.processEvents();
    EXPECT_TRUE(numbers.empty());
}

TEST_F(ACEventServiceProxyTest, SubscriptionsNameTheProxyAsReceiver)
{
    ACEventServiceProxy proxy(&service, &factory);
    zel::events::MultiEventSubscription<boost::mpl::vector<NumberEvent>> subscription;
    proxy.subscribe(&subscription);
    proxy.unsubscribe(&subscription);
    const auto subscribed = registry.subscribed();
    ASSERT_EQ(1u, subscribed.size());
    // The receiver must be the proxy itself and not the service behind it. The cast gives both
    // sides the same pointer type, so the base part of the object is what is compared.
    EXPECT_EQ(static_cast<IEventDispatcher*>(&proxy), subscribed[0].receiver);
    EXPECT_EQ(&subscription, subscribed[0].subscription);
    EXPECT_EQ(std::vector<zel::events::IEventSubscription*>{&subscription}, registry.unsubscribed());

    const boost::intrusive_ptr<Event> event = actxtest::number(4);
    proxy.publish(event);
    ASSERT_EQ(1u, registry.published.events().size());
    // Compares pointers: the registry gets the very event object that was published, not a copy.
    EXPECT_EQ(event, registry.published.events()[0]);
    EXPECT_EQ(&registry, proxy.getEventRegistry());
}

TEST_F(ACEventServiceProxyTest, EveryWriteCarriesTheSameInterfaceIdOfTheService)
{
    ACEventServiceProxy proxy(&service, &factory);
    ACEventServiceProxy other(&service, &factory);
    const std::string first = savedThrough<IEventDispatcher>(proxy);
    EXPECT_EQ(first, savedThrough<IEventDispatcher>(proxy));
    const std::string data = first;
    // The archive ends with the local dispatcher proxy: NetGuid, then id.
    const std::int32_t id = static_cast<std::int32_t>(
        static_cast<unsigned char>(data[data.size() - 4]) | static_cast<unsigned char>(data[data.size() - 3]) << 8);
    // The id is put together from its two lower bytes, lowest first: 01 00 gives 1 | 0 << 8 = 1,
    // and 02 01 gives 2 | 256 = 258. Without the casts to unsigned char, a byte of 0x80 or more
    // could turn the result negative.
    EXPECT_EQ(&service, factory.getDispatcher(id));
    EXPECT_EQ(data.substr(data.size() - 4), savedThrough<IEventDispatcher>(other).substr(data.size() - 4))
        << "one id per service";
}

TEST_F(ACEventServiceProxyTest, TheEndOfTheProxyWithdrawsItsService)
{
    auto proxy = std::make_unique<ACEventServiceProxy>(&service, &factory);
    savedThrough<IEventDispatcher>(*proxy);
    // The fixture builds a new factory for each test, so the first service it gets to know has the
    // id 1.
    EXPECT_EQ(&service, factory.getDispatcher(1));
    proxy.reset();
    // A withdrawn id is answered with an exception, not with a null pointer or the old service.
    EXPECT_THROW(factory.getDispatcher(1), zel::exception::NoSuchElementException);
}

TEST_F(ACEventServiceProxyTest, AnArchiveWithoutTheDispatcherIsRefused)
{
    ACEventServiceProxy proxy(&service, &factory);
    const std::string data = savedThrough<IEventDispatcher>(proxy);
    ASSERT_NE(std::string::npos, data.find("{02d717be-1395-41ec-9964-afa189d01ecf}"));
    // The local dispatcher proxy starts with its class id and its key; an
    // empty pointer (class id -1) in its place.
    const std::size_t local = data.find("{70e6d8a6-f8da-4851-a96a-7784a29efcb1}");
    // If the key were missing, npos - 6 would still be a huge length, substr would keep the whole
    // archive and the test would read an intact proxy. With the key at offset 100, the first 94
    // bytes stay and the two bytes FF FF, -1 as a 16-bit number, follow them.
    ASSERT_NE(std::string::npos, local);
    EXPECT_EQ("Event service proxy without dispatcher",
              failuretest::thrownMessage<zel::exception::SerializationException>(
                  [&] { loadedThrough<DispatcherPtr>(data.substr(0, local - 6) + std::string("\xFF\xFF", 2)); }));
}

// One argument is null at a time, so the variable named in the failure shows which of the two
// checks caught it.
TEST_F(ACEventServiceProxyTest, BothConstructorArgumentsAreRequired)
{
    EXPECT_EQ("pEventService", failuretest::thrownVariable([&] { ACEventServiceProxy proxy(nullptr, &factory); }));
    EXPECT_EQ("pEventDispatcherProxyFactory",
              failuretest::thrownVariable([&] { ACEventServiceProxy proxy(&service, nullptr); }));
}
