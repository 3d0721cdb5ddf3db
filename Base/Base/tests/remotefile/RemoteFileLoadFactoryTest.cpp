#include "Base/remotefile/RemoteFileLoadFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "AssertRecorder.h"
#include "QuorNet/quornet/peer/IPeerManager.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"

namespace {

using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;

class LoadFactoryProvider : public zel::remotefile::IRemoteFileHandlerProvider {
public:
    zel::remotefile::IRemoteFile* getRemoteFile() override { return nullptr; }
    zel::remotefile::IMultiCopyRemoteFiles* getMultiCopy() override { return nullptr; }
};

// Module n has the end point 127.0.0.1:19000+n; modules from 100 on have
// no address.
class LoadFactoryResolver : public zel::quornet::service::IAddressResolver {
public:
    AddressPtr getAddress(std::int32_t moduleNumber) const override
    {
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
    void removePacketReceiver(zel::quornet::peer::IPacketReceiver*) override {}
    zel::quornet::service::NetGuid getGuid() const override { return zel::quornet::service::NetGuid(); }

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
        const auto* endPoint = dynamic_cast<const EndPointIp4*>(address.get());
        if (endPoint == nullptr) {
            return nullptr;
        }
        const auto it = peers.find(endPoint->getPort() - 19000);
        return it == peers.end() ? nullptr : it->second;
    }
    std::shared_ptr<zel::quornet::peer::IPeer> getPeerByGuid(const zel::quornet::service::NetGuid&) override
    {
        return nullptr;
    }
    std::uint32_t getPeerCount() override { return static_cast<std::uint32_t>(peers.size()); }
    std::uint32_t getAvailablePeerCount() override { return 0; }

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

    LoadFactoryProvider networkProvider;
    LoadFactoryProvider canProvider;
    LoadFactoryResolver resolver;
    LoadFactoryPeers peers;
    rir::remotefile::RemoteFileLoadFactory factory{networkProvider, canProvider, resolver, peers};
};

TEST_F(RemoteFileLoadFactoryTest, TheFixedLoadsKeepTheirTransportAndOptions)
{
    const rir::remotefile::RemoteFileLoadChoice canLoad = factory.createCanLoad(7);
    EXPECT_EQ(&canProvider, canLoad.provider);
    EXPECT_FALSE(canLoad.network);
    EXPECT_EQ(7, canLoad.options);
    const rir::remotefile::RemoteFileLoadChoice networkLoad = factory.createNetworkLoad(-1);
    EXPECT_EQ(&networkProvider, networkLoad.provider);
    EXPECT_TRUE(networkLoad.network);
    EXPECT_EQ(-1, networkLoad.options);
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
        bool network = !c.network;
        const rir::remotefile::RemoteFileLoadChoice load = factory.createLoadForNode(c.node, network, 1);
        EXPECT_EQ(c.network, network) << c.node;
        EXPECT_EQ(c.network ? &networkProvider : &canProvider, load.provider) << c.node;
        EXPECT_EQ(1, load.options);
    }
    // The connections change; the choices do not, and nobody is asked again.
    peer10->available = false;
    peer2->available = true;
    peers.add(3);
    const int lookups = resolver.lookups;
    for (const auto& c : firstRequests) {
        bool network = !c.network;
        EXPECT_EQ(c.network ? &networkProvider : &canProvider, factory.createLoadForNode(c.node, network, 1).provider) << c.node;
        EXPECT_EQ(c.network, network) << c.node;
    }
    EXPECT_EQ(lookups, resolver.lookups);
}

TEST_F(RemoteFileLoadFactoryTest, AListGoesOverTheNetworkOnlyWhenEveryNodeDoes)
{
    peers.add(10);
    peers.add(11);
    bool network = false;
    EXPECT_EQ(&networkProvider, factory.createLoadForNodes(list({}), network, 1).provider);
    EXPECT_TRUE(network);
    EXPECT_EQ(&networkProvider, factory.createLoadForNodes(list({10, 11}), network, 1).provider);
    EXPECT_TRUE(network);
    EXPECT_EQ(&canProvider, factory.createLoadForNodes(list({10, 3}), network, 1).provider);
    EXPECT_FALSE(network);
    // The scan ends at the first node over CAN: node 12 is not asked yet.
    const int lookups = resolver.lookups;
    network = true;
    EXPECT_EQ(&canProvider, factory.createLoadForNodes(list({3, 12}), network, 1).provider);
    EXPECT_FALSE(network);
    EXPECT_EQ(lookups, resolver.lookups);
    factory.createLoadForNode(12, network, 1);
    EXPECT_EQ(lookups + 1, resolver.lookups);
}

TEST_F(RemoteFileLoadFactoryTest, NodesBeyondTheCacheAreChosenAfreshWithAFailedCheckEachTime)
{
    AssertRecorder asserts;
    bool network = false;
    for (long int node = 0; node < static_cast<long int>(rir::remotefile::RemoteFileLoadFactory::kCacheSize); ++node) {
        factory.createLoadForNode(node, network, 1);
    }
    EXPECT_TRUE(asserts.texts().empty());
    peers.add(20);
    EXPECT_EQ(&networkProvider, factory.createLoadForNode(20, network, 1).provider);
    EXPECT_TRUE(network);
    EXPECT_EQ(1u, asserts.texts().size());
    peers.peers[20]->available = false;
    EXPECT_EQ(&canProvider, factory.createLoadForNode(20, network, 1).provider);
    EXPECT_FALSE(network);
    EXPECT_EQ(2u, asserts.texts().size());
    // The cached nodes still answer from the cache, without a check.
    factory.createLoadForNode(0, network, 1);
    EXPECT_EQ(2u, asserts.texts().size());
}

TEST_F(RemoteFileLoadFactoryTest, TheProgramFactoryIsTheInstalledOne)
{
    EXPECT_EQ(nullptr, rir::remotefile::RemoteFileLoadFactory::instance());
    rir::remotefile::RemoteFileLoadFactory::install(&factory);
    EXPECT_EQ(&factory, rir::remotefile::RemoteFileLoadFactory::instance());
    rir::remotefile::RemoteFileLoadFactory::install(nullptr);
}

} // namespace
