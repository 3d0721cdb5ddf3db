// The dispatcher proxy factory: interface ids, the default dispatcher,
// withdrawal, and the facade's stand-in until the transport is set up.
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/EventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/ProxyFactoryState.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "event/RemoteTestSupport.h"

using remotetest::ProxyWorld;
using remotetest::RemoteRecordingDispatcher;
using zel::events::IEventDispatcher;
using zel::events::detail::LocalEventDispatcherProxy;
using zel::events::detail::ProxyFactoryState;
using zel::events::detail::RemoteEventDispatcherProxy;
using zel::events::detail::SystemEventDispatcherProxyFactory;
using zel::quornet::service::ModuleAddress;
using zel::quornet::service::NetGuid;

namespace {

using ProxyFactory = zel::events::detail::EventDispatcherProxyFactory<RemoteEventDispatcherProxy, LocalEventDispatcherProxy>;

// Casting to a reference makes a proxy of another class throw std::bad_cast, so the test fails at
// that point instead of reading from a wrong object.
const LocalEventDispatcherProxy& local(const boost::shared_ptr<IEventDispatcher>& proxy)
{
    return dynamic_cast<const LocalEventDispatcherProxy&>(*proxy);
}

// Returns the text of the NoSuchElementException that the lookup is expected to throw. It takes
// the factory's interface, so the call goes through the virtual method.
std::string textOfGetDispatcher(zel::events::detail::IEventDispatcherProxyFactory& factory, std::int32_t id)
{
    return failuretest::thrownMessage<zel::exception::NoSuchElementException>([&] { factory.getDispatcher(id); });
}

// Like textOfGetDispatcher, but for the facade before initialization, where the exception is an
// IllegalStateException.
std::string notInitializedText(SystemEventDispatcherProxyFactory& facade, IEventDispatcher* dispatcher)
{
    return failuretest::thrownMessage<zel::exception::IllegalStateException>(
        [&] { facade.createLocalProxy(dispatcher); });
}

// The guid is made by a generator of the fixture's own, so tests can tell whether a proxy carries
// the guid passed to its factory. The world has to be configured first, because the factory's
// local proxies need the collaborators.
class ProxyFactoryTest : public ::testing::Test {
protected:
    ProxyFactoryTest() : world(ProxyWorld::configure()), guid(zel::quornet::service::NetGuidFactory(3).create()) {}

    ProxyWorld& world;
    NetGuid guid;
    RemoteRecordingDispatcher first;
    RemoteRecordingDispatcher second;
};

} // namespace

TEST_F(ProxyFactoryTest, DispatchersGetIdsFromOneOnAndKeepThem)
{
    ProxyFactory factory(guid, 0);
    const auto a = factory.createLocalProxy(&first);
    const auto b = factory.createLocalProxy(&second);
    // The id belongs to the dispatcher, not to the proxy: asking again for the first dispatcher
    // makes a new proxy that carries id 1 again, not id 3.
    const auto again = factory.createLocalProxy(&first);
    EXPECT_EQ(1, local(a).getInterfaceId());
    EXPECT_EQ(2, local(b).getInterfaceId());
    EXPECT_EQ(1, local(again).getInterfaceId());
    EXPECT_NE(a, again) << "a new proxy every time";
    EXPECT_EQ(guid, local(a).getNodeGuid());
    EXPECT_EQ(&first, local(a).getTarget());
    EXPECT_EQ(&first, factory.getDispatcher(1));
    EXPECT_EQ(&second, factory.getDispatcher(2));
}

TEST_F(ProxyFactoryTest, UnknownIdsAreRefused)
{
    ProxyFactory factory(guid, 0);
    factory.createLocalProxy(&first);
    const std::string text = "The requested interface id was not created by this factory";
    // Three ids fail with the same text: 2 is the next one and not yet given out, 0 has no default
    // dispatcher behind it, and -1 lies outside the range that the factory gives out.
    EXPECT_EQ(text, textOfGetDispatcher(factory, 2));
    EXPECT_EQ(text, textOfGetDispatcher(factory, 0)) << "no default dispatcher yet";
    EXPECT_EQ(text, textOfGetDispatcher(factory, -1));
}

TEST_F(ProxyFactoryTest, TheDefaultDispatcherIsIdZero)
{
    ProxyFactory factory(guid, 0);
    factory.createLocalProxy(&first);
    // The first dispatcher already has id 1 when it becomes the default. New proxies for it carry
    // id 0 from here on, while id 1 has to keep resolving for proxies that were handed out
    // earlier.
    factory.setDefaultDispatcher(&first);
    EXPECT_EQ(&first, factory.getDispatcher(0));
    EXPECT_EQ(0, local(factory.createLocalProxy(&first)).getInterfaceId());
    EXPECT_EQ(&first, factory.getDispatcher(1)) << "the earlier id still resolves";

    factory.setDefaultDispatcher(&second);
    EXPECT_EQ(&second, factory.getDispatcher(0));
    EXPECT_EQ(0, local(factory.createLocalProxy(&first)).getInterfaceId()) << "the earlier default keeps id 0";
}

TEST_F(ProxyFactoryTest, AWithdrawnDispatcherResolvesNoMore)
{
    ProxyFactory factory(guid, 0);
    factory.createLocalProxy(&first);
    factory.createLocalProxy(&second);
    factory.setDefaultDispatcher(&first);
    // Withdrawal has to remove the dispatcher under both of its ids, 1 and the default 0. Leaving
    // either would let a lookup return a pointer that its owner has withdrawn.
    factory.withdrawDispatcher(&first);
    // A null pointer is accepted and removes nothing, as the lookup of id 2 confirms.
    factory.withdrawDispatcher(nullptr);
    EXPECT_EQ("The requested interface id was not created by this factory", textOfGetDispatcher(factory, 1));
    EXPECT_EQ("The requested interface id was not created by this factory", textOfGetDispatcher(factory, 0));
    EXPECT_EQ(&second, factory.getDispatcher(2));
    // Ids 1 and 2 were given out, so the returning dispatcher gets 3. Were id 1 given to another
    // dispatcher, an old proxy carrying it would reach the wrong one.
    EXPECT_EQ(3, local(factory.createLocalProxy(&first)).getInterfaceId()) << "ids are never reused";
}

TEST_F(ProxyFactoryTest, RemoteProxiesNameTheNodeAddress)
{
    ProxyFactory factory(guid, 0);
    const auto proxy = factory.createRemoteProxy(ModuleAddress::create(5));
    EXPECT_EQ(ModuleAddress::create(5), dynamic_cast<const RemoteEventDispatcherProxy&>(*proxy).getRemoteAddress());
    EXPECT_THROW(factory.createRemoteProxy(nullptr), zel::assert::AssertNotNullFailure);
}

TEST_F(ProxyFactoryTest, TheFacadeRefusesUntilInitializedThenMakesOneRealFactory)
{
    // The test uses a state of its own instead of the facade from instance(), so initializing it
    // here leaves the program's facade as it was.
    ProxyFactoryState state;
    SystemEventDispatcherProxyFactory facade(state);
    EXPECT_EQ("Not initialized yet", notInitializedText(facade, &first));
    EXPECT_THROW(facade.getDispatcher(0), zel::exception::IllegalStateException);
    // Unlike creating a proxy or looking up an id, withdrawing before initialization does not
    // throw. It does not make a factory either.
    facade.withdrawDispatcher(&first);
    EXPECT_EQ(nullptr, state.peekReal());

    // Initialization only prepares the state. The real factory is made by the first facade call
    // that needs it, which is why peekReal() still answers null.
    state.initialize(&world.distributed, &world.nodes);
    EXPECT_EQ(nullptr, state.peekReal()) << "made on the first call";
    const auto proxy = facade.createLocalProxy(&first);
    zel::events::detail::IEventDispatcherProxyFactory* real = state.peekReal();
    ASSERT_NE(nullptr, real);
    EXPECT_EQ(real, &state.real()) << "the same factory from now on";
    EXPECT_EQ(1, local(proxy).getInterfaceId());
    // The real factory takes the guid of the local node, not the one made by the fixture.
    EXPECT_EQ(zel::quornet::service::getLocalNodeGuid(), local(proxy).getNodeGuid());
    // The id 2 shows that the facade kept one factory between the calls; a new factory would start
    // at 1 again.
    EXPECT_EQ(2, local(facade.createLocalProxy(&second)).getInterfaceId());
    EXPECT_EQ(&second, facade.getDispatcher(2));
    EXPECT_EQ(real, state.peekReal());
}

TEST_F(ProxyFactoryTest, InitializeOnceWithBothCollaborators)
{
    ProxyFactoryState state;
    // Each collaborator is checked on its own. A refused call leaves the state uninitialized, so
    // the complete call further down still succeeds.
    EXPECT_THROW(state.initialize(nullptr, &world.nodes), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(state.initialize(&world.distributed, nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_FALSE(state.isInitialized());

    state.initialize(&world.distributed, &world.nodes);
    // The second call passes the very same collaborators and is refused all the same, so
    // initialization is not idempotent. The refusal rests on the earlier initialize() and not on
    // whether a real factory exists.
    EXPECT_EQ("Already initialized",
              failuretest::thrownMessage<zel::exception::IllegalStateException>(
                  [&] { state.initialize(&world.distributed, &world.nodes); }));
    EXPECT_EQ(nullptr, state.peekReal()) << "even before the first factory was made";
}

TEST(SystemEventDispatcherProxyFactory, IsOneFacadeForTheProgram)
{
    EXPECT_EQ(SystemEventDispatcherProxyFactory::instance(), SystemEventDispatcherProxyFactory::instance());
}
