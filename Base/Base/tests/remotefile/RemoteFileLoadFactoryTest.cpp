/*
 * Checks how the load factory chooses between network and CAN for a node, and when it remembers
 * that choice. The path runs from the node number through the resolver to an address, from there
 * to a peer, and on to whether that peer is available; a gap anywhere on it leads to CAN. Each
 * test asks the factory for a load and runs it with via(), which reads back what the chosen
 * provider wrote into a shared static string. The fixture builds a new factory for each test, so
 * remembered choices do not carry over, but the installed instance is shared by the process.
 */
#include "Base/remotefile/RemoteFileLoadFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "QuorNet/quornet/peer/IPeerManager.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"

namespace {

using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;

using LoadPtr = rir::remotefile::IRemoteFileLoadFactory::LoadPtr;

// A transport whose multi-copy only tells, by the provider's name, that it
// was asked and with which compress flag.
class LoadFactoryProvider : public zel::remotefile::IRemoteFileHandlerProvider,
                            public zel::remotefile::IMultiCopyRemoteFiles {
public:
    explicit LoadFactoryProvider(const char* name) : m_name(name) {}
    zel::remotefile::IRemoteFile* getRemoteFile() override { return nullptr; }
    // The provider is its own multi-copy, so a copy through a load ends in copy() below, where
    // m_name tells the transport.
    zel::remotefile::IMultiCopyRemoteFiles* getMultiCopy() override { return this; }
    bool copy(const ZelFileInfo&, const ZelList<long int>&, const ZelFileInfo&, bool compress,
              IDbLinearScaling*) override
    {
        last = m_name + (compress ? " packed" : " plain");
        return true;
    }

    // Static because via() sees only the load and not the provider behind it. Both providers write
    // here, and the latest copy wins.
    static std::string last;

private:
    std::string m_name;
};

std::string LoadFactoryProvider::last;

// The transport and packing a load goes through.
std::string via(const LoadPtr& load)
{
    // Cleared first, so a load that reaches no provider gives an empty text and not the answer of
    // the call before.
    LoadFactoryProvider::last.clear();
    ZelList<long int> nodes;
    // The node number here does not steer the transport, which was settled when the load was made.
    // Node 1 has no peer in these tests, yet a network load still answers "network".
    nodes.addTail(1);
    const ZelFileInfo file(FILE_TYPE_DISK, DISK_APPLICATION, ZelString("a.txt"), FORMAT_STANDARD, false);
    EXPECT_TRUE(load->copyToRemotes(file, nodes, file, nullptr));
    return LoadFactoryProvider::last;
}

// Module n has the end point 127.0.0.1:19000+n; modules from 100 on have
// no address.
class LoadFactoryResolver : public zel::quornet::service::IAddressResolver {
public:
    AddressPtr getAddress(std::int32_t moduleNumber) const override
    {
        // Counted before the throw, so failed lookups count too. Tests compare this number to see
        // whether the factory asked again.
        ++lookups;
        if (moduleNumber >= 100) {
            throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "no such module");
        }
        return AddressPtr(new EndPointIp4(127, 0, 0, 1, static_cast<std::uint16_t>(19000 + moduleNumber)));
    }
    int getNodeCode(std::int32_t, std::int32_t) const override { return 0; }
    std::int32_t getModuleNumberOf(const zel::quornet::service::Address&) const override { return -1; }

    mutable int lookups = 0;
};

class LoadFactoryPeer : public zel::quornet::peer::IPeer {
public:
    const AddressPtr& getAddress() const override { return m_address; }
    bool isAvailable() const override { return available; }
    std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t, std::uint32_t) override
    {
        return nullptr;
    }
    void addPacketReceiver(zel::quornet::peer::IPacketReceiver*) override {}
    void removePacketReceiver(zel::quornet::peer::IPacketReceiver*) noexcept override {}
    zel::quornet::service::NetGuid getGuid() const override { return zel::quornet::service::NetGuid(); }

    // Tests change this after the peer was added, to play a connection that comes or goes.
    bool available = true;

private:
    AddressPtr m_address;
};

// The peers by the port of their end point.
class LoadFactoryPeers : public zel::quornet::peer::IPeerManager {
public:
    void addPeer(const AddressPtr&) override {}
    void addPeers(const std::vector<AddressPtr>&) override {}
    std::shared_ptr<zel::quornet::peer::IPeer> getPeerByAddress(const AddressPtr& address) override
    {
        // The cast gives null for a null address as well as for another address type, and both end
        // as "no peer".
        const auto* endPoint = dynamic_cast<const EndPointIp4*>(address.get());
        if (endPoint == nullptr) {
            return nullptr;
        }
        // Undoes the resolver's numbering: port 19010 is module 10. find() is used because
        // operator[] would insert an empty entry for an unknown module and change getPeerCount().
        const auto it = peers.find(endPoint->getPort() - 19000);
        return it == peers.end() ? nullptr : it->second;
    }
    std::shared_ptr<zel::quornet::peer::IPeer> getPeerByGuid(const zel::quornet::service::NetGuid&) override
    {
        return nullptr;
    }
    std::uint32_t getPeerCount() override { return static_cast<std::uint32_t>(peers.size()); }
    std::uint32_t getAvailablePeerCount() override { return 0; }

    // The map and the caller share the returned peer, so changing available on it is seen by the
    // next getPeerByAddress().
    std::shared_ptr<LoadFactoryPeer> add(int module)
    {
        auto peer = std::make_shared<LoadFactoryPeer>();
        peers[module] = peer;
        return peer;
    }

    std::map<int, std::shared_ptr<LoadFactoryPeer>> peers;
};

class RemoteFileLoadFactoryTest : public ::testing::Test {
protected:
    ZelList<long int> list(std::initializer_list<long int> nodes)
    {
        ZelList<long int> out;
        for (long int node : nodes) {
            out.addTail(node);
        }
        return out;
    }

    LoadFactoryProvider networkProvider{"network"};
    LoadFactoryProvider canProvider{"can"};
    LoadFactoryResolver resolver;
    LoadFactoryPeers peers;
    // Declared last, because it is built from the four members above and has to be destroyed
    // before them.
    rir::remotefile::RemoteFileLoadFactory factory{networkProvider, canProvider, resolver, peers};
};

TEST_F(RemoteFileLoadFactoryTest, TheFixedLoadsKeepTheirTransportAndOptions)
{
    EXPECT_EQ("can packed", via(factory.createCanLoad(7)));
    EXPECT_EQ("can plain", via(factory.createCanLoad(0)));
    // Any non-zero option asks for compression, -1 included; only 0 gives "plain".
    EXPECT_EQ("network packed", via(factory.createNetworkLoad(-1)));
    EXPECT_EQ("network plain", via(factory.createNetworkLoad(0)));
    // The fixed loads involve no choice, so the resolver is not asked.
    EXPECT_EQ(0, resolver.lookups);
}

TEST_F(RemoteFileLoadFactoryTest, TheFirstChoiceOfANodeIsKept)
{
    std::shared_ptr<LoadFactoryPeer> peer10 = peers.add(10);
    std::shared_ptr<LoadFactoryPeer> peer2 = peers.add(2);
    peer2->available = false;
    const struct {
        long int node;
        bool network;
    } firstRequests[] = {
        {10, true},   // a connected peer
        {3, false},   // no peer
        {2, false},   // a peer that is not connected
        {100, false}, // no address
    };
    for (const auto& c : firstRequests) {
        // Starts as the opposite of the expected value, so the check fails if the factory leaves
        // the flag untouched.
        bool network = !c.network;
        const LoadPtr load = factory.createLoadForNode(c.node, network, 1);
        EXPECT_EQ(c.network, network) << c.node;
        EXPECT_EQ(c.network ? "network packed" : "can packed", via(load)) << c.node;
    }
    // The connections change; the choices do not, and nobody is asked again.
    peer10->available = false;
    peer2->available = true;
    peers.add(3);
    const int lookups = resolver.lookups;
    for (const auto& c : firstRequests) {
        bool network = !c.network;
        // The option is now 0 where the first round passed 1. The answers turn to "plain" while
        // the transport stays, so only the transport is remembered, not the packing.
        EXPECT_EQ(c.network ? "network plain" : "can plain", via(factory.createLoadForNode(c.node, network, 0)))
            << c.node;
        EXPECT_EQ(c.network, network) << c.node;
    }
    EXPECT_EQ(lookups, resolver.lookups);
}

TEST_F(RemoteFileLoadFactoryTest, AListGoesOverTheNetworkOnlyWhenEveryNodeDoes)
{
    peers.add(10);
    peers.add(11);
    bool network = false;
    // An empty list has no node that needs CAN, so it goes over the network.
    EXPECT_EQ("network packed", via(factory.createLoadForNodes(list({}), network, 1)));
    EXPECT_TRUE(network);
    EXPECT_EQ("network packed", via(factory.createLoadForNodes(list({10, 11}), network, 1)));
    EXPECT_TRUE(network);
    EXPECT_EQ("can packed", via(factory.createLoadForNodes(list({10, 3}), network, 1)));
    EXPECT_FALSE(network);
    // The scan ends at the first node over CAN: node 12 is not asked yet.
    const int lookups = resolver.lookups;
    network = true;
    EXPECT_EQ("can packed", via(factory.createLoadForNodes(list({3, 12}), network, 1)));
    EXPECT_FALSE(network);
    EXPECT_EQ(lookups, resolver.lookups);
    // Exactly one new lookup shows that the list call above left node 12 without a stored choice.
    factory.createLoadForNode(12, network, 1);
    EXPECT_EQ(lookups + 1, resolver.lookups);
}

TEST_F(RemoteFileLoadFactoryTest, NodesBeyondTheCacheAreChosenAfreshWithAFailedCheckEachTime)
{
    FailedChecks asserts;
    bool network = false;
    // Fills the cache with nodes 0 to kCacheSize - 1. Node 20 below must not be among them, so the
    // test needs a kCacheSize of at most 20.
    for (long int node = 0; node < static_cast<long int>(rir::remotefile::RemoteFileLoadFactory::kCacheSize); ++node) {
        factory.createLoadForNode(node, network, 1);
    }
    EXPECT_TRUE(asserts.files().empty());
    peers.add(20);
    EXPECT_EQ("network packed", via(factory.createLoadForNode(20, network, 1)));
    EXPECT_TRUE(network);
    EXPECT_EQ(1u, asserts.files().size());
    peers.peers[20]->available = false;
    // Without a cache entry the choice follows the peer's present state, so node 20 changes from
    // network to CAN. A cached node would have kept its first answer.
    EXPECT_EQ("can packed", via(factory.createLoadForNode(20, network, 1)));
    EXPECT_FALSE(network);
    EXPECT_EQ(2u, asserts.files().size());
    // The cached nodes still answer from the cache, without a check.
    factory.createLoadForNode(0, network, 1);
    EXPECT_EQ(2u, asserts.files().size());
}

TEST_F(RemoteFileLoadFactoryTest, TheProgramFactoryIsTheInstalledOne)
{
    // Holds only if no earlier test in the process left a factory installed.
    EXPECT_EQ(nullptr, rir::remotefile::RemoteFileLoadFactory::instance());
    rir::remotefile::RemoteFileLoadFactory::install(&factory);
    EXPECT_EQ(&factory, rir::remotefile::RemoteFileLoadFactory::instance());
    // The factory is a member of the fixture and ends with this test, so the pointer is reset;
    // otherwise instance() would point to a destroyed object.
    rir::remotefile::RemoteFileLoadFactory::install(nullptr);
}

} // namespace
