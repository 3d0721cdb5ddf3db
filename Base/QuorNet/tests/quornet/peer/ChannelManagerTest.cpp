#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PeerFakes.h"
#include "QuorNet/quornet/peer/detail/ChannelManager.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"

using peertest::FakeServicePeer;
using zel::quornet::peer::detail::ChannelManager;
using zel::quornet::service::IChannel;

namespace {

TEST(ChannelManagerTest, HandsOutChannelsInIdOrderAndReusesReleasedOnes)
{
    auto servicePeer = std::make_shared<FakeServicePeer>();
    ChannelManager manager;
    manager.setServicePeer(servicePeer);

    std::shared_ptr<IChannel> c0 = manager.createChannel(5, 128);
    std::shared_ptr<IChannel> c1 = manager.createChannel(1, 20);
    std::shared_ptr<IChannel> c2 = manager.createChannel(10, 64);
    EXPECT_EQ(0u, c0->getId());
    EXPECT_EQ(1u, c1->getId());
    EXPECT_EQ(2u, c2->getId());
    EXPECT_EQ(5u, servicePeer->channels[0].flags);
    EXPECT_EQ(128u, servicePeer->channels[0].priority);
    EXPECT_EQ(1u, servicePeer->channels[1].flags);
    EXPECT_EQ(20u, servicePeer->channels[1].priority);
    EXPECT_EQ(64u, servicePeer->channels[2].priority);
    EXPECT_EQ(3u, manager.getChannelsInUse());

    c1.reset();
    EXPECT_EQ(2u, manager.getChannelsInUse());
    std::shared_ptr<IChannel> again = manager.createChannel(3, 7);
    EXPECT_EQ(1u, again->getId());
    EXPECT_EQ(3u, servicePeer->channels[1].flags);
    EXPECT_EQ(7u, servicePeer->channels[1].priority);
    EXPECT_EQ(3u, manager.getChannelsInUse());
    EXPECT_EQ((std::vector<std::uint32_t>{0, 1, 2}), servicePeer->requested);
}

TEST(ChannelManagerTest, WithoutServicePeerItThrowsAndTheFirstServicePeerStays)
{
    ChannelManager manager;
    try {
        manager.createChannel(5, 128);
        FAIL() << "no exception";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Service peer not set"));
    }
    EXPECT_EQ(0u, manager.getChannelsInUse());

    auto first = std::make_shared<FakeServicePeer>();
    auto second = std::make_shared<FakeServicePeer>();
    manager.setServicePeer(first);
    manager.setServicePeer(second);
    std::shared_ptr<IChannel> channel = manager.createChannel(5, 128);
    EXPECT_EQ(1u, first->requested.size());
    EXPECT_TRUE(second->requested.empty());
}

TEST(ChannelManagerTest, AllThirtyTwoOutRefusesTheNextAndLeasesOutliveTheManager)
{
    auto servicePeer = std::make_shared<FakeServicePeer>();
    std::vector<std::shared_ptr<IChannel>> leases;
    {
        ChannelManager manager;
        manager.setServicePeer(servicePeer);
        for (int i = 0; i < 32; ++i) {
            leases.push_back(manager.createChannel(5, 128));
        }
        EXPECT_EQ(31u, leases.back()->getId());
        EXPECT_THROW(manager.createChannel(5, 128), zel::assert::AssertLessFailure<unsigned>);
        EXPECT_EQ(32u, manager.getChannelsInUse());
    }
    leases.clear();   // checked back into the pool that outlived its manager
    EXPECT_EQ(32u, servicePeer->requested.size());
}

} // namespace
