// The local and remote dispatcher proxies: direct delivery at home, the
// trip home through the distributed dispatcher once written and read, the
// written form, and the refusals without their process-wide collaborators.
#include <string>

#include <boost/uuid/uuid.hpp>
#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/SerializationException.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "event/ArchiveBytes.h"
#include "event/RemoteTestSupport.h"
#include "event/TestEvents.h"

using eventtest::loadedThrough;
using eventtest::savedThrough;
using eventtest::word;
using remotetest::ProxyWorld;
using remotetest::RemoteRecordingDispatcher;
using zel::events::Event;
using zel::events::IEventDispatcher;
using zel::events::detail::DistributedDispatchEvent;
using zel::events::detail::LocalEventDispatcherProxy;
using zel::events::detail::RemoteEventDispatcherProxy;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;
using zel::quornet::service::ModuleAddress;
using zel::quornet::service::NetGuid;

namespace {

// Fills the 16 bytes with consecutive values starting at first, wrapping past 255: guidOf(0xA0)
// holds A0, A1 and so on up to AF. No byte repeats within one guid, so a byte written out of order
// shows up in a comparison.
NetGuid guidOf(std::uint8_t first)
{
    NetGuid guid{};
    for (std::uint8_t i = 0; i < 16; ++i) {
        guid.data[i] = static_cast<std::uint8_t>(first + i);
    }
    return guid;
}

using DispatcherPtr = std::unique_ptr<IEventDispatcher>;

// Clears the process-wide collaborators for one test and puts the test
// world's back afterwards.
class WithoutCollaborators {
public:
    // Both proxy classes keep their collaborators process-wide, so both have to be cleared. The
    // destructor restores them even when an assertion leaves the test early.
    WithoutCollaborators()
    {
        LocalEventDispatcherProxy::configure(nullptr, nullptr);
        RemoteEventDispatcherProxy::configure(nullptr);
    }
    ~WithoutCollaborators() { ProxyWorld::configure(); }
};

// The world is configured before each test body because a local proxy cannot be constructed
// without its collaborators. Tests that count envelopes rely on configure() handing out a world
// with none recorded yet. The world is shared by reference, while target is new for each test.
class DispatcherProxyTest : public ::testing::Test {
protected:
    DispatcherProxyTest() : world(ProxyWorld::configure()) {}

    ProxyWorld& world;
    RemoteRecordingDispatcher target;
};

} // namespace

TEST_F(DispatcherProxyTest, AProxyMadeAtHomeDeliversToItsDispatcherDirectly)
{
    LocalEventDispatcherProxy proxy(guidOf(1), 5, &target);
    const boost::intrusive_ptr<Event> event = eventtest::measured(1);
    proxy.dispatch(event);
    ASSERT_EQ(1u, target.events().size());
    // Comparing the pointers shows that the very same event object arrives, not a clone.
    EXPECT_EQ(event, target.events()[0]);
    EXPECT_TRUE(world.distributed.events().empty()) << "no envelope is made";
}

TEST_F(DispatcherProxyTest, AProxyReadBackSendsEventsHomeThroughTheDistributedDispatcher)
{
    const AddressPtr home(new EndPointIp4(10, 0, 0, 3, 19000));
    // Reading a proxy turns its guid into an address through the known nodes, so the node has to
    // be added before the proxy is read back.
    world.nodes.add(guidOf(40), home);
    const LocalEventDispatcherProxy written(guidOf(40), 9, &target);

    // The proxy is written as its interface and read into an owning pointer to that interface, so
    // the archive has to record which concrete class to create.
    const std::unique_ptr<IEventDispatcher> readBack =
        loadedThrough<DispatcherPtr>(savedThrough<IEventDispatcher>(written));
    const auto* proxy = dynamic_cast<const LocalEventDispatcherProxy*>(readBack.get());
    ASSERT_NE(nullptr, proxy);
    EXPECT_EQ(guidOf(40), proxy->getNodeGuid());
    EXPECT_EQ(9, proxy->getInterfaceId());
    // The target pointer does not travel. What replaces it is the address found for guid 40, which
    // is why dispatch on this copy takes the remote path.
    EXPECT_EQ(nullptr, proxy->getTarget());
    EXPECT_EQ(home, proxy->getRemoteAddress());

    const boost::intrusive_ptr<Event> event = eventtest::measured(2);
    readBack->dispatch(event);
    // The target still exists in this process, yet it receives nothing: the copy knows only an
    // address and an interface id, and wraps the event in an envelope for the distributed
    // dispatcher.
    EXPECT_TRUE(target.events().empty());
    const auto sent = world.distributed.events();
    ASSERT_EQ(1u, sent.size());
    const auto& envelope = dynamic_cast<const DistributedDispatchEvent&>(*sent[0]);
    EXPECT_EQ(event, envelope.getEvent());
    EXPECT_EQ(home, envelope.getAddress());
    EXPECT_EQ(9, envelope.getInterfaceId());
}

TEST_F(DispatcherProxyTest, TheWrittenFormIsTheGuidBytesThenTheInterfaceId)
{
    const std::string data =
        savedThrough<IEventDispatcher>(LocalEventDispatcherProxy(guidOf(0xA0), 0x01020304, &target));
    std::string guidBytes;
    for (std::uint8_t b : guidOf(0xA0).data) {
        guidBytes.push_back(static_cast<char>(b));
    }
    // The last 20 bytes are the 16 of the guid followed by the 4 of the interface id.
    EXPECT_EQ(guidBytes + word(0x01020304), data.substr(data.size() - 20));
    // The rest is the archive's: class id, key, tracking, version, object id.
    EXPECT_EQ(2u + 4u + 38u + 1u + 4u + 4u, data.size() - 20);
    // This key is the 38 bytes counted above: 36 characters of guid text and the two braces.
    EXPECT_NE(std::string::npos, data.find("{70e6d8a6-f8da-4851-a96a-7784a29efcb1}"));
}

TEST_F(DispatcherProxyTest, ReadingAGuidNoKnownNodeHasFails)
{
    // Constructing and writing the proxy works with an unknown guid, since the lookup happens on
    // reading. The exception therefore has to come from loadedThrough.
    const std::string data = savedThrough<IEventDispatcher>(LocalEventDispatcherProxy(guidOf(200), 1, &target));
    EXPECT_EQ("Remote node not found",
              failuretest::thrownMessage<zel::exception::SerializationException>(
                  [&] { loadedThrough<DispatcherPtr>(data); }));
}

TEST_F(DispatcherProxyTest, ARemoteProxyAlwaysAddressesTheNodesRegistry)
{
    const AddressPtr node = ModuleAddress::create(12);
    // The proxy is given an address and no interface id. Its envelopes carry id 0, the id under
    // which a proxy factory resolves its default dispatcher.
    RemoteEventDispatcherProxy proxy(node);
    const boost::intrusive_ptr<Event> event = eventtest::measured(3);
    proxy.dispatch(event);
    // The second dispatch of the same event shows that each call makes an envelope of its own and
    // that the proxy holds no state between calls that would change the result.
    proxy.dispatch(event);
    const auto sent = world.distributed.events();
    ASSERT_EQ(2u, sent.size());
    for (const auto& e : sent) {
        const auto& envelope = dynamic_cast<const DistributedDispatchEvent&>(*e);
        EXPECT_EQ(0, envelope.getInterfaceId());
        EXPECT_EQ(node, envelope.getAddress());
        EXPECT_EQ(event, envelope.getEvent());
    }
    // The braces matter: with parentheses this statement would declare a function named AddressPtr
    // and construct nothing.
    EXPECT_THROW(RemoteEventDispatcherProxy{AddressPtr()}, zel::assert::AssertNotNullFailure);
}

TEST_F(DispatcherProxyTest, AProxyWithNeitherDispatcherNorAddressHasNowhereToSend)
{
    // A null target is accepted by the constructor and fails only on dispatch. No address is
    // looked up for a proxy made this way, although its collaborators are configured.
    LocalEventDispatcherProxy empty(guidOf(1), 1, nullptr);
    EXPECT_EQ("No valid remote address",
              failuretest::thrownMessage<zel::exception::IllegalStateException>(
                  [&] { empty.dispatch(eventtest::measured(1)); }));
    EXPECT_TRUE(world.distributed.events().empty());
}

TEST_F(DispatcherProxyTest, WithoutTheProcessWideCollaboratorsProxiesAreRefused)
{
    // The bytes are made before the collaborators are cleared, because constructing the proxy
    // needs them.
    const std::string data = savedThrough<IEventDispatcher>(LocalEventDispatcherProxy(guidOf(1), 1, &target));
    WithoutCollaborators cleared;
    EXPECT_EQ("Distributed dispatcher is not set",
              failuretest::thrownMessage<zel::exception::IllegalStateException>(
                  [&] { LocalEventDispatcherProxy(guidOf(1), 1, &target); }));
    EXPECT_EQ("Distributed dispatcher not set",
              failuretest::thrownMessage<zel::exception::IllegalStateException>(
                  [&] { RemoteEventDispatcherProxy proxy(ModuleAddress::create(1)); }));
    // Reading reports the same text as constructing, but as a SerializationException, so callers
    // of the archive meet its usual exception type.
    EXPECT_EQ("Distributed dispatcher is not set",
              failuretest::thrownMessage<zel::exception::SerializationException>(
                  [&] { loadedThrough<DispatcherPtr>(data); }));

    // With a dispatcher set and the node manager still null, the text changes to the second
    // collaborator. Above, with both null, the dispatcher was named, so it is the one checked
    // first.
    LocalEventDispatcherProxy::configure(&target, nullptr);
    EXPECT_EQ("Quor node manager is not set",
              failuretest::thrownMessage<zel::exception::IllegalStateException>(
                  [&] { LocalEventDispatcherProxy(guidOf(1), 1, &target); }));
    EXPECT_EQ("Quor node manager is not set",
              failuretest::thrownMessage<zel::exception::SerializationException>(
                  [&] { loadedThrough<DispatcherPtr>(data); }));
}
